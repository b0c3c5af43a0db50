/*
 * Plays a user who acts at random and then checks the data files left behind. inicio writes the
 * opening lines of the script, and each call of proxima looks at the window on top, gathers what
 * could be done there as weighted options and draws one as the next line. Questions, file names
 * and list items are answered from the same generator, so adding or removing a draw anywhere
 * changes what a given seed does from there on. ArquivosQueNaoCarregam and Desacordos work on the
 * global tables and overwrite them, so they belong outside a running session.
 */
#include "UsuarioAleatorio.h"

#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"
#include "widgets/Janela.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// What a person types: plausible values of every field of the program, and hostile ones.
const QStringList& TextosProntos() {
    // The values sit at the edges of what a field may take: 2147483647 is the largest int and
    // 2147483648 one too many, 29/02 is given in a leap year and in a common one. Adding or
    // removing an entry changes the texts that existing seeds draw.
    static const QStringList textos{
        QString(),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("3"),
        QStringLiteral("7"),
        QStringLiteral("12"),
        QStringLiteral("20"),
        QStringLiteral("31"),
        QStringLiteral("101"),
        QStringLiteral("114"),
        QStringLiteral("142"),
        QStringLiteral("200"),
        QStringLiteral("999"),
        QStringLiteral("-1"),
        QStringLiteral("-0"),
        QStringLiteral("+3"),
        QStringLiteral("1.5"),
        QStringLiteral("1,5"),
        QStringLiteral("1e9"),
        QStringLiteral("0x1F"),
        QStringLiteral("2147483647"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("01/01/2026"),
        QStringLiteral("15/03/2026"),
        QStringLiteral("31/12/2026"),
        QStringLiteral("29/02/2024"),
        QStringLiteral("29/02/2026"),
        QStringLiteral("31/04/2026"),
        QStringLiteral("00/00/0000"),
        QStringLiteral("1/1/11"),
        QStringLiteral("01/01/1900"),
        QStringLiteral("31/12/9999"),
        QStringLiteral("01/01/10000"),
        QStringLiteral("12/31/2026"),
        QStringLiteral("2026-03-15"),
        QStringLiteral("15/03"),
        QStringLiteral("/"),
        QStringLiteral("X"),
        QStringLiteral("x"),
        QStringLiteral("F"),
        QStringLiteral("FE"),
        QStringLiteral("T"),
        QStringLiteral("FOLGA"),
        QStringLiteral("F1"),
        QStringLiteral("JOÃO DA SILVA"),
        QStringLiteral("Maria Conceição"),
        QStringLiteral("LICENÇA PRÊMIO"),
        QStringLiteral("FÉRIAS"),
        QStringLiteral("ÁÉÍÓÚ çãõ ü"),
        QStringLiteral(" "),
        QStringLiteral("   101   "),
        QStringLiteral("abc"),
        QStringLiteral("€ ‰ œ"),
        QStringLiteral("中文"),
        QStringLiteral("😀"),
        QStringLiteral("\""),
        QStringLiteral("\\"),
        QStringLiteral("a\nb"),
        QStringLiteral("\n"),
        QStringLiteral("%1 %2"),
        QStringLiteral("<b>negrito</b>"),
        QStringLiteral("'; --"),
        QStringLiteral("../../etc/passwd"),
        QStringLiteral("C:\\Velmora\\"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QString(300, u'A'),
        QString(16, u'9'),
        QStringLiteral("Sem serviço"),
        QStringLiteral("12 x 36"),
        QStringLiteral("Sequenciado"),
    };
    return textos;
}

// A control of the program (not one of Qt's own parts, named "qt_..."), whose name the runner
// resolves to this very control (the first child of that name).
bool Alcancavel(Janela& janela, QWidget* w) {
    const QString nome = w->objectName();
    // A control without a name can't be written in a script line, and of two with the same name
    // only the first found can be reached.
    return !nome.isEmpty() && !nome.startsWith(QLatin1String("qt_")) &&
           janela.findChild<QWidget*>(nome) == w;
}

QString Data(int dia, int mes, int ano) {
    return QStringLiteral("%1/%2/%3")
        .arg(dia, 2, 10, QLatin1Char('0'))
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(ano);
}

} // namespace

// The command and args keep the raw values for running the line at once, while texto holds the
// quoted form for a script. citar lists the indexes of arguments to quote whatever they hold;
// callers name free text there, which also covers a tab or a carriage return, not looked for
// below.
Linha LinhaDeRoteiro(const QString& comando, const QStringList& args, QList<int> citar) {
    Linha l;
    l.comando = comando;
    l.args = args;
    QStringList palavras{comando};
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Unquoted, an empty argument would vanish when the line is split, a blank would cut it in
        // two and a leading # would turn it into a comment.
        const bool precisa = citar.contains(i) || a.isEmpty() || a.contains(u' ') ||
                             a.contains(u'"') || a.contains(u'#') || a.contains(u'\\') ||
                             a.contains(u'\n');
        palavras << (precisa ? Citar(a) : a);
    }
    l.texto = palavras.join(u' ');
    return l;
}

