#include "rules/Historico.h"

#include "data/ArquivoTexto.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/NomesDosArquivos.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"
#include "rules/RelatorioEscala.h"
#include "rules/ResumoJustica.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace {

// The heading block, a line each in the file's order; every line begins with its label, so that
// the reader finds each value where the writer put it.
enum LinhaDoCabecalho {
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
// The two kinds of roster the line "Escala" names.
const QString kDeTurnos = QStringLiteral("de turnos");
const QString kSequenciada = QStringLiteral("sequenciada");
const QString kFormatoMomento = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// A date written "dd/MM/yyyy", as the writer writes every date of a roster, read without the
// generic date parser; any other form goes to it, so what is accepted stays the same.
QDate DataCurta(const QString& texto) {
    const auto digito = [&texto](int i) { return texto[i].unicode() - u'0'; };
    const auto ehDigito = [&texto](int i) {
        return texto[i].unicode() >= u'0' && texto[i].unicode() <= u'9';
    };
    if (texto.size() == 10 && texto[2] == u'/' && texto[5] == u'/' && ehDigito(0) && ehDigito(1) &&
        ehDigito(3) && ehDigito(4) && ehDigito(6) && ehDigito(7) && ehDigito(8) && ehDigito(9)) {
        const int ano = digito(6) * 1000 + digito(7) * 100 + digito(8) * 10 + digito(9);
        return ano == 0 ? QDate()
                        : QDate(ano, digito(3) * 10 + digito(4), digito(0) * 10 + digito(1));
    }
    return QDate::fromString(texto, kFormatoData);
}

// The day of a roster column, from the dates row of the table.
QDate DiaDaColuna(const TabelaCsv& escala, int coluna) {
    return DataCurta(escala[0].value(coluna));
}

// The rows of a CSV text, read one at a time from their spans: fields split at ";", quoted
// fields with their doubled quotes, rows ended by CR LF (a quoted field may hold a line break;
// a lone CR or LF is text). An empty line is a row of one empty field. A field without quotes is
// taken whole from its span; short fields share one text each.
class LeitorCsv {
public:
    explicit LeitorCsv(const QString& texto)
        : m_inicio(texto.constData()), m_p(m_inicio), m_fim(m_inicio + texto.size()) {}

    // The next row into campos (emptied first); false when the text has no more rows. Throws
    // when the text ends inside quotes or in a row without its CR LF.
    bool linha(QStringList& campos) {
        campos.clear();
        if (m_p == m_fim) return false;
        for (;;) {
            QString campo;
            const Fim fim = lerCampo(campo);
            if (fim == Fim::Texto) {
                // What the text held since the last CR LF, if anything, is an unended row; a
                // row of nothing but an empty quoted field is no row at all.
                if (!campo.isEmpty() || !campos.isEmpty())
                    throw ErroVelmora(QStringLiteral("a última linha não termina com CR LF"));
                return !campos.isEmpty();
            }
            campos << campo;
            if (fim == Fim::Linha) return true;
        }
    }

    // Reads the rest of the text, so that a fault of its CSV is reported before any fault of
    // its content, as when the whole text is split first.
    void conferirResto() {
        QStringList campos;
        while (linha(campos)) {
        }
    }

private:
    enum class Fim { Campo, Linha, Texto };

    Fim lerCampo(QString& campo) {
        const QChar* comeco = m_p;
        while (m_p != m_fim) {
            const char16_t c = m_p->unicode();
            if (c == u';') {
                campo = Texto(comeco, m_p);
                ++m_p;
                return Fim::Campo;
            }
            if (c == u'\r' && m_p + 1 != m_fim && m_p[1] == u'\n') {
                campo = Texto(comeco, m_p);
                m_p += 2;
                return Fim::Linha;
            }
            if (c == u'"') return lerCampoComAspas(QString(comeco, m_p - comeco), campo);
            ++m_p;
        }
        campo = Texto(comeco, m_p);
        return Fim::Texto;
    }

