// Creating, altering and deleting a service on the tables, without the windows: on a copy of
// the demo folder (1 PORTARIA 12 x 36, 2 PLANTÃO 24 HORAS, 3 RONDA MOTORIZADA 8 x 24, shift
// services; 4 MONITORAMENTO, sequenced 4 x 2; slots 5 to 10 free) on 15/12/2026. What every
// operation must keep: a refusal changes no table and no file, and a done operation writes
// exactly its own files.

#include "apoio/ErroDaAcao.h"
#include "apoio/MensagensGravadas.h"
#include "apoio/PastaDeDados.h"
#include "data/Arquivos.h"
#include "data/Horarios.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/ServicoAtual.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/OperacoesServico.h"
#include "rules/TiposServico.h"

#include <QtTest>
#include <functional>

namespace {

// What an operation says: its message, or the message of the error it raised.
QString Dito(const std::function<Resultado()>& operacao) {
    QString dito;
    const QString erro = Erro([&] { dito = operacao().mensagem; });
    return erro.isEmpty() ? dito : erro;
}

// The grids of the service windows as they show a service type, or service n.
struct Grades {
    StringGrid postos{QStringLiteral("SGQuantPes"), 8, 4};
    StringGrid guia{QStringLiteral("SGGuia"), DiasDoPadrao + 1, 1};
    StringGrid descricoes{QStringLiteral("SGDescricao"), 2, MaxDescricao + 2};
    StringGrid registro{QStringLiteral("SGServicos"), 10, 2};

    void doTipo(int tipo) {
        PrepararQuantPes(postos, TiposDeServico()[tipo].turnos);
        PreencherModeloSeq(guia, tipo);
        DescricaoParaGrade(descricoes, 0); // the templates every new service receives
    }
    void doServico(int n) {
        ServParaGrade(n, registro);
        postos.setRowCount(VetServ[n].Turnos + 1);
        QuantPesParaGrade(n, postos);
        if (VetServ[n].Seq != QLatin1String("0")) {
            LerArqResSeq(n);
            ResSeqParaGrade(guia, 0);
            DescricaoParaGrade(descricoes, n);
        }
    }
};

// The codes and descriptions of service n, in table order.
QStringList CodigosDoServico(int n) {
    QStringList codigos;
    for (const TipoDescricao& d : VetDescricao)
        if (d.NumServ == n && !d.Codigo.isEmpty()) codigos << d.Codigo + u'=' + d.Descricao;
    return codigos;
}

// Clock times for turn 1 of PORTARIA and every turn of RONDA MOTORIZADA (service 3, three
// turns), and the same without the turns of service 3 above the given number.
TabelaDeHorarios HorariosDeRonda(int turnosDaRonda = 3) {
    TabelaDeHorarios tabela{{{1, 1, QTime(7, 0), QTime(19, 0)}}};
    const QTime inicios[] = {QTime(7, 0), QTime(15, 0), QTime(23, 0)};
    for (int t = 1; t <= turnosDaRonda; ++t)
        tabela.turnos << HorarioDoTurno{3, t, inicios[t - 1], inicios[t % 3]};
    return tabela;
}

NovoServico DoTipo(int tipo, const QString& nome) {
    const TipoDeServico& t = TiposDeServico()[tipo];
    const QString folga = QString::number(FolgaDoTipo(tipo));
    return {tipo, nome, QString::number(t.turnos), {folga, folga, folga}, t.seq};
}

} // namespace

