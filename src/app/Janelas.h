#pragma once
// The registry of the program's windows. They are created once, in the order of the main
// window's table. The windows reach the manual and each other through widgets/Navegacao,
// which the registry serves while they exist; only the app layer includes this file. A window
// not yet part of the program is a null pointer, and what would open it does nothing.

#include <QList>
#include <QString>

class Janela;
class TFPrincipal;
class TFGEscalar;
class TFCadPesInd;
class TFCadPesCol;
class TFCadServ;
class TFDadosServ;
class TFPosNaSeqInd;
class TFPosNaSeqCol;
class TFRelatorio;
class TFManual;
class TFForaGrdSeq;
class TFQuantVirtuais;
class TFTransDados;

struct Janelas {
    TFPrincipal* FPrincipal = nullptr;
    TFGEscalar* FGEscalar = nullptr;
    TFCadPesInd* FCadPesInd = nullptr;
    TFCadPesCol* FCadPesCol = nullptr;
    TFCadServ* FCadServ = nullptr;
    TFDadosServ* FDadosServ = nullptr;
    TFPosNaSeqInd* FPosNaSeqInd = nullptr;
    TFPosNaSeqCol* FPosNaSeqCol = nullptr;
    TFRelatorio* FRelatorio = nullptr;
    TFManual* FManual = nullptr;
    TFForaGrdSeq* FForaGrdSeq = nullptr;
    TFQuantVirtuais* FQuantVirtuais = nullptr;
    TFTransDados* FTransDados = nullptr;

    // Creates every window in order; each one's FormCreate runs as it is created, the main
    // window's (the start-up load) first.
    void criar();
    // Destroys them all (end of the program, or between tests).
    void destruir();
    // The windows that exist, in creation order.
    QList<Janela*> todas() const;
    // A window by its objectName ("FGEscalar"), or nullptr.
    Janela* porNome(const QString& nome) const;

private:
    template <class T> T* criarJanela();
    QList<Janela*> m_todas;
};

Janelas& janelas();
