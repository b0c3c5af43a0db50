# Runs a script that must fail: the runner must exit with 1 and print every text that the
# script's "# espera: " comments give.
#   cmake [-DEMULADOR=wine] -DRUNNER=velmora-roteiro -DROTEIRO=script.txt -P ConferirFalha.cmake
execute_process(COMMAND ${EMULADOR} ${RUNNER} ${ROTEIRO} RESULT_VARIABLE codigo
                OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
message("${saida}")
if(NOT codigo STREQUAL "1")
    message(FATAL_ERROR "o roteiro devia falhar com código 1, saiu com ${codigo}\n${erros}")
endif()
file(STRINGS ${ROTEIRO} esperas REGEX "^# espera: " ENCODING UTF-8)
if(NOT esperas)
    message(FATAL_ERROR "${ROTEIRO} não tem nenhuma linha \"# espera: \"")
endif()
foreach(espera IN LISTS esperas)
    string(REGEX REPLACE "^# espera: " "" texto "${espera}")
    string(FIND "${saida}" "${texto}" posicao)
    if(posicao EQUAL -1)
        message(FATAL_ERROR "a saída não traz: ${texto}")
    endif()
endforeach()
