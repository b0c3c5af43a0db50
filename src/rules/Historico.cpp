/*
 * Builds a record of a roster at its confirmation, stores it as one CSV file, reads such files
 * back and answers questions about who served when. EscalaParaConfirmar makes the record,
 * GuardarNoHistorico names and writes it through TextoDoHistorico, and CarregarHistorico passes
 * each file to LerHistorico. The duty queries then run over the loaded records through
 * PlantoesDaEscala, while leave periods come from the register in VetPes instead. Writer and
 * reader share the heading enum, the labels and the date formats, so a change to one of these
 * affects files already stored.
 */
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
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>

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
// Valor compares these texts exactly, accents included: rewording a label makes the files already
// kept unreadable.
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

// The day of a roster column, from the dates row of the table.
QDate DiaDaColuna(const TabelaCsv& escala, int coluna) {
    // A column past the end of the row gives an empty text and so an invalid date, but the table
    // must have at least its dates row.
    return QDate::fromString(escala[0].value(coluna), kFormatoData);
}

// The rows of a CSV text: fields split at ";", quoted fields with their doubled quotes, rows
// ended by CR LF (a quoted field may hold a line break). An empty line is a row of one empty
// field.
QList<QStringList> LinhasDoCsv(const QString& texto) {
    QList<QStringList> linhas;
    QStringList campos;
    QString campo;
    bool aspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (aspas) {
            // A doubled quote stands for one quote and must be tested before the single one, which
            // would otherwise end the field too early. The extra step of i skips the second quote
            // of the pair.
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"') {
                campo += c;
                ++i;
            } else if (c == u'"') {
                aspas = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            aspas = true;
        } else if (c == u';') {
            campos << campo;
            campo.clear();
        } else if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
            campos << campo;
            linhas << campos;
            campos.clear();
            campo.clear();
            ++i;
        } else {
            // A CR or LF standing alone outside quotes also comes here and stays part of the
            // field; only the pair ends a row.
            campo += c;
        }
    }
    if (aspas) throw ErroVelmora(QStringLiteral("aspas sem fechamento"));
    // After a final CR LF both are empty. A file cut in the middle of a line leaves a started
    // field or row behind and is refused.
    if (!campo.isEmpty() || !campos.isEmpty())
        throw ErroVelmora(QStringLiteral("a última linha não termina com CR LF"));
    return linhas;
}

// The value of a line of the heading, "Rotulo;valor" (campos counts the label), checked.
QString Valor(const QList<QStringList>& linhas, int linha, int campos = 2) {
    const QString& nome = kRotulos[linha];
    // The size must match exactly, so a caller may index the other fields of the line once this
    // has passed. Messages count lines from 1, the list from 0.
    if (linha >= linhas.size() || linhas[linha].size() != campos || linhas[linha][0] != nome)
        throw ErroVelmora(QStringLiteral("a linha %1 deveria ser \"%2\"").arg(linha + 1).arg(nome));
    return linhas[linha][1];
}

int Inteiro(const QString& texto, int minimo, int maximo, const QString& nome) {
    bool ok = false;
    const int valor = texto.toInt(&ok);
    // Both bounds are allowed values. The quoted text is cut to 80 characters so that a damaged
    // file cannot fill the message.
    if (!ok || valor < minimo || valor > maximo)
        throw ErroVelmora(QStringLiteral("%1 inválido: \"%2\"").arg(nome, texto.left(80)));
    return valor;
}

// The whole number of a line of the heading, within minimo and maximo.
int InteiroDaLinha(const QList<QStringList>& linhas, int linha, int minimo, int maximo,
                   int campos = 2) {
    return Inteiro(Valor(linhas, linha, campos), minimo, maximo, kRotulos[linha]);
}

// The date of a line of the heading.
QDate DataDaLinha(const QList<QStringList>& linhas, int linha) {
    const QString texto = Valor(linhas, linha);
    const QDate data = QDate::fromString(texto, kFormatoData);
    if (!data.isValid())
        throw ErroVelmora(
            QStringLiteral("data inválida em %1: \"%2\"").arg(kRotulos[linha], texto.left(80)));
    return data;
}

