#include "widgets/Janela.h"

#include "data/Erros.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "widgets/Acessibilidade.h"
#include "widgets/Dialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QList<Janela*> g_pilha;
} // namespace

Janela::Janela(const QString& classe, QWidget* pai) : QDialog(pai) {
    InstalarAcessibilidade();
    setObjectName(classe.startsWith(u'T') ? classe.mid(1) : classe);
}

void Janela::NomearControles() {
    if (m_nomeada) return;
    m_nomeada = true;
    NomearPelosRotulos(*this);
    DarMnemonicos(*this);
}

const QList<Janela*>& Janela::pilhaModal() {
    return g_pilha;
}

namespace {
const QString TeclaDeSaida = QStringLiteral("Tecla: Esc");

bool EhDeSaida(const QPushButton* botao) {
    const QString legenda = SemMnemonico(botao->text());
    return legenda == QLatin1String("Sair") || legenda.startsWith(QLatin1String("Sair "));
}

// The button shown and enabled whose caption is (or begins with) the text: what F1 (the
// window's "Manual") and Ctrl+P (its "Imprimir...") click.
QPushButton* BotaoComLegenda(const QWidget& janela, const QString& legenda, bool inicio) {
    for (QPushButton* botao : janela.findChildren<QPushButton*>()) {
        const QString texto = SemMnemonico(botao->text());
        if ((inicio ? texto.startsWith(legenda) : texto == legenda) &&
            botao->isVisibleTo(&janela) && botao->isEnabled())
            return botao;
    }
    return nullptr;
}
} // namespace

// Qt gives a dialog a default button that Enter clicks; the program's windows have none, so
// Enter typed in a field never saves or deletes by accident. The exit buttons say their key.
static void SemBotaoPadrao(QWidget* janela) {
    for (QPushButton* botao : janela->findChildren<QPushButton*>()) {
        botao->setAutoDefault(false);
        botao->setDefault(false);
        if (EhDeSaida(botao) && botao->toolTip().isEmpty()) botao->setToolTip(TeclaDeSaida);
    }
}

// Each opening starts from the window's first control, not from where the last one left the
// focus (not a keyboard entry into it: no field takes it as a click).
static void FocarPrimeiro(QWidget& janela) {
    // The control with the focus is marked from the start, as after a first Tab: the keyboard
    // user sees where he is as soon as the window opens.
    janela.setAttribute(Qt::WA_KeyboardFocusChange);
    for (QWidget* w = janela.nextInFocusChain(); w && w != &janela; w = w->nextInFocusChain())
        if (w->window() == &janela && w->isVisibleTo(&janela) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}

QPushButton* Janela::BotaoDeSaida() const {
    for (QPushButton* botao : findChildren<QPushButton*>())
        if (EhDeSaida(botao) && botao->isVisibleTo(this) && botao->isEnabled()) return botao;
    return nullptr;
}

void Janela::reject() {
    if (!m_aberta) return;
    if (QPushButton* sair = BotaoDeSaida())
        sair->click();
    else
        Fechar();
}

namespace {
// What the window manager adds around a window (title bar, borders), before the window has
// been shown and its frame is known.
constexpr QSize MolduraEstimada{16, 40};
} // namespace

bool Janela::CaberEm(const QRect& area) {
    if (area.isEmpty() || !layout()) return m_rolagem != nullptr;
    const QSize moldura = isVisible() && frameGeometry().size() != size()
                              ? frameGeometry().size() - size()
                              : MolduraEstimada;
    const QSize cabe = area.size() - moldura;
    if (!m_rolagem) {
        // The least size as shown: the controls polished by the style, the layout up to date.
        ensurePolished();
        layout()->invalidate();
        layout()->activate();
        const QSize minimo = layout()->totalMinimumSize();
        if (minimo.width() > cabe.width() || minimo.height() > cabe.height()) Rolar();
    }
    // A window larger than the area (its size set for a smaller text) shrinks into it.
    const QSize tamanho = size().boundedTo(cabe);
    if (tamanho != size()) resize(tamanho);
    // Its frame inside the area: centred where it would leave it.
    const QRect janela(pos(), tamanho + moldura);
    if (!area.contains(janela)) {
        const QSize folga = area.size() - janela.size();
        move(area.topLeft() + QPoint(folga.width() / 2, folga.height() / 2));
    }
    return m_rolagem != nullptr;
}

void Janela::Rolar() {
    // The layout, with the controls it places, moves to the scrolled content.
    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("ConteudoDaJanela"));
    conteudo->setLayout(layout());
    m_rolagem = new QScrollArea(this);
    m_rolagem->setObjectName(QStringLiteral("RolagemDaJanela"));
    m_rolagem->setFrameShape(QFrame::NoFrame);
    m_rolagem->setWidgetResizable(true);
    m_rolagem->setWidget(conteudo);
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(m_rolagem);
    // The least size the old layout gave the window goes with it.
    setMinimumSize(0, 0);
}

