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
void PercorrerColunas(const StringGrid& escalar, QStringList& linhas, int turnos,
                      PorColuna porColuna) {
    for (int c = 2; !escalar.cellRef(c, 0).isEmpty(); ++c) {
        const int turno = StrToInt(escalar.cellRef(c, 1));
        const QDate dia = DataDoTurnoComoData(turno, StrToInt(escalar.cellRef(c, 0)), turnos);
        if (turno == 1) AbrirDia(linhas, dia);
        porColuna(c, turno);
    }
}

// This roster's duties per counters row, added up apart and written into the report's counters
// grid at once (also when a turn that is no number stops the report).
class ContagemDaEscala {
public:
    explicit ContagemDaEscala(StringGrid& relatorio) : m_relatorio(relatorio) {}
    // One duty of turn turno in counters row k: Total and the turn's count.
    void contar(int k, int turno) {
        const int tot = ColResSv::Tot(turno);
        if (tot > ColResSv::Total && tot < ColResSv::Quantas) {
            m_contagem[k][ColResSv::Total] += 1;
            m_contagem[k][tot] += 1;
            return;
        }
        // A turn typed by hand outside 1 to 9 counts in a column of the grid as it stands (and
        // a column with no number stops the report).
        gravar();
        ContarServico(m_relatorio, k, turno);
        for (int col = ColResSv::Total; col < ColResSv::Quantas; ++col)
            m_contagem[k][col] = StrToInt(m_relatorio.cellRef(col, k));
    }
    void gravar() const {
        for (int r = 1; r <= MaxPes; ++r)
            for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
                m_relatorio.setCell(c, r, IntToStr(m_contagem[r][c]));
    }

private:
    StringGrid& m_relatorio;
    std::array<std::array<qint64, ColResSv::Quantas>, MaxPes + 1> m_contagem{};
};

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
                                const StringGrid& res, StringGrid& relatorio, int turnos) {
    LimparGrade(relatorio, 1, 1);
    QHash<QString, QList<int>> linhasDoNumero;
    for (int r = 1; r <= MaxPes; ++r) {
        relatorio.setCell(ColResSv::Numero, r, res.cell(ColResSv::Numero, r));
        linhasDoNumero[res.cell(ColResSv::Numero, r)].append(r);
    }
    for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
        relatorio.setCell(c, 0, res.cell(c, 0));

    ContagemDaEscala contagem(relatorio);
    try {
        const int ultima = UltimaLinhaDeIntegrante(escalar);
        const QList<QString> nomes = NomesDasLinhas(escalar, ultima);
        QList<QList<int>> contadoresDaLinha(ultima + 1);
        for (int r = 2; r <= ultima; ++r)
            contadoresDaLinha[r] = linhasDoNumero.value(escalar.cellRef(0, r));

        QStringList linhas{TituloRelatorio};
        PercorrerColunas(escalar, linhas, turnos, [&](int c, int turno) {
            linhas << QStringLiteral("Turno ") + IntToStr(turno) + QStringLiteral(":");
            for (int r = 2; r <= ultima; ++r) {
                if (!EhMarca(escalar.cellRef(c, r))) continue;
                linhas << nomes[r];
                for (int k : contadoresDaLinha[r]) contagem.contar(k, turno);
            }
            const QString& faltando = falta.cellRef(c, 0);
            if (faltando.startsWith(u'-'))
                linhas << QStringLiteral("Escalado(s) além dos postos: ") + faltando.mid(1) +
                              QStringLiteral(" pessoa(s)");
            else if (!faltando.isEmpty())
                linhas << QStringLiteral("Falta escalar: ") + faltando +
                              QStringLiteral(" pessoa(s)");
        });
        contagem.gravar();
        return linhas;
    } catch (...) {
        contagem.gravar();
        throw;
    }
}

