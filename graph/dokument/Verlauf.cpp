/*
 * Keeps whole graph states in a deque with jetzt_ as the index of the current one; undo and redo
 * move the index, and Merke cuts off what lies ahead before it adds a state.
 */
#include "graph/dokument/Verlauf.h"

#include <utility>

TVerlauf::TVerlauf(TGraphstand anfang) : gesichert_(anfang)
{
    bytes_ = Groesse(anfang);
    schritte_.push_back(std::move(anfang));
}

std::size_t TVerlauf::Groesse(const TGraphstand& stand)
{
    std::size_t bytes = sizeof(TGraphstand);
    for (const Zeilen* liste : {&stand.Listen.Knoten, &stand.Listen.Kanten})
        for (const std::string& zeile : *liste)
            bytes += sizeof(std::string) + zeile.size();
    return bytes;
}

bool TVerlauf::Merke(TGraphstand neu)
{
    if (neu == Stand())
        return false;
    while (KannVor()) {
        bytes_ -= Groesse(schritte_.back());
        schritte_.pop_back();
    }
    bytes_ += Groesse(neu);
    schritte_.push_back(std::move(neu));
    ++jetzt_;
    // After the push jetzt_ is the last index, so it drops with each state removed at the front.
    // The current state stays even where it alone exceeds Speichergrenze.
    while (schritte_.size() > 1 && (schritte_.size() > Hoechstens + 1 || bytes_ > Speichergrenze)) {
        bytes_ -= Groesse(schritte_.front());
        schritte_.pop_front();
        --jetzt_;
    }
    return true;
}

const TGraphstand& TVerlauf::Zurueck()
{
    if (KannZurueck())
        --jetzt_;
    return Stand();
}

const TGraphstand& TVerlauf::Vor()
{
    if (KannVor())
        ++jetzt_;
    return Stand();
}
