#pragma once
// Sequence files written and expected by the tests of the position windows, and what a
// refused board leaves.

#include "apoio/ArquivosDeDados.h"
#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "data/UGlobal.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTest>
#include <functional>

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

// What the program says of service 2, MONITORAMENTO, when its pattern in Servicos.Txt makes no
// board.
inline QString RecusaDoPadrao(const QString& padrao) {
    return QStringLiteral("O serviço \"MONITORAMENTO\" tem Padrao = \"%1\" no arquivo "
                          "Servicos.Txt: a sequência padrão tem de 1 a 20 dias. Corrija o "
                          "arquivo ou restaure a cópia de segurança e reinicie o programa")
        .arg(padrao);
}

// Runs acao with the pattern of service 2 set to padrao: the program must say mensagens and
// leave the sequence file of service 2 as it was.
inline void SemGravarOQuadro(const PastaDeDados& pasta, const DialogosTeste& dialogos,
                             const QString& padrao, const QStringList& mensagens,
                             const std::function<void()>& acao) {
    const QByteArray antes = pasta.ler("ArqResSeq2.Txt");
    VetServ[2].Padrao = padrao;
    acao();
    QCOMPARE(dialogos.mensagens, mensagens);
    QCOMPARE(pasta.ler("ArqResSeq2.Txt"), antes);
}
