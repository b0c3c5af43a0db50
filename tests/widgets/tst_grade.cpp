// The grid view: what a person types into a cell must be text the data files can hold.

#include "data/StringGrid.h"
#include "widgets/Controles.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TstGrade : public QObject {
    Q_OBJECT
private slots:
    void digitacao_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("acentos do arquivo") << QStringLiteral("Férias ção") << true;
        QTest::newRow("euro") << QStringLiteral("€") << true;
        QTest::newRow("vazio") << QString() << true;
        QTest::newRow("fora do arquivo") << QStringLiteral("Ωmega") << false;
        QTest::newRow("quebra de linha") << QStringLiteral("a\nb") << false;
    }
    void digitacao() {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        QWidget janela;
        StringGrid grade(QStringLiteral("SGTeste"), 3, 3, &janela);
        grade.setEditavel(true);
        grade.setCell(1, 1, QStringLiteral("antes"));
        Grade visao(&grade, &janela);
        QSignalSpy editadas(&visao, &Grade::editada);
        visao.digitar(1, 1, texto);
        QCOMPARE(grade.cell(1, 1), aceito ? texto : QStringLiteral("antes"));
        QCOMPARE(editadas.size(), aceito ? 1 : 0);
    }

    void editorRecusaAoDigitar() {
        QWidget janela;
        StringGrid grade(QStringLiteral("SGTeste"), 3, 3, &janela);
        grade.setEditavel(true);
        Grade visao(&grade, &janela);
        QWidget* editor =
            visao.itemDelegate()->createEditor(visao.viewport(), {}, grade.index(1, 1));
        auto* campo = qobject_cast<QLineEdit*>(editor);
        QVERIFY(campo && campo->validator());
        QString texto = QStringLiteral("Ω");
        int posicao = 0;
        QCOMPARE(campo->validator()->validate(texto, posicao), QValidator::Invalid);
        delete editor;
    }
};

QTEST_MAIN(TstGrade)
#include "tst_grade.moc"
