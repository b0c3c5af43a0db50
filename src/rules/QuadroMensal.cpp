/*
 * Builds a month's duty sheet in two steps: MontarQuadroMensal gathers the confirmed rosters into
 * a table of members by days, and DisporQuadroMensal lays that table out as pages of positioned
 * texts, tints and lines. The layout paints nothing itself; it returns the pieces and learns text
 * widths only through the function passed to it. Both steps rely on the lists of marks and of day
 * totals having one entry for each day in quadro.dias.
 */
#include "rules/QuadroMensal.h"

#include <QHash>
#include <algorithm>

namespace {

// The mark of a duty on the sheet: the turn's number, or the sequenced code as it is.
QString MarcaDoTurno(const QString& turno) {
    static const QString prefixo = QStringLiteral("Turno ");
    // "Turno 2" becomes "2"; a turn without the prefix is returned unchanged.
    return turno.startsWith(prefixo) ? turno.mid(prefixo.size()) : turno;
}

// The longest start of texto that fits in largura (the whole text when it fits).
QString CortarAteCaber(const QString& texto, int largura,
                       const std::function<int(const QString&, bool)>& medir) {
    if (medir(texto, false) <= largura) return texto;
    // Drops one character at a time from the end, measuring again each time; the result is empty
    // when not even the first character fits.
    qsizetype n = texto.size();
    while (n > 0 && medir(texto.left(n), false) > largura) --n;
    return texto.left(n);
}

} // namespace

QString TituloDoQuadro(int ano, int mes) {
    static const QStringList meses{
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    // A month outside 1..12 is shown as its number instead of indexing past the list.
    const QString nome = mes >= 1 && mes <= 12 ? meses[mes - 1] : QString::number(mes);
    return QStringLiteral("Quadro Mensal - %1 de %2").arg(nome).arg(ano);
}

QString LetraDoDia(int diaDaSemana) {
    static const QString letras = QStringLiteral("STQQSSD");
    // Day 1 is Monday (S, Segunda) and day 7 is Sunday (D, Domingo); any other number gives an
    // empty text.
    return diaDaSemana >= 1 && diaDaSemana <= 7 ? QString(letras[diaDaSemana - 1]) : QString();
}

// A member has one line for the whole month, found by his number, even when he serves in several
// rosters or services; his marks and total add up over all of them. An invalid year or month
// returns a table with no days and no lines.
QuadroMensal MontarQuadroMensal(const QList<EscalaConfirmada>& escalas, int ano, int mes,
                                const Calendario& calendario) {
    QuadroMensal quadro;
    quadro.ano = ano;
    quadro.mes = mes;
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid()) return quadro;
    const int dias = primeiro.daysInMonth();
    const QDate ultimo = primeiro.addDays(dias - 1);
    for (int d = 0; d < dias; ++d) quadro.dias << calendario.dia(primeiro.addDays(d));
    quadro.totaisDoDia.fill(0, dias);

    QList<const EscalaConfirmada*> doMes;
    // Skips replaced records, whose duties would otherwise count beside those of their
    // replacement, and keeps any period that touches the month. One from 25/11 to 05/12 enters
    // both the November and the December sheets; the day test further down splits its duties
    // between them.
    for (const EscalaConfirmada& e : escalas)
        if (e.substituidaPor.isEmpty() && e.ate >= primeiro && e.de <= ultimo) doMes << &e;
    // By service, then by period: a member's line is where he first serves.
    std::stable_sort(doMes.begin(), doMes.end(), [](const auto* a, const auto* b) {
        if (a->servico != b->servico) return a->servico < b->servico;
        return a->de < b->de;
    });

    QHash<QString, qsizetype> linhaDe; // a member's number -> his line
    for (const EscalaConfirmada* e : std::as_const(doMes)) {
        if (!quadro.servicos.contains(e->nomeServico)) quadro.servicos << e->nomeServico;
        // Every member of the roster has his line, with or without duties in the month.
        const int fim = FimDasLinhasDeMembro(*e);
        for (int r = PrimeiraLinhaDeMembro; r < fim && r < e->escala.size(); ++r) {
            const QStringList& linha = e->escala[r];
            if (linha.size() < 2 || linha[0].isEmpty() || linhaDe.contains(linha[0])) continue;
            // The size before the append is the index the new line is about to get.
            linhaDe.insert(linha[0], quadro.linhas.size());
            LinhaDoQuadro nova{linha[0], linha[1], {}, 0};
            nova.marcas.fill(QString(), dias);
            quadro.linhas << nova;
        }
        for (const Plantao& p : PlantoesDaEscala(*e)) {
            if (p.dia < primeiro || p.dia > ultimo) continue;
            auto onde = linhaDe.constFind(p.numero);
            // A duty may belong to a number that no roster row has given a line; it gets one here,
            // so that the totals leave no duty out.
            if (onde == linhaDe.cend()) {
                onde = linhaDe.insert(p.numero, quadro.linhas.size());
                LinhaDoQuadro nova{p.numero, p.nome, {}, 0};
                nova.marcas.fill(QString(), dias);
                quadro.linhas << nova;
            }
            // The reference is taken only after a possible append, which could move the lines in
            // memory.
            LinhaDoQuadro& linha = quadro.linhas[*onde];
            const int d = p.dia.day() - 1;
            QString& marca = linha.marcas[d];
            // Two duties on one day share the cell, as in "1 2", and each counts in the totals, so
            // a total is of duties, not of days.
            if (!marca.isEmpty()) marca += u' ';
            marca += MarcaDoTurno(p.turno);
            ++linha.total;
            ++quadro.totaisDoDia[d];
            ++quadro.total;
        }
    }
    return quadro;
}

