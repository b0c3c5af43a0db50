/*
 * Fills the program's global tables from its text files and writes them back. A load runs through
 * Carregar, which keeps the file marked in NaoLidos until its loader has finished; a save first
 * passes ExigirGravavel, which throws for a marked file or a copy that only consults, so a table
 * read in part cannot overwrite its file. The line files carry no field names: the order of the
 * reads is the format and must match the order of the writes. Clearing everything and closing
 * group their saves under one GravacaoConjunta, and MemoriaDasTabelas puts tables and marks back
 * when an operation fails.
 */
#include "data/Arquivos.h"

#include "data/ArquivoTexto.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/Mensagens.h"
#include "data/UGlobal.h"

#include "data/TravaDaPasta.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

const QString& kServicos = ArqServicos;
const QString& kPessoal = ArqPessoal;
const QString& kQuantPes = ArqQuantPes;
const QString& kDescricao = ArqDescricao;
const QString& kDiversos = ArqDiversos;

// File -> the file whose failed load left it unread.
QHash<QString, QString>& NaoLidos() {
    static QHash<QString, QString> naoLidos;
    return naoLidos;
}

// Runs a loader between the marks: a load that throws leaves its file marked unread.
template <class Leitura> void Carregar(const QString& arquivo, Leitura ler) {
    // The mark goes in before the loader runs and comes out only after it returns, so an exception
    // skips the removal and needs no catch here. Inserting also replaces an older reason: a file
    // that was blocked because of another one now blames itself.
    NaoLidos().insert(arquivo, arquivo);
    ler();
    NaoLidos().remove(arquivo);
}

// The message names the value of the mark, not its key: a file left unread because kPessoal failed
// tells the user to correct kPessoal.
void ExigirGravavel(const QString& arquivo) {
    if (SomenteConsulta()) throw ErroVelmora(MotivoSomenteConsulta());
    if (NaoLidos().contains(arquivo))
        throw ErroVelmora(MensagemArquivoNaoLido(NaoLidos().value(arquivo)));
}

// Counters and descriptions read their numbers as text lines; an empty line counts as 0.
int NumeroDeLinha(LeitorLinhas& leitor) {
    // LeitorLinhas::inteiro would throw on an empty line; here it means 0. Past the end linha also
    // gives an empty string, so a short or empty file yields zeros.
    const QString linha = leitor.linha();
    return linha.isEmpty() ? 0 : leitor.numero(linha);
}

} // namespace

void LerServicos() {
    Carregar(kServicos, [] {
        LeitorLinhas leitor(kServicos);
        for (int s = 1; s <= MaxServ; ++s) {
            TipoServ& sv = VetServ[s];
            sv.Cod = leitor.linha();
            sv.NomeServ = leitor.linha();
            sv.Turnos = leitor.inteiro();
            sv.Folga = leitor.inteiro();
            sv.FolgaTur1 = leitor.inteiro();
            sv.FolgaTur2 = leitor.inteiro();
            sv.FolgaTur3 = leitor.inteiro();
            sv.Seq = leitor.linha();
            sv.Tipo = leitor.linha();
            sv.Padrao = leitor.linha();
        }
        // The loop stops at MaxServ, so the entry for no service is set by the program and not
        // taken from the file, although GravarServicos writes up to SemServico.
        DefinirSemServico();
    });
}

void GravarServicos() {
    ExigirGravavel(kServicos);
    EscritorLinhas escritor;
    for (int s = 1; s <= SemServico; ++s) {
        const TipoServ& sv = VetServ[s];
        escritor.linha(sv.Cod);
        escritor.linha(sv.NomeServ);
        escritor.inteiro(sv.Turnos);
        escritor.inteiro(sv.Folga);
        escritor.inteiro(sv.FolgaTur1);
        escritor.inteiro(sv.FolgaTur2);
        escritor.inteiro(sv.FolgaTur3);
        escritor.linha(sv.Seq);
        escritor.linha(sv.Tipo);
        escritor.linha(sv.Padrao);
    }
    escritor.gravar(kServicos);
}

