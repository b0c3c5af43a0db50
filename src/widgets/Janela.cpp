#include "widgets/Janela.h"

#include "data/Erros.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "widgets/Dialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>

namespace {
QList<Janela*> g_pilha;
} // namespace

Janela::Janela(const QString& classe, QWidget* pai) : QDialog(pai) {
    setObjectName(classe.startsWith(u'T') ? classe.mid(1) : classe);
}

const QList<Janela*>& Janela::pilhaModal() {
    return g_pilha;
}

// Qt gives a dialog a default button that Enter clicks; the program's windows have none, so
// Enter typed in a field never saves or deletes by accident.
static void SemBotaoPadrao(QWidget* janela) {
    for (QPushButton* botao : janela->findChildren<QPushButton*>()) {
        botao->setAutoDefault(false);
        botao->setDefault(false);
    }
}

void Janela::MostrarModal() {
    if (m_aberta) return;
    SemBotaoPadrao(this);
    m_aberta = true;
    g_pilha.append(this);
    setWindowModality(Qt::ApplicationModal);
    Despachar([this] { FormShow(); });
    show();
    raise();
    activateWindow();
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
    Despachar([this] { FormShow(); });
    show();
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