// The seed is kept beside the generator because inicio and responder also choose by its value,
// without spending a draw.
UsuarioAleatorio::UsuarioAleatorio(quint64 semente, int acoes)
    : m_gerador(semente), m_semente(semente), m_acoes(acoes) {}

QList<Linha> UsuarioAleatorio::inicio(const QString& fixture) {
    static const QStringList fixtures{QStringLiteral("dados-exemplo"),
                                      QStringLiteral("dados-exemplo"), QStringLiteral("pessoal"),
                                      QStringLiteral("limpo")};
    // Without a given fixture the remainder by 4 chooses: seeds 0 and 1 take dados-exemplo, 2
    // takes pessoal and 3 takes limpo, so half the seeds use the demo data.
    const QString pasta = fixture.isEmpty() ? fixtures[int(m_semente % fixtures.size())] : fixture;
    // Today moves with the seed, across the years of the demo data and beyond.
    const QString hoje = Data(1 + sorteio(28), 1 + sorteio(12), 2011 + sorteio(20));
    // pasta has to stay first, as LerRoteiro accepts it nowhere else and the recorded script must
    // be readable again.
    QList<Linha> linhas{LinhaDeRoteiro(QStringLiteral("pasta"), {pasta}),
                        LinhaDeRoteiro(QStringLiteral("hoje"), {hoje}),
                        LinhaDeRoteiro(QStringLiteral("iniciar"), {})};
    for (int i = 0; i < linhas.size(); ++i) linhas[i].numero = i + 1;
    return linhas;
}

// Gives 0 to n - 1. For n of 1 or less it returns 0 without touching the generator, as the
// distribution needs a range that isn't reversed; a caller about to index a list must therefore
// check for an empty one itself.
int UsuarioAleatorio::sorteio(int n) {
    return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_gerador));
}

bool UsuarioAleatorio::chance(int porCento) {
    // The draw runs from 0 to 99, so chance(70) holds for 0 to 69.
    return sorteio(100) < porCento;
}

// Each session has its own temper: some users say Yes to nearly everything, some to little.
bool UsuarioAleatorio::responder() {
    static const int temperamentos[] = {20, 50, 80};
    // The seed is divided by 4 because inicio already uses its remainder by 4 for the fixture.
    // Seeds 0 to 3 say Yes 20% of the time, 4 to 7 50%, 8 to 11 80%, so twelve seeds in a row meet
    // each fixture with each temper.
    return chance(temperamentos[(m_semente / 4) % 3]);
}

QString UsuarioAleatorio::nomeParaSalvar(const QString& sugestao) {
    // Only the file name is kept, without folders: "saida/escala.txt" becomes
    // "aleatorio-escala.txt", and an empty suggestion becomes "aleatorio-arquivo".
    const QString nome = QFileInfo(sugestao).fileName();
    return QStringLiteral("aleatorio-") + (nome.isEmpty() ? QStringLiteral("arquivo") : nome);
}

int UsuarioAleatorio::item(int quantidade) {
    return sorteio(quantidade);
}

