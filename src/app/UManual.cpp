/*
 * Shows the text manual in a list, one row per line, opened at the section that the global
 * CodManual names. Each activation reads the file again from the working folder, decodes it,
 * widens the window to fit and then looks for the section. When the file is absent, the same list
 * carries an explanation instead.
 */
#include "app/UManual.h"

#include "data/ArquivoTexto.h"
#include "data/UGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <algorithm>

TFManual::TFManual() : Janela(QStringLiteral("TFManual")) {
    setWindowTitle(QStringLiteral("Manual"));
    resize(661, 472);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Manual"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrito = Label1->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 4);
    Label1->setFont(negrito);
    layout->addWidget(Label1);
    LBManual = new QListWidget(this);
    LBManual->setObjectName(QStringLiteral("LBManual"));
    LBManual->setMinimumSize(601, 377);
    LBManual->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    layout->addWidget(LBManual);
}

// The byte order mark chooses the encoding and is cut off before decoding; left in, it would
// become part of the first line and spoil the comparison of its first three characters with
// CodManual. Bytes without a mark are read as Windows-1252.
QStringList LinhasDoManual(const QByteArray& bytes) {
    QString texto;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        texto = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        texto = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        texto = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    } else {
        texto = Texto1252::decodificar(bytes);
    }
    // Pairs go first: replacing lone returns before them would turn each "\r\n" into two breaks
    // and add blank lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    // Drops just the empty piece after a final break: "a\n\n" keeps "a" and one blank line. An
    // empty file gives no lines.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

QStringList LinhasSemManual(const QString& pasta) {
    return {QStringLiteral("O manual não está na pasta de dados:"),
            QStringLiteral("   ") +
                QDir::toNativeSeparators(QDir(pasta).filePath(QStringLiteral("Manual.Txt"))),
            QString(),
            QStringLiteral("Ele vem com o programa: copie-o de uma pasta de dados que o tenha ou"),
            QStringLiteral("crie uma pasta de dados nova, que o recebe.")};
}

void TFManual::FormActivate() {
    // Hidden while it is filled and positioned; both ways out of the method must show it again.
    LBManual->hide();
    LBManual->clear();
    // A folder without the manual (removed by hand, brought from elsewhere) says so here, where
    // the user looked for it.
    const QString arquivo = QStringLiteral("Manual.Txt");
    if (!QFileInfo(arquivo).isFile()) {
        LBManual->addItems(LinhasSemManual(QDir::currentPath()));
        LBManual->show();
        return;
    }
    const QStringList linhas = LinhasDoManual(LerArquivoBruto(arquivo));
    LBManual->addItems(linhas);
    // As wide as its longest line, so that no line needs the horizontal scroll, within the
    // screen (a larger text makes it wider).
    const QFontMetrics medidas(LBManual->font());
    int maior = 0;
    for (const QString& linha : linhas) maior = std::max(maior, medidas.horizontalAdvance(linha));
    // What the window needs beyond the text: frame and margins, the vertical scroll bar and 8
    // pixels to spare. With a window of 661, a viewport of 620 and a bar of 16 this is 65, so a
    // line of 700 asks for 765.
    const int extra = width() - LBManual->viewport()->width() +
                      LBManual->verticalScrollBar()->sizeHint().width() + 8;
    int largura = std::max(width(), maior + extra);
    if (const QScreen* tela = screen())
        largura = std::min(largura, tela->availableGeometry().width());
    // Only ever widens, so a size the user enlarged is kept.
    if (largura > width()) resize(largura, height());
    // The first line starting with the code wins and is put at the top; with no match the list is
    // left without a chosen row.
    for (int i = 0; i < LBManual->count(); ++i) {
        if (LBManual->item(i)->text().left(3) == CodManual) {
            LBManual->setCurrentRow(i);
            LBManual->scrollToItem(LBManual->item(i), QAbstractItemView::PositionAtTop);
            break;
        }
    }
    LBManual->show();
}
