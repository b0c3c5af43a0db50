#include "data/TravaDaPasta.h"

#include "data/Erros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>
#include <iterator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

const QString ArqTrava = QStringLiteral("Velmora.Trava");

namespace {

// The lock held in this process, which every save checks; nullptr when none is.
TravaDaPasta* g_ativa = nullptr;

// A lock file holds a few short lines: anything longer is not one.
constexpr qint64 TamanhoMaximo = 4096;

// What a lock file says of its holder.
struct Dono {
    qint64 pid = 0;
    QString programa;
    QString computador;
    QByteArray ficha;
    QDateTime desde;    // empty when the lock does not say
    QDateTime renovada; // empty when the lock does not say (a lock that is never refreshed)
    QDateTime gravada;  // the file's time of last change, by the file system's clock
};

enum class Leitura { Ausente, NaoRegular, Lida };

QString Programa() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QByteArray Hora(const QDateTime& hora) {
    return hora.toUTC().toString(Qt::ISODate).toLatin1();
}

Dono Interpretar(const QByteArray& bytes) {
    const QList<QByteArray> linhas = bytes.split('\n');
    Dono dono;
    bool ok = false;
    dono.pid = linhas.value(0).trimmed().toLongLong(&ok);
    if (!ok || dono.pid < 0) dono.pid = 0;
    dono.programa = QString::fromUtf8(linhas.value(1).trimmed());
    dono.computador = QString::fromUtf8(linhas.value(2).trimmed());
    dono.ficha = linhas.value(3).trimmed();
    dono.desde = QDateTime::fromString(QString::fromLatin1(linhas.value(4).trimmed()), Qt::ISODate);
    dono.renovada =
        QDateTime::fromString(QString::fromLatin1(linhas.value(5).trimmed()), Qt::ISODate);
    return dono;
}

// Reads the lock file without ever opening what is not a regular file (a named pipe would
// block the start, a link could point anywhere).
Leitura LerTrava(const QString& caminho, Dono& dono) {
    const QFileInfo info(caminho);
    if (info.isSymLink() || info.isJunction()) return Leitura::NaoRegular;
    if (!info.exists()) return Leitura::Ausente;
    if (!info.isFile()) return Leitura::NaoRegular;
    QFile arquivo(caminho);
    dono = Dono();
    if (arquivo.open(QIODevice::ReadOnly)) dono = Interpretar(arquivo.read(TamanhoMaximo));
    if (!dono.desde.isValid()) dono.desde = info.lastModified();
    dono.gravada = info.lastModified();
    return Leitura::Lida;
}

bool MesmoComputador(const QString& computador) {
    return computador.compare(TravaDaPasta::NomeDoComputador(), Qt::CaseInsensitive) == 0;
}

// The file name of a running process's program, without its suffix; empty when the system
// does not say.
#ifdef Q_OS_WIN
bool ProcessoEmExecucao(qint64 pid, QString& programa) {
    HANDLE processo = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!processo) return GetLastError() == ERROR_ACCESS_DENIED; // there, but not ours to ask
    DWORD saida = 0;
    const bool vivo = GetExitCodeProcess(processo, &saida) && saida == STILL_ACTIVE;
    wchar_t caminho[MAX_PATH * 2];
    DWORD tamanho = DWORD(std::size(caminho));
    if (vivo && QueryFullProcessImageNameW(processo, 0, caminho, &tamanho))
        programa = QFileInfo(QString::fromWCharArray(caminho, int(tamanho))).completeBaseName();
    CloseHandle(processo);
    return vivo;
}
#else
bool ProcessoEmExecucao(qint64 pid, QString& programa) {
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return false;
    QString executavel = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    executavel.remove(QLatin1String(" (deleted)"));
    if (!executavel.isEmpty()) programa = QFileInfo(executavel).completeBaseName();
    return true;
}
#endif

// A lock of this computer whose process is gone, or is this very one, or runs another program
// (its id handed on), is stale.
bool ProcessoDoDonoTerminou(const Dono& dono) {
    if (dono.pid == QCoreApplication::applicationPid()) return true;
    QString programa;
    if (!ProcessoEmExecucao(dono.pid, programa)) return true;
    return !programa.isEmpty() && !dono.programa.isEmpty() &&
           programa.compare(dono.programa, Qt::CaseInsensitive) != 0;
}

enum class Abandono { Nao, Sim, DeOutroComputador };

// The later of the two times a refresh leaves: the one the holder writes in the lock, by its
// clock, and the file's, by the file system's (a share's server). A computer whose clock runs
// ahead of the holder's does not take a running copy's lock while the file still changes.
QDateTime UltimaRenovacao(const Dono& dono) {
    return dono.gravada.isValid() && dono.gravada > dono.renovada ? dono.gravada : dono.renovada;
}

