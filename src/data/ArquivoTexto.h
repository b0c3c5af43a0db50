#pragma once
// The data files are single-byte Windows-1252 text with CR LF line ends (a copy a text editor
// saved as UTF-8 is read too). This unit is the one place where bytes become text and back:
// a reader that hands out lines and integer fields with the reading rules of the data files,
// and a writer that saves atomically.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Texto1252 {
QString decodificar(const QByteArray& bytes);
QByteArray codificar(const QString& texto);
// True when every character of the text has a place in Windows-1252, so that saving it loses
// nothing. Input fields refuse text for which this is false.
bool representavel(const QString& texto);
// True when the text holds no line break, tab or other control character: a stored value is
// one line of its file, and a line break inside it would move every later value.
bool umaLinha(const QString& texto);
} // namespace Texto1252

// The text of a data file. The program writes Windows-1252, but a text editor may have saved
// the file as UTF-8: a file that starts with the UTF-8 byte-order mark, or that is valid UTF-8
// and holds at least one multi-byte sequence, is read as UTF-8; any other file is read as
// Windows-1252. (Windows-1252 text passes for UTF-8 only when each of its bytes above 127 is in
// a pair like "Ã©" or "Âº": a letter from 0xC2 up followed by symbols 0x80..0xBF. Ordinary text
// never does that, and one accented letter followed by a plain letter anywhere in the file
// settles it as Windows-1252.) UTF-8 text holding a character Windows-1252 cannot hold throws a
// message naming the file and the line, since saving it back would lose that character.
QString TextoDoArquivo(const QByteArray& bytes, const QString& nomeArquivo);

// Reads a data file from the program's working folder. A missing or unreadable file throws
// "Não foi possível ler o arquivo X: o arquivo não existe". Reading past the end gives empty lines
// and 0 for integer fields. A number that does not convert names the file and its line:
// "Não foi possível ler o arquivo X, linha 5: 'x' não é um número inteiro válido".
class LeitorLinhas {
public:
    explicit LeitorLinhas(const QString& nomeArquivo);
    // For tests and fuzzing; the name is the one the messages give.
    static LeitorLinhas deBytes(const QByteArray& bytes,
                                const QString& nomeArquivo = QStringLiteral("(bytes)"));

    // The rest of the current line, whole; moves to the next line.
    QString linha();
    // The current line cut to its first n characters (the rest of the line is skipped).
    QString linhaAte(int n);
    // An integer field: blanks and line ends before it are skipped, the number ends at the
    // first blank or line end, and the rest of its line is skipped. 0 at the end of the file.
    int inteiro();
    // The number of a text of the line just read (a number kept as a text line).
    int numero(const QString& texto) const;
    bool fim() const;

private:
    LeitorLinhas() = default;
    void carregar(const QByteArray& bytes, const QString& nomeArquivo);
    QString m_arquivo;
    QStringList m_linhas;
    int m_atual = 0;
    int m_coluna = 0;    // position inside the current line (integer reads)
    int m_linhaLida = 0; // 1-based, for the messages
};

// Collects lines and writes them over a file in one go through GravacaoConjunta, so a failure
// leaves the old file whole.
class EscritorLinhas {
public:
    void linha(const QString& texto);
    void inteiro(qint64 valor);
    void gravar(const QString& nomeArquivo) const;
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads a whole file as bytes; throws "Não foi possível ler o arquivo X: o arquivo não existe" when
// it cannot be opened.
QByteArray LerArquivoBruto(const QString& nomeArquivo);
// Writes bytes atomically (held back while a GravacaoConjunta is open); throws "Não foi
// possível gravar o arquivo X: <why>" when the file cannot be written.
void GravarArquivoBruto(const QString& nomeArquivo, const QByteArray& bytes);
// A file the user asked for outside the data folder (an exported roster), written as the data
// files are: into a temporary file beside it (its name + ".gravando"), synced, then renamed
// over it, so that a failure (a full disk) leaves an earlier export whole. Returns why it could
// not be written; empty when it was.
QString GravarArquivoExportado(const QString& caminho, const QByteArray& bytes);
// The same for a file another writer makes (the PDF of a printer): it writes into
// TemporarioDeExportacao(caminho); ConcluirExportacao checks that it is whole (completo), syncs
// it and puts it in place, or removes it. Returns why it failed; empty when it is in place.
QString TemporarioDeExportacao(const QString& caminho);
QString ConcluirExportacao(const QString& caminho, bool completo);
// Several exported files that land together or not at all (a publication's calendars and
// PDFs): each is first written beside its place and synced; only when all are whole does any
// go in place, and a file that then cannot be put in place takes back the ones put before it
// (an earlier file of the same name returns). Returns why they were not written (naming the
// file); empty when all are in place.
QString GravarArquivosExportados(const QList<QPair<QString, QByteArray>>& arquivos);
