/*
 * Runs a script of commands against the program's windows and ends the process at the first line
 * that does not hold. executar() prepares the data folder, then executarProxima() prints, times
 * and runs one line at a time; executarLinha() picks the handler, which finds its control through
 * resolver(). The run is reentrant: a line that opens a modal window enters lacoModal(), which
 * takes the next lines from the same list, so m_atual and m_proxima move on while the outer line
 * is still running. DialogosRoteiro stands between the program and the executor, handing out
 * queued answers and reporting what was shown, and the executor keeps the line each message and
 * question came from. With a random user set, lines and answers are made when they are needed and
 * recorded as a script.
 */
#include "Executor.h"

#include "UsuarioAleatorio.h"
#include "Vigia.h"
#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "app/UPrincipal.h"
#include "data/ArquivoTexto.h"
#include "data/Relogio.h"
#include "data/TravaDaPasta.h"
#include "data/UGlobal.h"
#include "widgets/Acessibilidade.h"
#include "widgets/Controles.h"
#include "widgets/Janela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QValidator>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// The Dialogos of a script: records like the tests' double, prints what the program shows,
// runs the next lines of the script inside a modal window, and fails the run on a question
// that no `responder` line answered or a save dialog that no `salvar-como` line did.
class DialogosRoteiro : public DialogosTeste {
public:
    // The executor owns this object and is held by reference, so the callback set here may capture
    // this: neither outlives the executor.
    explicit DialogosRoteiro(Executor& executor) : m_executor(executor) {
        lacoModal = [this](Janela& janela) { m_executor.lacoModal(janela); };
    }

    void mensagem(const QString& texto) override {
        DialogosTeste::mensagem(texto);
        m_executor.mensagemMostrada(texto);
    }
    // With no answer queued, the random user is asked for one, which it puts in respostas before
    // the base class looks there. Without a random user perguntaSemResposta() ends the process, so
    // the base class is reached only with an answer waiting.
    bool pergunta(const QString& texto) override {
        if (respostas.isEmpty() && !m_executor.responderSozinho()) {
            perguntas.append(texto);
            m_executor.perguntaSemResposta(texto);
        }
        const bool resposta = DialogosTeste::pergunta(texto);
        m_executor.perguntaFeita(texto, resposta);
        return resposta;
    }
    // An empty path tells the executor that the print was cancelled; otherwise it gets the PDF
    // path set in executar().
    bool dialogoImpressao(QPrinter& impressora) override {
        const bool imprime = DialogosTeste::dialogoImpressao(impressora);
        m_executor.impressao(imprime ? arquivoPdf : QString());
        return imprime;
    }
    // Same scheme as pergunta(): a name must be in nomesParaSalvar before the base class is
    // called, put there by a salvar-como line or by the random user, or the run fails here.
    QString nomeParaSalvar(const QString& titulo, const QString& sugestao,
                           const QString& filtro) override {
        if (nomesParaSalvar.isEmpty() && !m_executor.nomearSozinho(sugestao))
            m_executor.nomeSemResposta(titulo);
        const QString nome = DialogosTeste::nomeParaSalvar(titulo, sugestao, filtro);
        m_executor.nomeDado(titulo, nome);
        return nome;
    }
    void encerrarPrograma() override {
        DialogosTeste::encerrarPrograma();
        m_executor.programaEncerrado();
    }

private:
    Executor& m_executor;
};

