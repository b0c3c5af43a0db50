#pragma once
// Base of every window of the program. A window is created once, at start-up, and shown
// modally when needed. Its life-cycle handlers are called by the modal runner here, not
// guessed from Qt's focus events, so they run the same on screen, offscreen and in scripts:
//   FormCreate   once, right after the window is built (Janelas calls it)
//   FormShow     when the window is about to be shown
//   FormActivate when it has been shown, and again each time a window it opened closes
//   FormCloseQuery before it closes: false keeps it open (a question the user answered so)
//   FormClose    when it closes (its "Sair" button, the close button, or Fechar())
//
// Every handler runs through Despachar: an ErroVelmora (or any other exception) ends the
// handler, its text is shown, the program goes on, and the grids are refreshed once.

#include <QDialog>

class QPushButton;
class QScrollArea;
#include <functional>

class Janela : public QDialog {
    Q_OBJECT
public:
    // classe: the class name, "TFGEscalar"; the objectName is the same without the T.
    explicit Janela(const QString& classe, QWidget* pai = nullptr);

    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    // Shows the window modally and returns when it has been closed.
    void MostrarModal();
    // Shows the window without blocking (the main window).
    void Mostrar();
    // Closes the window as its close button does: FormClose, then hidden.
    void Fechar();
    bool aberta() const { return m_aberta; }
    // The program's main window (shown by Mostrar): a screen reader hears it as a window,
    // every other as a dialog.
    bool principal() const { return m_principal; }

    // The button that leaves the window: the one shown and enabled whose caption begins with
    // "Sair"; nullptr when there is none.
    virtual QPushButton* BotaoDeSaida() const;

    // Keeps the window inside an area of the screen (its available geometry, shown by the
    // runners): when the window's least size with its frame does not fit the area, as with
    // large text on a small screen, its content goes into a scroll area and the window is
    // sized and placed within the area; a window that can shrink into the area does; when it
    // fits, nothing changes. True when it scrolls.
    bool CaberEm(const QRect& area);
    // The scroll area holding the content of a window that did not fit; nullptr otherwise.
    QScrollArea* rolagem() const { return m_rolagem; }

    // The open modal windows, innermost last.
    static const QList<Janela*>& pilhaModal();

signals:
    void fechada();

protected:
    void closeEvent(QCloseEvent* evento) override;
    // Enter on a button in focus clicks it (Enter in a field clicks nothing); F1 clicks the
    // window's "Manual" and Ctrl+P its "Imprimir..." button, when shown and enabled.
    void keyPressEvent(QKeyEvent* evento) override;
    // Esc: what the window's exit button does (BotaoDeSaida), with its questions; a window
    // without one closes as its close button does.
    void reject() override;

private:
    void Encerrar();    // FormClose and hidden, with no question
    void CaberNaTela(); // CaberEm the available geometry of the window's screen
    void Rolar();       // its content into a scroll area
    QScrollArea* m_rolagem = nullptr;
    bool m_aberta = false;
    bool m_principal = false;
    bool m_nomeada = false; // its controls named after their captions (the first showing)
    void NomearControles();
};

// Runs a handler: catches the program's errors, shows them, and refreshes the grids of every
// window once afterwards.
void Despachar(const std::function<void()>& handler);

// Refreshes every StringGrid of every window (after a handler changed cells).
void AtualizarGrades();

// Connects a Qt signal to a handler of a window through Despachar.
template <class Emissor, class Sinal, class Handler>
void Ligar(Emissor* emissor, Sinal sinal, QObject* contexto, Handler handler) {
    QObject::connect(emissor, sinal, contexto,
                     [handler](auto&&...) { Despachar([&] { handler(); }); });
}