QString UsuarioAleatorio::textoDigitado() {
    const QStringList& prontos = TextosProntos();
    // Seven texts in ten come from the list, which is also the only source of an empty text, since
    // the drawn ones have at least one character.
    if (chance(70)) return prontos[sorteio(int(prontos.size()))];
    // Otherwise a few characters drawn from digits, letters, signs and accented letters.
    static const QString letras = QStringLiteral("0123456789012345678901234567890123456789"
                                                 "ABCXYZabcxyz /-.,:;ÇÃÉçãé€'\"\\#");
    QString texto;
    // Nine in ten are 1 to 6 characters long, the others up to 40. Digits are repeated in letras
    // so that they make up 40 of its 70 characters and numbers turn up often.
    const int tamanho = 1 + sorteio(chance(90) ? 6 : 40);
    for (int i = 0; i < tamanho; ++i) texto += letras[sorteio(int(letras.size()))];
    return texto;
}

QString UsuarioAleatorio::textoColado() {
    // Text copied from elsewhere: often more than one line, with tabs from a spreadsheet or
    // a control character from a terminal.
    static const QStringList quebras{QStringLiteral("\n"), QStringLiteral("\r\n"),
                                     QStringLiteral("\r"), QStringLiteral("\t"),
                                     QString(QChar(0x1b)), QString(QChar(0x7f))};
    QString texto = textoDigitado();
    // The position may equal the size, so the break can also land at the very start or end. In the
    // remaining 20% the pasted text is plain typed text.
    if (chance(80))
        texto.insert(sorteio(int(texto.size()) + 1), quebras[sorteio(int(quebras.size()))]);
    return texto;
}

void UsuarioAleatorio::acoesDeGrade(const QString& nome, QWidget* w, QList<Opcao>& opcoes) {
    // The cast is unchecked: acoesDe calls this only after qobject_cast has confirmed a Grade.
    const StringGrid* g = static_cast<Grade*>(w)->grade();
    if (g->colCount() <= 0 || g->rowCount() <= 0) return;
    // Cells near the top-left corner hold most of what matters; any cell is possible.
    auto celula = [&](int& col, int& lin) {
        // Column and row are drawn apart. With 20 columns the first 8 get 70% plus 8/20 of the
        // other 30%, 82% in all; in a small grid qMin keeps the draw within its size.
        col = chance(70) ? sorteio(qMin(g->colCount(), 8)) : sorteio(g->colCount());
        lin = chance(70) ? sorteio(qMin(g->rowCount(), 12)) : sorteio(g->rowCount());
    };
    int col, lin;
    // The number of tries is limited because a grid may have no editable cell at all; after eight
    // misses no celula option is offered this time.
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        celula(col, lin);
        // The model takes row before column, while the script line below gives column before row.
        if (g->flags(g->index(lin, col)) & Qt::ItemIsEditable) {
            opcoes.append({6, LinhaDeRoteiro(QStringLiteral("celula"),
                                             {nome, QString::number(col), QString::number(lin),
                                              chance(10) ? textoColado() : textoDigitado()},
                                             {3})});
            break;
        }
    }
    // A fresh cell is drawn for each of these two, editable or not, since a cell can be made
    // current or double-clicked without being typed in.
    celula(col, lin);
    opcoes.append({3, LinhaDeRoteiro(QStringLiteral("atual"),
                                     {nome, QString::number(col), QString::number(lin)})});
    celula(col, lin);
    opcoes.append({1, LinhaDeRoteiro(QStringLiteral("duplo"),
                                     {nome, QString::number(col), QString::number(lin)})});
    // The names must be ones CodigoDaTecla knows; Delete isn't in its table and is found through
    // Qt.
    static const QStringList teclas{QStringLiteral("F1"),    QStringLiteral("F2"),
                                    QStringLiteral("F3"),    QStringLiteral("Esc"),
                                    QStringLiteral("Enter"), QStringLiteral("Delete")};
    opcoes.append(
        {1, LinhaDeRoteiro(QStringLiteral("tecla"), {nome, teclas[sorteio(int(teclas.size()))]})});
}