Abandono Abandonada(const Dono& dono) {
    if (dono.pid <= 0) return Abandono::Sim; // names no process: empty, damaged
    if (dono.computador.isEmpty()) return Abandono::Sim;
    if (MesmoComputador(dono.computador))
        return ProcessoDoDonoTerminou(dono) ? Abandono::Sim : Abandono::Nao;
    // Another computer's process cannot be asked; its copy refreshes the lock while it runs. A
    // lock that is never refreshed (a program of before the refreshing) is taken as held.
    if (!dono.renovada.isValid()) return Abandono::Nao;
    const qint64 segundos = UltimaRenovacao(dono).secsTo(QDateTime::currentDateTimeUtc());
    return segundos > qint64(TravaDaPasta::MinutosSemRenovar) * 60 ? Abandono::DeOutroComputador
                                                                   : Abandono::Nao;
}

QByteArray Conteudo(qint64 pid, const QString& programa, const QString& computador,
                    const QByteArray& ficha, const QDateTime& desde, const QDateTime& renovada) {
    return QByteArray::number(pid) + '\n' + programa.toUtf8() + '\n' + computador.toUtf8() + '\n' +
           ficha + '\n' + Hora(desde) + '\n' + Hora(renovada) + '\n';
}

enum class Criacao { Criada, Existe, SemEscrita };

QString Quando(const QDateTime& hora) {
    return hora.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

QString Computador(const QString& nome) {
    return nome.isEmpty() ? QStringLiteral("(desconhecido)") : nome;
}

} // namespace

// The lock file, held open while the lock is this copy's: Windows then lets no one delete it,
// and the refreshes write through it.
struct TravaDaPasta::Arquivo {
    QFile arquivo;
};

QString TravaDaPasta::NomeDoComputador() {
#ifdef Q_OS_WIN
    const QString nome = qEnvironmentVariable("COMPUTERNAME");
    if (!nome.isEmpty()) return nome;
#endif
    return QSysInfo::machineHostName();
}

bool TravaDaPasta::GravarDeOutroComputador(const QString& pasta, const QString& computador,
                                           const QDateTime& desde, const QDateTime& renovada) {
    const QByteArray bytes =
        Conteudo(4242, QStringLiteral("velmora"), computador,
                 QUuid::createUuid().toByteArray(QUuid::WithoutBraces), desde, renovada);
    QFile arquivo(QDir(pasta).filePath(ArqTrava));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        return false;
    arquivo.close();
    // The time set on a file opened anew: a system may stamp the writes when it closes it.
    return arquivo.open(QIODevice::ReadWrite) &&
           arquivo.setFileTime(renovada, QFileDevice::FileModificationTime);
}

TravaDaPasta::TravaDaPasta(const QString& pasta)
    : m_pasta(QDir(pasta).absolutePath()), m_caminho(QDir(m_pasta).filePath(ArqTrava)),
      m_ficha(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)),
      m_tomada(QDateTime::currentDateTimeUtc()) {
    // A few rounds: another copy may take or drop the lock between a look and a try.
    for (int tentativa = 0; tentativa < 4; ++tentativa) {
        Dono dono;
        switch (LerTrava(m_caminho, dono)) {
        case Leitura::NaoRegular:
            m_situacao = Situacao::TravaInvalida;
            return;
        case Leitura::Ausente:
            if (criar()) {
                m_situacao = Situacao::Travada;
                return;
            }
            if (QFileInfo::exists(m_caminho)) continue; // another copy was quicker
            m_situacao = Situacao::SemPermissao;
            return;
        case Leitura::Lida:
            switch (Abandonada(dono)) {
            case Abandono::Nao:
                m_situacao = Situacao::EmUsoNoutraCopia;
                m_computador = dono.computador;
                m_desde = dono.desde;
                return;
            case Abandono::DeOutroComputador:
                m_abandonadoPor = dono.computador;
                m_ultimaRenovacao = UltimaRenovacao(dono);
                break;
            case Abandono::Sim:
                break;
            }
            if (!QFile::remove(m_caminho) && QFileInfo::exists(m_caminho)) {
                m_situacao = Situacao::SemPermissao;
                return;
            }
            break;
        }
    }
    m_situacao = Situacao::EmUsoNoutraCopia;
}

TravaDaPasta::~TravaDaPasta() {
    liberar();
    if (g_ativa == this) g_ativa = nullptr;
}

QString TravaDaPasta::pasta() const {
    return QDir::toNativeSeparators(m_pasta);
}

