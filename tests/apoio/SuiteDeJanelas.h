#pragma once
// The base of the suites that show windows: before every test a fresh setting
// (AmbienteDeJanelas) on the suite's folder and day, dropped after it, so that a test holds
// only its case and begins with `auto& [pasta, dialogos] = ambiente();`.

#include "apoio/AmbienteDeJanelas.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <optional>

class SuiteDeJanelas : public QObject {
    Q_OBJECT
public:
    explicit SuiteDeJanelas(const QString& origem, const QDate& hoje = QDate())
        : m_origem(origem), m_hoje(hoje) {}

protected:
    AmbienteDeJanelas& ambiente() { return *m_ambiente; }
    // What a suite lays in the tables and the new folder before the windows are created;
    // nothing by default.
    virtual void antesDasJanelas() {}

private slots:
    void init() {
        m_ambiente.emplace(m_origem, m_hoje, [this] { antesDasJanelas(); });
    }
    void cleanup() { m_ambiente.reset(); }

private:
    QString m_origem;
    QDate m_hoje;
    std::optional<AmbienteDeJanelas> m_ambiente;
};

// An empty folder on 07/01/2011, for a suite that lays out its own small service in
// antesDasJanelas().
class SuiteDeCenario : public SuiteDeJanelas {
public:
    SuiteDeCenario() : SuiteDeJanelas(QString(), QDate(2011, 1, 7)) {}
};

// The demo folder, on the clock's day.
class SuiteNaDemo : public SuiteDeJanelas {
public:
    SuiteNaDemo() : SuiteDeJanelas(PastaDeDados::demo()) {}
};

// The personnel fixture, tests/fixtures/pessoal, on 10/12/2026: the suites of the personnel
// and position windows.
class SuiteNoPessoal : public SuiteDeJanelas {
public:
    SuiteNoPessoal()
        : SuiteDeJanelas(PastaDeDados::fixture(QStringLiteral("pessoal")), QDate(2026, 12, 10)) {}
};
