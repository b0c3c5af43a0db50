#include "data/CopiaDeSeguranca.h"

#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/Mensagens.h"
#include "data/Relogio.h"
#include "data/SistemaDeArquivos.h"
#include "data/UGlobal.h"
#include "data/Unidades.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

const QString kNova = QStringLiteral(".nova");
const QString kAntiga = QStringLiteral(".antiga");

QString Nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

void CriarPasta(const QString& pasta) {
    if (!QDir().mkpath(pasta))
        throw ErroVelmora(QStringLiteral("Não foi possível criar a pasta %1").arg(Nativo(pasta)));
}

// A file of a backup or of the data folder is read only when it is a regular file: a named
// pipe or a device would block the program or never end.
QByteArray LerComum(const QString& caminho, const QString& quando) {
    if (!QFileInfo(caminho).isFile())
        throw ErroVelmora(quando.arg(Nativo(caminho), QStringLiteral("não é um arquivo comum")));
    try {
        return LerArquivoBruto(caminho);
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(quando.arg(Nativo(caminho), erro.textoDaPlataforma()));
    }
}

// The history files in the folder raiz (the data folder or a backup), by name (without the
// folder), with their sizes: the files only, whatever their content (a damaged one is carried as it
// is); a link to a file only where comLigacoes. The folder is read once, each name taken by its
// ending rather than matched against a pattern.
QHash<QString, qint64> HistoricoDaPasta(const QString& raiz, bool comLigacoes = true) {
    QHash<QString, qint64> tamanhos;
    const QList<ArquivoDaPasta> arquivos =
        ArquivosDaPasta(QDir(raiz).filePath(PastaDoHistorico), comLigacoes, true);
    tamanhos.reserve(arquivos.size());
    for (const ArquivoDaPasta& arquivo : arquivos)
        if (arquivo.comum && arquivo.nomeLegivel && arquivo.nome.endsWith(QLatin1String(".csv")) &&
            !arquivo.nome.contains(u'\\') && !arquivo.nome.contains(u':'))
            tamanhos.insert(arquivo.nome, arquivo.tamanho);
    return tamanhos;
}

// The history files of raiz whose name is not text in the system's encoding (brought from
// another system): no copy can name them, so they are left out and said to be.
QStringList HistoricoIlegivel(const QString& raiz) {
    QStringList nomes;
    for (const ArquivoDaPasta& arquivo :
         ArquivosDaPasta(QDir(raiz).filePath(PastaDoHistorico), true, false))
        if (!arquivo.nomeLegivel) nomes << Citacao(arquivo.nome);
    nomes.sort();
    return nomes;
}

// Tells which history files a backup or a restore leaves out, a few named, the rest counted.
void AvisarHistoricoIlegivel(const QString& texto, const QStringList& nomes) {
    if (nomes.isEmpty()) return;
    QString lista = nomes.mid(0, 10).join(u'\n');
    if (nomes.size() > 10) lista += QStringLiteral("\n... e mais %1").arg(nomes.size() - 10);
    Mensagem(texto + u'\n' + lista);
}

