/*
 * Keeps text that the data files cannot hold out of a grid, at two points. The validator on the
 * cell editor stops characters while they are typed, and setData checks the finished text again,
 * which also covers writes that use no editor.
 */
#include "GradeTexto1252.h"

#include "ArquivoTexto.h"
#include "Controles.h"
#include "Texto1252Validador.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

bool GradeTexto1252::aceitavel(const QString& texto) {
    // Codes below 0x20 include the tab as well as the line breaks.
    for (const QChar c : texto)
        if (c.unicode() < 0x20) return false;
    return Texto1252::representavel(texto);
}

bool GradeTexto1252::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    // Only edited text is checked; values for other roles go straight to StringGrid.
    if (papel == Qt::EditRole && !aceitavel(valor.toString())) return false;
    return StringGrid::setData(indice, valor, papel);
}

namespace {

// Draws through the view's own delegate; only the editor is its own.
class DelegadoTexto1252 : public QStyledItemDelegate {
public:
    DelegadoTexto1252(QAbstractItemDelegate* desenho, QObject* pai)
        : QStyledItemDelegate(pai), m_desenho(desenho) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        m_desenho->paint(pintor, opcao, indice);
    }
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        return m_desenho->sizeHint(opcao, indice);
    }
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
        // The cast gives null for an editor that is not a line edit, which then gets no validator.
        // The validator belongs to the field and is deleted with it.
        if (auto* campo = qobject_cast<QLineEdit*>(editor))
            campo->setValidator(new Texto1252Validador(campo));
        return editor;
    }

private:
    QAbstractItemDelegate* m_desenho;
};

} // namespace

void ValidarDigitacao1252(Grade& visao) {
    // The view's present delegate is read before it is replaced. setItemDelegate does not delete
    // the old one, and the new delegate goes on drawing through it without owning it, so it must
    // live as long as the view.
    visao.setItemDelegate(new DelegadoTexto1252(visao.itemDelegate(), &visao));
}

void VisaoCompacta(Grade& visao) {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPointSizeF(7.5);
    visao.setFont(fonte);
    visao.setTextElideMode(Qt::ElideNone);
    visao.setWordWrap(false);
}
