# The program answers --help, --version and an unknown option without a
# display: run with every variable that would name one removed; so it writes
# a worksheet and a task's file, and nothing on a wrong value.
# -DGRAPHEN=<program> -DVERSION=<version> -DOUT=<folder for the files>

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

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
function(written file start)
    file(READ ${file} head LIMIT 5)
    string(REPLACE "\r" "" head "${head}")
    if(NOT head MATCHES "^${start}")
        message(FATAL_ERROR "${file} does not begin with ${start}: ${head}")
    endif()
endfunction()
function(not_written file)
    if(EXISTS ${file})
        message(FATAL_ERROR "${file} was written after a refusal")
    endif()
endfunction()

run(0 "^Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege von A aus." "^$"
    --aufgabe dijkstra --stufe leicht --seed 1 --ausgabe ${OUT}/aufgabe.txt)
# Five nodes, the first named A.
written(${OUT}/aufgabe.txt "5\nA")
run(0 "^$" "^$" --arbeitsblatt dijkstra,tsp --stufe mittel --seed 1 --ausgabe ${OUT}/blatt.pdf)
written(${OUT}/blatt.pdf "%PDF")
run(0 "^$" "^$" --arbeitsblatt bau-eulerweg,bau-stark --seed 2 --ausgabe ${OUT}/bau.pdf)
written(${OUT}/bau.pdf "%PDF")
run(2 "^$" "^graphen: unbekannte Stufe „einfach“; erlaubt sind: leicht, mittel, schwer.\nAufruf: graphen --arbeitsblatt"
    --arbeitsblatt dijkstra --stufe einfach --seed 1 --ausgabe ${OUT}/falsch.pdf)
not_written(${OUT}/falsch.pdf)
run(1 "^$" "^graphen: " --arbeitsblatt dijkstra --stufe leicht --seed 1 --ausgabe ${OUT}/fehlt/blatt.pdf)
not_written(${OUT}/fehlt/blatt.pdf)

# One name, one answer, whichever file is asked for: a device takes the bytes
# in place, a full one or a folder that takes no file is said as what it is.
function(both expected_code expected_err output)
    run(${expected_code} "" "${expected_err}" --aufgabe tsp --stufe leicht --seed 3 --ausgabe ${output})
    run(${expected_code} "^$" "${expected_err}" --arbeitsblatt tsp --stufe leicht --seed 3 --ausgabe ${output})
endfunction()
both(0 "^$" /dev/null)
both(1 "^graphen: Auf dem Datenträger von „/dev/full“ ist kein Platz mehr.[^\n]*\n$" /dev/full)
both(1 "^graphen: (Die Datei „/proc/version“ lässt sich nicht schreiben: ihr Ordner nimmt keine neuen Dateien an|In „/proc/version“ darf nicht geschrieben werden)[^\n]*\n$"
     /proc/version)
both(1 "^graphen: „${OUT}/fehlt/a“ ist kein gültiger Dateiname[^\n]*\n$" ${OUT}/fehlt/a)
not_written(${OUT}/fehlt/a)
# Through a pipe, as for a printer's command.
run(0 "^%PDF-" "^$" --arbeitsblatt tsp --stufe leicht --seed 3 --ausgabe /dev/stdout)

# With SOURCE_DATE_EPOCH, as reproducible builds set it, the same command line
# gives the same bytes in any time zone, the PDF's date being that moment.
function(sheet_at zone file)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                --unset=QT_HASH_SEED SOURCE_DATE_EPOCH=1700000000 TZ=${zone}
                ${GRAPHEN} --arbeitsblatt dijkstra,tsp,prim --stufe mittel --seed 4 --ausgabe ${file}
        RESULT_VARIABLE code)
    if(NOT code STREQUAL 0)
        message(FATAL_ERROR "the sheet at SOURCE_DATE_EPOCH in ${zone}: exit code ${code}")
    endif()
endfunction()
sheet_at(UTC ${OUT}/fest1.pdf)
sheet_at(Europe/Berlin ${OUT}/fest2.pdf)
file(SHA256 ${OUT}/fest1.pdf first)
file(SHA256 ${OUT}/fest2.pdf second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two sheets of one command line at SOURCE_DATE_EPOCH differ")
endif()
file(STRINGS ${OUT}/fest1.pdf date REGEX "/CreationDate")
if(NOT date MATCHES "/CreationDate \\(D:20231114221320Z\\)")
    message(FATAL_ERROR "the sheet's date is not SOURCE_DATE_EPOCH's: ${date}")
endif()