// The same, as "Historico/<name>", in order.
QStringList ArquivosDoHistorico(const QString& raiz) {
    QStringList nomes;
    const QString prefixo = PastaDoHistorico + u'/';
    for (const QString& nome : HistoricoDaPasta(raiz).keys()) nomes << prefixo + nome;
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// What a new backup takes from the backup in place, named (without their folder) in a file of
// the new backup written before anything moves: the history files to move in from the new
// backup's folder kNovos, and those of the backup in place the new one must not have, moved
// aside into kRetirados. The file also marks the new backup complete but for that move.
struct TrocaDoHistorico {
    QStringList novos;
    QStringList retirados;
};
const QString kTroca = QStringLiteral("Historico.troca");
const QString kNovos = QStringLiteral("Historico.novos");
const QString kRetirados = QStringLiteral("Historico.retirados");
const QByteArray kCabecalhoDaTroca = "Velmora: troca do historico";

QByteArray TextoDaTroca(const TrocaDoHistorico& troca) {
    QByteArray texto = kCabecalhoDaTroca + '\n';
    for (const QString& nome : troca.novos) texto += '+' + nome.toUtf8().toPercentEncoding() + '\n';
    for (const QString& nome : troca.retirados)
        texto += '-' + nome.toUtf8().toPercentEncoding() + '\n';
    return texto + "fim\n";
}

// The file of a new backup read back; false when there is none or it is not whole.
bool LerTroca(const QString& arquivo, TrocaDoHistorico& troca) {
    QFile texto(arquivo);
    if (!QFileInfo(arquivo).isFile() || !texto.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> linhas = texto.readAll().split('\n');
    if (linhas.size() < 3 || linhas.first() != kCabecalhoDaTroca) return false;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QByteArray& linha = linhas[i];
        if (linha == "fim") return true;
        const QString nome = QString::fromUtf8(QByteArray::fromPercentEncoding(linha.mid(1)));
        if (linha.startsWith('+'))
            troca.novos << nome;
        else if (linha.startsWith('-'))
            troca.retirados << nome;
        else
            return false;
    }
    return false;
}

// Copies the listed files of the data folder that exist, and its history, into a new folder,
// made durable together (one sync of the volume where the system can, else each file synced).
// A history file never changes once written: with mantidos (the history files of the backup
// in place, by name without the folder, with their sizes), one held there under its name with its
// size is not copied but kept for troca, and the others go into the folder kNovos. Returns the data
// files the data folder lacks.
QStringList CopiarDaPastaDeDados(const QString& destino, const QString& quandoLe,
                                 const QString& quandoGrava,
                                 const QHash<QString, qint64>* mantidos = nullptr,
                                 TrocaDoHistorico* troca = nullptr) {
    CriarPasta(destino);
    QStringList ausentes;
    const QStringList dados = ArquivosDeDados();
    const QHash<QString, qint64> historico = HistoricoDaPasta(QStringLiteral("."));
    const QDir pasta(destino);
    QStringList pastas{destino};
    const auto copiar = [&](const QString& nome, const QString& alvo) {
        const QString pastaDoAlvo = QFileInfo(alvo).path();
        if (!pastas.contains(pastaDoAlvo)) {
            CriarPasta(pastaDoAlvo);
            pastas << pastaDoAlvo;
        }
        const QByteArray bytes = LerComum(QDir::current().filePath(nome), quandoLe);
        try {
            GravarParaOVolume(alvo, bytes);
        } catch (const ErroVelmora& erro) {
            throw ErroVelmora(quandoGrava.arg(Nativo(alvo), erro.textoDaPlataforma()));
        }
    };
    for (const QString& nome : ArquivosDaCopia()) {
        if (QFileInfo::exists(nome))
            copiar(nome, pasta.filePath(nome));
        else if (dados.contains(nome)) // ArqResSeq11.Txt, which no operation creates, is no loss
            ausentes << nome;
    }
    // The office's days and the turns' clock times, kept where the office has them.
    for (const QString& nome : ArquivosOpcionais())
        if (QFileInfo::exists(nome)) copiar(nome, pasta.filePath(nome));
    const QString prefixo = PastaDoHistorico + u'/';
    for (auto it = historico.cbegin(); it != historico.cend(); ++it) {
        const QString& arquivo = it.key();
        if (!mantidos) {
            copiar(prefixo + arquivo, pasta.filePath(prefixo + arquivo));
        } else if (mantidos->value(arquivo, -1) != it.value()) {
            troca->novos << arquivo;
            copiar(prefixo + arquivo, pasta.filePath(kNovos + u'/' + arquivo));
        }
    }
    if (mantidos)
        for (auto it = mantidos->cbegin(); it != mantidos->cend(); ++it)
            if (historico.value(it.key(), -1) != it.value()) troca->retirados << it.key();
    try {
        SincronizarVolume(destino);
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(quandoGrava.arg(Nativo(destino), erro.textoDaPlataforma()));
    }
    for (const QString& p : pastas) SincronizarPasta(p);
    return ausentes;
}

// Renames de to para; false when it failed.
bool Mover(const QString& de, const QString& para) {
    return QDir().rename(de, para);
}

// Puts the history of the backup in place (antes) back where it was, from the new backup
// (nova) it was being moved into: each file moved in goes back to kNovos, each moved aside
// comes back, and the folder goes back. Every step is looked for, so that it can be run again
// after a kill in the middle.
void DesfazerTroca(const QString& antes, const QString& nova, const TrocaDoHistorico& troca) {
    const QDir n(nova);
    const QString historico = n.filePath(PastaDoHistorico);
    for (const QString& nome : troca.novos) {
        const QString dentro = historico + u'/' + nome, fora = n.filePath(kNovos + u'/' + nome);
        if (QFileInfo::exists(dentro) && !QFileInfo::exists(fora)) Mover(dentro, fora);
    }
    for (const QString& nome : troca.retirados) {
        const QString fora = n.filePath(kRetirados + u'/' + nome);
        if (QFileInfo::exists(fora)) Mover(fora, historico + u'/' + nome);
    }
    SincronizarPasta(historico);
    const QString deAntes = QDir(antes).filePath(PastaDoHistorico);
    if (QFileInfo::exists(historico) && !QFileInfo::exists(deAntes)) Mover(historico, deAntes);
    SincronizarPasta(nova);
    SincronizarPasta(antes);
}

// Moves the history of the backup in place (antes) into the new backup (nova), then the new
// files in and the ones it must not have aside: a few renames, whatever the size of the history.
// A failure puts everything back and throws.
void TrocarHistorico(const QString& antes, const QString& nova, const TrocaDoHistorico& troca) {
    const QDir n(nova);
    const QString historico = n.filePath(PastaDoHistorico);
    bool ok = Mover(QDir(antes).filePath(PastaDoHistorico), historico);
    if (ok && !troca.retirados.isEmpty()) ok = QDir().mkpath(n.filePath(kRetirados));
    for (qsizetype i = 0; ok && i < troca.retirados.size(); ++i)
        ok = Mover(historico + u'/' + troca.retirados[i],
                   n.filePath(kRetirados + u'/' + troca.retirados[i]));
    for (qsizetype i = 0; ok && i < troca.novos.size(); ++i)
        ok = Mover(n.filePath(kNovos + u'/' + troca.novos[i]), historico + u'/' + troca.novos[i]);
    if (!ok) {
        DesfazerTroca(antes, nova, troca);
        throw ErroVelmora(
            QStringLiteral("A cópia não foi concluída: o histórico da cópia anterior não pôde ser "
                           "passado para a nova em %1.")
                .arg(Nativo(nova)));
    }
    for (const QString& pasta : {historico, n.filePath(kNovos), n.filePath(kRetirados), nova})
        SincronizarPasta(pasta);
}

// What a backup keeps of its making once it is in place: nothing.
void ArrumarTroca(const QString& pasta) {
    const QDir backup(pasta);
    if (!QFileInfo::exists(backup.filePath(kTroca))) return;
    QDir(backup.filePath(kNovos)).removeRecursively();
    QDir(backup.filePath(kRetirados)).removeRecursively();
    QFile::remove(backup.filePath(kTroca));
}

bool Remover(const QString& pasta) {
    return !QFileInfo::exists(pasta) || QDir(pasta).removeRecursively();
}

int NumeroDe(const QString& texto) {
    int n = 0;
    return Conversao::TentarStrToInt(texto, n) ? n : 0;
}

// The members of the register in service n, by number.
QSet<int> MembrosDoServico(int n) {
    QSet<int> membros;
    for (int i = 1; i <= MaxPes; ++i)
        if (VetPes[i].Numero != QLatin1String("0") && NumeroDe(VetPes[i].Servico) == n)
            membros.insert(NumeroDe(VetPes[i].Numero));
    return membros;
}

QString Lista(QList<int> numeros) {
    std::sort(numeros.begin(), numeros.end());
    QStringList textos;
    for (int n : numeros) textos << QString::number(n);
    if (textos.size() > 10) textos = textos.mid(0, 10) << QStringLiteral("…");
    return textos.join(QStringLiteral(", "));
}

// Loads a file of the set; a failure is a problem of the set.
template <class Leitura>
bool Carregou(const QMap<QString, QByteArray>& arquivos, const QString& nome,
              QStringList& problemas, Leitura ler) {
    if (!arquivos.contains(nome)) return false;
    try {
        ler();
        return true;
    } catch (const ErroVelmora& erro) {
        problemas << erro.mensagem();
        return false;
    }
}

void ConferirContadores(int n, QStringList& problemas) {
    const QSet<int> membros = MembrosDoServico(n);
    QSet<int> registros;
    for (int i = 1; i <= MaxPes; ++i)
        if (VetResSv[i].Numero != 0) registros.insert(VetResSv[i].Numero);
    const QSet<int> semRegistro = membros - registros, estranhos = registros - membros;
    if (!semRegistro.isEmpty())
        problemas << QStringLiteral("Integrantes do serviço %1 sem registro em %2: %3")
                         .arg(n)
                         .arg(NomeArqResSv(n), Lista(semRegistro.values()));
    if (!estranhos.isEmpty())
        problemas << QStringLiteral("%1 tem registros de quem não é do serviço %2: %3")
                         .arg(NomeArqResSv(n))
                         .arg(n)
                         .arg(Lista(estranhos.values()));
}

void ConferirSequencia(int n, QStringList& problemas) {
    const QSet<int> membros = MembrosDoServico(n);
    QList<int> estranhos;
    for (int r = 1; r <= MaxResSeq; ++r) {
        if (VetResSeq[r][0].isEmpty()) continue;
        const int numero = NumeroDe(VetResSeq[r][0]);
        if (!membros.contains(numero)) estranhos << numero;
    }
    if (!estranhos.isEmpty())
        problemas << QStringLiteral("%1 tem na sequência quem não é do serviço %2: %3")
                         .arg(NomeArqResSeq(n))
                         .arg(n)
                         .arg(Lista(estranhos));
}

} // namespace

