#include "data/Erros.h"

ErroVelmora::ErroVelmora(QString mensagem)
    : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toUtf8()) {}

void ExigirFaixa(int valor, int de, int ate, const char* oQue) {
    if (valor < de || valor > ate)
        throw ErroVelmora(QStringLiteral("%1 fora da faixa de %2 a %3: %4")
                              .arg(QString::fromUtf8(oQue))
                              .arg(de)
                              .arg(ate)
                              .arg(valor));
}
