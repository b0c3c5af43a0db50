#include "rules/RelatorioEscala.h"

#include "data/Conversao.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

#include <QHash>
#include <array>
#include <cmath>

using Conversao::IntToStr;
using Conversao::StrToInt;

namespace {

// The empty line and the day line that open each day of the report.
void AbrirDia(QStringList& linhas, const QDate& dia) {
    linhas << QString();
    linhas << Conversao::DateToStr(dia) + QStringLiteral(" - ") + DiaDaSemana(DiaDaSemanaDe(dia));
}

// Walks the roster's columns in order, from column 2 to the first without a day, opening the
// day in the report at every turn 1, and hands each column and its turn to porColuna.
template <class PorColuna>
void PercorrerColunas(const StringGrid& escalar, QStringList& linhas, PorColuna porColuna) {
    for (int c = 2; !escalar.cellRef(c, 0).isEmpty(); ++c) {
        const int turno = StrToInt(escalar.cellRef(c, 1));
        const QDate dia = DataDoTurnoComoData(turno, StrToInt(escalar.cellRef(c, 0)));
        if (turno == 1) AbrirDia(linhas, dia);
        porColuna(c, turno);
    }
}

} // namespace

// "numero - nome" of each roster row, built once: a member has a line for every duty.
QList<QString> NomesDasLinhas(const StringGrid& escalar, int ultima) {
    const IndicePessoal pessoal;
    QList<QString> nomes(ultima + 1);
    for (int r = 2; r <= ultima; ++r) {
        const QString& numero = escalar.cellRef(0, r);
        const int i = pessoal.registro(numero);
        nomes[r] = numero + QStringLiteral(" - ") + (i == 0 ? QString() : VetPes[i].Nome);
    }
    return nomes;
}

QStringList LinhasRelatorioServ(const StringGrid& escalar, const StringGrid& falta,
                                StringGrid& relatorio) {
    const StringGrid& res = SGResSv();
    LimparGrade(relatorio, 1, 1);
    QHash<QString, QList<int>> linhasDoNumero;
    for (int r = 1; r <= MaxPes; ++r) {
        relatorio.setCell(ColResSv::Numero, r, res.cell(ColResSv::Numero, r));
        linhasDoNumero[res.cell(ColResSv::Numero, r)].append(r);
    }
    for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
        relatorio.setCell(c, 0, res.cell(c, 0));

    // The duties are counted apart and written into the grid once, also when a turn that is no
    // number stops the report.
    std::array<std::array<qint64, ColResSv::Quantas>, MaxPes + 1> contagem{};
    const auto gravar = [&] {
        for (int r = 1; r <= MaxPes; ++r)
            for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
                relatorio.setCell(c, r, IntToStr(contagem[r][c]));
    };
    try {
        const int ultima = UltimaLinhaDeIntegrante(escalar);
        const QList<QString> nomes = NomesDasLinhas(escalar, ultima);
        QList<QList<int>> contadoresDaLinha(ultima + 1);
        for (int r = 2; r <= ultima; ++r)
            contadoresDaLinha[r] = linhasDoNumero.value(escalar.cellRef(0, r));

        QStringList linhas{TituloRelatorio};
        PercorrerColunas(escalar, linhas, [&](int c, int turno) {
            linhas << QStringLiteral("Turno ") + IntToStr(turno) + QStringLiteral(":");
            for (int r = 2; r <= ultima; ++r) {
                if (!EhMarca(escalar.cellRef(c, r))) continue;
                linhas << nomes[r];
                for (int k : contadoresDaLinha[r]) {
                    const int tot = ColResSv::Tot(turno);
                    if (tot > ColResSv::Total && tot < ColResSv::Quantas) {
                        contagem[k][ColResSv::Total] += 1;
                        contagem[k][tot] += 1;
                    } else {
                        // A turn typed by hand outside 1 to 9 counts in a column of the grid
                        // as it stands (and a column with no number stops the report).
                        gravar();
                        ContarServico(relatorio, k, turno);
                        for (int col = ColResSv::Total; col < ColResSv::Quantas; ++col)
                            contagem[k][col] = StrToInt(relatorio.cellRef(col, k));
                    }
                }
            }
            if (!falta.cellRef(c, 0).isEmpty())
                linhas << QStringLiteral("Falta escalar: ") + falta.cell(c, 0) +
                              QStringLiteral(" pessoa(s)");
        });
        gravar();
        return linhas;
    } catch (...) {
        gravar();
        throw;
    }
}

QStringList LinhasRelatorioSeq(const StringGrid& escalar) {
    QStringList linhas{TituloRelatorio};
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    const QList<QString> nomes = NomesDasLinhas(escalar, ultima);
    PercorrerColunas(escalar, linhas, [&](int c, int) {
        for (int r = 2; r <= ultima; ++r) {
            const QString& codigo = escalar.cellRef(c, r);
            if (codigo.isEmpty()) continue;
            linhas << nomes[r] + QStringLiteral(": ") + codigo;
        }
    });
    return linhas;
}

int UnidadeDaImpressao(int escala, int larguraDaPagina) {
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    return int(std::nearbyint(double(escala) * double(larguraDaPagina) / 2400.0));
}

QList<TextoImpresso> DisporImpressao(const QStringList& linhas, int k, int alturaDaPagina) {
    QList<TextoImpresso> textos;
    int pagina = 1;
    const int topo = 150 * k + 80 * k;
    const int limite = alturaDaPagina - 150 * k;
    textos.append({TituloImpressao, 950 * k, 150 * k, pagina});
    int y = topo;
    for (qsizetype i = 2; i < linhas.size(); ++i) {
        // A new page only when this one already holds a line, so a tiny page still ends.
        if (k > 0 && y > topo && y + AlturaDaFonte(k) > limite) {
            ++pagina;
            textos.append({TituloImpressao, 950 * k, 150 * k, pagina});
            y = topo;
        }
        textos.append({linhas[i], 100 * k, y, pagina});
        y += 50 * k;
    }
    return textos;
}
