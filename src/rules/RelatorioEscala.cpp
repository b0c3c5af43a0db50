#include "rules/RelatorioEscala.h"

#include "data/Conversao.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

#include <QHash>
#include <cmath>

using Conversao::IntToStr;
using Conversao::StrToInt;

namespace {

// The empty line and the day line that open each day of the report.
void AbrirDia(QStringList& linhas, const QDate& dia) {
    linhas << QString();
    linhas << Conversao::DateToStr(dia) + QStringLiteral(" - ") + DiaDaSemana(DiaDaSemanaDe(dia));
}

} // namespace

QStringList LinhasRelatorioServ(const StringGrid& escalar, const StringGrid& falta,
                                StringGrid& relatorio) {
    const StringGrid& res = SGResSv();
    LimparGrade(relatorio, 1, 1);
    QHash<QString, QList<int>> linhasDoNumero;
    for (int r = 1; r <= MaxPes; ++r) {
        relatorio.setCell(ColResSv::Numero, r, res.cell(ColResSv::Numero, r));
        linhasDoNumero[res.cell(ColResSv::Numero, r)].append(r);
        for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
            relatorio.setCell(c, r, QStringLiteral("0"));
    }
    for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
        relatorio.setCell(c, 0, res.cell(c, 0));

    QStringList linhas{TituloRelatorio};
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    for (int c = 2; !escalar.cell(c, 0).isEmpty(); ++c) {
        const int turno = StrToInt(escalar.cell(c, 1));
        const QDate dia = DataDoTurnoComoData(turno, StrToInt(escalar.cell(c, 0)));
        if (turno == 1) AbrirDia(linhas, dia);
        linhas << QStringLiteral("Turno ") + IntToStr(turno) + QStringLiteral(":");
        for (int r = 2; r <= ultima; ++r) {
            if (!EhMarca(escalar.cell(c, r))) continue;
            const QString numero = escalar.cell(0, r);
            linhas << numero + QStringLiteral(" - ") + NomeDoIntegrante(numero);
            for (int k : linhasDoNumero.value(numero)) ContarServico(relatorio, k, turno);
        }
        if (!falta.cell(c, 0).isEmpty())
            linhas << QStringLiteral("Falta escalar: ") + falta.cell(c, 0) +
                          QStringLiteral(" pessoa(s)");
    }
    return linhas;
}

QStringList LinhasRelatorioSeq(const StringGrid& escalar) {
    QStringList linhas{TituloRelatorio};
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    for (int c = 2; !escalar.cell(c, 0).isEmpty(); ++c) {
        const int turno = StrToInt(escalar.cell(c, 1));
        const QDate dia = DataDoTurnoComoData(turno, StrToInt(escalar.cell(c, 0)));
        if (turno == 1) AbrirDia(linhas, dia);
        for (int r = 2; r <= ultima; ++r) {
            const QString codigo = escalar.cell(c, r);
            if (codigo.isEmpty()) continue;
            const QString numero = escalar.cell(0, r);
            linhas << numero + QStringLiteral(" - ") + NomeDoIntegrante(numero) +
                          QStringLiteral(": ") + codigo;
        }
    }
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
