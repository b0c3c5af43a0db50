#include "services/UDadosServ.h"

#include "data/Arquivos.h"
#include "data/Mensagens.h"
#include "data/Resultado.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/OperacoesHorarios.h"
#include "rules/OperacoesServico.h"
#include "rules/TiposServico.h"
#include "services/ControlesServico.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QWidget* W(QWidget* w) {
    return w;
}

} // namespace

TFDadosServ::TFDadosServ() : JanelaServico(QStringLiteral("TFDadosServ")) {
    setWindowTitle(QStringLiteral("Dados de Serviço"));
    resize(760, 440);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CriarTopo());
    CriarCaracteristicas(layout);
    layout->addWidget(CriarPainelTurnos());
    layout->addWidget(CriarPainelSequencia());
    layout->addWidget(CriarPainelHorarios());
    layout->addStretch();
    LarguraParaOsPaineis(*this, {Panel1, Panel2});
    LigarEventos();
}

// The choice of the service and the window's own buttons.
QGridLayout* TFDadosServ::CriarTopo() {
    auto* topo = new QGridLayout;
    Label1 = NovoRotulo(QStringLiteral("Label1"), QStringLiteral("Nome do Serviço"), this);
    CBServicos = new CaixaLista(QStringLiteral("CBServicos"), this);
    CBServicos->setMinimumWidth(260);
    BExcluir = NovoBotao(QStringLiteral("BExcluir"), QStringLiteral("Excluir o Serviço"), this);
    BExcluir->setToolTip(QStringLiteral("Apagará as duas grades"));
    BSair = NovoBotao(QStringLiteral("BSair"), QStringLiteral("Sair"), this);
    Button3 = NovoBotao(QStringLiteral("Button3"), QStringLiteral("Manual"), this);
    BLimparGrd = NovoBotao(QStringLiteral("BLimparGrd"), QStringLiteral("Limpar Grades"), this);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Button1"), this);
    BLimparGrd->hide();
    Button1->hide();
    topo->addWidget(Label1, 0, 0);
    topo->addWidget(CBServicos, 1, 0);
    topo->addWidget(BExcluir, 1, 1);
    topo->setColumnStretch(2, 1);
    topo->addWidget(Button3, 0, 3);
    topo->addWidget(BSair, 1, 3);
    return topo;
}

// The record of the chosen service, SGServicos.
void TFDadosServ::CriarCaracteristicas(QVBoxLayout* layout) {
    Label2 = NovoRotulo(QStringLiteral("Label2"), QStringLiteral("Características "), this);
    layout->addWidget(Label2);
    Servicos = new StringGrid(QStringLiteral("SGServicos"), 10, 2, this);
    Servicos->setFixedRows(1);
    Servicos->setEditavel(true);
    // Seq and the three rests are 2 pixels wide: the user edits name, turns, rest, type and
    // pattern label.
    const int larguras[10] = {32, 200, 50, 46, 2, 170, 60, 2, 2, 2};
    for (int c = 0; c < 10; ++c) Servicos->setColWidth(c, larguras[c]);
    SGServicos = CriarGradeFixa(Servicos, this);
    layout->addWidget(SGServicos);
}

// Posts and rests of a shift service; hidden until one is chosen.
QFrame* TFDadosServ::CriarPainelTurnos() {
    const PainelServico p =
        CriarPainelPostos(QStringLiteral("Label3"), QStringLiteral("Quantidades de Postos"),
                          QStringLiteral("Button4"));
    Label3 = p.titulo;
    Button4 = p.manual;
    p.layout->addWidget(SGQuantPes);
    const PeDosPostos pe =
        CompletarPainelPostos(p, QStringLiteral("Label4"), 100, QStringLiteral("Button2"),
                              QStringLiteral("Alterar dados"));
    Label4 = pe.rotuloFolgas;
    Button2 = pe.gravar;
    return Panel1;
}

