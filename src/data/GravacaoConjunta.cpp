#include "data/GravacaoConjunta.h"

#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/NomesDosArquivos.h"
#include "data/SistemaDeArquivos.h"
#include "data/TravaDaPasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <utility>

const QString ArqDiario = QStringLiteral("Velmora.Diario");

namespace {

// The journal names one file a line, percent-encoded, so that any name (a history file's
// name may hold a line break) reads back whole. A journal of the plain heading names the files
// as they are (written by an older program).
const QByteArray kCabecalho = "Velmora: gravacao conjunta 2";
const QByteArray kCabecalhoSimples = "Velmora: gravacao conjunta";
const QByteArray kFim = "fim";

using Retidos = QList<std::pair<QString, QByteArray>>;

// The files held back by the open GravacaoConjunta; nullptr when none is open.
Retidos* g_retidos = nullptr;

// A grouped save whose journal is in place but whose renames could not all be made: it has
// landed, and is finished before any other save (or at the next start, by its journal). Its
// bytes are what the loaders read for its files meanwhile.
Retidos g_pendentes;

bool g_sincronizar = true;

// The failure made on purpose by a test: the steps from g_falharDe to g_falharAte (counted
// from 1 since FalharPassoDaGravacao) fail with the system's error g_erroInjetado.
int g_passo = 0;
int g_falharDe = 0;
int g_falharAte = 0;
int g_erroInjetado = 0;

// One step of a save (a file written, a file synced, a rename): true when a test makes it
// fail, with errno set as the system would.
bool FalhaInjetada() {
    ++g_passo;
    if (g_falharDe == 0 || g_passo < g_falharDe || g_passo > g_falharAte) return false;
    errno = g_erroInjetado;
    return true;
}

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

// sincronizar false: the file is left to a sync of its whole volume (SincronizarVolume).
void EscreverSincronizado(const QString& nome, const QByteArray& bytes, bool sincronizar = true) {
    QFile arquivo(nome);
    errno = 0;
    const bool ok = arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) && !FalhaInjetada() &&
                    arquivo.write(bytes) == bytes.size() && !FalhaInjetada() &&
                    (sincronizar ? SincronizarArquivo(arquivo) : arquivo.flush());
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
    const bool ok = !FalhaInjetada() && SubstituirArquivo(de, para);
    erro = ok ? 0 : ErroDoArquivo(para, errno);
    return ok;
}

// A rename that fails once a save has landed is tried again: on Windows another program (an
// antivirus, a sync tool) often holds the file for a moment only.
bool SubstituirInsistindo(const QString& de, const QString& para, int& erro) {
    constexpr int kTentativas = 5;
    for (int tentativa = 1;; ++tentativa) {
        if (Substituir(de, para, erro)) return true;
        if (tentativa == kTentativas) return false;
        if (g_falharDe == 0) QThread::msleep(10UL << tentativa); // not for a failure a test makes
    }
}

// The files of the data folder a grouped save may write: the data files and the optional
// ones beside them.
QStringList ArquivosGravaveis() {
    return ArquivosDeDados() + ArquivosOpcionais();
}

