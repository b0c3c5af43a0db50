/*
 * Turns the state of the folder's lock into the mode in which the data opens. With the lock held,
 * the mode is set at once and the user is only told of what matters: a lock taken over, or a
 * folder that a sync client mirrors. Each other state picks a question and a reason, and the
 * common end after the switch asks the one and hands the other to the data layer. The mode is
 * therefore set before true is returned.
 */
#include "app/AberturaDaPasta.h"

#include "data/Arquivos.h"
#include "data/TravaDaPasta.h"
#include "widgets/Dialogos.h"

#include <QDir>

namespace {

// Keeps the messages readable when the lock gives no computer name.
QString Computador(const QString& nome) {
    return nome.isEmpty() ? QStringLiteral("(desconhecido)") : nome;
}

// Converted to this computer's time zone, so the hour shown can be compared with the clock on the
// wall.
QString Quando(const QDateTime& hora) {
    return hora.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// The folders sync clients mirror, by the names they give them: a data folder inside one gets
// conflicting copies of its files that no lock prevents.
QString Sincronizador(const QString& pasta) {
    const struct {
        const char* nome;
        bool prefixo; // "OneDrive - Empresa"
        const char* cliente;
    } pastas[] = {
        {"OneDrive", true, "OneDrive"},          {"Dropbox", true, "Dropbox"},
        {"Google Drive", false, "Google Drive"}, {"GoogleDrive", false, "Google Drive"},
        {"My Drive", false, "Google Drive"},     {"Meu Drive", false, "Google Drive"},
        {"iCloudDrive", false, "iCloud"},        {"iCloud Drive", false, "iCloud"},
        {"Nextcloud", false, "Nextcloud"},       {"ownCloud", false, "ownCloud"},
        {"pCloud Drive", false, "pCloud"},
    };
    // Whole folder names are compared, not pieces of the path: C:\Dados\Dropbox\Escalas gives
    // Dropbox, while a folder named Dropboxes matches nothing. Separators are unified first
    // because a Windows path may come with backslashes.
    const QStringList partes = QDir::fromNativeSeparators(pasta).split(u'/', Qt::SkipEmptyParts);
    for (const QString& parte : partes)
        for (const auto& p : pastas) {
            const QString nome = QLatin1String(p.nome);
            // A prefix entry needs a space after the name, so "OneDrive - Empresa" matches and
            // "OneDriveAntigo" does not. The outermost matching folder decides.
            if (parte.compare(nome, Qt::CaseInsensitive) == 0 ||
                (p.prefixo && parte.startsWith(nome + QLatin1Char(' '), Qt::CaseInsensitive)))
                return QLatin1String(p.cliente);
        }
    // Empty means that no folder in the path matched; the caller tests for it before warning.
    return QString();
}

} // namespace

bool AbrirPastaDeDados(const TravaDaPasta& trava) {
    QString pergunta, motivo;
    // A new situation needs its own case: without one, control would reach the question below with
    // both texts empty.
    switch (trava.situacao()) {
    case TravaDaPasta::Situacao::Travada:
        // Set before the messages, so the mode is already settled while they are on screen.
        DefinirSomenteConsulta(QString());
        if (!trava.computadorAbandonado().isEmpty())
            Dialogos::atual().mensagem(
                QStringLiteral("Os dados estavam marcados como abertos no computador %1, mas "
                               "essa cópia do programa não dá sinal há mais de %2 minutos (desde "
                               "%3): ela não está mais aberta. Esta cópia passa a ser a que grava "
                               "os dados da pasta %4.")
                    .arg(trava.computadorAbandonado())
                    .arg(TravaDaPasta::MinutosSemRenovar)
                    .arg(Quando(trava.renovadaPorUltimo()), trava.pasta()));
        // Told only to the copy that writes, since one that just consults adds no version of its
        // own to the conflict.
        if (const QString cliente = Sincronizador(trava.pasta()); !cliente.isEmpty())
            Dialogos::atual().mensagem(
                QStringLiteral("A pasta de dados %1 está dentro de uma pasta que o %2 "
                               "sincroniza. Se os dados forem abertos em dois computadores, cada "
                               "um grava a sua versão dos arquivos e o sincronizador guarda as "
                               "duas, sem que a trava do programa o impeça. Guarde a pasta de "
                               "dados numa pasta compartilhada da rede.")
                    .arg(trava.pasta(), cliente));
        return true;
    case TravaDaPasta::Situacao::EmUsoNoutraCopia:
        // The values go in through a single arg call, which replaces the markers in one pass: a
        // folder whose name contains "%2" is shown as it is. Chained calls would fill that marker
        // with the next value.
        pergunta = QStringLiteral("Os dados da pasta %1 estão abertos em outra cópia do programa, "
                                  "no computador %2, desde %3.\nSó essa cópia pode gravá-los. "
                                  "Deseja abri-los somente para consulta?")
                       .arg(trava.pasta(), Computador(trava.computador()), Quando(trava.desde()));
        // The question is for now; this text is kept by the data layer as the reason for
        // consulting, so it is worded as the answer to a save that was not made.
        motivo = QStringLiteral("Nada foi gravado: os dados estão abertos somente para consulta, "
                                "porque outra cópia do programa os usa (computador %1, desde %2).")
                     .arg(Computador(trava.computador()), Quando(trava.desde()));
        break;
    case TravaDaPasta::Situacao::SemPermissao:
        pergunta = QStringLiteral("Não é possível gravar na pasta de dados %1.\nDeseja abrir os "
                                  "dados somente para consulta?")
                       .arg(trava.pasta());
        motivo = QStringLiteral("Nada foi gravado: os dados estão abertos somente para consulta, "
                                "porque não é possível gravar na pasta %1.")
                     .arg(trava.pasta());
        break;
    case TravaDaPasta::Situacao::TravaInvalida:
        pergunta = QStringLiteral("Na pasta de dados %1, %2 não é um arquivo comum (é uma pasta, "
                                  "um atalho ou outro tipo de arquivo), e o programa não pode "
                                  "usá-lo para saber se outra cópia grava os dados. Feche o "
                                  "programa, apague ou renomeie %2 e abra o programa de novo.\n"
                                  "Deseja abrir os dados somente para consulta?")
                       .arg(trava.pasta(), ArqTrava);
        motivo = QStringLiteral("Nada foi gravado: os dados estão abertos somente para consulta, "
                                "porque %1 na pasta de dados não é um arquivo comum.")
                     .arg(ArqTrava);
        break;
    }
    // A refusal leaves the mode untouched, because the caller ends the program.
    if (!Dialogos::atual().pergunta(pergunta)) return false;
    DefinirSomenteConsulta(motivo);
    return true;
}
