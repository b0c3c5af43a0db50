#include "rules/OperacoesServico.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/Horarios.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Operacao.h"
#include "rules/TiposServico.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Conversao::StrToInt;

int PrimeiroServicoLivre() {
    for (int s = 1; s <= MaxServ; ++s)
        if (VetServ[s].NomeServ.isEmpty()) return s;
    return 0;
}

QString NomeDoCampoFolga(int turno) {
    return QStringLiteral("Folga após o turno %1").arg(turno);
}

std::array<int, 3> FolgasDosTextos(const std::array<QString, 3>& textos) {
    std::array<int, 3> folgas{};
    for (int i = 0; i < 3; ++i)
        folgas[i] = Conversao::NumeroDoCampo(textos[i], NomeDoCampoFolga(i + 1));
    return folgas;
}

namespace {

// A pattern of no day can never be placed or rotated.
const QString kSequenciaVaziaAoCriar =
    QStringLiteral("A sequência padrão está vazia: preencha o quadro com os códigos do "
                   "serviço, dia a dia (S1, S2... para serviço, F1, F2... para folga), "
                   "antes de gravar.");
const QString kSequenciaVaziaAoAlterar =
    QStringLiteral("A sequência padrão não pode ficar vazia: preencha o quadro com os códigos "
                   "do serviço, dia a dia.");

bool DeTurnos(const QString& seq) {
    return seq == QLatin1String("0");
}

// The record row as the user left it is checked whole before anything is replaced: numbers
// convert (an empty cell counts as 0), the service keeps a name, and its turns are 1 to 3.
// The row cannot change what kind of service it is: a service's files follow its kind (the
// counters of a shift service, the sequence table of a sequenced one), so a shift service made
// sequenced would be left without its sequence file, and the other way round; and a sequenced
// service works one turn a day, as its choice requires.
void ConferirRegistro(const StringGrid& registro, bool deTurnos) {
    for (int c : {2, 3, 7, 8, 9}) {
        const QString coluna = c < 7 ? QStringLiteral("na coluna ") + registro.cell(c, 0)
                                     : QStringLiteral("no campo ") + NomeDoCampoFolga(c - 6);
        const LocalDoErro local(coluna);
        if (!registro.cell(c, 1).isEmpty()) StrToInt(registro.cell(c, 1));
    }
    if (registro.cell(1, 1).trimmed().isEmpty())
        throw ErroVelmora(QStringLiteral("O serviço precisa de um nome: digite-o na coluna "
                                         "\"Nome Serv\" antes de alterar."));
    const QString turnos = registro.cell(2, 1);
    const int t = turnos.isEmpty() ? 0 : StrToInt(turnos);
    if (t < 1 || t > 3)
        throw ErroVelmora(QStringLiteral("O número de turnos do serviço deve ser 1, 2 ou 3."));
    const QString seq = registro.cell(4, 1);
    if (deTurnos && !DeTurnos(seq))
        throw ErroVelmora(QStringLiteral(
            "A coluna \"Seq\" de um serviço de turnos deve continuar \"0\": um serviço não "
            "passa a sequenciado. Para isso, crie um serviço novo do tipo desejado."));
    if (!deTurnos && (DeTurnos(seq) || seq.isEmpty()))
        throw ErroVelmora(QStringLiteral(
            "A coluna \"Seq\" de um serviço sequenciado não pode ficar \"0\" nem vazia: um "
            "serviço não passa a ser de turnos. Para isso, crie um serviço novo do tipo "
            "desejado."));
    if (!deTurnos && t != 1)
        throw ErroVelmora(QStringLiteral(
            "Um serviço sequenciado tem um turno por dia: a coluna \"Turnos\" deve ser 1."));
}

// The clock times without those of service n's turns above the given number (0: all of its
// turns). Times left for a turn the service no longer has would come back to that turn when
// it is added again, or to a new service created in the slot.
TabelaDeHorarios HorariosSemOsTurnos(int n, int turnos) {
    TabelaDeHorarios tabela = HorariosDosTurnos();
    tabela.turnos.removeIf(
        [n, turnos](const HorarioDoTurno& h) { return h.servico == n && h.turno > turnos; });
    return tabela;
}

// A stored turn-slot of a service of `antes` turns a day read for `depois` turns: the same day
// and, while the service still has it, the same turn. A turn taken away becomes the last turn
// of that day, so that the slot stays on its day (a later turn would fall on the next day) and
// keeps the order of the slots of that day. 0 (nothing stored) stays 0.
int SlotNosNovosTurnos(int slot, int antes, int depois, bool ultimoTurno = false) {
    if (slot == 0) return 0;
    const qint64 dia = qint64(std::floor(double(slot) / double(antes)));
    const int turno = ultimoTurno ? depois : std::min(int(slot - dia * antes) + 1, depois);
    const qint64 novo = dia * depois + (turno - 1);
    if (novo <= std::numeric_limits<int>::min() || novo >= std::numeric_limits<int>::max())
        throw ErroVelmora(QStringLiteral("Um turno guardado do serviço está fora das datas que "
                                         "o programa conhece: o número de turnos não foi "
                                         "alterado."));
    return int(novo);
}

// The turn after a turn for a service of `turnos` turns a day (0: no turn, no preference).
int TurnoSeguinte(int turno, int turnos) {
    if (turno == 0) return 0;
    return turno < turnos ? turno + 1 : 1;
}

// The counters of the service as loaded, read for the new turns: the last duties keep their
// days, the next roster starts on the same day and the turn due next follows the last turn
// worked. The counts of each turn stay.
void ContadoresNosNovosTurnos(int antes, int depois) {
    UltTurnoResSv = SlotNosNovosTurnos(UltTurnoResSv, antes, depois);
    for (int i = 1; i <= MaxPes; ++i) {
        TipoResSv& r = VetResSv[i];
        if (r.Numero == 0) continue;
        for (int TipoResSv::*campo :
             {&TipoResSv::USv1, &TipoResSv::USv2, &TipoResSv::USv3, &TipoResSv::USvG})
            r.*campo = SlotNosNovosTurnos(r.*campo, antes, depois);
        r.TurAnt = std::min(r.TurAnt, depois);
        if (r.TurAnt != 0 && r.ProxTur != 0)
            r.ProxTur = TurnoSeguinte(r.TurAnt, depois);
        else
            r.ProxTur = r.ProxTur > depois ? 1 : r.ProxTur;
    }
}

bool TemPeriodo(const TipoAfast& a) {
    return a.De != 0 || a.Ate != 0 || !a.Motivo.isEmpty();
}

// Where a leave period of index k goes for a service of `depois` turns a day, blocking the same
// turns of the same days: a turn taken away passes to the last turn; a one-turn service keeps
// its only period (the whole day) in index 1, which for more turns is index 4 (all turns),
// and the other way round.
int IndiceNosNovosTurnos(int k, int antes, int depois) {
    if (antes == 1 && k == 1) return 4;
    if (depois == 1) return 1;
    return k == 4 ? 4 : std::min(k, depois);
}

// The leave periods of the members of service n read for the new turns: each keeps its first
// and last day. Two periods that would fall into one index are refused by member, since a
// record holds one period per index.
void AfastamentosNosNovosTurnos(int n, int antes, int depois) {
    const QString numero = QString::number(n);
    for (int i = 1; i <= MaxPes; ++i) {
        TipoPes& p = VetPes[i];
        if (p.Servico != numero) continue;
        std::array<TipoAfast, 5> novos{};
        for (int k = 1; k <= 4; ++k) {
            const TipoAfast& a = p.Afast[k];
            if (!TemPeriodo(a)) continue;
            const int destino = IndiceNosNovosTurnos(k, antes, depois);
            if (TemPeriodo(novos[destino]))
                throw ErroVelmora(
                    QStringLiteral("O integrante %1 (%2) tem períodos fora da escala que, com "
                                   "%3 turno(s) por dia, ficariam num só: ajuste-os antes de "
                                   "alterar o número de turnos.")
                        .arg(p.Numero, p.Nome)
                        .arg(depois));
            novos[destino] = {SlotNosNovosTurnos(a.De, antes, depois),
                              SlotNosNovosTurnos(a.Ate, antes, depois, true), a.Motivo};
        }
        for (int k = 1; k <= 4; ++k) p.Afast[k] = novos[k];
    }
}

} // namespace

