// Damaged data files driven through the whole program: for each file and each kind of damage,
// the start-up, then every operation that writes files, each through its window as a person
// does it. Whatever happens, an operation writes only the files it owns, and never a file the
// program could not read. A file that reads as before (a UTF-8 copy of it) makes the program do
// exactly what it does with the intact folder.
//
// VELMORA_DANOS_RESUMO=1 ./build/tests/tst_danos -maxwarnings 0 prints, for every variant, the
// messages of the start-up and of each operation and the files each operation wrote (without
// -maxwarnings 0, Qt Test stops printing after 2,000 lines).

#include "apoio/DialogosTeste.h"
#include "apoio/ErroDaAcao.h"
#include "apoio/PastaDeDados.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/GravacaoConjunta.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "personnel/UCadPesInd.h"
#include "schedule/UGEscalar.h"
#include "schedule/UQuantVirtuais.h"
#include "services/UCadServ.h"
#include "services/UDadosServ.h"
#include "services/UPosNaSeqCol.h"
#include "services/UPosNaSeqInd.h"
#include "widgets/Controles.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>

namespace {

using Arquivos = QMap<QString, QByteArray>;

Arquivos Conteudo(const PastaDeDados& pasta) {
    Arquivos a;
    for (const QString& nome : QDir(pasta.caminho()).entryList(QDir::Files))
        a[nome] = pasta.ler(nome);
    return a;
}

// A person clicks only what he sees and may use.
void Clicar(QAbstractButton* botao) {
    if (botao->isVisible() && botao->isEnabled()) botao->click();
}

// Runs acao in the window while it is open; abrir is what a person does to open it.
template <class T>
void Em(DialogosTeste& dialogos, const char* nome, const std::function<void()>& abrir,
        const std::function<void(T&)>& acao) {
    dialogos.aoAbrir(QLatin1String(nome), [acao](Janela& j) { acao(static_cast<T&>(j)); });
    abrir();
}

// A window opened by an item of the main window's maintenance options.
template <class T>
void NaOpcao(DialogosTeste& dialogos, const char* nome, int opcao,
             const std::function<void(T&)>& acao) {
    Em<T>(
        dialogos, nome, [opcao] { janelas().FPrincipal->RGOpcoes->clicarItem(opcao); }, acao);
}

// The schedule window, opened by the tab "Escalar".
void NaEscala(DialogosTeste& dialogos, const std::function<void(TFGEscalar&)>& acao) {
    TFPrincipal* p = janelas().FPrincipal;
    Em<TFGEscalar>(
        dialogos, "FGEscalar", [p] { p->PgCtrl->setCurrentWidget(p->TSEscalar); }, acao);
    p->PgCtrl->setCurrentWidget(p->TSInicio);
}

// Service n chosen in the schedule window, a run and its confirmation.
std::function<void(DialogosTeste&)> EscalaConfirmada(int n, QPushButton* TFGEscalar::*escalar,
                                                     QPushButton* TFGEscalar::*confirmar) {
    return [=](DialogosTeste& d) {
        NaEscala(d, [=](TFGEscalar& j) {
            j.CBServicos->escolher(n - 1);
            Clicar(j.*escalar);
            Clicar(j.*confirmar);
        });
    };
}

void Localizar(TFCadPesInd& f, int operacao, const QString& numero) {
    f.RGOpcoes->clicarItem(operacao);
    f.ENumero->digitarTexto(numero);
    Clicar(f.BPesquisar);
}

// An operation of the program, the files it may write, and among them the files it empties
// without reading them. On the demo data: 1 PORTARIA and 3 RONDA MOTORIZADA are shift
// services, 4 MONITORAMENTO is sequenced (member 105), 5 is free.
struct Operacao {
    const char* nome;
    QStringList escreve;
    std::function<void(DialogosTeste&)> fazer;
    QStringList esvazia = {};
};

const QList<Operacao>& Operacoes() {
    static const QList<Operacao> operacoes{
        {"incluir integrante",
         {"ArqResSv1.Txt", "Pessoal.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFCadPesInd>(d, "FCadPesInd", 2, [](TFCadPesInd& f) {
                 f.RGOpcoes->clicarItem(0);
                 f.ENumero->digitarTexto("777");
                 f.ENome->digitarTexto("Teste de Danos");
                 f.CBServicos->escolher(0);
                 Clicar(f.BIncluir);
             });
         }},
        {"excluir integrante",
         {"ArqResSv1.Txt", "Pessoal.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFCadPesInd>(d, "FCadPesInd", 2, [](TFCadPesInd& f) {
                 Localizar(f, 1, "103");
                 Clicar(f.BExcluir);
             });
         }},
        {"posição individual",
         {"ArqResSeq4.Txt", "Pessoal.Txt"},
         [](DialogosTeste& d) {
             d.aoAbrir("FPosNaSeqInd", [](Janela& j) {
                 auto& f = static_cast<TFPosNaSeqInd&>(j);
                 f.SGIndividual->duplo(3, 0);
                 Clicar(f.BGravar);
             });
             NaOpcao<TFCadPesInd>(d, "FCadPesInd", 2, [](TFCadPesInd& f) {
                 Localizar(f, 2, "105");
                 if (f.RGEscolhas->isVisible() && f.RGEscolhas->botao(1)->isVisible())
                     f.RGEscolhas->clicarItem(1);
             });
         }},
        {"escala de turnos confirmada",
         {"ArqResSv1.Txt", "Pessoal.Txt"},
         EscalaConfirmada(1, &TFGEscalar::BEscalarServ, &TFGEscalar::BConfirmarServ)},
        {"escala sequenciada confirmada",
         {"ArqDiversos.Txt", "Pessoal.Txt"},
         EscalaConfirmada(4, &TFGEscalar::BEscalarSeq, &TFGEscalar::BConfirmarSeq)},
        {"quantidades virtuais",
         {"ArqResSv1.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFQuantVirtuais>(d, "FQuantVirtuais", 5, [](TFQuantVirtuais& j) {
                 j.CBServicos->escolher(0);
                 j.VisaoResSv->digitar(3, 1, QStringLiteral("5"));
                 Clicar(j.Button1);
             });
         }},
        {"posição coletiva",
         {"ArqResSeq4.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFPosNaSeqCol>(d, "FPosNaSeqCol", 3, [](TFPosNaSeqCol& j) {
                 j.CBServicos->escolher(3);
                 j.SGPosNaSeq->duplo(3, 1);
                 Clicar(j.BGravar);
             });
         }},
        {"alterar serviço de turnos",
         {"Servicos.Txt", "ArqQuantPes.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFDadosServ>(d, "FDadosServ", 1, [](TFDadosServ& j) {
                 j.CBServicos->escolher(0);
                 j.SGQuantPes->digitar(3, 2, QStringLiteral("4"));
                 Clicar(j.Button2);
             });
         }},
        {"alterar serviço sequenciado",
         {"Servicos.Txt", "ArqResSeq4.Txt", "ArqDescricao.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFDadosServ>(d, "FDadosServ", 1, [](TFDadosServ& j) {
                 j.CBServicos->escolher(3);
                 Clicar(j.BGravar);
             });
         }},
        {"criar serviço",
         {"Servicos.Txt", "ArqQuantPes.Txt", "ArqResSv5.Txt", "ArqDescricao.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFCadServ>(d, "FCadServ", 0, [](TFCadServ& j) {
                 j.ENomeServ->digitarTexto(QStringLiteral("NOVO"));
                 j.CBTipoServ->escolher(0);
                 j.SGQuantPes->digitar(1, 1, QStringLiteral("1"));
                 Clicar(j.Button5);
             });
         },
         {"ArqResSv5.Txt"}},
        {"excluir serviço",
         {"Servicos.Txt", "ArqQuantPes.Txt", "ArqResSv3.Txt", "Pessoal.Txt", "ArqDescricao.Txt"},
         [](DialogosTeste& d) {
             NaOpcao<TFDadosServ>(d, "FDadosServ", 1, [&d](TFDadosServ& j) {
                 j.CBServicos->escolher(2);
                 d.respostas.enqueue(true);
                 Clicar(j.BExcluir);
                 d.respostas.clear(); // not asked when the deletion was refused before
             });
         },
         {"ArqResSv3.Txt"}},
        {"fechar o programa",
         {"Servicos.Txt", "ArqQuantPes.Txt", "Pessoal.Txt"},
         [](DialogosTeste&) {
             janelas().FPrincipal->Mostrar();
             janelas().FPrincipal->Fechar();
         }},
    };
    return operacoes;
}

