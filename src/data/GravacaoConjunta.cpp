#include "data/GravacaoConjunta.h"

#include "data/Erros.h"
#include "data/NomesDosArquivos.h"
#include "data/SistemaDeArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <cerrno>
#include <utility>

const QString ArqDiario = QStringLiteral("Velmora.Diario");

namespace {

const QByteArray kCabecalho = "Velmora: gravacao conjunta";
const QByteArray kFim = "fim";

using Retidos = QList<std::pair<QString, QByteArray>>;

// The files held back by the open GravacaoConjunta; nullptr when none is open.
Retidos* g_retidos = nullptr;

bool g_sincronizar = true;

// Why this copy only consults; empty when it writes.
QString& Consulta() {
    static QString motivo;
    return motivo;
}

} // namespace

void DefinirSomenteConsulta(const QString& motivo) {
    Consulta() = motivo;
}

bool SomenteConsulta() {
    return !Consulta().isEmpty();
}

const QString& MotivoSomenteConsulta() {
    return Consulta();
}

bool SincronizarArquivo(QFile& arquivo) {
    if (!arquivo.flush()) return false;
    return !g_sincronizar || DescarregarArquivo(arquivo);
}

// The renames are only durable once the folder itself is synced.
void SincronizarPasta(const QString& caminho) {
    if (g_sincronizar) DescarregarPasta(caminho);
}

namespace {

void SincronizarPasta() {
    SincronizarPasta(QStringLiteral("."));
}

// erro: the system's error number of the failure (errno).
[[noreturn]] void NaoGravou(const QString& nomeArquivo, int erro) {
    throw ErroVelmora(FraseDeGravacao(nomeArquivo), MotivoDaFalhaDeArquivo(erro, true));
}

void EscreverSincronizado(const QString& nome, const QByteArray& bytes) {
    QFile arquivo(nome);
    errno = 0;
    const bool ok = arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    arquivo.write(bytes) == bytes.size() && SincronizarArquivo(arquivo);
    const int erro = ErroDoArquivo(nome, errno);
    arquivo.close();
    if (!ok) {
        QFile::remove(nome);
        NaoGravou(nome, erro);
    }
}

// SubstituirArquivo, with the system's error number of a failure in erro.
bool Substituir(const QString& de, const QString& para, int& erro) {
    errno = 0;
    const bool ok = SubstituirArquivo(de, para);
    erro = ok ? 0 : ErroDoArquivo(para, errno);
    return ok;
}

// Only the program's own files may be named by a journal: it is read back from the folder.
bool ArquivoDoPrograma(const QString& nome) {
    return ArquivosDeDados().contains(nome) || ArquivoDoHistorico(nome);
}

// The folders the files land in: the data folder, and the folder of any file saved in one (the
// history folder, made at its first file).
QStringList PastasDe(const Retidos& retidos) {
    QStringList pastas{QStringLiteral(".")};
    for (const auto& r : retidos) {
        const QString pasta = QFileInfo(r.first).path();
        if (!pastas.contains(pasta)) pastas << pasta;
    }
    return pastas;
}

// Only the history folder is made when missing: a data file's folder that is not there is the
// save's failure ("a pasta não existe"), never something to create.
void CriarPastaDoHistorico(const QStringList& pastas) {
    if (pastas.contains(PastaDoHistorico) && !QDir().mkpath(PastaDoHistorico))
        throw ErroVelmora(FraseDeGravacao(PastaDoHistorico), MotivoDaFalhaDeArquivo(errno, true));
}

void SincronizarPastas(const QStringList& pastas) {
    for (const QString& pasta : pastas) SincronizarPasta(pasta);
}

void Colocar(const Retidos& retidos) {
    // The last line of the guard: a copy that only consults writes nothing, not even a file
    // no table holds (a backup).
    if (SomenteConsulta()) throw ErroVelmora(MotivoSomenteConsulta());
    const QStringList pastas = PastasDe(retidos);
    CriarPastaDoHistorico(pastas);
    for (const auto& [nome, bytes] : retidos) try {
            EscreverSincronizado(NomeTemporario(nome), bytes);
        } catch (const ErroVelmora& erro) {
            for (const auto& r : retidos) QFile::remove(NomeTemporario(r.first));
            // The file the user knows, not its temporary name; the reason stays.
            throw ErroVelmora(FraseDeGravacao(nome), erro.textoDaPlataforma());
        }
    if (retidos.size() > 1) {
        QByteArray diario = kCabecalho + '\n';
        for (const auto& r : retidos) diario += QFile::encodeName(r.first) + '\n';
        diario += kFim + '\n';
        const QString temporario = NomeTemporario(ArqDiario);
        try {
            EscreverSincronizado(temporario, diario);
        } catch (...) {
            for (const auto& r : retidos) QFile::remove(NomeTemporario(r.first));
            throw;
        }
        if (int erro = 0; !Substituir(temporario, ArqDiario, erro)) {
            QFile::remove(temporario);
            for (const auto& r : retidos) QFile::remove(NomeTemporario(r.first));
            NaoGravou(ArqDiario, erro);
        }
        SincronizarPasta();
    }
    // From here the operation has landed: a failure is finished by the next start-up.
    for (const auto& r : retidos)
        if (int erro = 0; !Substituir(NomeTemporario(r.first), r.first, erro))
            NaoGravou(r.first, erro);
    SincronizarPastas(pastas);
    if (retidos.size() > 1) {
        QFile::remove(ArqDiario);
        SincronizarPasta();
    }
}

} // namespace