namespace {

// Processor time of this thread: a handler's own time, whatever else runs on the machine.
qint64 TempoDeProcessadorMs() {
    // Whole milliseconds, the rest cut off: 2 s and 345678901 ns give 2345. Time spent waiting, as
    // for another process in outraCopia(), hardly counts, because the thread uses no processor
    // meanwhile.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

QString SimNao(bool valor) {
    return valor ? QStringLiteral("sim") : QStringLiteral("nao");
}

QString Tipo(const QObject* objeto) {
    return QString::fromLatin1(objeto->metaObject()->className());
}

// One more than the line feeds before the position, so a line feed belongs to the line it ends. In
// "ab\ncd", position 4 has one before it and gives 2, while position 2, the line feed itself,
// gives 1.
int NumeroDaLinha(const QByteArray& bytes, qsizetype posicao) {
    return int(bytes.left(posicao).count('\n')) + 1;
}

// The line of a data file around a byte position, as text (the files are Windows-1252).
QString LinhaEm(const QByteArray& bytes, qsizetype posicao) {
    // Reached when one file is the beginning of the other: the first difference is then just past
    // the end of the shorter one.
    if (posicao >= bytes.size()) return QStringLiteral("(fim do arquivo)");
    // Position 0 is set apart because a start of -1 makes lastIndexOf search from the end of the
    // array. With no line feed before the position the result is -1, and adding 1 gives the start
    // of the file. In "ab\r\ncd\r\n", position 5 finds the line feed at 3, so the line starts at 4
    // and, without its carriage return, reads "cd".
    const qsizetype inicio = posicao == 0 ? 0 : bytes.lastIndexOf('\n', posicao - 1) + 1;
    // Searched from the position itself, so a difference on the line feed shows the line it ends.
    // The last line may have none and then runs to the end of the file.
    qsizetype fim = bytes.indexOf('\n', posicao);
    if (fim < 0) fim = bytes.size();
    QByteArray linha = bytes.mid(inicio, fim - inicio);
    if (linha.endsWith('\r')) linha.chop(1);
    return Citar(Texto1252::decodificar(linha));
}

} // namespace

// m_linhas is a list of the executor's own, which gerarLinha() lengthens and escolher() rewrites
// during the run.
Executor::Executor(const Configuracao& config, const QList<Linha>& linhas)
    : m_config(config), m_linhas(linhas) {}

Executor::~Executor() {
    soltarPasta();
    // The script's data folder is removed with the executor, and Windows does not remove the
    // working folder of a process.
    QDir::setCurrent(m_config.inicial);
}

// The other copy ended and the lock released, so that the data folder can be removed (Windows
// removes no file a process holds open).
void Executor::soltarPasta() {
    // Each part is skipped when there is nothing to release, so this may run more than once. The
    // wait after the kill matters: until the process is really gone it can still hold files of the
    // folder open.
    if (m_outraCopia) {
        m_outraCopia->kill();
        m_outraCopia->waitForFinished(30000);
        m_outraCopia.reset();
    }
    m_trava.reset();
}

// "dados-exemplo" is the demo folder itself and "dados-exemplo/Pessoal.Txt" a file in it: mid()
// cuts the 13 letters of the prefix and keeps the slash. Because the slash is part of the test, a
// name such as "dados-exemplo2" is looked up among the fixtures like other names.
QString Executor::CaminhoFixture(const Configuracao& config, const QString& nome) {
    const QString demo = QStringLiteral("dados-exemplo");
    if (nome == demo) return config.demo;
    if (nome.startsWith(demo + u'/')) return config.demo + nome.mid(demo.size());
    return QDir(config.fixtures).filePath(nome);
}

// ---- printing and failing ------------------------------------------------------------------

void Executor::imprimir(const QString& texto) const {
    // Flushed on each call, so that what was printed is already out if the process ends abruptly
    // or is watched through a pipe.
    const QByteArray bytes = texto.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The 6 columns are the line number, 4 wide, and the two spaces after it in executarProxima();
// with 2 more for each open modal window, the arrow falls under the text of the commands at that
// depth.
void Executor::evento(const QString& texto) const {
    imprimir(QString(6 + 2 * m_profundidade, u' ') + QStringLiteral("-> ") + texto);
}

// The index is a place in m_linhas, counted from 0, while the number printed is the line's own
// numero. A negative index stands for a moment before the first line ran.
QString Executor::descreverLinha(int indice) const {
    const QString arquivo = QFileInfo(m_config.roteiro).fileName();
    if (indice < 0) return QStringLiteral("%1 (antes da primeira linha)").arg(arquivo);
    const Linha& l = m_linhas[indice];
    return QStringLiteral("%1:%2: %3").arg(arquivo).arg(l.numero).arg(l.texto);
}

// Does not return, because encerrarComFalha() ends the process. Callers depend on it: they use
// pointers right after testing them here, and some functions with a result end in this call. The
// line blamed is m_atual, which may be a line run inside a modal window; a caller that means
// another line uses falharNaLinha().
void Executor::falhar(const QStringList& detalhes) {
    falharNaLinha(m_atual, detalhes);
}

void Executor::falharNaLinha(int indice, const QStringList& detalhes) {
    imprimir(
        QStringLiteral("FALHOU na linha %1")
            .arg(indice >= 0 ? QString::number(m_linhas[indice].numero) : QStringLiteral("0")));
    imprimir(QStringLiteral("  ") + descreverLinha(indice));
    for (const QString& d : detalhes) imprimir(QStringLiteral("  ") + d);
    encerrarComFalha();
}

// Ends the process in a fixed order: the recorded script is completed up to and including the
// failing line, the folder is released, and only then is it removed. The last steps are done by
// hand since _Exit runs no destructors, so neither temporary folder would remove itself.
void Executor::encerrarComFalha() {
    gravarAte(m_atual + 1);
    soltarPasta();
    if (m_pastaTemporaria) {
        QDir::setCurrent(m_config.inicial); // Windows does not remove the working folder
        // With manterPasta nothing more is needed to keep the folder, as the destructor that would
        // remove it never runs.
        if (m_config.manterPasta)
            imprimir(QStringLiteral("pasta de dados mantida em %1").arg(m_pastaTemporaria->path()));
        else
            m_pastaTemporaria->remove();
    }
    if (m_pastaImpressao) m_pastaImpressao->remove();
    std::fflush(stdout);
    std::fflush(stderr);
    // Nothing of the program may run after a failure (a handler inside a modal window would
    // go on with the window closed under it), so the process ends here.
    std::_Exit(1);
}

// ---- the run ---------------------------------------------------------------------------------

void Executor::prepararPasta() {
    // A pasta line counts only as the very first line. It is carried out here and not by
    // executarLinha(), which treats it as an error further down.
    const bool temPasta = !m_linhas.isEmpty() && m_linhas[0].comando == QLatin1String("pasta");
    if (temPasta) {
        // Set by hand, as executarProxima() does for the other lines, so that a failure below
        // names the pasta line.
        m_atual = 0;
        const QString origem = CaminhoFixture(m_config, m_linhas[0].args[0]);
        if (!QFileInfo(origem).isDir())
            falhar({QStringLiteral("a pasta %1 não existe").arg(origem)});
        m_pastaTemporaria = std::make_unique<QTemporaryDir>(
            QDir::temp().filePath(QStringLiteral("velmora-roteiro-XXXXXX")));
        if (!m_pastaTemporaria->isValid())
            falhar({QStringLiteral("não foi possível criar uma pasta temporária")});
        // The program works on a copy, so the fixture stays as it is for the next run. The copy
        // then becomes the working folder, from which the relative file names of the script's
        // commands are resolved.
        PastaDeDados::copiarPasta(origem, m_pastaTemporaria->path());
        QDir::setCurrent(m_pastaTemporaria->path());
        if (!m_config.pasta.isEmpty())
            imprimir(QStringLiteral("(a pasta %1 da linha de comando não é usada: o roteiro traz a "
                                    "sua, na linha %2)")
                         .arg(m_config.pasta)
                         .arg(m_linhas[0].numero));
        imprimir(QStringLiteral("pasta de dados: cópia de %1 em %2")
                     .arg(QDir::cleanPath(origem), m_pastaTemporaria->path()));
        // The pasta line is done, so the run goes on from the second line; it is printed here in
        // the same layout executarProxima() uses.
        m_proxima = 1;
        imprimir(QStringLiteral("%1  %2").arg(m_linhas[0].numero, 4).arg(m_linhas[0].texto));
        return;
    }
    // Without a pasta line the script works in place on the folder given.
    const QString pasta = QDir(m_config.inicial).filePath(m_config.pasta);
    // A relative folder is taken from config.inicial and an absolute one as it stands. What the
    // script changes here stays changed.
    if (!QDir::setCurrent(pasta))
        falhar({QStringLiteral("a pasta de dados %1 não existe").arg(pasta)});
    imprimir(QStringLiteral("pasta de dados: %1 (no lugar)").arg(QDir::currentPath()));
}

// The drives of a script are folders of its temporary data folder, there as a plugged stick is.
void Executor::CriarUnidades() {
    // Without a temporary copy nothing is created, so a folder worked on in place gets no extra
    // subfolders.
    if (!m_pastaTemporaria) return;
    const QStringList unidades =
        qEnvironmentVariable("VELMORA_UNIDADES").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // A relative name lands inside the temporary folder, which is the working folder by now. An
    // absolute one is left alone, since it would be made outside that folder and not removed with
    // it.
    for (const QString& unidade : unidades)
        if (QDir::isRelativePath(unidade)) QDir().mkpath(unidade);
}

int Executor::executar() {
    // Made before anything of the program runs, because iniciar may already ask a question.
    m_dialogos = std::make_unique<DialogosRoteiro>(*this);
    m_pastaImpressao = std::make_unique<QTemporaryDir>(
        QDir::temp().filePath(QStringLiteral("velmora-roteiro-pdf-XXXXXX")));
    m_dialogos->arquivoPdf = m_pastaImpressao->filePath(QStringLiteral("impressao.pdf"));
    // A script never reaches the machine's drives: the backup window offers only the folder
    // "unidade" of the data folder, unless the script names others (ambiente).
    qputenv("VELMORA_UNIDADES", "unidade");
    imprimir(QStringLiteral("roteiro: %1").arg(m_config.roteiro));
    // gravarAte() appends, so a recording left by an earlier run has to go first or the two would
    // be joined.
    if (!gravacao.isEmpty()) QFile::remove(gravacao);
    // A handler that never returns is reported by the watch, long after the line's limit.
    Vigia::Iniciar(int(qMax<qint64>(30, 10 * limiteMs / 1000)));
    prepararPasta();
    CriarUnidades();
    // What is wrong in the data files before the first line is noted now, so that
    // conferirArquivosNoFim() reports only what the run added.
    if (usuario) {
        for (const QString& erro : ArquivosQueNaoCarregam()) m_desacordosIniciais << erro;
        m_desacordosIniciais += Desacordos();
    }
    while (m_proxima < m_linhas.size() || gerarLinha()) executarProxima();
    // The final checks come before the last write: if one fails, encerrarComFalha() still records
    // the script. The last line is written only at this point, since no later line has started to
    // do it.
    conferirFim();
    gravarAte(m_linhas.size());
    // Only a note and not a failure: a script may end with the main window open, but then the work
    // done at its closing has not happened.
    if (m_iniciado && !m_terminado)
        imprimir(
            QStringLiteral("(o roteiro não fechou a janela principal: nada foi gravado no fim)"));
    if (usuario) conferirArquivosNoFim();
    imprimir(QStringLiteral("OK: todas as linhas valeram"));
    return 0;
}

// m_proxima moves past this line before it runs, because a modal window opened by it takes its own
// lines from there. Those lines also change m_atual, which is not put back afterwards; that is why
// the local indice is used for the time limit below.
void Executor::executarProxima() {
    const int indice = m_atual = m_proxima++;
    gravarAte(indice);
    // A copy: lines written by the random user inside a modal window grow the list.
    const Linha l = m_linhas[indice];
    // In strict mode the messages must have been checked before the next action. Lines that only
    // check pass freely, so several mensagem lines can follow the action that showed the messages.
    if (EhAcao(l.comando)) conferirEstrito();
    Vigia::LinhaComecou(descreverLinha(indice));
    imprimir(QStringLiteral("%1  %2%3")
                 .arg(l.numero, 4)
                 .arg(QString(2 * m_profundidade, u' '), l.texto));
    // A line is charged only with its own time, not with that of lines run inside a window it
    // opened. If opening a window takes 900 ms in total and a line inside took 850, the inner line
    // adds 850 to the entry of the outer one, whose own time is then 50.
    const qint64 inicio = TempoDeProcessadorMs();
    m_tempoAninhado.append(0);
    executarLinha(l);
    const qint64 total = TempoDeProcessadorMs() - inicio;
    const qint64 proprio = total - m_tempoAninhado.takeLast();
    // The total goes up one level, not the line's own time: it already includes the lines nested
    // deeper, so each level subtracts everything below it.
    if (!m_tempoAninhado.isEmpty()) m_tempoAninhado.last() += total;
    // Tested once the line has come back.
    if (proprio > limiteMs)
        falharNaLinha(indice, {QStringLiteral("a linha levou %1 ms de processador (o limite é %2 "
                                              "ms): o programa parece travar aqui")
                                   .arg(proprio)
                                   .arg(limiteMs)});
}

// The random user's next line, added to the script; false when it has no more.
bool Executor::gerarLinha() {
    // The new line follows the numbering of the one before it: after a line numbered 12 it gets
    // 13, and in an empty script 1. The append comes first, which is why the former last line is
    // at size() - 2.
    if (!usuario) return false;
    const std::optional<Linha> linha = usuario->proxima(*janelaDeCima(), m_terminado);
    if (!linha) return false;
    m_linhas.append(*linha);
    m_linhas.last().numero = m_linhas.size() > 1 ? m_linhas[m_linhas.size() - 2].numero + 1 : 1;
    return true;
}

// The answer and the line it belongs to go into two queues that must stay in step: DialogosTeste
// uses the first and perguntaFeita() takes from the second.
bool Executor::responderSozinho() {
    if (!usuario) return false;
    const bool resposta = usuario->responder();
    m_dialogos->respostas.enqueue(resposta);
    m_linhasResposta.enqueue(m_atual);
    // The line running asks: its answer goes before it when the run is written as a script.
    if (m_respostasAntes.size() <= m_atual) m_respostasAntes.resize(m_atual + 1);
    m_respostasAntes[m_atual] << (resposta ? QStringLiteral("responder sim")
                                           : QStringLiteral("responder nao"));
    return true;
}

// The random user names the file of a save dialog, as it answers questions.
bool Executor::nomearSozinho(const QString& sugestao) {
    // The name goes into the same list as the answers to questions, so the recorded script keeps
    // the order in which the line needed them.
    if (!usuario) return false;
    const QString nome = usuario->nomeParaSalvar(sugestao);
    m_dialogos->nomesParaSalvar.enqueue(nome);
    m_linhasNome.enqueue(m_atual);
    if (m_respostasAntes.size() <= m_atual) m_respostasAntes.resize(m_atual + 1);
    m_respostasAntes[m_atual] << LinhaDeRoteiro(QStringLiteral("salvar-como"), {nome}).texto;
    return true;
}

// Writes the lines before `fim` not yet written, each after the answers it needed. A line's
// answers are complete once the next line has started.
void Executor::gravarAte(qsizetype fim) {
    // fim is exclusive, and m_gravadas counts the lines already written, so repeated calls write
    // each line once. If the file cannot be opened nothing is counted, and the next call tries
    // those lines again.
    if (gravacao.isEmpty() || fim <= m_gravadas) return;
    QFile arquivo(gravacao);
    // Opened and closed on each call, so the lines written so far are on disk even if the process
    // ends without running destructors.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    fim = qMin(fim, m_linhas.size());
    for (; m_gravadas < fim; ++m_gravadas) {
        QByteArray bytes;
        // value() gives an empty list for a line that needed no answers, also when
        // m_respostasAntes is shorter than the script.
        const QStringList respostas = m_respostasAntes.value(m_gravadas);
        for (const QString& r : respostas) bytes += r.toUtf8() + '\n';
        bytes += m_linhas[m_gravadas].texto.toUtf8() + '\n';
        arquivo.write(bytes);
    }
}

// Once the program has ended: every data file loads, and the files of every operation agree
// (what the fixture already had, a file missing or a disagreement, is not the run's).
void Executor::conferirArquivosNoFim() {
    // A set, so that a problem found by both checks is reported once. Its order is not defined,
    // hence the sort before printing.
    QSet<QString> vistos = Desacordos();
    for (const QString& erro : ArquivosQueNaoCarregam()) vistos << erro;
    QStringList problemas;
    for (const QString& d : vistos)
        if (!m_desacordosIniciais.contains(d)) problemas << d;
    if (problemas.isEmpty()) {
        imprimir(QStringLiteral("usuário aleatório: %1 ações; os arquivos carregam e concordam")
                     .arg(usuario->acoesFeitas()));
        return;
    }
    problemas.sort();
    problemas.prepend(QStringLiteral("depois de sair, os arquivos de dados não estão íntegros:"));
    // The damage cannot be tied to one step, so the last line of the script is named.
    falharNaLinha(int(m_linhas.size()) - 1, problemas);
}

// Stands in for the event loop of a modal window: instead of waiting for a person it runs the next
// script lines until the window closes or the program ends. Windows opened inside nest, each call
// keeping on m_linhaAbertura the line that opened its window.
void Executor::lacoModal(Janela& janela) {
    m_linhaAbertura << m_atual;
    evento(QStringLiteral("abre a janela %1 (modal)").arg(janela.objectName()));
    // Once the program has ended no script line may act in a new window, so the call returns at
    // once, with the entry just added taken off again.
    if (m_terminado) {
        evento(QStringLiteral("o programa já terminou: a janela fecha"));
        m_linhaAbertura.removeLast();
        return;
    }
    ++m_profundidade;
    while (janela.aberta() && !m_terminado) {
        // The script ran out with the window still open. A message left unchecked in strict mode
        // is reported first, as it often explains the open window; otherwise the line that opened
        // it is blamed, not the last one run.
        if (m_proxima >= m_linhas.size() && !gerarLinha()) {
            conferirEstrito();
            falharNaLinha(m_linhaAbertura.last(),
                          {QStringLiteral("o roteiro acabou com a janela %1 aberta (aberta por "
                                          "esta linha); feche-a com: fechar %1")
                               .arg(janela.objectName())});
        }
        executarProxima();
    }
    --m_profundidade;
    m_linhaAbertura.removeLast();
    // The loop also stops when the program ends, and then the window may still be open, so the
    // closing is reported only if it took place.
    if (!janela.aberta()) evento(QStringLiteral("a janela %1 fechou").arg(janela.objectName()));
}

// Two groups of messages are exempt: those shown before the estrito line and those already checked
// by mensagem lines. The first one outside both ends the run, blamed on the line that caused it.
void Executor::conferirEstrito() {
    if (m_estritoDesde < 0) return;
    for (int i = qMax(m_estritoDesde, m_mensagensConferidas); i < m_dialogos->mensagens.size();
         ++i) {
        QStringList detalhes{QStringLiteral("mensagem não conferida (estrito): %1")
                                 .arg(Citar(m_dialogos->mensagens[i]))};
        // mensagem lines take the messages in order, so an older unchecked one blocks the rest.
        // With 3 messages shown and 2 checked at the estrito line, a fourth fails at index 3, and
        // the one at index 2 is named too, since a mensagem line would meet it first.
        if (m_mensagensConferidas < i)
            detalhes << QStringLiteral("(antes dela, sem conferir: %1)")
                            .arg(Citar(m_dialogos->mensagens[m_mensagensConferidas]));
        falharNaLinha(m_origemMensagens[i], detalhes);
    }
}

// Leftovers are failures as well: an answer or a name nobody asked for means the program did not
// do what the script expected. The queues are used from the front, so the head is the oldest
// unused line.
void Executor::conferirFim() {
    // Points at the last line, so that a failure here records the whole script.
    m_atual = int(m_linhas.size()) - 1;
    conferirEstrito();
    if (!m_linhasResposta.isEmpty())
        falharNaLinha(m_linhasResposta.head(),
                      {QStringLiteral("nenhuma pergunta usou esta resposta até o fim do roteiro")});
    if (!m_linhasNome.isEmpty())
        falharNaLinha(m_linhasNome.head(), {QStringLiteral("nenhum diálogo de salvar usou este "
                                                           "nome até o fim do roteiro")});
}

// ---- what the program does -------------------------------------------------------------------

void Executor::mensagemMostrada(const QString& texto) {
    // Kept in step with the list of messages: entry i is the line during which message i appeared,
    // which conferirEstrito() and conferirMensagem() rely on.
    m_origemMensagens << m_atual;
    evento(QStringLiteral("mensagem %1").arg(Citar(texto)));
}

void Executor::perguntaFeita(const QString& texto, bool resposta) {
    m_origemPerguntas << m_atual;
    // One answer was used, so the line that gave it leaves its queue too. What is still there at
    // the end belongs to answers never used.
    m_linhasResposta.dequeue();
    evento(QStringLiteral("pergunta %1 -> %2").arg(Citar(texto), SimNao(resposta)));
}

// The question is printed as an event first, so the output shows it in its place before the
// failure.
void Executor::perguntaSemResposta(const QString& texto) {
    evento(QStringLiteral("pergunta %1").arg(Citar(texto)));
    falhar({QStringLiteral("pergunta sem resposta: %1").arg(Citar(texto)),
            QStringLiteral("(ponha responder sim ou responder nao antes desta linha)")});
}

void Executor::nomeDado(const QString& titulo, const QString& nome) {
    // The partner of the name just used; see m_linhasResposta in perguntaFeita().
    m_linhasNome.dequeue();
    evento(QStringLiteral("salvar como (%1) -> %2").arg(Citar(titulo), Citar(nome)));
}

void Executor::nomeSemResposta(const QString& titulo) {
    evento(QStringLiteral("salvar como (%1)").arg(Citar(titulo)));
    falhar({QStringLiteral("diálogo de salvar sem nome: %1").arg(Citar(titulo)),
            QStringLiteral("(ponha salvar-como ARQUIVO antes desta linha)")});
}

void Executor::impressao(const QString& arquivo) {
    evento(arquivo.isEmpty() ? QStringLiteral("diálogo de impressão: cancelado")
                             : QStringLiteral("diálogo de impressão: imprime em %1").arg(arquivo));
}

// Setting m_terminado stops the loops of the open modal windows and makes resolver() refuse later
// lines, with the reason kept in m_comoTerminou. The lock is released here because this process
// goes on although the program has ended.
void Executor::programaEncerrado() {
    m_terminado = true;
    m_trava.reset();
    m_comoTerminou = QStringLiteral("o programa encerrou-se sozinho");
    evento(QStringLiteral("o programa termina (sem a gravação de quando a janela principal "
                          "fecha)"));
}

// ---- names -----------------------------------------------------------------------------------

Janela* Executor::janelaDeCima() const {
    // The last window opened modally is the one a person could use; with none open it is the main
    // window.
    const QList<Janela*>& pilha = Janela::pilhaModal();
    return pilha.isEmpty() ? janelas().FPrincipal : pilha.last();
}

// Accepts three forms: a window (FCadPesInd), a control of a given window (FCadPesInd.ENumero),
// and a control of the main window without a prefix (RGOpcoes). A name without a dot is tried as a
// window first, so a window hides a control of the same name. The result has a widget, a grid or
// both; callers that need a widget test for it.
Executor::Alvo Executor::resolver(const QString& nome) {
    if (!m_iniciado)
        falhar({QStringLiteral("o programa não foi iniciado (falta a linha iniciar)")});
    if (m_terminado) falhar({QStringLiteral("o programa já terminou (%1)").arg(m_comoTerminou)});
    Alvo alvo;
    alvo.nome = nome;
    QString controle = nome;
    const qsizetype ponto = nome.indexOf(u'.');
    if (ponto < 0) {
        if (Janela* janela = janelas().porNome(nome)) {
            alvo.janela = janela;
            alvo.widget = janela;
            return alvo;
        }
        alvo.janela = janelas().FPrincipal;
    } else {
        const QString nomeJanela = nome.left(ponto);
        controle = nome.mid(ponto + 1);
        alvo.janela = janelas().porNome(nomeJanela);
        if (!alvo.janela) falhar({QStringLiteral("não há janela %1 no programa").arg(nomeJanela)});
    }
    alvo.widget = alvo.janela->findChild<QWidget*>(controle);
    // A grid on screen gives both its view and its cells, so the same target serves for actions
    // and for reading.
    if (auto* grade = qobject_cast<Grade*>(alvo.widget)) alvo.grade = grade->grade();
    if (!alvo.widget) {
        // A grid can also be data without a view. It can be read with confere or despejar, but
        // reach checks fail on it, since there is nothing to click.
        alvo.grade = alvo.janela->findChild<StringGrid*>(controle);
        if (!alvo.grade && controle == QLatin1String("SGResSv")) alvo.grade = &SGResSv();
    }
    if (!alvo.widget && !alvo.grade)
        falhar({QStringLiteral("a janela %1 não tem controle %2")
                    .arg(alvo.janela->objectName(), controle)});
    return alvo;
}

// A person can act only on a control he sees, that is enabled, in the window on top.
void Executor::conferirAlcance(const Alvo& alvo, QWidget* controle) {
    if (m_linhas[m_atual].forcar) return;
    const QString dica = QStringLiteral("(uma pessoa não o alcançaria; forcar no começo da linha "
                                        "age assim mesmo)");
    if (!alvo.janela->aberta())
        falhar(
            {QStringLiteral("a janela %1 não está aberta").arg(alvo.janela->objectName()), dica});
    Janela* cima = janelaDeCima();
    if (alvo.janela != cima)
        falhar({QStringLiteral("a janela %1 está sob a janela %2, aberta sobre ela")
                    .arg(alvo.janela->objectName(), cima->objectName()),
                dica});
    QWidget* w = controle ? controle : alvo.widget;
    if (!w) falhar({QStringLiteral("%1 é uma grade sem vista na janela").arg(alvo.nome)});
    // Visibility is asked relative to the window: a control inside a hidden panel fails, while the
    // window's own state was settled by the tests above.
    if (w != alvo.janela && !w->isVisibleTo(alvo.janela))
        falhar({QStringLiteral("%1 não está visível").arg(w->objectName()), dica});
    // In Qt a disabled parent disables its children, so a control in a disabled group is caught as
    // well.
    if (!w->isEnabled()) falhar({QStringLiteral("%1 está desativado").arg(w->objectName()), dica});
}

// Reads what a person would see as the current text: a field's content, a button's caption, the
// chosen item of a list. The order of the casts matters where classes derive from each other, as
// QListWidget from QAbstractItemView.
QString Executor::textoDe(const Alvo& alvo) {
    QWidget* w = alvo.widget;
    if (w == alvo.janela) return alvo.janela->windowTitle();
    if (alvo.grade || qobject_cast<Grade*>(w))
        falhar({QStringLiteral("%1 é uma grade: confere %1 COL LIN \"texto\"").arg(alvo.nome)});
    // With no option chosen the text is empty, so a script can check for that with an empty
    // string.
    if (auto* g = qobject_cast<GrupoOpcoes*>(w))
        return g->itemIndex() >= 0 ? g->item(g->itemIndex()) : QString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    // A caption as it reads, without the "&" of its Alt+letter.
    if (auto* l = qobject_cast<QLabel*>(w)) return l->buddy() ? SemMnemonico(l->text()) : l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return SemMnemonico(b->text());
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->currentItem() ? l->currentItem()->text() : QString();
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) return v->currentIndex().data().toString();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* m = qobject_cast<QTextEdit*>(w)) return m->toPlainText();
    if (auto* t = qobject_cast<QTabWidget*>(w)) return t->tabText(t->currentIndex());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    falhar({QStringLiteral("%1 (%2) não tem texto para conferir").arg(alvo.nome, Tipo(w))});
}

