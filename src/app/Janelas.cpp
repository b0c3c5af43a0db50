#include "app/Janelas.h"

#include "app/AberturaDaPasta.h"
#include "app/UManual.h"
#include "app/UPrincipal.h"
#include "backup/UTransDados.h"
#include "data/Arquivos.h"
#include "personnel/UCadPesCol.h"
#include "personnel/UCadPesInd.h"
#include "schedule/UForaGrdSeq.h"
#include "schedule/UGEscalar.h"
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
    DefinirLocalizadorDeJanelas([this](const QString& nome) { return porNome(nome); });
    // Every window and message box shows the program's icon, not the toolkit's.
    QApplication::setWindowIcon(IconeDoPrograma());
    FPrincipal = criarJanela<TFPrincipal>();
    FGEscalar = criarJanela<TFGEscalar>();
    FCadPesInd = criarJanela<TFCadPesInd>();
    FCadPesCol = criarJanela<TFCadPesCol>();
    FCadServ = criarJanela<TFCadServ>();
    FDadosServ = criarJanela<TFDadosServ>();
    FPosNaSeqInd = criarJanela<TFPosNaSeqInd>();
    FPosNaSeqCol = criarJanela<TFPosNaSeqCol>();
    FRelatorio = criarJanela<TFRelatorio>();
    FManual = criarJanela<TFManual>();
    FForaGrdSeq = criarJanela<TFForaGrdSeq>();
    FQuantVirtuais = criarJanela<TFQuantVirtuais>();
    FTransDados = criarJanela<TFTransDados>();
    // The individual position window completes the personnel operation that opened it.
    FPosNaSeqInd->CompletarOperacao = [pessoal = FCadPesInd] {
        pessoal->CompletarOperacaoDaSequencia();
    };
    if (SomenteConsulta())
        for (Janela* janela : m_todas)
            janela->setWindowTitle(janela->windowTitle() + TituloSomenteConsulta);
}

void Janelas::destruir() {
    DefinirLocalizadorDeJanelas(nullptr);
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