void LerPessoal() {
    Carregar(kPessoal, [] {
        LimparPessoal();
        LeitorLinhas leitor(kPessoal);
        for (int i = 1; i <= MaxPes; ++i) {
            TipoPes& p = VetPes[i];
            p.Numero = leitor.linha();
            p.Nome = leitor.linha();
            p.Servico = leitor.linha();
            for (int k = 1; k <= 4; ++k) {
                p.Afast[k].De = leitor.inteiro();
                p.Afast[k].Ate = leitor.inteiro();
                // linhaAte drops the rest of the line, so an overlong reason is cut without moving
                // the next absence. GravarPessoal cuts at the same length.
                p.Afast[k].Motivo = leitor.linhaAte(MaxMotivo);
            }
        }
    });
}

void GravarPessoal() {
    ExigirGravavel(kPessoal);
    EscritorLinhas escritor;
    for (int i = 1; i <= MaxPes; ++i) {
        const TipoPes& p = VetPes[i];
        escritor.linha(p.Numero);
        escritor.linha(p.Nome);
        escritor.linha(p.Servico);
        for (int k = 1; k <= 4; ++k) {
            escritor.inteiro(p.Afast[k].De);
            escritor.inteiro(p.Afast[k].Ate);
            escritor.linha(p.Afast[k].Motivo.left(MaxMotivo));
        }
    }
    escritor.gravar(kPessoal);
}

namespace {

// An optional file is there: on disk, or held by a save still pending, whose bytes it reads.
bool OpcionalExiste(const QString& nome) {
    return GravacaoConjunta::retido(nome) != nullptr || QFileInfo::exists(nome);
}

} // namespace

void LerArqFeriados() {
    Carregar(ArqFeriados, [] {
        // A missing file counts as a successful load of an empty table and lifts the mark. The
        // argument is worked out first, so if reading the file throws, the table in use stays as
        // it was and the mark remains.
        DefinirFeriadosDoEscritorio(OpcionalExiste(ArqFeriados)
                                        ? LerTextoDosFeriados(LerArquivoBruto(ArqFeriados))
                                        : TabelaDeFeriados{});
    });
}

// Writes the table it is given and does not put it in use; that takes a separate call to
// DefinirFeriadosDoEscritorio.
void GravarArqFeriados(const TabelaDeFeriados& tabela) {
    ExigirGravavel(ArqFeriados);
    GravarArquivoBruto(ArqFeriados, TextoDosFeriados(tabela));
}

void LerArqHorarios() {
    Carregar(ArqHorarios, [] {
        // As with the holidays, a missing file gives a default table, and a failed read leaves the
        // current one in place.
        DefinirHorariosDosTurnos(OpcionalExiste(ArqHorarios)
                                     ? LerTextoDosHorarios(LerArquivoBruto(ArqHorarios))
                                     : TabelaDeHorarios{});
    });
}

void GravarArqHorarios(const TabelaDeHorarios& tabela) {
    ExigirGravavel(ArqHorarios);
    GravarArquivoBruto(ArqHorarios, TextoDosHorarios(tabela));
}

void LerArqQuantPes() {
    Carregar(kQuantPes, [] {
        LeitorLinhas leitor(kQuantPes);
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 4; ++r)
                for (int s = 1; s <= MaxServ; ++s) VetQuantPes[c][r][s] = leitor.linha();
    });
}

void GravarArqQuantPes() {
    ExigirGravavel(kQuantPes);
    EscritorLinhas escritor;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 4; ++r)
            for (int s = 1; s <= MaxServ; ++s) escritor.linha(VetQuantPes[c][r][s]);
    escritor.gravar(kQuantPes);
}

void LerArqDescricao() {
    Carregar(kDescricao, [] {
        LeitorLinhas leitor(kDescricao);
        for (int e = 0; e <= MaxDescricao; ++e) {
            const QString primeira = leitor.linha();
            if (primeira.isEmpty()) break; // the end of the file; later entries keep their values
            TipoDescricao& d = VetDescricao[e];
            // numero reports the line last read, so it must run before the next call to linha, or
            // its message would point one line too far.
            d.NumServ = leitor.numero(primeira);
            d.Codigo = Conversao::MaiusculasAZ(leitor.linha());
            d.Descricao = Conversao::MaiusculasAZ(leitor.linha());
        }
    });
}

void GravarArqDescricao() {
    ExigirGravavel(kDescricao);
    EscritorLinhas escritor;
    // NumServ is written as digits even when it is 0, so a saved entry never begins with the empty
    // line that ends the reading.
    for (const TipoDescricao& d : VetDescricao) {
        escritor.inteiro(d.NumServ);
        escritor.linha(Conversao::MaiusculasAZ(d.Codigo));
        escritor.linha(Conversao::MaiusculasAZ(d.Descricao));
    }
    escritor.gravar(kDescricao);
}