// All the lines of a control, where textoDe() gives only the current one. The cells of a row are
// joined by tabs, and a grid is read from row 0 and column 0. Controls without rows or items fall
// back to their text split at line feeds.
QStringList Executor::linhasDe(const Alvo& alvo) {
    QStringList linhas;
    if (alvo.grade) {
        for (int r = 0; r < alvo.grade->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < alvo.grade->colCount(); ++c) celulas << alvo.grade->cell(c, r);
            linhas << celulas.join(u'\t');
        }
        return linhas;
    }
    QWidget* w = alvo.widget;
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
        const QAbstractItemModel* m = v->model();
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
            QStringList celulas;
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                celulas << m->index(r, c, v->rootIndex()).data().toString();
            linhas << celulas.join(u'\t');
        }
        return linhas;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) linhas << c->itemText(i);
        return linhas;
    }
    if (auto* g = qobject_cast<GrupoOpcoes*>(w)) {
        for (int i = 0; i < g->quantidade(); ++i) linhas << g->item(i);
        return linhas;
    }
    return textoDe(alvo).split(u'\n');
}

QString Executor::celula(const Alvo& alvo, int col, int lin) {
    if (alvo.grade) return alvo.grade->cell(col, lin);
    if (auto* v = qobject_cast<QAbstractItemView*>(alvo.widget); v && v->model()) {
        // Scripts name the column first, Qt models the row: cell 2 5 becomes index(5, 2).
        const QModelIndex i = v->model()->index(lin, col, v->rootIndex());
        if (!i.isValid())
            falhar({QStringLiteral("não há célula %1 %2 em %3").arg(col).arg(lin).arg(alvo.nome)});
        return i.data().toString();
    }
    falhar({QStringLiteral("%1 (%2) não tem células").arg(alvo.nome, Tipo(alvo.widget))});
}

