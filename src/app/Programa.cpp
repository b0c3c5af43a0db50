#include "app/Programa.h"

#include "app/AberturaDaPasta.h"
#include "app/Argumentos.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/PastaDoUsuario.h"
#include "data/TravaDaPasta.h"
#include "widgets/Dialogos.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
// Qt's own texts (the print dialog, the buttons of standard dialogs) in Portuguese. Without the
// translations installed the program works the same, with those texts in English.
void InstalarTraducoesDoQt(QApplication& app) {
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* traducao = new QTranslator(&app);
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"), pasta))
        QApplication::installTranslator(traducao);
}

// The faces the program draws with, shipped beside it on Windows (the folder fontes): the windows
// and the printed report then look and measure the same on every machine. The Debian package
// depends on them instead.
void CarregarFontes() {
    const QDir pasta(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fontes")));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString& arquivo : arquivos)
        QFontDatabase::addApplicationFont(pasta.filePath(arquivo));
}

#ifdef Q_OS_WIN
// Windows ends the session (shutdown, log off) with WM_ENDSESSION, sent to every window, and may
// end the process as soon as the windows have answered it: the session is ended there, once,
// and the event loop left without closing the windows (their close would save again).
class FimDaSessaoDoWindows : public QAbstractNativeEventFilter {
public:
    explicit FimDaSessaoDoWindows(TravaDaPasta& trava) : m_trava(trava) {}
    bool nativeEventFilter(const QByteArray&, void* mensagem, qintptr* resultado) override {
        const MSG* msg = static_cast<const MSG*>(mensagem);
        if (msg->message != WM_ENDSESSION || !msg->wParam) return false;
        if (!m_encerrada) {
            m_encerrada = true;
            EncerrarSessao(m_trava);
            QCoreApplication::exit(0);
        }
        *resultado = 0;
        return true;
    }

private:
    TravaDaPasta& m_trava;
    bool m_encerrada = false;
};
#endif

#ifdef Q_OS_UNIX
// A signal handler may only write to a descriptor: the event loop reads it and ends the session
// there, where the program may save.
int g_sinais[2] = {-1, -1};

void AoReceberSinal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(g_sinais[0], &byte, 1);
}

void EncerrarNoSinal(QApplication& app, TravaDaPasta& trava) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sinais) != 0) return;
    auto* aviso = new QSocketNotifier(g_sinais[1], QSocketNotifier::Read, &app);
    QObject::connect(aviso, &QSocketNotifier::activated, &app, [aviso, &trava] {
        char byte = 0;
        [[maybe_unused]] const ssize_t lido = ::read(g_sinais[1], &byte, 1);
        aviso->setEnabled(false);
        EncerrarSessao(trava);
        QCoreApplication::exit(0);
    });
    struct sigaction acao = {};
    acao.sa_handler = AoReceberSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &acao, nullptr);
    sigaction(SIGHUP, &acao, nullptr);
}
#endif
} // namespace

std::unique_ptr<TravaDaPasta> IniciarPastaDeDados(const QStringList& argumentos,
                                                  const QString& instalacao, int& saida) {
    saida = 1;
    if (argumentos.size() > 1 && !EntrarNaPastaDeDados(argumentos[1])) return nullptr;
    if (argumentos.size() <= 1 && !instalacao.isEmpty()) {
        const QString pasta = PastaDoUsuario();
        if (!PrepararPastaDoUsuario(pasta, instalacao) || !QDir::setCurrent(pasta)) {
            Dialogos::atual().mensagem(QStringLiteral("Não foi possível criar a pasta de dados %1")
                                           .arg(QDir::toNativeSeparators(pasta)));
            return nullptr;
        }
    }
    // One writer per data folder: the lock is held until the program ends.
    auto trava = std::make_unique<TravaDaPasta>(QDir::currentPath());
    saida = 0;
    if (!AbrirPastaDeDados(*trava)) return nullptr;
    return trava;
}

void EncerrarSessao(TravaDaPasta& trava) {
    // What the main window's close saves, when the program writes and has read its files. No
    // one is left to answer a message box: a save that fails is told on the error output.
    if (!SomenteConsulta() && janelas().FPrincipal) try {
            GravarAoFechar();
        } catch (const ErroVelmora& erro) {
            qWarning("%s", erro.what());
        }
    trava.liberar();
}

int ExecutarPrograma(QApplication& app, const QString& compartilhados,
                     const std::function<void()>& aoMostrar) {
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    InstalarTraducoesDoQt(app);
    CarregarFontes();
#ifdef Q_OS_WIN
    // While the program runs this named object exists: the installer asks for it before it
    // overwrites the program (tools/windows/instalador.nsi).
    CreateMutexW(nullptr, FALSE, L"VelmoraEmExecucao");
#endif
    DefinirMostradorDeMensagens([](const QString& texto) { Dialogos::atual().mensagem(texto); });
    int saida = 0;
    const std::unique_ptr<TravaDaPasta> trava = IniciarPastaDeDados(
        QApplication::arguments(),
        PastaDaInstalacao(QApplication::applicationDirPath(), compartilhados), saida);
    if (!trava) return saida;
    QApplication::setQuitOnLastWindowClosed(false);

    janelas().criar();
    TFPrincipal* principal = janelas().FPrincipal;
    QObject::connect(principal, &Janela::fechada, &app, &QApplication::quit);
#ifdef Q_OS_WIN
    FimDaSessaoDoWindows fimDaSessao(*trava);
    app.installNativeEventFilter(&fimDaSessao);
#else
    EncerrarNoSinal(app, *trava);
#endif
    principal->Mostrar();
    if (aoMostrar) QTimer::singleShot(0, &app, aoMostrar);
    const int resultado = QApplication::exec();
    janelas().destruir();
    return resultado;
}
