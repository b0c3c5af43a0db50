// Kills while saving: a child process repeats one operation of the program that writes several
// files, in a loop, and is killed (SIGKILL) at random moments. After each kill, what the next
// start-up does (the journal finished, a backup folder put right) leaves the data set agreeing
// with itself (every member of a shift service has his counters record and no record is
// without its member; every sequence row names a member of its service) and no temporary file
// of the program in the folder. The operations:
//   inclusao       a member included into a shift service and excluded, with his counters;
//   sequenciada    a member included into a sequenced service with his row, and excluded;
//   transferencia  a member transferred between two shift services, to and fro;
//   backup         the data changed (an inclusion or an exclusion) and a roster kept in the
//                  history, then backed up: the backup in place is always whole, one backup
//                  and never a mix of two; its history (hundreds of files, most of them kept
//                  from the backup before under a second name) is the data folder's, but for
//                  the roster kept since the last backup;
//   recuperacao    two backups restored in turn: the data folder is always the one or the
//                  other, byte for byte;
//   reabertura     the last roster of a shift service reopened, a mark changed and confirmed
//                  again, over and over: the record in force is always the one whose counters
//                  and register the files hold (it can be reopened), the one it replaced marked
//                  so and still there.
//
// ./test.sh makes a few dozen kills of each; for a long run:
//     VELMORA_MORTES=1000 ./build/tests/tst_morte

#include "apoio/GradesSemJanela.h"
#include "apoio/PastaDeDados.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/CopiaDeSeguranca.h"
#include "data/GravacaoConjunta.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Confirmacao.h"
#include "rules/Contadores.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"
#include "rules/Transferencia.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>
#include <cstdio>

namespace {

// On the personnel fixture: 1, 3 and 4 are shift services, 2 is sequenced.
constexpr int kTurno = 1;
constexpr int kOutroTurno = 3;
constexpr int kSequenciado = 2;

int VagaNoCadastro() {
    int livre = 1;
    while (livre <= MaxPes && VetPes[livre].Numero != QLatin1String("0")) ++livre;
    return livre;
}

void Excluir(int servico, int numero) {
    LerPessoal();
    GravacaoConjunta gravacao;
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Numero == QString::number(numero)) {
            RetirarDoServico(servico, VetPes[i].Numero);
            VetPes[i] = TipoPes{};
            VetPes[i].Numero = QStringLiteral("0");
        }
    GravarPessoal();
    gravacao.concluir();
}

// A member included into a shift service with his counters record, as the personnel window
// does it, and excluded again.
void Inclusao(int numero) {
    LerPessoal();
    LerArqResSv(kTurno);
    ResSvParaGrade(SGResSv());
    {
        GravacaoConjunta gravacao;
        TipoPes& pes = VetPes[VagaNoCadastro()];
        pes.Numero = QString::number(numero);
        pes.Nome = QStringLiteral("Integrante %1").arg(numero);
        pes.Servico = QString::number(kTurno);
        IncluirResSv(numero, TurnosServAtual);
        GravarArqResSv(kTurno);
        GravarPessoal();
        gravacao.concluir();
    }
    Excluir(kTurno, numero);
}

// A member included into a sequenced service with his row of the sequence, in one grouped
// save as the position window makes it, and excluded again.
void InclusaoSequenciada(int numero) {
    LerPessoal();
    LerArqResSeq(kSequenciado);
    {
        GravacaoConjunta gravacao;
        TipoPes& pes = VetPes[VagaNoCadastro()];
        pes.Numero = QString::number(numero);
        pes.Nome = QStringLiteral("Integrante %1").arg(numero);
        pes.Servico = QString::number(kSequenciado);
        GravarPessoal();
        int linha = 1;
        while (linha < MaxResSeq && !VetResSeq[linha][0].isEmpty()) ++linha;
        VetResSeq[linha] = VetResSeq[0];
        VetResSeq[linha][0] = QString::number(numero);
        GravarArqResSeq(kSequenciado);
        gravacao.concluir();
    }
    Excluir(kSequenciado, numero);
}

// The first member of service `de` moves to service `para` with no leave period.
void Transferencia(int de, int para) {
    LerPessoal();
    int i = 1;
    while (i <= MaxPes && VetPes[i].Servico != QString::number(de)) ++i;
    if (i > MaxPes) return;
    TornarServicoAtual(para);
    ResSvParaGrade(SGResSv());
    StringGrid afastamentos(QStringLiteral("SGAfast"), 1, 1);
    ConfigurarGradeAfast(afastamentos);
    MontaGradeAfastVazia(afastamentos, TurnosServAtual);
    TransferirIntegrante(i, para, afastamentos);
}

