// Including, altering, excluding and transferring a member on the tables, without the
// windows, and the steps of the personnel operation in progress. On tests/fixtures/pessoal
// (1 PORTARIA shift, two turns, 101-103 with Total 7, 9 and 12; 2 MONITORAMENTO sequenced,
// 201-203; 3 RONDA shift, three turns, 301; 4 PLANTÃO shift, no members; 901 without a
// service) on 10/12/2026. A refusal changes no table and no file; a done operation writes
// exactly its own files.

#include "apoio/ErroDaAcao.h"
#include "apoio/MensagensGravadas.h"
#include "apoio/PastaDeDados.h"
#include "data/Arquivos.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/OperacoesPessoal.h"
#include "rules/Transferencia.h"

#include <QtTest>

namespace {

// The service chosen as the personnel window chooses it: current, its counters grid loaded,
// the periods grid laid out for its turns (one row of periods typed, when given).
void Escolher(int n, StringGrid& afastamentos, const QString& de = QString(),
              const QString& ate = QString()) {
    QVERIFY(TornarServicoAtual(n).feito);
    if (ServicoDeTurno(n)) {
        LimparGrade(SGResSv(), 0, 1);
        ResSvParaGrade(SGResSv());
    }
    MontaGradeAfastVazia(afastamentos, TurnosServAtual);
    afastamentos.setCell(1, 1, de);
    afastamentos.setCell(2, 1, ate);
    afastamentos.setCell(3, 1, QStringLiteral("FÉRIAS"));
}

// An inclusion as the window makes it: checked, then recorded; what was said, in order.
QStringList Incluir(OperacaoDePessoal& operacao, const QString& numero, const QString& nome,
                    int servico, StringGrid& afastamentos) {
    MensagensGravadas avisos;
    Resultado r = ConferirInclusao(operacao, numero, nome, servico, afastamentos);
    if (r.feito) r = GravarInclusao(operacao, numero, nome, servico, afastamentos);
    if (!r.mensagem.isEmpty()) avisos.mensagens << r.mensagem;
    return avisos.mensagens;
}

} // namespace

