/*
 * Holds the working tables as fixed global arrays, with functions that reset, copy and search
 * them. Searches of the people table start at index 1, which leaves 0 free to mean "not found".
 * The rest converts between a date with its turn and a turn-slot, a running number counted from
 * DataBase. The overloads without a turns argument read TurnosServAtual, so it must already suit
 * the service at hand.
 */
#include "data/UGlobal.h"

#include "data/Conversao.h"
#include "data/Erros.h"

#include <cmath>

std::array<TipoPes, MaxPes + 1> VetPes;
std::array<TipoPes, MaxPes + 1> VetPesCopia;
std::array<TipoServ, SemServico + 1> VetServ;
std::array<std::array<std::array<QString, MaxServ + 1>, 4>, 8> VetQuantPes;
std::array<TipoResSeq, MaxResSeq + 1> VetResSeq;
std::array<TipoDescricao, MaxDescricao + 1> VetDescricao;
std::array<TipoResSv, MaxPes + 1> VetResSv;
int UltTurnoResSv = 0;
std::array<QString, MaxServ + 1> VetDataSeq;

int ServAtual = 0;
int TurnosServAtual = 1;
int FolgaServAtual = 0;
QDate DataBase(2011, 1, 1);
QString CodManual;
QString NumPesSeq;
QString NomePesSeq;

bool VoltaDoManual = false;

// Built on the first call, so it does not depend on the order in which globals are constructed,
// and never deleted. The 11 columns match CabecalhosResSv.
StringGrid& SGResSv() {
    static StringGrid* grade = [] {
        auto* g = new StringGrid(QStringLiteral("SGResSv"), 11, MaxPes + 2);
        g->setFixedRows(1);
        return g;
    }();
    return *grade;
}

void LimparPessoal() {
    for (int i = 1; i <= MaxPes; ++i) {
        TipoPes& p = VetPes[i];
        // An empty slot holds "0", not an empty text, so looking up "0" finds the first empty
        // slot.
        p.Numero = QStringLiteral("0");
        p.Nome.clear();
        p.Servico.clear();
        for (TipoAfast& a : p.Afast) a = TipoAfast{};
    }
}

void LimparServicos() {
    for (int s = 1; s <= SemServico; ++s) {
        VetServ[s] = TipoServ{};
        VetServ[s].Cod = QStringLiteral("0");
    }
}

// Call it after LimparServicos, whose loop also resets this entry to code "0".
void DefinirSemServico() {
    TipoServ& s = VetServ[SemServico];
    s = TipoServ{};
    s.Cod = QStringLiteral("11");
    s.NomeServ = QStringLiteral("Sem serviço");
    s.Seq = QStringLiteral("0");
}

void LimparQuantPes() {
    for (auto& coluna : VetQuantPes)
        for (auto& linha : coluna)
            for (QString& celula : linha) celula = QStringLiteral("0");
}

void LimparResSeq() {
    for (TipoResSeq& linha : VetResSeq)
        for (QString& celula : linha) celula.clear();
}

void LimparDescricao() {
    for (TipoDescricao& d : VetDescricao) d = TipoDescricao{};
}

void LimparResSv() {
    UltTurnoResSv = 0;
    for (TipoResSv& r : VetResSv) r = TipoResSv{};
}

void LimparDataSeq() {
    for (int n = 1; n <= MaxServ; ++n) VetDataSeq[n] = QStringLiteral("01/01/2012");
}

void LimparTabelas() {
    LimparPessoal();
    LimparServicos();
    LimparQuantPes();
    LimparResSeq();
    LimparDescricao();
    LimparResSv();
    LimparDataSeq();
}

void SalvarCopiaPes() {
    VetPesCopia = VetPes;
}

// The copy stays, so it can be restored again; before any SalvarCopiaPes this would blank the
// table.
void RestaurarCopiaPes() {
    VetPes = VetPesCopia;
}

// With 3 turns a day, turn 2 of 02/01/2011 is 3 * 1 + 1 = 4 when DataBase is 01/01/2011. Earlier
// dates give negative slots.
double NumTurno(int turno, const QDate& data, int turnos) {
    return double(turnos) * double(DataBase.daysTo(data)) + double(turno - 1);
}

double NumTurno(int turno, const QDate& data) {
    return NumTurno(turno, data, TurnosServAtual);
}

// The inverse, in days from DataBase: slot 4, turn 2 of 3 gives (4 - 1) / 3 = 1. A slot belonging
// to another turn gives a fraction.
double DataDoTurno(int turno, double slot, int turnos) {
    if (turnos == 0)
        DivisaoPorZero(QStringLiteral("a data de um turno de um serviço de 0 turnos por dia"));
    return (slot - double(turno - 1)) / double(turnos);
}

double DataDoTurno(int turno, double slot) {
    return DataDoTurno(turno, slot, TurnosServAtual);
}

QDate DataDoTurnoComoData(int turno, double slot, int turnos) {
    // Floor, not truncation, keeps slots before DataBase on the right day: slot -1 with turn 2 of
    // 3 is -0.67, hence the day before.
    return DataBase.addDays(qint64(std::floor(DataDoTurno(turno, slot, turnos))));
}

QDate DataDoTurnoComoData(int turno, double slot) {
    return DataDoTurnoComoData(turno, slot, TurnosServAtual);
}

int NumTurnoInt(int turno, const QDate& data) {
    return NumTurnoInt(turno, data, TurnosServAtual);
}

int NumTurnoInt(int turno, const QDate& data, int turnos) {
    // A date the files cannot hold as a turn-slot is refused instead of wrapping around.
    const double slot = std::round(NumTurno(turno, data, turnos));
    // An invalid date counts as 0 days from DataBase and would pass for a real slot. The negated
    // comparison also refuses NaN.
    if (!data.isValid() || !(std::abs(slot) < 2147483647.0))
        throw ErroVelmora(QStringLiteral("A data %1 está fora das datas que o programa conhece")
                              .arg(data.toString(QStringLiteral("dd/MM/yyyy"))));
    return int(slot);
}

const QStringList& CabecalhosResSv() {
    static const QStringList cabecalhos{"Número", "Total", "Tot1",    "Tot2",   "Tot3",   "USv1",
                                        "USv2",   "USv3",  "ProxTur", "U Sv G", "Tur Ant"};
    return cabecalhos;
}

QString LugarNaGradeResSv(int coluna, const QString& numero) {
    return QStringLiteral("na coluna %1 do integrante %2")
        .arg(CabecalhosResSv().value(coluna), numero);
}

int IndiceDoIntegrante(const QString& numero) {
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Numero == numero) return i;
    return 0;
}

IndiceDeNumeros IndicePorNumero() {
    IndiceDeNumeros indice;
    // Ascending order without replacement keeps the lowest index of a repeated number, as
    // IndiceDoIntegrante does.
    for (int i = 1; i <= MaxPes; ++i) indice.inserirSeAusente(VetPes[i].Numero, i);
    return indice;
}

QString NomeDoIntegrante(const QString& numero) {
    const int i = IndiceDoIntegrante(numero);
    return i == 0 ? QString() : VetPes[i].Nome;
}