void ExigirSeparador(const QList<QStringList>& linhas, int linha) {
    // LinhasDoCsv gives an empty line as one empty field, not as an empty list, hence the
    // comparison with a list holding one empty string.
    if (linha >= linhas.size() || linhas[linha] != QStringList{QString()})
        throw ErroVelmora(QStringLiteral("falta a linha vazia da linha %1").arg(linha + 1));
}

// The roster must be a table: every row as wide as the dates row, every date valid and in
// order, the turns of a shift service within its turns a day.
void ConferirEscala(const EscalaConfirmada& e) {
    // Needs the three header rows, which LerHistorico ensures by refusing a roster of fewer than 3
    // rows. The smallest width of 3 is number, name and one day.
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
    // A shift roster of 5 rows ends its members at 5 - 2 = 3 and passes with no members; one of 4
    // rows gives 2 and is refused. A sequenced roster passes with its 3 header rows alone.
    if (FimDasLinhasDeMembro(e) < PrimeiraLinhaDeMembro)
        throw ErroVelmora(QStringLiteral("faltam as linhas de postos da escala"));
}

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

// The result is one past the last member: a shift roster of 10 rows gives 8, so its members are
// rows 3 to 7.
int FimDasLinhasDeMembro(const EscalaConfirmada& escala) {
    return int(escala.escala.size()) - (escala.deTurnos ? 2 : 0);
}

EscalaConfirmada EscalaParaConfirmar(const StringGrid& escalar, const StringGrid* falta,
                                     int servico, const QDateTime& agora) {
    // A scratch counters grid for the report calculation, dropped on return; the record takes just
    // the report that comes back.
    StringGrid contagem(QStringLiteral("SGRelatorio"), 11, MaxPes + 1);
    return EscalaParaConfirmar(CalcularRelatorio(escalar, falta, contagem), servico, agora);
}

EscalaConfirmada EscalaParaConfirmar(const RelatorioDaEscala& relatorio, int servico,
                                     const QDateTime& agora) {
    EscalaConfirmada e;
    e.servico = servico;
    // Name, type and turns are copied because the service may be edited later, while the record
    // must keep what held at the confirmation.
    e.nomeServico = VetServ[servico].NomeServ;
    e.tipo = VetServ[servico].Tipo;
    e.turnos = VetServ[servico].Turnos;
    e.deTurnos = relatorio.resumo.deTurnos;
    e.confirmadaEm = agora;
    e.escala = relatorio.escala;
    // The dates row in one format whatever the user's short date format, so that the file
    // reads back the same on any computer.
    const int largura = int(e.escala[0].size());
    // TabelaDaEscala wrote these dates in the user's format, and DiaDaColuna reads just
    // dd/MM/yyyy, so this must come before the period is taken below.
    for (int c = 2; c < largura; ++c)
        e.escala[0][c] = Conversao::StrToDate(e.escala[0][c]).toString(kFormatoData);
    // Without day columns de and ate stay invalid, which GuardarNoHistorico takes as the sign to
    // store nothing.
    if (largura > 2) {
        e.de = DiaDaColuna(e.escala, 2);
        e.ate = DiaDaColuna(e.escala, largura - 1);
    }
    e.relatorio = relatorio.linhas;
    e.resumo = BlocoDoResumo(relatorio.resumo);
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
    // The title has no entry here, so its line is the label alone, as LerHistorico expects.
    std::array<QStringList, LinhasDoCabecalho> valores;
    valores[LinhaServico] = {QString::number(e.servico), e.nomeServico};
    valores[LinhaTipo] = {e.tipo};
    valores[LinhaTurnos] = {QString::number(e.turnos)};
    valores[LinhaEspecie] = {e.deTurnos ? kDeTurnos : kSequenciada};
    valores[LinhaDe] = {e.de.toString(kFormatoData)};
    valores[LinhaAte] = {e.ate.toString(kFormatoData)};
    valores[LinhaConfirmada] = {e.confirmadaEm.toString(kFormatoMomento)};
    // The sizes count table rows, not lines of text: a quoted cell with a line break in it still
    // counts as one row, and LinhasDoCsv counts the same way.
    valores[LinhaTamanhoEscala] = {QString::number(e.escala.size())};
    valores[LinhaTamanhoRelatorio] = {QString::number(e.relatorio.size())};
    TabelaCsv cabecalho;
    for (int linha = 0; linha < LinhasDoCabecalho; ++linha)
        cabecalho << QStringList{kRotulos[linha]} + valores[linha];
    TabelaCsv relatorio;
    for (const QString& linha : e.relatorio) relatorio << QStringList{linha};
    // The summary goes last because it is the one block without a size in the heading; the reader
    // takes whatever remains.
    return TextoCsv({cabecalho, e.escala, relatorio, e.resumo});
}