// ---- the commands ----------------------------------------------------------------------------

void Executor::executarLinha(const Linha& l) {
    // The number of arguments is not tested here, so a line must arrive with those its command
    // needs; an optional one is read with value(0), which gives an empty string when it is
    // missing. Names are resolved at the moment the line runs, so a control is judged in its
    // present state.
    const QString& c = l.comando;
    const QStringList& a = l.args;
    auto inteiro = [&](int i) { return a[i].toInt(); };
    if (c == QLatin1String("pasta")) {
        falhar({QStringLiteral("pasta só pode ser o primeiro comando")});
    } else if (c == QLatin1String("hoje")) {
        Relogio::definirHoje(QDate::fromString(a[0], QStringLiteral("d/M/yyyy")));
    } else if (c == QLatin1String("ambiente")) {
        // Several values make a list, separated as the system separates lists (':' or ';');
        // none removes the variable.
        if (a.size() == 1)
            qunsetenv(a[0].toLocal8Bit().constData());
        else
            qputenv(a[0].toLocal8Bit().constData(),
                    a.mid(1).join(QDir::listSeparator()).toLocal8Bit());
        // executar() made only the folders of the list it set itself, so a new list needs its
        // folders now.
        if (a[0] == QLatin1String("VELMORA_UNIDADES")) CriarUnidades();
    } else if (c == QLatin1String("iniciar")) {
        iniciar(a.value(0));
    } else if (c == QLatin1String("outra-copia")) {
        outraCopia(a.value(0));
    } else if (c == QLatin1String("trava-de")) {
        travaDeOutroComputador(a[0], inteiro(1));
    } else if (c == QLatin1String("apagar")) {
        apagar(a[0]);
    } else if (c == QLatin1String("aba")) {
        aba(resolver(a[0]));
    } else if (c == QLatin1String("opcao")) {
        opcao(resolver(a[0]), inteiro(1));
    } else if (c == QLatin1String("escolher")) {
        // "?" becomes -1, which lets the random user pick once the list has been opened and
        // filled.
        escolher(resolver(a[0]), a[1] == QLatin1String("?") ? -1 : inteiro(1));
    } else if (c == QLatin1String("texto")) {
        texto(resolver(a[0]), a[1]);
    } else if (c == QLatin1String("colar")) {
        colar(resolver(a[0]), a[1]);
    } else if (c == QLatin1String("clicar")) {
        clicar(resolver(a[0]));
    } else if (c == QLatin1String("celula")) {
        digitarCelula(resolver(a[0]), inteiro(1), inteiro(2), a[3]);
    } else if (c == QLatin1String("atual")) {
        tornarAtual(resolver(a[0]), inteiro(1), inteiro(2));
    } else if (c == QLatin1String("tecla")) {
        tecla(resolver(a[0]), a[1]);
    } else if (c == QLatin1String("teclar")) {
        teclar(a[0]);
    } else if (c == QLatin1String("digitar")) {
        digitar(a[0]);
    } else if (c == QLatin1String("confere-foco")) {
        conferirFoco(resolver(a[0]));
    } else if (c == QLatin1String("duplo")) {
        duplo(resolver(a[0]), a);
    } else if (c == QLatin1String("fechar")) {
        fechar(resolver(a[0]));
    } else if (c == QLatin1String("sair")) {
        sair();
    } else if (c == QLatin1String("responder")) {
        // Nothing is answered yet: the answer waits for a question asked by a later line, and
        // several responder lines are used in the order written. The line is queued beside it so
        // that conferirFim() can name an unused one.
        m_dialogos->respostas.enqueue(a[0] == QLatin1String("sim"));
        m_linhasResposta.enqueue(m_atual);
    } else if (c == QLatin1String("salvar-como")) {
        m_dialogos->nomesParaSalvar.enqueue(a[0]);
        m_linhasNome.enqueue(m_atual);
    } else if (c == QLatin1String("mensagem")) {
        conferirMensagem(a[0]);
    } else if (c == QLatin1String("pergunta")) {
        conferirPergunta(a[0]);
    } else if (c == QLatin1String("estrito")) {
        // Messages shown so far are exempt; strictness starts with the next one.
        m_estritoDesde = int(m_dialogos->mensagens.size());
    } else if (c == QLatin1String("confere")) {
        const Alvo alvo = resolver(a[0]);
        // Four arguments mean name, column, row and text; otherwise name and text. The expected
        // text is the last one in both cases.
        const bool deCelula = a.size() == 4;
        const QString visto = deCelula ? celula(alvo, inteiro(1), inteiro(2)) : textoDe(alvo);
        if (visto != a.last())
            falhar({QStringLiteral("esperado: %1").arg(Citar(a.last())),
                    QStringLiteral("visto:    %1").arg(Citar(visto))});
    } else if (c == QLatin1String("confere-aviso")) {
        const Alvo alvo = resolver(a[0]);
        auto* grade = qobject_cast<Grade*>(alvo.widget);
        if (!grade) falhar({QStringLiteral("%1 não é uma grade com vista").arg(alvo.nome)});
        const QString visto = grade->aviso(inteiro(1), inteiro(2));
        if (visto != a.last())
            falhar({QStringLiteral("esperado: %1").arg(Citar(a.last())),
                    QStringLiteral("visto:    %1").arg(Citar(visto))});
    } else if (c == QLatin1String("confere-visivel") || c == QLatin1String("confere-ativo")) {
        const Alvo alvo = resolver(a[0]);
        if (!alvo.widget) falhar({QStringLiteral("%1 é uma grade sem vista").arg(alvo.nome)});
        // For a window visible means open. For a control it is judged relative to its window, so
        // it can be yes although the window itself is closed.
        bool valor;
        if (c == QLatin1String("confere-ativo"))
            valor = alvo.widget->isEnabled();
        else if (alvo.widget == alvo.janela)
            valor = alvo.janela->aberta();
        else
            valor = alvo.widget->isVisibleTo(alvo.janela);
        if (SimNao(valor) != a[1])
            falhar({QStringLiteral("esperado: %1").arg(a[1]),
                    QStringLiteral("visto:    %1").arg(SimNao(valor))});
    } else if (c == QLatin1String("confere-arquivo")) {
        conferirArquivo(a[0], a[1]);
    } else if (c == QLatin1String("despejar")) {
        despejar(resolver(a[0]), a[1]);
    } else if (c == QLatin1String("capturar")) {
        capturar(resolver(a[0]), a[1]);
    }
}

