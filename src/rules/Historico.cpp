#include "rules/Historico.h"

#include "data/ArquivoTexto.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/NomesDosArquivos.h"
#include "data/SistemaDeArquivos.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/Escalacao.h"
#include "rules/RelatorioEscala.h"
#include "rules/ResumoJustica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <deque>
#include <type_traits>
#include <vector>

namespace {

// The heading block, a line each in the file's order; every line begins with its label, so that
// the reader finds each value where the writer put it.
enum LinhaDoCabecalho {
    // Each value is at once a row index in the file, an index into kRotulos and an index into
    // valores in TextoDoHistorico, so a new line needs its label at the same position.
    // LinhasDoCabecalho is the count, and so also the row of the first separator.
    LinhaTitulo,
    LinhaServico,
    LinhaTipo,
    LinhaTurnos,
    LinhaEspecie,
    LinhaDe,
    LinhaAte,
    LinhaConfirmada,
    LinhaTamanhoEscala,
    LinhaTamanhoRelatorio,
    LinhasDoCabecalho
};
const std::array<QString, LinhasDoCabecalho> kRotulos{
    QStringLiteral("Velmora - histórico de escala"),
    QStringLiteral("Serviço"),
    QStringLiteral("Tipo"),
    QStringLiteral("Turnos por dia"),
    QStringLiteral("Escala"),
    QStringLiteral("De"),
    QStringLiteral("Até"),
    QStringLiteral("Confirmada em"),
    QStringLiteral("Linhas da escala"),
    QStringLiteral("Linhas do relatório"),
};
// The first line of the block of leave periods, after the summary; each of its lines:
// number;first day;last day (empty: none set);turn (0: all);reason.
const QString kAfastamentos = QStringLiteral("Afastamentos em vigor");
// The line after the title in a file of version 2 on, and the heading's optional lines after
// the fixed ones: the record that replaced this one (its file, when), the record this one
// replaced (its file). The heading then ends with its empty line.
const QString kVersao = QStringLiteral("Versão do arquivo");
const QString kSubstituidaPor = QStringLiteral("Substituída por");
const QString kSubstitui = QStringLiteral("Substitui");
// The block of what reopening needs, last in the file (version 2 on), after an empty line.
const QString kReabertura = QStringLiteral("Reabertura");
const QString kDigesto = QStringLiteral("Digesto");
const QString kUltTurnoAntes = QStringLiteral("Último turno antes");
const QString kInicioSeguinteAntes = QStringLiteral("Início seguinte antes");
const QString kContadoresAntes = QStringLiteral("Contadores antes");
const QString kRegistroAntes = QStringLiteral("Registro antes");
const QString kRegistroDepois = QStringLiteral("Registro depois");
// The two kinds of roster the line "Escala" names.
const QString kDeTurnos = QStringLiteral("de turnos");
const QString kSequenciada = QStringLiteral("sequenciada");
const QString kFormatoMomento = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// A date written "dd/MM/yyyy", as the writer writes every date of a roster, read without the
// generic date parser; any other form goes to it, so what is accepted stays the same.
char16_t Caractere(const QString& texto, int i) {
    return texto[i].unicode();
}
char16_t Caractere(QByteArrayView texto, int i) {
    return char16_t(uchar(texto[i]));
}

template <class Texto> QDate DataCurta(const Texto& texto) {
    const auto c = [&texto](int i) { return Caractere(texto, i); };
    const auto digito = [&c](int i) { return c(i) - u'0'; };
    const auto ehDigito = [&c](int i) { return c(i) >= u'0' && c(i) <= u'9'; };
    if (texto.size() == 10 && c(2) == u'/' && c(5) == u'/' && ehDigito(0) && ehDigito(1) &&
        ehDigito(3) && ehDigito(4) && ehDigito(6) && ehDigito(7) && ehDigito(8) && ehDigito(9)) {
        const int ano = digito(6) * 1000 + digito(7) * 100 + digito(8) * 10 + digito(9);
        return ano == 0 ? QDate()
                        : QDate(ano, digito(3) * 10 + digito(4), digito(0) * 10 + digito(1));
    }
    if constexpr (std::is_same_v<Texto, QString>)
        return QDate::fromString(texto, kFormatoData);
    else
        return QDate::fromString(QString::fromUtf8(texto), kFormatoData);
}

// A moment written "dd/MM/yyyy hh:mm:ss", read as DataCurta reads a date.
QDateTime MomentoCurto(const QString& texto) {
    const auto par = [&texto](int i) {
        const char16_t a = texto[i].unicode(), b = texto[i + 1].unicode();
        return a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' ? (a - u'0') * 10 + (b - u'0') : -1;
    };
    if (texto.size() == 19 && texto[10] == u' ' && texto[13] == u':' && texto[16] == u':') {
        const QDate dia = DataCurta(texto.left(10));
        const QTime hora(par(11), par(14), par(17));
        // A time the clock skipped (a change to summer time) is the generic parser's to judge.
        if (dia.isValid() && hora.isValid())
            if (const QDateTime momento(dia, hora); momento.time() == hora) return momento;
    }
    return QDateTime::fromString(texto, kFormatoMomento);
}

// The day of a roster column, from the dates row of the table.
QDate DiaDaColuna(const TabelaCsv& escala, int coluna) {
    return DataCurta(escala[0].value(coluna));
}

// Texts met again and again in a history (the dates and weekdays, the members' numbers and
// names, most lines of the reports, "X"): a field equal to one read before shares its text, so
// reading a roster makes few new texts and the rosters read together hold each text once. A
// field the writer marked as a spreadsheet's text is given back as it was typed.
class TextosRepetidos {
public:
    QString texto(QByteArrayView campo) {
        campo = SemApostrofoDePlanilha(campo);
        if (campo.isEmpty()) return QString();
        if (campo.size() > MaiorRepetido) return QString::fromUtf8(campo);
        if (2 * (m_usadas + 1) > m_vagas.size()) crescer();
        const size_t espalhamento = qHash(campo);
        for (size_t i = espalhamento & (m_vagas.size() - 1);; i = (i + 1) & (m_vagas.size() - 1)) {
            Vaga& vaga = m_vagas[i];
            if (vaga.texto.isNull()) {
                vaga = {espalhamento, m_chaves.size(), campo.size(), QString::fromUtf8(campo)};
                m_chaves.append(campo);
                ++m_usadas;
                return vaga.texto;
            }
            if (vaga.espalhamento == espalhamento &&
                QByteArrayView(m_chaves.constData() + vaga.inicio, vaga.tamanho) == campo)
                return vaga.texto;
        }
    }

private:
    static constexpr qsizetype MaiorRepetido = 80;
    // An open table, half full at most: each text with its bytes, kept one after another.
    struct Vaga {
        size_t espalhamento = 0;
        qsizetype inicio = 0;
        qsizetype tamanho = 0;
        QString texto;
    };
    void crescer() {
        std::vector<Vaga> antigas(std::max<size_t>(1024, 2 * m_vagas.size()));
        std::swap(antigas, m_vagas);
        for (Vaga& vaga : antigas) {
            if (vaga.texto.isNull()) continue;
            size_t i = vaga.espalhamento & (m_vagas.size() - 1);
            while (!m_vagas[i].texto.isNull()) i = (i + 1) & (m_vagas.size() - 1);
            m_vagas[i] = std::move(vaga);
        }
    }
    std::vector<Vaga> m_vagas;
    size_t m_usadas = 0;
    QByteArray m_chaves;
};

// A row's fields, as spans of the file's bytes.
using Campos = std::vector<QByteArrayView>;

// The rows of a CSV text, read one at a time from their spans, straight from the file's UTF-8
// bytes (the delimiters are ASCII, which no byte of a longer character is): fields split at
// ";", quoted fields with their doubled quotes, rows ended by CR LF (a quoted field may hold a
// line break; a lone CR or LF is text). An empty line is a row of one empty field. A field
// without quotes is its span of the bytes; a quoted one is made once, kept with the reader.
class LeitorCsv {
public:
    explicit LeitorCsv(QByteArrayView texto) : m_p(texto.data()), m_fim(m_p + texto.size()) {}