QString PastaDeBackup(const QString& raiz) {
    return QDir(raiz).filePath(QStringLiteral("Velmora/Backup"));
}

QStringList ArquivosDaCopia() {
    QStringList nomes{ArqPessoal, ArqDescricao, ArqDiversos, ArqServicos, ArqQuantPes};
    for (int n : {1, 2, 7, 3, 8, 4, 9, 5, 10, 6, 11}) nomes << NomeArqResSeq(n);
    for (int n : {1, 6, 2, 7, 3, 8, 4, 9, 5, 10, 11}) nomes << NomeArqResSv(n);
    return nomes;
}

void ArrumarPastaDeBackup(const QString& raiz) {
    const QString pasta = PastaDeBackup(raiz), nova = pasta + kNova, antiga = pasta + kAntiga;
    TrocaDoHistorico troca;
    const bool novaCompleta = LerTroca(QDir(nova).filePath(kTroca), troca);
    // A kill between the two renames: the new backup, complete, takes its place (the old one
    // may have given it its history); without the new one, the old one comes back.
    if (!QFileInfo::exists(pasta) && QFileInfo::exists(antiga))
        Mover(novaCompleta ? nova : antiga, pasta);
    // A kill while the history was being moved into the new backup: it goes back.
    else if (novaCompleta && !QFileInfo::exists(QDir(pasta).filePath(PastaDoHistorico)) &&
             QFileInfo::exists(QDir(nova).filePath(PastaDoHistorico)))
        DesfazerTroca(pasta, nova, troca);
    ArrumarTroca(pasta);
}

