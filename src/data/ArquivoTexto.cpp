#include "data/ArquivoTexto.h"

#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/SistemaDeArquivos.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace Texto1252 {

// Bytes 0x80..0x9F of Windows-1252; 0 marks the five bytes that have no character.
static const char16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

static char16_t CaractereDoByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        const char16_t c = kFaixa80[b - 0x80];
        return c ? c : char16_t(b); // undefined bytes pass through as their control code
    }
    return char16_t(b);
}

static int ByteDoCaractere(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c) return 0x80 + i;
    if (c >= 0x80 && c <= 0x9F && kFaixa80[c - 0x80] == 0) return c; // round trip of the gaps
    return -1;
}

QString decodificar(const QByteArray& bytes) {
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data(); // written through one pointer: every data file passes here
    for (qsizetype i = 0; i < bytes.size(); ++i)
        destino[i] = QChar(CaractereDoByte(static_cast<unsigned char>(bytes[i])));
    return texto;
}

QByteArray codificar(const QString& texto) {
    QByteArray bytes;
    bytes.resize(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const int b = ByteDoCaractere(texto[i].unicode());
        bytes[i] = char(b < 0 ? '?' : b);
    }
    return bytes;
}

bool representavel(const QString& texto) {
    for (const QChar c : texto)
        if (ByteDoCaractere(c.unicode()) < 0) return false;
    return true;
}

bool umaLinha(const QString& texto) {
    for (const QChar c : texto)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return false;
    return true;
}

} // namespace Texto1252

namespace {

const QByteArray kMarcaUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");

bool SoAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The line, from 1, that holds a position of the text, with the line ends LeitorLinhas uses.
int LinhaDaPosicao(const QString& texto, qsizetype posicao) {
    int linha = 1;
    for (qsizetype i = 0; i < posicao; ++i) {
        const bool crlf = texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n';
        if ((texto[i] == u'\n' || texto[i] == u'\r') && !crlf) ++linha;
    }
    return linha;
}

// Saving would put '?' in place of such a character, so the file is refused while it holds one.
void ExigirRepresentavel(const QString& texto, const QString& nomeArquivo) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (Texto1252::ByteDoCaractere(texto[i].unicode()) >= 0) continue;
        const qsizetype tamanho = texto[i].isHighSurrogate() ? 2 : 1;
        throw ErroVelmora(QStringLiteral("O arquivo %1 tem na linha %2 o caractere \"%3\", que o "
                                         "programa não pode gravar: troque-o nessa linha e "
                                         "reinicie o programa")
                              .arg(nomeArquivo)
                              .arg(LinhaDaPosicao(texto, i))
                              .arg(texto.mid(i, tamanho)));
    }
}

} // namespace

QString TextoDoArquivo(const QByteArray& bytes, const QString& nomeArquivo) {
    QString texto;
    if (bytes.startsWith(kMarcaUtf8))
        texto = QString::fromUtf8(bytes.mid(kMarcaUtf8.size())); // bad sequences become U+FFFD
    else if (!SoAscii(bytes) && bytes.isValidUtf8())
        texto = QString::fromUtf8(bytes);
    else
        return Texto1252::decodificar(bytes);
    ExigirRepresentavel(texto, nomeArquivo);
    return texto;
}

QByteArray LerArquivoBruto(const QString& nomeArquivo) {
    if (const QByteArray* retido = GravacaoConjunta::retido(nomeArquivo)) return *retido;
    QFile arquivo(nomeArquivo);
    errno = 0;
    if (!arquivo.open(QIODevice::ReadOnly)) {
        const int erro = ErroDoArquivo(nomeArquivo, errno);
        throw ErroVelmora(FraseDeLeitura(nomeArquivo), MotivoDaFalhaDeArquivo(erro, false));
    }
    return arquivo.readAll();
}

void GravarArquivoBruto(const QString& nomeArquivo, const QByteArray& bytes) {
    GravacaoConjunta::gravar(nomeArquivo, bytes);
}

QString TemporarioDeExportacao(const QString& caminho) {
    return NomeTemporario(caminho);
}

