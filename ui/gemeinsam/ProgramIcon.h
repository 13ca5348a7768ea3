#pragma once

#include <QIcon>

// The window's icon in the sizes compiled into the program (desktop/), found
// without a search of the icon theme and read only when it is drawn. A
// program without them, such as a test, gets a null icon. The installed
// desktop entry names the theme's icon.
QIcon ProgramIcon();
