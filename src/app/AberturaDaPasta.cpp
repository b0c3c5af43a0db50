/*
 * Turns the state of the folder's lock into permission to write, consultation only, or the end of
 * the program. Each state that bars writing prepares two texts: a question asked at once, and a
 * reason that reaches the data layer only after a yes.
 */
#include "app/AberturaDaPasta.h"

#include "data/Arquivos.h"
#include "data/TravaDaPasta.h"
#include "widgets/Dialogos.h"

namespace {

// The lock may not know which computer holds it; the placeholder keeps the sentences readable.
QString Computador(const TravaDaPasta& trava) {
    return trava.computador().isEmpty() ? QStringLiteral("(desconhecido)") : trava.computador();
}

QString Desde(const TravaDaPasta& trava) {
    return trava.desde().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

} // namespace

bool AbrirPastaDeDados(const TravaDaPasta& trava) {
    QString pergunta, motivo;
    switch (trava.situacao()) {
    case TravaDaPasta::Situacao::Travada:
        // Set even on the normal path, so that a reason left by an earlier opening does not
        // remain.
        DefinirSomenteConsulta(QString());
        return true;
    case TravaDaPasta::Situacao::EmUsoNoutraCopia:
        pergunta = QStringLiteral("Os dados da pasta %1 estão abertos em outra cópia do programa, "
                                  "no computador %2, desde %3.\nSó essa cópia pode gravá-los. "
                                  "Deseja abri-los somente para consulta?")
                       .arg(trava.pasta(), Computador(trava), Desde(trava));
        // Worded in the past tense because it explains a refused save later on, not the present
        // question.
        motivo = QStringLiteral("Nada foi gravado: os dados estão abertos somente para consulta, "
                                "porque outra cópia do programa os usa (computador %1, desde %2).")
                     .arg(Computador(trava), Desde(trava));
        break;
    case TravaDaPasta::Situacao::SemPermissao:
        pergunta = QStringLiteral("Não é possível gravar na pasta de dados %1.\nDeseja abrir os "
                                  "dados somente para consulta?")
                       .arg(trava.pasta());
        motivo = QStringLiteral("Nada foi gravado: os dados estão abertos somente para consulta, "
                                "porque não é possível gravar na pasta %1.")
                     .arg(trava.pasta());
        break;
    }
    // A no returns before the mode is touched, as the caller is about to end.
    if (!Dialogos::atual().pergunta(pergunta)) return false;
    DefinirSomenteConsulta(motivo);
    return true;
}
