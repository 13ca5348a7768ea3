#pragma once

#include <QKeySequence>
#include <QList>
#include <QStringList>

// A command of a window with its keys, as the window's menus hold it: the
// words of its menu and of its item (access key marks and all), so that a
// list of the keys can be had without making the window.
struct TTastenpunkt {
    QStringList Weg;
    QList<QKeySequence> Tasten;
};
