# The program answers --help, --version and an unknown option without a
# display: run with every variable that would name one removed.
# -DGRAPHEN=<program> -DVERSION=<version>

function(run expected_code expected_out expected_err)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                ${GRAPHEN} ${ARGN}
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code STREQUAL expected_code OR NOT out MATCHES "${expected_out}" OR NOT err MATCHES "${expected_err}")
        message(FATAL_ERROR "graphen ${ARGN}: exit code ${code} (expected ${expected_code})\n"
                            "stdout: ${out}\nstderr: ${err}")
    endif()
endfunction()

run(0 "^Aufruf: graphen \\[DATEI\\]\n" "^$" --help)
run(0 "^graphen ${VERSION}\n$" "^$" --version)
run(2 "^$" "^graphen: unbekannte Option „--gibt-es-nicht“\n" --gibt-es-nicht)
