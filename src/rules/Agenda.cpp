/*
 * Turns a list of duties into the text of an iCalendar file. AplicarHorarios, when clock times are
 * wanted, has to run before AgendaIcs, because it writes them into the duties that AgendaIcs then
 * reads. AgendaIcs sends its lines through AcrescentarLinha, which folds and ends them, and passes
 * free text through EscaparTexto first. UidDoPlantao gives each event the identity by which a
 * calendar recognises it in a later export.
 */
#include "rules/Agenda.h"

#include <QCryptographicHash>

namespace {

// A TEXT value: backslash, semicolon and comma escaped, a line break written as \n; other
// control characters, which a TEXT value cannot hold (a history file edited by hand may bring
// them), left out. A tab stays.
QString EscaparTexto(const QString& texto) {
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'\\' || c == u';' || c == u',') {
            // "a;b" comes out as "a\;b"; unescaped, the comma and the semicolon could be read as
            // separators.
            saida += u'\\';
            saida += c;
        } else if (c == u'\n') {
            saida += QStringLiteral("\\n");
        } else if (c == u'\t' || (c.category() != QChar::Other_Control && c != u'\r')) {
            // The tab is itself a control character, so it is let in by name. A carriage return is
            // dropped, so CR LF in a text leaves a single \n.
            saida += c;
        }
    }
    return saida;
}

// A content line folded so that no line passes 75 octets: the continuation lines begin with a
// blank, and a UTF-8 character is never split between two lines.
void AcrescentarLinha(QByteArray& saida, const QString& linha) {
    const QByteArray bytes = linha.toUtf8();
    int inicio = 0;
    int limite = 75;
    while (bytes.size() - inicio > limite) {
        // The limit counts UTF-8 bytes, not characters. A byte of the form 10xxxxxx continues a
        // character, so the cut moves back to that character's first byte: if "ã" fills bytes 74
        // and 75, the cut goes from 75 to 74 and the line has 74 octets.
        int fim = inicio + limite;
        while (fim > inicio && (uchar(bytes[fim]) & 0xC0) == 0x80) --fim;
        saida += bytes.mid(inicio, fim - inicio);
        saida += "\r\n ";
        inicio = fim;
        limite = 74; // the leading blank counts
    }
    saida += bytes.mid(inicio);
    saida += "\r\n";
}

QString DataIcs(const QDate& dia) {
    return dia.toString(QStringLiteral("yyyyMMdd"));
}

// A local time of day, floating (the time on the member's clock, wherever he is).
QString MomentoIcs(const QDate& dia, const QTime& hora) {
    return DataIcs(dia) + hora.toString(QStringLiteral("'T'HHmmss"));
}

} // namespace

void AplicarHorarios(QList<Plantao>& plantoes, const TabelaDeHorarios& horarios) {
    static const QString prefixo = QStringLiteral("Turno ");
    for (Plantao& p : plantoes) {
        if (!p.turno.startsWith(prefixo)) continue; // a sequenced code: a whole day
        bool ok = false;
        // "Turno 2" leaves "2" and gives turn 2. Where the rest is no number or the table has no
        // times for the turn, the duty stays as it was.
        const int turno = p.turno.mid(prefixo.size()).toInt(&ok);
        const HorarioDoTurno* h = ok ? horarios.horario(p.servico, turno) : nullptr;
        if (!h) continue;
        p.inicio = h->inicio;
        p.fim = h->fim;
    }
}

QString UidDoPlantao(const Plantao& plantao) {
    // The service's name, the clock times, the revision and the cancellation stay out of the key,
    // so a corrected or cancelled duty still meets the event imported before. Changing the key or
    // its format would make old events come in again as new ones. Turn and number go in with one
    // arg call, so a % sign in the turn is not taken for a placeholder.
    const QString chave = QStringLiteral("%1|%2|%3|%4")
                              .arg(DataIcs(plantao.dia))
                              .arg(plantao.servico)
                              .arg(plantao.turno, plantao.numero);
    const QByteArray resumo =
        QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(resumo) + QStringLiteral("@velmora");
}

