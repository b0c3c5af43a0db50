/*
 * Turns the text of an acceptance script into a list of checked commands, or stops at the first
 * line that is wrong. LerRoteiro cuts the text into lines and SepararPalavras cuts each line into
 * words; the table in Formas then settles whether the command exists, how many arguments it takes
 * and whether forcar may precede it. Only after that does ConferirArgumentos look at the values,
 * since it indexes the arguments without checking their count. The key name functions serve this
 * check too, and Citar is the inverse of the quoting rules.
 */
#include "Leitura.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QKeySequence>

namespace {

// A carriage return is not a blank here, which is why LerRoteiro removes it before splitting.
bool EhBranco(QChar c) {
    return c == u' ' || c == u'\t';
}

struct Forma {
    QList<int> quantidades; // accepted numbers of arguments
    bool acao = false;      // acts on the program: may start with forcar
};

// Built once, at the first call. A new command needs an entry here, or LerRoteiro refuses it as
// unknown; if its arguments have a fixed form, ConferirArgumentos needs a case as well.
const QHash<QString, Forma>& Formas() {
    static const QHash<QString, Forma> formas{
        {QStringLiteral("pasta"), {{1}, false}},
        {QStringLiteral("hoje"), {{1}, false}},
        {QStringLiteral("ambiente"), {{1, 2, 3, 4, 5, 6}, false}},
        {QStringLiteral("iniciar"), {{0, 1}, true}},
        {QStringLiteral("outra-copia"), {{0, 1}, false}},
        {QStringLiteral("trava-de"), {{2}, false}},
        {QStringLiteral("apagar"), {{1}, false}},
        {QStringLiteral("aba"), {{1}, true}},
        {QStringLiteral("opcao"), {{2}, true}},
        {QStringLiteral("escolher"), {{2}, true}},
        {QStringLiteral("texto"), {{2}, true}},
        {QStringLiteral("colar"), {{2}, true}},
        {QStringLiteral("clicar"), {{1}, true}},
        {QStringLiteral("celula"), {{4}, true}},
        {QStringLiteral("atual"), {{3}, true}},
        {QStringLiteral("tecla"), {{2}, true}},
        {QStringLiteral("teclar"), {{1}, true}},
        {QStringLiteral("digitar"), {{1}, true}},
        {QStringLiteral("confere-foco"), {{1}, false}},
        {QStringLiteral("duplo"), {{1, 3}, true}},
        {QStringLiteral("fechar"), {{1}, true}},
        {QStringLiteral("sair"), {{0}, true}},
        {QStringLiteral("responder"), {{1}, false}},
        {QStringLiteral("salvar-como"), {{1}, false}},
        {QStringLiteral("mensagem"), {{1}, false}},
        {QStringLiteral("pergunta"), {{1}, false}},
        {QStringLiteral("estrito"), {{0}, false}},
        {QStringLiteral("confere"), {{2, 4}, false}},
        {QStringLiteral("confere-aviso"), {{4}, false}},
        {QStringLiteral("confere-visivel"), {{2}, false}},
        {QStringLiteral("confere-ativo"), {{2}, false}},
        {QStringLiteral("confere-arquivo"), {{2}, false}},
        {QStringLiteral("despejar"), {{2}, false}},
        {QStringLiteral("capturar"), {{2}, false}},
    };
    return formas;
}

// toInt gives 0 for text that is no number or does not fit an int, so the sign test alone would
// accept "abc"; ok is what refuses it. "-1" converts but fails the sign test.
bool EhNumero(const QString& texto) {
    bool ok = false;
    return texto.toInt(&ok) >= 0 && ok;
}

bool EhSimNao(const QString& texto) {
    return texto == QLatin1String("sim") || texto == QLatin1String("nao");
}

// What is wrong with the arguments of a command whose count is right (empty when nothing).
QString ConferirArgumentos(const Linha& l) {
    const QString& c = l.comando;
    const QStringList& a = l.args;
    // Both ends are included and count from 0: numeros(1, 2) checks the second and third
    // arguments.
    auto numeros = [&](int de, int ate) -> QString {
        for (int i = de; i <= ate; ++i)
            if (!EhNumero(a[i]))
                return QStringLiteral("'%1' não é um número inteiro de 0 em diante").arg(a[i]);
        return {};
    };
    // isValid also refuses days that do not exist, such as 31/2/2024.
    if (c == QLatin1String("hoje") &&
        !QDate::fromString(a[0], QStringLiteral("d/M/yyyy")).isValid())
        return QStringLiteral("'%1' não é uma data DD/MM/AAAA").arg(a[0]);
    if (c == QLatin1String("opcao") || c == QLatin1String("escolher")) return numeros(1, 1);
    if (c == QLatin1String("trava-de")) return numeros(1, 1);
    if (c == QLatin1String("outra-copia") && !a.isEmpty() && a[0] != QLatin1String("sair") &&
        a[0] != QLatin1String("matar"))
        return QStringLiteral("esperado sair ou matar");
    // Column and row come right after the grid's name. duplo may have the name alone, and then
    // there are no numbers to check; confere has them only in its form with four arguments.
    if (c == QLatin1String("celula") || c == QLatin1String("atual") ||
        c == QLatin1String("duplo") || c == QLatin1String("confere-aviso") ||
        (c == QLatin1String("confere") && a.size() == 4))
        return a.size() > 1 ? numeros(1, 2) : QString();
    if (c == QLatin1String("tecla") && CodigoDaTecla(a[1]) == 0)
        return QStringLiteral("tecla desconhecida '%1' (F1, F2, F3, Esc, Enter...)").arg(a[1]);
    // One quoted argument carries several keys: "Tab Shift+Tab Enter" is three names, and repeated
    // spaces add no empty one.
    if (c == QLatin1String("teclar"))
        for (const QString& nome : a[0].split(u' ', Qt::SkipEmptyParts))
            if (CombinacaoDaTecla(nome).toCombined() == 0)
                return QStringLiteral("tecla desconhecida '%1' (Tab, Shift+Tab, Enter, Esc, "
                                      "Down, Alt+Down, F2...)")
                    .arg(nome);
    // A new command starting with confere- falls under this sim/nao test of its second argument
    // unless excluded here. With a single argument, as confere-foco has, a[1] would be out of
    // range.
    if ((c == QLatin1String("responder") && !EhSimNao(a[0])) ||
        (c.startsWith(QLatin1String("confere-")) && c != QLatin1String("confere-arquivo") &&
         c != QLatin1String("confere-foco") && c != QLatin1String("confere-aviso") &&
         !EhSimNao(a[1])))
        return QStringLiteral("esperado sim ou nao");
    return {};
}

} // namespace

