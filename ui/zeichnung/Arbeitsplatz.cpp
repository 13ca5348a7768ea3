#include "ui/zeichnung/Arbeitsplatz.h"

#include <algorithm>

TArbeitsplatz Nebeneinander(const QRect& platz, const QSize& hauptrahmen, int mindestbreite)
{
    const int breite = std::min(platz.width(), std::max(mindestbreite, platz.width() - hauptrahmen.width()));
    return {platz.topLeft(), QRect(platz.right() + 1 - breite, platz.top(), breite, platz.height())};
}

QRect ImBild(const QRect& rahmen, const QRect& platz)
{
    QRect r(rahmen.topLeft(), rahmen.size().boundedTo(platz.size()));
    r.moveLeft(std::clamp(r.left(), platz.left(), platz.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), platz.top(), platz.bottom() + 1 - r.height()));
    return r;
}
