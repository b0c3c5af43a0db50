#include "data/Erros.h"

#include <QDir>

namespace {
// The places of the open LocalDoErro, innermost last. The program has one thread; each thread
// would have its own.
thread_local QStringList t_lugares;
} // namespace

ErroVelmora::ErroVelmora(QString mensagem)
    : m_mensagem(std::move(mensagem)), m_plataforma(m_mensagem), m_utf8(m_mensagem.toUtf8()) {}

ErroVelmora::ErroVelmora(const QString& frase, QString textoDaPlataforma)
    : m_mensagem(frase + QStringLiteral(": ") + textoDaPlataforma),
      m_plataforma(std::move(textoDaPlataforma)), m_utf8(m_mensagem.toUtf8()) {}

LocalDoErro::LocalDoErro(QString lugar) {
    t_lugares.append(std::move(lugar));
}

LocalDoErro::~LocalDoErro() {
    t_lugares.removeLast();
}

QString LocalDoErro::atual() {
    return t_lugares.isEmpty() ? QString() : t_lugares.last();
}

QString FraseDeLeitura(const QString& arquivo) {
    return QStringLiteral("Não foi possível ler o arquivo %1")
        .arg(QDir::toNativeSeparators(arquivo));
}

QString FraseDeGravacao(const QString& arquivo) {
    return QStringLiteral("Não foi possível gravar o arquivo %1")
        .arg(QDir::toNativeSeparators(arquivo));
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
