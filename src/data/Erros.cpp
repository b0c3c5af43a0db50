/*
 * Turns failures into the texts the user sees. A failed file step's system number goes through
 * ErroDoArquivo, which fills in what the system left out, and then through MotivoDaFalhaDeArquivo,
 * which words the reason. That reason follows a sentence from FraseDeLeitura or FraseDeGravacao in
 * an ErroVelmora. Apart from that path, LocalDoErro keeps a stack of places for each thread,
 * pushed and popped by scope.
 */
#include "data/Erros.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {
// The places of the open LocalDoErro, innermost last. The program has one thread; each thread
// would have its own.
thread_local QStringList t_lugares;
} // namespace

// Members are initialised in their declared order, so m_mensagem already holds the text when the
// other two are made from it. m_utf8 is stored because what() returns a pointer into it, which
// must last as long as the exception.
ErroVelmora::ErroVelmora(QString mensagem)
    : m_mensagem(std::move(mensagem)), m_plataforma(m_mensagem), m_utf8(m_mensagem.toUtf8()) {}

ErroVelmora::ErroVelmora(const QString& frase, QString textoDaPlataforma)
    : m_mensagem(frase + QStringLiteral(": ") + textoDaPlataforma),
      m_plataforma(std::move(textoDaPlataforma)), m_utf8(m_mensagem.toUtf8()) {}

LocalDoErro::LocalDoErro(QString lugar) {
    t_lugares.append(std::move(lugar));
}

// Removes the last place, whichever object added it, so these objects must end in the reverse
// order of their creation, as locals do.
LocalDoErro::~LocalDoErro() {
    t_lugares.removeLast();
}

QString LocalDoErro::atual() {
    return t_lugares.isEmpty() ? QString() : t_lugares.last();
}

QString Citacao(const QString& texto) {
    constexpr qsizetype kMaximo = 80;
    return texto.size() <= kMaximo ? texto : texto.left(kMaximo) + QChar(0x2026);
}

QString FraseDeLeitura(const QString& arquivo) {
    return QStringLiteral("Não foi possível ler o arquivo %1")
        .arg(QDir::toNativeSeparators(arquivo));
}

QString FraseDeGravacao(const QString& arquivo) {
    return QStringLiteral("Não foi possível gravar o arquivo %1")
        .arg(QDir::toNativeSeparators(arquivo));
}

QString MotivoDaFalhaDeArquivo(int erroDoSistema, bool gravando) {
    switch (erroDoSistema) {
    // Opening a file to write creates it, so there a missing path means the folder is missing.
    case ENOENT:
        return gravando ? QStringLiteral("a pasta não existe")
                        : QStringLiteral("o arquivo não existe");
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão para acessá-lo");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("o disco está cheio");
    case EROFS:
        return QStringLiteral("a unidade só permite leitura");
    case EISDIR:
        return QStringLiteral("há uma pasta com esse nome");
    case ENOTDIR:
        return QStringLiteral("o caminho passa por um arquivo onde deveria haver uma pasta");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais");
    case EIO:
        return QStringLiteral("o disco falhou ao ler ou gravar");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("o arquivo está em uso");
    case ENAMETOOLONG:
        return QStringLiteral("o nome é longo demais");
    case EEXIST:
        return QStringLiteral("já existe um arquivo com esse nome");
    case 0:
        return QStringLiteral("o sistema recusou a operação");
    default:
        return QStringLiteral("o sistema recusou a operação (erro %1)").arg(erroDoSistema);
    }
}

// The number comes by value, so the lookups here cannot disturb it. A nonzero one is kept unless
// nome is a folder; with 0 and no such file the result is ENOENT.
int ErroDoArquivo(const QString& nome, int erroDoSistema) {
    const QFileInfo info(nome);
    if (info.isDir()) return EISDIR; // Qt refuses a folder by itself, with no system error
    if (erroDoSistema != 0) return erroDoSistema;
    if (!info.absoluteDir().exists() || !info.exists()) return ENOENT;
    return 0;
}

void DivisaoPorZero(const QString& oQue) {
    throw ErroVelmora(QStringLiteral("Não foi possível calcular %1").arg(oQue),
                      TextoDivisaoPorZero);
}

void ExigirFaixa(int valor, int de, int ate, const char* oQue) {
    if (valor < de || valor > ate)
        throw ErroVelmora(QStringLiteral("%1 fora da faixa de %2 a %3: %4")
                              .arg(QString::fromUtf8(oQue))
                              .arg(de)
                              .arg(ate)
                              .arg(valor));
}
