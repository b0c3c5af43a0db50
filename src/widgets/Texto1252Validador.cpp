/*
 * Judges a field's whole text on each edit, giving only Acceptable or Invalid.
 */
#include "widgets/Texto1252Validador.h"

#include "data/ArquivoTexto.h"

QValidator::State Texto1252Validador::validate(QString& texto, int&) const {
    // Tested first, so the callback hears of line breaks but not of unrepresentable characters.
    if (!Texto1252::umaLinha(texto)) {
        if (aoRecusarLinhas) aoRecusarLinhas();
        return Invalid;
    }
    return Texto1252::representavel(texto) ? Acceptable : Invalid;
}

QString MensagemUmaLinha(const QString& campo) {
    return QStringLiteral("O campo %1 aceita uma só linha: quebras de linha, tabulações e outros "
                          "caracteres de controle não são aceitos")
        .arg(campo);
}
