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

QString Campo(const QString& texto) {
    static const QString especiais = QStringLiteral(";\"\r\n");
    for (QChar ch : texto)
        if (especiais.contains(ch))
            return u'"' + QString(texto).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return texto;
}

} // namespace

TabelaCsv TabelaDaEscala(const StringGrid& escalar, const StringGrid* falta) {
    int colunas = 2;
    while (!escalar.cell(colunas, 0).isEmpty()) ++colunas;

    QStringList datas{QStringLiteral("Número"), QStringLiteral("Nome")};
    QStringList dias{QString(), QStringLiteral("Dia")};
    for (int c = 2; c < colunas; ++c) {
        const QDate dia =
            DataDoTurnoComoData(StrToInt(escalar.cell(c, 1)), StrToInt(escalar.cell(c, 0)));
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
    QString texto;
    for (qsizetype b = 0; b < blocos.size(); ++b) {
        if (b > 0) texto += QStringLiteral("\r\n");
        for (const QStringList& linha : blocos[b]) {
            QStringList campos;
            for (const QString& campo : linha) campos << Campo(campo);
            texto += campos.join(u';') + QStringLiteral("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
}

void TabelaNaGrade(const TabelaCsv& tabela, StringGrid& grade) {
    grade.limparTudo();
    int colunas = 1;
    for (const QStringList& linha : tabela) colunas = std::max(colunas, int(linha.size()));
    grade.setRowCount(std::max(1, int(tabela.size())));
    grade.setColCount(colunas);
    for (int r = 0; r < tabela.size(); ++r)
        for (int c = 0; c < tabela[r].size(); ++c) grade.setCell(c, r, tabela[r][c]);
}
