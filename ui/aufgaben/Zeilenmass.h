#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>

class QPaintDevice;

// Widths, line heights and line breaks of the worksheet's type on one
// device, in millimetres, each measured once: the sheet is laid out twice
// and painted once, and measuring a line shapes all of it again.
class TZeilenmass {
public:
    explicit TZeilenmass(QPaintDevice& geraet);

    double Hoehe(const QFont& font);
    double Breite(const QFont& font, const QString& text);

    // The text broken between words into lines no wider than breite, the
    // same lines as when each growing line is measured whole: a line's width
    // is reckoned from its words' widths, and the line itself is measured
    // only where that sum comes near breite.
    QStringList Umbruch(const QFont& font, const QString& text, double breite);

private:
    struct TSchrift {
        QFontMetricsF Metrik;
        double Hoehe;
        double Em;
        double Leerzeichen;
        QHash<QString, double> Worte;
    };

    TSchrift& Schrift(const QFont& font);
    double Breite(TSchrift& S, const QString& text) const;

    QPaintDevice& geraet_;
    const double mm_;
    std::map<QString, TSchrift> schriften_;
    QHash<QString, QStringList> umbrueche_;
};