void Janela::CaberNaTela() {
    // The offscreen platform's screen is nominal (800x600) and holds windows of any size: no
    // window is off a screen there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    const QScreen* tela = screen();
    if (!tela) tela = QGuiApplication::primaryScreen();
    if (tela) CaberEm(tela->availableGeometry());
}

void Janela::MostrarModal() {
    if (m_aberta) return;
    SemBotaoPadrao(this);
    m_aberta = true;
    g_pilha.append(this);
    setWindowModality(Qt::ApplicationModal);
    NomearControles();
    Despachar([this] { FormShow(); });
    CaberNaTela();
    show();
    raise();
    activateWindow();
    FocarPrimeiro(*this); // FormActivate may put it elsewhere
    Despachar([this] { FormActivate(); });
    Dialogos::atual().executarModal(*this);
    if (m_aberta) Encerrar(); // the loop ended some other way (the program is ending)
    g_pilha.removeAll(this);
    if (!g_pilha.isEmpty()) {
        Janela* anterior = g_pilha.last();
        Despachar([anterior] { anterior->FormActivate(); });
    }
}

void Janela::Mostrar() {
    if (m_aberta) return;
    SemBotaoPadrao(this);
    m_aberta = true;
    m_principal = true;
    NomearControles();
    Despachar([this] { FormShow(); });
    CaberNaTela();
    show();
    setAttribute(
        Qt::WA_KeyboardFocusChange); // the focus marked from the start, as in FocarPrimeiro
    Despachar([this] { FormActivate(); });
}

void Janela::Fechar() {
    if (!m_aberta) return;
    bool fechar = true;
    Despachar([&] { fechar = FormCloseQuery(); });
    if (fechar) Encerrar();
}

void Janela::Encerrar() {
    if (!m_aberta) return;
    Despachar([this] { FormClose(); });
    m_aberta = false;
    hide();
    emit fechada();
}

void Janela::keyPressEvent(QKeyEvent* evento) {
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier; // the keypad's Enter
    if (enter && modificadores == Qt::NoModifier)
        if (auto* botao = qobject_cast<QPushButton*>(focusWidget()); botao && botao->isEnabled()) {
            botao->click();
            return;
        }
    // F1: the window's manual; Ctrl+P: its printout.
    QPushButton* atalho = nullptr;
    if (evento->key() == Qt::Key_F1 && modificadores == Qt::NoModifier)
        atalho = BotaoComLegenda(*this, QStringLiteral("Manual"), false);
    else if (evento->matches(QKeySequence::Print))
        atalho = BotaoComLegenda(*this, QStringLiteral("Imprimir"), true);
    if (atalho) {
        atalho->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Janela::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    Fechar();
}

void AtualizarGrades() {
    // The grids of the windows (those with a widget among their owners), then the counters.
    // Held by QPointer: a refresh may destroy a grid.
    QList<QPointer<StringGrid>> grades;
    for (StringGrid* g : StringGrid::Todas()) grades.append(g);
    for (const QPointer<StringGrid>& g : grades) {
        if (!g) continue;
        QObject* dono = g->parent();
        while (dono && !dono->isWidgetType()) dono = dono->parent();
        if (dono) g->atualizarVisao();
    }
    SGResSv().atualizarVisao();
}

void Despachar(const std::function<void()>& handler) {
    try {
        // A handler that opens a window runs that window's handlers inside its own: they do
        // not take the place its conversions named.
        const LocalDoErro semLocal{QString()};
        handler();
    } catch (const ErroVelmora& erro) {
        Dialogos::atual().mensagem(erro.mensagem());
    } catch (const std::exception& erro) {
        Dialogos::atual().mensagem(QString::fromUtf8(erro.what()));
    }
    // A handler inside a modal window runs nested in the handler that opened it, so the grids
    // are refreshed after every handler, not only the outermost.
    AtualizarGrades();
}