    // The next row into campos (emptied first); false when the text has no more rows. Throws
    // when the text ends inside quotes or in a row without its CR LF.
    bool linha(Campos& campos) {
        campos.clear();
        if (m_p == m_fim) return false;
        for (;;) {
            QByteArrayView campo;
            const Fim fim = lerCampo(campo);
            if (fim == Fim::Texto) {
                // What the text held since the last CR LF, if anything, is an unended row; a
                // row of nothing but an empty quoted field is no row at all.
                if (!campo.isEmpty() || !campos.empty())
                    throw ErroVelmora(QStringLiteral("a última linha não termina com CR LF"));
                return !campos.empty();
            }
            campos.push_back(campo);
            if (fim == Fim::Linha) return true;
        }
    }

    // Reads the rest of the text, so that a fault of its CSV is reported before any fault of
    // its content, as when the whole text is split first.
    void conferirResto() {
        Campos campos;
        while (linha(campos)) {
        }
    }

private:
    enum class Fim { Campo, Linha, Texto };

    // The bytes a field stops at: ";", the quote, CR.
    static constexpr std::array<bool, 256> kEspecial = [] {
        std::array<bool, 256> especial{};
        especial[uchar(';')] = especial[uchar('"')] = especial[uchar('\r')] = true;
        return especial;
    }();
    static bool Especial(char c) { return kEspecial[uchar(c)]; }

    Fim lerCampo(QByteArrayView& campo) {
        const char* comeco = m_p;
        for (;;) {
            while (m_p != m_fim && !Especial(*m_p)) ++m_p;
            if (m_p == m_fim) {
                campo = QByteArrayView(comeco, m_p - comeco);
                return Fim::Texto;
            }
            if (*m_p == ';') {
                campo = QByteArrayView(comeco, m_p - comeco);
                ++m_p;
                return Fim::Campo;
            }
            if (*m_p == '"') return lerCampoComAspas(comeco, campo);
            if (m_p + 1 != m_fim && m_p[1] == '\n') { // CR LF
                campo = QByteArrayView(comeco, m_p - comeco);
                m_p += 2;
                return Fim::Linha;
            }
            ++m_p; // a lone CR is text
        }
    }