void Executor::iniciar(const QString& pasta) {
    if (m_iniciado) falhar({QStringLiteral("o programa já foi iniciado")});
    // Set before the start is tried, so a second iniciar is refused even if the first one ended
    // without opening the windows.
    m_iniciado = true;
    // As main() starts: the folder given (the data folder, or PASTA inside it, made on the
    // user's word when it does not exist), its lock, the consultation question.
    int saida = 0;
    m_trava = IniciarPastaDeDados(
        {QCoreApplication::applicationFilePath(), QDir::current().filePath(pasta)}, QString(),
        saida);
    // No lock means that the program would end here, for instance because another copy holds the
    // folder. The script may go on, but lines that name a control fail with this reason.
    if (!m_trava) {
        m_terminado = true;
        m_comoTerminou = QStringLiteral("terminou ao iniciar");
        evento(QStringLiteral("o programa termina sem abrir as janelas"));
        return;
    }
    janelas().criar();
    // Runs between creating the windows and showing the main one, so it finds every window made
    // but nothing on screen.
    if (depoisDeCriar) depoisDeCriar();
    QObject::connect(janelas().FPrincipal, &Janela::fechada, janelas().FPrincipal, [this] {
        // When the program has already ended by itself, the main window may still close
        // afterwards; the first reason is kept.
        if (m_terminado) return;
        m_terminado = true;
        m_comoTerminou = QStringLiteral("a janela principal fechou");
        evento(QStringLiteral("a janela principal fechou: o programa terminou"));
        m_trava.reset();
    });
    janelas().FPrincipal->Mostrar();
}

