#include "app/Janelas.h"

#include "app/AberturaDaPasta.h"
#include "app/UManual.h"
#include "app/UPrincipal.h"
#include "backup/UTransDados.h"
#include "data/Arquivos.h"
#include "data/UGlobal.h"
#include "personnel/UCadPesCol.h"
#include "personnel/UCadPesInd.h"
#include "schedule/UFeriados.h"
#include "schedule/UForaGrdSeq.h"
#include "schedule/UGEscalar.h"
#include "schedule/UHistorico.h"
#include "schedule/UQuantVirtuais.h"
#include "schedule/URelatorio.h"
#include "services/UCadServ.h"
#include "services/UDadosServ.h"
#include "services/UPosNaSeqCol.h"
#include "services/UPosNaSeqInd.h"
#include "widgets/Icone.h"
#include "widgets/Janela.h"
#include "widgets/Navegacao.h"

#include <QApplication>
#include <iterator>

Janelas& janelas() {
    static Janelas registro;
    return registro;
}

Janela* JanelaDoRegistro(const QString& nome) {
    return janelas().porNome(nome);
}

namespace {

// A constructor has no address, so this gives each window class a function the table can point to.
// The windows get no parent; destruir deletes them.
template <class T> Janela* Nova() {
    return new T();
}

struct Fabrica {
    const char* nome;
    Janela* (*nova)();
};

// The windows in the order of the main window's table; each new window joins here.
const Fabrica Fabricas[] = {
    {"FPrincipal", &Nova<TFPrincipal>},     {"FGEscalar", &Nova<TFGEscalar>},
    {"FCadPesInd", &Nova<TFCadPesInd>},     {"FCadPesCol", &Nova<TFCadPesCol>},
    {"FCadServ", &Nova<TFCadServ>},         {"FDadosServ", &Nova<TFDadosServ>},
    {"FPosNaSeqInd", &Nova<TFPosNaSeqInd>}, {"FPosNaSeqCol", &Nova<TFPosNaSeqCol>},
    {"FRelatorio", &Nova<TFRelatorio>},     {"FManual", &Nova<TFManual>},
    {"FForaGrdSeq", &Nova<TFForaGrdSeq>},   {"FQuantVirtuais", &Nova<TFQuantVirtuais>},
    {"FTransDados", &Nova<TFTransDados>},   {"FHistorico", &Nova<TFHistorico>},
    {"FFeriados", &Nova<TFFeriados>},
};

// The header row of the counters grid, which the schedule window, the report and the counters
// editor show over the counters read from the files.
void RotularContadores() {
    const QStringList& cabecalhos = CabecalhosResSv();
    for (int c = 0; c < cabecalhos.size(); ++c) SGResSv().setCell(c, 0, cabecalhos[c]);
}

} // namespace

void Janelas::criar() {
    // Must come before the first construir, since porNome answers null until it is set and
    // FormCreate may ask for other windows.
    m_iniciado = true;
    DefinirLocalizadorDeJanelas([this](const QString& nome) { return porNome(nome); });
    // Every window and message box shows the program's icon, not the toolkit's.
    QApplication::setWindowIcon(IconeDoPrograma());
    // Index 0 must stay FPrincipal in the table, as the cast is unchecked. The member is still
    // null while the main window's FormCreate runs, although porNome already finds the window.
    FPrincipal = static_cast<TFPrincipal*>(construir(0));
    RotularContadores();
}

Janela* Janelas::construir(int indice) {
    Janela* janela = Fabricas[indice].nova();
    m_construidas.append(janela);
    // The individual position window records the personnel operation that opened it, as the
    // personnel window has it on screen, and gives that window back what came of it.
    if (auto* posicoes = dynamic_cast<TFPosNaSeqInd*>(janela)) {
        posicoes->PedidoEmCurso = [] { return janelas().FCadPesInd->PedidoDaSequencia(); };
        posicoes->AposOPedido = [](const PedidoDePessoal& pedido, const Resultado& r) {
            janelas().FCadPesInd->MostrarPedidoGravado(pedido, r);
        };
    }
    Despachar([janela] { janela->FormCreate(); });
    if (SomenteConsulta()) janela->setWindowTitle(janela->windowTitle() + TituloSomenteConsulta);
    return janela;
}

void Janelas::destruir() {
    // Cleared first, so a window being destroyed cannot have another built through Navegacao.
    DefinirLocalizadorDeJanelas(nullptr);
    const QList<Janela*> lista = m_construidas;
    // The reverse order deletes the main window last, since it was the first one built.
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) delete *it;
    *this = Janelas{};
}

QList<Janela*> Janelas::todas() {
    QList<Janela*> lista;
    if (!m_iniciado) return lista;
    // The names go through porNome, so windows already built are reused and the table's order is
    // kept.
    for (const Fabrica& f : Fabricas) lista.append(porNome(QLatin1String(f.nome)));
    return lista;
}

Janela* Janelas::porNome(const QString& nome) {
    if (!m_iniciado) return nullptr;
    // The objectName must equal the name in the table; if they differed, each request would build
    // another window.
    for (Janela* j : m_construidas)
        if (j->objectName() == nome) return j;
    for (int i = 0; i < int(std::size(Fabricas)); ++i)
        if (nome == QLatin1String(Fabricas[i].nome)) return construir(i);
    return nullptr;
}
