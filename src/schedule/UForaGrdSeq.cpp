/*
 * Lists the members of sequenced services who still have no row in their service's sequence table,
 * and shows them in a read-only window. ListarForaDaGrade does the search over the global tables
 * and fills the grid; the window calls it in FormActivate, so the list is rebuilt at each
 * activation, and then fits the grid's height to the rows found.
 */
#include "schedule/UForaGrdSeq.h"

#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"
#include "widgets/Navegacao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kLarguras[3] = {64, 164, 108};

// Searches whatever table VetResSeq holds at the moment, so the service's file must be read first.
// Numbers are compared as text.
bool TemLinhaNaSequencia(const QString& numero) {
    for (int r = 1; r <= MaxResSeq; ++r)
        if (VetResSeq[r][0] == numero) return true;
    return false;
}

} // namespace

int ListarForaDaGrade(StringGrid& grade) {
    grade.limparTudo();
    grade.setCell(0, 0, QStringLiteral("Número"));
    grade.setCell(1, 0, QStringLiteral("Nome"));
    grade.setCell(2, 0, QStringLiteral("Serviço"));
    int linha = 1;
    for (int s = 1; s <= SemServico; ++s) {
        const TipoServ& servico = VetServ[s];
        // Skips slots with no kind of sequence as well as shift services, whose members have
        // counters instead of a sequence table.
        if (servico.Seq.isEmpty() || servico.Seq == QLatin1String("0")) continue;
        int n = 0;
        {
            // The inner block limits this error context to the conversion of Cod; a failure in the
            // file read below is not blamed on it.
            const LocalDoErro local(QStringLiteral("no Cod do serviço \"%1\" (arquivo %2)")
                                        .arg(servico.NomeServ, ArqServicos));
            n = Conversao::StrToInt(servico.Cod);
        }
        // Replaces the table in VetResSeq, once per service and before its members are tested; the
        // slot read comes from Cod, not from the loop index.
        LerArqResSeq(n);
        for (int i = 1; i <= MaxPes; ++i) {
            const TipoPes& p = VetPes[i];
            if (p.Servico != servico.Cod || TemLinhaNaSequencia(p.Numero)) continue;
            grade.setCell(0, linha, p.Numero);
            grade.setCell(1, linha, p.Nome);
            grade.setCell(2, linha, servico.NomeServ);
            ++linha;
        }
    }
    // This is the next free row: 1 when nobody is missing from a table, 4 after three members.
    return linha;
}

TFForaGrdSeq::TFForaGrdSeq() : Janela(QStringLiteral("TFForaGrdSeq")) {
    setWindowTitle(QStringLiteral("Integrantes Fora da Grade Sequencial"));
    resize(460, 520);
    Label1 = NovoRotulo(QStringLiteral("Label1"),
                        QStringLiteral("Integrantes dos Serviços Sequenciais ainda não escaláveis"),
                        this);
    QFont negrito = Label1->font();
    negrito.setBold(true);
    Label1->setFont(negrito);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Sair"), this);
    Button2 = NovoBotao(QStringLiteral("Button2"), QStringLiteral("Manual"), this);

    auto* topo = new QHBoxLayout;
    topo->addWidget(Label1);
    topo->addStretch();
    topo->addWidget(Button2);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(CriarGrade(), 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(baixo);

    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

Grade* TFForaGrdSeq::CriarGrade() {
    SGForaGRDSeq = new StringGrid(QStringLiteral("SGForaGRDSeq"), 3, 2, this);
    SGForaGRDSeq->setFixedCols(1);
    SGForaGRDSeq->setFixedRows(1);
    // The widths must be set before larguraTotal() is used below to fix the width of the view.
    for (int c = 0; c < 3; ++c) SGForaGRDSeq->setColWidth(c, kLarguras[c]);
    VisaoForaGRDSeq = new Grade(SGForaGRDSeq, this);
    VisaoForaGRDSeq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VisaoForaGRDSeq->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VisaoForaGRDSeq->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    VisaoForaGRDSeq->verticalHeader()->setDefaultSectionSize(AlturaDaLinhaForaGrd - 1);
    // As wide as its columns are drawn at the grid's font, so that "Serviço" reads whole.
    const int barra = 18;
    VisaoForaGRDSeq->setFixedWidth(VisaoForaGRDSeq->larguraTotal() + barra);
    return VisaoForaGRDSeq;
}

void TFForaGrdSeq::FormActivate() {
    const int linha = ListarForaDaGrade(*SGForaGRDSeq);
    // Keeps one empty row after the last member. With three members linha is 4, giving 5 rows and
    // a maximum height of 140 pixels; with none, 2 rows and 56 pixels.
    SGForaGRDSeq->setRowCount(linha + 1);
    // The list is as tall as its rows; a window too small for it scrolls it.
    VisaoForaGRDSeq->setMaximumHeight(AlturaDaLinhaForaGrd * (linha + 1));
}

void TFForaGrdSeq::Button1Click() {
    Fechar();
}

void TFForaGrdSeq::Button2Click() {
    AbrirManual(QStringLiteral("016"));
}
