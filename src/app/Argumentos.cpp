/*
 * Handles the command line in two separate steps. The first scans the arguments and answers on the
 * given streams, without touching Qt's application object or the disk. The second needs the
 * dialogs: it checks the folder, creates it if the user agrees, and makes it the working folder,
 * on which relative file names then depend.
 */
#include "app/Argumentos.h"

#include "data/PastaDoUsuario.h"
#include "widgets/Dialogos.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

const char* const Ajuda =
    "Uso: velmora [PASTA]\n"
    "Monta as escalas de serviço do pessoal de uma pequena organização.\n"
    "\n"
    "  PASTA       a pasta de dados. Sem ela, o programa instalado usa ~/Velmora e o\n"
    "              programa compilado usa a pasta em que foi iniciado.\n"
    "  --help      mostra esta ajuda e termina\n"
    "  --version   mostra a versão do programa e termina\n";

bool Eh(const char* argumento, const char* longo, const char* curto) {
    return std::strcmp(argumento, longo) == 0 || std::strcmp(argumento, curto) == 0;
}

QString Nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

} // namespace

QString VersaoDoPrograma() {
    return QStringLiteral(VELMORA_VERSAO);
}

std::optional<int> ResponderNoTerminal(int argc, char* argv[], std::FILE* out, std::FILE* err) {
    // The first argument that is recognised decides: "--help --abc" prints the help and gives 0,
    // "--abc --help" gives 2. A lone "--" also counts as unknown. Folder names and other
    // single-dash options pass through without effect.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (Eh(a, "--help", "-h")) {
            std::fputs(Ajuda, out);
            return 0;
        }
        if (Eh(a, "--version", "-v")) {
            std::fprintf(out, "Velmora %s\n", VELMORA_VERSAO);
            return 0;
        }
        // Qt's own options (-platform, -style...) go on to QApplication, which takes them.
        if (std::strncmp(a, "--", 2) == 0) {
            std::fprintf(err, "Opção desconhecida: %s\nUse velmora --help para ver as opções.\n",
                         a);
            return 2;
        }
    }
    return std::nullopt;
}

bool EntrarNaPastaDeDados(const QString& pasta) {
    const QFileInfo info(pasta);
    // Checked before offering to create anything, since a folder cannot be made where a file has
    // that name.
    if (info.exists() && !info.isDir()) {
        Dialogos::atual().mensagem(
            QStringLiteral("%1 é um arquivo, não uma pasta de dados.").arg(Nativo(pasta)));
        return false;
    }
    if (!info.exists()) {
        const bool criar = Dialogos::atual().pergunta(
            QStringLiteral("A pasta de dados %1 não existe.\nDeseja criá-la com um conjunto de "
                           "arquivos vazios?")
                .arg(Nativo(pasta)));
        if (!criar) return false;
        // Missing parent folders are created too.
        if (!QDir().mkpath(pasta)) {
            Dialogos::atual().mensagem(
                QStringLiteral("Não foi possível criar a pasta de dados %1").arg(Nativo(pasta)));
            return false;
        }
        // The manual, as the first start gives it to the folder it creates.
        DarManualAPasta(pasta, QStringLiteral(":/Manual.Txt"));
    }
    // Existing and new folders both pass here. A failure after creation leaves the new folder on
    // the disk.
    if (!QDir::setCurrent(pasta)) {
        Dialogos::atual().mensagem(
            QStringLiteral("Não foi possível abrir a pasta de dados %1").arg(Nativo(pasta)));
        return false;
    }
    return true;
}
