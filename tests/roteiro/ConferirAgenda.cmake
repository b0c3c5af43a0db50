# Runs historico-agenda.txt in place on a copy of the demo folder, then reads the calendar file
# it exported with Python's calendar library (conferir-agenda.py) and checks its events.
#   cmake -DRUNNER=... -DROTEIRO=... -DDEMO=dados-exemplo -DPASTA=folder -DPYTHON=python3
#         -DCONFERIR=conferir-agenda.py -P ConferirAgenda.cmake
file(REMOVE_RECURSE ${PASTA})
file(COPY ${DEMO}/ DESTINATION ${PASTA})
execute_process(COMMAND ${RUNNER} ${ROTEIRO} ${PASTA} RESULT_VARIABLE codigo
                OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT codigo STREQUAL "0")
    message(FATAL_ERROR "o roteiro saiu com ${codigo}\n${saida}\n${erros}")
endif()
execute_process(COMMAND ${PYTHON} ${CONFERIR} ${PASTA}/agenda-101.ics
                        "15/12/2026|PORTARIA - Turno 2" "17/12/2026|PORTARIA - Turno 1"
                RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
message("${saida}")
if(NOT codigo STREQUAL "0")
    message(FATAL_ERROR "a agenda não confere:\n${erros}")
endif()
file(REMOVE_RECURSE ${PASTA})