QStringList SalvarDados(const QString& raiz) {
    if (SomenteConsulta()) throw ErroVelmora(MotivoSomenteConsulta());
    // A drive that is not there (a stick not plugged in leaves its mount point behind) must not
    // receive the backup on another disk.
    if (!QFileInfo(raiz).isDir())
        throw ErroVelmora(
            QStringLiteral("A unidade %1 não está disponível").arg(NomeDaUnidade(raiz)));
    ArrumarPastaDeBackup(raiz);
    const QString pasta = PastaDeBackup(raiz), nova = pasta + kNova, antiga = pasta + kAntiga;
    if (!Remover(nova) || !Remover(antiga))
        throw ErroVelmora(
            QStringLiteral("A cópia não foi concluída: a pasta %1 não pôde ser esvaziada.")
                .arg(Nativo(nova)));
    // The history files the backup in place already has are not copied again: its history
    // folder is moved into the new backup, which is then a few renames from whole.
    const bool mover = QFileInfo(QDir(pasta).filePath(PastaDoHistorico)).isDir();
    const QHash<QString, qint64> mantidos =
        mover ? HistoricoDaPasta(pasta, false) : QHash<QString, qint64>();
    TrocaDoHistorico troca;
    const QStringList ausentes = CopiarDaPastaDeDados(
        nova, QStringLiteral("A cópia não foi concluída: %1 não pôde ser lido (%2)."),
        QStringLiteral("A cópia não foi concluída: %1 não pôde ser gravado (%2)."),
        mover ? &mantidos : nullptr, &troca);
    try {
        GravarSincronizado(QDir(nova).filePath(kTroca), TextoDaTroca(troca));
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(QStringLiteral("A cópia não foi concluída: %1 não pôde ser gravado (%2).")
                              .arg(Nativo(QDir(nova).filePath(kTroca)), erro.textoDaPlataforma()));
    }
    SincronizarPasta(nova);
    if (mover) TrocarHistorico(pasta, nova, troca);
    const bool havia = QFileInfo::exists(pasta);
    const bool saiu = havia && Mover(pasta, antiga);
    if ((havia && !saiu) || !Mover(nova, pasta)) {
        // The backup in place stays as it was, its history given back.
        if (saiu) Mover(antiga, pasta);
        if (mover) DesfazerTroca(pasta, nova, troca);
        throw ErroVelmora(QStringLiteral("A cópia não foi concluída: a pasta %1 não pôde ser "
                                         "substituída.")
                              .arg(Nativo(pasta)));
    }
    SincronizarPasta(QFileInfo(pasta).path());
    Remover(antiga);
    ArrumarTroca(pasta);
    AvisarHistoricoIlegivel(QStringLiteral("A cópia não levou estes arquivos do histórico, cujo "
                                           "nome não está em UTF-8 (renomeie-os para copiá-los):"),
                            HistoricoIlegivel(QStringLiteral(".")));
    return ausentes;
}

