#pragma once
// Reading an acceptance script: one command a line, words separated by blanks, a text in
// double quotes may hold blanks (\" a quote, \n a line feed, \\ a backslash), and a word that
// starts with # starts a comment. The whole script is checked before anything runs, so a
// misspelt command fails at once with its line number.

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QStringList>

struct Linha {
    int numero = 0; // from 1
    QString texto;  // the line as written, without surrounding blanks
    bool forcar = false;
    QString comando;
    QStringList args;
};

struct Leitura {
    QList<Linha> linhas; // command lines only, in order
    int linhaErro = 0;   // 0 when the script is well formed
    QString textoErro;   // the line with the error
    QString erro;
};

// Splits one line into its words. False, with the reason, when a quote is not closed or a
// quoted text runs into another word.
bool SepararPalavras(const QString& linha, QStringList& palavras, QString& erro);

// Reads and checks a whole script (UTF-8 text already decoded).
Leitura LerRoteiro(const QString& texto);

// Writes a text as a script would quote it, so that printed messages can be copied back.
QString Citar(const QString& texto);

// The commands that act on the program (as opposed to those that only look).
bool EhAcao(const QString& comando);

// The Qt key of a key name (F1, F2, F3, Esc, Enter; or any single key Qt knows by name, such
// as Tab or Delete); 0 when unknown. Enter is the main keyboard's Return key.
int CodigoDaTecla(const QString& nome);
// A key with its modifiers, by name ("Tab", "Shift+Tab", "Enter", "Esc", "Down", "Alt+Down",
// "F2"), for teclar; an invalid combination for an unknown name.
QKeyCombination CombinacaoDaTecla(const QString& nome);