Resultado CriarServico(const NovoServico& novo, StringGrid& postos, StringGrid& guia,
                       StringGrid& descricoes) {
    const MemoriaDaOperacao memoria{&postos, &guia, &descricoes};
    // The type comes first: without one the turns and rests hold nothing the user could
    // correct.
    if (novo.tipo < 0 || novo.tipo >= QuantTiposServico)
        return Resultado::Recusa(QStringLiteral("Escolha o tipo do serviço antes de gravar."));
    const auto [a, b, c] = FolgasDosTextos(novo.folgas);
    const int t = Conversao::NumeroDoCampo(novo.turnos, QStringLiteral("Turnos"));
    // The name is what marks the slot as used: a service without one would be overwritten by
    // the next service created.
    if (novo.nome.trimmed().isEmpty())
        return Resultado::Recusa(QStringLiteral(
            "O serviço precisa de um nome: digite-o em \"Nome do Serviço\" antes de gravar."));
    const bool sequenciado = !DeTurnos(novo.seq);
    if (!sequenciado) ConferirPostos(postos, t);
    const int tamanho = TamanhoPadrao(guia);
    if (sequenciado && tamanho == 0) return Resultado::Recusa(kSequenciaVaziaAoCriar);
    const int n = PrimeiroServicoLivre();
    if (n == 0) return Resultado::Recusa(TextoCapacidadeDeServicos);

    // Every file the creation writes loaded whole, or nothing is touched.
    const QStringList arquivos =
        sequenciado ? QStringList{ArqServicos, NomeArqResSeq(n), ArqDescricao}
                    : QStringList{ArqServicos, ArqQuantPes, NomeArqResSv(n), ArqDescricao};
    ExigirGravavel(arquivos);

    GravacaoConjunta gravacao;
    TipoServ& s = VetServ[n];
    s.Cod = QString::number(n);
    s.NomeServ = novo.nome;
    s.Turnos = t;
    s.Folga = FolgaDoTipo(novo.tipo);
    s.FolgaTur1 = a;
    s.FolgaTur2 = b;
    s.FolgaTur3 = c;
    s.Seq = novo.seq;
    s.Tipo = TiposDeServico()[novo.tipo].tipo;
    // "8 x 16" has no label: it is written empty, not left as an earlier service had it.
    s.Padrao = sequenciado ? QString::number(tamanho) : PadraoDoTipo(novo.tipo);
    GravarServicos();

    if (!sequenciado) {
        GradeParaQuantPes(n, postos);
        GravarArqQuantPes();
        CriarArqVazio(NomeArqResSv(n)); // a service without counters yet
    } else {
        CriarArqVazio(NomeArqResSeq(n));
        GradeParaResSeq(guia, 0, Conversao::DateToStr(Relogio::hoje()));
        GravarArqResSeq(n); // today's date and the pattern: 21 lines, no member yet
    }
    GradeParaDescricao(descricoes, n, true);
    GravarArqDescricao();
    gravacao.concluir();
    // The new service, with its files as just written (should they not load again, why).
    return Resultado::Feito(TornarServicoAtual(n).mensagem);
}