QStringList LinhasRelatorioSeq(const StringGrid& escalar) {
    QStringList linhas{TituloRelatorio};
    const int ultima = UltimaLinhaDeIntegrante(escalar);
    const QList<QString> nomes = NomesDasLinhas(escalar, ultima);
    PercorrerColunas(escalar, linhas, 1, [&](int c, int) { // one turn a day
        for (int r = 2; r <= ultima; ++r) {
            const QString& codigo = escalar.cellRef(c, r);
            if (codigo.isEmpty()) continue;
            linhas << nomes[r] + QStringLiteral(": ") + codigo;
        }
    });
    return linhas;
}

RelatorioDaEscala CalcularRelatorio(const StringGrid& escalar, const StringGrid* falta,
                                    const StringGrid& contadores, StringGrid& contagem,
                                    int turnos) {
    RelatorioDaEscala r;
    if (falta) {
        r.linhas = LinhasRelatorioServ(escalar, *falta, contadores, contagem, turnos);
        r.resumo = ResumoDaEscalaServ(escalar, turnos);
    } else {
        r.linhas = LinhasRelatorioSeq(escalar);
        r.resumo = ResumoDaEscalaSeq(escalar);
    }
    r.escala = TabelaDaEscala(escalar, falta, falta ? turnos : 1);
    return r;
}

int UnidadeDaImpressao(int escala, int larguraDaPagina) {
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    return int(std::nearbyint(double(escala) * double(larguraDaPagina) / 2400.0));
}

QString SubtituloDaImpressao(const QString& servico, const QStringList& linhas) {
    QString primeiro, ultimo;
    for (qsizetype i = 1; i < linhas.size(); ++i)
        if (linhas[i - 1].isEmpty() && !linhas[i].isEmpty()) {
            const QString dia = linhas[i].section(QStringLiteral(" - "), 0, 0);
            if (primeiro.isEmpty()) primeiro = dia;
            ultimo = dia;
        }
    QString texto = servico.trimmed();
    if (!primeiro.isEmpty()) texto += QStringLiteral(" - de %1 a %2").arg(primeiro, ultimo);
    return texto;
}

QString TextoDaPagina(int pagina, int paginas) {
    return QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas);
}

namespace {

// The days of the report: from the third line on, each run of lines between empty ones.
QList<QStringList> DiasDoRelatorio(const QStringList& linhas) {
    QList<QStringList> dias;
    bool novo = true;
    for (qsizetype i = 2; i < linhas.size(); ++i) {
        if (linhas[i].isEmpty()) {
            novo = true;
            continue;
        }
        if (novo) dias.append(QStringList());
        novo = false;
        dias.last() << linhas[i];
    }
    return dias;
}

// Where the lines go: the columns of the pages, top to bottom, left to right.
class Colunas {
public:
    Colunas(int k, const QSize& pagina, int larguraDaColuna)
        : m_k(k), m_topo(285 * k), m_limite(pagina.height() - 150 * k), m_y(m_topo) {
        const int util = pagina.width() - 200 * k + EntreColunas * k;
        m_quantas = std::max(1, util / std::max(1, larguraDaColuna));
        m_passo = std::max(larguraDaColuna, util / m_quantas);
    }
    bool vazia() const { return m_y == m_topo; }
    // Whether n more lines end above the bottom margin.
    bool cabe(int n) const { return m_y + (n - 1) * 50 * m_k + AlturaDaFonte(m_k) <= m_limite; }
    void proxima() {
        if (++m_coluna == m_quantas) {
            m_coluna = 0;
            ++m_pagina;
        }
        m_y = m_topo;
    }
    void escrever(QList<TextoImpresso>& textos, const QString& texto) {
        textos.append({texto, 100 * m_k + m_coluna * m_passo, m_y, m_pagina});
        m_y += 50 * m_k;
    }
    void separar() { m_y += 25 * m_k; }

