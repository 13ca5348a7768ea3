#pragma once

#include <QIcon>

// The window's icon in the sizes compiled into the program (desktop/), read
// without a search of the icon theme. A program without them, such as a
// test, gets a null icon. The installed desktop entry names the theme's icon.
QIcon ProgramIcon();