// Kinds of damage, each a change of the file's bytes; a null result: the file is removed.
QByteArray Danificar(const QString& arquivo, const QString& tipo, const QByteArray& bom) {
    if (tipo == u"ausente") return QByteArray();
    if (tipo == u"truncado") return bom.left(bom.size() / 2 + 3);
    if (tipo == u"lixo") return QByteArray("\x01\xff\xfe\x00\x80 lixo\r\n", 12).repeated(40);
    if (tipo == u"número enorme") {
        // The largest number a field holds, where it drives arithmetic: turns per day, the end
        // of a leave period, posts, a service number, the start of the next roster.
        const QHash<QString, int> linha{{"Servicos.Txt", 2},     {"Pessoal.Txt", 4},
                                        {"ArqQuantPes.Txt", 50}, {"ArqDescricao.Txt", 3},
                                        {"ArqDiversos.Txt", 4},  {"ArqResSv1.Txt", 0},
                                        {"ArqResSv3.Txt", 0},    {"ArqResSeq4.Txt", 0}};
        QByteArrayList linhas = bom.split('\n');
        linhas[linha.value(arquivo)] = "2147483647\r";
        return linhas.join('\n');
    }
    if (tipo == u"número vazio") {
        // An empty line where a number belongs (the same lines), read at its place.
        const QHash<QString, int> linha{{"Servicos.Txt", 2},     {"Pessoal.Txt", 3},
                                        {"ArqQuantPes.Txt", 50}, {"ArqDescricao.Txt", 3},
                                        {"ArqDiversos.Txt", 4},  {"ArqResSv1.Txt", 0},
                                        {"ArqResSv3.Txt", 5},    {"ArqResSeq4.Txt", 0}};
        QByteArrayList linhas = bom.split('\n');
        linhas[linha.value(arquivo)] = "\r";
        return linhas.join('\n');
    }
    if (tipo == u"CR sem LF") {
        // A CR alone inside the second line (a name, a service's name, a post).
        QByteArrayList linhas = bom.split('\n');
        QByteArray& l = linhas[1];
        l.insert(l.size() > 2 ? l.size() / 2 : 0, '\r');
        return linhas.join('\n');
    }
    if (tipo == u"data impossível") {
        QByteArray b = bom;
        const qsizetype i = b.indexOf("/20");
        return i < 5 ? b : b.replace(i - 5, 10, "31/02/2015");
    }
    const QByteArray utf8 = Texto1252::decodificar(bom).toUtf8();
    return tipo == u"UTF-8 com BOM" ? "\xEF\xBB\xBF" + utf8 : utf8;
}