    // A field with quotes somewhere: byte by byte, as the quotes open and close.
    Fim lerCampoComAspas(const char* comeco, QByteArrayView& campo) {
        QByteArray texto(comeco, m_p - comeco);
        bool aspas = false;
        Fim fim = Fim::Texto;
        while (m_p != m_fim) {
            const char c = *m_p;
            if (aspas) {
                if (c == '"' && m_p + 1 != m_fim && m_p[1] == '"') {
                    texto += c;
                    ++m_p;
                } else if (c == '"') {
                    aspas = false;
                } else {
                    texto += c;
                }
            } else if (c == '"') {
                aspas = true;
            } else if (c == ';') {
                ++m_p;
                fim = Fim::Campo;
                break;
            } else if (c == '\r' && m_p + 1 != m_fim && m_p[1] == '\n') {
                m_p += 2;
                fim = Fim::Linha;
                break;
            } else {
                texto += c;
            }
            ++m_p;
        }
        if (aspas) throw ErroVelmora(QStringLiteral("aspas sem fechamento"));
        m_comAspas.push_back(std::move(texto));
        campo = m_comAspas.back();
        return fim;
    }

public:
    // The texts of the quoted fields read so far, which those fields point into: whoever keeps
    // fields past the reader's life takes them along.
    std::deque<QByteArray> levarComAspas() { return std::move(m_comAspas); }

private:
    const char* m_p;
    const char* m_fim;
    std::deque<QByteArray> m_comAspas;
};

// The labels of the heading and the two kinds of roster, as the file's bytes hold them.
const std::array<QByteArray, LinhasDoCabecalho> kRotulosUtf8 = [] {
    std::array<QByteArray, LinhasDoCabecalho> rotulos;
    for (int i = 0; i < LinhasDoCabecalho; ++i) rotulos[i] = kRotulos[i].toUtf8();
    return rotulos;
}();

// The heading block as it is read: each line's fields.
using Cabecalho = std::array<Campos, LinhasDoCabecalho>;

// The value of a line of the heading, "Rotulo;valor" (campos counts the label), checked.
QByteArrayView Valor(const Cabecalho& linhas, int linha, int campos = 2) {
    if (linhas[linha].size() != size_t(campos) || linhas[linha][0] != kRotulosUtf8[linha])
        throw ErroVelmora(
            QStringLiteral("a linha %1 deveria ser \"%2\"").arg(linha + 1).arg(kRotulos[linha]));
    return linhas[linha][1];
}

int Inteiro(QByteArrayView texto, int minimo, int maximo, const QString& nome) {
    // One digit, as every turn of a roster is written, without the number parser.
    if (texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9') {
        const int valor = texto[0] - '0';
        if (valor >= minimo && valor <= maximo) return valor;
    }
    const QString numero = QString::fromUtf8(texto);
    bool ok = false;
    const int valor = numero.toInt(&ok);
    if (!ok || valor < minimo || valor > maximo)
        throw ErroVelmora(QStringLiteral("%1 inválido: \"%2\"").arg(nome, numero.left(80)));
    return valor;
}

// The whole number of a line of the heading, within minimo and maximo.
int InteiroDaLinha(const Cabecalho& linhas, int linha, int minimo, int maximo, int campos = 2) {
    return Inteiro(Valor(linhas, linha, campos), minimo, maximo, kRotulos[linha]);
}

// The date of a line of the heading.
QDate DataDaLinha(const Cabecalho& linhas, int linha) {
    const QByteArrayView texto = Valor(linhas, linha);
    const QDate data = DataCurta(texto);
    if (!data.isValid())
        throw ErroVelmora(QStringLiteral("data inválida em %1: \"%2\"")
                              .arg(kRotulos[linha], QString::fromUtf8(texto).left(80)));
    return data;
}

// The bytes of a history file after its UTF-8 mark, checked to be UTF-8. A second mark right
// after the first is passed over, as a UTF-8 decoder passes over an initial one.
QByteArrayView TextoDoArquivoDeHistorico(QByteArrayView bytes) {
    const QByteArrayView marca("\xEF\xBB\xBF");
    if (!bytes.startsWith(marca))
        throw ErroVelmora(QStringLiteral("não é um arquivo de histórico do programa"));
    QByteArrayView texto = bytes.sliced(3);
    if (texto.startsWith(marca)) texto = texto.sliced(3);
    if (!texto.isValidUtf8()) throw ErroVelmora(QStringLiteral("o texto não é UTF-8"));
    return texto;
}

// What a heading read says of the rest of the file.
struct FimDoCabecalho {
    int linhasDaEscala = 0;
    int linhasDoRelatorio = 0;
    int linhasLidas = 0;        // of the file, the heading's own empty line included when read
    bool separadorLido = false; // a heading of version 2 on ends with its empty line
};

// The optional lines of a heading of version 2 on, up to its empty line, into e.
void LerLinhasOpcionais(LeitorCsv& leitor, EscalaConfirmada& e, FimDoCabecalho& fim,
                        TextosRepetidos& textos) {
    static const QByteArray substituidaPor = kSubstituidaPor.toUtf8(),
                            substitui = kSubstitui.toUtf8();
    Campos linha;
    for (;;) {
        if (!leitor.linha(linha))
            throw ErroVelmora(
                QStringLiteral("falta a linha vazia da linha %1").arg(fim.linhasLidas + 1));
        ++fim.linhasLidas;
        if (linha.size() == 1 && linha[0].isEmpty()) break;
        if (linha.size() == 3 && linha[0] == substituidaPor) {
            e.substituidaPor = textos.texto(linha[1]);
            e.substituidaEm = MomentoCurto(textos.texto(linha[2]));
            if (e.substituidaPor.isEmpty() || !e.substituidaEm.isValid())
                throw ErroVelmora(QStringLiteral("linha \"%1\" inválida").arg(kSubstituidaPor));
        } else if (linha.size() == 2 && linha[0] == substitui) {
            e.substitui = textos.texto(linha[1]);
        } else {
            throw ErroVelmora(
                QStringLiteral("linha %1 do cabeçalho desconhecida").arg(fim.linhasLidas));
        }
    }
    fim.separadorLido = true;
}

// Reads the heading block into e (version, service, type, turns, kind, period, moment, and the
// marks of a replaced record), checked, and says what follows it.
FimDoCabecalho LerCabecalho(LeitorCsv& leitor, EscalaConfirmada& e, Cabecalho& linhas,
                            TextosRepetidos& textos) {
    static const QByteArray versao = kVersao.toUtf8();
    FimDoCabecalho fim;
    e.versao = 1;
    for (int i = 0; i < LinhasDoCabecalho; ++i) {
        if (!leitor.linha(linhas[i])) break;
        ++fim.linhasLidas;
        // The version line, right after the title, is not one of the fixed lines.
        if (i == LinhaServico && linhas[i].size() == 2 && linhas[i][0] == versao) {
            e.versao = Inteiro(linhas[i][1], 1, 1000000, kVersao);
            if (e.versao > VersaoDoHistorico)
                throw ErroVelmora(QStringLiteral("o arquivo é da versão %1 do histórico, mais nova "
                                                 "que a deste programa (%2)")
                                      .arg(e.versao)
                                      .arg(VersaoDoHistorico));
            --i;
        }
    }
    if (linhas[LinhaTitulo].size() != 1 || linhas[LinhaTitulo][0] != kRotulosUtf8[LinhaTitulo])
        throw ErroVelmora(QStringLiteral("não é um arquivo de histórico do programa"));
    e.servico = InteiroDaLinha(linhas, LinhaServico, 1, MaxServ, 3);
    e.nomeServico = textos.texto(linhas[LinhaServico][2]);
    e.tipo = textos.texto(Valor(linhas, LinhaTipo));
    e.turnos = InteiroDaLinha(linhas, LinhaTurnos, 1, 3);
    const QByteArrayView especie = Valor(linhas, LinhaEspecie);
    if (especie != QByteArrayView("de turnos") && especie != QByteArrayView("sequenciada"))
        throw ErroVelmora(QStringLiteral("espécie de escala desconhecida: \"%1\"")
                              .arg(QString::fromUtf8(especie).left(80)));
    e.deTurnos = especie == QByteArrayView("de turnos");
    e.de = DataDaLinha(linhas, LinhaDe);
    e.ate = DataDaLinha(linhas, LinhaAte);
    if (e.ate < e.de) throw ErroVelmora(QStringLiteral("o período termina antes de começar"));
    e.confirmadaEm = MomentoCurto(QString::fromUtf8(Valor(linhas, LinhaConfirmada)));
    if (!e.confirmadaEm.isValid())
        throw ErroVelmora(QStringLiteral("momento da confirmação inválido"));
    fim.linhasDaEscala = InteiroDaLinha(linhas, LinhaTamanhoEscala, 3, 100000);
    fim.linhasDoRelatorio = InteiroDaLinha(linhas, LinhaTamanhoRelatorio, 0, 1000000);
    if (e.versao >= 2) LerLinhasOpcionais(leitor, e, fim, textos);
    return fim;
}

void ExigirSeparador(LeitorCsv& leitor, Campos& linha, int numero) {
    if (!leitor.linha(linha) || linha.size() != 1 || !linha[0].isEmpty())
        throw ErroVelmora(QStringLiteral("falta a linha vazia da linha %1").arg(numero));
}

// What a reading keeps of the rows it reads: all of them, or one member's duties.
class Guarda {
public:
    virtual ~Guarda() = default;
    virtual void linhaDaEscala(int i, const Campos& campos) = 0;
    virtual void linhaDoRelatorio(QByteArrayView) {}
    virtual void linhaDoResumo(const Campos&) {}
    virtual void linhaDoAfastamento(const Campos&) {}
    virtual void linhaDaReabertura(const Campos&) {}
};

// The rows of the roster the checks need: the dates and the turns, and the row count.
struct Estrutura {
    int linhas = 0;
    Campos datas;
    Campos turnos;
    bool larguraErrada = false;
    // The texts of the quoted fields, which the fields above and a guard's rows point into.
    std::deque<QByteArray> comAspas;
};

// The roster must be a table: every row as wide as the dates row, every date valid and in
// order, the turns of a shift service within its turns a day.
void ConferirEscala(const EscalaConfirmada& e, const Estrutura& escala) {
    const int largura = int(escala.datas.size());
    if (largura < 3) throw ErroVelmora(QStringLiteral("a escala não tem dias"));
    if (escala.larguraErrada)
        throw ErroVelmora(QStringLiteral("as linhas da escala não têm o mesmo tamanho"));
    for (int c = 2; c < largura; ++c) {
        const QDate dia = DataCurta(escala.datas[c]);
        if (!dia.isValid() || dia < e.de || dia > e.ate)
            throw ErroVelmora(QStringLiteral("o dia da coluna %1 está fora do período").arg(c + 1));
        if (e.deTurnos) Inteiro(escala.turnos[c], 1, e.turnos, QStringLiteral("turno"));
    }
    if (escala.linhas - (e.deTurnos ? 2 : 0) < PrimeiraLinhaDeMembro)
        throw ErroVelmora(QStringLiteral("faltam as linhas de postos da escala"));
}

// Reads the whole text and checks it, every fault as it has always been reported: the heading
// into e, each row handed to guarda, the roster's structure into escala.
void LerTexto(LeitorCsv& leitor, EscalaConfirmada& e, Guarda& guarda, Estrutura& escala,
              TextosRepetidos& textos) {
    Cabecalho cabecalho;
    const FimDoCabecalho fim = LerCabecalho(leitor, e, cabecalho, textos);
    const int nEscala = fim.linhasDaEscala, nRelatorio = fim.linhasDoRelatorio;
    Campos linha;
    int numero = fim.linhasLidas + 1; // the line read next, counted from 1
    if (!fim.separadorLido) ExigirSeparador(leitor, linha, numero++);
    escala.linhas = nEscala;
    for (int i = 0; i < nEscala; ++i, ++numero) {
        if (!leitor.linha(linha)) throw ErroVelmora(QStringLiteral("a escala está incompleta"));
        if (i == 0) escala.datas = linha;
        if (i == 2) escala.turnos = linha;
        if (linha.size() != escala.datas.size()) escala.larguraErrada = true;
        guarda.linhaDaEscala(i, linha);
    }
    ExigirSeparador(leitor, linha, numero++);
    for (int i = 0; i < nRelatorio; ++i, ++numero) {
        if (!leitor.linha(linha)) throw ErroVelmora(QStringLiteral("o relatório está incompleto"));
        if (linha.size() != 1)
            throw ErroVelmora(QStringLiteral("linha %1 do relatório inválida").arg(i + 1));
        guarda.linhaDoRelatorio(linha[0]);
    }
    ExigirSeparador(leitor, linha, numero++);
    // The summary, then (in a file that has them) an empty line and the leave periods, and (from
    // version 2 on) an empty line and what reopening needs.
    static const QByteArray rotulo = kAfastamentos.toUtf8(), reabertura = kReabertura.toUtf8();
    const Campos vazia{QByteArrayView()};
    enum class Bloco { Resumo, Afastamentos, Reabertura } bloco = Bloco::Resumo;
    bool depoisDeVazia = false;
    while (leitor.linha(linha)) {
        if (depoisDeVazia) {
            depoisDeVazia = false;
            const bool rotulado = linha.size() == 1;
            if (rotulado && bloco == Bloco::Resumo && linha[0] == rotulo) {
                bloco = Bloco::Afastamentos;
                continue;
            }
            if (rotulado && bloco != Bloco::Reabertura && e.versao >= 2 && linha[0] == reabertura) {
                bloco = Bloco::Reabertura;
                continue;
            }
            if (bloco == Bloco::Resumo)
                guarda.linhaDoResumo(vazia);
            else if (bloco == Bloco::Afastamentos)
                guarda.linhaDoAfastamento(vazia);
            else
                guarda.linhaDaReabertura(vazia);
        }
        const bool vaziaAgora = linha.size() == 1 && linha[0].isEmpty();
        if (vaziaAgora && bloco != Bloco::Reabertura && (bloco == Bloco::Resumo || e.versao >= 2)) {
            depoisDeVazia = true;
        } else if (bloco == Bloco::Resumo) {
            guarda.linhaDoResumo(linha);
        } else if (bloco == Bloco::Afastamentos) {
            guarda.linhaDoAfastamento(linha);
        } else {
            guarda.linhaDaReabertura(linha);
        }
    }
    if (depoisDeVazia) {
        if (bloco == Bloco::Resumo)
            guarda.linhaDoResumo(vazia);
        else
            guarda.linhaDoAfastamento(vazia);
    }
    ConferirEscala(e, escala);
}

// Reads a file's bytes with guarda: the first fault of the CSV is what the file is reported
// for, wherever its content fails first, as when the whole text is split before it is read.
void LerBytes(QByteArrayView bytes, EscalaConfirmada& e, Guarda& guarda, Estrutura& escala,
              TextosRepetidos& textos) {
    LeitorCsv leitor(TextoDoArquivoDeHistorico(bytes));
    try {
        LerTexto(leitor, e, guarda, escala, textos);
    } catch (const ErroVelmora&) {
        leitor.conferirResto();
        throw;
    }
    escala.comAspas = leitor.levarComAspas();
}

// A line of the block of leave periods.
AfastamentoDaEscala AfastamentoDaLinha(const Campos& campos, TextosRepetidos& textos) {
    if (campos.size() != 5) throw ErroVelmora(QStringLiteral("linha de afastamento inválida"));
    AfastamentoDaEscala a;
    a.numero = textos.texto(campos[0]);
    a.periodo.inicio = DataCurta(campos[1]);
    if (!campos[2].isEmpty()) a.periodo.fim = DataCurta(campos[2]);
    if (!a.periodo.inicio.isValid() || (!campos[2].isEmpty() && !a.periodo.fim.isValid()))
        throw ErroVelmora(QStringLiteral("data inválida num afastamento"));
    a.periodo.turno = Inteiro(campos[3], 0, 3, QStringLiteral("turno do afastamento"));
    a.periodo.motivo = textos.texto(campos[4]);
    return a;
}

// The fields of a counters record in the order the history writes them, after its slot.
constexpr int LarguraDoRegistro = 3 + 3 * 4; // number, name, service, then the four periods

int NumeroDoCampo(const QString& texto) {
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok) throw ErroVelmora(QStringLiteral("número inválido: \"%1\"").arg(texto.left(80)));
    return valor;
}