Resultado AlterarServicoDeTurnos(int n, const std::array<QString, 3>& folgas, StringGrid& registro,
                                 StringGrid& postos) {
    const MemoriaDaOperacao memoria{&registro, &postos};
    const auto [a, b, c] = FolgasDosTextos(folgas);
    const bool deTurnos = DeTurnos(VetServ[n].Seq);
    ConferirRegistro(registro, deTurnos);
    if (deTurnos) ConferirPostos(postos, postos.rowCount() - 1);
    const int turnos = StrToInt(registro.cell(2, 1));
    // Fewer turns: the times of those that go are dropped, from Horarios.Txt as it is now (a
    // file damaged since the start refuses the alteration by name rather than keep them).
    if (turnos < VetServ[n].Turnos) LerArqHorarios();
    const TabelaDeHorarios horarios = HorariosSemOsTurnos(n, turnos);
    const bool mudamHorarios = horarios != HorariosDosTurnos();
    QStringList arquivos =
        deTurnos ? QStringList{ArqServicos, ArqQuantPes} : QStringList{ArqServicos};
    if (mudamHorarios) arquivos << ArqHorarios;
    // The turn-slots stored for the service count its turns a day: with another number they
    // would be read on other dates, so they are converted in the same save.
    const int antes = VetServ[n].Turnos;
    const bool mudamTurnos = deTurnos && turnos != antes && antes >= 1 && antes <= 3;
    if (mudamTurnos) arquivos << NomeArqResSv(n) << ArqPessoal;
    ExigirGravavel(arquivos);
    const CopiaDasTabelasDeServico contadores;
    if (mudamTurnos) {
        LerArqResSv(n);
        ContadoresNosNovosTurnos(antes, turnos);
        AfastamentosNosNovosTurnos(n, antes, turnos);
    }

    GravacaoConjunta gravacao;
    registro.setCell(7, 1, QString::number(a));
    registro.setCell(8, 1, QString::number(b));
    registro.setCell(9, 1, QString::number(c));
    GradeParaServ(n, registro);
    GravarServicos();
    if (deTurnos) {
        GradeParaQuantPes(n, postos);
        GravarArqQuantPes();
    }
    if (mudamTurnos) {
        GravarArqResSv(n);
        GravarPessoal();
    }
    if (mudamHorarios) GravarArqHorarios(horarios);
    gravacao.concluir();
    if (mudamHorarios) DefinirHorariosDosTurnos(horarios);
    // The counters in memory stay those of the current service, as it was chosen: a window
    // showing service n chooses it again to take its new turns (TornarServicoAtual).
    if (mudamTurnos) contadores.restaurar();
    return Resultado::Feito();
}

