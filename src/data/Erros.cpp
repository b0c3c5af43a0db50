#include "data/Erros.h"

ErroVelmora::ErroVelmora(QString mensagem)
    : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toUtf8()) {}