// The table goes first because Qt by itself reads "Enter" as the keypad's key, not Return.
int CodigoDaTecla(const QString& nome) {
    static const QHash<QString, int> nomes{
        {QStringLiteral("F1"), Qt::Key_F1},        {QStringLiteral("F2"), Qt::Key_F2},
        {QStringLiteral("F3"), Qt::Key_F3},        {QStringLiteral("Esc"), Qt::Key_Escape},
        {QStringLiteral("Enter"), Qt::Key_Return},
    };
    if (nomes.contains(nome)) return nomes.value(nome);
    // Any other single key Qt knows by name (Tab, Delete, Up, F5...).
    const QKeySequence sequencia = QKeySequence::fromString(nome, QKeySequence::PortableText);
    // A sequence can hold several combinations separated by commas, and an empty name gives none.
    if (sequencia.count() != 1) return 0;
    const QKeyCombination combinacao = sequencia[0];
    // The result is a bare key code with no room for modifiers, so "Shift+Tab" gives 0 here;
    // CombinacaoDaTecla keeps them.
    if (combinacao.keyboardModifiers() != Qt::NoModifier) return 0;
    return combinacao.key() == Qt::Key_unknown ? 0 : int(combinacao.key());
}

QKeyCombination CombinacaoDaTecla(const QString& nome) {
    // Only the end of the name is rewritten, so modifiers survive: "Shift+Enter" becomes
    // "Shift+Return".
    QString texto = nome;
    // The names of the other commands: Enter is the Return key, Esc the Escape key.
    if (texto.endsWith(QLatin1String("Enter"))) texto.chop(5), texto += QLatin1String("Return");
    if (texto.endsWith(QLatin1String("Esc"))) texto += QLatin1String("ape");
    const QKeySequence sequencia = QKeySequence::fromString(texto, QKeySequence::PortableText);
    if (sequencia.count() != 1 || sequencia[0].key() == Qt::Key_unknown) return {};
    return sequencia[0];
}

