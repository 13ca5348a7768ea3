#pragma once

#include "graph/modell/Listenbearbeitung.h"
#include "graph/modell/Zeilenlisten.h"

#include <QObject>

#include <optional>

class QPlainTextEdit;

// The two memos as the lists, read once per change and shared by all that
// follow them: the history, the grid, the drawing and the hints below a
// result. Made before anything else listens to the memos, so that a change
// is forgotten here before any other listener asks.
class TListenquelle : public QObject {
    Q_OBJECT

public:
    TListenquelle(const QPlainTextEdit& knoten, const QPlainTextEdit& kanten, QObject* parent = nullptr);

    // The lines as they stand, UTF-8, with the graph's kind.
    const TListen& Listen() const;
    // Their lenient reading.
    const TListenlesung& Lesung() const;
    // The kind stands beside the memos' lines; only the history and what
    // replaces the whole graph set it.
    bool Gerichtet() const { return gerichtet_; }
    void SetzeGerichtet(bool gerichtet);

signals:
    // The kind changed, and with it the lists, as a change of a memo changes them.
    void ArtGewechselt(bool gerichtet);

private:
    const QPlainTextEdit& knoten_;
    const QPlainTextEdit& kanten_;
    bool gerichtet_ = false;
    mutable std::optional<TListen> listen_;
    mutable std::optional<TListenlesung> lesung_;
};
