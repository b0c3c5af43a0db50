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
            saida += u'\\';
            saida += c;
        } else if (c == u'\n') {
            saida += QStringLiteral("\\n");
        } else if (c == u'\t' || (c.category() != QChar::Other_Control && c != u'\r')) {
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

} // namespace

QString UidDoPlantao(const Plantao& plantao) {
    const QString chave = QStringLiteral("%1|%2|%3|%4")
                              .arg(DataIcs(plantao.dia))
                              .arg(plantao.servico)
                              .arg(plantao.turno, plantao.numero);
    const QByteArray resumo =
        QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(resumo) + QStringLiteral("@velmora");
}

QByteArray AgendaIcs(const QList<Plantao>& plantoes, const QDateTime& carimbo,
                     const QString& nomeDaAgenda, int lembreteMinutos) {
    QByteArray saida;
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
        if (p.sequencia > 0)
            AcrescentarLinha(saida, QStringLiteral("SEQUENCE:") + QString::number(p.sequencia));
        if (p.cancelado) AcrescentarLinha(saida, QStringLiteral("STATUS:CANCELLED"));
        AcrescentarLinha(saida, QStringLiteral("DTSTART;VALUE=DATE:") + DataIcs(p.dia));
        AcrescentarLinha(saida, QStringLiteral("DTEND;VALUE=DATE:") + DataIcs(p.dia.addDays(1)));
        AcrescentarLinha(saida, QStringLiteral("SUMMARY:") +
                                    EscaparTexto(p.nomeServico + QStringLiteral(" - ") + p.turno));
        AcrescentarLinha(saida, QStringLiteral("DESCRIPTION:") +
                                    EscaparTexto(p.numero + QStringLiteral(" - ") + p.nome));
        AcrescentarLinha(saida, QStringLiteral("TRANSP:OPAQUE"));
        if (lembreteMinutos >= 0 && !p.cancelado) {
            AcrescentarLinha(saida, QStringLiteral("BEGIN:VALARM"));
            AcrescentarLinha(saida, QStringLiteral("ACTION:DISPLAY"));
            AcrescentarLinha(saida, QStringLiteral("TRIGGER:-PT%1M").arg(lembreteMinutos));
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