QStringList CamposDoIntegrante(const TipoPes& p) {
    QStringList campos{p.Numero, p.Nome, p.Servico};
    for (int k = 1; k <= 4; ++k)
        campos << QString::number(p.Afast[k].De) << QString::number(p.Afast[k].Ate)
               << p.Afast[k].Motivo;
    return campos;
}

TipoPes RegistroDosCampos(const QStringList& campos, qsizetype de) {
    TipoPes p;
    p.Numero = campos[de];
    p.Nome = campos[de + 1];
    p.Servico = campos[de + 2];
    for (int k = 1; k <= 4; ++k) {
        const qsizetype c = de + 3 + 3 * (k - 1);
        p.Afast[k] =
            TipoAfast{NumeroDoCampo(campos[c]), NumeroDoCampo(campos[c + 1]), campos[c + 2]};
    }
    return p;
}

// A line of the block of what reopening needs, each with its label.
void LinhaDaReabertura(const QStringList& campos, ReaberturaDaEscala& r) {
    const QString& rotulo = campos.value(0);
    r.guardada = true;
    if (rotulo == kDigesto && campos.size() == 2) {
        r.digesto = campos[1];
    } else if (rotulo == kUltTurnoAntes && campos.size() == 2) {
        r.ultTurnoAntes = NumeroDoCampo(campos[1]);
    } else if (rotulo == kInicioSeguinteAntes && campos.size() == 2) {
        r.inicioSeguinteAntes = campos[1];
    } else if (rotulo == kContadoresAntes &&
               campos.size() == 2 + qsizetype(kCamposDoContador.size())) {
        const int slot = NumeroDoCampo(campos[1]);
        if (slot < 1 || slot > MaxPes) throw ErroVelmora(QStringLiteral("contador fora da tabela"));
        TipoResSv v;
        for (size_t i = 0; i < kCamposDoContador.size(); ++i)
            v.*kCamposDoContador[i] = NumeroDoCampo(campos[qsizetype(i) + 2]);
        r.contadoresAntes << qMakePair(slot, v);
    } else if (rotulo == kRegistroAntes && campos.size() == 2 + LarguraDoRegistro) {
        const int slot = NumeroDoCampo(campos[1]);
        if (slot < 1 || slot > MaxPes) throw ErroVelmora(QStringLiteral("registro fora da tabela"));
        r.registro << RegistroMudado{slot, RegistroDosCampos(campos, 2), TipoPes{}};
    } else if (rotulo == kRegistroDepois && campos.size() == 2 + LarguraDoRegistro &&
               !r.registro.isEmpty() && r.registro.last().slot == NumeroDoCampo(campos[1])) {
        r.registro.last().depois = RegistroDosCampos(campos, 2);
    } else {
        throw ErroVelmora(QStringLiteral("linha de reabertura inválida"));
    }
}

// The block of what reopening needs, as the writer lays it out.
TabelaCsv BlocoDaReabertura(const EscalaConfirmada& e) {
    const ReaberturaDaEscala& r = e.reabertura;
    TabelaCsv bloco{{kReabertura}, {kDigesto, r.digesto}};
    if (e.deTurnos) {
        bloco << QStringList{kUltTurnoAntes, QString::number(r.ultTurnoAntes)};
        for (const auto& [slot, v] : r.contadoresAntes) {
            QStringList linha{kContadoresAntes, QString::number(slot)};
            for (int TipoResSv::*campo : kCamposDoContador) linha << QString::number(v.*campo);
            bloco << linha;
        }
    } else {
        bloco << QStringList{kInicioSeguinteAntes, r.inicioSeguinteAntes};
    }
    for (const RegistroMudado& m : r.registro) {
        bloco << QStringList{kRegistroAntes, QString::number(m.slot)} + CamposDoIntegrante(m.antes);
        bloco << QStringList{kRegistroDepois, QString::number(m.slot)} +
                     CamposDoIntegrante(m.depois);
    }
    return bloco;
}

// Keeps only the rows of one member, by number, among the members' rows.
class GuardaDoIntegrante : public Guarda {
public:
    explicit GuardaDoIntegrante(QByteArrayView numero) : m_numero(numero) {}
    void linhaDaEscala(int i, const Campos& campos) override {
        if (i >= PrimeiraLinhaDeMembro && !campos.empty() && campos[0] == m_numero)
            linhas.emplace_back(i, campos);
    }
    std::vector<std::pair<int, Campos>> linhas; // the row's index in the roster, its fields

private:
    QByteArrayView m_numero;
};

// Keeps every row as the record's tables.
class GuardaTudo : public Guarda {
public:
    GuardaTudo(EscalaConfirmada& e, TextosRepetidos& textos) : m_e(e), m_textos(textos) {}
    void linhaDaEscala(int, const Campos& campos) override { m_e.escala << lista(campos); }
    void linhaDoRelatorio(QByteArrayView linha) override { m_e.relatorio << m_textos.texto(linha); }
    void linhaDoResumo(const Campos& campos) override { m_e.resumo << lista(campos); }
    void linhaDoAfastamento(const Campos& campos) override {
        m_e.afastamentos << AfastamentoDaLinha(campos, m_textos);
    }
    void linhaDaReabertura(const Campos& campos) override {
        LinhaDaReabertura(lista(campos), m_e.reabertura);
    }

private:
    QStringList lista(const Campos& campos) {
        QStringList lista;
        lista.reserve(qsizetype(campos.size()));
        for (QByteArrayView campo : campos) lista << m_textos.texto(campo);
        return lista;
    }
    EscalaConfirmada& m_e;
    TextosRepetidos& m_textos;
};

bool Folga(const QString& codigo) {
    return codigo.startsWith(u'F', Qt::CaseInsensitive);
}

} // namespace

// Accented letters count as letters and are kept: "Guarda/Portão: 1" becomes "Guarda_Portão_ 1".
// Runs of blanks shrink to one, and the last trim removes a blank that the cut at 40 may leave at
// the end.
QString SemCaracteresDeArquivo(const QString& nome) {
    QString saida;
    for (const QChar c : nome)
        saida += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : u'_';
    saida = saida.simplified().left(40).trimmed();
    return saida.isEmpty() ? QStringLiteral("Servico") : saida;
}

