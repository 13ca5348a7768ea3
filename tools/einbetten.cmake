# Writes the bytes of a file as a C++ array, run by the build:
#   cmake -DEINGABE=file -DAUSGABE=file.cpp -DNAME=name -P einbetten.cmake
# The array is the program's own data, read only where the code asks for it.
file(READ ${EINGABE} bytes HEX)
string(LENGTH "${bytes}" laenge)
math(EXPR anzahl "${laenge} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
# Lines of 32 bytes.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${AUSGABE} "// Made by tools/einbetten.cmake from ${EINGABE}.\n"
                      "#include <cstddef>\n"
                      "extern const unsigned char ${NAME}[];\n"
                      "extern const std::size_t ${NAME}Laenge;\n"
                      "alignas(8) const unsigned char ${NAME}[] = {\n${bytes}\n};\n"
                      "const std::size_t ${NAME}Laenge = ${anzahl};\n")
