// The built-in calendar against an independent holiday library (date-holidays, installed by
// ./test.sh for the tests only, run here offline through node), for every year 2011 to 2040:
// the national holidays, the pontos facultativos and each state's own holidays. Where the two
// differ, the difference is one the law explains, listed below with its reason; any other
// difference, either way, fails.

#include "rules/Calendario.h"

#include <QProcess>
#include <QSet>
#include <QtTest>

namespace {

constexpr int Primeiro = 2011, Ultimo = 2040;

// One holiday as either side gives it: "UF;AAAA-MM-DD" (UF empty: national) and, for the
// pontos facultativos, "UF;AAAA-MM-DD;ponto".
using Chaves = QSet<QString>;

QString Chave(const QString& uf, const QDate& dia, bool ponto) {
    return uf + u';' + dia.toString(Qt::ISODate) + (ponto ? QStringLiteral(";ponto") : QString());
}

// The library's output, read: public holidays; optional and bank days as pontos facultativos.
// A state's list there holds the national days too: they are taken out, as ours are apart.
Chaves DaBiblioteca(const QStringList& linhas) {
    Chaves nacionais, todas;
    for (const QString& linha : linhas) {
        const QStringList c = linha.split(u';');
        if (c.size() < 4) continue;
        const QDate dia = QDate::fromString(c[1], Qt::ISODate);
        bool ponto = false;
        if (c[2] == u"optional" || c[2] == u"bank")
            ponto = true;
        else if (c[2] != u"public")
            continue; // observances (Mother's day...) are no day off
        if (c[0].isEmpty())
            nacionais << Chave(QString(), dia, ponto);
        else if (!nacionais.contains(Chave(QString(), dia, ponto)) &&
                 !(ponto && nacionais.contains(Chave(QString(), dia, false))))
            todas << Chave(c[0], dia, ponto);
    }
    return nacionais + todas;
}

Chaves DoPrograma() {
    Chaves chaves;
    for (int ano = Primeiro; ano <= Ultimo; ++ano) {
        QSet<QDate> nacionais; // the national holidays proper: a state may make a ponto one
        for (const FeriadoDoAno& f : FeriadosNacionais(ano)) {
            chaves << Chave(QString(), f.dia, f.pontoFacultativo);
            if (!f.pontoFacultativo) nacionais << f.dia;
        }
        for (const UnidadeDaFederacao& uf : UnidadesDaFederacao())
            for (const FeriadoDoAno& f : FeriadosEstaduais(uf.sigla, ano))
                if (!nacionais.contains(f.dia) || f.pontoFacultativo)
                    chaves << Chave(uf.sigla, f.dia, f.pontoFacultativo);
    }
    return chaves;
}

// The differences the law explains, each with its reason, for every year compared.
QHash<QString, QString> Explicadas() {
    QHash<QString, QString> e;
    const auto dia = [](int ano, int mes, int d) { return QDate(ano, mes, d); };
    for (int ano = Primeiro; ano <= Ultimo; ++ano) {
        const QDate pascoa = DomingoDePascoa(ano);
        // Only in the library.
        e.insert(Chave(QString(), pascoa.addDays(-50), true),
                 "o sábado de Carnaval não é ponto facultativo por lei");
        for (int d : {24, 31})
            e.insert(Chave(QString(), dia(ano, 12, d), true),
                     "24/12 e 31/12 a partir das 14h: pontos facultativos da portaria de cada ano, "
                     "não da lei");
        if (ano % 2 == 0) {
            QDate ultimoDomingo = dia(ano, 10, 31);
            while (ultimoDomingo.dayOfWeek() != Qt::Sunday)
                ultimoDomingo = ultimoDomingo.addDays(-1);
            e.insert(Chave(QString(), ultimoDomingo, false),
                     "o segundo turno da eleição só é feriado onde há segundo turno");
        }
        e.insert(Chave(QStringLiteral("AC"), dia(ano, 1, 12), false),
                 "AC: o Dia do Evangélico é 23/01 (Lei estadual 1.538/2004)");
        if (ano >= 2012)
            e.insert(Chave(QStringLiteral("AC"), dia(ano, 11, 17), true),
                     "AC: 17/11, Tratado de Petrópolis, é feriado estadual, não ponto facultativo");
        if (ano < 2020)
            for (int m : {7, 10})
                e.insert(Chave(QStringLiteral("GO"), dia(ano, m, m == 7 ? 26 : 24), false),
                         "GO: 26/07 e 24/10 são feriados estaduais desde a Lei 20.756/2020");
        QDate primeiroDomingo = dia(ano, 3, 1);
        while (primeiroDomingo.dayOfWeek() != Qt::Sunday)
            primeiroDomingo = primeiroDomingo.addDays(1);
        if (primeiroDomingo.day() != 6)
            e.insert(Chave(QStringLiteral("PE"), primeiroDomingo, false),
                     "PE: a Data Magna é o dia 6 de março (Lei estadual 16.241/2017)");
        // Only in the program.
        e.insert(Chave(QStringLiteral("AC"), dia(ano, 1, 23), false),
                 "AC: o Dia do Evangélico é 23/01 (Lei estadual 1.538/2004)");
        if (ano == 2011)
            e.insert(Chave(QStringLiteral("AC"), dia(ano, 11, 17), false),
                     "AC: 17/11, Tratado de Petrópolis, já era feriado estadual em 2011");
        else
            e.insert(Chave(QStringLiteral("AC"), dia(ano, 11, 17), false),
                     "AC: 17/11, Tratado de Petrópolis, é feriado estadual, não ponto facultativo");
        if (primeiroDomingo.day() != 6 && dia(ano, 3, 6) != pascoa.addDays(-47))
            e.insert(Chave(QStringLiteral("PE"), dia(ano, 3, 6), false),
                     "PE: a Data Magna é o dia 6 de março (Lei estadual 16.241/2017)");
    }
    return e;
}

} // namespace

