# Runs a script without a pasta line in place on a copy of the demo folder, then checks that
# the folder itself was changed.
#   cmake [-DEMULADOR=wine] -DRUNNER=... -DROTEIRO=... -DDEMO=dados-exemplo -DPASTA=folder
#         -DESPERADO=file -P ConferirNoLugar.cmake
file(REMOVE_RECURSE ${PASTA})
file(COPY ${DEMO}/ DESTINATION ${PASTA})
execute_process(COMMAND ${EMULADOR} ${RUNNER} ${ROTEIRO} ${PASTA} RESULT_VARIABLE codigo
                OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
message("${saida}")
if(NOT codigo STREQUAL "0")
    message(FATAL_ERROR "o roteiro saiu com ${codigo}\n${erros}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PASTA}/Servicos.Txt ${ESPERADO}
                RESULT_VARIABLE diferente)
if(diferente)
    message(FATAL_ERROR "${PASTA}/Servicos.Txt não é ${ESPERADO}: o roteiro não trabalhou no lugar")
endif()
file(REMOVE_RECURSE ${PASTA})
