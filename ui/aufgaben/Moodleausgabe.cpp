/*
 * Paints a drawing at width 300 and returns its PNG bytes from a memory buffer, throwing
 * std::bad_alloc if the PNG cannot be written.
 */
#include "ui/aufgaben/Moodleausgabe.h"

#include "ui/ausgabe/Bildexport.h"
#include "ui/ausgabe/Palettenbild.h"
#include "ui/ausgabe/Pngdatei.h"

#include <QBuffer>
#include <QByteArray>

#include <new>

std::string Moodlepng(const TZeichnung& Z)
{
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!SchreibePng(puffer, Palettenbild(Rasterbild(Z, 300))))
        throw std::bad_alloc();
    return std::string(png.constData(), static_cast<std::size_t>(png.size()));
}