void LerArqDiversos() {
    Carregar(kDiversos, [] {
        LeitorLinhas leitor(kDiversos);
        for (int n = 0; n <= MaxServ; ++n) {
            const QString linha = leitor.linha();
            // Line n + 1 holds the date of index n. An empty line, or one past the end of a short
            // file, takes this default.
            VetDataSeq[n] = linha.isEmpty() ? QStringLiteral("01/01/12") : linha;
        }
    });
}

void GravarArqDiversos() {
    ExigirGravavel(kDiversos);
    EscritorLinhas escritor;
    for (const QString& data : VetDataSeq) escritor.linha(data);
    escritor.gravar(kDiversos);
}

void LerArqResSv(int n) {
    // Returning here leaves the counters of the service loaded before in memory and sets no mark.
    if (n < 1 || n > MaxServ) return; // "Sem serviço" has no counters of its own
    Carregar(NomeArqResSv(n), [n] {
        LimparResSv();
        LeitorLinhas leitor(NomeArqResSv(n));
        UltTurnoResSv = NumeroDeLinha(leitor);
        for (int i = 1; i <= MaxPes; ++i) {
            TipoResSv& r = VetResSv[i];
            // CamposResSv gives the order of the counters in the file, and GravarArqResSv walks
            // the same list. Reordering it would make existing files load into the wrong fields.
            for (const CampoResSv& c : CamposResSv) r.*c.campo = NumeroDeLinha(leitor);
        }
    });
}

// VetResSv and UltTurnoResSv hold one service at a time, and nothing here checks which. The caller
// must pass the number whose counters are in memory, or they land in another service's file.
void GravarArqResSv(int n) {
    ExigirGravavel(NomeArqResSv(n));
    EscritorLinhas escritor;
    escritor.inteiro(UltTurnoResSv);
    for (int i = 1; i <= MaxPes; ++i) {
        const TipoResSv& r = VetResSv[i];
        for (const CampoResSv& c : CamposResSv) escritor.inteiro(r.*c.campo);
    }
    escritor.gravar(NomeArqResSv(n));
}

void LerArqResSeq(int n) {
    Carregar(NomeArqResSeq(n), [n] {
        LimparResSeq();
        LeitorLinhas leitor(NomeArqResSeq(n));
        // Each row is 21 lines. The end of the file is tested only between rows, so a last row cut
        // short gets empty cells for the rest.
        for (int r = 0; r <= MaxResSeq && !leitor.fim(); ++r)
            for (int c = 0; c <= 20; ++c) VetResSeq[r][c] = leitor.linha();
    });
}

void GravarArqResSeq(int n) {
    ExigirGravavel(NomeArqResSeq(n));
    EscritorLinhas escritor;
    for (const TipoResSeq& linha : VetResSeq) {
        // Rows with an empty first cell are left out, so the file is compact: if rows 0 and 2 are
        // filled, row 2 comes back as row 1 on the next load.
        if (linha[0].isEmpty()) continue;
        for (const QString& celula : linha) escritor.linha(Conversao::MaiusculasAZ(celula));
    }
    escritor.gravar(NomeArqResSeq(n));
}

// Leaves a file of zero bytes, which the line readers take as empty texts and zeros.
void CriarArqVazio(const QString& nome) {
    ExigirGravavel(nome);
    GravarArquivoBruto(nome, QByteArray());
}

namespace {

void LimparTodasAsTabelasEArquivos() {
    // Every table is reset before it is written, so nothing read in part can spread.
    NaoLidos().clear();
    // Must be open before the first save. The writes below are held back until concluir, so an
    // exception on the way leaves that call unreached.
    GravacaoConjunta gravacao;
    LimparDescricao();
    GravarArqDescricao();
    LimparDataSeq();
    GravarArqDiversos();
    LimparQuantPes();
    GravarArqQuantPes();
    LimparResSeq();
    LimparResSv();
    for (int n = 1; n <= MaxServ; ++n) GravarArqResSeq(n);
    for (int n = 1; n <= SemServico; ++n) GravarArqResSv(n);
    LimparPessoal();
    GravarPessoal();
    LimparServicos();
    GravarServicos();
    gravacao.concluir();
}

} // namespace