const char* const kArquivos[] = {"Servicos.Txt",     "Pessoal.Txt",     "ArqQuantPes.Txt",
                                 "ArqDescricao.Txt", "ArqDiversos.Txt", "ArqResSv1.Txt",
                                 "ArqResSv3.Txt",    "ArqResSeq4.Txt"};
const char* const kTipos[] = {"ausente",         "truncado",      "lixo",
                              "número enorme",   "número vazio",  "CR sem LF",
                              "data impossível", "UTF-8 com BOM", "UTF-8 sem BOM"};

// The loader of each file the test damages.
void Ler(const QString& arquivo) {
    if (arquivo.startsWith(u"ArqResSv"))
        LerArqResSv(arquivo.mid(8).chopped(4).toInt());
    else if (arquivo.startsWith(u"ArqResSeq"))
        LerArqResSeq(arquivo.mid(9).chopped(4).toInt());
    else
        QHash<QString, void (*)()>{{"Servicos.Txt", LerServicos},
                                   {"Pessoal.Txt", LerPessoal},
                                   {"ArqQuantPes.Txt", LerArqQuantPes},
                                   {"ArqDescricao.Txt", LerArqDescricao},
                                   {"ArqDiversos.Txt", LerArqDiversos}}
            .value(arquivo)();
}

bool Legivel(const QString& arquivo) {
    const bool legivel = Erro([&] { Ler(arquivo); }).isEmpty();
    LimparTabelas();
    return legivel;
}

// The files the start-up reads, in order: a failure leaves the ones after it unread.
const QStringList kInicio{"ArqDiversos.Txt", "Pessoal.Txt", "Servicos.Txt", "ArqQuantPes.Txt"};

// What the program did with a folder: the messages and the folder after each operation.
struct Percurso {
    QStringList mensagens;
    QList<Arquivos> pastas;
};

} // namespace

class TstDanos : public QObject {
    Q_OBJECT

