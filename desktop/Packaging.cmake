# The Debian package of what `cmake --install` installs, built by
# `cpack --preset deb`: graphen_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME graphen)
set(CPACK_PACKAGE_VENDOR "Graphen")
set(CPACK_PACKAGE_CONTACT "Graphen <graphen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graph theory for the classroom")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Graphen is a small program for teaching graph theory. You type a weighted,\n"
    "undirected graph of up to ten nodes as two lists and apply textbook algorithms\n"
    "to it: adjacency matrix and list, Euler circuit, depth-first and breadth-first\n"
    "search, Hamilton circuit, travelling salesman and Dijkstra. German interface.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links, Qt's among them, as dpkg-shlibdeps finds
# them; Qt's German texts for its own dialogs come recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