// A roster of one day kept in the history, under a name of its own: the k-th of those made.
void GuardarEscala(int k) {
    EscalaConfirmada e;
    e.servico = kTurno;
    e.nomeServico = QStringLiteral("Guarda");
    e.tipo = QStringLiteral("12 x 36");
    e.de = e.ate = QDate(2026, 1, 1).addDays(k % 3000);
    e.confirmadaEm = QDateTime(QDate(2026, 12, 16), QTime(10, 0)).addSecs(k);
    const QString dia = e.de.toString(QStringLiteral("dd/MM/yyyy"));
    e.escala = {
        {QStringLiteral("Número"), QStringLiteral("Nome"), dia},
        {QString(), QStringLiteral("Dia"), QStringLiteral("Qui")},
        {QString(), QStringLiteral("Turno Único"), QStringLiteral("1")},
        {QString::number(100 + k), QStringLiteral("INTEGRANTE %1").arg(k), QStringLiteral("X")},
        {QString(), QStringLiteral("Total de Postos"), QStringLiteral("1")},
        {QString(), QStringLiteral("Faltando escalar"), QStringLiteral("0")}};
    e.relatorio =
        QStringList(40, QStringLiteral("uma linha do relatório da escala, como as outras"));
    GuardarNoHistorico(e);
}

// The file of the last roster of service 1 in the history; empty when it has none.
QString UltimaEscala() {
    for (const EscalaListada& e : ListarHistorico().escalas)
        if (e.servico == kTurno) return e.arquivo;
    return QString();
}

// The roster of service 1 over the eleven days from its next start, run and confirmed.
void PrimeiraConfirmacao() {
    LerPessoal();
    LerArqQuantPes();
    QVERIFY(TornarServicoAtual(kTurno).feito);
    apoio::GradesSemJanela g;
    ListarIntegrantes(g.escalar, kTurno);
    SalvarCopiaPes();
    ResSvParaGrade(SGResSv());
    const QDate de = DataDoTurnoComoData(1, UltTurnoResSv, TurnosServAtual);
    Periodo periodo;
    QVERIFY(ConferirPeriodo(Conversao::DateToStr(de), Conversao::DateToStr(de.addDays(10)), periodo)
                .feito);
    EscalaDeTurnos(g.g, kTurno).Executar(periodo, false);
    EscalaConfirmada registro =
        EscalaParaConfirmar(g.escalar, &g.falta, SGResSv(), kTurno, Relogio::agora());
    ConfirmarEscalaDeTurnos(kTurno, g.escalar, SGResSv(), registro, periodo.ate);
}

// The last roster of service 1 reopened, the first member's mark of its first column turned
// over, and confirmed: each on a day of its own, so that every record has a moment of its own.
void Reconfirmar(int k) {
    LerPessoal();
    if (!TornarServicoAtual(kTurno).feito) std::abort();
    EscalaReaberta reaberta;
    if (!ReabrirEscala(UltimaEscala(), reaberta).feito) std::abort();
    apoio::GradesSemJanela g;
    SalvarCopiaPes();
    EscalaReabertaNasGrades(reaberta, g.g);
    g.escalar.setCell(2, 2, g.escalar.cell(2, 2).isEmpty() ? QStringLiteral("X") : QString());
    Relogio::definirHoje(QDate(2030, 1, 1).addDays(k));
    EscalaConfirmada registro =
        EscalaParaConfirmar(g.escalar, &g.falta, SGResSv(), kTurno, Relogio::agora());
    if (!ConfirmarEscalaReabertaDeTurnos(reaberta, g.escalar, SGResSv(), registro).feito)
        std::abort();
}

// The history files of a folder, by name.
QMap<QString, QByteArray> HistoricoDe(const QString& pasta) {
    QMap<QString, QByteArray> arquivos;
    const QDir historico(QDir(pasta).filePath(PastaDoHistorico));
    for (const QString& nome : historico.entryList({QStringLiteral("*.csv")}, QDir::Files)) {
        QFile arquivo(historico.filePath(nome));
        if (arquivo.open(QIODevice::ReadOnly)) arquivos[nome] = arquivo.readAll();
    }
    return arquivos;
}

QString g_unidadeA, g_unidadeB;  // the drives of the backups, for backup and recuperacao
QStringList g_historicoDoBackup; // the history files of the backup after the kill before

