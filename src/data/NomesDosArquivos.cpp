/*
 * Defines the data folder's file names and builds the lists and numbered names from them, so a
 * file is renamed or added here alone. It also decides which paths count as history files.
 */
#include "data/NomesDosArquivos.h"

#include "data/Limites.h"

const QString ArqServicos = QStringLiteral("Servicos.Txt");
const QString ArqPessoal = QStringLiteral("Pessoal.Txt");
const QString ArqQuantPes = QStringLiteral("ArqQuantPes.Txt");
const QString ArqDescricao = QStringLiteral("ArqDescricao.Txt");
const QString ArqDiversos = QStringLiteral("ArqDiversos.Txt");
const QString ArqFeriados = QStringLiteral("Feriados.Txt");
const QString ArqHorarios = QStringLiteral("Horarios.Txt");
const QString PastaDoHistorico = QStringLiteral("Historico");

QStringList ArquivosOpcionais() {
    return {ArqFeriados, ArqHorarios};
}

QString NomeArqResSv(int n) {
    return QStringLiteral("ArqResSv%1.Txt").arg(n);
}

QString NomeArqResSeq(int n) {
    return QStringLiteral("ArqResSeq%1.Txt").arg(n);
}

// Gives 26 names: 3 tables, 10 sequence files, 11 counters files and 2 more. The optional files
// are left out; ArquivosOpcionais lists them.
QStringList ArquivosDeDados() {
    QStringList nomes{ArqDescricao, ArqDiversos, ArqQuantPes};
    for (int n = 1; n <= MaxServ; ++n) nomes << NomeArqResSeq(n);
    // Runs one further than the loop above, because the fixed slot 11 has a counters file but no
    // sequence table.
    for (int n = 1; n <= SemServico; ++n) nomes << NomeArqResSv(n);
    nomes << ArqPessoal << ArqServicos;
    return nomes;
}

bool ArquivoDoHistorico(const QString& caminho) {
    const QString prefixo = PastaDoHistorico + u'/';
    if (!caminho.startsWith(prefixo) || !caminho.endsWith(QLatin1String(".csv"))) return false;
    const QString nome = caminho.mid(prefixo.size());
    // With no separator, colon or leading dot, the name cannot leave the folder:
    // "Historico/../x.csv" leaves "../x.csv" and is refused.
    return !nome.startsWith(u'.') && !nome.contains(u'/') && !nome.contains(u'\\') &&
           !nome.contains(u':');
}
