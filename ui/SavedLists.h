#pragma once

#include <QStringList>

// The lines of both lists as they were last opened or saved (at first the
// default graph), to tell whether closing would lose what the user typed.
class SavedLists {
public:
    void Remember(const QStringList& nodes, const QStringList& edges)
    {
        nodes_ = nodes;
        edges_ = edges;
    }

    bool Differ(const QStringList& nodes, const QStringList& edges) const
    {
        return nodes != nodes_ || edges != edges_;
    }

private:
    QStringList nodes_;
    QStringList edges_;
};