    // A field with quotes somewhere: character by character, as the quotes open and close.
    Fim lerCampoComAspas(QString inicio, QString& campo) {
        campo = std::move(inicio);
        bool aspas = false;
        while (m_p != m_fim) {
            const QChar c = *m_p;
            if (aspas) {
                if (c == u'"' && m_p + 1 != m_fim && m_p[1] == u'"') {
                    campo += c;
                    ++m_p;
                } else if (c == u'"') {
                    aspas = false;
                } else {
                    campo += c;
                }
            } else if (c == u'"') {
                aspas = true;
            } else if (c == u';') {
                ++m_p;
                return Fim::Campo;
            } else if (c == u'\r' && m_p + 1 != m_fim && m_p[1] == u'\n') {
                m_p += 2;
                return Fim::Linha;
            } else {
                campo += c;
            }
            ++m_p;
        }
        if (aspas) throw ErroVelmora(QStringLiteral("aspas sem fechamento"));
        return Fim::Texto;
    }

    // The text of a span; a field of one character is one of a few shared texts ("X", "1").
    QString Texto(const QChar* de, const QChar* ate) {
        const qsizetype n = ate - de;
        if (n == 1 && de->unicode() < m_curtos.size()) {
            QString& curto = m_curtos[de->unicode()];
            if (curto.isEmpty()) curto = QString(*de);
            return curto;
        }
        return n == 0 ? QString() : QString(de, n);
    }

    const QChar* m_inicio;
    const QChar* m_p;
    const QChar* m_fim;
    std::array<QString, 128> m_curtos;
};

// The heading block as it is read: each line's fields.
using Cabecalho = std::array<QStringList, LinhasDoCabecalho>;

// The value of a line of the heading, "Rotulo;valor" (campos counts the label), checked.
QString Valor(const Cabecalho& linhas, int linha, int campos = 2) {
    const QString& nome = kRotulos[linha];
    if (linhas[linha].size() != campos || linhas[linha][0] != nome)
        throw ErroVelmora(QStringLiteral("a linha %1 deveria ser \"%2\"").arg(linha + 1).arg(nome));
    return linhas[linha][1];
}

int Inteiro(const QString& texto, int minimo, int maximo, const QString& nome) {
    // One digit, as every turn of a roster is written, without the number parser.
    if (texto.size() == 1 && texto[0] >= u'0' && texto[0] <= u'9') {
        const int valor = texto[0].unicode() - u'0';
        if (valor >= minimo && valor <= maximo) return valor;
    }
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok || valor < minimo || valor > maximo)
        throw ErroVelmora(QStringLiteral("%1 inválido: \"%2\"").arg(nome, texto.left(80)));
    return valor;
}

// The whole number of a line of the heading, within minimo and maximo.
int InteiroDaLinha(const Cabecalho& linhas, int linha, int minimo, int maximo, int campos = 2) {
    return Inteiro(Valor(linhas, linha, campos), minimo, maximo, kRotulos[linha]);
}

// The date of a line of the heading.
QDate DataDaLinha(const Cabecalho& linhas, int linha) {
    const QString texto = Valor(linhas, linha);
    const QDate data = DataCurta(texto);
    if (!data.isValid())
        throw ErroVelmora(
            QStringLiteral("data inválida em %1: \"%2\"").arg(kRotulos[linha], texto.left(80)));
    return data;
}

// The roster must be a table: every row as wide as the dates row, every date valid and in
// order, the turns of a shift service within its turns a day.
void ConferirEscala(const EscalaConfirmada& e) {
    const int largura = int(e.escala[0].size());
    if (largura < 3) throw ErroVelmora(QStringLiteral("a escala não tem dias"));
    for (const QStringList& linha : e.escala)
        if (linha.size() != largura)
            throw ErroVelmora(QStringLiteral("as linhas da escala não têm o mesmo tamanho"));
    for (int c = 2; c < largura; ++c) {
        const QDate dia = DiaDaColuna(e.escala, c);
        if (!dia.isValid() || dia < e.de || dia > e.ate)
            throw ErroVelmora(QStringLiteral("o dia da coluna %1 está fora do período").arg(c + 1));
        if (e.deTurnos) Inteiro(e.escala[2][c], 1, e.turnos, QStringLiteral("turno"));
    }
    if (FimDasLinhasDeMembro(e) < PrimeiraLinhaDeMembro)
        throw ErroVelmora(QStringLiteral("faltam as linhas de postos da escala"));
}