int Filho(const QString& operacao) {
    LerServicos();
    // The records kept so far: the next one takes the day after the last one's.
    const int feitas = int(ListarHistorico().escalas.size());
    std::puts("pronto");
    std::fflush(stdout);
    for (int k = 0;; ++k) {
        const int numero = 900000 + k % 1000;
        if (operacao == u"inclusao") {
            Inclusao(numero);
        } else if (operacao == u"sequenciada") {
            InclusaoSequenciada(numero);
        } else if (operacao == u"transferencia") {
            Transferencia(kTurno, kOutroTurno);
            Transferencia(kOutroTurno, kTurno);
        } else if (operacao == u"backup") {
            Inclusao(numero); // the data changes between two backups
            GuardarEscala(int(QDateTime::currentMSecsSinceEpoch() % 100000000));
            SalvarDados(g_unidadeA);
        } else if (operacao == u"recuperacao") {
            RecuperarDados(LerCopia(k % 2 ? g_unidadeA : g_unidadeB));
        } else if (operacao == u"reabertura") {
            Reconfirmar(feitas + k);
        }
    }
}

QMap<QString, QByteArray> ArquivosDe(const QString& pasta) {
    QMap<QString, QByteArray> arquivos;
    for (const QString& nome : ArquivosDeDados()) {
        QFile arquivo(QDir(pasta).filePath(nome));
        if (arquivo.open(QIODevice::ReadOnly)) arquivos[nome] = arquivo.readAll();
    }
    return arquivos;
}

// What is wrong with the data folder after a kill and the next start-up.
QStringList Problemas(const PastaDeDados& pasta, const QString& operacao,
                      const QList<QMap<QString, QByteArray>>& copias) {
    ConcluirGravacaoPendente();
    QStringList problemas = ProblemasDoConjunto(ArquivosDe(pasta.caminho()));
    if (!QDir(pasta.caminho()).entryList({"*.gravando", ArqDiario}, QDir::Files).isEmpty())
        problemas << QStringLiteral("arquivos temporários na pasta de dados");
    if (operacao == u"backup") {
        ArrumarPastaDeBackup(g_unidadeA);
        const QString backup = PastaDeBackup(g_unidadeA);
        const QMap<QString, QByteArray> copia = ArquivosDe(backup);
        if (copia.keys() != ArquivosDe(pasta.caminho()).keys())
            problemas << QStringLiteral("backup incompleto: %1 em vez de %2")
                             .arg(copia.keys().join(u' '),
                                  ArquivosDe(pasta.caminho()).keys().join(u' '));
        for (const QString& p : ProblemasDoConjunto(copia)) problemas << "backup: " + p;
        if (!QDir(backup).entryList({"*.gravando"}, QDir::Files).isEmpty())
            problemas << QStringLiteral("arquivos temporários no backup");
        if (!QDir(backup).entryList({"Historico.*"}, QDir::AllEntries).isEmpty())
            problemas << QStringLiteral("restos da troca do histórico no backup");
        // The history of the last backup made: the data folder's (but for the rosters kept
        // since), never less than the backup had after the kill before.
        const QMap<QString, QByteArray> historico = HistoricoDe(backup),
                                        dados = HistoricoDe(pasta.caminho());
        QStringList diferentes, perdidos;
        for (auto it = historico.cbegin(); it != historico.cend(); ++it)
            if (dados.value(it.key()) != it.value()) diferentes << it.key();
        for (const QString& nome : std::as_const(g_historicoDoBackup))
            if (!historico.contains(nome)) perdidos << nome;
        if (!diferentes.isEmpty())
            problemas << QStringLiteral("%1 arquivos do histórico do backup diferentes (%2)")
                             .arg(diferentes.size())
                             .arg(diferentes.first());
        if (!perdidos.isEmpty())
            problemas << QStringLiteral("o backup perdeu %1 arquivos do histórico (%2)")
                             .arg(perdidos.size())
                             .arg(perdidos.first());
        g_historicoDoBackup = historico.keys();
    }
    if (operacao == u"reabertura") {
        LerServicos();
        LerPessoal();
        const QString ultima = UltimaEscala();
        EscalaReaberta reaberta;
        const Resultado r = ReabrirEscala(ultima, reaberta);
        if (!r.feito) problemas << QStringLiteral("a última escala não reabre: ") + r.mensagem;
        const QString substituida = reaberta.confirmada.substitui;
        if (!substituida.isEmpty() && LerEscalaDoHistorico(substituida).substituidaPor != ultima)
            problemas << QStringLiteral("a escala substituída não diz por qual");
        if (!QDir(pasta.caminho(PastaDoHistorico)).entryList({"*.gravando"}, QDir::Files).isEmpty())
            problemas << QStringLiteral("arquivos temporários no histórico");
    }
    if (operacao == u"recuperacao") {
        const QMap<QString, QByteArray> dados = ArquivosDe(pasta.caminho());
        if (!copias.contains(dados))
            problemas << QStringLiteral("a pasta de dados não é nenhuma das duas cópias");
        // The data kept before each restore: not this test's subject.
        for (const QString& guardados :
             QDir(pasta.caminho()).entryList({"Antes da recuperação*"}, QDir::Dirs))
            QDir(pasta.caminho(guardados)).removeRecursively();
    }
    return problemas;
}

} // namespace