namespace {

// The leave periods of a member's register entry that touch de..ate, in the turns of his own
// service, added to periodos when not there yet.
void PeriodosDoRegistro(const TipoPes& pes, const QDate& de, const QDate& ate,
                        QList<AfastamentoNoPeriodo>& periodos) {
    bool ok = false;
    const int servico = pes.Servico.toInt(&ok);
    const int turnos =
        ok && servico >= 1 && servico <= SemServico ? std::clamp(VetServ[servico].Turnos, 1, 3) : 1;
    for (int k = 1; k <= 4; ++k) {
        const TipoAfast& a = pes.Afast[k];
        if (a.De == 0) continue;
        AfastamentoNoPeriodo p;
        // The member's own service's turns a day, never the service chosen in a window.
        p.inicio = DataDoTurnoComoData(1, a.De, turnos);
        if (a.Ate != 0) p.fim = DataDoTurnoComoData(turnos, a.Ate, turnos);
        p.turno = k == 4 ? 0 : k;
        p.motivo = a.Motivo;
        const bool antes = p.fim.isValid() && p.fim < de;
        if (!antes && p.inicio <= ate && !periodos.contains(p)) periodos << p;
    }
}

// The leave periods in force during the roster of each member it lists: from the register as
// it was before the run (which ends the periods it passes) and as it is now.
QList<AfastamentoDaEscala> AfastamentosDosMembros(const EscalaConfirmada& e) {
    QList<AfastamentoDaEscala> afastamentos;
    if (!e.de.isValid()) return afastamentos;
    QSet<QString> vistos; // each number once
    for (int r = PrimeiraLinhaDeMembro; r < FimDasLinhasDeMembro(e); ++r) {
        const QString numero = e.escala[r].value(0).trimmed();
        if (numero.isEmpty() || vistos.contains(numero)) continue;
        vistos.insert(numero);
        QList<AfastamentoNoPeriodo> periodos;
        for (const auto* registro : {&VetPesCopia, &VetPes})
            for (int i = 1; i <= MaxPes; ++i) {
                const TipoPes& pes = (*registro)[i];
                if (pes.Numero != QLatin1String("0") && pes.Numero.trimmed() == numero)
                    PeriodosDoRegistro(pes, e.de, e.ate, periodos);
            }
        for (const AfastamentoNoPeriodo& p : periodos)
            afastamentos << AfastamentoDaEscala{numero, p};
    }
    return afastamentos;
}

} // namespace

// The result is one past the last member: a shift roster of 10 rows gives 8, so its members are
// rows 3 to 7.
int FimDasLinhasDeMembro(const EscalaConfirmada& escala) {
    return int(escala.escala.size()) - (escala.deTurnos ? 2 : 0);
}

EscalaConfirmada EscalaParaConfirmar(const StringGrid& escalar, const StringGrid* falta,
                                     const StringGrid& contadores, int servico,
                                     const QDateTime& agora) {
    StringGrid contagem(QStringLiteral("SGRelatorio"), 11, MaxPes + 1);
    return EscalaParaConfirmar(
        CalcularRelatorio(escalar, falta, contadores, contagem, TurnosDoServico(servico)), servico,
        agora);
}

EscalaConfirmada EscalaParaConfirmar(const RelatorioDaEscala& relatorio, int servico,
                                     const QDateTime& agora) {
    EscalaConfirmada e;
    e.servico = servico;
    e.nomeServico = VetServ[servico].NomeServ;
    e.tipo = VetServ[servico].Tipo;
    e.turnos = VetServ[servico].Turnos;
    e.deTurnos = relatorio.resumo.deTurnos;
    e.confirmadaEm = agora;
    e.escala = relatorio.escala;
    // The dates row in one format whatever the user's short date format, so that the file
    // reads back the same on any computer.
    const int largura = int(e.escala[0].size());
    for (int c = 2; c < largura; ++c)
        e.escala[0][c] = Conversao::StrToDate(e.escala[0][c]).toString(kFormatoData);
    if (largura > 2) {
        e.de = DiaDaColuna(e.escala, 2);
        e.ate = DiaDaColuna(e.escala, largura - 1);
    }
    e.relatorio = relatorio.linhas;
    e.resumo = BlocoDoResumo(relatorio.resumo);
    e.afastamentos = AfastamentosDosMembros(e);
    return e;
}