// The text of a history file's bytes: the UTF-8 mark, then UTF-8.
QString TextoDoArquivoDeHistorico(QByteArrayView bytes) {
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        throw ErroVelmora(QStringLiteral("não é um arquivo de histórico do programa"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes.sliced(3));
    if (utf8.hasError()) throw ErroVelmora(QStringLiteral("o texto não é UTF-8"));
    return texto;
}

// Reads the heading block into e (service, type, turns, kind, period, moment), checked, and
// returns the lines the roster and the report have.
std::pair<int, int> LerCabecalho(LeitorCsv& leitor, EscalaConfirmada& e) {
    Cabecalho linhas;
    for (QStringList& linha : linhas)
        if (!leitor.linha(linha)) break;
    if (linhas[LinhaTitulo] != QStringList{kRotulos[LinhaTitulo]})
        throw ErroVelmora(QStringLiteral("não é um arquivo de histórico do programa"));
    e.servico = InteiroDaLinha(linhas, LinhaServico, 1, MaxServ, 3);
    e.nomeServico = linhas[LinhaServico][2];
    e.tipo = Valor(linhas, LinhaTipo);
    e.turnos = InteiroDaLinha(linhas, LinhaTurnos, 1, 3);
    const QString especie = Valor(linhas, LinhaEspecie);
    if (especie != kDeTurnos && especie != kSequenciada)
        throw ErroVelmora(
            QStringLiteral("espécie de escala desconhecida: \"%1\"").arg(especie.left(80)));
    e.deTurnos = especie == kDeTurnos;
    e.de = DataDaLinha(linhas, LinhaDe);
    e.ate = DataDaLinha(linhas, LinhaAte);
    if (e.ate < e.de) throw ErroVelmora(QStringLiteral("o período termina antes de começar"));
    e.confirmadaEm = QDateTime::fromString(Valor(linhas, LinhaConfirmada), kFormatoMomento);
    if (!e.confirmadaEm.isValid())
        throw ErroVelmora(QStringLiteral("momento da confirmação inválido"));
    const int nEscala = InteiroDaLinha(linhas, LinhaTamanhoEscala, 3, 100000);
    const int nRelatorio = InteiroDaLinha(linhas, LinhaTamanhoRelatorio, 0, 1000000);
    return {nEscala, nRelatorio};
}

void ExigirSeparador(LeitorCsv& leitor, QStringList& linha, int numero) {
    if (!leitor.linha(linha) || linha.size() != 1 || !linha[0].isEmpty())
        throw ErroVelmora(QStringLiteral("falta a linha vazia da linha %1").arg(numero));
}

// The whole record from the file's text, checked.
EscalaConfirmada LerTexto(LeitorCsv& leitor, const QString& arquivo) {
    EscalaConfirmada e;
    e.arquivo = arquivo;
    const auto [nEscala, nRelatorio] = LerCabecalho(leitor, e);
    QStringList linha;
    int numero = LinhasDoCabecalho + 1; // the line read next, counted from 1
    ExigirSeparador(leitor, linha, numero++);
    e.escala.reserve(nEscala);
    for (int i = 0; i < nEscala; ++i, ++numero) {
        if (!leitor.linha(linha)) throw ErroVelmora(QStringLiteral("a escala está incompleta"));
        const qsizetype largura = linha.size();
        e.escala << std::move(linha);
        linha = QStringList();
        linha.reserve(largura);
    }
    ExigirSeparador(leitor, linha, numero++);
    e.relatorio.reserve(nRelatorio);
    for (int i = 0; i < nRelatorio; ++i, ++numero) {
        if (!leitor.linha(linha)) throw ErroVelmora(QStringLiteral("o relatório está incompleto"));
        if (linha.size() != 1)
            throw ErroVelmora(QStringLiteral("linha %1 do relatório inválida").arg(i + 1));
        e.relatorio << linha[0];
    }
    ExigirSeparador(leitor, linha, numero++);
    while (leitor.linha(linha)) {
        e.resumo << std::move(linha);
        linha = QStringList();
    }
    ConferirEscala(e);
    return e;
}

bool Folga(const QString& codigo) {
    return codigo.startsWith(u'F', Qt::CaseInsensitive);
}

} // namespace

QString SemCaracteresDeArquivo(const QString& nome) {
    QString saida;
    for (const QChar c : nome)
        saida += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : u'_';
    saida = saida.simplified().left(40).trimmed();
    return saida.isEmpty() ? QStringLiteral("Servico") : saida;
}

