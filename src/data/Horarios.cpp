/*
 * Keeps one table of turn times for the whole process and converts it to and from the file's
 * lines. Reading parses into a fresh table and throws at the first bad line, so the shared table
 * changes only through DefinirHorariosDosTurnos. Both directions use the same four-line entry, and
 * the hour helpers serve each of them.
 */
#include "data/Horarios.h"

#include "data/ArquivoTexto.h"
#include "data/Erros.h"
#include "data/Limites.h"

#include <QRegularExpression>
#include <tuple>

namespace {

TabelaDeHorarios& Tabela() {
    static TabelaDeHorarios tabela;
    return tabela;
}

} // namespace

const HorarioDoTurno* TabelaDeHorarios::horario(int servico, int turno) const {
    for (const HorarioDoTurno& h : turnos)
        if (h.servico == servico && h.turno == turno) return &h;
    return nullptr;
}

const TabelaDeHorarios& HorariosDosTurnos() {
    return Tabela();
}

// Replaces the whole table, so a pointer obtained earlier from horario() must not be kept across
// this call.
void DefinirHorariosDosTurnos(const TabelaDeHorarios& tabela) {
    Tabela() = tabela;
}

QString TextoDoHorario(const QTime& hora) {
    return hora.toString(QStringLiteral("HH:mm"));
}

bool LerHorario(const QString& texto, QTime& hora) {
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch()) return false;
    const QTime lida(m.captured(1).toInt(), m.captured(2).toInt());
    // The pattern lets "24:00" or "12:75" through; QTime refuses them here, and hora keeps its old
    // value. "7:30" is accepted and is written back as "07:30".
    if (!lida.isValid()) return false;
    hora = lida;
    return true;
}

// Writes the entries in the order they stand, without sorting; the table must already be ordered
// by service and turn, or LerTextoDosHorarios refuses the result.
QByteArray TextoDosHorarios(const TabelaDeHorarios& tabela) {
    EscritorLinhas escritor;
    for (const HorarioDoTurno& h : tabela.turnos) {
        escritor.linha(QString::number(h.servico));
        escritor.linha(QString::number(h.turno));
        escritor.linha(TextoDoHorario(h.inicio));
        escritor.linha(TextoDoHorario(h.fim));
    }
    return escritor.bytes();
}

TabelaDeHorarios LerTextoDosHorarios(const QByteArray& bytes) {
    LeitorLinhas leitor = LeitorLinhas::deBytes(bytes, ArqHorarios);
    int numero = 0;
    // Holds numero by reference, so the message carries the count at the moment of the throw.
    const auto erro = [&numero](const QString& porque) {
        return ErroVelmora(FraseDeLeitura(ArqHorarios) + QStringLiteral(", linha %1").arg(numero),
                           porque);
    };
    const auto proxima = [&] {
        // Counted before the read, so an error raised while checking a line names that same line,
        // starting at 1.
        ++numero;
        return leitor.linha();
    };
    const auto inteiro = [&](int de, int ate, const QString& oque) {
        const QString texto = proxima();
        bool ok = false;
        const int n = texto.toInt(&ok);
        if (!ok || n < de || n > ate)
            // One pass: a "%1" in the line quoted is not a place for the next value.
            throw erro(QStringLiteral("'%1' não é %2 de %3 a %4")
                           .arg(Citacao(texto), oque, QString::number(de), QString::number(ate)));
        return n;
    };
    const auto hora = [&] {
        const QString texto = proxima();
        QTime h;
        if (!LerHorario(texto, h))
            throw erro(QStringLiteral("'%1' não é uma hora hh:mm").arg(Citacao(texto)));
        return h;
    };
    TabelaDeHorarios tabela;
    while (!leitor.fim()) {
        HorarioDoTurno h;
        h.servico = inteiro(1, MaxServ, QStringLiteral("um serviço"));
        h.turno = inteiro(1, 3, QStringLiteral("um turno"));
        if (tabela.horario(h.servico, h.turno))
            throw erro(QStringLiteral("o turno %1 do serviço %2 já tem horário")
                           .arg(h.turno)
                           .arg(h.servico));
        // Pairs compare by service first: after (2,1), (2,3) passes and (1,3) is refused. Equal
        // pairs were caught above, so what remains is strictly ascending.
        if (!tabela.turnos.isEmpty() &&
            std::tuple(h.servico, h.turno) <
                std::tuple(tabela.turnos.last().servico, tabela.turnos.last().turno))
            throw erro(QStringLiteral("os horários devem vir na ordem dos serviços e turnos"));
        h.inicio = hora();
        h.fim = hora();
        tabela.turnos.append(h);
    }
    return tabela;
}
