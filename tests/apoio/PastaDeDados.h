#pragma once
// A temporary data folder made the working folder for the life of the object: empty, or a
// copy of a committed fixture (tests/fixtures/NAME) or of the demo folder.

#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PastaDeDados {
public:
    PastaDeDados();                               // empty folder
    explicit PastaDeDados(const QString& origem); // copy of a folder (none: empty)
    ~PastaDeDados();

    QString caminho(const QString& arquivo = QString()) const;
    QByteArray ler(const QString& arquivo) const;
    void escrever(const QString& arquivo, const QByteArray& bytes) const;
    // The bytes of every data file of the program, by name (a missing file: empty).
    QMap<QString, QByteArray> arquivosDeDados() const;

    static QString fixture(const QString& nome) {
        return QStringLiteral(VELMORA_FIXTURES "/") + nome;
    }
    static QString demo() { return QStringLiteral(VELMORA_DEMO); }
    static void copiarPasta(const QString& origem, const QString& destino);

private:
    QTemporaryDir m_dir;
    QString m_anterior;
};

// The data files whose bytes differ between two readings of arquivosDeDados(), by name.
QStringList Mudados(const QMap<QString, QByteArray>& antes,
                    const QMap<QString, QByteArray>& depois);