EscalaConfirmada LerHistorico(const QByteArray& bytes, const QString& arquivo) {
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        throw ErroVelmora(QStringLiteral("não é um arquivo de histórico do programa"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes.mid(3));
    // Without this test invalid bytes would pass as replacement characters and change names
    // unnoticed.
    if (utf8.hasError()) throw ErroVelmora(QStringLiteral("o texto não é UTF-8"));
    const QList<QStringList> linhas = LinhasDoCsv(texto);
    if (linhas.isEmpty() || linhas[0] != QStringList{kRotulos[LinhaTitulo]})
        throw ErroVelmora(QStringLiteral("não é um arquivo de histórico do programa"));
    EscalaConfirmada e;
    e.arquivo = arquivo;
    // This line has three fields: label, number and name. The check of that size is what makes
    // index 2 valid on the next line.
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
    // From here linha walks through the blocks. With 8 roster rows and 20 report lines, the
    // separator is row 10, the roster 11 to 18, a separator 19, the report 20 to 39, a separator
    // 40, and the summary starts at 41.
    int linha = LinhasDoCabecalho;
    ExigirSeparador(linhas, linha++);
    // Checked before mid, which would quietly return fewer rows than asked for.
    if (linha + nEscala > linhas.size())
        throw ErroVelmora(QStringLiteral("a escala está incompleta"));
    e.escala = linhas.mid(linha, nEscala);
    linha += nEscala;
    ExigirSeparador(linhas, linha++);
    if (linha + nRelatorio > linhas.size())
        throw ErroVelmora(QStringLiteral("o relatório está incompleto"));
    for (int i = 0; i < nRelatorio; ++i) {
        if (linhas[linha + i].size() != 1)
            throw ErroVelmora(QStringLiteral("linha %1 do relatório inválida").arg(i + 1));
        e.relatorio << linhas[linha + i][0];
    }
    linha += nRelatorio;
    ExigirSeparador(linhas, linha++);
    e.resumo = linhas.mid(linha);
    ConferirEscala(e);
    return e;
}

Historico CarregarHistorico() {
    Historico h;
    const QDir pasta(PastaDoHistorico);
    // QDir::System also lists pipes and broken links, so they are reported below instead of being
    // passed over in silence. A folder that does not exist gives an empty list.
    const QStringList nomes =
        pasta.entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::System, QDir::Name);
    for (const QString& nome : nomes) {
        const QString caminho = PastaDoHistorico + u'/' + nome;
        try {
            // Only a regular file is read: a named pipe would never end.
            if (!QFileInfo(caminho).isFile() || QFileInfo(caminho).isSymLink())
                throw ErroVelmora(QStringLiteral("não é um arquivo comum"));
            h.escalas << LerHistorico(LerArquivoBruto(caminho), caminho);
        } catch (const ErroVelmora& erro) {
            // The platform's own text is preferred where there is one, as the message built below
            // already names the file.
            const QString motivo =
                erro.textoDaPlataforma().isEmpty() ? erro.mensagem() : erro.textoDaPlataforma();
            h.erros << QStringLiteral("Não foi possível ler o arquivo de histórico %1: %2")
                           .arg(QDir::toNativeSeparators(caminho), motivo);
        }
    }
    // Records equal in all three dates keep the order of their file names, since the sort is
    // stable and the names were read sorted.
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
    const int largura = e.escala.isEmpty() ? 0 : int(e.escala[0].size());
    for (int c = 2; c < largura; ++c) {
        const QDate dia = DiaDaColuna(e.escala, c);
        for (int r = PrimeiraLinhaDeMembro; r < FimDasLinhasDeMembro(e); ++r) {
            // value gives an empty text for a row that is too short, which then counts as no duty.
            // Records fresh from a confirmation come here without having passed ConferirEscala.
            const QString celula = e.escala[r].value(c);
            if (celula.trimmed().isEmpty()) continue;
            QString turno;
            if (e.deTurnos) {
                // A duty is what the confirmation counted: the mark alone, either case.
                if (!EhMarca(celula)) continue;
                turno = QStringLiteral("Turno ") + e.escala[2].value(c);
            } else {
                // Blank cells are gone by now, so what is left is a code: "F" or "f1" is a day
                // off, while another code becomes the turn as written.
                if (Folga(celula)) continue;
                turno = celula;
            }
            plantoes << Plantao{
                dia, e.servico, e.nomeServico, turno, e.escala[r].value(0), e.escala[r].value(1)};
        }
    }
    return plantoes;
}