int FimDasLinhasDeMembro(const EscalaConfirmada& escala) {
    return int(escala.escala.size()) - (escala.deTurnos ? 2 : 0);
}

EscalaConfirmada EscalaParaConfirmar(const StringGrid& escalar, const StringGrid* falta,
                                     int servico, const QDateTime& agora) {
    StringGrid contagem(QStringLiteral("SGRelatorio"), 11, MaxPes + 1);
    return EscalaParaConfirmar(CalcularRelatorio(escalar, falta, contagem), servico, agora);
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
    return e;
}

QString NomeDoArquivoDeHistorico(const EscalaConfirmada& e) {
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
    for (int linha = 0; linha < LinhasDoCabecalho; ++linha)
        cabecalho << QStringList{kRotulos[linha]} + valores[linha];
    TabelaCsv relatorio;
    for (const QString& linha : e.relatorio) relatorio << QStringList{linha};
    return TextoCsv({cabecalho, e.escala, relatorio, e.resumo});
}

EscalaConfirmada LerHistorico(const QByteArray& bytes, const QString& arquivo) {
    const QString texto = TextoDoArquivoDeHistorico(bytes);
    LeitorCsv leitor(texto);
    try {
        return LerTexto(leitor, arquivo);
    } catch (const ErroVelmora&) {
        // A fault of the CSV further on is what the file is reported for, as when the whole
        // text is split before its content is read.
        leitor.conferirResto();
        throw;
    }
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
bool LerNome(const QString& nome, EscalaListada& e, QString& parte) {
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
    e.confirmadaEm = QDateTime(dia, QTime(h, m, seg));
    if (e.servico < 1 || e.servico > MaxServ || !e.de.isValid() || !e.ate.isValid() ||
        e.ate < e.de || !e.confirmadaEm.isValid())
        return false;
    parte = nome.mid(4, fimDaParte - 4);
    return !parte.isEmpty();
}

// Whether the part of a file name is the service's name itself: a name with characters a file
// name cannot hold, or longer than the part, or empty, or with blanks the part cannot repeat,
// comes out otherwise, and then only the heading can tell it. The service's present name,
// when it becomes this part without being it, may be the one the roster had.
bool NomeDoServicoNaParte(const QString& parte, int servico) {
    if (parte.contains(u'_') || parte.size() >= 40 || parte == u"Servico") return false;
    const QString& atual = VetServ[servico].NomeServ;
    return atual == parte || SemCaracteresDeArquivo(atual) != parte;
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
    try {
        if (inteiro) throw ErroVelmora(QString()); // read it as a whole file below
        QStringDecoder utf8(QStringDecoder::Utf8);
        if (!inicio.startsWith("\xEF\xBB\xBF")) throw ErroVelmora(QString());
        const QString texto = utf8.decode(QByteArrayView(inicio).sliced(3));
        if (utf8.hasError()) throw ErroVelmora(QString());
        LeitorCsv leitor(texto);
        LerCabecalho(leitor, e);
    } catch (const ErroVelmora&) {
        // The whole file, where its start did not hold the heading, or held a fault: the fault
        // as the whole file shows it.
        const QByteArray bytes = inteiro ? inicio : inicio + arquivo.readAll();
        const QString texto = TextoDoArquivoDeHistorico(bytes);
        LeitorCsv leitor(texto);
        LerCabecalho(leitor, e);
    }
    return EscalaListada{caminho, e.servico, e.nomeServico, e.de, e.ate, e.confirmadaEm};
}

bool MaisNova(const EscalaListada& a, const EscalaListada& b) {
    if (a.de != b.de) return a.de > b.de;
    if (a.ate != b.ate) return a.ate > b.ate;
    return a.confirmadaEm > b.confirmadaEm;
}

// The names of the history folder's files matching filtro, in name order (none when there is
// no folder).
QStringList NomesNaPasta(const QStringList& filtros) {
    QStringList nomes;
    QDirIterator it(PastaDoHistorico, filtros, QDir::Files | QDir::System);
    while (it.hasNext()) nomes << it.nextFileInfo().fileName();
    std::sort(nomes.begin(), nomes.end());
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

// Reads every listed roster whose period, as its name says, touches de..ate, and hands it to
// usar; a file that does not read goes into erros.
template <class Usar>
void LerOsDoPeriodo(const ListaDoHistorico& lista, const QDate& de, const QDate& ate,
                    QStringList& erros, Usar usar) {
    for (const EscalaListada& listada : lista.escalas) {
        if (listada.ate < de || listada.de > ate) continue;
        try {
            const EscalaConfirmada e = LerEscalaDoHistorico(listada.arquivo);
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
    for (const QString& nome :
         NomesNaPasta({QStringLiteral("*.csv"), QStringLiteral("*.csv.gravando")})) {
        const QString caminho = PastaDoHistorico + u'/' + nome;
        if (!nome.endsWith(QLatin1String(".csv"))) {
            temporarios << caminho;
            continue;
        }
        EscalaListada e;
        QString parte;
        e.arquivo = caminho;
        if (LerNome(nome, e, parte) && NomeDoServicoNaParte(parte, e.servico)) {
            e.nomeServico = parte;
            lista.escalas << e;
            continue;
        }
        try {
            lista.escalas << DoCabecalho(caminho);
        } catch (const ErroVelmora& erro) {
            lista.erros << MensagemDoArquivo(caminho, erro);
        }
    }
    DescartarTemporariosDoHistorico(temporarios);
    std::stable_sort(lista.escalas.begin(), lista.escalas.end(), MaisNova);
    return lista;
}

EscalaConfirmada LerEscalaDoHistorico(const QString& caminho) {
    try {
        ExigirArquivoComum(caminho);
        return LerHistorico(LerArquivoBruto(caminho), caminho);
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(MensagemDoArquivo(caminho, erro));
    }
}

Historico CarregarHistorico() {
    Historico h;
    for (const QString& nome : NomesNaPasta({QStringLiteral("*.csv")})) {
        try {
            h.escalas << LerEscalaDoHistorico(PastaDoHistorico + u'/' + nome);
        } catch (const ErroVelmora& erro) {
            h.erros << erro.mensagem();
        }
    }
    std::stable_sort(h.escalas.begin(), h.escalas.end(),
                     [](const EscalaConfirmada& a, const EscalaConfirmada& b) {
                         if (a.de != b.de) return a.de > b.de;
                         if (a.ate != b.ate) return a.ate > b.ate;
                         return a.confirmadaEm > b.confirmadaEm;
                     });
    return h;
}

QList<Plantao> PlantoesDaEscala(const EscalaConfirmada& e) {
    QList<Plantao> plantoes;
    Plantoes(
        e, [](const QDate&) { return true; }, [](const QStringList&) { return true; }, plantoes);
    return plantoes;
}

QList<Plantao> QuemEstavaDeServico(const ListaDoHistorico& lista, const QDate& dia,
                                   QStringList& erros) {
    QList<Plantao> deServico;
    LerOsDoPeriodo(lista, dia, dia, erros, [&](const EscalaConfirmada& e) {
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
                            const QDate& ate) {
    AgendaDoIntegrante agenda;
    LerOsDoPeriodo(lista, de, ate, agenda.erros, [&](const EscalaConfirmada& e) {
        Plantoes(
            e, [&](const QDate& d) { return d >= de && d <= ate; },
            [&numero](const QStringList& membro) { return membro.value(0) == numero; },
            agenda.plantoes);
    });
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
        if (pes.Numero == QLatin1String("0") || pes.Numero.trimmed() != numero.trimmed()) continue;
        bool ok = false;
        const int servico = pes.Servico.toInt(&ok);
        const int turnos = ok && servico >= 1 && servico <= SemServico
                               ? std::clamp(VetServ[servico].Turnos, 1, 3)
                               : 1;
        for (int k = 1; k <= 4; ++k) {
            const TipoAfast& a = pes.Afast[k];
            if (a.De == 0) continue;
            AfastamentoNoPeriodo p;
            p.inicio = DataDoTurnoComoData(1, a.De);
            if (a.Ate != 0) p.fim = DataDoTurnoComoData(turnos, a.Ate);
            p.turno = k == 4 ? 0 : k;
            p.motivo = a.Motivo;
            const bool antes = p.fim.isValid() && p.fim < de;
            if (!antes && p.inicio <= ate) periodos << p;
        }
    }
    return periodos;
}