bool TravaDaPasta::criar() {
    // Written whole under a name of its own, then renamed into place: the rename does not
    // replace a lock another copy put there meanwhile.
    const QString novo = m_caminho + QLatin1Char('.') + QString::fromLatin1(m_ficha.left(8));
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    {
        QFile arquivo(novo);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        const QByteArray bytes = Conteudo(QCoreApplication::applicationPid(), Programa(),
                                          NomeDoComputador(), m_ficha, m_tomada, agora);
        const bool escrito = arquivo.write(bytes) == bytes.size() && arquivo.flush();
        arquivo.close();
        if (!escrito || !QFile::rename(novo, m_caminho)) {
            QFile::remove(novo);
            return false;
        }
    }
    m_arquivo = std::make_unique<Arquivo>();
    m_arquivo->arquivo.setFileName(m_caminho);
    if (!m_arquivo->arquivo.open(QIODevice::ReadWrite)) m_arquivo->arquivo.setFileName(QString());
    if (!m_renovacao && QCoreApplication::instance()) {
        m_renovacao = std::make_unique<QTimer>();
        m_renovacao->setInterval(SegundosEntreRenovacoes * 1000);
        QObject::connect(m_renovacao.get(), &QTimer::timeout, m_renovacao.get(),
                         [this] { renovar(); });
    }
    if (m_renovacao) m_renovacao->start();
    g_ativa = this;
    return true;
}

void TravaDaPasta::liberar() {
    if (m_renovacao) m_renovacao->stop();
    if (!m_arquivo) return;
    m_arquivo.reset();
    // Only this copy's lock is removed: one deleted and taken by another copy meanwhile stays.
    Dono dono;
    if (LerTrava(m_caminho, dono) == Leitura::Lida && dono.ficha == m_ficha)
        QFile::remove(m_caminho);
}

void TravaDaPasta::conferir() {
    if (m_situacao != Situacao::Travada) return;
    for (int tentativa = 0; tentativa < 4; ++tentativa) {
        Dono dono;
        switch (LerTrava(m_caminho, dono)) {
        case Leitura::NaoRegular:
            throw ErroVelmora(
                QStringLiteral("Nada foi gravado: o arquivo %1 da pasta de dados %2 foi trocado "
                               "por algo que não é um arquivo comum. Feche o programa, apague o "
                               "que estiver no lugar de %1 e abra o programa de novo.")
                    .arg(ArqTrava, pasta()));
        case Leitura::Ausente:
            m_arquivo.reset();
            if (criar()) return;
            if (QFileInfo::exists(m_caminho)) continue;
            throw ErroVelmora(QStringLiteral("Nada foi gravado: o arquivo %1 desta cópia do "
                                             "programa sumiu da pasta de dados %2 e não foi "
                                             "possível criá-lo de novo.")
                                  .arg(ArqTrava, pasta()));
        case Leitura::Lida:
            if (dono.ficha == m_ficha) {
                if (!m_arquivo) criar();
                return;
            }
            if (Abandonada(dono) == Abandono::Nao)
                throw ErroVelmora(
                    QStringLiteral(
                        "Nada foi gravado: outra cópia do programa (computador %1, desde "
                        "%2) abriu para gravação os dados da pasta %3 depois que o "
                        "arquivo %4 desta cópia foi apagado. Só essa cópia pode "
                        "gravá-los: feche esta.")
                        .arg(Computador(dono.computador), Quando(dono.desde), pasta(), ArqTrava));
            m_arquivo.reset();
            QFile::remove(m_caminho);
            break;
        }
    }
    throw ErroVelmora(QStringLiteral("Nada foi gravado: não foi possível conferir o arquivo %1 "
                                     "da pasta de dados %2.")
                          .arg(ArqTrava, pasta()));
}

void TravaDaPasta::renovar() {
    try {
        conferir();
    } catch (const ErroVelmora&) {
        return; // another copy's lock, or one that cannot be checked: left as it is
    }
    if (!m_arquivo || !m_arquivo->arquivo.isOpen()) return;
    QFile& arquivo = m_arquivo->arquivo;
    const QByteArray bytes =
        Conteudo(QCoreApplication::applicationPid(), Programa(), NomeDoComputador(), m_ficha,
                 m_tomada, QDateTime::currentDateTimeUtc());
    if (arquivo.seek(0) && arquivo.write(bytes) == bytes.size()) arquivo.resize(bytes.size());
    arquivo.flush();
}

QString TravaDaPasta::PastaAtiva() {
    return g_ativa ? g_ativa->pasta() : QString();
}

void TravaDaPasta::ConferirAntesDeGravar() {
    if (g_ativa) g_ativa->conferir();
}