class TstOperacoesServico : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_pasta = std::make_unique<PastaDeDados>(PastaDeDados::demo());
        Relogio::definirHoje(QDate(2026, 12, 15));
        LerServicos();
        LerPessoal();
        LerArqQuantPes();
        LerArqDescricao();
        LerArqHorarios(); // none: the demo folder has no Horarios.Txt
        ServAtual = 0;
    }
    void cleanup() {
        m_pasta.reset();
        Relogio::definirHoje(QDate());
    }

    // Every check comes before the first change: a refused creation leaves the slot free,
    // the current service and every file as they were.
    void criacaoRecusada_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("folga2");
        QTest::addColumn<QString>("posto"); // cell (3, 1) of the posts
        QTest::addColumn<bool>("padraoVazio");
        QTest::addColumn<QString>("mensagem");
        const QString semNome = QStringLiteral(
            "O serviço precisa de um nome: digite-o em \"Nome do Serviço\" antes de gravar.");
        QTest::newRow("sem tipo") << -1 << "X"
                                  << "0"
                                  << "" << false << "Escolha o tipo do serviço antes de gravar.";
        QTest::newRow("nome em branco") << 0 << "  "
                                        << "4"
                                        << "" << false << semNome;
        QTest::newRow("folga não numérica")
            << 0 << "X"
            << "4a"
            << "" << false
            << "Número inválido no campo Folga após o turno 2: '4a' não é um número inteiro válido";
        QTest::newRow("posto não numérico")
            << 5 << "X"
            << "0"
            << "dois" << false
            << "Postos por dia e turnos: \"dois\" (Primeiro, 3ª) não é um número inteiro. "
               "Corrija o quadro antes de gravar.";
        QTest::newRow("sequência vazia")
            << 11 << "X"
            << "0"
            << "" << true
            << "A sequência padrão está vazia: preencha o quadro com os códigos do serviço, dia a "
               "dia (S1, S2... para serviço, F1, F2... para folga), antes de gravar.";
    }
    void criacaoRecusada() {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        QFETCH(QString, folga2);
        QFETCH(QString, posto);
        QFETCH(bool, padraoVazio);
        QFETCH(QString, mensagem);
        Grades g;
        g.doTipo(std::max(tipo, 0));
        NovoServico novo = DoTipo(std::max(tipo, 0), nome);
        novo.tipo = tipo;
        novo.folgas[1] = folga2;
        if (!posto.isEmpty()) g.postos.setCell(3, 1, posto);
        if (padraoVazio) LimparGrade(g.guia, 1, 0);
        const auto antes = m_pasta->arquivosDeDados();
        QCOMPARE(Dito([&] { return CriarServico(novo, g.postos, g.guia, g.descricoes); }),
                 mensagem);
        QCOMPARE(VetServ[5].NomeServ, QString());
        QCOMPARE(ServAtual, 0);
        QCOMPARE(m_pasta->arquivosDeDados(), antes);
    }

    // The ten slots in use: the capacity message, nothing written.
    void criacaoSemLugar() {
        for (int s = 5; s <= MaxServ; ++s) VetServ[s].NomeServ = QStringLiteral("S%1").arg(s);
        Grades g;
        g.doTipo(0);
        const auto antes = m_pasta->arquivosDeDados();
        const Resultado r =
            CriarServico(DoTipo(0, QStringLiteral("X")), g.postos, g.guia, g.descricoes);
        QVERIFY(!r.feito);
        QCOMPARE(r.mensagem, TextoCapacidadeDeServicos);
        QCOMPARE(m_pasta->arquivosDeDados(), antes);
    }

    // The first free slot becomes the service and the current one; a shift service writes
    // its posts and an empty counters file, a sequenced one its sequence file (today's date
    // and the pattern); both stamp the template descriptions.
    void criacao_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("mudados");
        QTest::addColumn<QString>("arquivo"); // the service's own file
        QTest::addColumn<QByteArray>("proprio");
        QTest::newRow("12 x 48") << 0
                                 << QStringList{"ArqDescricao.Txt", "ArqQuantPes.Txt",
                                                "ArqResSv5.Txt", "Servicos.Txt"}
                                 << "ArqResSv5.Txt" << QByteArray();
        QTest::newRow("Sequenciado (4 x 2)")
            << 7 << QStringList{"ArqDescricao.Txt", "ArqResSeq5.Txt", "Servicos.Txt"}
            << "ArqResSeq5.Txt"
            << QByteArray("15/12/2026\r\nS1\r\nS2\r\nS3\r\nS4\r\nF1\r\nF2\r\n") +
                   QByteArray("\r\n").repeated(14);
    }
    void criacao() {
        QFETCH(int, tipo);
        QFETCH(QStringList, mudados);
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, proprio);
        m_pasta->escrever("ArqResSv5.Txt", QByteArray("0\r\n").repeated(2201));
        Grades g;
        g.doTipo(tipo);
        g.postos.setCell(2, 1, QStringLiteral("3"));
        const auto antes = m_pasta->arquivosDeDados();
        const Resultado r =
            CriarServico(DoTipo(tipo, QStringLiteral("NOVO")), g.postos, g.guia, g.descricoes);
        QVERIFY(r.feito);
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(ServAtual, 5);
        QCOMPARE(VetServ[5].NomeServ, QStringLiteral("NOVO"));
        QCOMPARE(VetServ[5].Tipo, TiposDeServico()[tipo].tipo);
        const auto depois = m_pasta->arquivosDeDados();
        QCOMPARE(Mudados(antes, depois), mudados);
        QCOMPARE(depois.value(arquivo), proprio);
        // The posts land for a shift service only.
        QCOMPARE(VetQuantPes[2][1][5], tipo == 0 ? QStringLiteral("3") : QStringLiteral("0"));
        // Every template description now has a copy for the new service.
        QVERIFY(!CodigosDoServico(0).isEmpty());
        QCOMPARE(CodigosDoServico(5), CodigosDoServico(0));
    }

    // A refused alteration replaces nothing, not even the record fields before the faulty
    // one, and writes nothing.
    void alteracaoRecusada_data() {
        QTest::addColumn<int>("coluna"); // of the record row
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("turnos demais") << 2 << "4"
                                       << "O número de turnos do serviço deve ser 1, 2 ou 3.";
        QTest::newRow("turnos não numéricos")
            << 2 << "dois"
            << "Número inválido na coluna Turnos: 'dois' não é um número inteiro válido";
        QTest::newRow("sem nome")
            << 1 << " "
            << "O serviço precisa de um nome: digite-o na coluna \"Nome Serv\" antes de alterar.";
        QTest::newRow("folga na coluna escondida")
            << 9 << "x"
            << "Número inválido no campo Folga após o turno 3: 'x' não é um número inteiro válido";
    }
    void alteracaoRecusada() {
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        for (const int n : {1, 4}) { // each kind refuses the same record row
            Grades g;
            g.doServico(n);
            g.registro.setCell(5, 1, QStringLiteral("outro tipo"));
            g.registro.setCell(coluna, 1, texto);
            const TipoServ antes = VetServ[n];
            const auto arquivos = m_pasta->arquivosDeDados();
            const QString dito =
                n == 1 ? Dito([&] {
                    return AlterarServicoDeTurnos(n, {"4", "4", "4"}, g.registro, g.postos);
                })
                       : Dito([&] {
                             return AlterarServicoSequenciado(n, g.registro, g.guia, g.descricoes);
                         });
            QCOMPARE(dito, mensagem);
            QCOMPARE(VetServ[n].Tipo, antes.Tipo);
            QCOMPARE(m_pasta->arquivosDeDados(), arquivos);
        }
    }

    // A record row that would leave the service without its files or unusable: a shift
    // service made sequenced has no sequence file, a sequenced one made of turns no counters
    // file, and a sequenced service of more than one turn a day is refused when chosen. The
    // alteration is refused whole, and the service is still chosen as before.
    void alteracaoQueDesfariaOServico_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        const QString deTurnos = QStringLiteral(
            "A coluna \"Seq\" de um serviço de turnos deve continuar \"0\": um serviço não "
            "passa a sequenciado. Para isso, crie um serviço novo do tipo desejado.");
        const QString sequenciado = QStringLiteral(
            "A coluna \"Seq\" de um serviço sequenciado não pode ficar \"0\" nem vazia: um "
            "serviço não passa a ser de turnos. Para isso, crie um serviço novo do tipo "
            "desejado.");
        QTest::newRow("turnos feito sequenciado") << 1 << 4 << "12 x 36" << deTurnos;
        QTest::newRow("turnos sem Seq") << 2 << 4 << "" << deTurnos;
        QTest::newRow("sequenciado feito de turnos") << 4 << 4 << "0" << sequenciado;
        QTest::newRow("sequenciado sem Seq") << 4 << 4 << "" << sequenciado;
        QTest::newRow("sequenciado de dois turnos")
            << 4 << 2 << "2"
            << "Um serviço sequenciado tem um turno por dia: a coluna \"Turnos\" deve ser 1.";
    }
    void alteracaoQueDesfariaOServico() {
        QFETCH(int, servico);
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        Grades g;
        g.doServico(servico);
        g.registro.setCell(coluna, 1, texto);
        const TipoServ antes = VetServ[servico];
        const auto arquivos = m_pasta->arquivosDeDados();
        const bool deTurnos = antes.Seq == QLatin1String("0");
        QCOMPARE(
            Dito([&] {
                return deTurnos
                           ? AlterarServicoDeTurnos(servico, {"2", "2", "2"}, g.registro, g.postos)
                           : AlterarServicoSequenciado(servico, g.registro, g.guia, g.descricoes);
            }),
            mensagem);
        QCOMPARE(VetServ[servico].Seq, antes.Seq);
        QCOMPARE(VetServ[servico].Turnos, antes.Turnos);
        QCOMPARE(VetServ[servico].Padrao, antes.Padrao);
        QCOMPARE(m_pasta->arquivosDeDados(), arquivos);
        QVERIFY(ProblemaDoServico(servico).isEmpty());
    }

    // The record row as the user left it, the rests of the fields and the posts; nothing
    // else is written.
    void alteracaoDeTurnos() {
        Grades g;
        g.doServico(1);
        g.registro.setCell(1, 1, QStringLiteral("PORTARIA NORTE"));
        g.postos.setCell(7, 2, QStringLiteral("5"));
        const auto antes = m_pasta->arquivosDeDados();
        const Resultado r = AlterarServicoDeTurnos(1, {"3", "5", "0"}, g.registro, g.postos);
        QVERIFY(r.feito);
        QCOMPARE(VetServ[1].NomeServ, QStringLiteral("PORTARIA NORTE"));
        QCOMPARE(QList<int>({VetServ[1].FolgaTur1, VetServ[1].FolgaTur2, VetServ[1].FolgaTur3}),
                 QList<int>({3, 5, 0}));
        QCOMPARE(g.registro.cell(8, 1), QStringLiteral("5")); // the row shows what was stored
        QCOMPARE(VetQuantPes[7][2][1], QStringLiteral("5"));
        QCOMPARE(Mudados(antes, m_pasta->arquivosDeDados()),
                 (QStringList{"ArqQuantPes.Txt", "Servicos.Txt"}));
    }

    // A longer pattern: the length follows its last code, the table keeps its date and
    // members, the service keeps its descriptions.
    void alteracaoSequenciada() {
        Grades g;
        g.doServico(4);
        const QString data = VetResSeq[0][0];
        const QString membro = VetResSeq[1][0];
        const QStringList descricoes = CodigosDoServico(4);
        QVERIFY(!descricoes.isEmpty());
        g.guia.setCell(8, 0, QStringLiteral("F3"));
        const Resultado r = AlterarServicoSequenciado(4, g.registro, g.guia, g.descricoes);
        QVERIFY(r.feito);
        QCOMPARE(VetServ[4].Padrao, QStringLiteral("8"));
        QCOMPARE(g.registro.cell(6, 1), QStringLiteral("8"));
        LerArqResSeq(4);
        QCOMPARE(VetResSeq[0][0], data);
        QCOMPARE(VetResSeq[0][8], QStringLiteral("F3"));
        QCOMPARE(VetResSeq[1][0], membro);
        LerArqDescricao();
        QCOMPARE(CodigosDoServico(4), descricoes);

        LimparGrade(g.guia, 1, 0);
        QCOMPARE(AlterarServicoSequenciado(4, g.registro, g.guia, g.descricoes).mensagem,
                 QStringLiteral("A sequência padrão não pode ficar vazia: preencha o quadro com "
                                "os códigos do serviço, dia a dia."));
        QCOMPARE(VetServ[4].Padrao, QStringLiteral("8"));
    }

    // Only a service in use is deleted, and only after the question.
    void perguntaDaExclusao_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("nenhum") << 0 << false;
        QTest::newRow("em uso") << 3 << true;
        QTest::newRow("livre") << 5 << false;
        QTest::newRow("Sem serviço") << SemServico << false;
    }
    void perguntaDaExclusao() {
        QFETCH(int, servico);
        QFETCH(bool, pergunta);
        QCOMPARE(PerguntaDaExclusaoDoServico(servico),
                 pergunta ? QStringLiteral("Tem certeza que quer excluir este serviço?")
                          : QString());
    }

    // The slot is freed (a shift slot keeping the posts shown), the service's own file
    // emptied (shift) or cut to today's date and an empty pattern (sequenced), its members
    // become "Sem serviço" and its descriptions are freed, from the files as they are (not
    // from tables changed in memory since).
    void exclusao_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<QStringList>("mudados");
        QTest::addColumn<QString>("arquivo"); // the service's own file
        QTest::addColumn<QByteArray>("proprio");
        QTest::newRow("de turnos") << 1
                                   << QStringList{"ArqDescricao.Txt", "ArqQuantPes.Txt",
                                                  "ArqResSv1.Txt", "Pessoal.Txt", "Servicos.Txt"}
                                   << "ArqResSv1.Txt" << QByteArray();
        QTest::newRow("sequenciado")
            << 4 << QStringList{"ArqDescricao.Txt", "ArqResSeq4.Txt", "Pessoal.Txt", "Servicos.Txt"}
            << "ArqResSeq4.Txt"
            << "15/12/2026\r\n" + QByteArray("\r\n").repeated(20);
    }
    void exclusao() {
        QFETCH(int, servico);
        QFETCH(QStringList, mudados);
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, proprio);
        Grades g;
        g.doServico(servico);
        g.postos.setCell(1, 1, QStringLiteral("9")); // typed, not saved: a shift slot keeps it
        const QString numero = QString::number(servico);
        int membros = 0;
        for (const TipoPes& p : VetPes) membros += p.Servico == numero;
        QVERIFY(membros > 0);
        VetPes[1].Nome = QStringLiteral("mudado só na memória");
        const auto antes = m_pasta->arquivosDeDados();
        QVERIFY(ExcluirServico(servico, g.postos, g.guia).feito);
        QVERIFY(VetServ[servico].NomeServ.isEmpty());
        QCOMPARE(VetServ[servico].Cod, numero);
        for (const TipoPes& p : VetPes) QVERIFY(p.Servico != numero);
        for (const TipoDescricao& d : VetDescricao) QVERIFY(d.NumServ != servico);
        QVERIFY(VetPes[1].Nome != QStringLiteral("mudado só na memória"));
        const auto depois = m_pasta->arquivosDeDados();
        QCOMPARE(Mudados(antes, depois), mudados);
        QCOMPARE(depois.value(arquivo), proprio);
        QCOMPARE(VetQuantPes[1][1][servico] == QStringLiteral("9"), servico == 1);
    }

    // A register that cannot be read stops the deletion whole: the tables in memory stay as
    // they were and no file changes.
    void exclusaoSemRegistro() {
        Grades g;
        g.doServico(2);
        QFile::remove(m_pasta->caminho("Pessoal.Txt"));
        VetPes[1].Nome = QStringLiteral("mudado só na memória");
        const QString servicoDoPrimeiro = VetPes[1].Servico;
        const auto antes = m_pasta->arquivosDeDados();
        QCOMPARE(
            Dito([&] { return ExcluirServico(2, g.postos, g.guia); }),
            QStringLiteral("Não foi possível ler o arquivo Pessoal.Txt: o arquivo não existe"));
        QCOMPARE(VetServ[2].NomeServ, QStringLiteral("PLANTÃO 24 HORAS"));
        QCOMPARE(VetPes[1].Nome, QStringLiteral("mudado só na memória"));
        QCOMPARE(VetPes[1].Servico, servicoDoPrimeiro);
        QCOMPARE(m_pasta->arquivosDeDados(), antes);
    }

    // A deleted service's clock times go with it, in the deletion's save: a service created
    // in the freed slot starts without any. Fewer turns drop the times of those that go.
    void horariosQueSaemComOsTurnos() {
        m_pasta->escrever(ArqHorarios, TextoDosHorarios(HorariosDeRonda()));
        LerArqHorarios();
        Grades g;
        g.doServico(3);
        g.registro.setCell(2, 1, QStringLiteral("2"));
        g.postos.setRowCount(3);
        QVERIFY(AlterarServicoDeTurnos(3, {"3", "3", "0"}, g.registro, g.postos).feito);
        QCOMPARE(VetServ[3].Turnos, 2);
        QCOMPARE(HorariosDosTurnos(), HorariosDeRonda(2));
        QCOMPARE(m_pasta->ler(ArqHorarios), TextoDosHorarios(HorariosDeRonda(2)));

        g.doServico(3);
        QVERIFY(ExcluirServico(3, g.postos, g.guia).feito);
        QCOMPARE(HorariosDosTurnos(), HorariosDeRonda(0));
        QCOMPARE(m_pasta->ler(ArqHorarios), TextoDosHorarios(HorariosDeRonda(0)));
        Grades nova;
        nova.doTipo(5);
        QVERIFY(CriarServico(DoTipo(5, QStringLiteral("NOVA RONDA")), nova.postos, nova.guia,
                             nova.descricoes)
                    .feito);
        QCOMPARE(ServAtual, 3);
        LerArqHorarios();
        for (int t = 1; t <= 3; ++t) QVERIFY(!HorariosDosTurnos().horario(3, t));
        QVERIFY(HorariosDosTurnos().horario(1, 1));
    }

    // Horarios.Txt is written only when times go: a folder without it stays without it, and a
    // file damaged since the start (read again by the operation) is never written over. The
    // deletion and the fewer turns are then refused by name, since the times they would drop
    // might be in it; an alteration that takes no turn away goes through and leaves it alone.
    void horariosAusentesOuDanificados_data() {
        QTest::addColumn<QByteArray>("arquivo"); // empty: no Horarios.Txt
        QTest::addColumn<int>("turnos");         // of service 3 after the click; 0: deleted
        QTest::addColumn<QString>("erro");
        const QString danificado =
            QStringLiteral("Não foi possível ler o arquivo Horarios.Txt, linha 2: '4' não é um "
                           "turno de 1 a 3");
        const QByteArray ruim = "3\r\n4\r\n07:00\r\n15:00\r\n";
        QTest::newRow("sem arquivo: exclusão") << QByteArray() << 0 << QString();
        QTest::newRow("sem arquivo: menos turnos") << QByteArray() << 2 << QString();
        QTest::newRow("danificado: exclusão") << ruim << 0 << danificado;
        QTest::newRow("danificado: menos turnos") << ruim << 2 << danificado;
        QTest::newRow("danificado: mesmos turnos") << ruim << 3 << QString();
    }
    void horariosAusentesOuDanificados() {
        QFETCH(QByteArray, arquivo);
        QFETCH(int, turnos);
        QFETCH(QString, erro);
        if (!arquivo.isEmpty()) {
            m_pasta->escrever(ArqHorarios, arquivo);
            QVERIFY(!Erro([] { LerArqHorarios(); }).isEmpty());
        }
        Grades g;
        g.doServico(3);
        const TipoServ antes = VetServ[3];
        const auto arquivos = m_pasta->arquivosDeDados();
        if (turnos > 0) {
            g.registro.setCell(2, 1, QString::number(turnos));
            g.postos.setRowCount(turnos + 1);
        }
        const QString dito = Dito([&] {
            return turnos == 0 ? ExcluirServico(3, g.postos, g.guia)
                               : AlterarServicoDeTurnos(3, {"3", "3", "3"}, g.registro, g.postos);
        });
        QCOMPARE(dito, erro);
        if (erro.isEmpty()) {
            QCOMPARE(VetServ[3].Turnos, turnos);
        } else {
            QCOMPARE(VetServ[3].NomeServ, antes.NomeServ);
            QCOMPARE(VetServ[3].Turnos, antes.Turnos);
            QCOMPARE(m_pasta->arquivosDeDados(), arquivos);
        }
        if (arquivo.isEmpty())
            QVERIFY(!QFileInfo::exists(m_pasta->caminho(ArqHorarios)));
        else
            QCOMPARE(m_pasta->ler(ArqHorarios), arquivo);
        QCOMPARE(HorariosDosTurnos(), TabelaDeHorarios{});
    }

    // Another number of turns: every turn-slot stored for the service is read on the same day
    // with the new turns (a leave period, the start of the next roster, a last duty); the turn
    // of a last duty stays while the service has it, else it is the last turn of that day.
    void turnosAlteradosMantemAsDatas_data() {
        QTest::addColumn<int>("servico");
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("depois");
        QTest::addColumn<bool>("atual"); // the service is the current one
        QTest::newRow("2 para 3") << 1 << 2 << 3 << true;
        QTest::newRow("3 para 2") << 3 << 3 << 2 << false;
        QTest::newRow("1 para 2") << 2 << 1 << 2 << false;
        QTest::newRow("2 para 1") << 1 << 2 << 1 << true;
    }
    void turnosAlteradosMantemAsDatas() {
        QFETCH(int, servico);
        QFETCH(int, antes);
        QFETCH(int, depois);
        QFETCH(bool, atual);
        QCOMPARE(VetServ[servico].Turnos, antes);
        int i = 1;
        while (VetPes[i].Servico != QString::number(servico)) ++i;
        const QDate inicio(2027, 1, 5), fim(2027, 1, 10), proxima(2027, 1, 11);
        const QDate servido(2026, 12, 10), outro(2026, 12, 20);
        // A period of the whole day (index 1 for one turn, 4 otherwise) and one of the last
        // turn only where there are several.
        const int todos = antes == 1 ? 1 : 4;
        VetPes[i].Afast = {};
        VetPes[i].Afast[todos] = {DeDoDia(inicio, antes), AteDoDia(fim, antes), "FÉRIAS"};
        GravarPessoal();
        LerArqResSv(servico);
        UltTurnoResSv = NumTurnoInt(1, proxima, antes);
        TipoResSv& r = VetResSv[1];
        r = TipoResSv{};
        r.Numero = VetPes[i].Numero.toInt();
        r.Tot1 = 7;
        r.Tot3 = 5;
        r.USv1 = NumTurnoInt(1, outro, antes);
        r.USvG = NumTurnoInt(antes, servido, antes);
        (antes == 3 ? r.USv3 : antes == 2 ? r.USv2 : r.USv1) = r.USvG;
        r.TurAnt = antes;
        r.ProxTur = 1;
        GravarArqResSv(servico);
        if (atual) QVERIFY(TornarServicoAtual(servico).feito);
        const auto contadoresEmMemoria = VetResSv[1].USvG;

        Grades g;
        g.doServico(servico);
        g.registro.setCell(2, 1, QString::number(depois));
        g.postos.setRowCount(depois + 1);
        QVERIFY(AlterarServicoDeTurnos(servico, {"3", "3", "3"}, g.registro, g.postos).feito);
        QCOMPARE(VetServ[servico].Turnos, depois);
        // The counters in memory are as the choice of the service loaded them.
        QCOMPARE(VetResSv[1].USvG, contadoresEmMemoria);
        if (atual) QCOMPARE(TurnosServAtual, antes);

        LerPessoal();
        const int todosDepois = depois == 1 ? 1 : 4;
        const TipoAfast& a = VetPes[i].Afast[todosDepois];
        QCOMPARE(DataDoTurnoComoData(1, a.De, depois), inicio);
        QCOMPARE(DataDoTurnoComoData(depois, a.Ate, depois), fim);
        QCOMPARE(a.Ate, AteDoDia(fim, depois));
        QCOMPARE(a.Motivo, QStringLiteral("FÉRIAS"));
        for (int k = 1; k <= 4; ++k)
            if (k != todosDepois) QCOMPARE(VetPes[i].Afast[k].De, 0);

        LerArqResSv(servico);
        QCOMPARE(DataDoTurnoComoData(1, UltTurnoResSv, depois), proxima);
        QCOMPARE(UltTurnoResSv, NumTurnoInt(1, proxima, depois));
        const int turno = std::min(antes, depois);
        const TipoResSv& c = VetResSv[1];
        QCOMPARE(c.USvG, NumTurnoInt(turno, servido, depois));
        QCOMPARE(c.USv1, antes == 1 ? c.USvG : NumTurnoInt(1, outro, depois));
        QCOMPARE(c.TurAnt, turno);
        QCOMPARE(c.ProxTur, turno < depois ? turno + 1 : 1);
        QCOMPARE(QList<int>({c.Tot1, c.Tot2, c.Tot3}), QList<int>({7, 0, 5}));
    }

    // Two periods that the new turns would put in one place: refused by member, nothing
    // written, so that no period is lost.
    void turnosQueJuntariamPeriodos() {
        int i = 1;
        while (VetPes[i].Servico != QLatin1String("1")) ++i;
        VetPes[i].Afast = {};
        VetPes[i].Afast[1] = {DeDoDia(QDate(2027, 1, 5), 2), AteDoDia(QDate(2027, 1, 6), 2), {}};
        VetPes[i].Afast[2] = {DeDoDia(QDate(2027, 2, 5), 2), AteDoDia(QDate(2027, 2, 6), 2), {}};
        GravarPessoal();
        const auto periodos = VetPes[i].Afast;
        Grades g;
        g.doServico(1);
        g.registro.setCell(2, 1, QStringLiteral("1"));
        g.postos.setRowCount(2);
        const auto arquivos = m_pasta->arquivosDeDados();
        QCOMPARE(Dito([&] {
                     return AlterarServicoDeTurnos(1, {"3", "3", "3"}, g.registro, g.postos);
                 }),
                 QStringLiteral("O integrante %1 (%2) tem períodos fora da escala que, com 1 "
                                "turno(s) por dia, ficariam num só: ajuste-os antes de alterar o "
                                "número de turnos.")
                     .arg(VetPes[i].Numero, VetPes[i].Nome));
        QCOMPARE(m_pasta->arquivosDeDados(), arquivos);
        QCOMPARE(VetServ[1].Turnos, 2);
        QCOMPARE(VetPes[i].Afast[2].De, periodos[2].De);
    }

private:
    std::unique_ptr<PastaDeDados> m_pasta;
};

QTEST_GUILESS_MAIN(TstOperacoesServico)
#include "tst_operacoesservico.moc"