namespace {
// Why an export could not be written, in the program's words, from the system's error.
QString MotivoDoSistema(const QString& caminho) {
    return MotivoDaFalhaDeArquivo(ErroDoArquivo(caminho, errno), true);
}

const QString kNaoPosNoLugar =
    QStringLiteral("não foi possível pôr o arquivo no lugar do anterior");

// Writes an export's bytes beside its place (synced to the disk when asked); the reason it
// could not, with nothing left behind, or empty.
QString EscreverTemporario(const QString& caminho, const QByteArray& bytes, bool sincronizar) {
    QFile arquivo(TemporarioDeExportacao(caminho));
    errno = 0;
    const bool escrito = arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         arquivo.write(bytes) == bytes.size() && arquivo.flush() &&
                         (!sincronizar || SincronizarArquivo(arquivo));
    const QString erro = escrito ? QString() : MotivoDoSistema(caminho);
    arquivo.close();
    if (!escrito) QFile::remove(TemporarioDeExportacao(caminho));
    return erro;
}
} // namespace

QString ConcluirExportacao(const QString& caminho, bool completo) {
    const QString temporario = TemporarioDeExportacao(caminho);
    QFile arquivo(temporario);
    QString erro;
    errno = 0;
    if (!completo || !arquivo.open(QIODevice::ReadWrite))
        erro = QStringLiteral("o arquivo não foi escrito por inteiro (disco cheio?)");
    else if (!SincronizarArquivo(arquivo))
        erro = MotivoDoSistema(caminho);
    arquivo.close();
    if (erro.isEmpty() && !SubstituirArquivo(temporario, caminho)) erro = kNaoPosNoLugar;
    if (!erro.isEmpty()) QFile::remove(temporario);
    return erro;
}

QString GravarArquivoExportado(const QString& caminho, const QByteArray& bytes) {
    const QString erro = EscreverTemporario(caminho, bytes, false);
    return erro.isEmpty() ? ConcluirExportacao(caminho, true) : erro;
}

QString GravarArquivosExportados(const QList<QPair<QString, QByteArray>>& arquivos) {
    const auto naoGravou = [](const QString& caminho, const QString& motivo) {
        return QStringLiteral("Não foi possível gravar o arquivo %1: %2")
            .arg(QDir::toNativeSeparators(caminho), motivo);
    };
    const auto descartar = [&arquivos](qsizetype ate) {
        for (qsizetype i = 0; i < ate; ++i)
            QFile::remove(TemporarioDeExportacao(arquivos[i].first));
    };
    // Every file written and synced beside its place.
    for (qsizetype i = 0; i < arquivos.size(); ++i) {
        const QString motivo = EscreverTemporario(arquivos[i].first, arquivos[i].second, true);
        if (!motivo.isEmpty()) {
            descartar(i);
            return naoGravou(arquivos[i].first, motivo);
        }
    }
    // Then in place, each earlier file of the name kept aside until all have landed.
    const auto guardado = [](const QString& caminho) {
        return caminho + QStringLiteral(".anterior");
    };
    // guardou[i]: the earlier file of name i was put aside (and only then is it put back: a
    // name aside that could not be taken is somebody else's, never moved over the file).
    QList<bool> guardou;
    for (qsizetype i = 0; i < arquivos.size(); ++i) {
        const QString& caminho = arquivos[i].first;
        const bool tinha = QFile::exists(caminho);
        guardou << (tinha && SubstituirArquivo(caminho, guardado(caminho)));
        const bool posto = (!tinha || guardou.last()) &&
                           SubstituirArquivo(TemporarioDeExportacao(caminho), caminho);
        if (posto) continue;
        // What was put in place goes back as it was.
        for (qsizetype j = 0; j <= i; ++j) {
            const QString& anterior = arquivos[j].first;
            if (j < i || guardou[j]) QFile::remove(anterior);
            if (guardou[j]) SubstituirArquivo(guardado(anterior), anterior);
        }
        for (qsizetype j = i; j < arquivos.size(); ++j)
            QFile::remove(TemporarioDeExportacao(arquivos[j].first));
        return naoGravou(caminho, kNaoPosNoLugar);
    }
    for (qsizetype i = 0; i < arquivos.size(); ++i)
        if (guardou[i]) QFile::remove(guardado(arquivos[i].first));
    return QString();
}