// The standard pattern of a sequenced service; hidden until one is chosen, and its
// descriptions until the pattern is filled.
QFrame* TFDadosServ::CriarPainelSequencia() {
    const PainelSequencia p = ConstruirPainelSequencia({
        .nomeTitulo = QStringLiteral("Label5"),
        .titulo = QStringLiteral("Sequência "),
        .nomeManual = QStringLiteral("Button5"),
        .nomeInstrucao = QStringLiteral("Label6"),
        .instrucao = QStringLiteral("1. Preencher o quadro bege com a \"sequência padrão\" do "
                                    "serviço (dia a dia)."),
        .larguraData = 84, // the reference date
        .nomeInstrucaoDescricoes = QStringLiteral("Label7"),
        .instrucaoDescricoes = QStringLiteral("2. As descrições dos códigos utilizados acima  "
                                              "devem constar do quadro verde."),
        .textoGravar = QStringLiteral("Alterar dados "),
    });
    Label5 = p.titulo;
    Button5 = p.manual;
    Label6 = p.instrucao;
    Label7 = p.instrucaoDescricoes;
    BGravar = p.gravar;
    return Panel2;
}

// The clock times of the turns, under the posts; hidden until a shift service is chosen.
QGroupBox* TFDadosServ::CriarPainelHorarios() {
    PHorarios = new QGroupBox(QStringLiteral("Horários dos turnos (opcional, hh:mm)"), this);
    PHorarios->setObjectName(QStringLiteral("PHorarios"));
    auto* grade = new QGridLayout(PHorarios);
    CampoTexto** campos[3][2] = {
        {&EditInicio1, &EditFim1}, {&EditInicio2, &EditFim2}, {&EditInicio3, &EditFim3}};
    for (int t = 0; t < 3; ++t) {
        const QString n = QString::number(t + 1);
        grade->addWidget(NovoRotulo(QStringLiteral("LTurnoHorario") + n,
                                    QStringLiteral("Turno %1: início").arg(n), PHorarios),
                         0, 4 * t);
        *campos[t][0] = new CampoTexto(QStringLiteral("EditInicio") + n, PHorarios,
                                       QStringLiteral("Início do turno %1").arg(n));
        grade->addWidget(*campos[t][0], 0, 4 * t + 1);
        grade->addWidget(
            NovoRotulo(QStringLiteral("LFimHorario") + n, QStringLiteral("fim"), PHorarios), 0,
            4 * t + 2);
        *campos[t][1] = new CampoTexto(QStringLiteral("EditFim") + n, PHorarios,
                                       QStringLiteral("Fim do turno %1").arg(n));
        grade->addWidget(*campos[t][1], 0, 4 * t + 3);
        for (int k = 0; k < 2; ++k) (*campos[t][k])->setFixedWidth(56);
    }
    BGravarHorarios =
        NovoBotao(QStringLiteral("BGravarHorarios"), QStringLiteral("Gravar Horários"), PHorarios);
    grade->addWidget(BGravarHorarios, 0, 12);
    grade->setColumnStretch(13, 1);
    PHorarios->hide();
    return PHorarios;
}

QList<QPair<CampoTexto*, CampoTexto*>> TFDadosServ::CamposDosHorarios() const {
    return {{EditInicio1, EditFim1}, {EditInicio2, EditFim2}, {EditInicio3, EditFim3}};
}

// The times the service has, in the fields of its turns; the fields of turns it has not,
// hidden.
void TFDadosServ::MostrarHorarios(int servico) {
    const auto campos = CamposDosHorarios();
    const int turnos = std::clamp(VetServ[servico].Turnos, 0, 3);
    for (int t = 1; t <= 3; ++t) {
        const HorarioDoTurno* h = HorariosDosTurnos().horario(servico, t);
        campos[t - 1].first->setText(h ? TextoDoHorario(h->inicio) : QString());
        campos[t - 1].second->setText(h ? TextoDoHorario(h->fim) : QString());
        for (QWidget* w :
             {W(campos[t - 1].first), W(campos[t - 1].second),
              W(PHorarios->findChild<QLabel*>(QStringLiteral("LTurnoHorario%1").arg(t))),
              W(PHorarios->findChild<QLabel*>(QStringLiteral("LFimHorario%1").arg(t)))})
            w->setVisible(t <= turnos);
    }
}