// Adds the options of one control, which proxima has already found visible, enabled and reachable.
// The weights are relative to all others in the window, and the order of the tests matters, as a
// control goes to the first kind that fits.
void UsuarioAleatorio::acoesDe(Janela& janela, QWidget* w, const QString& nome,
                               QList<Opcao>& opcoes) {
    if (qobject_cast<Grade*>(w)) {
        acoesDeGrade(nome, w, opcoes);
        return;
    }
    if (auto* grupo = qobject_cast<GrupoOpcoes*>(w)) {
        // Every usable button is an option of its own, so a group of four weighs 12 in the draw.
        // The index is the button's place in the group, hidden ones included.
        for (int i = 0; i < grupo->quantidade(); ++i) {
            QRadioButton* botao = grupo->botao(i);
            if (botao && botao->isVisibleTo(&janela) && botao->isEnabled())
                opcoes.append(
                    {3, LinhaDeRoteiro(QStringLiteral("opcao"), {nome, QString::number(i)})});
        }
        return;
    }
    // This has to come before the test for QAbstractButton, which a radio button also is and which
    // would offer a clicar as well.
    if (qobject_cast<QRadioButton*>(w) && qobject_cast<GrupoOpcoes*>(w->parentWidget()))
        return; // an item of a radio group: opcao clicks it
    if (auto* abas = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < abas->count(); ++i) {
            QWidget* pagina = abas->widget(i);
            // The page already shown is left out, as choosing it would change nothing.
            if (i == abas->currentIndex() || !abas->isTabEnabled(i) || !abas->isTabVisible(i) ||
                !Alcancavel(janela, pagina))
                continue;
            // The line names the page and not the tab control, so the name passed in is not used
            // here.
            opcoes.append({3, LinhaDeRoteiro(QStringLiteral("aba"),
                                             {janela.objectName() + u'.' + pagina->objectName()})});
        }
        return;
    }
    if (qobject_cast<QAbstractButton*>(w)) {
        opcoes.append({4, LinhaDeRoteiro(QStringLiteral("clicar"), {nome})});
        return;
    }
    if (qobject_cast<QComboBox*>(w)) {
        // The item is drawn when the list has opened and shows what it holds.
        opcoes.append({4, LinhaDeRoteiro(QStringLiteral("escolher"), {nome, QStringLiteral("?")})});
        return;
    }
    if (auto* campo = qobject_cast<QLineEdit*>(w)) {
        if (campo->isReadOnly()) return;
        // The text is quoted in any case, by its index 1, so it stands out in the script even when
        // it is a plain number.
        opcoes.append({4, LinhaDeRoteiro(QStringLiteral("texto"), {nome, textoDigitado()}, {1})});
        opcoes.append({1, LinhaDeRoteiro(QStringLiteral("colar"), {nome, textoColado()}, {1})});
        if (qobject_cast<CampoTexto*>(w))
            opcoes.append({1, LinhaDeRoteiro(QStringLiteral("clicar"), {nome})});
        static const QStringList teclas{QStringLiteral("Enter"), QStringLiteral("F1"),
                                        QStringLiteral("Esc")};
        opcoes.append({1, LinhaDeRoteiro(QStringLiteral("tecla"),
                                         {nome, teclas[sorteio(int(teclas.size()))]})});
        return;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        if (!memo->isReadOnly())
            opcoes.append(
                {1, LinhaDeRoteiro(QStringLiteral("texto"), {nome, textoDigitado()}, {1})});
        return;
    }
    if (auto* vista = qobject_cast<QAbstractItemView*>(w); vista && vista->model()) {
        // The rows are counted under the view's root, which need not be the top of the model. Both
        // options below use the same row, in column 0.
        const int linhas = vista->model()->rowCount(vista->rootIndex());
        if (linhas <= 0) return;
        const QString lin = QString::number(sorteio(linhas));
        opcoes.append(
            {2, LinhaDeRoteiro(QStringLiteral("atual"), {nome, QStringLiteral("0"), lin})});
        opcoes.append(
            {1, LinhaDeRoteiro(QStringLiteral("duplo"), {nome, QStringLiteral("0"), lin})});
    }
}