// Another copy of the program on the data folder, in a process of its own: the runner started
// with --segurar, which takes the folder's lock as a copy's start does and holds it.
void Executor::outraCopia(const QString& acao) {
    // Without an action a copy is started; "sair" asks it to end by writing to its input, and
    // another action kills it. Just one such copy is kept at a time.
    if (acao.isEmpty()) {
        if (m_outraCopia) falhar({QStringLiteral("a outra cópia já está aberta")});
        m_outraCopia = std::make_unique<QProcess>();
        // Its errors go straight to this process's error output, which leaves the standard output
        // with nothing but the answer read below.
        m_outraCopia->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_outraCopia->start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--segurar"), QDir::currentPath()});
        // The script goes on only after the copy says it holds the lock. Otherwise the next line
        // might run before the lock is taken, and the result would depend on timing.
        const bool respondeu = m_outraCopia->waitForReadyRead(30000);
        const QString resposta = QString::fromUtf8(m_outraCopia->readLine()).trimmed();
        if (!respondeu || resposta != QLatin1String("travada"))
            falhar({QStringLiteral("a outra cópia não tomou a trava da pasta (%1)")
                        .arg(respondeu ? resposta : QStringLiteral("não respondeu"))});
        evento(QStringLiteral("outra cópia aberta na pasta de dados (processo %1)")
                   .arg(m_outraCopia->processId()));
        return;
    }
    if (!m_outraCopia) falhar({QStringLiteral("não há outra cópia aberta")});
    if (acao == QLatin1String("sair"))
        m_outraCopia->write("fim\n");
    else
        m_outraCopia->kill();
    // Waited for in both cases, so that the following lines find the process gone.
    if (!m_outraCopia->waitForFinished(30000))
        falhar({QStringLiteral("a outra cópia não terminou")});
    m_outraCopia.reset();
    evento(acao == QLatin1String("sair") ? QStringLiteral("a outra cópia terminou")
                                         : QStringLiteral("a outra cópia foi morta"));
}

// The lock of a copy on another computer, taken and last refreshed `minutos` minutes ago.
void Executor::travaDeOutroComputador(const QString& computador, int minutos) {
    // For 90 minutes this goes back 5400 s. The product is made in 64 bits, since in 32 it would
    // overflow from 35791395 minutes on.
    const QDateTime quando = QDateTime::currentDateTimeUtc().addSecs(-60 * qint64(minutos));
    if (!TravaDaPasta::GravarDeOutroComputador(QDir::currentPath(), computador, quando, quando))
        falhar({QStringLiteral("não foi possível escrever %1").arg(ArqTrava)});
}

void Executor::apagar(const QString& nome) {
    // A missing file is a failure and not a deletion already done, so a misspelt name does not
    // pass unnoticed.
    if (!QFileInfo::exists(nome))
        falhar({QStringLiteral("o arquivo %1 não existe na pasta de dados").arg(nome)});
    if (!QFile::remove(nome)) falhar({QStringLiteral("o arquivo %1 não foi apagado").arg(nome)});
}

void Executor::aba(const Alvo& alvo) {
    // The target is the page, not the tab widget. QTabWidget keeps its pages in an inner stacked
    // widget, so the direct parent is not the one wanted; the loop climbs until a tab widget lists
    // this very page.
    QWidget* pagina = alvo.widget;
    QTabWidget* abas = nullptr;
    for (QWidget* p = pagina ? pagina->parentWidget() : nullptr; p && !abas; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p); t && t->indexOf(pagina) >= 0) abas = t;
    if (!abas) falhar({QStringLiteral("%1 não é uma página de abas").arg(alvo.nome)});
    // Reach is tested on the tab widget, because a page that is not current is hidden and would be
    // refused.
    conferirAlcance(alvo, abas);
    const int indice = abas->indexOf(pagina);
    if (!m_linhas[m_atual].forcar && (!abas->isTabEnabled(indice) || !abas->isTabVisible(indice)))
        falhar({QStringLiteral("a aba %1 está oculta ou desativada").arg(pagina->objectName())});
    if (abas->currentWidget() == pagina)
        evento(QStringLiteral("(já era a página atual: nada acontece)"));
    abas->setCurrentWidget(pagina);
}

void Executor::opcao(const Alvo& alvo, int indice) {
    auto* grupo = qobject_cast<GrupoOpcoes*>(alvo.widget);
    if (!grupo) falhar({QStringLiteral("%1 não é um grupo de opções").arg(alvo.nome)});
    if (indice >= grupo->quantidade())
        falhar({QStringLiteral("%1 tem %2 itens (0 a %3)")
                    .arg(alvo.nome)
                    .arg(grupo->quantidade())
                    .arg(grupo->quantidade() - 1)});
    conferirAlcance(alvo);
    // The single option is tested besides the group, since a window can hide or disable one option
    // while the group stays in use.
    conferirAlcance(alvo, grupo->botao(indice));
    grupo->clicarItem(indice);
}

void Executor::escolher(const Alvo& alvo, int indice) {
    auto* lista = qobject_cast<QComboBox*>(alvo.widget);
    if (!lista) falhar({QStringLiteral("%1 não é uma lista (combo)").arg(alvo.nome)});
    conferirAlcance(alvo);
    // Opening the list runs its drop-down handler, which may fill it anew; the item is
    // chosen among what the list then shows.
    const int linhaAtual = m_atual;
    if (auto* caixa = qobject_cast<CaixaLista*>(lista)) emit caixa->aberta();
    // The draw comes after the list was opened, so it is made among the items really offered. The
    // line is fetched again by its index, as lines run by the opening handler may have grown
    // m_linhas and moved its contents.
    if (indice < 0 && usuario) {
        // The random user draws among what the open list shows; the script keeps the item.
        if (lista->count() == 0) {
            evento(QStringLiteral("(a lista aberta está vazia: nada a escolher)"));
            Linha& l = m_linhas[linhaAtual];
            l.texto = QStringLiteral("# %1 (lista vazia ao abrir)").arg(l.texto);
            return;
        }
        indice = usuario->item(lista->count());
        // Puts the number drawn in place of the "?", so that a replay picks the same item: with
        // item 2 drawn, the last argument becomes 2.
        Linha& l = m_linhas[linhaAtual];
        l.args[1] = QString::number(indice);
        l.texto = LinhaDeRoteiro(l.comando, l.args).texto;
    }
    if (indice >= lista->count())
        falhar({QStringLiteral("a lista aberta tem %1 itens (0 a %2)")
                    .arg(lista->count())
                    .arg(lista->count() - 1)});
    // setCurrentIndex() does not emit activated, which Qt reserves for a choice by the user, so it
    // is emitted by hand. As with a person's choice, it comes even when the item was already the
    // current one.
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

void Executor::texto(const Alvo& alvo, const QString& texto) {
    QWidget* w = alvo.widget;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        conferirAlcance(alvo);
        memo->setPlainText(texto);
        return;
    }
    auto* campo = qobject_cast<QLineEdit*>(w);
    if (!campo) falhar({QStringLiteral("%1 não é um campo de texto").arg(alvo.nome)});
    conferirAlcance(alvo);
    if (campo->isReadOnly() && !m_linhas[m_atual].forcar)
        falhar({QStringLiteral("%1 é só de leitura").arg(alvo.nome)});
    // Typed one character at a time: what the field refuses does not appear.
    QString aceito, recusado;
    // Only Invalid refuses a character; an intermediate text is kept, as while typing. With a
    // validator that takes digits alone, "12a3" leaves "123" in the field and reports "a".
    // validate() may change the candidate, and the changed text is what is kept.
    for (const QChar ch : texto) {
        QString candidato = aceito + ch;
        int posicao = int(candidato.size());
        if (!campo->validator() ||
            campo->validator()->validate(candidato, posicao) != QValidator::Invalid)
            aceito = candidato;
        else
            recusado += ch;
    }
    if (!recusado.isEmpty())
        evento(QStringLiteral("o campo recusou %1 ao ser digitado").arg(Citar(recusado)));
    // A CampoTexto has its own way of being typed into. On a plain QLineEdit, setText() does not
    // emit editingFinished, so handlers waiting for the end of the editing need it emitted here.
    if (auto* ct = qobject_cast<CampoTexto*>(campo)) {
        ct->digitarTexto(aceito);
    } else {
        campo->setText(aceito);
        emit campo->editingFinished();
    }
}