void LimparTodosArquivos() {
    if (SomenteConsulta()) throw ErroVelmora(MotivoSomenteConsulta()); // before any table is reset
    // A save that fails leaves memory as it was, with the files.
    const MemoriaDasTabelas antes;
    // The snapshot was taken before the marks were cleared, so a failure also brings back the
    // marks of files that were unread.
    try {
        LimparTodasAsTabelasEArquivos();
    } catch (...) {
        antes.restaurarDepoisDeFalha();
        throw;
    }
}

bool EhArquivoDoPrograma(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    // Only files directly in the working folder count, not those in its subfolders. Canonical
    // paths make a link to the folder compare equal to it.
    if (QFileInfo(arquivo.absolutePath()).canonicalFilePath() != QDir::current().canonicalPath())
        return false;
    QStringList nossos = ArquivosDeDados()
                         << NomeArqResSeq(SemServico) << QStringLiteral("Manual.Txt") << ArqDiario
                         << ArqTrava << ArquivosOpcionais();
    // Loops over a copy because the body appends to nossos, which could invalidate the iterators
    // of the list being walked.
    for (const QString& nome : QStringList(nossos)) nossos << NomeTemporario(nome);
    // Compared as Windows compares names, where they are one file whatever their case.
    return nossos.contains(arquivo.fileName(), Qt::CaseInsensitive);
}

bool EhPastaDoHistorico(const QString& caminho) {
    const QString historico =
        QDir(QDir::current().absoluteFilePath(PastaDoHistorico)).canonicalPath();
    if (historico.isEmpty()) return false; // no history yet: nothing there to replace
    // The nearest folder of the path that exists, as the system names it (links resolved).
    QString pasta = QFileInfo(caminho).absolutePath();
    // The target folder may not exist yet, and a missing path has no canonical form, so the walk
    // climbs to the nearest parent that does. The root test ends it when no parent is found.
    while (!QFileInfo::exists(pasta) && !QDir(pasta).isRoot() && !pasta.isEmpty())
        pasta = QFileInfo(pasta).absolutePath();
    const QString real = QFileInfo(pasta).canonicalFilePath();
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity caixa = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity caixa = Qt::CaseSensitive;
#endif
    // The added slash keeps a sibling with a longer name out: with the history at /d/hist,
    // /d/hist/a matches and /d/hist2 does not.
    return real.compare(historico, caixa) == 0 || real.startsWith(historico + u'/', caixa);
}

QString MensagemArquivoNaoLido(const QString& arquivo) {
    return QStringLiteral("O arquivo %1 não pôde ser lido: corrija-o ou restaure a cópia de "
                          "segurança e reinicie o programa")
        .arg(arquivo);
}

bool Gravavel(const QString& arquivo) {
    return !SomenteConsulta() && !NaoLidos().contains(arquivo);
}

// Lets an operation on several files be refused before it has changed the first one.
void ExigirGravavel(const QStringList& arquivos) {
    for (const QString& arquivo : arquivos) ExigirGravavel(arquivo);
}

// The mark lasts until a later Carregar of the same file succeeds or the marks are reset as a
// whole.
void MarcarNaoLido(const QString& arquivo) {
    NaoLidos().insert(arquivo, arquivo);
}

Resultado PodeGravar(const QStringList& arquivos) {
    if (SomenteConsulta()) return Resultado::Recusa(MotivoSomenteConsulta());
    // The consult-only case was answered above, so a refusal here comes from a mark, and value
    // finds the file to blame.
    for (const QString& arquivo : arquivos)
        if (!Gravavel(arquivo))
            return Resultado::Recusa(MensagemArquivoNaoLido(NaoLidos().value(arquivo)));
    return Resultado::Feito();
}

