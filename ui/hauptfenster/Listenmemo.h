#pragma once

#include "graph/modell/Zeilenlisten.h"

#include <QPlainTextEdit>
#include <QString>

class QMimeData;
class QTextCursor;

// The memo of one of the two lists. A paste or a drop that would bring it
// far beyond what a graph can use (PruefeEinfuegen) is refused and leaves it
// as it was; typing goes in as ever.
class TListenmemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TListenmemo(QWidget* parent = nullptr);

    // Which list it holds; the edges' until told.
    void SetzeListe(TListe liste) { liste_ = liste; }

signals:
    // A paste or a drop was refused, with the reason and what it means.
    void Abgelehnt(const QString& meldung, const QString& erklaerung);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Checks text pasted or dropped at cursor; a refusal is told by Abgelehnt.
    bool Erlaubt(const QTextCursor& cursor, const QString& text);

    TListe liste_ = TListe::Kanten;
};
