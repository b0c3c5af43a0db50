#include "data/CopiaDeSeguranca.h"

#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/Relogio.h"
#include "data/SistemaDeArquivos.h"
#include "data/UGlobal.h"
#include "data/Unidades.h"

#include <QDir>
#include <QDirIterator>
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

// The history files in the folder raiz (the data folder or a backup), as "Historico/<name>":
// the regular files only, whatever their content (a damaged one is carried as it is).
QStringList ArquivosDoHistorico(const QString& raiz) {
    const QDir pasta(QDir(raiz).filePath(PastaDoHistorico));
    QStringList nomes;
    for (const QString& nome : pasta.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        if (const QString caminho = PastaDoHistorico + u'/' + nome; ArquivoDoHistorico(caminho))
            nomes << caminho;
    return nomes;
}

// The history files of a copy (a backup), with their sizes: the regular files only.
QHash<QString, qint64> TamanhosDoHistorico(const QString& raiz) {
    QHash<QString, qint64> tamanhos;
    QDirIterator it(QDir(raiz).filePath(PastaDoHistorico), {QStringLiteral("*.csv")}, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.isFile() && !info.isSymLink())
            tamanhos.insert(PastaDoHistorico + u'/' + info.fileName(), info.size());
    }
    return tamanhos;
}

// Copies the listed files of the data folder that exist, and its history, into a new folder,
// made durable together (one sync of the volume where the system can, else each file synced).
// A history file never changes once written: one that the copy anterior (a folder; none when
// empty) holds under the same name with the same size is that copy's file given a second name
// in the new folder, where the volume allows it, and copied otherwise. The copy anterior is
// left as it was. Returns the data files the data folder lacks.
QStringList CopiarDaPastaDeDados(const QString& destino, const QString& quandoLe,
                                 const QString& quandoGrava, const QString& anterior = QString()) {
    CriarPasta(destino);
    QStringList ausentes;
    const QStringList dados = ArquivosDeDados();
    const QStringList historico = ArquivosDoHistorico(QStringLiteral("."));
    const QHash<QString, qint64> jaCopiados =
        anterior.isEmpty() ? QHash<QString, qint64>() : TamanhosDoHistorico(anterior);
    bool ligar = !jaCopiados.isEmpty();
    if (!historico.isEmpty()) CriarPasta(QDir(destino).filePath(PastaDoHistorico));
    for (const QString& nome : ArquivosDaCopia() + historico) {
        const QFileInfo info(nome);
        if (!info.exists()) {
            // ArqResSeq11.Txt, which no operation creates, is no loss.
            if (dados.contains(nome)) ausentes << nome;
            continue;
        }
        const QString alvo = QDir(destino).filePath(nome);
        if (ligar) {
            const auto copiado = jaCopiados.constFind(nome);
            if (copiado != jaCopiados.cend() && info.isFile() && *copiado == info.size()) {
                if (LigarArquivo(QDir(anterior).filePath(nome), alvo)) continue;
                ligar = false; // a volume without hard links: the rest is copied
            }
        }
        const QByteArray bytes = LerComum(QDir::current().filePath(nome), quandoLe);
        try {
            GravarParaOVolume(alvo, bytes);
        } catch (const ErroVelmora& erro) {
            throw ErroVelmora(quandoGrava.arg(Nativo(alvo), erro.textoDaPlataforma()));
        }
    }
    try {
        SincronizarVolume(destino);
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(quandoGrava.arg(Nativo(destino), erro.textoDaPlataforma()));
    }
    if (!historico.isEmpty()) SincronizarPasta(QDir(destino).filePath(PastaDoHistorico));
    SincronizarPasta(destino);
    return ausentes;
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
    const QString pasta = PastaDeBackup(raiz);
    if (!QFileInfo::exists(pasta) && QFileInfo::exists(pasta + kAntiga))
        QDir().rename(pasta + kAntiga, pasta);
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
    // The history files the backup in place already has are not copied again.
    const QStringList ausentes = CopiarDaPastaDeDados(
        nova, QStringLiteral("A cópia não foi concluída: %1 não pôde ser lido (%2)."),
        QStringLiteral("A cópia não foi concluída: %1 não pôde ser gravado (%2)."),
        QFileInfo(pasta).isDir() ? pasta : QString());
    const bool havia = QFileInfo::exists(pasta);
    if ((havia && !QDir().rename(pasta, antiga)) || !QDir().rename(nova, pasta))
        throw ErroVelmora(QStringLiteral("A cópia não foi concluída: a pasta %1 não pôde ser "
                                         "substituída.")
                              .arg(Nativo(pasta)));
    SincronizarPasta(QFileInfo(pasta).path());
    Remover(antiga);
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