QString NomeDoArquivoDeHistorico(const EscalaConfirmada& e) {
    // The time is written with hyphens because Windows file names cannot hold a colon. The service
    // number is padded to two digits, so 3 becomes S03.
    return QStringLiteral("S%1 %2 %3 a %4 confirmada %5.csv")
        .arg(e.servico, 2, 10, QLatin1Char('0'))
        .arg(SemCaracteresDeArquivo(e.nomeServico), e.de.toString(Qt::ISODate),
             e.ate.toString(Qt::ISODate),
             e.confirmadaEm.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")));
}

void GuardarNoHistorico(EscalaConfirmada& e) {
    if (!e.de.isValid()) return; // a roster without days leaves nothing to keep
    const QString nome = NomeDoArquivoDeHistorico(e);
    QString caminho = PastaDoHistorico + u'/' + nome;
    // A file still held back by an open GravacaoConjunta is not on the disk yet, so its name has
    // to be checked as well. chopped(4) drops ".csv": if "x.csv" is taken, "x (2).csv" is tried,
    // then "x (3).csv".
    for (int k = 2; QFileInfo::exists(caminho) || GravacaoConjunta::retido(caminho); ++k)
        caminho = PastaDoHistorico + u'/' + nome.chopped(4) + QStringLiteral(" (%1).csv").arg(k);
    e.arquivo = caminho;
    GravacaoConjunta::gravar(caminho, TextoDoHistorico(e));
}

QByteArray TextoDoHistorico(const EscalaConfirmada& e) {
    std::array<QStringList, LinhasDoCabecalho> valores;
    valores[LinhaServico] = {QString::number(e.servico), e.nomeServico};
    valores[LinhaTipo] = {e.tipo};
    valores[LinhaTurnos] = {QString::number(e.turnos)};
    valores[LinhaEspecie] = {e.deTurnos ? kDeTurnos : kSequenciada};
    valores[LinhaDe] = {e.de.toString(kFormatoData)};
    valores[LinhaAte] = {e.ate.toString(kFormatoData)};
    valores[LinhaConfirmada] = {e.confirmadaEm.toString(kFormatoMomento)};
    valores[LinhaTamanhoEscala] = {QString::number(e.escala.size())};
    valores[LinhaTamanhoRelatorio] = {QString::number(e.relatorio.size())};
    TabelaCsv cabecalho;
    for (int linha = 0; linha < LinhasDoCabecalho; ++linha) {
        cabecalho << QStringList{kRotulos[linha]} + valores[linha];
        if (linha == LinhaTitulo)
            cabecalho << QStringList{kVersao, QString::number(VersaoDoHistorico)};
    }
    if (!e.substituidaPor.isEmpty())
        cabecalho << QStringList{kSubstituidaPor, e.substituidaPor,
                                 e.substituidaEm.toString(kFormatoMomento)};
    if (!e.substitui.isEmpty()) cabecalho << QStringList{kSubstitui, e.substitui};
    TabelaCsv relatorio;
    for (const QString& linha : e.relatorio) relatorio << QStringList{linha};
    QList<TabelaCsv> blocos{cabecalho, e.escala, relatorio, e.resumo};
    if (!e.afastamentos.isEmpty()) {
        TabelaCsv afastamentos{{kAfastamentos}};
        for (const AfastamentoDaEscala& a : e.afastamentos)
            afastamentos << QStringList{
                a.numero, a.periodo.inicio.toString(kFormatoData),
                a.periodo.fim.isValid() ? a.periodo.fim.toString(kFormatoData) : QString(),
                QString::number(a.periodo.turno), a.periodo.motivo};
        blocos << afastamentos;
    }
    if (e.reabertura.guardada) blocos << BlocoDaReabertura(e);
    return TextoCsv(blocos);
}

namespace {

EscalaConfirmada LerDosBytes(const QByteArray& bytes, const QString& arquivo,
                             TextosRepetidos& textos) {
    EscalaConfirmada e;
    e.arquivo = arquivo;
    GuardaTudo guarda(e, textos);
    Estrutura escala;
    LerBytes(bytes, e, guarda, escala, textos);
    return e;
}

} // namespace

EscalaConfirmada LerHistorico(const QByteArray& bytes, const QString& arquivo) {
    TextosRepetidos textos;
    return LerDosBytes(bytes, arquivo, textos);
}

namespace {

// "Não foi possível ler o arquivo de histórico <file>: <why>".
QString MensagemDoArquivo(const QString& caminho, const ErroVelmora& erro) {
    const QString motivo =
        erro.textoDaPlataforma().isEmpty() ? erro.mensagem() : erro.textoDaPlataforma();
    return QStringLiteral("Não foi possível ler o arquivo de histórico %1: %2")
        .arg(QDir::toNativeSeparators(caminho), motivo);
}

// Only a regular file is read: a named pipe would never end.
void ExigirArquivoComum(const QString& caminho) {
    const QFileInfo info(caminho);
    if (!info.isFile() || info.isSymLink())
        throw ErroVelmora(QStringLiteral("não é um arquivo comum"));
}

// The number written with digits from texto[de] to texto[de + n - 1]; -1 when another
// character is there.
int Digitos(const QString& texto, qsizetype de, int n) {
    int valor = 0;
    for (qsizetype i = de; i < de + n; ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        valor = valor * 10 + (c - u'0');
    }
    return valor;
}

// "yyyy-MM-dd" at texto[de].
QDate DataIso(const QString& texto, qsizetype de) {
    if (texto[de + 4] != u'-' || texto[de + 7] != u'-') return {};
    const int ano = Digitos(texto, de, 4), mes = Digitos(texto, de + 5, 2),
              dia = Digitos(texto, de + 8, 2);
    return ano > 0 && mes >= 0 && dia >= 0 ? QDate(ano, mes, dia) : QDate();
}

// What the name of a history file says, as NomeDoArquivoDeHistorico writes it:
// "S03 Guarda 2026-12-01 a 2026-12-11 confirmada 2026-12-16 10-22-05[ (2)].csv". False when the
// name is not so; parte is the service's name as the file name holds it.
bool LerNome(const QString& nome, EscalaListada& e, QStringView& parte) {
    if (!nome.endsWith(QLatin1String(".csv"))) return false;
    qsizetype fim = nome.size() - 4;
    if (fim > 0 && nome[fim - 1] == u')') { // " (2)": a second file of the same second
        const qsizetype abre = nome.lastIndexOf(QLatin1String(" ("), fim - 1);
        if (abre < 0 || fim - 1 - (abre + 2) < 1 ||
            Digitos(nome, abre + 2, int(fim - 1 - (abre + 2))) < 0)
            return false;
        fim = abre;
    }
    // From the end: the moment (19), " confirmada " (12), the last day (10), " a " (3), the
    // first day (10), " ", the service's name, after "S03 ".
    constexpr int Momento = 19, Confirmada = 12, Dia = 10, Entre = 3;
    const qsizetype momento = fim - Momento, ate = momento - Confirmada - Dia,
                    de = ate - Entre - Dia, fimDaParte = de - 1;
    if (fimDaParte <= 4 || nome[0] != u'S' || nome[3] != u' ' || nome[fimDaParte] != u' ' ||
        QStringView(nome).mid(momento - Confirmada, Confirmada) != u" confirmada " ||
        QStringView(nome).mid(ate - Entre, Entre) != u" a ")
        return false;
    e.servico = Digitos(nome, 1, 2);
    e.de = DataIso(nome, de);
    e.ate = DataIso(nome, ate);
    const QDate dia = DataIso(nome, momento);
    const int h = Digitos(nome, momento + 11, 2), m = Digitos(nome, momento + 14, 2),
              seg = Digitos(nome, momento + 17, 2);
    if (nome[momento + 10] != u' ' || nome[momento + 13] != u'-' || nome[momento + 16] != u'-' ||
        h < 0 || m < 0 || seg < 0)
        return false;
    if (!QTime(h, m, seg).isValid()) return false;
    e.confirmadaEm = QDateTime(dia, QTime(h, m, seg), Qt::UTC);
    if (e.servico < 1 || e.servico > MaxServ || !e.de.isValid() || !e.ate.isValid() ||
        e.ate < e.de || !e.confirmadaEm.isValid())
        return false;
    parte = QStringView(nome).mid(4, fimDaParte - 4);
    return !parte.isEmpty();
}

// Whether the part of a file name is the service's name itself: a name with characters a file
// name cannot hold, or longer than the part, or empty, or with blanks the part cannot repeat,
// comes out otherwise, and then only the heading can tell it. The service's present name,
// when it becomes this part without being it, may be the one the roster had.
// atuais: each service's present name as a file name holds it.
bool NomeDoServicoNaParte(QStringView parte, int servico,
                          const std::array<QString, MaxServ + 1>& atuais) {
    if (parte.contains(u'_') || parte.size() >= 40 || parte == u"Servico") return false;
    return VetServ[servico].NomeServ == parte || atuais[servico] != parte;
}

// A heading is a few hundred bytes: the start of the file is enough, unless a long line of it
// goes beyond.
constexpr qint64 InicioDoArquivo = 4096;

// What the heading of a file says of its roster.
EscalaListada DoCabecalho(const QString& caminho) {
    ExigirArquivoComum(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) (void)LerArquivoBruto(caminho); // says why
    const QByteArray inicio = arquivo.read(InicioDoArquivo);
    const bool inteiro = arquivo.atEnd();
    EscalaConfirmada e;
    TextosRepetidos textos;
    Cabecalho cabecalho;
    try {
        if (inteiro) throw ErroVelmora(QString()); // read as the whole file below
        // Whole lines only, so that no character is cut.
        const QByteArrayView linhas = QByteArrayView(inicio).first(inicio.lastIndexOf("\r\n") + 2);
        LeitorCsv leitor(TextoDoArquivoDeHistorico(linhas));
        LerCabecalho(leitor, e, cabecalho, textos);
    } catch (const ErroVelmora&) {
        // The whole file, where its start did not hold the heading, or held a fault: the fault
        // as the whole file shows it.
        const QByteArray bytes = inteiro ? inicio : inicio + arquivo.readAll();
        LeitorCsv leitor(TextoDoArquivoDeHistorico(bytes));
        LerCabecalho(leitor, e, cabecalho, textos);
    }
    const auto utc = [](const QDateTime& m) {
        return m.isValid() ? QDateTime(m.date(), m.time(), Qt::UTC) : QDateTime();
    };
    return EscalaListada{
        caminho,  e.servico,        e.nomeServico,       e.de, e.ate, utc(e.confirmadaEm),
        e.versao, e.substituidaPor, utc(e.substituidaEm)};
}

// Only a roster of the same service and period confirmed later can replace another: of such
// rosters (next to each other in the list, the latest confirmation first) the older ones are
// marked from their headings. A history of many years has few of them.
void MarcarSubstituidas(QList<EscalaListada>& escalas) {
    for (qsizetype i = 0; i < escalas.size();) {
        qsizetype fim = i + 1;
        while (fim < escalas.size() && escalas[fim].de == escalas[i].de &&
               escalas[fim].ate == escalas[i].ate)
            ++fim;
        for (qsizetype k = i + 1; k < fim; ++k) {
            EscalaListada& e = escalas[k];
            bool maisNova = false; // a roster of its service and period confirmed after it
            for (qsizetype j = i; j < k && !maisNova; ++j)
                maisNova = escalas[j].servico == e.servico;
            if (!maisNova || e.versao == 1) continue;
            try {
                const EscalaListada lida = DoCabecalho(e.arquivo);
                e.substituidaPor = lida.substituidaPor;
                e.substituidaEm = lida.substituidaEm;
            } catch (const ErroVelmora&) {
                // Said when the roster is opened.
            }
        }
        i = fim;
    }
}

// The newest period first; of one period, the latest confirmation; then by file name.
template <class Escala> bool MaisNova(const Escala& a, const Escala& b) {
    if (a.de != b.de) return a.de > b.de;
    if (a.ate != b.ate) return a.ate > b.ate;
    if (a.confirmadaEm != b.confirmadaEm) return a.confirmadaEm > b.confirmadaEm;
    return a.arquivo < b.arquivo;
}

// The names of the history folder's entries that are not folders (none when there is no
// folder): those ending in ".csv", and in temporarios those of a save that did not land
// (".csv.gravando"). The folder is read once, without a pattern to match each name against.
// In ilegiveis, the entries whose name is not text in the system's encoding: none can be read.
QStringList NomesNaPasta(QStringList* temporarios = nullptr, QStringList* ilegiveis = nullptr) {
    QStringList nomes;
    const QString sufixoTemporario = NomeTemporario(QStringLiteral(".csv"));
    for (ArquivoDaPasta& arquivo : ArquivosDaPasta(PastaDoHistorico, true, false)) {
        if (!arquivo.nomeLegivel) {
            if (ilegiveis) *ilegiveis << PastaDoHistorico + u'/' + arquivo.nome;
        } else if (arquivo.nome.endsWith(QLatin1String(".csv")))
            nomes << std::move(arquivo.nome);
        else if (temporarios && arquivo.nome.endsWith(sufixoTemporario))
            *temporarios << PastaDoHistorico + u'/' + arquivo.nome;
    }
    return nomes;
}

// The duties of a record on the columns and rows chosen: shift service, every "X" (or "x")
// cell, the turn "Turno N" from the turns row; sequenced, every code that is not a day off.
template <class Coluna, class Linha>
void Plantoes(const EscalaConfirmada& e, Coluna coluna, Linha linha, QList<Plantao>& plantoes) {
    const int largura = e.escala.isEmpty() ? 0 : int(e.escala[0].size());
    const int fim = FimDasLinhasDeMembro(e);
    for (int c = 2; c < largura; ++c) {
        const QDate dia = DiaDaColuna(e.escala, c);
        if (!coluna(dia)) continue;
        for (int r = PrimeiraLinhaDeMembro; r < fim; ++r) {
            const QStringList& membro = e.escala[r];
            if (!linha(membro)) continue;
            const QString celula = membro.value(c);
            if (celula.trimmed().isEmpty()) continue;
            QString turno;
            if (e.deTurnos) {
                // A duty is what the confirmation counted: the mark alone, either case.
                if (!EhMarca(celula)) continue;
                turno = QStringLiteral("Turno ") + e.escala[2].value(c);
            } else {
                if (Folga(celula)) continue;
                turno = celula;
            }
            plantoes << Plantao{dia,   e.servico,       e.nomeServico,
                                turno, membro.value(0), membro.value(1)};
        }
    }
}

// A history file read whole, its texts shared with the others read together; the message names
// the file.
EscalaConfirmada LerArquivo(const QString& caminho, TextosRepetidos& textos) {
    try {
        ExigirArquivoComum(caminho);
        return LerDosBytes(LerArquivoBruto(caminho), caminho, textos);
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(MensagemDoArquivo(caminho, erro));
    }
}

// Reads every listed roster whose period, as its name says, touches de..ate, and hands it to
// usar; a file that does not read goes into erros.
template <class Usar>
void LerOsDoPeriodo(const ListaDoHistorico& lista, const QDate& de, const QDate& ate,
                    QStringList& erros, Usar usar) {
    TextosRepetidos textos;
    for (const EscalaListada& listada : lista.escalas) {
        if (listada.ate < de || listada.de > ate) continue;
        try {
            const EscalaConfirmada e = LerArquivo(listada.arquivo, textos);
            if (e.ate < de || e.de > ate) continue;
            usar(e);
        } catch (const ErroVelmora& erro) {
            erros << erro.mensagem();
        }
    }
}

} // namespace

ListaDoHistorico ListarHistorico() {
    ListaDoHistorico lista;
    QStringList temporarios;
    QStringList ilegiveis;
    const QStringList nomes = NomesNaPasta(&temporarios, &ilegiveis);
    for (const QString& nome : ilegiveis)
        lista.erros << MensagemDoArquivo(
            nome, ErroVelmora(QStringLiteral("o nome do arquivo não está em UTF-8 (veio de outro "
                                             "sistema?): renomeie-o")));
    lista.escalas.reserve(nomes.size());
    std::array<QString, MaxServ + 1> nomesDosServicos; // one text for a service's rosters
    const QString pasta = PastaDoHistorico + u'/';
    std::array<QString, MaxServ + 1> atuais;
    for (int n = 1; n <= MaxServ; ++n) atuais[n] = SemCaracteresDeArquivo(VetServ[n].NomeServ);
    for (const QString& nome : nomes) {
        EscalaListada e;
        QStringView parte;
        e.arquivo = pasta + nome;
        if (LerNome(nome, e, parte) && NomeDoServicoNaParte(parte, e.servico, atuais)) {
            QString& doServico = nomesDosServicos[e.servico];
            if (doServico != parte) doServico = parte.toString();
            e.nomeServico = doServico;
            lista.escalas << std::move(e);
            continue;
        }
        try {
            lista.escalas << DoCabecalho(e.arquivo);
        } catch (const ErroVelmora& erro) {
            lista.erros << MensagemDoArquivo(e.arquivo, erro);
        }
    }
    if (!temporarios.isEmpty()) DescartarTemporariosDoHistorico(temporarios);
    std::sort(lista.escalas.begin(), lista.escalas.end(), MaisNova<EscalaListada>);
    MarcarSubstituidas(lista.escalas);
    return lista;
}

bool EscalaConfirmadaNoPeriodo(int servico, const QDate& de, const QDate& ate,
                               EscalaListada& confirmada) {
    const ListaDoHistorico lista = ListarHistorico();
    for (const EscalaListada& e : lista.escalas) // the newest period first
        if (e.servico == servico && e.de <= ate && e.ate >= de) {
            confirmada = e;
            return true;
        }
    return false;
}

EscalaConfirmada LerEscalaDoHistorico(const QString& caminho) {
    TextosRepetidos textos;
    return LerArquivo(caminho, textos);
}

Historico CarregarHistorico() {
    Historico h;
    TextosRepetidos textos;
    for (const QString& nome : NomesNaPasta()) {
        try {
            h.escalas << LerArquivo(PastaDoHistorico + u'/' + nome, textos);
        } catch (const ErroVelmora& erro) {
            h.erros << erro.mensagem();
        }
    }
    std::sort(h.escalas.begin(), h.escalas.end(), MaisNova<EscalaConfirmada>);
    return h;
}

QList<Plantao> PlantoesDaEscala(const EscalaConfirmada& e) {
    QList<Plantao> plantoes;
    Plantoes(
        e, [](const QDate&) { return true; }, [](const QStringList&) { return true; }, plantoes);
    return plantoes;
}

void LerEscalasDoPeriodo(const ListaDoHistorico& lista, const QDate& de, const QDate& ate,
                         QStringList& erros,
                         const std::function<void(const EscalaConfirmada&)>& usar) {
    LerOsDoPeriodo(lista, de, ate, erros, usar);
}

QList<Plantao> PlantoesParaAgenda(const EscalaConfirmada& e) {
    QList<Plantao> plantoes = PlantoesDaEscala(e);
    QSet<QString> vistos;
    for (const Plantao& p : std::as_const(plantoes)) vistos.insert(UidDoPlantao(p));
    QList<Plantao> cancelados;
    int revisao = 0;
    QSet<QString> lidos{e.arquivo};
    for (QString anterior = e.substitui; !anterior.isEmpty() && !lidos.contains(anterior);) {
        lidos.insert(anterior);
        ++revisao;
        const EscalaConfirmada antiga = LerEscalaDoHistorico(anterior);
        for (Plantao p : PlantoesDaEscala(antiga)) {
            const QString uid = UidDoPlantao(p);
            if (vistos.contains(uid)) continue;
            vistos.insert(uid);
            p.cancelado = true;
            cancelados << p;
        }
        anterior = antiga.substitui;
    }
    for (Plantao& p : plantoes) p.sequencia = revisao;
    for (Plantao& p : cancelados) p.sequencia = revisao;
    return plantoes + cancelados;
}

QList<Plantao> QuemEstavaDeServico(const ListaDoHistorico& lista, const QDate& dia,
                                   QStringList& erros, bool substituidas) {
    QList<Plantao> deServico;
    LerOsDoPeriodo(lista, dia, dia, erros, [&](const EscalaConfirmada& e) {
        if (!substituidas && !e.substituidaPor.isEmpty()) return;
        Plantoes(
            e, [&dia](const QDate& d) { return d == dia; }, [](const QStringList&) { return true; },
            deServico);
    });
    std::stable_sort(deServico.begin(), deServico.end(), [](const Plantao& a, const Plantao& b) {
        return a.servico != b.servico ? a.servico < b.servico : a.turno < b.turno;
    });
    return deServico;
}

AgendaDoIntegrante AgendaDe(const ListaDoHistorico& lista, const QString& numero, const QDate& de,
                            const QDate& ate, bool substituidas) {
    AgendaDoIntegrante agenda;
    const QByteArray numeroUtf8 = numero.toUtf8();
    TextosRepetidos textos;
    // The links between the records read (the one each replaced, the one that replaced it),
    // for the revision of a record and the record in force after a replaced one; and the
    // member's duties in replaced records, with the record they come from.
    QHash<QString, std::pair<QString, QString>> ligacoes;
    QList<std::pair<Plantao, QString>> substituidos;
    QList<QString> origens; // the record of each duty of agenda.plantoes
    // Each roster of the period read and checked whole, only the member's own rows kept: his
    // duties are taken from them as PlantoesDaEscala takes them, columns first.
    for (const EscalaListada& listada : lista.escalas) {
        if (listada.ate < de || listada.de > ate) continue;
        try {
            ExigirArquivoComum(listada.arquivo);
            const QByteArray bytes = LerArquivoBruto(listada.arquivo);
            EscalaConfirmada e;
            GuardaDoIntegrante guarda(numeroUtf8);
            Estrutura escala;
            LerBytes(bytes, e, guarda, escala, textos);
            ligacoes.insert(listada.arquivo, {e.substitui, e.substituidaPor});
            if (e.ate < de || e.de > ate || guarda.linhas.empty()) continue;
            const bool substituida = !substituidas && !e.substituidaPor.isEmpty();
            const int fim = escala.linhas - (e.deTurnos ? 2 : 0);
            for (int c = 2; c < int(escala.datas.size()); ++c) {
                const QDate dia = DataCurta(escala.datas[c]);
                if (dia < de || dia > ate) continue;
                for (const auto& [r, campos] : guarda.linhas) {
                    if (r >= fim) continue;
                    const QString celula = textos.texto(campos[c]);
                    if (celula.trimmed().isEmpty()) continue;
                    QString turno;
                    if (e.deTurnos) {
                        if (!EhMarca(celula)) continue;
                        turno = QStringLiteral("Turno ") + textos.texto(escala.turnos[c]);
                    } else {
                        if (Folga(celula)) continue;
                        turno = celula;
                    }
                    const Plantao p{dia,   e.servico, e.nomeServico,
                                    turno, numero,    textos.texto(campos[1])};
                    if (substituida) {
                        substituidos.append({p, listada.arquivo});
                    } else {
                        agenda.plantoes << p;
                        origens << listada.arquivo;
                    }
                }
            }
        } catch (const ErroVelmora& erro) {
            agenda.erros << MensagemDoArquivo(listada.arquivo, erro);
        }
    }
    // A record's revision: how many it replaced, one after the other; a chain is never longer
    // than the history, which bounds a loop a hand-edited file could make.
    const auto revisao = [&ligacoes](QString arquivo) {
        int n = 0;
        while (n < ligacoes.size() && !ligacoes.value(arquivo).first.isEmpty()) {
            arquivo = ligacoes.value(arquivo).first;
            ++n;
        }
        return n;
    };
    const auto emVigor = [&ligacoes](QString arquivo) {
        for (int n = 0; n < ligacoes.size() && !ligacoes.value(arquivo).second.isEmpty(); ++n)
            arquivo = ligacoes.value(arquivo).second;
        return arquivo;
    };
    for (qsizetype i = 0; i < agenda.plantoes.size(); ++i)
        agenda.plantoes[i].sequencia = revisao(origens[i]);
    QSet<QString> vistos;
    for (const Plantao& p : std::as_const(agenda.plantoes)) vistos.insert(UidDoPlantao(p));
    for (auto& [p, arquivo] : substituidos) {
        const QString uid = UidDoPlantao(p);
        if (vistos.contains(uid)) continue;
        vistos.insert(uid);
        p.cancelado = true;
        p.sequencia = revisao(emVigor(arquivo));
        agenda.cancelados << p;
    }
    std::stable_sort(agenda.cancelados.begin(), agenda.cancelados.end(),
                     [](const Plantao& a, const Plantao& b) { return a.dia < b.dia; });
    std::stable_sort(agenda.plantoes.begin(), agenda.plantoes.end(),
                     [](const Plantao& a, const Plantao& b) {
                         if (a.dia != b.dia) return a.dia < b.dia;
                         return a.servico != b.servico ? a.servico < b.servico : a.turno < b.turno;
                     });
    for (const Plantao& p : agenda.plantoes) {
        ++agenda.porTurno[p.turno];
        ++agenda.porMes[p.dia.toString(QStringLiteral("yyyy-MM"))];
    }
    return agenda;
}

QMap<QString, QString> IntegrantesNoHistorico(const ListaDoHistorico& lista, const QDate& de,
                                              const QDate& ate, QStringList& erros) {
    QMap<QString, QString> integrantes;
    LerOsDoPeriodo(lista, de, ate, erros, [&](const EscalaConfirmada& e) {
        for (int r = PrimeiraLinhaDeMembro; r < FimDasLinhasDeMembro(e); ++r)
            if (!integrantes.contains(e.escala[r].value(0)))
                integrantes[e.escala[r].value(0)] = e.escala[r].value(1);
    });
    return integrantes;
}

QList<AfastamentoNoPeriodo> AfastamentosNoPeriodo(const QString& numero, const QDate& de,
                                                  const QDate& ate) {
    QList<AfastamentoNoPeriodo> periodos;
    for (int i = 1; i <= MaxPes; ++i) {
        const TipoPes& pes = VetPes[i];
        if (pes.Numero != QLatin1String("0") && pes.Numero.trimmed() == numero.trimmed())
            PeriodosDoRegistro(pes, de, ate, periodos);
    }
    return periodos;
}

QList<AfastamentoNoPeriodo> AfastamentosNoPeriodo(const ListaDoHistorico& lista,
                                                  const QString& numero, const QDate& de,
                                                  const QDate& ate, QStringList& erros) {
    QList<AfastamentoNoPeriodo> periodos = AfastamentosNoPeriodo(numero, de, ate);
    LerOsDoPeriodo(lista, de, ate, erros, [&](const EscalaConfirmada& e) {
        for (const AfastamentoDaEscala& a : e.afastamentos) {
            const AfastamentoNoPeriodo& p = a.periodo;
            if (a.numero.trimmed() != numero.trimmed() || (p.fim.isValid() && p.fim < de) ||
                p.inicio > ate || periodos.contains(p))
                continue;
            periodos << p;
        }
    });
    std::stable_sort(periodos.begin(), periodos.end(),
                     [](const AfastamentoNoPeriodo& x, const AfastamentoNoPeriodo& y) {
                         return x.inicio < y.inicio;
                     });
    return periodos;
}

QList<MudancaDePlantao> MudancasEntre(const EscalaConfirmada& antiga,
                                      const EscalaConfirmada& nova) {
    // Each turn of a day, with who served it in each record, in the order the days and turns
    // come in the records.
    struct Turno {
        QDate dia;
        QString turno;
        QStringList antes, depois;
    };
    QList<Turno> turnos;
    const auto lugar = [&turnos](const Plantao& p) -> Turno& {
        for (Turno& t : turnos)
            if (t.dia == p.dia && t.turno == p.turno) return t;
        turnos << Turno{p.dia, p.turno, {}, {}};
        return turnos.last();
    };
    const auto quem = [](const Plantao& p) { return p.numero + QStringLiteral(" - ") + p.nome; };
    for (const Plantao& p : PlantoesDaEscala(antiga)) lugar(p).antes << quem(p);
    for (const Plantao& p : PlantoesDaEscala(nova)) lugar(p).depois << quem(p);
    std::stable_sort(turnos.begin(), turnos.end(), [](const Turno& a, const Turno& b) {
        return a.dia != b.dia ? a.dia < b.dia : a.turno < b.turno;
    });
    QList<MudancaDePlantao> mudancas;
    for (const Turno& t : turnos) {
        QStringList sairam, entraram;
        for (const QString& m : t.antes)
            if (!t.depois.contains(m)) sairam << m;
        for (const QString& m : t.depois)
            if (!t.antes.contains(m)) entraram << m;
        // A member who left paired with one who came: a swap or a substitution reads as one
        // change; what is left over stands alone.
        for (qsizetype i = 0; i < std::max(sairam.size(), entraram.size()); ++i)
            mudancas << MudancaDePlantao{t.dia, t.turno, sairam.value(i), entraram.value(i)};
    }
    return mudancas;
}
