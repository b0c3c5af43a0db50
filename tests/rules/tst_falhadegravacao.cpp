// Every operation that changes data, its grouped save made to fail at each of its steps (a file
// written, synced or renamed, as a full disk or a file held by another program makes it fail):
// a failure before the save has landed leaves every table in memory and every file as before
// the click, and the click made again then leaves the files and memory exactly as one click
// that went through, while a program that goes on, closes and starts again leaves the files of
// one closed without the click; a rename that fails once after the save has landed is made
// again, and the operation goes through; one that keeps failing leaves the save pending, done
// in memory, and the next start finishes it.

#include "apoio/ErroDaAcao.h"
#include "apoio/GradesSemJanela.h"
#include "apoio/MensagensGravadas.h"
#include "apoio/PastaDeDados.h"
#include "apoio/TabelasDeEscala.h"
#include "data/Arquivos.h"
#include "data/CopiaDeSeguranca.h"
#include "data/GravacaoConjunta.h"
#include "data/NomesDosArquivos.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Confirmacao.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"
#include "rules/OperacaoDePessoal.h"
#include "rules/OperacoesFeriados.h"
#include "rules/OperacoesHorarios.h"
#include "rules/OperacoesPessoal.h"
#include "rules/OperacoesServico.h"
#include "rules/QuadroDeContadores.h"
#include "rules/QuadroSeq.h"
#include "rules/TiposServico.h"
#include "rules/Transferencia.h"

#include <QtTest>
#include <cerrno>
#include <memory>

using namespace apoio;

