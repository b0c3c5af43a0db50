#include "widgets/Acessibilidade.h"

#include "widgets/Controles.h"
#include "widgets/GraficoDeBarras.h"
#include "widgets/Janela.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

// A window, a panel or a group as a screen reader sees it: its children are the widgets
// shown in it (a hidden one is not there for the user).
class RecipienteAcessivel : public QAccessibleWidget {
public:
    RecipienteAcessivel(QWidget* w, QAccessible::Role papel) : QAccessibleWidget(w, papel) {}

    int childCount() const override { return int(Visiveis().size()); }
    QAccessibleInterface* child(int indice) const override {
        const QList<QWidget*> filhos = Visiveis();
        return indice >= 0 && indice < filhos.size()
                   ? QAccessible::queryAccessibleInterface(filhos[indice])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* filho) const override {
        if (!filho || !filho->object() || !filho->object()->isWidgetType()) return -1;
        return int(Visiveis().indexOf(static_cast<QWidget*>(filho->object())));
    }

private:
    QList<QWidget*> Visiveis() const {
        QList<QWidget*> filhos;
        for (QObject* o : widget()->children())
            if (o->isWidgetType())
                if (auto* w = static_cast<QWidget*>(o); !w->isWindow() && !w->isHidden())
                    filhos << w;
        return filhos;
    }
};

// The program's window: the main one is a window, every other a dialog.
class JanelaAcessivel : public RecipienteAcessivel {
public:
    explicit JanelaAcessivel(Janela* janela) : RecipienteAcessivel(janela, QAccessible::Dialog) {}
    QAccessible::Role role() const override {
        return static_cast<const Janela*>(widget())->principal() ? QAccessible::Window
                                                                 : QAccessible::Dialog;
    }
};

// A group: named by its title.
class GrupoAcessivel : public RecipienteAcessivel {
public:
    explicit GrupoAcessivel(QGroupBox* grupo) : RecipienteAcessivel(grupo, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return TextoDoRotulo(static_cast<const QGroupBox*>(widget())->title());
        return RecipienteAcessivel::text(t);
    }
};

QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
    if (!objeto || !objeto->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(objeto);
    if (classe == QLatin1String("Janela")) return new JanelaAcessivel(static_cast<Janela*>(w));
    if (classe == QLatin1String("QGroupBox")) return new GrupoAcessivel(static_cast<QGroupBox*>(w));
    // A plain panel (a page, a frame of controls), and the widgets drawn by the program.
    if (classe == QLatin1String("QWidget") || classe == QLatin1String("QFrame"))
        return new RecipienteAcessivel(w, qobject_cast<GraficoDeBarras*>(w) ? QAccessible::Chart
                                                                            : QAccessible::Client);
    return nullptr;
}

// A control a caption can name.
bool Nomeavel(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const GraficoDeBarras*>(w);
}

void NomearNoLeiaute(QLayout& leiaute) {
    QLabel* rotulo = nullptr; // the caption laid just before
    for (int i = 0; i < leiaute.count(); ++i) {
        QLayoutItem* item = leiaute.itemAt(i);
        if (QLayout* dentro = item->layout()) {
            NomearNoLeiaute(*dentro);
            rotulo = nullptr;
            continue;
        }
        QWidget* w = item->widget();
        if (!w) continue; // a spacing
        if (auto* r = qobject_cast<QLabel*>(w); r && !TextoDoRotulo(r->text()).isEmpty()) {
            rotulo = r;
            continue;
        }
        if (rotulo && Nomeavel(w)) {
            if (w->accessibleName().isEmpty()) w->setAccessibleName(TextoDoRotulo(rotulo->text()));
            if (!rotulo->buddy() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
                rotulo->setBuddy(w);
        }
        rotulo = nullptr;
    }
}

} // namespace

QString SemMnemonico(const QString& legenda) {
    if (!legenda.contains(u'&')) return legenda;
    QString texto;
    for (qsizetype i = 0; i < legenda.size(); ++i) {
        if (legenda[i] == u'&' && i + 1 < legenda.size()) ++i; // "&&" is one "&"
        texto += legenda[i];
    }
    return texto;
}

QString TextoDoRotulo(const QString& legenda) {
    QString texto = SemMnemonico(legenda).simplified();
    if (texto.endsWith(u':')) texto.chop(1);
    return texto.trimmed();
}

namespace {

// Where the mnemonic goes in a caption: the first word's initial not taken, then any letter
// not taken (a to z: Alt with an accented letter is not on every keyboard); -1 when none is left.
qsizetype LugarDoMnemonico(const QString& legenda, const QSet<QChar>& tomadas) {
    const auto livre = [&](qsizetype i) {
        const QChar c = legenda[i].toLower();
        return c >= u'a' && c <= u'z' && !tomadas.contains(c);
    };
    for (qsizetype i = 0; i < legenda.size(); ++i)
        if ((i == 0 || !legenda[i - 1].isLetterOrNumber()) && livre(i)) return i;
    for (qsizetype i = 0; i < legenda.size(); ++i)
        if (livre(i)) return i;
    return -1;
}

// The letter a caption already has, if any.
QChar Mnemonico(const QString& legenda) {
    for (qsizetype i = 0; i + 1 < legenda.size(); ++i) {
        if (legenda[i] != u'&') continue;
        if (legenda[i + 1] != u'&') return legenda[i + 1].toLower();
        ++i;
    }
    return {};
}

} // namespace