// erro is set only on failure, and palavras then still holds the words read before the bad one. A
// blank line succeeds with no words.
bool SepararPalavras(const QString& linha, QStringList& palavras, QString& erro) {
    palavras.clear();
    int i = 0;
    const int n = int(linha.size());
    while (i < n) {
        if (EhBranco(linha[i])) {
            ++i;
            continue;
        }
        // Tested only where a word begins: a#b is one word, and a # inside quotes is text.
        if (linha[i] == u'#') break; // a comment to the end of the line
        QString palavra;
        // Outside quotes a backslash or a later quote is an ordinary character, with no escapes.
        if (linha[i] != u'"') {
            while (i < n && !EhBranco(linha[i])) palavra += linha[i++];
            palavras << palavra;
            continue;
        }
        ++i;
        bool fechada = false;
        while (i < n) {
            const QChar c = linha[i++];
            if (c == u'"') {
                fechada = true;
                break;
            }
            // The i < n test keeps a backslash at the very end of the line from reading past it.
            if (c == u'\\' && i < n) {
                const QChar d = linha[i];
                if (d == u'"' || d == u'\\') {
                    palavra += d;
                    ++i;
                    continue;
                }
                if (d == u'n' || d == u'r' || d == u't') {
                    palavra += d == u'n' ? u'\n' : d == u'r' ? u'\r' : u'\t';
                    ++i;
                    continue;
                }
                if (d == u'/') { // between folders in a path as the system writes it
                    palavra += QDir::separator();
                    ++i;
                    continue;
                }
            }
            // An unknown escape lands here with its backslash kept: \x adds the backslash now and
            // the x on the next turn.
            palavra += c;
        }
        if (!fechada) {
            erro = QStringLiteral("aspas abertas e não fechadas");
            return false;
        }
        // i is just past the closing quote: "a"b is refused, while "a"#b is the word a and a
        // comment.
        if (i < n && !EhBranco(linha[i]) && linha[i] != u'#') {
            erro = QStringLiteral("texto entre aspas colado a outra palavra");
            return false;
        }
        // A pair of quotes with nothing inside still adds a word, so an empty text counts as an
        // argument.
        palavras << palavra;
    }
    return true;
}

// On an error, linhas still holds the good commands before it, so linhaErro has to be looked at
// before they are used.
Leitura LerRoteiro(const QString& texto) {
    Leitura leitura;
    // Empty lines are kept by the split, so i + 1 matches the line number an editor shows.
    QStringList linhas = texto.split(u'\n');
    bool primeiroComando = true;
    for (int i = 0; i < linhas.size(); ++i) {
        QString bruta = linhas[i];
        // A byte order mark is not a blank and would stick to the first word, making its command
        // unknown.
        if (i == 0 && bruta.startsWith(QChar(0xFEFF))) bruta.remove(0, 1);
        if (bruta.endsWith(u'\r')) bruta.chop(1);
        Linha linha;
        linha.numero = i + 1;
        linha.texto = bruta.trimmed();
        // Captures by reference, so it reports the number and text already set in linha above.
        auto erro = [&](const QString& motivo) {
            leitura.linhaErro = linha.numero;
            leitura.textoErro = linha.texto;
            leitura.erro = motivo;
            return leitura;
        };
        QStringList palavras;
        QString motivo;
        if (!SepararPalavras(bruta, palavras, motivo)) return erro(motivo);
        if (palavras.isEmpty()) continue;
        // The prefix leaves the list before the command is taken, so it does not count as an
        // argument: forcar clicar X has the command clicar and one argument.
        if (palavras[0] == QLatin1String("forcar")) {
            linha.forcar = true;
            palavras.removeFirst();
            if (palavras.isEmpty()) return erro(QStringLiteral("forcar sem comando"));
        }
        linha.comando = palavras.takeFirst();
        linha.args = palavras;
        const auto forma = Formas().constFind(linha.comando);
        if (forma == Formas().cend())
            return erro(QStringLiteral("comando desconhecido '%1'").arg(linha.comando));
        if (linha.forcar && !forma->acao)
            return erro(QStringLiteral("forcar só vale para comandos que agem no programa"));
        if (!forma->quantidades.contains(int(linha.args.size()))) {
            QStringList q;
            for (int k : forma->quantidades) q << QString::number(k);
            return erro(QStringLiteral("%1 pede %2 argumento(s), a linha tem %3")
                            .arg(linha.comando, q.join(QStringLiteral(" ou ")))
                            .arg(linha.args.size()));
        }
        if (linha.comando == QLatin1String("pasta") && !primeiroComando)
            return erro(QStringLiteral("pasta só pode ser o primeiro comando do roteiro"));
        // Has to follow the count check above, which makes the indexing inside it valid.
        motivo = ConferirArgumentos(linha);
        if (!motivo.isEmpty()) return erro(motivo);
        // Reached only by real commands, so blank lines and comments may come before pasta.
        primeiroComando = false;
        leitura.linhas << linha;
    }
    return leitura;
}

// The backslash must be doubled first. Done last, it would also double those the other
// replacements add, and a line feed would read back as a backslash and an n.
QString Citar(const QString& texto) {
    QString citado = texto;
    citado.replace(u'\\', QStringLiteral("\\\\"));
    citado.replace(u'"', QStringLiteral("\\\""));
    citado.replace(u'\n', QStringLiteral("\\n"));
    citado.replace(u'\r', QStringLiteral("\\r"));
    citado.replace(u'\t', QStringLiteral("\\t"));
    return u'"' + citado + u'"';
}

// False for an unknown name, and for forcar itself, which is a prefix and has no entry in the
// table.
bool EhAcao(const QString& comando) {
    const auto forma = Formas().constFind(comando);
    return forma != Formas().cend() && forma->acao;
}
