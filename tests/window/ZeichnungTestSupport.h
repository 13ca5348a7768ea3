#pragma once

#include "WindowTestSupport.h"

#include "ui/schritte/Ablaufansicht.h"
#include "ui/bild/Zeichenflaeche.h"
#include "ui/bild/Zeichnen.h"
#include "ui/zeichnung/Zeichnungsfenster.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

// Reaching the drawing window and its picture.
namespace window {

// The drawing windows that exist, open or not.
inline QList<TZeichnungsfenster*> Fenster()
{
    QList<TZeichnungsfenster*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* z = qobject_cast<TZeichnungsfenster*>(w))
            fenster << z;
    return fenster;
}

inline TZeichenflaeche* Flaeche()
{
    return Fenster().value(0) ? Fenster()[0]->findChild<TZeichenflaeche*>(QStringLiteral("PB_Zeichnung")) : nullptr;
}

// A part of the first drawing window by its object name.
template <class T = QWidget>
T* Teil(const char* name)
{
    return Fenster()[0]->findChild<T*>(QString::fromLatin1(name));
}

// The step panel, once made.
inline TAblaufansicht* Panel()
{
    return Teil<TAblaufansicht>("P_Ablauf");
}

// The drawing window's status line.
inline QString Status()
{
    return Teil<QLabel>("L_Status")->text();
}

inline const TZeichnung& Bild()
{
    return Flaeche()->Zeichnung();
}

inline void Oeffne(TForm1& form)
{
    Choose(form, "MI_Zeichnung");
    QVERIFY(QTest::qWaitForWindowExposed(Fenster().value(0)));
}

// The fill of node i, below its name, in bild where Z was painted into ziel.
inline QColor Fuellung(const QImage& bild, const TZeichnung& Z, int i, const QRectF& ziel)
{
    const QPointF p = Bildabbildung(ziel).map(QPointF(Z.Knoten[i].Ort.X, Z.Knoten[i].Ort.Y + 0.7 * Knotenradius));
    return bild.pixelColor((p * bild.devicePixelRatio()).toPoint());
}

} // namespace window