Resultado AlterarServicoSequenciado(int n, StringGrid& registro, const StringGrid& guia,
                                    StringGrid& descricoes) {
    const MemoriaDaOperacao memoria{&registro, &descricoes};
    const int p = TamanhoPadrao(guia);
    if (p == 0) return Resultado::Recusa(kSequenciaVaziaAoAlterar);
    ConferirRegistro(registro, DeTurnos(VetServ[n].Seq));
    const QStringList arquivos{ArqServicos, NomeArqResSeq(n), ArqDescricao};
    ExigirGravavel(arquivos);

    GravacaoConjunta gravacao;
    VetServ[n].Padrao = QString::number(p);
    registro.setCell(6, 1, QString::number(p));
    GradeParaServ(n, registro);
    GravarServicos();
    // The pattern row of the table loaded at the choice; its date and members stay.
    for (int c = 1; c <= DiasDoPadrao; ++c) VetResSeq[0][c] = guia.cell(c, 0);
    GravarArqResSeq(n);
    GradeParaDescricao(descricoes, n, false);
    GravarArqDescricao();
    gravacao.concluir();
    return Resultado::Feito();
}

QString PerguntaDaExclusaoDoServico(int n) {
    if (n < 1 || n > MaxServ || VetServ[n].NomeServ.isEmpty()) return QString();
    return QStringLiteral("Tem certeza que quer excluir este serviço?");
}

namespace {

// The register and the descriptions are read before anything is written, so that a file
// that cannot be read stops the deletion whole instead of leaving members attached to a
// freed slot; the tables in memory are kept as they were then.
void LerPessoalEDescricoes() {
    const auto pessoal = VetPes;
    const auto descricoes = VetDescricao;
    try {
        LerPessoal();
        LerArqDescricao();
    } catch (...) {
        VetPes = pessoal;
        VetDescricao = descricoes;
        throw;
    }
}

// The members of service n become "Sem serviço"; its descriptions are freed.
void SoltarDoServico(int n) {
    const QString numero = QString::number(n);
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Servico == numero) VetPes[i].Servico = QString::number(SemServico);
    for (int e = 1; e <= MaxDescricao; ++e)
        if (VetDescricao[e].NumServ == n) VetDescricao[e] = TipoDescricao{};
}

} // namespace

Resultado ExcluirServico(int n, StringGrid& postos, StringGrid& guia) {
    const MemoriaDaOperacao memoria{&postos, &guia};
    const bool deTurnos = DeTurnos(VetServ[n].Seq);
    // The slot's clock times go with it, from Horarios.Txt as it is now: a file that cannot be
    // read stops the deletion, since what it holds for the slot would pass to the next service
    // created there. A folder without the file stays without it.
    LerArqHorarios();
    const TabelaDeHorarios horarios = HorariosSemOsTurnos(n, 0);
    const bool mudamHorarios = horarios != HorariosDosTurnos();
    LerPessoalEDescricoes();
    QStringList arquivos =
        QStringList{ArqServicos, ArqPessoal, ArqDescricao} +
        (deTurnos ? QStringList{ArqQuantPes, NomeArqResSv(n)} : QStringList{NomeArqResSeq(n)});
    if (mudamHorarios) arquivos << ArqHorarios;
    ExigirGravavel(arquivos); // the tables just read match their files

    GravacaoConjunta gravacao;
    TipoServ& s = VetServ[n];
    s = TipoServ{};
    s.Cod = QString::number(n);
    s.Turnos = 0;
    GravarServicos();
    if (deTurnos) {
        GradeParaQuantPes(n, postos); // the slot keeps the posts shown
        GravarArqQuantPes();
        CriarArqVazio(NomeArqResSv(n));
    } else {
        LimparGrade(guia, 0, 0);
        GradeParaResSeq(guia, 0, Conversao::DateToStr(Relogio::hoje()));
        GravarArqResSeq(n); // the date and an empty pattern; the members' rows are gone
    }
    SoltarDoServico(n);
    GravarPessoal();
    GravarArqDescricao();
    if (mudamHorarios) GravarArqHorarios(horarios);
    gravacao.concluir();
    if (mudamHorarios) DefinirHorariosDosTurnos(horarios);
    return Resultado::Feito();
}
