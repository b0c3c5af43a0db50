/*
 * Keeps the office's days in one table in memory and converts such tables to and from the text of
 * their file. LerTextoDosFeriados fills a table of its own and returns it whole or throws, so a
 * refused file leaves the table in use as it was. Only DefinirFeriadosDoEscritorio changes that
 * table, and it raises the version in the same call. DataDoFeriado and LerDataDoFeriado are the
 * two directions of one date form, in which ano 0 is a date written without a year.
 */
#include "data/Feriados.h"

#include "data/ArquivoTexto.h"
#include "data/Erros.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

const QString TipoFeriadoTexto = QStringLiteral("Feriado");
const QString TipoPontoFacultativoTexto = QStringLiteral("Ponto facultativo");

namespace {

// A static inside the function is built at the first call, so the table is ready even for a caller
// that runs during the start-up of other static objects.
TabelaDeFeriados& Tabela() {
    static TabelaDeFeriados tabela;
    return tabela;
}
int g_versao = 0;

} // namespace

const TabelaDeFeriados& FeriadosDoEscritorio() {
    return Tabela();
}

// The version rises even when the new table equals the old one. References from
// FeriadosDoEscritorio stay valid but show the new contents from here on.
void DefinirFeriadosDoEscritorio(const TabelaDeFeriados& tabela) {
    Tabela() = tabela;
    ++g_versao;
}

int VersaoDosFeriados() {
    return g_versao;
}

const QList<UnidadeDaFederacao>& UnidadesDaFederacao() {
    static const QList<UnidadeDaFederacao> ufs{
        {QStringLiteral("AC"), QStringLiteral("Acre")},
        {QStringLiteral("AL"), QStringLiteral("Alagoas")},
        {QStringLiteral("AM"), QStringLiteral("Amazonas")},
        {QStringLiteral("AP"), QStringLiteral("Amapá")},
        {QStringLiteral("BA"), QStringLiteral("Bahia")},
        {QStringLiteral("CE"), QStringLiteral("Ceará")},
        {QStringLiteral("DF"), QStringLiteral("Distrito Federal")},
        {QStringLiteral("ES"), QStringLiteral("Espírito Santo")},
        {QStringLiteral("GO"), QStringLiteral("Goiás")},
        {QStringLiteral("MA"), QStringLiteral("Maranhão")},
        {QStringLiteral("MG"), QStringLiteral("Minas Gerais")},
        {QStringLiteral("MS"), QStringLiteral("Mato Grosso do Sul")},
        {QStringLiteral("MT"), QStringLiteral("Mato Grosso")},
        {QStringLiteral("PA"), QStringLiteral("Pará")},
        {QStringLiteral("PB"), QStringLiteral("Paraíba")},
        {QStringLiteral("PE"), QStringLiteral("Pernambuco")},
        {QStringLiteral("PI"), QStringLiteral("Piauí")},
        {QStringLiteral("PR"), QStringLiteral("Paraná")},
        {QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")},
        {QStringLiteral("RN"), QStringLiteral("Rio Grande do Norte")},
        {QStringLiteral("RO"), QStringLiteral("Rondônia")},
        {QStringLiteral("RR"), QStringLiteral("Roraima")},
        {QStringLiteral("RS"), QStringLiteral("Rio Grande do Sul")},
        {QStringLiteral("SC"), QStringLiteral("Santa Catarina")},
        {QStringLiteral("SE"), QStringLiteral("Sergipe")},
        {QStringLiteral("SP"), QStringLiteral("São Paulo")},
        {QStringLiteral("TO"), QStringLiteral("Tocantins")},
    };
    return ufs;
}

// The comparison is exact: "SP" is found, while "sp" or "SP " is not.
bool EhUnidadeDaFederacao(const QString& uf) {
    const QList<UnidadeDaFederacao>& ufs = UnidadesDaFederacao();
    return std::any_of(ufs.cbegin(), ufs.cend(),
                       [&uf](const UnidadeDaFederacao& u) { return u.sigla == uf; });
}

// Pads with zeros to a fixed width: day 5, month 3 gives "05/03", and with year 2026 "05/03/2026".
QString DataDoFeriado(const TipoFeriado& feriado) {
    const QString diaMes = QStringLiteral("%1/%2")
                               .arg(feriado.dia, 2, 10, QLatin1Char('0'))
                               .arg(feriado.mes, 2, 10, QLatin1Char('0'));
    return feriado.ano == 0
               ? diaMes
               : diaMes + QStringLiteral("/%1").arg(feriado.ano, 4, 10, QLatin1Char('0'));
}

// Writes to feriado only after every check has passed, so on false it is unchanged; nome and
// pontoFacultativo are not touched in either case.
bool LerDataDoFeriado(const QString& texto, TipoFeriado& feriado) {
    // One-digit days and months are read too, so "5/3" is accepted and DataDoFeriado later writes
    // it as "05/03".
    static const QRegularExpression forma(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})(?:/([0-9]{4}))?$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch()) return false;
    const int dia = m.captured(1).toInt(), mes = m.captured(2).toInt();
    // With no year the date is tested in 2024, so "29/02" passes while "29/02/2026" fails, and
    // "31/04" fails either way.
    const int ano = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // A day of every year is checked in a leap year, where 29/02 exists.
    if (!QDate(ano == 0 ? 2024 : ano, mes, dia).isValid() || (ano != 0 && ano < 1900)) return false;
    feriado.dia = dia;
    feriado.mes = mes;
    feriado.ano = ano;
    return true;
}