int AlturaDaFonteDoQuadro(const QSize& pagina) {
    // The font height follows the page height: 2100 gives 30. The minimum of 1 keeps tiny pages
    // from getting a zero height.
    return std::max(1, pagina.height() / 70);
}

// largura returns the width of a text, its second argument telling bold from regular. It has to
// measure in the units of pagina, with the font height AlturaDaFonteDoQuadro gives, or the columns
// will not match the texts.
QList<PaginaDoQuadro> DisporQuadroMensal(const QuadroMensal& quadro, const QSize& pagina,
                                         const QDate& hoje,
                                         const std::function<int(const QString&, bool)>& largura) {
    const int f = AlturaDaFonteDoQuadro(pagina);
    const int h = f * 17 / 10; // a line of the sheet
    const int margem = pagina.height() / 30;
    const int folga = std::max(1, f / 3);  // between a cell's edge and its text
    const int traco = std::max(1, f / 20); // the width of a grid line
    const int dias = int(quadro.dias.size());
    const int larguraUtil = pagina.width() - 2 * margem;

    // The columns: number, name, the days, the total.
    int larguraNumero = largura(QStringLiteral("Número"), true);
    int larguraNome = largura(QStringLiteral("Nome"), true);
    // Measures the members of all pages, so that the columns stand at the same place on each page.
    for (const LinhaDoQuadro& l : quadro.linhas) {
        larguraNumero = std::max(larguraNumero, largura(l.numero, false));
        larguraNome = std::max(larguraNome, largura(l.nome, false));
    }
    larguraNumero += 2 * folga;
    // A long name may take at most a quarter of the usable width, leaving room for the days;
    // CortarAteCaber shortens what goes beyond it.
    larguraNome = std::min(larguraNome + 2 * folga, larguraUtil / 4);
    const int larguraTotal = largura(QStringLiteral("Total"), true) + 2 * folga;
    // The division rounds down, so the days are equally wide and the few units left over stay
    // blank at the right of the grid.
    const int larguraDia =
        dias > 0 ? std::max(1, (larguraUtil - larguraNumero - larguraNome - larguraTotal) / dias)
                 : 1;
    const int xNome = margem + larguraNumero;
    const int xDias = xNome + larguraNome;
    const int xTotal = xDias + dias * larguraDia;
    const int xFim = xTotal + larguraTotal;

    // The rows: title, services, a gap, two heading rows, the members, the footer.
    const int yCabecalho = margem + 2 * h + h / 2;
    const int yMembros = yCabecalho + 2 * h;
    const int alturaRodape = 3 * h;
    // With a height of 2100, f is 30, h 51 and the margin 70; the members start at 299 and (2100 -
    // 70 - 153 - 299) / 51 gives 30 rows. The minimum of 2 is needed below, where a full last page
    // gives up one member and must still keep one.
    const int cabem = std::max(2, (pagina.height() - margem - alturaRodape - yMembros) / h);

    // The members of each page; the last page keeps a line for the days' totals.
    QList<QPair<int, int>> partes; // first member, how many
    const int membros = int(quadro.linhas.size());
    for (int i = 0; i < membros; i += cabem) partes.append({i, std::min(cabem, membros - i)});
    // Without members there is still one page, with the heading and the totals.
    if (partes.isEmpty()) partes.append({0, 0});
    // A full last page has no row left for the totals, so its last member moves to a new page
    // along with them: with 30 rows a page, 60 members become 30, 29 and 1.
    if (partes.last().second == cabem) {
        --partes.last().second;
        partes.append({membros - 1, 1});
    }

    QString servicos = quadro.servicos.join(QStringLiteral(", "));
    servicos =
        (quadro.servicos.size() > 1 ? QStringLiteral("Serviços: ") : QStringLiteral("Serviço: ")) +
        servicos;
    const int paginas = int(partes.size());
    QList<PaginaDoQuadro> saida;
    for (int p = 0; p < paginas; ++p) {
        PaginaDoQuadro pecas;
        // These three helpers append to the page in call order. Tints are added before the texts
        // and lines that share their area, so drawing the list in order keeps them underneath.
        const auto texto = [&pecas](const QRect& area, const QString& t, bool esquerda,
                                    bool negrito) {
            PecaDoQuadro peca;
            peca.tipo = PecaDoQuadro::Texto;
            peca.area = area;
            peca.texto = t;
            peca.alinharAEsquerda = esquerda;
            peca.negrito = negrito;
            pecas << peca;
        };
        const auto fundo = [&pecas](const QRect& area, int tinta) {
            PecaDoQuadro peca;
            peca.tipo = PecaDoQuadro::Fundo;
            peca.area = area;
            peca.tinta = tinta;
            pecas << peca;
        };
        const auto linha = [&pecas](const QRect& area) {
            PecaDoQuadro peca;
            peca.tipo = PecaDoQuadro::Traco;
            peca.area = area;
            pecas << peca;
        };
        const int primeiro = partes[p].first;
        const int quantos = partes[p].second;
        const bool ultima = p == paginas - 1;
        // Rows of height h in the grid: a last page with 5 members has 2 + 5 + 1 = 8.
        const int linhas = 2 + quantos + (ultima ? 1 : 0); // heading, members, totals
        const int yFim = yCabecalho + linhas * h;

        texto(QRect(margem, margem, larguraUtil, h), TituloDoQuadro(quadro.ano, quadro.mes), false,
              true);
        texto(QRect(margem, margem + h, larguraUtil, h), servicos, false, false);

        // The tints under the grid: the heading rows, then the weekends and holidays.
        fundo(QRect(margem, yCabecalho, xFim - margem, 2 * h), 3);
        for (int d = 0; d < dias; ++d) {
            const DiaDoCalendario& dia = quadro.dias[d];
            const bool feriado =
                dia.tipo == TipoDeDia::Feriado || dia.tipo == TipoDeDia::PontoFacultativo;
            // The tint runs from the heading to the last row. A holiday that falls on a weekend
            // gets the holiday tint, and an optional day off counts as a holiday.
            if (feriado || dia.fimDeSemana)
                fundo(QRect(xDias + d * larguraDia, yCabecalho, larguraDia, yFim - yCabecalho),
                      feriado ? 2 : 1);
        }

        // The heading.
        texto(QRect(margem, yCabecalho, larguraNumero, 2 * h), QStringLiteral("Número"), false,
              true);
        texto(QRect(xNome + folga, yCabecalho, larguraNome - folga, 2 * h), QStringLiteral("Nome"),
              true, true);
        for (int d = 0; d < dias; ++d) {
            const int x = xDias + d * larguraDia;
            texto(QRect(x, yCabecalho, larguraDia, h), QString::number(d + 1), false, true);
            texto(QRect(x, yCabecalho + h, larguraDia, h), LetraDoDia(quadro.dias[d].diaDaSemana),
                  false, false);
        }
        texto(QRect(xTotal, yCabecalho, larguraTotal, 2 * h), QStringLiteral("Total"), false, true);

        // The members.
        for (int i = 0; i < quantos; ++i) {
            const LinhaDoQuadro& l = quadro.linhas[primeiro + i];
            const int y = yMembros + i * h;
            texto(QRect(margem, y, larguraNumero, h), l.numero, false, false);
            // The cut leaves folga free on both sides of the name, while the area itself reaches
            // the column's right edge.
            texto(QRect(xNome + folga, y, larguraNome - folga, h),
                  CortarAteCaber(l.nome, larguraNome - 2 * folga, largura), true, false);
            for (int d = 0; d < dias; ++d)
                if (!l.marcas[d].isEmpty())
                    texto(QRect(xDias + d * larguraDia, y, larguraDia, h), l.marcas[d], false,
                          false);
            texto(QRect(xTotal, y, larguraTotal, h), QString::number(l.total), false, true);
        }
        if (ultima) {
            const int y = yMembros + quantos * h;
            texto(QRect(xNome + folga, y, larguraNome - folga, h), QStringLiteral("Total do dia"),
                  true, true);
            // These totals were summed over the whole month, so they include the members on
            // earlier pages.
            for (int d = 0; d < dias; ++d)
                texto(QRect(xDias + d * larguraDia, y, larguraDia, h),
                      QString::number(quadro.totaisDoDia[d]), false, true);
            texto(QRect(xTotal, y, larguraTotal, h), QString::number(quadro.total), false, true);
        }

        // The grid's lines: under every row, beside every column.
        for (int r = 0; r <= linhas; ++r) {
            if (r == 1) continue; // the day and its letter are one heading
            const int y = r == 0 ? yCabecalho : yCabecalho + r * h;
            linha(QRect(margem, y, xFim - margem, traco));
        }
        for (int x : {margem, xNome, xDias, xTotal, xFim})
            linha(QRect(x, yCabecalho, traco, yFim - yCabecalho));
        // Starts at 1 because the line at xDias, the left edge of the first day, was drawn just
        // above.
        for (int d = 1; d < dias; ++d)
            linha(QRect(xDias + d * larguraDia, yCabecalho, traco, yFim - yCabecalho));

        // The footer: the line to sign, the date, the page.
        const int yRodape = pagina.height() - margem - 2 * h;
        linha(QRect(margem, yRodape + h, larguraUtil / 3, traco));
        texto(QRect(margem, yRodape + h, larguraUtil / 3, h), QStringLiteral("Assinatura"), false,
              false);
        texto(QRect(margem + larguraUtil / 3, yRodape + h, larguraUtil / 3, h),
              QStringLiteral("Data: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")), false, false);
        texto(QRect(margem + 2 * larguraUtil / 3, yRodape + h, larguraUtil / 3, h),
              TextoDaPagina(p + 1, paginas), false, false);
        saida << pecas;
    }
    return saida;
}