// A paste puts the whole text in at once, over what the field holds: the field's validator
// takes it or refuses it whole.
void Executor::colar(const Alvo& alvo, const QString& texto) {
    auto* campo = qobject_cast<QLineEdit*>(alvo.widget);
    if (!campo) falhar({QStringLiteral("%1 não é um campo de texto").arg(alvo.nome)});
    conferirAlcance(alvo);
    if (campo->isReadOnly() && !m_linhas[m_atual].forcar)
        falhar({QStringLiteral("%1 é só de leitura").arg(alvo.nome)});
    auto* ct = qobject_cast<CampoTexto*>(campo);
    // The field is entered before the paste and left after it, so what it does at both moments
    // takes place. A plain QLineEdit gets only the signal that ends the editing, which insert()
    // does not emit.
    if (ct) ct->clicar();
    campo->selectAll();
    campo->insert(texto);
    QCoreApplication::processEvents(); // what the field says of a refused paste
    if (ct)
        ct->sair();
    else
        emit campo->editingFinished();
}

void Executor::clicar(const Alvo& alvo) {
    QWidget* w = alvo.widget;
    if (!w || w == alvo.janela || qobject_cast<QAbstractItemView*>(w))
        falhar({QStringLiteral("clicar é para botões e campos; numa grade: atual GRADE COL LIN")});
    conferirAlcance(alvo);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // click() does nothing on a disabled button, so the signal is emitted directly. This is
        // reached only with forcar, because conferirAlcance() fails a disabled control; the
        // checked state does not change in this case.
        if (b->isEnabled())
            b->click();
        else
            emit b->clicked(b->isChecked()); // forcar on a disabled button
    } else if (auto* ct = qobject_cast<CampoTexto*>(w)) {
        ct->clicar();
    } else {
        // Labels, panels and other widgets get a real mouse event, at their centre since no
        // position is given.
        QTest::mouseClick(w, Qt::LeftButton);
    }
}

// fixaPermitida is true for selecting and double-clicking, which work on title cells too, and
// false for typing, which needs a cell the model marks as editable.
void Executor::conferirCelulaNaGrade(const Alvo& alvo, int col, int lin, bool fixaPermitida) {
    if (m_linhas[m_atual].forcar) return;
    StringGrid* g = alvo.grade;
    if (col >= g->colCount() || lin >= g->rowCount())
        falhar({QStringLiteral("a célula %1 %2 está fora de %3, que mostra %4 colunas e %5 linhas")
                    .arg(col)
                    .arg(lin)
                    .arg(alvo.nome)
                    .arg(g->colCount())
                    .arg(g->rowCount())});
    if (!fixaPermitida && !(g->flags(g->index(lin, col)) & Qt::ItemIsEditable))
        falhar({QStringLiteral("a célula %1 %2 de %3 não é editável (linha ou coluna fixa, ou "
                               "grade só de leitura)")
                    .arg(col)
                    .arg(lin)
                    .arg(alvo.nome)});
}

void Executor::digitarCelula(const Alvo& alvo, int col, int lin, const QString& texto) {
    auto* grade = qobject_cast<Grade*>(alvo.widget);
    if (!grade) falhar({QStringLiteral("%1 não é uma grade na janela").arg(alvo.nome)});
    conferirAlcance(alvo);
    conferirCelulaNaGrade(alvo, col, lin, false);
    grade->digitar(col, lin, texto);
}

void Executor::tornarAtual(const Alvo& alvo, int col, int lin) {
    if (auto* grade = qobject_cast<Grade*>(alvo.widget)) {
        conferirAlcance(alvo);
        conferirCelulaNaGrade(alvo, col, lin, true);
        grade->selecionar(col, lin);
        return;
    }
    auto* vista = qobject_cast<QAbstractItemView*>(alvo.widget);
    if (!vista) falhar({QStringLiteral("%1 não é uma grade nem uma lista").arg(alvo.nome)});
    conferirAlcance(alvo);
    const QModelIndex i = vista->model()->index(lin, col, vista->rootIndex());
    if (!i.isValid())
        falhar({QStringLiteral("não há célula %1 %2 em %3").arg(col).arg(lin).arg(alvo.nome)});
    // Setting the current index does not count as a click in Qt, so clicked is emitted for
    // handlers that wait for it.
    vista->setCurrentIndex(i);
    emit vista->clicked(i);
}

// The key goes to the control named, wherever the focus is; teclar is the command that follows the
// focus.
void Executor::tecla(const Alvo& alvo, const QString& nome) {
    conferirAlcance(alvo);
    const int codigo = CodigoDaTecla(nome);
    if (auto* grade = qobject_cast<Grade*>(alvo.widget))
        grade->pressionar(codigo);
    else
        QTest::keyClick(alvo.widget, Qt::Key(codigo));
}

// The control that has the keyboard in the window on top (the window itself when none has).
QWidget* Executor::focoDeCima() {
    // teclar and digitar name no control and so never pass through resolver(); the same two
    // conditions are tested here for them.
    if (!m_iniciado)
        falhar({QStringLiteral("o programa não foi iniciado (falta a linha iniciar)")});
    if (m_terminado) falhar({QStringLiteral("o programa já terminou (%1)").arg(m_comoTerminou)});
    QApplication::processEvents(); // the activation of a window just shown
    Janela* cima = janelaDeCima();
    // Asks the window for its own focus widget rather than the application for the active one, so
    // the answer does not depend on whether the window system has activated the window.
    QWidget* foco = cima->focusWidget();
    return foco ? foco : cima;
}

static QString NomeDoFoco(QWidget* w) {
    // Editors and inner parts often have no name, so the nearest named parent is shown: for the
    // editor of a cell, usually the grid.
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty()) return w->objectName();
    return QStringLiteral("(sem nome)");
}

// Keys pressed one after the other where the keyboard is, as a person presses them: what has
// the focus receives each one (Tab moves it on, Enter and Esc reach the window).
void Executor::teclar(const QString& nomes) {
    for (const QString& nome : nomes.split(u' ', Qt::SkipEmptyParts)) {
        // Looked up again for each key, because the key before may have moved the focus or opened
        // or closed a window.
        QWidget* foco = focoDeCima();
        const QKeyCombination tecla = CombinacaoDaTecla(nome);
        evento(QStringLiteral("%1 em %2").arg(nome, NomeDoFoco(foco)));
        QTest::keyClick(foco, tecla.key(), tecla.keyboardModifiers());
        QApplication::processEvents(); // a cell's editor commits Enter after the key
        // A key may end the program; the keys left are then dropped, as asking for the focus again
        // would fail the run.
        if (m_terminado) return;
    }
}

// Text typed where the keyboard is, one key a character.
// (The first key typed in a grid opens the cell's editor, which takes the rest.)
void Executor::digitar(const QString& texto) {
    evento(QStringLiteral("digitado em %1").arg(NomeDoFoco(focoDeCima())));
    // The focus is looked up for each character, so the first one may open an editor and the next
    // ones go into it.
    for (const QChar c : texto) QTest::keyClicks(focoDeCima(), QString(c));
    QApplication::processEvents();
}