    static constexpr int EntreColunas = 60;

private:
    int m_k, m_topo, m_limite, m_y;
    int m_quantas = 1, m_passo = 0, m_coluna = 0, m_pagina = 1;
};

const QString Continuacao = QStringLiteral(" (continuação)");

// The width of the columns' texts: the widest line, the first day line with " (continuação)"
// included.
int MaisLarga(const QList<QStringList>& dias, const LarguraDoTexto& largura) {
    int maisLarga = 0;
    for (const QStringList& dia : dias)
        for (const QString& l : dia) maisLarga = std::max(maisLarga, largura(l));
    if (!dias.isEmpty())
        maisLarga = std::max(maisLarga, largura(dias.first().first() + Continuacao));
    return maisLarga;
}

// The report's days in the columns of the pages, each day in one column unless it is longer.
QList<TextoImpresso> DisporDias(const QList<QStringList>& dias, int k, const QSize& pagina,
                                int maisLarga) {
    QList<TextoImpresso> corpo;
    if (k <= 0) {
        // A scale that leaves no room (0 or less) lays every text at its point, on one page.
        for (const QStringList& dia : dias)
            for (const QString& l : dia) corpo.append({l, 100 * k, 285 * k, 1});
        return corpo;
    }
    Colunas colunas(k, pagina, maisLarga + Colunas::EntreColunas * k);
    for (const QStringList& dia : dias) {
        if (!colunas.vazia() && !colunas.cabe(int(dia.size()))) colunas.proxima();
        for (qsizetype i = 0; i < dia.size(); ++i) {
            // Only a day longer than a column is split: it goes on under its day line.
            if (i > 0 && !colunas.vazia() && !colunas.cabe(1)) {
                colunas.proxima();
                colunas.escrever(corpo, dia.first() + Continuacao);
            }
            colunas.escrever(corpo, dia[i]);
        }
        colunas.separar();
    }
    return corpo;
}

// A text cut to the width given, "…" at its end, when it is wider (a name of hundreds of
// characters would run off the page).
QString CortadoNaLargura(const QString& texto, int util, const LarguraDoTexto& largura) {
    if (util <= 0 || largura(texto) <= util) return texto;
    const QString reticencias = QStringLiteral("…");
    qsizetype cabe = 0, naoCabe = texto.size(); // the longest start that fits, by halves
    while (naoCabe - cabe > 1) {
        const qsizetype meio = (cabe + naoCabe) / 2;
        (largura(texto.left(meio) + reticencias) <= util ? cabe : naoCabe) = meio;
    }
    return texto.left(cabe) + reticencias;
}

} // namespace

QList<TextoImpresso> DisporImpressao(const QStringList& linhas, const QString& subtitulo, int k,
                                     const QSize& pagina, const LarguraDoTexto& largura) {
    QList<QStringList> dias = DiasDoRelatorio(linhas);
    // Between the page's margins.
    const int util = pagina.width() - 200 * k;
    for (QStringList& dia : dias)
        for (QString& l : dia) l = CortadoNaLargura(l, util, largura);
    const QString subtituloNaPagina = CortadoNaLargura(subtitulo, util, largura);
    const QList<TextoImpresso> corpo = DisporDias(dias, k, pagina, MaisLarga(dias, largura));
    int paginas = 1;
    for (const TextoImpresso& t : corpo) paginas = std::max(paginas, t.pagina);
    const int meio = pagina.width() / 2;
    QList<TextoImpresso> textos;
    for (int p = 1; p <= paginas; ++p) {
        const QString numero = TextoDaPagina(p, paginas);
        textos.append({TituloImpressao, meio - largura(TituloImpressao) / 2, 150 * k, p});
        textos.append({subtituloNaPagina, meio - largura(subtituloNaPagina) / 2, 205 * k, p});
        textos.append({numero, pagina.width() - 100 * k - largura(numero), 150 * k, p});
        for (const TextoImpresso& t : corpo)
            if (t.pagina == p) textos.append(t);
    }
    return textos;
}