std::optional<Linha> UsuarioAleatorio::proxima(Janela& cima, bool terminado) {
    // No line means that the session is over: the program has ended or sair was already given.
    if (terminado || m_saiu) return std::nullopt;
    const bool principal = &cima == janelas().FPrincipal;
    if (m_feitas >= m_acoes) {
        // The budget is spent: close the windows on top, then leave the program.
        ++m_feitas;
        if (principal) {
            m_saiu = true;
            return LinhaDeRoteiro(QStringLiteral("sair"), {});
        }
        // The limit keeps a window that stays open from being closed for ever. The count covers
        // all windows of the ending together: 200 fechar lines are given and the next call gives
        // none.
        if (++m_tentativasDeSair > 200) return std::nullopt; // the runner reports the window
        return LinhaDeRoteiro(QStringLiteral("fechar"), {cima.objectName()});
    }
    QList<Opcao> opcoes;
    for (QWidget* w : cima.findChildren<QWidget*>()) {
        // Controls on a tab page that isn't current are hidden, so they count only after an aba
        // line has shown their page.
        if (!w->isVisibleTo(&cima) || !w->isEnabled() || !Alcancavel(cima, w)) continue;
        const QString nome = cima.objectName() + u'.' + w->objectName();
        // Texts and cells are drawn here for every option, including those not chosen, so one more
        // control in a window changes the later draws of the same seed.
        acoesDe(cima, w, nome, opcoes);
    }
    // The main window gets no such option; it is left with sair, when the actions are spent or it
    // offers nothing to do.
    if (!principal)
        opcoes.append({2, LinhaDeRoteiro(QStringLiteral("fechar"), {cima.objectName()})});
    ++m_feitas;
    if (opcoes.isEmpty()) {
        if (principal) {
            m_saiu = true;
            return LinhaDeRoteiro(QStringLiteral("sair"), {});
        }
        return LinhaDeRoteiro(QStringLiteral("fechar"), {cima.objectName()});
    }
    int total = 0;
    for (const Opcao& o : opcoes) total += o.peso;
    // Each option takes as many numbers as its weight. With weights 4, 3 and 2 the draw is 0 to 8;
    // a 5 passes the first, becomes 1 and falls within the second.
    int sorte = sorteio(total);
    for (const Opcao& o : opcoes) {
        if (sorte < o.peso) return o.linha;
        sorte -= o.peso;
    }
    return opcoes.last().linha;
}

// ---- what must hold once the program has ended -------------------------------------------------

namespace {

// Returns an empty text when the file loads. A missing file is reported before the reader runs, so
// the result doesn't depend on how that reader treats one.
template <class Ler> QString ErroAoLer(const QString& arquivo, Ler ler) {
    if (!QFile::exists(arquivo)) return QStringLiteral("%1 não existe").arg(arquivo);
    try {
        ler();
    } catch (const ErroVelmora& e) {
        return QStringLiteral("%1 não carrega: %2").arg(arquivo, e.mensagem());
    } catch (const std::exception& e) {
        return QStringLiteral("%1 não carrega: %2").arg(arquivo, QString::fromLocal8Bit(e.what()));
    }
    return QString();
}

// A slot is free when its code is empty or "0". The answer comes from VetServ, so LerServicos must
// have run before.
bool ServicoUsado(int n) {
    const QString& cod = VetServ[n].Cod;
    return !cod.isEmpty() && cod != QLatin1String("0");
}

} // namespace

QStringList ArquivosQueNaoCarregam() {
    QStringList erros;
    // Errors are gathered and not thrown, so one broken file doesn't hide the others.
    auto conferir = [&](const QString& arquivo, auto ler) {
        const QString erro = ErroAoLer(arquivo, ler);
        if (!erro.isEmpty()) erros << erro;
    };
    conferir(QStringLiteral("Servicos.Txt"), LerServicos);
    conferir(QStringLiteral("Pessoal.Txt"), LerPessoal);
    conferir(QStringLiteral("ArqQuantPes.Txt"), LerArqQuantPes);
    conferir(QStringLiteral("ArqDescricao.Txt"), LerArqDescricao);
    conferir(QStringLiteral("ArqDiversos.Txt"), LerArqDiversos);
    // A service's own file must load when the service is in use; a free slot's file may be
    // missing (the program creates it with the service).
    LerServicos();
    for (int n = 1; n <= MaxServ; ++n) {
        const bool usado = ServicoUsado(n);
        // Seq of "0" means that the service keeps its records in the file read by LerArqResSv, any
        // other value in the one read by LerArqResSeq.
        const bool turnos = VetServ[n].Seq == QLatin1String("0");
        const QString sv = NomeArqResSv(n), seq = NomeArqResSeq(n);
        // A file that exists is checked even when the service doesn't need it; one that is missing
        // counts as an error only for a service in use and of that kind.
        if (QFile::exists(sv) || (usado && turnos)) conferir(sv, [n] { LerArqResSv(n); });
        if (QFile::exists(seq) || (usado && !turnos)) conferir(seq, [n] { LerArqResSeq(n); });
    }
    LimparTabelas();
    return erros;
}

