#pragma once
// The one error type of the program. File and conversion helpers throw it; routines never
// catch it; the event dispatcher of the windows shows its text and the program goes on.

#include <QString>
#include <exception>

// The text of a division by zero, as the program has always shown it.
inline const QString TextoDivisaoPorZero = QStringLiteral("Division by zero");

class ErroVelmora : public std::exception {
public:
    explicit ErroVelmora(QString mensagem);
    const QString& mensagem() const { return m_mensagem; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

// Stops with "<oQue> fora da faixa de <de> a <ate>: <valor>" when the value is outside the
// range; oQue is UTF-8 ("Serviço", "Turno").
void ExigirFaixa(int valor, int de, int ate, const char* oQue);