void TFDadosServ::BGravarHorariosClick() {
    if (!ServicoEmMaos()) return;
    const int turnos = std::clamp(VetServ[ServEscolhido].Turnos, 0, 3);
    QList<QPair<QString, QString>> horarios;
    const auto campos = CamposDosHorarios();
    for (int t = 0; t < turnos; ++t)
        horarios.append({campos[t].first->text(), campos[t].second->text()});
    if (MostrarResultado(GravarHorariosDoServico(ServEscolhido, horarios)))
        MostrarHorarios(ServEscolhido);
}

void TFDadosServ::LigarEventos() {
    Ligar(BGravarHorarios, &QPushButton::clicked, this, [this] { BGravarHorariosClick(); });
    Ligar(CBServicos, &CaixaLista::aberta, this, [this] { CBServicosDropDown(); });
    Ligar(CBServicos, &CaixaLista::escolhido, this, [this] { CBServicosSelect(); });
    Ligar(BLimparGrd, &QPushButton::clicked, this, [this] { BLimparGrdClick(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Ligar(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Ligar(BGravar, &QPushButton::clicked, this, [this] { BGravarClick(); });
    Ligar(BExcluir, &QPushButton::clicked, this, [this] { BExcluirClick(); });
    Ligar(BSair, &QPushButton::clicked, this, [this] { BSairClick(); });
    Ligar(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TFDadosServ::FormCreate() {
    RotularQuantPes(*QuantPes);
    Descricao->setCell(0, 0, QStringLiteral("Código"));
    SeqTur->setCell(0, 0, QStringLiteral("Turnos e Folgas"));
    AtualizarListaServicos(*CBServicos);
    CBServicos->setCurrentIndex(-1);
}

void TFDadosServ::FormShow() {
    // Opened from the main window: no service chosen yet for the delete button.
    ServEscolhido = 0;
    EscolhaCompleta = false;
}

void TFDadosServ::FormActivate() {
    if (VoltaDoManual) { // back from the manual: everything stays as the user left it
        VoltaDoManual = false;
        return;
    }
    for (QWidget* w : {W(Label3), W(Label5), W(Label6), W(Label7), W(SGQuantPes), W(SGGuia),
                       W(SGDescricao), W(Panel1), W(Panel2), W(PHorarios)})
        w->hide();
}

void TFDadosServ::CBServicosDropDown() {
    LerServicos();
    AtualizarListaServicos(*CBServicos);
    RotularQuantPes(*QuantPes);
}

void TFDadosServ::BLimparGrdClick() {
    for (int r = 1; r < QuantPes->rowCount(); ++r)
        for (int c = 1; c <= 7; ++c) QuantPes->setCell(c, r, QString());
    for (int c = 1; c <= 10; ++c) Guia->setCell(c, 0, QString());
    // Every row, not only those in view: a service with fewer codes than the one shown before
    // must not inherit the rest of its list.
    for (int r = 1; r <= MaxDescricao + 1; ++r) {
        Descricao->setCell(0, r, QString());
        Descricao->setCell(1, r, QString());
    }
}

void TFDadosServ::CBServicosSelect() {
    const int n = ServicoDaLista(*CBServicos);
    if (n == 0) return;
    // A service that cannot be used is not chosen: the window stays as it was.
    if (!MostrarResultado(TornarServicoAtual(n))) {
        QSignalBlocker bloqueio(CBServicos);
        CBServicos->setCurrentIndex(EscolhaCompleta ? ServEscolhido - 1 : -1);
        return;
    }
    EscolhaCompleta = false;
    BLimparGrdClick();
    ServEscolhido = n;
    const TipoServ& serv = VetServ[n];
    QuantPes->setRowCount(std::clamp(serv.Turnos, 0, 3) + 1);
    ServParaGrade(n, *Servicos);
    if (n <= MaxServ) QuantPesParaGrade(n, *QuantPes); // "Sem serviço" has no posts

    // What goes is hidden before what comes shows: both panels shown at once, even for a
    // moment, would grow the window for good and leave a gap where the other panel was.
    if (serv.Seq != QStringLiteral("0")) {
        for (QWidget* w : {W(Label3), W(SGQuantPes), W(SGDescricao), W(Panel1), W(PHorarios)})
            w->hide();
        for (QWidget* w : {W(Label5), W(Label6), W(SGGuia), W(Panel2)}) w->show();
        ResSeqParaGrade(*Guia, 0); // the reference date and the pattern, loaded by the choice
        LerArqDescricao();
        DescricaoParaGrade(*Descricao, n);
    } else {
        for (QWidget* w : {W(Label5), W(Label6), W(Label7), W(SGGuia), W(SGDescricao), W(Panel2)})
            w->hide();
        for (QWidget* w : {W(Label3), W(SGQuantPes), W(Panel1), W(PHorarios)}) w->show();
        MostrarHorarios(n);
        Edit1->setText(QString::number(serv.FolgaTur1));
        Edit2->setText(QString::number(serv.FolgaTur2));
        Edit3->setText(QString::number(serv.FolgaTur3));
        Button1Click();
    }
    if (n == SemServico) {
        for (QWidget* w : {W(Label3), W(SGQuantPes), W(Panel1), W(PHorarios)}) w->hide();
    } else {
        QuantPes->setFixedRows(1);
    }
    EscolhaCompleta = true;
}

void TFDadosServ::Button1Click() {
    DesenharFolgas(TurnosServAtual);
}

// The service the alteration writes: chosen since the window was opened and still in use.
bool TFDadosServ::ServicoEmMaos() {
    const int n = ServEscolhido;
    if (n < 1 || n > MaxServ || !EscolhaCompleta || VetServ[n].NomeServ.isEmpty()) {
        Dialogos::atual().mensagem(TextoEscolhaServico);
        return false;
    }
    return true;
}

void TFDadosServ::Button2Click() {
    if (!ServicoEmMaos()) return;
    const Resultado r = AlterarServicoDeTurnos(
        ServEscolhido, TextosDasFolgas({Edit1, Edit2, Edit3}), *Servicos, *QuantPes);
    if (!MostrarResultado(r)) return;
    // The service chosen is the current one: with other turns a day it is made current again,
    // so that the turns and the counters in memory are those just written.
    if (ServAtual == ServEscolhido && TurnosServAtual != VetServ[ServEscolhido].Turnos)
        MostrarResultado(TornarServicoAtual(ServEscolhido));
    AtualizarListaServicos(*CBServicos);
    MostrarHorarios(ServEscolhido); // the fields of the turns it has now
}

void TFDadosServ::BGravarClick() {
    if (!ServicoEmMaos()) return;
    if (MostrarResultado(AlterarServicoSequenciado(ServEscolhido, *Servicos, *Guia, *Descricao)))
        AtualizarListaServicos(*CBServicos);
}

void TFDadosServ::BExcluirClick() {
    const QString pergunta = PerguntaDaExclusaoDoServico(ServEscolhido);
    if (pergunta.isEmpty() || !Dialogos::atual().pergunta(pergunta)) return;
    if (!MostrarResultado(ExcluirServico(ServEscolhido, *QuantPes, *Guia))) return;
    Servicos->limparTudo();
    Descricao->limparTudo();
    MostrarHorarios(ServEscolhido); // a freed slot has no turns
    AtualizarListaServicos(*CBServicos);
}

void TFDadosServ::BSairClick() {
    Fechar();
}

void TFDadosServ::Button3Click() {
    AbrirManualVoltando(QStringLiteral("006"));
}
