#pragma once
// Sequence files written and expected by the tests of the position windows.

#include "apoio/ArquivosDeDados.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

// ArqResSeq<n>.Txt: the reference date, the standard pattern, then one row a member
// (number and codes); every row 21 lines.
inline QByteArray ArquivoSeq(const QString& data, const QStringList& padrao,
                             const QList<QPair<QString, QStringList>>& membros) {
    QByteArrayList linhas;
    auto linha = [&linhas](const QString& primeira, const QStringList& codigos) {
        linhas << primeira.toLatin1();
        for (int c = 0; c < 20; ++c)
            linhas << (c < codigos.size() ? codigos[c].toLatin1() : QByteArray());
    };
    linha(data, padrao);
    for (const auto& m : membros) linha(m.first, m.second);
    return ArquivoDeLinhas(linhas);
}

// The codes of a board row, cells 1 to n.
template <class G> QStringList CodigosDaLinha(const G& grade, int linha, int n) {
    QStringList codigos;
    for (int c = 1; c <= n; ++c) codigos << grade.cell(c, linha);
    return codigos;
}

inline QStringList Codigos(const char* texto) {
    return QString::fromLatin1(texto).split(u' ');
}
