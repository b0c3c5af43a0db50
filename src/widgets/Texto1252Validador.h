#pragma once
// Refuses, as it is typed, text the data files cannot hold (characters outside Windows-1252),
// so that nothing is silently replaced when the file is saved.

#include <QValidator>

class Texto1252Validador : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};