LeitorLinhas::LeitorLinhas(const QString& nomeArquivo) : m_arquivo(nomeArquivo) {
    carregar(LerArquivoBruto(nomeArquivo), nomeArquivo);
}

LeitorLinhas LeitorLinhas::deBytes(const QByteArray& bytes, const QString& nomeArquivo) {
    LeitorLinhas leitor;
    leitor.m_arquivo = nomeArquivo;
    leitor.carregar(bytes, nomeArquivo);
    return leitor;
}

void LeitorLinhas::carregar(const QByteArray& bytes, const QString& nomeArquivo) {
    // A line ends at CR LF, or at a lone LF as a text editor may save it. A CR not followed by
    // LF is damage: read as a line end it moves every later value one line, read as text it
    // would be written back as a line end; either way the file would be misread.
    const QString texto = TextoDoArquivo(bytes, nomeArquivo);
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c == u'\r' && (i + 1 == n || texto[i + 1] != u'\n'))
            throw ErroVelmora(FraseDeLeitura(nomeArquivo) +
                                  QStringLiteral(", linha %1").arg(m_linhas.size() + 1),
                              QStringLiteral("a linha tem um CR sem LF (uma quebra de linha "
                                             "pela metade); corrija essa linha"));
        if (c == u'\n') {
            const qsizetype fimDaLinha = i > inicio && texto[i - 1] == u'\r' ? i - 1 : i;
            m_linhas.append(texto.mid(inicio, fimDaLinha - inicio));
            inicio = i + 1;
        }
    }
    if (inicio < n) m_linhas.append(texto.mid(inicio));
}

bool LeitorLinhas::fim() const {
    return m_atual >= m_linhas.size();
}

QString LeitorLinhas::linha() {
    m_linhaLida = m_atual + 1;
    if (fim()) return QString();
    QString resto = m_linhas[m_atual].mid(m_coluna);
    ++m_atual;
    m_coluna = 0;
    return resto;
}

QString LeitorLinhas::linhaAte(int n) {
    return linha().left(n);
}

int LeitorLinhas::inteiro() {
    if (fim()) return 0;
    // Blanks before the number are skipped; a line with nothing else is damage: taking the
    // number of the next line, as a plain reader would, moves every later field one line.
    const QString& atual = m_linhas[m_atual];
    while (m_coluna < atual.size() && atual[m_coluna] <= u' ') ++m_coluna;
    if (m_coluna >= atual.size()) {
        m_linhaLida = m_atual + 1;
        throw ErroVelmora(FraseDeLeitura(m_arquivo) + QStringLiteral(", linha %1").arg(m_linhaLida),
                          QStringLiteral("a linha está vazia, e nela deve haver um número"));
    }
    int fimNumero = m_coluna;
    while (fimNumero < atual.size() && atual[fimNumero] > u' ') ++fimNumero;
    const QString token = atual.mid(m_coluna, fimNumero - m_coluna);
    m_linhaLida = m_atual + 1;
    ++m_atual; // the rest of the line is skipped
    m_coluna = 0;
    return numero(token);
}

int LeitorLinhas::numero(const QString& texto) const {
    int valor = 0;
    if (!Conversao::TentarStrToInt(texto, valor))
        throw ErroVelmora(FraseDeLeitura(m_arquivo) + QStringLiteral(", linha %1").arg(m_linhaLida),
                          Conversao::TextoNumeroInvalido(texto));
    return valor;
}

void EscritorLinhas::linha(const QString& texto) {
    m_bytes.append(Texto1252::codificar(texto));
    m_bytes.append("\r\n");
}

void EscritorLinhas::inteiro(qint64 valor) {
    linha(QString::number(valor));
}

void EscritorLinhas::gravar(const QString& nomeArquivo) const {
    GravarArquivoBruto(nomeArquivo, m_bytes);
}