// Compares the members that Pessoal.Txt gives each service with the records in the service's own
// file. The result is a set of messages, so what a fixture had wrong from the start can be told
// from new trouble by its text; changing what a message holds affects that comparison.
QSet<QString> Desacordos() {
    QSet<QString> desacordos;
    try {
        LerServicos();
        LerPessoal();
    } catch (const std::exception&) {
        LimparTabelas();
        // An empty set here means that nothing could be compared, not that the files agree.
        return desacordos; // ArquivosQueNaoCarregam says why
    }
    for (int n = 1; n <= MaxServ; ++n) {
        if (!ServicoUsado(n)) continue;
        QSet<int> membros;
        for (int i = 1; i <= MaxPes; ++i) {
            const TipoPes& p = VetPes[i];
            if (p.Numero.isEmpty() || p.Numero == QLatin1String("0")) continue;
            // A Servico that isn't a number converts to 0, which matches no service because n
            // starts at 1.
            if (p.Servico.trimmed().toInt() == n) membros.insert(p.Numero.toInt());
        }
        const bool turnos = VetServ[n].Seq == QLatin1String("0");
        // Each service has its own try, so a file that can't be read leaves out that service and
        // the loop goes on to the next.
        try {
            QMap<int, int> registros; // member number -> records
            if (turnos) {
                LerArqResSv(n);
                for (int i = 1; i <= MaxPes; ++i)
                    if (VetResSv[i].Numero != 0) ++registros[VetResSv[i].Numero];
                // A member must have exactly one record. value gives 0 for a number not in the
                // map, so a missing record is reported as 0 and a repeated one as 2 or more.
                for (int m : membros)
                    if (registros.value(m) != 1)
                        desacordos << QStringLiteral("o integrante %1 do serviço %2 tem %3 "
                                                     "registro(s) em %4")
                                          .arg(m)
                                          .arg(n)
                                          .arg(registros.value(m))
                                          .arg(NomeArqResSv(n));
                // The other direction: records whose number belongs to nobody in the service,
                // which the loop over members can't see.
                for (auto r = registros.cbegin(); r != registros.cend(); ++r)
                    if (!membros.contains(r.key()))
                        desacordos << QStringLiteral("%1 tem o registro de %2, que não é "
                                                     "integrante do serviço %3 em Pessoal.Txt")
                                          .arg(NomeArqResSv(n))
                                          .arg(r.key())
                                          .arg(n);
            } else {
                LerArqResSeq(n);
                // Here only rows without a member are looked for; a member without a row is not
                // reported. Two rows with the same stray number give the same message, which the
                // set holds once.
                for (int r = 1; r <= MaxResSeq; ++r) {
                    const QString& numero = VetResSeq[r][0];
                    if (numero.isEmpty()) continue;
                    if (!membros.contains(numero.toInt()))
                        desacordos << QStringLiteral("%1 tem a linha de %2, que não é "
                                                     "integrante do serviço %3 em Pessoal.Txt")
                                          .arg(NomeArqResSeq(n), numero)
                                          .arg(n);
                }
            }
        } catch (const std::exception&) {
            // ArquivosQueNaoCarregam says why
        }
    }
    // The comparison has filled the global tables with the last service read, so they are cleared
    // on this way out as on the early one.
    LimparTabelas();
    return desacordos;
}