class TstMorte : public QObject {
    Q_OBJECT
private slots:
    void mortesDuranteAGravacao_data() {
        QTest::addColumn<QString>("operacao");
        for (const char* operacao :
             {"inclusao", "sequenciada", "transferencia", "backup", "recuperacao", "reabertura"})
            QTest::newRow(operacao) << QString::fromLatin1(operacao);
    }
    void mortesDuranteAGravacao() {
        QFETCH(QString, operacao);
        PastaDeDados pasta(PastaDeDados::fixture(QStringLiteral("pessoal")));
        LerServicos();
        QTemporaryDir a, b;
        g_unidadeA = a.path();
        g_unidadeB = b.path();
        QList<QMap<QString, QByteArray>> copias;
        if (operacao == u"backup")
            for (int k = 0; k < 300; ++k) GuardarEscala(k); // a history of some years
        if (operacao == u"reabertura") {
            Relogio::definirHoje(QDate(2029, 12, 31));
            PrimeiraConfirmacao();
            Relogio::definirHoje(QDate());
        }
        if (operacao == u"recuperacao" || operacao == u"backup") {
            SalvarDados(a.path());
            copias << ArquivosDe(pasta.caminho());
            Inclusao(800000); // the second backup: one member more, and his counters
            LerPessoal();
            LerArqResSv(kTurno);
            ResSvParaGrade(SGResSv());
            {
                GravacaoConjunta gravacao;
                TipoPes& pes = VetPes[VagaNoCadastro()];
                pes = TipoPes{QStringLiteral("800001"),
                              QStringLiteral("Da cópia B"),
                              QString::number(kTurno),
                              {}};
                IncluirResSv(800001, TurnosServAtual);
                GravarArqResSv(kTurno);
                GravarPessoal();
                gravacao.concluir();
            }
            SalvarDados(b.path());
            copias << ArquivosDe(pasta.caminho());
            g_historicoDoBackup = HistoricoDe(PastaDeBackup(a.path())).keys();
            QVERIFY(copias[0] != copias[1]);
        }
        QCOMPARE(ProblemasDoConjunto(ArquivosDe(pasta.caminho())), QStringList());
        const int mortes = qEnvironmentVariableIsSet("VELMORA_MORTES")
                               ? qEnvironmentVariableIntValue("VELMORA_MORTES")
                               : 20;
        QRandomGenerator acaso(20261215);
        int comProblemas = 0;
        for (int i = 0; i < mortes; ++i) {
            QProcess filho;
            filho.setWorkingDirectory(pasta.caminho());
            filho.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--filho"), operacao, a.path(), b.path()});
            QVERIFY(filho.waitForReadyRead(10000));
            QThread::usleep(acaso.bounded(1, 60000));
            filho.kill();
            QVERIFY(filho.waitForFinished(10000));
            const QStringList problemas = Problemas(pasta, operacao, copias);
            if (!problemas.isEmpty()) {
                ++comProblemas;
                qWarning().noquote() << "morte" << i + 1 << problemas.join(QStringLiteral("; "));
            }
        }
        qInfo().noquote() << operacao << ":" << mortes << "mortes," << comProblemas
                          << "com arquivos discordantes, temporários ou cópias misturadas";
        QCOMPARE(comProblemas, 0);
        // The children did reopen and confirm again, some of them to the end.
        if (operacao == u"reabertura") QVERIFY(ListarHistorico().escalas.size() > 2);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 4 && qstrcmp(argv[1], "--filho") == 0) {
        g_unidadeA = QString::fromLocal8Bit(argv[3]);
        g_unidadeB = QString::fromLocal8Bit(argv[4]);
        return Filho(QString::fromLatin1(argv[2]));
    }
    TstMorte teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_morte.moc"