QByteArray AgendaIcs(const QList<Plantao>& plantoes, const QDateTime& carimbo,
                     const QString& nomeDaAgenda, bool lembrete) {
    QByteArray saida;
    // The stamp is in UTC, hence the Z, unlike the floating times of the duties; one value serves
    // the whole export.
    const QString estampa =
        carimbo.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss")) + QStringLiteral("Z");
    AcrescentarLinha(saida, QStringLiteral("BEGIN:VCALENDAR"));
    AcrescentarLinha(saida, QStringLiteral("VERSION:2.0"));
    AcrescentarLinha(saida, QStringLiteral("PRODID:-//Velmora//Escalas de Servico//PT"));
    AcrescentarLinha(saida, QStringLiteral("CALSCALE:GREGORIAN"));
    AcrescentarLinha(saida, QStringLiteral("METHOD:PUBLISH"));
    AcrescentarLinha(saida, QStringLiteral("X-WR-CALNAME:") + EscaparTexto(nomeDaAgenda));
    for (const Plantao& p : plantoes) {
        AcrescentarLinha(saida, QStringLiteral("BEGIN:VEVENT"));
        AcrescentarLinha(saida, QStringLiteral("UID:") + UidDoPlantao(p));
        AcrescentarLinha(saida, QStringLiteral("DTSTAMP:") + estampa);
        // Without the line a calendar takes the sequence as 0, so a first confirmation needs none.
        if (p.sequencia > 0)
            AcrescentarLinha(saida, QStringLiteral("SEQUENCE:") + QString::number(p.sequencia));
        if (p.cancelado) AcrescentarLinha(saida, QStringLiteral("STATUS:CANCELLED"));
        // Both times are needed; with only one the duty is exported as a whole day.
        const bool comHorario = p.inicio.isValid() && p.fim.isValid();
        if (comHorario) {
            // 22:00 to 06:00 ends on the next day, and 08:00 to 08:00 lasts 24 hours.
            const QDate fim = p.fim <= p.inicio ? p.dia.addDays(1) : p.dia;
            AcrescentarLinha(saida, QStringLiteral("DTSTART:") + MomentoIcs(p.dia, p.inicio));
            AcrescentarLinha(saida, QStringLiteral("DTEND:") + MomentoIcs(fim, p.fim));
        } else {
            AcrescentarLinha(saida, QStringLiteral("DTSTART;VALUE=DATE:") + DataIcs(p.dia));
            // The end date is exclusive in iCalendar: a duty on 25/12 ends on 26/12 and covers one
            // day.
            AcrescentarLinha(saida,
                             QStringLiteral("DTEND;VALUE=DATE:") + DataIcs(p.dia.addDays(1)));
        }
        AcrescentarLinha(saida, QStringLiteral("SUMMARY:") +
                                    EscaparTexto(p.nomeServico + QStringLiteral(" - ") + p.turno));
        AcrescentarLinha(saida, QStringLiteral("DESCRIPTION:") +
                                    EscaparTexto(p.numero + QStringLiteral(" - ") + p.nome));
        AcrescentarLinha(saida, QStringLiteral("TRANSP:OPAQUE"));
        if (lembrete && !p.cancelado) {
            // Gives -PT120M before a timed event and -PT360M before an all-day one, whose
            // beginning is midnight.
            const int lembreteMinutos = comHorario ? LembreteAntesDoTurno : LembreteNaVespera;
            AcrescentarLinha(saida, QStringLiteral("BEGIN:VALARM"));
            AcrescentarLinha(saida, QStringLiteral("ACTION:DISPLAY"));
            AcrescentarLinha(saida, QStringLiteral("TRIGGER:-PT%1M").arg(lembreteMinutos));
            // The standard requires a description in an alarm of the DISPLAY kind.
            AcrescentarLinha(saida,
                             QStringLiteral("DESCRIPTION:") +
                                 EscaparTexto(p.nomeServico + QStringLiteral(" - ") + p.turno));
            AcrescentarLinha(saida, QStringLiteral("END:VALARM"));
        }
        AcrescentarLinha(saida, QStringLiteral("END:VEVENT"));
    }
    AcrescentarLinha(saida, QStringLiteral("END:VCALENDAR"));
    return saida;
}
