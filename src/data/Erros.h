#pragma once
// The one error type of the program. File and conversion helpers throw it; routines never
// catch it; the event dispatcher of the windows shows its text and the program goes on.
//
// The text of a failure below the program's sentences (a conversion's "'x' não é um número
// inteiro válido") is never shown bare: a sentence before it says where the value or file is
// and what failed, so the user knows what to correct; a file that fails says why:
//     "Data inválida no campo Até: '32/13/2026' não é uma data válida"
//     "Não foi possível ler o arquivo Pessoal.Txt: o arquivo não existe"

#include <QString>
#include <QStringList>
#include <exception>

// The text of a division by zero, as the program has always shown it.
inline const QString TextoDivisaoPorZero = QStringLiteral("divisão por zero");

class ErroVelmora : public std::exception {
public:
    // A message of the program's own, whole.
    explicit ErroVelmora(QString mensagem);
    // A text of the platform after the program's sentence: "<frase>: <textoDaPlataforma>".
    ErroVelmora(const QString& frase, QString textoDaPlataforma);

    const QString& mensagem() const { return m_mensagem; }
    // The platform's text alone, for a message that words the failure its own way (the
    // backup); the whole message when the program wrote it.
    const QString& textoDaPlataforma() const { return m_plataforma; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QString m_plataforma;
    QByteArray m_utf8;
};

// Names, while it exists, where the values being converted come from, as the end of a
// sentence ("no campo Até", "em Total de Postos, dia 11/01/2011, turno 2"): a number or a
// date that does not convert inside it is reported as "Número inválido no campo Até: ..." or
// "Data inválida no campo Até: ...". The innermost one counts; one opened with no place (as
// the event dispatcher does around every handler) hides those outside it, so a window opened
// from a handler never borrows the place of its caller.
class LocalDoErro {
public:
    explicit LocalDoErro(QString lugar);
    ~LocalDoErro();
    LocalDoErro(const LocalDoErro&) = delete;
    LocalDoErro& operator=(const LocalDoErro&) = delete;

    // The place of the innermost one; empty when there is none.
    static QString atual();
};

// "Não foi possível ler o arquivo X" / "Não foi possível gravar o arquivo X": the sentence of
// a file that could not be read or written.
QString FraseDeLeitura(const QString& arquivo);
// A value quoted in a message: up to 80 characters, then "…" (a damaged file may hold a line
// of megabytes, which no message box could show).
QString Citacao(const QString& texto);
QString FraseDeGravacao(const QString& arquivo);
// Why a file could not be read or written, from the system's error number (errno): "o arquivo
// não existe", "não há permissão para acessá-lo", "o disco está cheio"...
QString MotivoDaFalhaDeArquivo(int erroDoSistema, bool gravando);
// The error number of a failure on the file nome: the system's when it gave one, else what the
// folder shows (a folder of that name, a folder missing), else 0.
int ErroDoArquivo(const QString& nome, int erroDoSistema);

// Stops with "Não foi possível calcular <oQue>: divisão por zero".
[[noreturn]] void DivisaoPorZero(const QString& oQue);

// Stops with "<oQue> fora da faixa de <de> a <ate>: <valor>" when the value is outside the
// range; oQue is UTF-8 ("Serviço", "Turno").
void ExigirFaixa(int valor, int de, int ate, const char* oQue);