void DarMnemonicos(QWidget& janela) {
    QList<QAbstractButton*> botoes;
    QList<QLabel*> rotulos;
    QSet<QChar> tomadas;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        QString legenda;
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            botoes << b;
            legenda = b->text();
        } else if (auto* r = qobject_cast<QLabel*>(w); r && r->buddy()) {
            rotulos << r;
            legenda = r->text();
        }
        if (const QChar c = Mnemonico(legenda); !c.isNull()) tomadas.insert(c);
    }
    // Buttons of one caption (the "Manual" of each page) share one letter: only the one shown
    // answers it.
    QHash<QString, QString> dadas;
    const auto dar = [&](const QString& legenda) {
        if (legenda.isEmpty() || !Mnemonico(legenda).isNull()) return legenda;
        if (const auto dada = dadas.constFind(legenda); dada != dadas.constEnd()) return *dada;
        QString texto = legenda;
        const qsizetype i = LugarDoMnemonico(texto, tomadas);
        if (i >= 0) {
            tomadas.insert(texto[i].toLower());
            texto.insert(i, u'&');
        }
        dadas.insert(legenda, texto);
        return texto;
    };
    // The fields' captions first: a field is reached by its caption's letter.
    for (QLabel* r : rotulos)
        if (r->textFormat() != Qt::RichText) r->setText(dar(r->text()));
    for (QAbstractButton* b : botoes) b->setText(dar(b->text()));
}

void InstalarAcessibilidade() {
    static const bool instalada = [] {
        QAccessible::installFactory(&Fabrica);
        return true;
    }();
    (void)instalada;
}

namespace {

// What each grid or list of the program holds, for one that no caption names: a screen reader says
// it instead of an unnamed table.
QString NomeDaGrade(const QString& nome) {
    static const QHash<QString, QString> nomes{
        {QStringLiteral("SGResSv"), QStringLiteral("Quantidades dos integrantes")},
        {QStringLiteral("SGResumo"), QStringLiteral("Resumo da escala")},
        {QStringLiteral("SGServicos"), QStringLiteral("Serviços")},
        {QStringLiteral("SGSeqTur"), QStringLiteral("Sequência dos turnos")},
        {QStringLiteral("SGRelatorio"), QStringLiteral("Relatório")},
        {QStringLiteral("LBRelatorio"), QStringLiteral("Relatório")},
        {QStringLiteral("LBAlteracoes"), QStringLiteral("Alterações da escala")},
        {QStringLiteral("SGQuantPes"), QStringLiteral("Postos por dia e turno")},
        {QStringLiteral("SGPosNaSeq"), QStringLiteral("Posições na sequência")},
        {QStringLiteral("SGIndividual"), QStringLiteral("Sequência do integrante")},
        {QStringLiteral("SGGuia"), QStringLiteral("Guia da sequência")},
        {QStringLiteral("SGForaGRDSeq"), QStringLiteral("Integrantes fora da sequência")},
        {QStringLiteral("SGFaltaEscalar"), QStringLiteral("Faltando escalar")},
        {QStringLiteral("SGEscalar"), QStringLiteral("Escala")},
        {QStringLiteral("SGEscala"), QStringLiteral("Escala")},
        {QStringLiteral("SGDescricao"), QStringLiteral("Descrição dos códigos")},
        {QStringLiteral("SGCadPesCol"), QStringLiteral("Integrantes")},
        {QStringLiteral("SGEscalas"), QStringLiteral("Escalas confirmadas")},
        {QStringLiteral("SGQuem"), QStringLiteral("Quem estava de serviço")},
        {QStringLiteral("SGPlantoes"), QStringLiteral("Plantões do integrante")},
        {QStringLiteral("SGTurnos"), QStringLiteral("Plantões por turno")},
        {QStringLiteral("SGMeses"), QStringLiteral("Plantões por mês")},
        {QStringLiteral("SGForaEscala"), QStringLiteral("Afastamentos")},
        {QStringLiteral("SGAntiga"), QStringLiteral("Afastamentos anteriores")},
    };
    return nomes.value(nome);
}

} // namespace

void NomearPelosRotulos(QWidget& janela) {
    if (janela.layout()) NomearNoLeiaute(*janela.layout());
    for (QWidget* w : janela.findChildren<QWidget*>())
        if (w->layout() && w->layout()->parent() == w) NomearNoLeiaute(*w->layout());
    for (QAbstractItemView* grade : janela.findChildren<QAbstractItemView*>())
        if (grade->accessibleName().isEmpty())
            grade->setAccessibleName(NomeDaGrade(grade->objectName()));
}
