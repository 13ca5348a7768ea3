/*
 * Both formats travel in one parentless object, so whoever receives it has to own it.
 */
#include "ui/ausgabe/Tafelkopie.h"

#include "graph/ablauf/Tafeltext.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QMimeData>

QMimeData* Tafeldaten(const TTafel& tafel)
{
    auto* daten = new QMimeData;
    daten->setText(Text(TafelAlsText(tafel)));
    daten->setHtml(Text(TafelAlsHtml(tafel)));
    return daten;
}