// Only the program's own files may be named by a journal: it is read back from the folder.
bool ArquivoDoPrograma(const QString& nome) {
    return ArquivosGravaveis().contains(nome) || ArquivoDoHistorico(nome);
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
// True when it made it: a save that then fails takes it away again, so that a refused
// confirmation leaves no empty history behind.
bool CriarPastaDoHistorico(const QStringList& pastas) {
    if (!pastas.contains(PastaDoHistorico) || QFileInfo(PastaDoHistorico).isDir()) return false;
    errno = 0;
    if (!QDir().mkpath(PastaDoHistorico)) {
        const int erro = QFileInfo::exists(PastaDoHistorico) ? EEXIST : errno;
        throw ErroVelmora(FraseDeGravacao(PastaDoHistorico), MotivoDaFalhaDeArquivo(erro, true));
    }
    return true;
}

// The history folder this save made, taken away unless the save lands (only while empty).
struct HistoricoNovo {
    bool criado = false;
    bool manter = false;
    ~HistoricoNovo() {
        if (criado && !manter) QDir().rmdir(PastaDoHistorico);
    }
};

// The data folder itself gone (deleted, renamed, its drive removed while the program runs):
// said as such, not as the failure of the first file.
void ExigirPastaDeDados() {
    QString pasta = QDir::currentPath();
    if (!pasta.isEmpty() && QFileInfo(pasta).isDir()) return;
    if (pasta.isEmpty()) pasta = TravaDaPasta::PastaAtiva();
    const QString nome = pasta.isEmpty() ? QString() : QDir::toNativeSeparators(pasta) + u' ';
    throw ErroVelmora(QStringLiteral("Nada foi gravado: a pasta de dados %1não existe mais (foi "
                                     "apagada, renomeada ou a unidade foi desconectada)")
                          .arg(nome));
}

void SincronizarPastas(const QStringList& pastas) {
    for (const QString& pasta : pastas) SincronizarPasta(pasta);
}

// The journal's lines for the files.
QByteArray TextoDoDiario(const Retidos& retidos) {
    QByteArray diario = kCabecalho + '\n';
    for (const auto& r : retidos) diario += r.first.toUtf8().toPercentEncoding() + '\n';
    return diario + kFim + '\n';
}

void RemoverTemporarios(const Retidos& retidos) {
    for (const auto& r : retidos) QFile::remove(NomeTemporario(r.first));
}

// Puts the journal in place; throws, with every temporary file removed, when it could not be.
void ColocarDiario(const Retidos& retidos) {
    const QString temporario = NomeTemporario(ArqDiario);
    try {
        EscreverSincronizado(temporario, TextoDoDiario(retidos));
    } catch (const ErroVelmora& erro) {
        RemoverTemporarios(retidos);
        // The journal's own name, not its temporary one; the reason stays.
        throw ErroVelmora(FraseDeGravacao(ArqDiario), erro.textoDaPlataforma());
    }
    if (int erro = 0; !Substituir(temporario, ArqDiario, erro)) {
        QFile::remove(temporario);
        RemoverTemporarios(retidos);
        NaoGravou(ArqDiario, erro);
    }
    SincronizarPasta();
}

// The renames of a save whose journal is in place; the files not renamed stay in
// g_pendentes, and the failure of the first of them is in falha (empty when all landed).
void RenomearOsArquivos(const Retidos& retidos, QString& falha) {
    for (const auto& r : retidos) {
        int erro = 0;
        if (!falha.isEmpty() || !SubstituirInsistindo(NomeTemporario(r.first), r.first, erro)) {
            if (falha.isEmpty())
                falha = FraseDeGravacao(r.first) + QStringLiteral(": ") +
                        MotivoDaFalhaDeArquivo(erro, true);
            g_pendentes.append(r);
        }
    }
}

void EncerrarDiario(const QStringList& pastas) {
    SincronizarPastas(pastas);
    QFile::remove(ArqDiario);
    SincronizarPasta();
}

// A save that has landed and could not rename all its files is finished before any other
// save writes: its journal still names every file, so the renames are made again.
void TerminarPendente() {
    if (g_pendentes.isEmpty()) return;
    Retidos retidos;
    std::swap(retidos, g_pendentes);
    QString falha;
    RenomearOsArquivos(retidos, falha);
    if (!falha.isEmpty())
        throw ErroVelmora(falha + QStringLiteral(". A operação anterior ainda não terminou de "
                                                 "gravar os seus arquivos, e nada mais foi "
                                                 "gravado: ela será concluída na próxima "
                                                 "gravação ou quando o programa for aberto de "
                                                 "novo."));
    EncerrarDiario(PastasDe(retidos));
}

void Colocar(const Retidos& retidos) {
    // The last line of the guard: a copy that only consults writes nothing, not even a file
    // no table holds (a backup).
    if (SomenteConsulta()) throw ErroVelmora(MotivoSomenteConsulta());
    ExigirPastaDeDados();
    // Nor does a copy whose lock was deleted and taken by another copy meanwhile.
    TravaDaPasta::ConferirAntesDeGravar();
    TerminarPendente();
    const QStringList pastas = PastasDe(retidos);
    HistoricoNovo historico;
    historico.criado = CriarPastaDoHistorico(pastas);
    for (const auto& [nome, bytes] : retidos) try {
            EscreverSincronizado(NomeTemporario(nome), bytes);
        } catch (const ErroVelmora& erro) {
            RemoverTemporarios(retidos);
            // The file the user knows, not its temporary name; the reason stays.
            throw ErroVelmora(FraseDeGravacao(nome), erro.textoDaPlataforma());
        }
    if (retidos.size() == 1) {
        // Alone, a file lands by its rename or not at all.
        if (int erro = 0; !SubstituirInsistindo(NomeTemporario(retidos.first().first),
                                                retidos.first().first, erro)) {
            RemoverTemporarios(retidos);
            NaoGravou(retidos.first().first, erro);
        }
        historico.manter = true;
        SincronizarPastas(pastas);
        return;
    }
    ColocarDiario(retidos);
    historico.manter = true; // landed: what follows finishes it
    // From here the operation has landed: what is not renamed now is finished before the next
    // save, or by the next start-up.
    QString falha;
    RenomearOsArquivos(retidos, falha);
    if (!falha.isEmpty()) {
        // The renames made are made durable now: the journal that finishes the rest may be
        // removed later by a save that syncs only the folders of what was left.
        SincronizarPastas(pastas);
        Mensagem(falha + QStringLiteral(". A operação foi feita e será concluída na próxima "
                                        "gravação ou quando o programa for aberto de novo."));
        return;
    }
    EncerrarDiario(pastas);
}

} // namespace

