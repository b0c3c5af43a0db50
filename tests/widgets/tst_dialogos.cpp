// The program's questions as a person meets them: "Sim" and "Não", and neither Enter nor Esc
// says yes to a question that destroys data.

#include "widgets/Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

class TstDialogos : public QObject {
    Q_OBJECT
private slots:
    void botoesEmPortugues() {
        std::unique_ptr<QMessageBox> caixa(
            NovaPergunta(QStringLiteral("Tem certeza que quer excluir este serviço?"), nullptr));
        QStringList textos;
        for (QAbstractButton* b : caixa->buttons()) textos << b->text();
        textos.sort();
        QCOMPARE(textos, (QStringList{QStringLiteral("Não"), QStringLiteral("Sim")}));
        QCOMPARE(caixa->defaultButton()->text(), QStringLiteral("Não"));
        QCOMPARE(caixa->escapeButton()->text(), QStringLiteral("Não"));
    }

    // The real box, answered through the keyboard or a click, as a person does.
    void resposta_data() {
        QTest::addColumn<int>("tecla"); // 0: a click on "Sim"
        QTest::addColumn<bool>("sim");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
        QTest::newRow("clique em Sim") << 0 << true;
    }
    void resposta() {
        QFETCH(int, tecla);
        QFETCH(bool, sim);
        bool respondida = false;
        QTimer::singleShot(0, this, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(caixa);
            respondida = true;
            if (tecla)
                QTest::keyClick(caixa, Qt::Key(tecla));
            else
                caixa->button(QMessageBox::Yes)->click();
        });
        DialogosQt dialogos;
        QCOMPARE(dialogos.pergunta(QStringLiteral("Todos os arquivos serão apagados")), sim);
        QVERIFY(respondida);
    }
};

QTEST_MAIN(TstDialogos)
#include "tst_dialogos.moc"