namespace {

// Every table of the program, the counters grid, the current service and the personnel
// operation in progress, as text: two readings are equal when memory is.
QStringList RetratoDaMemoria() {
    QStringList r;
    const auto pes = [&r](const auto& tabela) {
        for (const TipoPes& p : tabela) {
            r << p.Numero + u'|' + p.Nome + u'|' + p.Servico;
            for (const TipoAfast& a : p.Afast)
                r << QStringLiteral("%1 %2 %3").arg(a.De).arg(a.Ate).arg(a.Motivo);
        }
    };
    pes(VetPes);
    pes(VetPesCopia);
    for (const TipoServ& s : VetServ)
        r << QStringList{s.Cod,
                         s.NomeServ,
                         QString::number(s.Turnos),
                         QString::number(s.Folga),
                         QString::number(s.FolgaTur1),
                         QString::number(s.FolgaTur2),
                         QString::number(s.FolgaTur3),
                         s.Seq,
                         s.Tipo,
                         s.Padrao}
                 .join(u'|');
    for (const auto& coluna : VetQuantPes)
        for (const auto& linha : coluna) r << QStringList(linha.begin(), linha.end()).join(u'|');
    for (const TipoResSeq& linha : VetResSeq)
        r << QStringList(linha.begin(), linha.end()).join(u'|');
    for (const TipoDescricao& d : VetDescricao)
        r << QString::number(d.NumServ) + u'|' + d.Codigo + u'|' + d.Descricao;
    for (const TipoResSv& v : VetResSv) r << ResSv(v);
    r << QStringList(VetDataSeq.begin(), VetDataSeq.end()).join(u'|');
    r << QStringLiteral("%1 %2 %3 %4 %5 %6")
             .arg(UltTurnoResSv)
             .arg(ServAtual)
             .arg(TurnosServAtual)
             .arg(FolgaServAtual)
             .arg(NumPesSeq, NomePesSeq);
    const StringGrid& res = SGResSv();
    for (int l = 0; l <= MaxPes + 1; ++l) r << Linha(res, l, 0, ColResSv::Quantas - 1);
    const TabelaDeFeriados& feriados = FeriadosDoEscritorio();
    r << feriados.uf;
    for (const TipoFeriado& f : feriados.dias)
        r << DataDoFeriado(f) + u'|' + f.nome + u'|' + QString::number(f.pontoFacultativo);
    r << QString::fromLatin1(TextoDosHorarios(HorariosDosTurnos()));
    const OperacaoDePessoal& o = OperacaoEmCurso;
    r << QStringLiteral("%1 %2 %3 %4 %5")
             .arg(static_cast<int>(o.Modo))
             .arg(static_cast<int>(o.Etapa))
             .arg(static_cast<int>(o.Transf))
             .arg(o.NovoServEscolhido)
             .arg(o.NovoServ);
    return r;
}

// Every file of the data folder and of its history folder (temporary files and journal
// included), by name.
QMap<QString, QByteArray> Arquivos(const PastaDeDados& pasta) {
    QMap<QString, QByteArray> arquivos;
    for (const QString& nome : QDir(pasta.caminho()).entryList(QDir::Files))
        arquivos[nome] = pasta.ler(nome);
    const QString historico = PastaDoHistorico + u'/';
    for (const QString& nome : QDir(pasta.caminho(PastaDoHistorico)).entryList(QDir::Files))
        arquivos[historico + nome] = pasta.ler(historico + nome);
    return arquivos;
}

// What a case lays out before the click, and the click.
struct Caso {
    QString origem; // the folder copied (a fixture), or empty: an empty folder
    QDate hoje;
    Acao preparar;
    Acao clicar;
};

// The grids the windows hand to the operations, kept from the preparation to the click.
struct GradesDasJanelas {
    StringGrid afastamentos{QStringLiteral("SGForaEscala"), 5, 5};
    StringGrid postos{QStringLiteral("SGQuantPes"), 8, 4};
    StringGrid guia{QStringLiteral("SGGuia"), DiasDoPadrao + 1, 1};
    StringGrid descricoes{QStringLiteral("SGDescricao"), 2, MaxDescricao + 2};
    StringGrid registro{QStringLiteral("SGServicos"), 10, 2};
    StringGrid quadro{QStringLiteral("Quadro"), 21, MaxResSeq + 1};
    StringGrid individual{QStringLiteral("Individual"), 21, 1};
    NumerosDoQuadro numeros;
    GradesSemJanela escala;
    EscalaReaberta reaberta;
};

std::unique_ptr<GradesDasJanelas> g_grades;
std::unique_ptr<QTemporaryDir> g_unidade; // where the backup of the restore lies

GradesDasJanelas& G() {
    return *g_grades;
}

// The service chosen as the personnel window chooses it: current, its counters on the grid,
// the periods grid laid out for its turns.
void EscolherParaPessoal(int n) {
    QVERIFY(TornarServicoAtual(n).feito);
    if (ServicoDeTurno(n)) {
        LimparGrade(SGResSv(), 0, 1);
        ResSvParaGrade(SGResSv());
    }
    MontaGradeAfastVazia(G().afastamentos, TurnosDoServico(n));
}

// An inclusion of 141 into service n as the personnel window records it.
void Incluir141(int n) {
    const Resultado conferido =
        ConferirInclusao(OperacaoEmCurso, QStringLiteral("141"), QStringLiteral("Novo Integrante"),
                         n, G().afastamentos);
    QVERIFY(conferido.feito);
    GravarInclusao(OperacaoEmCurso, QStringLiteral("141"), QStringLiteral("Novo Integrante"), n,
                   G().afastamentos);
}

Periodo De(const QString& de, const QString& ate) {
    Periodo periodo;
    if (!ConferirPeriodo(de, ate, periodo).feito) qFatal("período recusado");
    return periodo;
}

const QDate Hoje(2026, 12, 10);

// Clock times for the first turn of service 1 and the three turns of service 3 (RONDA).
void HorariosDaRonda() {
    QVERIFY(GravarHorariosDoServico(1, {{"07:00", "19:00"}}).feito);
    QVERIFY(GravarHorariosDoServico(3, {{"07:00", "15:00"}, {"15:00", "23:00"}, {"23:00", "07:00"}})
                .feito);
}

QList<std::pair<const char*, Caso>> Casos() {
    const QString pessoal = PastaDeDados::fixture(QStringLiteral("pessoal"));
    return {
        {"inclusão num serviço de turnos",
         {pessoal, Hoje,
          [] {
              OperacaoEmCurso.IniciarInclusao();
              EscolherParaPessoal(1);
          },
          [] { Incluir141(1); }}},
        {"alteração",
         {pessoal, Hoje,
          [] {
              OperacaoEmCurso.IniciarAlteracao();
              EscolherParaPessoal(1);
          },
          [] {
              GravarAlteracao(OperacaoEmCurso, QStringLiteral("101"), QStringLiteral("Outro Nome"),
                              1, G().afastamentos);
          }}},
        {"exclusão",
         {pessoal, Hoje, [] { OperacaoEmCurso.IniciarExclusao(); },
          [] { ExcluirIntegrante(RegistroUsado(QStringLiteral("101"))); }}},
        {"transferência",
         {pessoal, Hoje,
          [] {
              EscolherParaPessoal(1);
              OperacaoEmCurso.IniciarTransferencia();
              OperacaoEmCurso.EscolherNovoServico(3);
              EscolherParaPessoal(3);
              ServAtual = 1;
          },
          [] {
              QVERIFY(GravarTransferencia(OperacaoEmCurso, RegistroUsado(QStringLiteral("101")),
                                          G().afastamentos)
                          .feito);
          }}},
        {"criação de serviço",
         {pessoal, Hoje,
          [] {
              PrepararQuantPes(G().postos, TiposDeServico()[0].turnos);
              PreencherModeloSeq(G().guia, 0);
              DescricaoParaGrade(G().descricoes, 0);
          },
          [] {
              const TipoDeServico& t = TiposDeServico()[0];
              const QString folga = QString::number(FolgaDoTipo(0));
              const NovoServico novo{0,
                                     QStringLiteral("NOVO"),
                                     QString::number(t.turnos),
                                     {folga, folga, folga},
                                     t.seq};
              QVERIFY(CriarServico(novo, G().postos, G().guia, G().descricoes).feito);
          }}},
        {"alteração de serviço",
         {pessoal, Hoje,
          [] {
              ServParaGrade(1, G().registro);
              G().postos.setRowCount(VetServ[1].Turnos + 1);
              QuantPesParaGrade(1, G().postos);
          },
          [] {
              QVERIFY(AlterarServicoDeTurnos(1, {"4", "4", "4"}, G().registro, G().postos).feito);
          }}},
        {"exclusão de serviço",
         {PastaDeDados::demo(), Hoje,
          [] {
              ServParaGrade(4, G().registro);
              G().postos.setRowCount(VetServ[4].Turnos + 1);
              QuantPesParaGrade(4, G().postos);
              LerArqResSeq(4);
              ResSeqParaGrade(G().guia, 0);
          },
          [] { QVERIFY(ExcluirServico(4, G().postos, G().guia).feito); }}},
        {"exclusão de serviço com horários",
         {PastaDeDados::demo(), Hoje,
          [] {
              HorariosDaRonda();
              ServParaGrade(3, G().registro);
              G().postos.setRowCount(VetServ[3].Turnos + 1);
              QuantPesParaGrade(3, G().postos);
          },
          [] { QVERIFY(ExcluirServico(3, G().postos, G().guia).feito); }}},
        {"alteração de serviço com menos turnos",
         {PastaDeDados::demo(), Hoje,
          [] {
              HorariosDaRonda();
              ServParaGrade(3, G().registro);
              G().registro.setCell(2, 1, QStringLiteral("2"));
              G().postos.setRowCount(3);
              QuantPesParaGrade(3, G().postos);
          },
          [] {
              QVERIFY(AlterarServicoDeTurnos(3, {"3", "3", "3"}, G().registro, G().postos).feito);
          }}},
        {"alteração de serviço com mais turnos",
         {pessoal, Hoje,
          [] {
              QVERIFY(TornarServicoAtual(1).feito);
              ServParaGrade(1, G().registro);
              G().registro.setCell(2, 1, QStringLiteral("3"));
              G().postos.setRowCount(4);
              QuantPesParaGrade(1, G().postos);
          },
          [] {
              QVERIFY(AlterarServicoDeTurnos(1, {"3", "3", "3"}, G().registro, G().postos).feito);
          }}},
        {"quadro de contadores",
         {pessoal, Hoje,
          [] {
              QVERIFY(TornarServicoAtual(1).feito);
              CarregarQuadro(G().postos, G().numeros);
              G().postos.setCell(ColResSv::Total, 1, QStringLiteral("50"));
          },
          [] { GravarQuadro(G().postos, G().numeros, 1, UltTurnoResSv); }}},
        {"posição coletiva na sequência",
         {pessoal, Hoje,
          [] {
              QVERIFY(TornarServicoAtual(2).feito);
              MontarQuadroSeq(G().quadro, 2, Hoje);
              GirarLinhaDoQuadro(G().quadro, 2, 3, 1);
          },
          [] { GravarQuadroSeq(G().quadro, 2, Hoje); }}},
        {"inclusão com posição individual",
         {pessoal, Hoje,
          [] {
              OperacaoEmCurso.IniciarInclusao();
              EscolherParaPessoal(2);
              NumPesSeq = QStringLiteral("141");
              NomePesSeq = QStringLiteral("Novo Integrante");
              MontarQuadroSeq(G().quadro, 2, Hoje);
              G().individual.setColCount(G().quadro.colCount());
              for (int c = 1; c < G().quadro.colCount(); ++c)
                  G().individual.setCell(c, 0, G().quadro.cell(c, 0));
          },
          [] {
              PedidoDePessoal pedido;
              pedido.tipo = PedidoDePessoal::Tipo::Inclusao;
              pedido.numero = QStringLiteral("141");
              pedido.nome = QStringLiteral("Novo Integrante");
              pedido.servico = 2;
              pedido.afastamentos = &G().afastamentos;
              QVERIFY(GravarPosicaoNaSequencia(pedido, G().quadro, G().individual, 2, Hoje).feito);
          }}},
        {"recuperação de cópia",
         {pessoal, Hoje,
          [] {
              SalvarDados(g_unidade->path());
              LerPessoal();
              VetPes[1].Nome = QStringLiteral("Mudado Depois");
              GravarPessoal();
              LerServicos();
              VetServ[1].NomeServ = QStringLiteral("MUDADO");
              GravarServicos();
          },
          [] { RecuperarDados(LerCopia(g_unidade->path())); }}},
        {"limpar tudo", {pessoal, Hoje, [] {}, [] { LimparTodosArquivos(); }}},
        {"feriados do escritório",
         {pessoal, Hoje,
          [] {
              TabelaDeFeriados antes;
              antes.uf = QStringLiteral("SP");
              QVERIFY(GravarFeriados(antes).feito);
          },
          [] {
              TabelaDeFeriados novos;
              novos.uf = QStringLiteral("RJ");
              novos.dias = {{20, 1, 0, QStringLiteral("São Sebastião"), false}};
              QVERIFY(GravarFeriados(novos).feito);
          }}},
        {"horários dos turnos",
         {pessoal, Hoje,
          [] {
              QVERIFY(GravarHorariosDoServico(1, {{"07:00", "19:00"}}).feito);
          },
          [] {
              QVERIFY(GravarHorariosDoServico(1, {{"06:00", "18:00"}}).feito);
          }}},
        {"confirmação de escala de turnos",
         {QString(), QDate(2011, 1, 7),
          [] {
              CenarioDeTurnos();
              EscolherServico(G().escala, 1);
              EscalaDeTurnos(G().escala.g, ServAtual)
                  .Executar(De("10/01/2011", "11/01/2011"), false);
          },
          [] {
              EscalaConfirmada registro = EscalaParaConfirmar(G().escala.escalar, &G().escala.falta,
                                                              SGResSv(), 1, Relogio::agora());
              ConfirmarEscalaDeTurnos(1, G().escala.escalar, SGResSv(), registro,
                                      QDate(2011, 1, 11));
          }}},
        {"confirmação de escala reaberta e corrigida",
         {QString(), QDate(2011, 1, 7),
          [] {
              CenarioDeTurnos();
              EscolherServico(G().escala, 1);
              EscalaDeTurnos(G().escala.g, ServAtual)
                  .Executar(De("10/01/2011", "11/01/2011"), false);
              EscalaConfirmada primeira = EscalaParaConfirmar(G().escala.escalar, &G().escala.falta,
                                                              SGResSv(), 1, Relogio::agora());
              ConfirmarEscalaDeTurnos(1, G().escala.escalar, SGResSv(), primeira,
                                      QDate(2011, 1, 11));
              QVERIFY(ReabrirEscala(primeira.arquivo, G().reaberta).feito);
              EscalaReabertaNasGrades(G().reaberta, G().escala.g);
              StringGrid& escalar = G().escala.escalar;
              const int a = LinhaDe(escalar, QStringLiteral("11")),
                        b = LinhaDe(escalar, QStringLiteral("12"));
              escalar.setCell(2, a, QString());
              escalar.setCell(2, b, QStringLiteral("X"));
          },
          [] {
              EscalaConfirmada registro = EscalaParaConfirmar(G().escala.escalar, &G().escala.falta,
                                                              SGResSv(), 1, Relogio::agora());
              const Resultado r = ConfirmarEscalaReabertaDeTurnos(G().reaberta, G().escala.escalar,
                                                                  SGResSv(), registro);
              QVERIFY2(r.feito, qPrintable(r.mensagem));
          }}},
        {"confirmação de escala sequenciada",
         {QString(), QDate(2011, 1, 7),
          [] {
              CenarioSequencial();
              GravarTudo();
              EscolherServico(G().escala, 2);
              EscalaSequencial(G().escala.g, ServAtual).Executar(De("10/01/2011", "16/01/2011"));
          },
          [] {
              EscalaConfirmada registro =
                  EscalaParaConfirmar(G().escala.escalar, nullptr, SGResSv(), 2, Relogio::agora());
              ConfirmarEscalaSequencial(2, registro, QDate(2011, 1, 16));
          }}},
    };
}

} // namespace

