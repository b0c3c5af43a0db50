#include "data/Conversao.h"

#include "data/Erros.h"

#include <QRegularExpression>
#include <array>
#include <limits>

namespace Conversao {

bool TentarStrToInt(const QString& texto, int& valor) {
    // Runs for every counter cell a routine reads from a grid: no allocation, and one test a
    // character; the range is checked once, on at most ten significant digits.
    const QStringView t = QStringView(texto).trimmed();
    const char16_t* c = t.utf16();
    const char16_t* const fim = c + t.size();
    if (c == fim) return false;
    const bool negativo = *c == u'-';
    if (negativo || *c == u'+') ++c;
    if (c == fim) return false;
    while (c != fim && *c == u'0') ++c;
    if (fim - c > 10) return false; // beyond any int, digits or not
    quint64 acumulado = 0;
    for (; c != fim; ++c) {
        const unsigned algarismo = unsigned(*c) - u'0';
        if (algarismo > 9) return false;
        acumulado = acumulado * 10 + algarismo;
    }
    if (acumulado > (negativo ? quint64(std::numeric_limits<int>::max()) + 1
                              : quint64(std::numeric_limits<int>::max())))
        return false;
    valor = negativo ? int(-qint64(acumulado)) : int(acumulado);
    return true;
}

QString TextoNumeroInvalido(const QString& texto) {
    return QStringLiteral("'%1' não é um número inteiro válido").arg(Citacao(texto));
}

QString TextoDataInvalida(const QString& texto) {
    return QStringLiteral("'%1' não é uma data válida").arg(Citacao(texto));
}

// "Número inválido" / "Data inválida", followed by the place the caller named, if any.
static QString FraseDoLocal(const QString& oQue) {
    const QString lugar = LocalDoErro::atual();
    return lugar.isEmpty() ? oQue : oQue + u' ' + lugar;
}

int StrToInt(const QString& texto) {
    int valor = 0;
    if (!TentarStrToInt(texto, valor))
        throw ErroVelmora(FraseDoLocal(QStringLiteral("Número inválido")),
                          TextoNumeroInvalido(texto));
    return valor;
}

namespace {

QString Algarismos(qint64 valor) {
    char16_t algarismos[20];
    char16_t* const fim = algarismos + 20;
    char16_t* p = fim;
    quint64 resto = valor < 0 ? 0 - quint64(valor) : quint64(valor);
    do {
        *--p = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (valor < 0) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), fim - p);
}

} // namespace

QString IntToStr(qint64 valor) {
    // A roster run writes thousands of counters back, most of them small counts: those share
    // one string each, the others get their digits written straight into a new one.
    static const std::array<QString, 1000> pequenos = [] {
        std::array<QString, 1000> textos;
        for (int v = 0; v < 1000; ++v) textos[v] = Algarismos(v);
        return textos;
    }();
    if (valor >= 0 && valor < 1000) return pequenos[valor];
    return Algarismos(valor);
}

static bool LerData(const QString& texto, QDate& data) {
    static const QRegularExpression formato(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
    const auto m = formato.match(texto);
    if (!m.hasMatch()) return false;
    const int dia = m.captured(1).toInt();
    const int mes = m.captured(2).toInt();
    int ano = m.captured(3).toInt();
    if (m.captured(3).size() == 2) ano += ano < 50 ? 2000 : 1900;
    data = QDate(ano, mes, dia);
    return data.isValid();
}

QDate StrToDate(const QString& texto) {
    QDate data;
    if (!LerData(texto, data))
        throw ErroVelmora(FraseDoLocal(QStringLiteral("Data inválida")), TextoDataInvalida(texto));
    return data;
}

bool EhData(const QString& texto) {
    QDate data;
    return LerData(texto, data);
}

QString DateToStr(const QDate& data) {
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

static QString NoCampo(const QString& campo) {
    return QStringLiteral("no campo ") + campo;
}

int NumeroDoCampo(const QString& texto, const QString& campo) {
    const LocalDoErro local(NoCampo(campo));
    return StrToInt(texto);
}

QDate DataDoCampo(const QString& texto, const QString& campo) {
    const LocalDoErro local(NoCampo(campo));
    return StrToDate(texto);
}

QString MaiusculasAZ(QString texto) {
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return texto;
}

int Div(int a, int b) {
    if (b == 0) DivisaoPorZero(QStringLiteral("a divisão"));
    if (b == -1) return int(-qint64(a)); // avoids the INT_MIN / -1 trap
    return a / b;
}

int Mod(int a, int b) {
    if (b == 0) DivisaoPorZero(QStringLiteral("o resto da divisão"));
    if (b == -1) return 0;
    return a % b;
}

} // namespace Conversao