void CarregarDadosIniciais() {
    // A new session: only what this start-up cannot read is marked.
    NaoLidos().clear();
    // The office's days last: a folder whose load stopped before them keeps them unread too,
    // so that their window cannot save an empty list over the file.
    const QString sequencia[] = {kDiversos, kPessoal,    kServicos,
                                 kQuantPes, ArqFeriados, ArqHorarios};
    // Everything starts out blocked with the first file as the reason, and each loader that
    // succeeds lifts its own mark. If kDiversos fails, the marks are already right.
    for (const QString& arquivo : sequencia) NaoLidos().insert(arquivo, kDiversos);
    QString atual = kDiversos;
    try {
        LerArqDiversos();
        LimparPessoal();
        LimparServicos();
        LimparQuantPes();
        atual = kPessoal;
        LerPessoal();
        atual = kServicos;
        LerServicos();
        atual = kQuantPes;
        LerArqQuantPes();
        atual = ArqFeriados;
        LerArqFeriados();
        atual = ArqHorarios;
        LerArqHorarios();
    } catch (...) {
        // The tables after the failure were never read: the failed file is the reason.
        bool depois = false;
        // Relies on sequencia having the same order as the loads. If kServicos fails, kDiversos
        // and kPessoal are already free, while kServicos, kQuantPes, ArqFeriados and ArqHorarios
        // are all marked with kServicos as the reason.
        for (const QString& arquivo : sequencia) {
            depois = depois || arquivo == atual;
            if (depois) NaoLidos().insert(arquivo, atual);
        }
        throw;
    }
}

void GravarAoFechar() {
    // A copy that only consults has changed nothing (every operation refuses it first): its
    // close has nothing to save, and nothing to say about it.
    if (SomenteConsulta()) return;
    GravacaoConjunta gravacao;
    // An unread file is skipped, not treated as an error, so the other tables are still saved on
    // closing. ExigirGravavel alone would throw and stop them all.
    if (Gravavel(kServicos)) GravarServicos();
    if (Gravavel(kQuantPes)) GravarArqQuantPes();
    if (Gravavel(kPessoal)) GravarPessoal();
    gravacao.concluir();
}

// The member initialisers take the snapshot: creating a Copia copies the globals as they are at
// that moment. A table added here must also be put back in restaurar, or a failed operation would
// leave it changed.
struct MemoriaDasTabelas::Copia {
    decltype(VetPes) pes = VetPes;
    decltype(VetPesCopia) pesCopia = VetPesCopia;
    decltype(VetServ) serv = VetServ;
    decltype(VetQuantPes) quantPes = VetQuantPes;
    decltype(VetDescricao) descricao = VetDescricao;
    decltype(VetDataSeq) dataSeq = VetDataSeq;
    CopiaDasTabelasDeServico servico;
    StringGrid::Conteudo resSv = SGResSv().conteudo();
    QString numPesSeq = NumPesSeq;
    QString nomePesSeq = NomePesSeq;
    QHash<QString, QString> naoLidos = NaoLidos();
    TabelaDeFeriados feriados = FeriadosDoEscritorio();
};

MemoriaDasTabelas::MemoriaDasTabelas() : m_copia(std::make_unique<Copia>()) {}

// Defined here because Copia is complete only in this file, and unique_ptr needs the complete type
// to delete it.
MemoriaDasTabelas::~MemoriaDasTabelas() = default;

void MemoriaDasTabelas::restaurar() const {
    const Copia& c = *m_copia;
    VetPes = c.pes;
    VetPesCopia = c.pesCopia;
    VetServ = c.serv;
    VetQuantPes = c.quantPes;
    VetDescricao = c.descricao;
    VetDataSeq = c.dataSeq;
    c.servico.restaurar();
    SGResSv().restaurar(c.resSv);
    NumPesSeq = c.numPesSeq;
    NomePesSeq = c.nomePesSeq;
    NaoLidos() = c.naoLidos;
    if (!(FeriadosDoEscritorio() == c.feriados)) DefinirFeriadosDoEscritorio(c.feriados);
}

void MemoriaDasTabelas::restaurarDepoisDeFalha() const {
    // Copied before restaurar overwrites the map. Marks set during the failed operation are then
    // added back: if A was marked before and B became unread meanwhile, both end up marked. For a
    // file in both maps, the older reason stays.
    const QHash<QString, QString> encontrados = NaoLidos();
    restaurar();
    for (auto it = encontrados.cbegin(); it != encontrados.cend(); ++it)
        if (!NaoLidos().contains(it.key())) NaoLidos().insert(it.key(), it.value());
}

CopiaDasTabelasDeServico::CopiaDasTabelasDeServico()
    : m_resSv(VetResSv), m_ultTurno(UltTurnoResSv), m_resSeq(VetResSeq) {}

// Copies out of the snapshot without using it up, so it can be restored more than once.
void CopiaDasTabelasDeServico::restaurar() const {
    VetResSv = m_resSv;
    UltTurnoResSv = m_ultTurno;
    VetResSeq = m_resSeq;
}
