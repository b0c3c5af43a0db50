#pragma once
// Runs an acceptance script against the real windows. Lines run one after the other; when a
// handler shows a window modally, the following lines run inside that call until the window
// is closed, and then the handler goes on, as it does with a person at the screen.
//
// Every line is printed as it runs (indented by the modal windows open), and so is each
// message and question of the program. The first line that does not hold ends the process at
// once with exit code 1, printing the line and what was seen instead: nothing of the program
// runs after a failure, so a failure deep inside modal windows cannot cascade.

#include "Leitura.h"

#include <QDir>
#include <QList>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class DialogosRoteiro;
class QProcess;
class TravaDaPasta;
class Janela;
class QWidget;
class StringGrid;
class UsuarioAleatorio;

struct Configuracao {
    QString roteiro;          // the script file, as given
    QString pasta;            // the data folder given on the command line (empty: none)
    QString inicial;          // the runner's own starting working directory
    QString fixtures;         // tests/fixtures
    QString demo;             // the demo data folder (dados-exemplo)
    bool manterPasta = false; // keep the temporary data folder (VELMORA_ROTEIRO_MANTER)
};

class Executor {
public:
    Executor(const Configuracao& config, const QList<Linha>& linhas);
    ~Executor();

    // Runs the whole script: 0 when every line held. A failure does not return.
    int executar();

    // Called by the script's Dialogos.
    void mensagemMostrada(const QString& texto);
    void perguntaFeita(const QString& texto, bool resposta);
    [[noreturn]] void perguntaSemResposta(const QString& texto);
    // With the random user: queues its answer to the question being asked; false without it.
    bool responderSozinho();
    bool nomearSozinho(const QString& sugestao);
    void lacoModal(Janela& janela);
    void programaEncerrado();
    void impressao(const QString& arquivo); // empty: the print dialog was cancelled
    // A save dialog answered by a salvar-como line, or one no such line answered.
    void nomeDado(const QString& titulo, const QString& nome);
    [[noreturn]] void nomeSemResposta(const QString& titulo);

    // Runs right after the windows are created, before the main window shows (tests of the
    // runner add controls there).
    std::function<void()> depoisDeCriar;

    // The random user: when set, it writes the next line whenever the script runs out and
    // answers the questions nobody queued an answer for. Every line run is then written, as a
    // script that runs the same again, to `gravacao` (with the answers given before the lines
    // that asked). At the end every data file must load again and the files agree.
    UsuarioAleatorio* usuario = nullptr;
    QString gravacao;
    // A handler that runs longer than this (processor time, the windows it opened not
    // counted) fails its line: a guard against freezes, not a measure of speed.
    qint64 limiteMs = 2000;

    // The path of a fixture name: tests/fixtures/NAME, or the demo folder for "dados-exemplo".
    static QString CaminhoFixture(const Configuracao& config, const QString& nome);

private:
    // What a name in the script points to.
    struct Alvo {
        QString nome;
        Janela* janela = nullptr;
        QWidget* widget = nullptr;   // the window itself when the name is a window
        StringGrid* grade = nullptr; // set for grids, with or without a view
    };

    void prepararPasta();
    void soltarPasta();
    void executarProxima();
    void executarLinha(const Linha& l);
    void conferirEstrito();
    void conferirFim();
    bool gerarLinha();
    void gravarAte(qsizetype fim);
    void conferirArquivosNoFim();

    Alvo resolver(const QString& nome);
    Janela* janelaDeCima() const;
    void conferirAlcance(const Alvo& alvo, QWidget* controle = nullptr);
    QString textoDe(const Alvo& alvo);
    QStringList linhasDe(const Alvo& alvo);
    QString celula(const Alvo& alvo, int col, int lin);

    void iniciar(const QString& pasta);
    void outraCopia(const QString& acao);
    void travaDeOutroComputador(const QString& computador, int minutos);
    void apagar(const QString& nome);
    void aba(const Alvo& alvo);
    void opcao(const Alvo& alvo, int indice);
    void escolher(const Alvo& alvo, int indice);
    void texto(const Alvo& alvo, const QString& texto);
    void colar(const Alvo& alvo, const QString& texto);
    void CriarUnidades();
    void clicar(const Alvo& alvo);
    void digitarCelula(const Alvo& alvo, int col, int lin, const QString& texto);
    void tornarAtual(const Alvo& alvo, int col, int lin);
    void tecla(const Alvo& alvo, const QString& nome);
    QWidget* focoDeCima();
    void teclar(const QString& nomes);
    void digitar(const QString& texto);
    void conferirFoco(const Alvo& alvo);
    void duplo(const Alvo& alvo, const QStringList& args);
    void fechar(const Alvo& alvo);
    void sair();
    void conferirMensagem(const QString& esperada);
    void conferirPergunta(const QString& esperada);
    void conferirArquivo(const QString& nome, const QString& esperado);
    void capturar(const Alvo& alvo, const QString& arquivo);
    void despejar(const Alvo& alvo, const QString& arquivo);

    void imprimir(const QString& texto) const;
    void evento(const QString& texto) const; // something the program did, under its line
    [[noreturn]] void falhar(const QStringList& detalhes);
    [[noreturn]] void falharNaLinha(int indice, const QStringList& detalhes);
    [[noreturn]] void encerrarComFalha();
    QString descreverLinha(int indice) const;
    void conferirCelulaNaGrade(const Alvo& alvo, int col, int lin, bool fixaPermitida);

    Configuracao m_config;
    QList<Linha> m_linhas;
    int m_proxima = 0;      // the next line to run
    int m_atual = -1;       // the line running (the last one started)
    int m_profundidade = 0; // modal windows open under the runner

    bool m_iniciado = false;
    bool m_terminado = false;
    QString m_comoTerminou;

    std::unique_ptr<DialogosRoteiro> m_dialogos;
    QList<int> m_origemMensagens; // the line each message was shown at
    QList<int> m_origemPerguntas;
    int m_mensagensConferidas = 0;
    int m_perguntasConferidas = 0;
    QQueue<int> m_linhasResposta; // the responder lines whose answers wait in the queue
    QQueue<int> m_linhasNome;     // the salvar-como lines whose names wait in the queue
    int m_estritoDesde = -1;      // index of the first message estrito counts; -1: off
    QList<int> m_linhaAbertura;   // the line each open modal window was shown at

    QList<QStringList> m_respostasAntes; // random user: answers to write before each line
    qsizetype m_gravadas = 0;            // lines already written to `gravacao`
    QList<qint64> m_tempoAninhado;       // processor time of the lines run inside each line
    QSet<QString> m_desacordosIniciais;  // what the fixture already had wrong

    std::unique_ptr<TravaDaPasta> m_trava;  // the data folder's lock, as main() holds it
    std::unique_ptr<QProcess> m_outraCopia; // another copy on the folder (outra-copia)
    std::unique_ptr<QTemporaryDir> m_pastaTemporaria;
    std::unique_ptr<QTemporaryDir> m_pastaImpressao;
};