void GravarSincronizado(const QString& caminho, const QByteArray& bytes) {
    EscreverSincronizado(caminho, bytes);
}

bool SincronizacaoPorVolume() {
    return DescarregaVolumeInteiro();
}

void GravarParaOVolume(const QString& caminho, const QByteArray& bytes) {
    EscreverSincronizado(caminho, bytes, !SincronizacaoPorVolume());
}

void SincronizarVolume(const QString& pasta) {
    errno = 0;
    if (g_sincronizar && SincronizacaoPorVolume() && !DescarregarVolume(pasta))
        NaoGravou(pasta, errno);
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
    if (g_retidos)
        for (const auto& [nome, bytes] : *g_retidos)
            if (nome == nomeArquivo) return &bytes;
    for (const auto& [nome, bytes] : g_pendentes)
        if (nome == nomeArquivo) return &bytes;
    return nullptr;
}

bool GravacaoPendente() {
    return !g_pendentes.isEmpty();
}

void FalharPassoDaGravacao(int passo, int erro, int vezes) {
    g_passo = 0;
    g_falharDe = passo;
    g_falharAte = passo + vezes - 1;
    g_erroInjetado = erro;
}

int PassosDaGravacao() {
    return g_passo;
}

namespace {

// The renames a journal found at start-up names. When one still fails, the journal and its
// files stay: the save is pending, its bytes are what the loaders read, and the next save (or
// start) finishes it. False then.
bool TerminarDiarioDoInicio(const QStringList& nomes) {
    Retidos retidos;
    for (const QString& nome : nomes) {
        QFile temporario(NomeTemporario(nome));
        if (temporario.open(QIODevice::ReadOnly)) retidos.append({nome, temporario.readAll()});
    }
    QString falha;
    RenomearOsArquivos(retidos, falha);
    if (falha.isEmpty()) return true;
    SincronizarPastas(PastasDe(retidos)); // the renames made, durable
    Mensagem(falha + QStringLiteral(". A última operação antes do fechamento do programa será "
                                    "concluída na próxima gravação ou quando o programa for "
                                    "aberto de novo."));
    return false;
}

} // namespace

void ConcluirGravacaoPendente() {
    g_pendentes.clear();    // a start knows only what its folder's journal says
    bool historico = false; // the journal named a file of the history
    QFile diario(ArqDiario);
    if (diario.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> linhas = diario.readAll().split('\n');
        diario.close();
        // A journal is put in place whole; anything else is not one of ours and lands nothing.
        QStringList nomes;
        const bool codificado = !linhas.isEmpty() && linhas.first() == kCabecalho;
        bool valido = linhas.size() >= 3 && (codificado || linhas.first() == kCabecalhoSimples);
        bool fim = false;
        for (int i = 1; valido && i < linhas.size() && !fim; ++i) {
            if (linhas[i] == kFim) {
                fim = true;
            } else {
                const QString nome =
                    codificado ? QString::fromUtf8(QByteArray::fromPercentEncoding(linhas[i]))
                               : QFile::decodeName(linhas[i]);
                valido = ArquivoDoPrograma(nome);
                nomes << nome;
            }
        }
        if (valido && fim && !TerminarDiarioDoInicio(nomes)) return;
        SincronizarPasta();
        historico = std::any_of(nomes.cbegin(), nomes.cend(), ArquivoDoHistorico);
        if (historico) SincronizarPasta(PastaDoHistorico);
        QFile::remove(ArqDiario);
    }
    // Temporary files of saves that never landed (no journal names them any more). The history
    // folder, which grows with every roster, is looked through only after a journal that named
    // one of its files; otherwise its temporary files go when the history is next listed.
    const QStringList nossos = ArquivosGravaveis() << ArqDiario;
    for (const QString& arquivo : nossos) QFile::remove(NomeTemporario(arquivo));
    if (historico) {
        const QDir pasta(PastaDoHistorico);
        const QStringList temporarios =
            pasta.entryList({QStringLiteral("*.csv.gravando")}, QDir::Files | QDir::Hidden);
        for (const QString& arquivo : temporarios) QFile::remove(pasta.filePath(arquivo));
    }
    SincronizarPasta();
}

void DescartarTemporariosDoHistorico(const QStringList& caminhos) {
    // A save in progress or a journal still to finish may own them.
    if (SomenteConsulta() || g_retidos || !g_pendentes.isEmpty() || QFile::exists(ArqDiario))
        return;
    const QString sufixo = NomeTemporario(QString());
    for (const QString& caminho : caminhos)
        if (caminho.endsWith(sufixo) && ArquivoDoHistorico(caminho.chopped(sufixo.size())))
            QFile::remove(caminho);
}