void GravarSincronizado(const QString& caminho, const QByteArray& bytes) {
    EscreverSincronizado(caminho, bytes);
}

bool GravacaoConjunta::aberta() {
    return g_retidos != nullptr;
}

void DefinirSincronizacao(bool ligada) {
    g_sincronizar = ligada;
}

QString NomeTemporario(const QString& nomeArquivo) {
    return nomeArquivo + QStringLiteral(".gravando");
}

GravacaoConjunta::GravacaoConjunta() {
    if (g_retidos) return; // joins the open one
    g_retidos = new Retidos;
    m_externa = true;
}

GravacaoConjunta::~GravacaoConjunta() {
    if (!m_externa) return;
    delete g_retidos;
    g_retidos = nullptr;
}

void GravacaoConjunta::concluir() {
    if (!m_externa || !g_retidos) return;
    Retidos retidos;
    std::swap(retidos, *g_retidos);
    delete g_retidos;
    g_retidos = nullptr;
    Colocar(retidos);
}

void GravacaoConjunta::gravar(const QString& nomeArquivo, const QByteArray& bytes) {
    if (!g_retidos) {
        Colocar({{nomeArquivo, bytes}});
        return;
    }
    for (auto& [nome, retido] : *g_retidos)
        if (nome == nomeArquivo) {
            retido = bytes;
            return;
        }
    g_retidos->append({nomeArquivo, bytes});
}

const QByteArray* GravacaoConjunta::retido(const QString& nomeArquivo) {
    if (!g_retidos) return nullptr;
    for (const auto& [nome, bytes] : *g_retidos)
        if (nome == nomeArquivo) return &bytes;
    return nullptr;
}

void ConcluirGravacaoPendente() {
    QFile diario(ArqDiario);
    if (diario.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> linhas = diario.readAll().split('\n');
        diario.close();
        // A journal is put in place whole; anything else is not one of ours and lands nothing.
        QStringList nomes;
        bool valido = linhas.size() >= 3 && linhas.first() == kCabecalho;
        bool fim = false;
        for (int i = 1; valido && i < linhas.size() && !fim; ++i) {
            if (linhas[i] == kFim) {
                fim = true;
            } else {
                const QString nome = QFile::decodeName(linhas[i]);
                valido = ArquivoDoPrograma(nome);
                nomes << nome;
            }
        }
        if (valido && fim)
            for (const QString& nome : nomes)
                if (QFile::exists(NomeTemporario(nome)))
                    SubstituirArquivo(NomeTemporario(nome), nome);
        SincronizarPasta();
        SincronizarPasta(PastaDoHistorico);
        QFile::remove(ArqDiario);
    }
    // Temporary files of saves that never landed (no journal names them any more).
    const QStringList nossos = ArquivosDeDados() << ArqDiario;
    for (const QString& arquivo : nossos) QFile::remove(NomeTemporario(arquivo));
    const QDir historico(PastaDoHistorico);
    const QStringList temporarios =
        historico.entryList({QStringLiteral("*.csv.gravando")}, QDir::Files | QDir::Hidden);
    for (const QString& arquivo : temporarios) QFile::remove(historico.filePath(arquivo));
    SincronizarPasta();
}
