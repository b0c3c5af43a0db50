#pragma once
// The random user: writes acceptance-script lines one at a time, each an action a person
// could take in the window on top at that moment, found in the window itself (controls that
// have a name, are visible and enabled): clicks, tabs, radio items, list choices, typed text
// (plausible and hostile), grid cells, keys, closing the window. Questions get a random Yes or
// No. After its budget of actions it closes the windows and leaves the program (sair). Given
// the same seed and the same program it writes the same lines, so a run can be repeated.
//
// What must hold after the program ended is checked by ConferirArquivos: every data file
// loads again, and the register agrees with the services' counters and sequence files.

#include "Leitura.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <random>

class Janela;
class QWidget;

class UsuarioAleatorio {
public:
    UsuarioAleatorio(quint64 semente, int acoes);

    // The first lines of the run: the data folder (a fixture chosen by the seed unless one is
    // given), today's date and the start of the program.
    QList<Linha> inicio(const QString& fixture = QString());

    // The next action in the window on top; none once the program has ended or after sair.
    std::optional<Linha> proxima(Janela& cima, bool terminado);
    // The answer to a question.
    bool responder();
    // The name typed into a save dialog: the suggested file's name, marked as the random
    // user's, in the data folder (never a data file of the program).
    QString nomeParaSalvar(const QString& sugestao);
    // The item chosen in a list that, opened, shows `quantidade` items.
    int item(int quantidade);

    int acoesFeitas() const { return m_feitas; }

private:
    struct Opcao {
        int peso;
        Linha linha;
    };
    void acoesDe(Janela& janela, QWidget* w, const QString& nome, QList<Opcao>& opcoes);
    void acoesDeGrade(const QString& nome, QWidget* w, QList<Opcao>& opcoes);
    QString textoDigitado();
    QString textoColado();
    int sorteio(int n); // 0..n-1
    bool chance(int porCento);

    std::mt19937_64 m_gerador;
    quint64 m_semente;
    int m_acoes;
    int m_feitas = 0;
    int m_tentativasDeSair = 0;
    bool m_saiu = false;
};

// Builds a script line from its command and words; words that hold blanks or quotes, and
// those listed in `citar` by position, are quoted.
Linha LinhaDeRoteiro(const QString& comando, const QStringList& args, QList<int> citar = {});

// What must hold in the data folder (the working folder) once the program has ended: every
// data file that exists loads without error, and the files of an operation agree: each member
// of a shift service has one counters record in its ArqResSv<n>.Txt and each counters record
// a member of that service; each row of a sequence file belongs to a member of that service.
// One text per disagreement. The global tables are reset afterwards.
QStringList ArquivosQueNaoCarregam();
QSet<QString> Desacordos();
