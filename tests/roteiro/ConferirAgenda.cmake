# Runs a script in place on a copy of the demo folder, then reads the calendar files it
# exported with Python's calendar library (the script CONFERIR) and checks their events.
#   cmake -DRUNNER=... -DROTEIRO=... -DDEMO=dados-exemplo -DPASTA=folder -DPYTHON=python3
#         -DCONFERIR=conferir-agenda.py -DARQUIVOS=a.ics,b.ics "-DESPERADOS=dd/mm/aaaa|SUMMARY,..."
#         -P ConferirAgenda.cmake
file(REMOVE_RECURSE ${PASTA})
file(COPY ${DEMO}/ DESTINATION ${PASTA})
execute_process(COMMAND ${RUNNER} ${ROTEIRO} ${PASTA} RESULT_VARIABLE codigo
                OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT codigo STREQUAL "0")
    message(FATAL_ERROR "o roteiro saiu com ${codigo}\n${saida}\n${erros}")
endif()
# Lists separated by commas: a semicolon would not survive the test's command line.
string(REPLACE "," ";" arquivos "${ARQUIVOS}")
string(REPLACE "," ";" esperados "${ESPERADOS}")
set(caminhos)
foreach(arquivo IN LISTS arquivos)
    list(APPEND caminhos ${PASTA}/${arquivo})
endforeach()
execute_process(COMMAND ${PYTHON} ${CONFERIR} ${caminhos} -- ${esperados}
                RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
message("${saida}")
if(NOT codigo STREQUAL "0")
    message(FATAL_ERROR "a agenda não confere:\n${erros}")
endif()
file(REMOVE_RECURSE ${PASTA})
