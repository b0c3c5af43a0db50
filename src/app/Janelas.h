#pragma once
// The registry of the program's windows. The main window is built when the registry starts (its
// FormCreate is the start-up load); every other window is built the first time it is asked for,
// by name (porNome, the windows' JanelaDoPrograma, the main window's option lists) or through
// its member here (`janelas().FGEscalar->...`), and then lives until the registry is destroyed.
// The windows reach the manual and each other through widgets/Navegacao, which the registry
// serves while it is started; only the app layer includes this file. A window not part of the
// program is a null pointer, and what would open it does nothing.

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
class TFHistorico;
class TFFeriados;

// The window of the registry named nome ("FGEscalar"), built now if it was not yet; nullptr
// when the registry is not started or no window has that name.
Janela* JanelaDoRegistro(const QString& nome);

// A window of the registry that is built when it is first used: `->`, `*` and the conversion to
// its pointer ask the registry for it by name. Null while the registry is not started.
template <class T> class JanelaSobDemanda {
public:
    explicit JanelaSobDemanda(const char* nome) : m_nome(nome) {}
    T* get() const { return static_cast<T*>(JanelaDoRegistro(QLatin1String(m_nome))); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    const char* m_nome;
};

struct Janelas {
    TFPrincipal* FPrincipal = nullptr;
    JanelaSobDemanda<TFGEscalar> FGEscalar{"FGEscalar"};
    JanelaSobDemanda<TFCadPesInd> FCadPesInd{"FCadPesInd"};
    JanelaSobDemanda<TFCadPesCol> FCadPesCol{"FCadPesCol"};
    JanelaSobDemanda<TFCadServ> FCadServ{"FCadServ"};
    JanelaSobDemanda<TFDadosServ> FDadosServ{"FDadosServ"};
    JanelaSobDemanda<TFPosNaSeqInd> FPosNaSeqInd{"FPosNaSeqInd"};
    JanelaSobDemanda<TFPosNaSeqCol> FPosNaSeqCol{"FPosNaSeqCol"};
    JanelaSobDemanda<TFRelatorio> FRelatorio{"FRelatorio"};
    JanelaSobDemanda<TFManual> FManual{"FManual"};
    JanelaSobDemanda<TFForaGrdSeq> FForaGrdSeq{"FForaGrdSeq"};
    JanelaSobDemanda<TFQuantVirtuais> FQuantVirtuais{"FQuantVirtuais"};
    JanelaSobDemanda<TFTransDados> FTransDados{"FTransDados"};
    JanelaSobDemanda<TFHistorico> FHistorico{"FHistorico"};
    JanelaSobDemanda<TFFeriados> FFeriados{"FFeriados"};

    // Starts the registry: the main window is built and its FormCreate (the start-up load)
    // runs; the other windows wait until they are asked for.
    void criar();
    // Destroys the windows built (end of the program, or between tests); the registry stops.
    void destruir();
    // Every window of the program, each built now if it was not yet, in the order of the main
    // window's table.
    QList<Janela*> todas();
    // A window by its objectName ("FGEscalar"), built now if it was not yet; nullptr when the
    // registry is not started or the program has no such window.
    Janela* porNome(const QString& nome);

private:
    Janela* construir(int indice);
    bool m_iniciado = false;
    QList<Janela*> m_construidas; // in the order they were built
};

Janelas& janelas();