class TstOperacoesPessoal : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_pasta = std::make_unique<PastaDeDados>(PastaDeDados::fixture(QStringLiteral("pessoal")));
        Relogio::definirHoje(QDate(2026, 12, 10));
        LerServicos();
        LerPessoal();
        ServAtual = 0;
        m_operacao = OperacaoDePessoal{};
    }
    void cleanup() {
        m_pasta.reset();
        Relogio::definirHoje(QDate());
    }

    // The steps as the three windows read them: a transfer is an alteration whose own record
    // step is the transfer; another member starts unrecorded; choosing an operation keeps the
    // transfer; closing ends everything but the name of the new service.
    void passos() {
        using T = OperacaoDePessoal::Tipo;
        using Tr = OperacaoDePessoal::Transferencia;
        OperacaoDePessoal& o = m_operacao;
        o.IniciarTransferencia();
        QCOMPARE(o.Modo, T::Alteracao);
        QCOMPARE(o.Transf, Tr::EmCurso);
        QVERIFY(o.Gravada()); // "Gravar a Alteração" does nothing in a transfer
        o.EscolherNovoServico(4);
        QVERIFY(o.NovoServEscolhido);
        o.GravouNoNovoServ();
        QVERIFY(o.GravadoNoNovoServ() && !o.NovoServEscolhido);
        o.ProximoIntegrante();
        QVERIFY(!o.Gravada() && !o.GravadoNoNovoServ() && o.EmTransferencia());
        o.IniciarInclusao();
        QVERIFY(o.Em(T::Inclusao) && o.EmTransferencia());
        o.Gravou();
        o.IniciarExclusao();
        QVERIFY(o.Em(T::Exclusao) && !o.Gravada());
        o.EscolherNovoServico(4);
        o.Encerrar();
        QCOMPARE(o.Modo, T::Nenhuma);
        QCOMPARE(o.Transf, Tr::Fora);
        QVERIFY(!o.Gravada() && !o.NovoServEscolhido);
        QCOMPARE(o.NovoServ, 4);
        o.IniciarTransferencia();
        o.SairDaTransferencia();
        QVERIFY(!o.EmTransferencia());
    }

    // Refused before anything changes: what is said (nothing, for a number taken or an
    // operation already recorded), and the register and files as they were.
    void inclusaoRecusada_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("servico");
        QTest::addColumn<QString>("de"); // the first day of the row of periods typed
        QTest::addColumn<bool>("gravada");
        QTest::addColumn<QStringList>("ditos");
        const QString invalido = QStringLiteral(
            "Número inválido: use somente algarismos (até 9), sem zeros à esquerda, como 150");
        QTest::newRow("sem número")
            << ""
            << "Ana" << 1 << "" << false << QStringList{"Informe o Número do integrante"};
        QTest::newRow("zero à esquerda") << "0150"
                                         << "Ana" << 1 << "" << false << QStringList{invalido};
        QTest::newRow("letra") << "15a"
                               << "Ana" << 2 << "" << false << QStringList{invalido};
        QTest::newRow("longo demais") << "1234567890"
                                      << "Ana" << 0 << "" << false << QStringList{invalido};
        QTest::newRow("nome em branco")
            << "150"
            << " " << 1 << "" << false << QStringList{"Informe o Nome do integrante"};
        QTest::newRow("número de outro") << "101"
                                         << "Ana" << 1 << "" << false << QStringList();
        QTest::newRow("marca de livre") << "0"
                                        << "Ana" << 1 << "" << false << QStringList();
        QTest::newRow("já gravada") << "150"
                                    << "Ana" << 1 << "" << true << QStringList();
        QTest::newRow("período ruim")
            << "150"
            << "Ana" << 3 << "32/12/2026" << false << QStringList{"32/12/2026 >>> Data inválida"};
    }
    void inclusaoRecusada() {
        QFETCH(QString, numero);
        QFETCH(QString, nome);
        QFETCH(int, servico);
        QFETCH(QString, de);
        QFETCH(bool, gravada);
        QFETCH(QStringList, ditos);
        StringGrid afast(QStringLiteral("SGForaEscala"), 5, 5);
        Escolher(servico == 0 ? 1 : servico, afast, de, de.isEmpty() ? QString() : "01/01/2027");
        m_operacao.IniciarInclusao();
        if (gravada) m_operacao.Gravou();
        const auto registro = m_pasta->ler("Pessoal.Txt");
        const auto antes = m_pasta->arquivosDeDados();
        QCOMPARE(Incluir(m_operacao, numero, nome, servico, afast), ditos);
        QCOMPARE(m_operacao.Gravada(), gravada); // a refusal does not move the step
        QCOMPARE(RegistroUsado(QStringLiteral("150")), 0);
        QCOMPARE(m_pasta->arquivosDeDados(), antes);
        GravarPessoal(); // the register in memory is the file's
        QCOMPARE(m_pasta->ler("Pessoal.Txt"), registro);
    }

    // The new member lands with his periods, and a member of a shift service with his
    // counters record from the present minima (Total 7 in PORTARIA); a member without a
    // service is "Sem serviço", which becomes the current service, and keeps no periods.
    void inclusao_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QStringList>("mudados");
        QTest::addColumn<QString>("servicoDoRegistro");
        QTest::addColumn<bool>("comPeriodo");
        QTest::newRow("de turnos")
            << 1 << QStringList{"ArqResSv1.Txt", "Pessoal.Txt"} << "1" << true;
        QTest::newRow("sequenciado") << 2 << QStringList{"Pessoal.Txt"} << "2" << true;
        QTest::newRow("sem serviço") << 0 << QStringList{"Pessoal.Txt"} << "11" << false;
    }
    void inclusao() {
        QFETCH(int, servico);
        QFETCH(QStringList, mudados);
        QFETCH(QString, servicoDoRegistro);
        QFETCH(bool, comPeriodo);
        StringGrid afast(QStringLiteral("SGForaEscala"), 5, 5);
        Escolher(servico == 0 ? 1 : servico, afast, "20/12/2026", "22/12/2026");
        m_operacao.IniciarInclusao();
        const auto antes = m_pasta->arquivosDeDados();
        QCOMPARE(Incluir(m_operacao, "150", "Íris Nova", servico, afast),
                 QStringList{"Inclusão efetuada com sucesso"});
        QVERIFY(m_operacao.Gravada());
        QCOMPARE(Mudados(antes, m_pasta->arquivosDeDados()), mudados);
        LerPessoal();
        const int i = RegistroUsado(QStringLiteral("150"));
        QVERIFY(i != 0);
        QCOMPARE(VetPes[i].Nome, QStringLiteral("Íris Nova"));
        QCOMPARE(VetPes[i].Servico, servicoDoRegistro);
        QCOMPARE(VetPes[i].Afast[1].De != 0, comPeriodo);
        if (servico == 0) QCOMPARE(ServAtual, SemServico);
        if (servico == 1) {
            LerArqResSv(1);
            bool achado = false;
            for (const TipoResSv& r : VetResSv)
                if (r.Numero == 150) {
                    achado = true;
                    QCOMPARE(r.Total, 7);
                }
            QVERIFY(achado);
        }
        // Recorded: the next click records nothing until another member is started.
        QCOMPARE(Incluir(m_operacao, "151", "Outro", servico, afast), QStringList());
        QCOMPARE(RegistroUsado(QStringLiteral("151")), 0);
    }

    // All 200 records in use: the limit message, nothing written, and the inclusion counts as
    // recorded, so that the position window does not try it again.
    void registroCheio() {
        for (int i = 1; i <= MaxPes; ++i)
            if (!RegistroEmUso(VetPes[i])) VetPes[i].Numero = QString::number(1000 + i);
        StringGrid afast(QStringLiteral("SGForaEscala"), 5, 5);
        Escolher(1, afast);
        m_operacao.IniciarInclusao();
        const auto antes = m_pasta->arquivosDeDados();
        QCOMPARE(Incluir(m_operacao, "150", "Ana", 1, afast),
                 QStringList{MensagemLimiteDeInclusoes()});
        QVERIFY(m_operacao.Gravada());
        QCOMPARE(m_pasta->arquivosDeDados(), antes);
    }

    // The name, the service and the periods of the member; nothing else is written, and the
    // checks refuse before anything changes.
    void alteracao() {
        StringGrid afast(QStringLiteral("SGForaEscala"), 5, 5);
        Escolher(4, afast, "20/12/2026", "21/12/2026");
        m_operacao.IniciarAlteracao();
        MensagensGravadas avisos;
        QCOMPARE(ConferirAlteracao(m_operacao, " ", ServAtual, afast).mensagem,
                 QStringLiteral("Informe o Nome do integrante"));
        afast.setCell(2, 1, QStringLiteral("19/12/2026"));
        const Resultado recusa =
            ConferirAlteracao(m_operacao, QStringLiteral("Gustavo R."), ServAtual, afast);
        QVERIFY(!recusa.feito);
        QCOMPARE(recusa.mensagens(), QStringList{"Dia final deve ser maior que o inicial"});
        QVERIFY(avisos.mensagens.isEmpty());
        afast.setCell(2, 1, QStringLiteral("21/12/2026"));

        const auto antes = m_pasta->arquivosDeDados();
        QVERIFY(
            ConferirAlteracao(m_operacao, QStringLiteral("Gustavo R."), ServAtual, afast).feito);
        const Resultado r = GravarAlteracao(m_operacao, QStringLiteral("301"),
                                            QStringLiteral("Gustavo R."), 4, afast);
        QVERIFY(r.feito);
        QCOMPARE(r.mensagem, QStringLiteral("Alteração efetuada com sucesso"));
        QCOMPARE(Mudados(antes, m_pasta->arquivosDeDados()), QStringList{"Pessoal.Txt"});
        const TipoPes& pes = VetPes[RegistroUsado(QStringLiteral("301"))];
        QCOMPARE(pes.Nome, QStringLiteral("Gustavo R."));
        QCOMPARE(pes.Servico, QStringLiteral("4"));
        QCOMPARE(pes.Afast[1].Motivo, QStringLiteral("FÉRIAS"));
        QVERIFY(m_operacao.Gravada());
        QVERIFY(!ConferirAlteracao(m_operacao, QStringLiteral("Outro"), ServAtual, afast).feito);
    }

    // The member goes with his counters record or his sequence rows; a member without a
    // service has neither.
    void exclusao_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("mudados");
        QTest::newRow("de turnos") << "102" << QStringList{"ArqResSv1.Txt", "Pessoal.Txt"};
        QTest::newRow("sequenciado") << "202" << QStringList{"ArqResSeq2.Txt", "Pessoal.Txt"};
        QTest::newRow("sem serviço") << "901" << QStringList{"Pessoal.Txt"};
    }
    void exclusao() {
        QFETCH(QString, numero);
        QFETCH(QStringList, mudados);
        const int i = RegistroUsado(numero);
        QVERIFY(i != 0);
        const auto antes = m_pasta->arquivosDeDados();
        QVERIFY(ExcluirIntegrante(i).feito);
        QCOMPARE(VetPes[i].Numero, QStringLiteral("0"));
        QCOMPARE(Mudados(antes, m_pasta->arquivosDeDados()), mudados);
        LerPessoal();
        QCOMPARE(RegistroUsado(numero), 0);
        LerArqResSv(1);
        for (const TipoResSv& r : VetResSv) QVERIFY(QString::number(r.Numero) != numero);
        LerArqResSeq(2);
        for (const auto& linha : VetResSeq) QVERIFY(linha[0] != numero);
    }

    // The transfer recorded: the member in the new service, which becomes the current one,
    // and the operation marked recorded, the new service to be chosen again for the next.
    // A bad row of periods changes nothing.
    void transferencia() {
        StringGrid afast(QStringLiteral("SGForaEscala"), 5, 5);
        Escolher(1, afast);
        m_operacao.IniciarTransferencia();
        m_operacao.EscolherNovoServico(4);
        Escolher(4, afast, "20/12/2026", "18/12/2026");
        ServAtual = 1;
        const int i = RegistroUsado(QStringLiteral("101"));
        const auto antes = m_pasta->arquivosDeDados();
        MensagensGravadas avisos;
        const Resultado recusa = GravarTransferencia(m_operacao, i, afast);
        QVERIFY(!recusa.feito);
        QCOMPARE(recusa.mensagens(), QStringList{"Dia final deve ser maior que o inicial"});
        QVERIFY(avisos.mensagens.isEmpty());
        QVERIFY(!m_operacao.GravadoNoNovoServ());
        QCOMPARE(m_pasta->arquivosDeDados(), antes);

        afast.setCell(2, 1, QStringLiteral("22/12/2026"));
        const Resultado r = GravarTransferencia(m_operacao, i, afast);
        QVERIFY(r.feito);
        QCOMPARE(r.mensagem, QStringLiteral("Inclusão efetuada com sucesso"));
        QVERIFY(m_operacao.GravadoNoNovoServ() && !m_operacao.NovoServEscolhido);
        QCOMPARE(ServAtual, 4);
        QCOMPARE(VetPes[i].Servico, QStringLiteral("4"));
        QCOMPARE(Mudados(antes, m_pasta->arquivosDeDados()),
                 (QStringList{"ArqResSv1.Txt", "ArqResSv4.Txt", "Pessoal.Txt"}));
    }

private:
    std::unique_ptr<PastaDeDados> m_pasta;
    OperacaoDePessoal m_operacao;
};

QTEST_GUILESS_MAIN(TstOperacoesPessoal)
#include "tst_operacoespessoal.moc"
