#!/usr/bin/env python3
"""The grouped saves under failing system calls (Linux, with strace).

For an inclusion, a transfer, a confirmation and a restore on a copy of the demo folder, every
call N of a system call of the saves (rename, fsync) is made to fail, once ("when=N") and for
good ("when=N+"), as `strace -e inject=` does; the program goes on as the script says, closes,
and is started and closed again (tools/falhas/reabrir.txt). The data folder must then be, file
for file, either that of the program started and closed without the operation or that of the
operation that went through: all old or all new. Prints one line a run and exits 1 when any
run leaves a mixed folder. Slow (a few minutes): not part of ./test.sh.

    tools/falhas-do-sistema.py [build folder, default build]
"""

import os
import shutil
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROTEIROS = os.path.join(RAIZ, 'tools', 'falhas')
DEMO = os.path.join(RAIZ, 'dados-exemplo')
BUILD = sys.argv[1] if len(sys.argv) > 1 else os.path.join(RAIZ, 'build')
EXECUTOR = os.path.join(BUILD, 'tests', 'roteiro', 'velmora-roteiro')

# operation: (script, preparation script or None)
OPERACOES = [
    ('inclusão', 'incluir.txt', None),
    ('transferência', 'transferir.txt', None),
    ('confirmação', 'confirmar.txt', None),
    ('recuperação', 'recuperar.txt', 'preparar-recuperacao.txt'),
]
CHAMADAS = ['rename', 'fsync']


def arquivos(pasta):
    lidos = {}
    for raiz, _, nomes in os.walk(pasta):
        for nome in nomes:
            caminho = os.path.join(raiz, nome)
            with open(caminho, 'rb') as f:
                lidos[os.path.relpath(caminho, pasta)] = f.read()
    return lidos


class Execucao:
    def __init__(self, trabalho):
        self.trabalho = trabalho
        self.unidade = os.path.join(trabalho, 'unidade')
        os.makedirs(self.unidade, exist_ok=True)

    def roteiro(self, nome):
        # The drive of the backup is a folder of the work folder.
        with open(os.path.join(ROTEIROS, nome), encoding='utf-8') as f:
            texto = f.read().replace('"UNIDADE"', '"%s"' % self.unidade)
        caminho = os.path.join(self.trabalho, nome)
        with open(caminho, 'w', encoding='utf-8') as f:
            f.write(texto)
        return caminho

    def rodar(self, nome, pasta, injetar=None):
        comando = [EXECUTOR, self.roteiro(nome), pasta]
        if injetar:
            chamada, quando, erro = injetar
            comando = ['strace', '-f', '-qq', '-o', '/dev/null', '-e', 'trace=' + chamada,
                       '-e', 'inject=%s:error=%s:when=%s' % (chamada, erro, quando)] + comando
        saida = subprocess.run(comando, capture_output=True, text=True).stdout
        return [l.strip() for l in saida.splitlines() if 'mensagem "' in l]

    def contar(self, nome, pasta, chamada):
        registro = os.path.join(self.trabalho, 'contagem')
        subprocess.run(['strace', '-f', '-qq', '-o', registro, '-e', 'trace=' + chamada,
                        EXECUTOR, self.roteiro(nome), pasta], capture_output=True)
        with open(registro, encoding='utf-8', errors='replace') as f:
            return sum(1 for linha in f if (chamada + '(') in linha)

    def pasta(self, preparacao):
        destino = os.path.join(self.trabalho, 'dados')
        shutil.rmtree(destino, ignore_errors=True)
        shutil.copytree(DEMO, destino)
        if preparacao:
            self.rodar(preparacao, destino)
        return destino


def main():
    if not os.path.exists(EXECUTOR) or not shutil.which('strace'):
        print('falta o executor de roteiros (%s) ou o strace' % EXECUTOR)
        return 2
    misturados = 0
    with tempfile.TemporaryDirectory() as trabalho:
        e = Execucao(trabalho)
        for operacao, roteiro, preparacao in OPERACOES:
            antes = e.pasta(preparacao)
            e.rodar('reabrir.txt', antes)
            antigos = arquivos(antes)
            depois = e.pasta(preparacao)
            e.rodar(roteiro, depois)
            e.rodar('reabrir.txt', depois)
            novos = arquivos(depois)
            for chamada in CHAMADAS:
                total = e.contar(roteiro, e.pasta(preparacao), chamada)
                for sufixo, erro in (('', 'ENOSPC'), ('+', 'EACCES')):
                    for n in range(1, total + 1):
                        pasta = e.pasta(preparacao)
                        mensagens = e.rodar(roteiro, pasta, (chamada, '%d%s' % (n, sufixo), erro))
                        e.rodar('reabrir.txt', pasta)
                        lidos = arquivos(pasta)
                        nomes = set(lidos) | set(antigos) | set(novos)
                        velhos = all(lidos.get(k) == antigos.get(k) for k in nomes)
                        todos = all(lidos.get(k) == novos.get(k) for k in nomes)
                        veredito = 'todos novos' if todos else 'todos antigos' if velhos else 'MISTURADOS'
                        misturados += veredito == 'MISTURADOS'
                        print('%s, %s #%d%s (%s): %s  %s' % (operacao, chamada, n, sufixo, erro,
                                                           veredito,
                                                           mensagens[0][:100] if mensagens else ''))
    print('%d execuções deixaram arquivos misturados' % misturados)
    return 1 if misturados else 0


if __name__ == '__main__':
    sys.exit(main())
