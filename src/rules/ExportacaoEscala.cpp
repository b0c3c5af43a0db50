#include "rules/ExportacaoEscala.h"

#include "data/Conversao.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

#include <algorithm>

using Conversao::StrToInt;

namespace {

// Cells 0 .. colunas - 1 of a row of a grid.
QStringList LinhaDaGrade(const StringGrid& grade, int linha, int colunas) {
    QStringList campos;
    campos.reserve(colunas);
    for (int c = 0; c < colunas; ++c) campos << grade.cellRef(c, linha);
    return campos;
}

char16_t Unidade(QChar c) {
    return c.unicode();
}
char16_t Unidade(char c) {
    return char16_t(uchar(c));
}

// A text a spreadsheet reads as a formula: it begins with "=", "+", "-" or "@" and is not a
// number. A lone sign is no formula (the summary writes "-" for a spread it cannot tell).
template <class Texto> bool PareceFormula(const Texto& campo) {
    if (campo.isEmpty()) return false;
    const auto c = [&campo](qsizetype i) { return Unidade(campo[i]); };
    if (c(0) == u'=' || c(0) == u'@') return true;
    if ((c(0) != u'+' && c(0) != u'-') || campo.size() == 1) return false;
    // A number: a sign, digits, and a decimal part after "," or ".".
    qsizetype i = 1;
    const auto digitos = [&] {
        const qsizetype inicio = i;
        while (i < campo.size() && c(i) >= u'0' && c(i) <= u'9') ++i;
        return i > inicio;
    };
    if (!digitos()) return true;
    if (i < campo.size() && (c(i) == u',' || c(i) == u'.')) {
        ++i;
        if (!digitos()) return true;
    }
    return i != campo.size();
}

template <class Texto> bool PrecisaDeApostrofo(const Texto& campo) {
    qsizetype i = 0;
    while (i < campo.size() && Unidade(campo[i]) == u'\'') ++i;
    return PareceFormula(campo.sliced(i));
}

// A field as it is: between quotes, its quotes doubled, when it holds the separator, a quote
// or a line break.
void AcrescentarCampo(QString& texto, const QString& campo) {
    const auto especial = [](QChar ch) {
        return ch == u';' || ch == u'"' || ch == u'\r' || ch == u'\n';
    };
    if (std::none_of(campo.begin(), campo.end(), especial)) {
        texto += campo;
        return;
    }
    // For example, the field 5" x;y is written as "5"" x;y", and LinhasDoCsv turns it back into
    // the same text.
    texto += u'"';
    for (QChar ch : campo) {
        if (ch == u'"') texto += u'"';
        texto += ch;
    }
    texto += u'"';
}

} // namespace

TabelaCsv TabelaDaEscala(const StringGrid& escalar, const StringGrid* falta, int turnos) {
    int colunas = 2;
    while (!escalar.cell(colunas, 0).isEmpty()) ++colunas;

    QStringList datas{QStringLiteral("Número"), QStringLiteral("Nome")};
    QStringList dias{QString(), QStringLiteral("Dia")};
    for (int c = 2; c < colunas; ++c) {
        const QDate dia =
            DataDoTurnoComoData(StrToInt(escalar.cell(c, 1)), StrToInt(escalar.cell(c, 0)), turnos);
        datas << Conversao::DateToStr(dia);
        dias << DiaDaSemana(DiaDaSemanaDe(dia));
    }
    TabelaCsv tabela{datas, dias, LinhaDaGrade(escalar, 1, colunas)};
    tabela[2][0].clear(); // the cell above the numbers holds nothing the window shows
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    for (int r = 2; r <= ultima; ++r)
        if (!escalar.cell(0, r).isEmpty()) tabela << LinhaDaGrade(escalar, r, colunas);
    if (falta) {
        tabela << LinhaDaGrade(escalar, LinhaDosPostos(escalar), colunas);
        tabela << LinhaDaGrade(*falta, 0, colunas);
    }
    return tabela;
}

QByteArray TextoCsv(const QList<TabelaCsv>& blocos) {
    // A roster of 200 members over a month is some 20 000 fields: room made once.
    qsizetype tamanho = 0;
    for (const TabelaCsv& bloco : blocos)
        for (const QStringList& linha : bloco)
            for (const QString& campo : linha) tamanho += campo.size() + 1;
    QString texto;
    texto.reserve(tamanho + tamanho / 16 + 2 * blocos.size());
    for (qsizetype b = 0; b < blocos.size(); ++b) {
        if (b > 0) texto += QLatin1String("\r\n");
        for (const QStringList& linha : blocos[b]) {
            for (qsizetype c = 0; c < linha.size(); ++c) {
                if (c > 0) texto += u';';
                AcrescentarCampo(texto, ComoTextoDePlanilha(linha[c]));
            }
            texto += QLatin1String("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
}

QString ComoTextoDePlanilha(const QString& campo) {
    return PrecisaDeApostrofo(campo) ? u'\'' + campo : campo;
}

QByteArrayView SemApostrofoDePlanilha(QByteArrayView campo) {
    return campo.startsWith('\'') && PrecisaDeApostrofo(campo.sliced(1)) ? campo.sliced(1) : campo;
}

void TabelaNaGrade(const TabelaCsv& tabela, StringGrid& grade) {
    grade.limparTudo();
    int colunas = 1;
    // Rows may differ in width; the widest sets the columns.
    for (const QStringList& linha : tabela) colunas = std::max(colunas, int(linha.size()));
    grade.setRowCount(std::max(1, int(tabela.size())));
    grade.setColCount(colunas);
    for (int r = 0; r < tabela.size(); ++r)
        for (int c = 0; c < tabela[r].size(); ++c) grade.setCell(c, r, tabela[r][c]);
}
