/*
 * Checks the office's days and saves them. GravarFeriados trims its own copy of the table, has
 * ProblemasDosFeriados gather every message, and only then sorts, writes the file and replaces the
 * table in memory.
 */
#include "rules/OperacoesFeriados.h"

#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/GravacaoConjunta.h"

#include <QDate>
#include <algorithm>

QStringList ProblemasDosFeriados(const TabelaDeFeriados& tabela) {
    QStringList problemas;
    if (!tabela.uf.isEmpty() && !EhUnidadeDaFederacao(tabela.uf))
        problemas << QStringLiteral("\"%1\" não é a sigla de um estado").arg(tabela.uf);
    if (tabela.dias.size() > MaxFeriadosDoEscritorio)
        problemas
            << QStringLiteral("O limite é de %1 dias do escritório").arg(MaxFeriadosDoEscritorio);
    for (qsizetype i = 0; i < tabela.dias.size(); ++i) {
        const TipoFeriado& f = tabela.dias[i];
        const QString data = DataDoFeriado(f);
        TipoFeriado conferido;
        // The day is written as text and read back, so the reader's own rules decide whether it is
        // valid; the parsed result is not used.
        if (!LerDataDoFeriado(data, conferido))
            problemas << QStringLiteral("%1 não é uma data válida").arg(data);
        if (f.nome.trimmed().isEmpty())
            problemas << QStringLiteral("O dia %1 precisa de um nome").arg(data);
        else if (f.nome.size() > MaxNomeFeriado)
            problemas << QStringLiteral("O nome do dia %1 passa de %2 caracteres")
                             .arg(data)
                             .arg(MaxNomeFeriado);
        else if (!Texto1252::representavel(f.nome) || !Texto1252::umaLinha(f.nome))
            problemas << QStringLiteral("O nome do dia %1 tem caracteres que o arquivo não guarda")
                             .arg(data);
        // Only earlier days are compared, and the first match ends the search: three equal days
        // give two messages, one for the second and one for the third.
        for (qsizetype j = 0; j < i; ++j)
            if (MesmaData(tabela.dias[j], f)) {
                problemas << QStringLiteral("O dia %1 está duas vezes na lista").arg(data);
                break;
            }
    }
    return problemas;
}

Resultado GravarFeriados(TabelaDeFeriados tabela) {
    // Trimmed before the check, so outer spaces neither count towards the length limit nor reach
    // the file.
    for (TipoFeriado& f : tabela.dias) f.nome = f.nome.trimmed();
    const QStringList problemas = ProblemasDosFeriados(tabela);
    if (!problemas.isEmpty()) return Resultado::Recusa(problemas);
    if (const Resultado pode = PodeGravar({ArqFeriados}); !pode.feito) return pode;
    OrdenarFeriados(tabela.dias);
    // An error thrown from here on leaves the function before the table in memory is replaced.
    GravacaoConjunta gravacao;
    GravarArqFeriados(tabela);
    gravacao.concluir();
    // The file has landed: memory follows it.
    DefinirFeriadosDoEscritorio(tabela);
    return Resultado::Feito();
}
