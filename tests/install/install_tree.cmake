# Installs the build into a prefix of its own and looks for what a desktop
# needs: the program, its menu entry, its icon and its description; and for
# what a distribution ships beside it: manual pages, copyright, changelog and
# the example graphs.
# -DBUILD_DIR=<build tree> -DPREFIX=<empty folder to install into>

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${code}")
endif()

set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    bin/graphen
    share/applications/de.graphen_lehre.Graphen.desktop
    share/metainfo/de.graphen_lehre.Graphen.metainfo.xml
    share/icons/hicolor/scalable/apps/graphen.svg
    share/man/man1/graphen.1.gz
    share/man/de/man1/graphen.1.gz
    share/doc/graphen/copyright
    share/doc/graphen/changelog.gz
    share/graphen/beispiele/haus-vom-nikolaus.txt)
foreach(size ${icon_sizes})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/graphen.png)
endforeach()

set(missing)
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()

# The installed program runs, with the libraries of the system.
execute_process(COMMAND ${PREFIX}/bin/graphen --version RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "^graphen ")
    message(FATAL_ERROR "bin/graphen --version: ${code} ${out}")
endif()
# Each PNG is as large as its folder says: width and height stand in bytes
# 16 to 23 of its header.
foreach(size ${icon_sizes})
    file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/graphen.png header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
    endif()
endforeach()
# Compressed as gzip -9n does, so that every build gives the same bytes:
# deflate, no flags and so no file name, no time, maximal compression.
foreach(file share/man/man1/graphen.1.gz share/man/de/man1/graphen.1.gz share/doc/graphen/changelog.gz)
    file(READ ${PREFIX}/${file} header LIMIT 9 HEX)
    if(NOT header STREQUAL "1f8b08000000000002")
        message(FATAL_ERROR "${file} is not compressed as gzip -9n does: ${header}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