CopiaEncontrada LerCopia(const QString& raiz) {
    ArrumarPastaDeBackup(raiz);
    CopiaEncontrada copia;
    copia.pasta = PastaDeBackup(raiz);
    const QDir backup(copia.pasta);
    if (!QFileInfo(copia.pasta).isDir())
        throw ErroVelmora(
            QStringLiteral("Não há cópia de segurança em %1").arg(Nativo(copia.pasta)));
    QStringList faltas;
    const QStringList dados = ArquivosDeDados();
    for (const QString& nome : ArquivosDaCopia()) {
        const QString caminho = backup.filePath(nome);
        // ArqResSeq11.Txt, which the program neither writes nor reads, is not brought back.
        if (!dados.contains(nome)) continue;
        if (!QFileInfo::exists(caminho)) {
            (QFileInfo::exists(nome) ? faltas : copia.ausentes) << nome;
            continue;
        }
        copia.arquivos[nome] = LerComum(
            caminho, QStringLiteral("A recuperação não foi feita: %1 não pôde ser lido (%2). Os "
                                    "dados não foram alterados."));
        const QDateTime data = QFileInfo(caminho).lastModified();
        if (!copia.data.isValid() || data > copia.data) copia.data = data;
    }
    // The optional files come back as the backup holds them; a backup made before the office had
    // one brings back none (an empty file is a folder without office days or clock times).
    for (const QString& nome : ArquivosOpcionais()) {
        if (QFileInfo::exists(backup.filePath(nome)))
            copia.arquivos[nome] = LerComum(
                backup.filePath(nome),
                QStringLiteral("A recuperação não foi feita: %1 não pôde ser lido (%2). Os dados "
                               "não foram alterados."));
        else if (QFileInfo::exists(nome))
            copia.arquivos[nome] = QByteArray();
    }
    // The history comes back with the data; the check of the set below does not read it. A
    // name with a control character (a line break) is no name the program gives its files.
    for (const QString& nome : ArquivosDoHistorico(copia.pasta)) {
        if (std::any_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.unicode() < 0x20; }))
            throw ErroVelmora(
                QStringLiteral("A cópia de segurança em %1 está danificada:\nO arquivo do "
                               "histórico \"%2\" tem no nome um caractere de controle (uma "
                               "quebra de linha)\nNada foi recuperado.")
                    .arg(Nativo(copia.pasta), Citacao(nome.mid(PastaDoHistorico.size() + 1))));
        copia.arquivos[nome] = LerComum(
            backup.filePath(nome),
            QStringLiteral("A recuperação não foi feita: %1 não pôde ser lido (%2). Os dados não "
                           "foram alterados."));
    }
    AvisarHistoricoIlegivel(QStringLiteral("A recuperação não trará estes arquivos do histórico da "
                                           "cópia, cujo nome não está em UTF-8:"),
                            HistoricoIlegivel(copia.pasta));
    if (!faltas.isEmpty())
        throw ErroVelmora(QStringLiteral("A cópia de segurança em %1 está incompleta. Faltam:\n%2\n"
                                         "Nada foi recuperado.")
                              .arg(Nativo(copia.pasta), faltas.join(QStringLiteral(", "))));
    const QStringList problemas = ProblemasDoConjunto(copia.arquivos);
    if (!problemas.isEmpty())
        throw ErroVelmora(QStringLiteral("A cópia de segurança em %1 está danificada:\n%2\n"
                                         "Nada foi recuperado.")
                              .arg(Nativo(copia.pasta), problemas.join(u'\n')));
    return copia;
}

