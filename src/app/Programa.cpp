/*
 * Takes the program from a ready QApplication to its exit code. It settles which folder is the
 * working folder, locks and opens it, and only then builds the windows and runs the event loop.
 * The order matters because the lock is taken on the current path, so the folder has to be chosen
 * before it. The result is 1 when no data folder could be entered or prepared, 0 when
 * AbrirPastaDeDados returns false, and otherwise what the event loop returns.
 */
#include "app/Programa.h"

#include "app/AberturaDaPasta.h"
#include "app/Argumentos.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/Mensagens.h"
#include "data/PastaDoUsuario.h"
#include "data/TravaDaPasta.h"
#include "widgets/Dialogos.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {
// Qt's own texts (the print dialog, the buttons of standard dialogs) in Portuguese. Without the
// translations installed the program works the same, with those texts in English.
void InstalarTraducoesDoQt(QApplication& app) {
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The application owns the translator, because installTranslator keeps a pointer without
    // taking ownership.
    auto* traducao = new QTranslator(&app);
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"), pasta))
        QApplication::installTranslator(traducao);
}
} // namespace

int ExecutarPrograma(QApplication& app, const QString& compartilhados,
                     const std::function<void()>& aoMostrar) {
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    InstalarTraducoesDoQt(app);
    const QStringList argumentos = QApplication::arguments();
    // argumentos[0] is the executable, so a size above 1 means a folder was given; it then takes
    // precedence over the user's folder.
    if (argumentos.size() > 1 && !EntrarNaPastaDeDados(argumentos[1])) return 1;
    const QString instalacao =
        PastaDaInstalacao(QApplication::applicationDirPath(), compartilhados);
    if (argumentos.size() <= 1 && !instalacao.isEmpty()) {
        const QString pasta = PastaDoUsuario();
        if (!PrepararPastaDoUsuario(pasta, instalacao) || !QDir::setCurrent(pasta)) {
            Dialogos::atual().mensagem(QStringLiteral("Não foi possível criar a pasta de dados %1")
                                           .arg(QDir::toNativeSeparators(pasta)));
            return 1;
        }
    }
    DefinirMostradorDeMensagens([](const QString& texto) { Dialogos::atual().mensagem(texto); });
    QApplication::setQuitOnLastWindowClosed(false);
    // One writer per data folder: the lock is held until the program ends.
    const TravaDaPasta trava(QDir::currentPath());
    if (!AbrirPastaDeDados(trava)) return 0;

    janelas().criar();
    TFPrincipal* principal = janelas().FPrincipal;
    QObject::connect(principal, &Janela::fechada, &app, &QApplication::quit);
    principal->Mostrar();
    // A zero timer fires only once exec() below is processing events.
    if (aoMostrar) QTimer::singleShot(0, &app, aoMostrar);
    const int resultado = QApplication::exec();
    // The windows go while the application and the lock still exist.
    janelas().destruir();
    return resultado;
}
