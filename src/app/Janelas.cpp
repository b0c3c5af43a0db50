#include "Janelas.h"

#include "Janela.h"
#include "UCadPesCol.h"
#include "UCadPesInd.h"
#include "UCadServ.h"
#include "UDadosServ.h"
#include "UGEscalar.h"
#include "UManual.h"
#include "UPrincipal.h"
#include "URelatorio.h"

Janelas& janelas() {
    static Janelas registro;
    return registro;
}

template <class T> T* Janelas::criarJanela() {
    auto* janela = new T();
    m_todas.append(janela);
    Despachar([janela] { janela->FormCreate(); });
    return janela;
}

// The windows in the order of the main window's table; each new window joins here.
void Janelas::criar() {
    FPrincipal = criarJanela<TFPrincipal>();
    FGEscalar = criarJanela<TFGEscalar>();
    FCadPesInd = criarJanela<TFCadPesInd>();
    FCadPesCol = criarJanela<TFCadPesCol>();
    FCadServ = criarJanela<TFCadServ>();
    FDadosServ = criarJanela<TFDadosServ>();
    FRelatorio = criarJanela<TFRelatorio>();
    FManual = criarJanela<TFManual>();
}

void Janelas::destruir() {
    const QList<Janela*> lista = m_todas;
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) delete *it;
    *this = Janelas{};
}

QList<Janela*> Janelas::todas() const {
    return m_todas;
}

Janela* Janelas::porNome(const QString& nome) const {
    for (Janela* j : m_todas)
        if (j->objectName() == nome) return j;
    return nullptr;
}

void MostrarSeExistir(Janela* janela) {
    if (janela) janela->MostrarModal();
}

void AbrirManual() {
    MostrarSeExistir(janelas().FManual);
}
