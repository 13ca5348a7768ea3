# The Debian package of what `cmake --install` installs, built by
# `cpack --preset deb`: graphen_<version>_amd64.deb, checked by lintian in
# ./check.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME graphen)
set(CPACK_PACKAGE_VENDOR "Graphen-Projekt")
set(CPACK_PACKAGE_CONTACT "${GRAPHEN_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for graph theory")
# Lines of at most 80 characters, as dpkg shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A small program for teaching graph theory. A weighted, undirected graph of\n"
    "up to ten nodes is typed as two lists, the nodes and the edges, and textbook\n"
    "algorithms are applied to it: adjacency matrix and list, Euler circuit and\n"
    "path, depth-first and breadth-first search, Hamilton circuit, travelling\n"
    "salesman and Dijkstra, each result with the facts behind it. A second window\n"
    "draws the graph, goes through every algorithm step by step and exports the\n"
    "picture as PNG, SVG or PDF.\n"
    "The interface is German.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries the program links, Qt's among them, as dpkg-shlibdeps finds
# them; Qt's German texts for its own dialogs come recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