Q_DECLARE_METATYPE(Caso)

class TstFalhaDeGravacao : public QObject {
    Q_OBJECT

    // A fresh data folder with the case laid out in it and the program's tables loaded.
    std::unique_ptr<PastaDeDados> Preparar(const Caso& caso) {
        g_grades = std::make_unique<GradesDasJanelas>();
        auto pasta = caso.origem.isEmpty() ? std::make_unique<PastaDeDados>()
                                           : std::make_unique<PastaDeDados>(caso.origem);
        Relogio::definirHoje(caso.hoje);
        FalharPassoDaGravacao(0, 0);
        LimparTabelas();
        DefinirSemServico();
        OperacaoEmCurso = OperacaoDePessoal{};
        NumPesSeq.clear();
        NomePesSeq.clear();
        ServAtual = 0;
        TurnosServAtual = 1;
        FolgaServAtual = 0;
        LimparGrade(SGResSv(), 0, 0);
        if (!caso.origem.isEmpty()) {
            ConcluirGravacaoPendente();
            CarregarDadosIniciais();
        }
        caso.preparar();
        FalharPassoDaGravacao(0, 0); // the steps counted are the click's
        return pasta;
    }

    // The program closed (its closing save, of the tables that loaded) and started again.
    static void Fechar() {
        GravarAoFechar();
        ConcluirGravacaoPendente();
    }

private slots:
    void init() { g_unidade = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        FalharPassoDaGravacao(0, 0);
        g_grades.reset();
        g_unidade.reset();
        Relogio::definirHoje(QDate());
    }

