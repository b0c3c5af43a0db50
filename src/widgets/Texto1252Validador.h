#pragma once
// Refuses, as it is typed or pasted, text the data files cannot hold: characters outside
// Windows-1252 (silently: nothing is replaced when the file is saved), and line breaks, tabs
// and other control characters, which a stored value, one line of its file, cannot hold (said
// through aoRecusarLinhas, since a pasted text vanishes whole).

#include <QValidator>
#include <functional>

class Texto1252Validador : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
    std::function<void()> aoRecusarLinhas;
};

// "O campo X aceita uma só linha: ..." for the field named campo.
QString MensagemUmaLinha(const QString& campo);