    // Start-up and every operation in order on the folder (the working folder), checking that
    // each writes only its own files, none the program could not read, and never the files
    // given as unreadable (unless it empties them without reading).
    void Percorrer(const PastaDeDados& pasta, Percurso& percurso,
                   const QStringList& ilegiveis = {}) {
        DialogosTeste dialogos;
        janelas().criar();
        if (qEnvironmentVariableIsSet("VELMORA_DANOS_RESUMO"))
            qInfo().noquote() << "   início |" << dialogos.mensagens.join(u'/');
        Arquivos antes = Conteudo(pasta);
        for (const Operacao& op : Operacoes()) {
            const qsizetype vistas = dialogos.mensagens.size();
            op.fazer(dialogos);
            const Arquivos depois = Conteudo(pasta);
            QStringList escritos;
            for (const QString& nome : depois.keys() + antes.keys())
                if (depois.value(nome) != antes.value(nome) && !escritos.contains(nome))
                    escritos << nome;
            if (qEnvironmentVariableIsSet("VELMORA_DANOS_RESUMO"))
                qInfo().noquote() << "  " << op.nome << "escreveu"
                                  << (escritos.isEmpty() ? QStringLiteral("nada")
                                                         : escritos.join(u','))
                                  << "|" << dialogos.mensagens.mid(vistas).join(u'/');
            for (const QString& nome : escritos) {
                QVERIFY2(op.escreve.contains(nome),
                         qPrintable(QStringLiteral("%1 escreveu %2").arg(op.nome, nome)));
                QVERIFY2(
                    Gravavel(nome) && (!ilegiveis.contains(nome) || op.esvazia.contains(nome)),
                    qPrintable(
                        QStringLiteral("%1 escreveu %2, que não foi lido").arg(op.nome, nome)));
            }
            percurso.pastas << depois;
            antes = depois;
        }
        QVERIFY2(dialogos.erros.isEmpty(), qPrintable(dialogos.erros.join(u'\n')));
        percurso.mensagens = dialogos.mensagens;
        janelas().destruir();
    }

    // The intact demo folder's run, made once.
    const Percurso& Intacto() {
        static Percurso intacto;
        if (intacto.pastas.isEmpty()) {
            PastaDeDados pasta(PastaDeDados::demo());
            Percorrer(pasta, intacto);
        }
        return intacto;
    }

private slots:
    // Hundreds of saves: what a power loss leaves is tst_morte's business, not this suite's.
    void initTestCase() { DefinirSincronizacao(false); }
    void cleanupTestCase() { DefinirSincronizacao(true); }
    void init() { Relogio::definirHoje(QDate(2026, 12, 15)); }
    void cleanup() {
        janelas().destruir();
        Relogio::definirHoje(QDate());
    }

    void danos_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("bytes");
        PastaDeDados demo(PastaDeDados::demo());
        for (const char* arquivo : kArquivos)
            for (const char* tipo : kTipos) {
                const QByteArray bom = demo.ler(arquivo);
                const QByteArray bytes = Danificar(arquivo, QString::fromUtf8(tipo), bom);
                if (bytes != bom) QTest::addRow("%s %s", arquivo, tipo) << arquivo << tipo << bytes;
            }
    }
    void danos() {
        QFETCH(QString, arquivo);
        QFETCH(QString, tipo);
        QFETCH(QByteArray, bytes);
        const Percurso& intacto = Intacto();
        QVERIFY(!QTest::currentTestFailed());
        PastaDeDados pasta(PastaDeDados::demo());
        if (bytes.isNull())
            QFile::remove(pasta.caminho(arquivo));
        else
            pasta.escrever(arquivo, bytes);
        // A file its loader refuses is never written; if the start-up stops at it, neither are
        // the tables the start-up did not reach.
        QStringList ilegiveis;
        if (!Legivel(arquivo))
            ilegiveis = kInicio.contains(arquivo) ? kInicio.mid(kInicio.indexOf(arquivo))
                                                  : QStringList{arquivo};
        Percurso percurso;
        Percorrer(pasta, percurso, ilegiveis);
        if (QTest::currentTestFailed()) return;
        if (!tipo.startsWith(u"UTF-8")) return;
        // Read as before: the same messages and files after every operation; the copy saved
        // by a text editor is replaced by the program's own bytes when it is first written.
        QCOMPARE(percurso.mensagens, intacto.mensagens);
        bool reescrito = false;
        for (int i = 0; i < percurso.pastas.size(); ++i) {
            Arquivos esperado = intacto.pastas[i];
            reescrito = reescrito || percurso.pastas[i].value(arquivo) != bytes;
            if (!reescrito) esperado[arquivo] = bytes;
            QVERIFY2(percurso.pastas[i] == esperado, Operacoes()[i].nome);
        }
    }
};

QTEST_MAIN(TstDanos)
#include "tst_danos.moc"
