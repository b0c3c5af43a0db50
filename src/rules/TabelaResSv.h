#pragma once
// The counters of a shift service (the rows 1 to MaxPes of a counters grid, such as a roster's)
// held as integers while a routine works on them. A roster run orders the rows before every
// column and records thousands of duties; on text cells each of those steps would be a
// conversion and an allocation. The table is read from the grid once and written back once,
// and then every cell holds exactly the text the same steps on the grid leave: a cell never
// changed keeps its own text, a changed one holds its number in decimal, rows stand in the
// order the exchanges left them, and the scratch row holds the row that went through it last.
//
// A cell whose text is no integer is read only where a step reads it, and there it stops with
// the conversion error, as on the grid; so does a count that has grown beyond an int.

#include "data/IndiceDeNumeros.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The leave period ends just before the turn-slot (a period with both bounds 0 never ends).
bool TerminaAntesDe(const TipoAfast& periodo, int slot);
// Some leave period of the register ends just before the turn-slot.
bool AlgumAfastTermina(int slot);
// The member is away today from turn k (k 4: from every turn), bounds excluded, in a service of
// turnos turns a day.
bool AfastadoHoje(int k, const TipoPes& integrante, int turnos);

// The key of a row for a turn: a free record after every member, then the count in the turn,
// the last duty in the turn and the last duty in any turn, all as numbers.
struct ValoresDaChave {
    bool livre = false;
    qint64 v[3] = {0, 0, 0};
};

class TabelaResSv {
public:
    static constexpr int LinhaRascunho = MaxPes + 1; // scratch row of the exchanges

    static constexpr quint16 TodasAsColunas = quint16((1u << ColResSv::Quantas) - 1);
    // The rows 1 to MaxPes of the grid. A routine that reads a few columns only names them in
    // colunas (bit c: column c): the others are not read, hold no text and are never written
    // back, and reading one stops with the conversion error.
    explicit TabelaResSv(const StringGrid& grade, quint16 colunas = TodasAsColunas);
    // The records 1 to MaxPes of VetResSv, as ResSvParaGrade writes them.
    static TabelaResSv DeVetResSv();
    // The same of the records of a copy of VetResSv (a roster's counters kept aside).
    static TabelaResSv DeRegistros(const std::array<TipoResSv, MaxPes + 1>& registros);

    // Writes back every row that moved or changed, and the scratch row when an exchange used
    // it; nothing else of the grid is touched.
    void Gravar(StringGrid& grade) const;

    // Row linha (1 to MaxPes, in the present order) is a free record: its Numero is "0".
    bool livre(int linha) const { return em(linha).livre; }
    const QString& numero(int linha) const { return m_textos[m_ordem[linha]][ColResSv::Numero]; }
    // Which row as read (1 to MaxPes) stands at linha now: it stays with the row as it moves.
    int lida(int linha) const { return m_ordem[linha]; }
    // The cell as an int; a text that is no integer stops with the conversion error.
    int inteiro(int linha, int col) const {
        const Linha& l = em(linha);
        if (!(l.invalido >> col & 1) && l.valor[col] == qint64(int(l.valor[col])))
            return int(l.valor[col]);
        return inteiroDoTexto(l, col);
    }
    // The cell as the member order weighs it: an empty cell is 0.
    qint64 chave(int linha, int col) const {
        const Linha& l = em(linha);
        if (!(l.invalido >> col & 1) && l.valor[col] == qint64(int(l.valor[col])))
            return l.valor[col];
        return chaveDoTexto(l, col);
    }
    void definir(int linha, int col, qint64 valor);
    // The first VetPes record whose Numero is the row's, 0 when none.
    int registro(int linha);

    // The member order for a turn (OrdenarResSv).
    void Ordenar(int turno);
    // The keys Ordenar weighs for a turn, one word a place; false when the values are too far
    // apart for one word (Ordenar then uses two).
    bool ChavesDaOrdem(int turno, std::array<quint64, MaxPes + 1>& chave) const;
    // The least count of turn k (Total for k 4) among the rows of members present today,
    // leaving out the member numbered excluido (none when empty); 99999 when none is found.
    // turnos: the turns a day of the service, which today's turn-slot is counted in.
    int MenorTotal(int k, int turnos, const QString& excluido = QString());
    // Closes the leave periods that end just before the slot and levels the returning
    // members' counters (EncerrarAfastServ); the minima come from the table minimos.
    void EncerrarAfast(int slot, TabelaResSv& minimos, int turnos);

private:
    // What a run reads and changes of a row, kept small so that every row stays at hand; the
    // texts as read lie apart, in m_textos[lida].
    struct Linha {
        std::array<qint64, ColResSv::Quantas> valor{};
        quint16 invalido = 0; // bit c: texto[c] is no integer (an empty text included)
        quint16 alterado = 0; // bit c: the cell now holds valor[c]
        bool livre = false;
        int registro = -1; // VetPes record, -1 while not looked up
        int lida = 0;      // the row as read, whose texts these are
    };
    TabelaResSv() = default;
    std::array<ValoresDaChave, MaxPes + 1> ValoresDaOrdem(int turno) const;
    // The keys of Ordenar packed straight from the rows, when every value is a number an int
    // holds and the spreads fit one word; false otherwise.
    bool ChavesDiretas(int turno, std::array<quint64, MaxPes + 1>& chave) const;
    // What inteiro and chave give for a cell that holds no number an int can keep.
    int inteiroDoTexto(const Linha& l, int col) const;
    qint64 chaveDoTexto(const Linha& l, int col) const;
    const QString& texto(const Linha& l, int col) const { return m_textos[l.lida][col]; }
    const Linha& em(int linha) const { return m_linhas[m_ordem[linha]]; }
    Linha& em(int linha) { return m_linhas[m_ordem[linha]]; }
    void Nivelar(int linha, int k, TabelaResSv& minimos, int turnos);
    // Some leave period of the register ends just before the slot (ends gathered once).
    bool AlgumFimEm(int slot);
    // Closes the periods of member p (the member of row linha) that end just before the slot,
    // levelling his counters.
    void EncerrarAfastDe(int linha, TipoPes& p, int slot, TabelaResSv& minimos, int turnos);

    std::array<Linha, MaxPes + 1> m_linhas;                                  // as read, 1..MaxPes
    std::array<std::array<QString, ColResSv::Quantas>, MaxPes + 1> m_textos; // as read
    std::array<int, MaxPes + 1> m_ordem{}; // m_ordem[p]: the row read that now stands at p
    quint16 m_colunas = TodasAsColunas;    // the columns read from the grid
    std::optional<Linha> m_rascunho;       // what the scratch row holds, once it was used
    IndiceDeNumeros m_registros;           // first VetPes record of each Numero, when built
    QList<qint64> m_fins; // Ate + 1 of every leave period when the table was first asked, sorted
};
