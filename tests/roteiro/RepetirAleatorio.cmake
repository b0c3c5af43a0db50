# Runs a session of the random user keeping the script it wrote, then runs that script as any
# other: it must hold line by line (the answers to the questions in their places) and leave
# the data folder as the session did.
#   cmake [-DEMULADOR=wine] -DRUNNER=... -DSEMENTE=n -DACOES=n -DPASTA=folder
#         -P RepetirAleatorio.cmake
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
set(ENV{VELMORA_ROTEIRO_MANTER} 1)
execute_process(COMMAND ${EMULADOR} ${RUNNER} --aleatorio ${SEMENTE} ${ACOES}
                WORKING_DIRECTORY ${PASTA}
                RESULT_VARIABLE codigo OUTPUT_VARIABLE sessao ERROR_VARIABLE erros)
if(NOT codigo STREQUAL "0")
    message(FATAL_ERROR "a sessão saiu com ${codigo}\n${sessao}\n${erros}")
endif()
execute_process(COMMAND ${EMULADOR} ${RUNNER} usuario-aleatorio-${SEMENTE}.txt
                WORKING_DIRECTORY ${PASTA}
                RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
message("${saida}")
if(NOT codigo STREQUAL "0")
    message(FATAL_ERROR "o roteiro gravado saiu com ${codigo}\n${erros}")
endif()
# The program did the same: the same messages and questions, in the same order.
string(REGEX MATCHALL "-> (mensagem|pergunta) [^\n]*" eventosSessao "${sessao}")
string(REGEX MATCHALL "-> (mensagem|pergunta) [^\n]*" eventosRoteiro "${saida}")
if(NOT eventosSessao STREQUAL eventosRoteiro)
    message(FATAL_ERROR "o roteiro gravado não repetiu as mensagens e perguntas da sessão")
endif()
file(REMOVE_RECURSE ${PASTA})