namespace {

// The history files the backup does not hold are the records of rosters confirmed after it: they
// belong to the data being replaced, and already kept with it, so they leave the history (else
// the restored data would count those rosters twice once they are confirmed again). One that
// cannot be removed is named; it is also in the folder of before.
void RetirarHistoricoDepoisDaCopia(const CopiaEncontrada& copia, const QString& guardados) {
    QStringList ficaram;
    for (const QString& nome : ArquivosDoHistorico(QStringLiteral(".")))
        if (!copia.arquivos.contains(nome) && !QFile::remove(nome)) ficaram << Citacao(nome);
    if (!ficaram.isEmpty())
        Mensagem(QStringLiteral("Estes arquivos do histórico, de escalas confirmadas depois da "
                                "cópia, não puderam ser retirados do histórico (estão guardados "
                                "também em %1):\n%2")
                     .arg(Nativo(guardados), ficaram.mid(0, 10).join(u'\n')));
}

} // namespace

QString RecuperarDados(const CopiaEncontrada& copia) {
    // A file that did not load does not stop a restore: bringing it back whole is the cure.
    if (SomenteConsulta()) throw ErroVelmora(MotivoSomenteConsulta());
    // The data of before, kept where the user finds it to undo the restore by hand.
    const QString nome = QStringLiteral("Antes da recuperação %1")
                             .arg(Relogio::agora().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")));
    QString guardados = QDir::current().filePath(nome);
    for (int k = 2; QFileInfo::exists(guardados); ++k)
        guardados = QDir::current().filePath(nome + QStringLiteral(" (%1)").arg(k));
    try {
        CopiarDaPastaDeDados(
            guardados,
            QStringLiteral("A recuperação não foi feita: %1 não pôde ser lido (%2). Os dados não "
                           "foram alterados."),
            QStringLiteral("A recuperação não foi feita: os dados atuais não puderam ser "
                           "guardados em %1 (%2). Os dados não foram alterados."));
        GravacaoConjunta gravacao;
        for (auto it = copia.arquivos.cbegin(); it != copia.arquivos.cend(); ++it)
            GravarArquivoBruto(it.key(), it.value());
        gravacao.concluir();
    } catch (const ErroVelmora& erro) {
        Remover(guardados); // nothing changed: nothing to undo
        if (erro.mensagem().startsWith(QLatin1String("A recuperação não foi feita"))) throw;
        throw ErroVelmora(QStringLiteral("A recuperação não foi feita: %1. Os dados não foram "
                                         "alterados.")
                              .arg(erro.textoDaPlataforma()));
    }
    RetirarHistoricoDepoisDaCopia(copia, guardados);
    return guardados;
}

QStringList ProblemasDoConjunto(const QMap<QString, QByteArray>& arquivos) {
    const TabelasIntocadas intocadas; // every table and mark as before, on the way out
    QStringList problemas;
    // The loaders read what a GravacaoConjunta holds back: the set is held in one that is never
    // concluded, so nothing is written and the loaders read the set's bytes.
    if (GravacaoConjunta::aberta()) // the set would join an operation's saves
        throw ErroVelmora(QStringLiteral("Um conjunto de arquivos não pode ser conferido no meio "
                                         "de uma gravação"));
    GravacaoConjunta conjunto;
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it)
        GravacaoConjunta::gravar(it.key(), it.value());
    Carregou(arquivos, ArqDiversos, problemas, LerArqDiversos);
    Carregou(arquivos, ArqQuantPes, problemas, LerArqQuantPes);
    Carregou(arquivos, ArqDescricao, problemas, LerArqDescricao);
    Carregou(arquivos, ArqFeriados, problemas, LerArqFeriados);
    Carregou(arquivos, ArqHorarios, problemas, LerArqHorarios);
    const bool pessoal = Carregou(arquivos, ArqPessoal, problemas, LerPessoal);
    const bool servicos = Carregou(arquivos, ArqServicos, problemas, LerServicos);
    for (int n = 1; n <= MaxServ; ++n) {
        const bool emUso = servicos && !VetServ[n].NomeServ.isEmpty();
        const bool deTurno = VetServ[n].Seq == QLatin1String("0");
        if (Carregou(arquivos, NomeArqResSv(n), problemas, [n] { LerArqResSv(n); }) && pessoal &&
            emUso && deTurno)
            ConferirContadores(n, problemas);
        if (Carregou(arquivos, NomeArqResSeq(n), problemas, [n] { LerArqResSeq(n); }) && pessoal &&
            emUso && !deTurno)
            ConferirSequencia(n, problemas);
    }
    return problemas;
}