bool MesmaData(const TipoFeriado& a, const TipoFeriado& b) {
    return a.dia == b.dia && a.mes == b.mes && a.ano == b.ano;
}

// An entry for every year has ano 0 and so comes before a dated one of the same day: "25/12", then
// "25/12/2026". Entries with the same date keep their relative order.
void OrdenarFeriados(QList<TipoFeriado>& dias) {
    std::stable_sort(dias.begin(), dias.end(), [](const TipoFeriado& a, const TipoFeriado& b) {
        return std::tuple(a.mes, a.dia, a.ano) < std::tuple(b.mes, b.dia, b.ano);
    });
}

QString TextoDoTipo(const TipoFeriado& feriado) {
    return feriado.pontoFacultativo ? TipoPontoFacultativoTexto : TipoFeriadoTexto;
}

// Writes the entries in the order given and checks nothing. The state's line is written even when
// empty, because the reader takes the first line as the state.
QByteArray TextoDosFeriados(const TabelaDeFeriados& tabela) {
    EscritorLinhas escritor;
    escritor.linha(tabela.uf);
    for (const TipoFeriado& f : tabela.dias) {
        escritor.linha(DataDoFeriado(f));
        escritor.linha(f.nome);
        escritor.linha(TextoDoTipo(f));
    }
    return escritor.bytes();
}

TabelaDeFeriados LerTextoDosFeriados(const QByteArray& bytes) {
    LeitorLinhas leitor = LeitorLinhas::deBytes(bytes, ArqFeriados);
    int numero = 0;
    const auto erro = [&numero](const QString& porque) {
        return ErroVelmora(FraseDeLeitura(ArqFeriados) + QStringLiteral(", linha %1").arg(numero),
                           porque);
    };
    const auto proxima = [&] {
        ++numero;
        return leitor.linha();
    };
    TabelaDeFeriados tabela;
    if (leitor.fim()) return tabela; // an empty file: no state, no days
    tabela.uf = proxima();
    if (!tabela.uf.isEmpty() && !EhUnidadeDaFederacao(tabela.uf))
        throw erro(QStringLiteral("'%1' não é a sigla de um estado").arg(Citacao(tabela.uf)));
    while (!leitor.fim()) {
        TipoFeriado f;
        const QString data = proxima();
        if (!LerDataDoFeriado(data, f))
            throw erro(
                QStringLiteral("'%1' não é uma data dd/mm ou dd/mm/aaaa").arg(Citacao(data)));
        // Spaces alone are refused, but the name is stored untrimmed and its length is measured
        // with any outer spaces.
        f.nome = proxima();
        if (f.nome.trimmed().isEmpty() || f.nome.size() > MaxNomeFeriado)
            throw erro(
                QStringLiteral("o nome do dia deve ter de 1 a %1 caracteres").arg(MaxNomeFeriado));
        const QString tipo = proxima();
        if (tipo != TipoFeriadoTexto && tipo != TipoPontoFacultativoTexto)
            throw erro(QStringLiteral("'%1' não é \"%2\" nem \"%3\"")
                           .arg(Citacao(tipo), TipoFeriadoTexto, TipoPontoFacultativoTexto));
        f.pontoFacultativo = tipo == TipoPontoFacultativoTexto;
        if (tabela.dias.size() == MaxFeriadosDoEscritorio)
            throw erro(
                QStringLiteral("o arquivo tem mais de %1 dias").arg(MaxFeriadosDoEscritorio));
        tabela.dias.append(f);
    }
    // The entries stay in file order; sorting and looking for repeated dates are left to the
    // caller, with OrdenarFeriados and MesmaData.
    return tabela;
}