class TstFeriadosReferencia : public QObject {
    Q_OBJECT
private slots:
    void comparar() {
        const QString pasta = QStringLiteral(VELMORA_REFERENCIA_FERIADOS);
        QVERIFY2(QFileInfo::exists(pasta + QStringLiteral("/node_modules/date-holidays")),
                 "date-holidays não instalado: rode ./test.sh");
        QProcess node;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("NODE_PATH"), pasta + QStringLiteral("/node_modules"));
        node.setProcessEnvironment(ambiente);
        node.start(QStringLiteral("node"), {QStringLiteral(VELMORA_SCRIPT_FERIADOS),
                                            QString::number(Primeiro), QString::number(Ultimo)});
        QVERIFY2(node.waitForFinished(60000), "node não terminou");
        QCOMPARE(node.exitCode(), 0);
        const Chaves biblioteca =
            DaBiblioteca(QString::fromUtf8(node.readAllStandardOutput()).split(u'\n'));
        QVERIFY(biblioteca.size() > 1000);
        const Chaves nossos = DoPrograma();
        const QHash<QString, QString> explicadas = Explicadas();
        QStringList semExplicacao;
        const Chaves diferencas = (nossos - biblioteca) + (biblioteca - nossos);
        for (const QString& chave : diferencas)
            if (!explicadas.contains(chave))
                semExplicacao << chave + (nossos.contains(chave) ? QStringLiteral(" (só nosso)")
                                                                 : QStringLiteral(" (só dela)"));
        semExplicacao.sort();
        QVERIFY2(semExplicacao.isEmpty(), qPrintable(semExplicacao.join(u' ')));
        // Every difference listed is still one: the list says what the comparison finds.
        QStringList superadas;
        for (auto it = explicadas.cbegin(); it != explicadas.cend(); ++it)
            if (!diferencas.contains(it.key())) superadas << it.key();
        superadas.sort();
        QVERIFY2(superadas.isEmpty(), qPrintable(superadas.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TstFeriadosReferencia)
#include "tst_feriadosreferencia.moc"