void Executor::conferirFoco(const Alvo& alvo) {
    QWidget* foco = focoDeCima();
    // The focus may be on a part of the control, such as a cell's editor in a grid or a button in
    // a group, and that counts as being on it.
    if (!alvo.widget || (foco != alvo.widget && !alvo.widget->isAncestorOf(foco)))
        falhar({QStringLiteral("esperado: o foco em %1").arg(alvo.nome),
                QStringLiteral("visto:    o foco em %1").arg(NomeDoFoco(foco))});
}

void Executor::duplo(const Alvo& alvo, const QStringList& args) {
    const bool temCelula = args.size() == 3;
    const int col = temCelula ? args[1].toInt() : 0, lin = temCelula ? args[2].toInt() : 0;
    if (auto* grade = qobject_cast<Grade*>(alvo.widget)) {
        conferirAlcance(alvo);
        if (!temCelula) {
            // Without a column and a row the double click falls on the grid's current cell, which
            // an earlier atual line can set.
            grade->duplo(grade->col(), grade->row());
            return;
        }
        conferirCelulaNaGrade(alvo, col, lin, true);
        grade->duplo(col, lin);
        return;
    }
    if (!alvo.widget) falhar({QStringLiteral("%1 é uma grade sem vista").arg(alvo.nome)});
    conferirAlcance(alvo);
    if (auto* vista = qobject_cast<QAbstractItemView*>(alvo.widget); vista && temCelula) {
        const QModelIndex i = vista->model()->index(lin, col, vista->rootIndex());
        if (!i.isValid())
            falhar({QStringLiteral("não há célula %1 %2 em %3").arg(col).arg(lin).arg(alvo.nome)});
        vista->setCurrentIndex(i);
        emit vista->doubleClicked(i);
        return;
    }
    if (temCelula) falhar({QStringLiteral("%1 não tem células").arg(alvo.nome)});
    QTest::mouseDClick(alvo.widget, Qt::LeftButton);
}

void Executor::fechar(const Alvo& alvo) {
    if (alvo.widget != alvo.janela)
        falhar({QStringLiteral("fechar pede o nome de uma janela, não de um controle")});
    // Tested apart from conferirAlcance(), so that forcar does not excuse closing a window that is
    // not open.
    if (!alvo.janela->aberta())
        falhar({QStringLiteral("a janela %1 não está aberta").arg(alvo.janela->objectName())});
    conferirAlcance(alvo);
    if (alvo.janela == janelas().FPrincipal) {
        sair();
        return;
    }
    // The window may ask first and stay open. lacoModal() looks at its state after this line and
    // goes on with the script inside it if so.
    alvo.janela->Fechar();
}

void Executor::sair() {
    const Alvo principal = resolver(QStringLiteral("FPrincipal"));
    conferirAlcance(principal);
    // The end of the program is not noted here but by the handler connected in iniciar(), which
    // runs when the window really closes.
    principal.janela->Fechar();
}

// A text expected exactly, or, ending in "*", only its beginning (a message naming a time).
static bool Confere(const QString& vista, const QString& esperada) {
    // "Total*" matches "Total 7", and "*" alone matches any text.
    return esperada.endsWith(u'*') ? vista.startsWith(esperada.chopped(1)) : vista == esperada;
}

// Each call takes the next message not yet checked, so a script has to name them in the order
// shown, leaving none out in between. A mismatch ends the run and also lists the messages that
// came after, which shows whether one was skipped.
void Executor::conferirMensagem(const QString& esperada) {
    const QStringList& vistas = m_dialogos->mensagens;
    if (m_mensagensConferidas >= vistas.size())
        falhar({QStringLiteral("esperada: %1").arg(Citar(esperada)),
                vistas.isEmpty() ? QStringLiteral("nenhuma mensagem foi mostrada")
                                 : QStringLiteral("nenhuma mensagem nova (a última conferida: %1)")
                                       .arg(Citar(vistas.last()))});
    const QString vista = vistas[m_mensagensConferidas];
    if (!Confere(vista, esperada)) {
        QStringList detalhes{
            QStringLiteral("esperada: %1").arg(Citar(esperada)),
            QStringLiteral("vista:    %1 (mostrada em %2)")
                .arg(Citar(vista), descreverLinha(m_origemMensagens[m_mensagensConferidas]))};
        for (qsizetype i = m_mensagensConferidas + 1; i < vistas.size(); ++i)
            detalhes << QStringLiteral("depois:   %1").arg(Citar(vistas[i]));
        falhar(detalhes);
    }
    ++m_mensagensConferidas;
}

// Questions have a counter of their own, so a script need not check them in step with the
// messages.
void Executor::conferirPergunta(const QString& esperada) {
    const QStringList& feitas = m_dialogos->perguntas;
    if (m_perguntasConferidas >= feitas.size())
        falhar({QStringLiteral("esperada: %1").arg(Citar(esperada)),
                QStringLiteral("nenhuma pergunta nova foi feita")});
    const QString feita = feitas[m_perguntasConferidas];
    if (!Confere(feita, esperada))
        falhar({QStringLiteral("esperada: %1").arg(Citar(esperada)),
                QStringLiteral("feita:    %1 (em %2)")
                    .arg(Citar(feita), descreverLinha(m_origemPerguntas[m_perguntasConferidas]))});
    ++m_perguntasConferidas;
}

// Compares byte by byte, line ends and encoding included. The expected file is a fixture and the
// other one is taken from the working folder, which is the data folder.
void Executor::conferirArquivo(const QString& nome, const QString& esperado) {
    const QString caminhoEsperado = CaminhoFixture(m_config, esperado);
    QFile esperadoF(caminhoEsperado), vistoF(nome);
    if (!esperadoF.open(QIODevice::ReadOnly))
        falhar({QStringLiteral("o arquivo esperado %1 não existe").arg(caminhoEsperado)});
    if (!vistoF.open(QIODevice::ReadOnly))
        falhar({QStringLiteral("o arquivo %1 não existe na pasta de dados").arg(nome)});
    const QByteArray e = esperadoF.readAll(), v = vistoF.readAll();
    if (e == v) return;
    qsizetype p = 0;
    while (p < e.size() && p < v.size() && e[p] == v[p]) ++p;
    falhar({QStringLiteral("%1 (%2 bytes) difere de %3 (%4 bytes) a partir do byte %5, linha %6:")
                .arg(nome)
                .arg(v.size())
                .arg(QDir::cleanPath(caminhoEsperado))
                .arg(e.size())
                .arg(p)
                .arg(NumeroDaLinha(e, p)),
            QStringLiteral("esperada: %1").arg(LinhaEm(e, p)),
            QStringLiteral("vista:    %1").arg(LinhaEm(v, p))});
}

// A picture of a window or control as it is drawn now (PNG), to look at while writing a script.
void Executor::capturar(const Alvo& alvo, const QString& arquivo) {
    // Relative to config.inicial and not to the working folder, which may be the temporary copy
    // that is removed at the end.
    const QString caminho = QDir(m_config.inicial).filePath(arquivo);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    if (!alvo.widget || !alvo.widget->grab().save(caminho, "PNG"))
        falhar({QStringLiteral("não foi possível gravar a imagem %1").arg(caminho)});
    evento(QStringLiteral("imagem em %1").arg(QDir::cleanPath(caminho)));
}

void Executor::despejar(const Alvo& alvo, const QString& arquivo) {
    const QStringList linhas = linhasDe(alvo);
    // Placed like the pictures of capturar(), outside the data folder, so the output outlives the
    // run.
    const QString caminho = QDir(m_config.inicial).filePath(arquivo);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falhar({QStringLiteral("não foi possível escrever %1").arg(caminho)});
    // Written in UTF-8 with plain line feeds, unlike the Windows-1252 data files.
    for (const QString& l : linhas) f.write(l.toUtf8() + '\n');
    evento(QStringLiteral("%1 linha(s) em %2").arg(linhas.size()).arg(QDir::cleanPath(caminho)));
}