QList<Plantao> QuemEstavaDeServico(const Historico& historico, const QDate& dia) {
    QList<Plantao> deServico;
    for (const EscalaConfirmada& e : historico.escalas) {
        // The period test spares expanding records that cannot hold the day; the day of each duty
        // is still compared below.
        if (dia < e.de || dia > e.ate) continue;
        for (const Plantao& p : PlantoesDaEscala(e))
            if (p.dia == dia) deServico << p;
    }
    // Turns compare as text. Within one service and turn the stable sort keeps the record order,
    // newest period first, and the member order inside a record.
    std::stable_sort(deServico.begin(), deServico.end(), [](const Plantao& a, const Plantao& b) {
        return a.servico != b.servico ? a.servico < b.servico : a.turno < b.turno;
    });
    return deServico;
}

AgendaDoIntegrante AgendaDe(const Historico& historico, const QString& numero, const QDate& de,
                            const QDate& ate) {
    AgendaDoIntegrante agenda;
    for (const EscalaConfirmada& e : historico.escalas) {
        // Both ends of the range count, so a record that ends on de is still searched.
        if (e.ate < de || e.de > ate) continue;
        for (const Plantao& p : PlantoesDaEscala(e))
            if (p.numero == numero && p.dia >= de && p.dia <= ate) agenda.plantoes << p;
    }
    std::stable_sort(agenda.plantoes.begin(), agenda.plantoes.end(),
                     [](const Plantao& a, const Plantao& b) {
                         if (a.dia != b.dia) return a.dia < b.dia;
                         return a.servico != b.servico ? a.servico < b.servico : a.turno < b.turno;
                     });
    // The totals are taken from the filtered list, so they cover the range asked for and not whole
    // rosters. A key seen for the first time starts at 0, and the yyyy-MM keys keep the months in
    // calendar order.
    for (const Plantao& p : agenda.plantoes) {
        ++agenda.porTurno[p.turno];
        ++agenda.porMes[p.dia.toString(QStringLiteral("yyyy-MM"))];
    }
    return agenda;
}

QList<AfastamentoNoPeriodo> AfastamentosNoPeriodo(const QString& numero, const QDate& de,
                                                  const QDate& ate) {
    QList<AfastamentoNoPeriodo> periodos;
    for (int i = 1; i <= MaxPes; ++i) {
        const TipoPes& pes = VetPes[i];
        if (pes.Numero == QLatin1String("0") || pes.Numero.trimmed() != numero.trimmed()) continue;
        bool ok = false;
        const int servico = pes.Servico.toInt(&ok);
        // The turns a day are needed to turn a slot into a date. A service text that is no number
        // or is out of range falls back to 1, and the clamp holds the stored value within 1 to 3.
        const int turnos = ok && servico >= 1 && servico <= SemServico
                               ? std::clamp(VetServ[servico].Turnos, 1, 3)
                               : 1;
        for (int k = 1; k <= 4; ++k) {
            const TipoAfast& a = pes.Afast[k];
            // A period without a start is skipped. One with a start but no end keeps fim invalid,
            // and the test below treats it as still running.
            if (a.De == 0) continue;
            AfastamentoNoPeriodo p;
            p.inicio = DataDoTurnoComoData(1, a.De);
            if (a.Ate != 0) p.fim = DataDoTurnoComoData(turnos, a.Ate);
            // Leave entries 1 to 3 belong to one turn; entry 4 covers every turn and is reported
            // as 0.
            p.turno = k == 4 ? 0 : k;
            p.motivo = a.Motivo;
            // A leave from the 10th to the 20th touches a range that starts on the 20th and is
            // kept; one ending on the 19th is not.
            const bool antes = p.fim.isValid() && p.fim < de;
            if (!antes && p.inicio <= ate) periodos << p;
        }
    }
    return periodos;
}