    void falhaEmCadaPassoERepeticao_data() {
        QTest::addColumn<Caso>("caso");
        for (const auto& [nome, caso] : Casos()) QTest::newRow(nome) << caso;
    }
    void falhaEmCadaPassoERepeticao() {
        QFETCH(Caso, caso);
        const MensagensGravadas mensagens;
        // One click that goes through: the files and memory every retry must end with.
        int passos = 0;
        QMap<QString, QByteArray> esperados;
        QStringList memoriaEsperada;
        {
            const auto pasta = Preparar(caso);
            const auto antes = Arquivos(*pasta);
            caso.clicar();
            passos = PassosDaGravacao();
            esperados = Arquivos(*pasta);
            memoriaEsperada = RetratoDaMemoria();
            QVERIFY(esperados != antes);
        }
        QVERIFY(mensagens.mensagens.isEmpty());
        QVERIFY(passos >= 3);
        QMap<QString, QByteArray> fechadosSemClique;
        {
            const auto pasta = Preparar(caso);
            Fechar();
            fechadosSemClique = Arquivos(*pasta);
        }
        int falhas = 0;
        for (int passo = 1; passo <= passos; ++passo) {
            const auto pasta = Preparar(caso);
            const auto arquivosAntes = Arquivos(*pasta);
            const QStringList memoriaAntes = RetratoDaMemoria();
            const bool historicoAntes = QFileInfo(pasta->caminho(PastaDoHistorico)).isDir();
            FalharPassoDaGravacao(passo, ENOSPC);
            const QString erro = Erro(caso.clicar);
            if (!erro.isEmpty()) {
                ++falhas;
                QVERIFY2(erro.contains(QStringLiteral("o disco está cheio")), qPrintable(erro));
                // A refused confirmation leaves no empty history folder behind.
                QCOMPARE(QFileInfo(pasta->caminho(PastaDoHistorico)).isDir(), historicoAntes);
                QVERIFY2(RetratoDaMemoria() == memoriaAntes, qPrintable(QString::number(passo)));
                QVERIFY2(Arquivos(*pasta) == arquivosAntes, qPrintable(QString::number(passo)));
                FalharPassoDaGravacao(0, 0);
                caso.clicar(); // the disk has room again
            }
            QVERIFY2(Arquivos(*pasta) == esperados, qPrintable(QString::number(passo)));
            QVERIFY2(RetratoDaMemoria() == memoriaEsperada, qPrintable(QString::number(passo)));
            QVERIFY(!GravacaoPendente());
        }
        QVERIFY(falhas > 0);
        QVERIFY(mensagens.mensagens.isEmpty());

        // After a failure the program goes on, closes and starts again: the files are those of
        // a program closed without the click.
        for (int passo = 1; passo <= falhas; ++passo) {
            const auto pasta = Preparar(caso);
            FalharPassoDaGravacao(passo, ENOSPC);
            QVERIFY(!Erro(caso.clicar).isEmpty());
            FalharPassoDaGravacao(0, 0);
            Fechar();
            QVERIFY2(Arquivos(*pasta) == fechadosSemClique, qPrintable(QString::number(passo)));
        }

        // A rename that keeps failing once the save's journal is in place (another program
        // holds the file): the operation is done in memory and the user is told it will be
        // completed; the closing save cannot write while it is pending, and the next start finishes
        // it.
        for (int passo = falhas + 1; passo <= passos; ++passo) {
            const auto pasta = Preparar(caso);
            const auto arquivosAntes = Arquivos(*pasta);
            const QStringList memoriaAntes = RetratoDaMemoria();
            const MensagensGravadas avisos;
            FalharPassoDaGravacao(passo, EACCES, 1000);
            if (!Erro(caso.clicar).isEmpty()) {
                // A file saved alone has no journal: it lands by its rename or not at all.
                QVERIFY(RetratoDaMemoria() == memoriaAntes);
                QVERIFY(Arquivos(*pasta) == arquivosAntes);
                continue;
            }
            QCOMPARE(avisos.mensagens.size(), 1);
            QVERIFY(avisos.mensagens[0].contains(QStringLiteral("será concluída")));
            QVERIFY2(RetratoDaMemoria() == memoriaEsperada, qPrintable(QString::number(passo)));
            QVERIFY(GravacaoPendente());
            QVERIFY(!Erro(GravarAoFechar).isEmpty() || !Gravavel(ArqPessoal));
            FalharPassoDaGravacao(0, 0);
            ConcluirGravacaoPendente(); // the next start
            QVERIFY2(Arquivos(*pasta) == esperados, qPrintable(QString::number(passo)));
        }
    }

    // A counters file found damaged in the middle of an inclusion: the inclusion stops, memory
    // is as before, and the file stays marked unread, so that nothing writes it over.
    void arquivoDanificadoNoMeio() {
        const Caso inclusao = Casos().first().second;
        const auto pasta = Preparar(inclusao);
        const QStringList memoriaAntes = RetratoDaMemoria();
        pasta->escrever(QStringLiteral("ArqResSv1.Txt"), "12x\r\n");
        const auto arquivosAntes = Arquivos(*pasta);
        QVERIFY(Erro(inclusao.clicar).startsWith(QStringLiteral("Não foi possível ler o arquivo")));
        QVERIFY(RetratoDaMemoria() == memoriaAntes);
        QVERIFY(Arquivos(*pasta) == arquivosAntes);
        QVERIFY(!Gravavel(QStringLiteral("ArqResSv1.Txt")));
    }
};

QTEST_GUILESS_MAIN(TstFalhaDeGravacao)
#include "tst_falhadegravacao.moc"
