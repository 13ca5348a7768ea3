/*
 * Lays out worksheets in millimetres and paints them page by page through a QPainter. For each
 * sheet MaleBlaetter builds forms and pictures once, then runs TSatz twice: first without a
 * painter to count the pages, then with one and the total for the footers. Inside TSatz the shared
 * cursor y_ runs down the page; a page is begun, headed and planned, and its parts move y_ on by
 * the heights the plan was made with. Measuring and painting must therefore agree in fonts, widths
 * and gaps. The device needs its page layout from RichteBlatt before a sheet is painted, because
 * TSatz takes its page size from it.
 */
#include "ui/aufgaben/Arbeitsblattdruck.h"

#include "ui/aufgaben/Zeilenmass.h"
#include "ui/gemeinsam/AnsiText.h"
#include "ui/ausgabe/Bildexport.h"
#include "ui/bild/Zeichnen.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <span>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace {

// Millimetres, and points for type.
constexpr double Rand = 15;
// A table's row, and a box of a walk: room for handwriting.
constexpr double Zeile = 7.5;
// With Pfeil this gives a step of 15 mm from one box to the next.
constexpr double Kasten = 10;
// Between two boxes, with the arrow of the walk's direction.
constexpr double Pfeil = 5;
constexpr double Luft = 4;
// Padding on one side of a cell, so a column's width counts it twice.
constexpr double Polster = 1.5;
// Serves two purposes: the width up to which a heading may widen its column unbroken, and the room
// at the footer's right kept for the page number.
constexpr double Spaltengrenze = 30;
// The least width wished for a column with a cell left to the pupil, however short the key's text
// is.
constexpr double Schreibbreite = 13;
// Handwriting takes more room than print.
constexpr double Handschrift = 1.25;
// The least and greatest heights of the picture. Where less than BildKlein would be left under
// full-width parts, Plane tries the tables beside the picture.
constexpr double BildKlein = 60;
constexpr double BildGross = 140;
// A column where a pupil writes grows with the page's width up to this.
constexpr double Spaltenweite = 45;
// Kept free above the footer.
constexpr double Fussabstand = 6;
constexpr double Antwortlinie = 45;
constexpr double Zwischenraum = 6;

constexpr double Titelschrift = 15, Kopfschrift = 12, Frageschrift = 10.5, Tabellenschrift = 9.5, Fussschrift = 7.5;

const QColor Tinte(0x1A, 0x1A, 0x1A);
const QColor Linie(0x50, 0x50, 0x50);
const QColor Kopfgrund(0xE6, 0xE6, 0xE6);

// Decides the page's title and picture, whether hints appear and whether cells that are not given
// are filled in. The measuring does not depend on it.
enum class TSeite { Aufgabe, Loesung };

// What each task needs on its pages, made once for both passes.
struct TTeil {
    // Points into the sheet's own list of tasks, so the sheet must outlive the parts.
    const TAufgabe* Aufgabe;
    TFormular Form;
    TZeichnung Bild;
    TZeichnung Loesung;
};

// The layout of a task's pages, the same for the task and its key.
struct TPlan {
    bool Nebeneinander = false;
    // The picture's height; when it stands above the form, its width follows from Bildseite and
    // Bildhoehe.
    double Bild = BildGross;
    // Nebeneinander: the tables' column on the right.
    double Rechts = 0;
};

// A table's columns and type, measured by the key's cells.
struct TSpalten {
    std::vector<double> Breite;
    double Kopfhoehe = 0;
    // In points. Messe lowers it only when even the narrowest columns are too wide together.
    double Schrift = Tabellenschrift;

    double Summe() const
    {
        double s = 0;
        for (const double b : Breite)
            s += b;
        return s;
    }
};

QString Q(const std::string& utf8)
{
    return Text(utf8);
}

// Lays out the pages and, with a painter, paints them. A first pass without
// one counts the pages, so that each footer can say how many there are.
class TSatz {
public:
    // Keeps references to the sheet, the parts and the measures, so all of them must outlive this
    // object. The scale is device units per millimetre: at 1200 dpi, 1200 / 25.4 is about 47.2.
    TSatz(QPagedPaintDevice& geraet, TZeilenmass& masse, const TArbeitsblatt& blatt, const std::vector<TTeil>& teile,
          QPainter* maler, int gesamt)
        : geraet_(geraet), masse_(masse), blatt_(blatt), teile_(teile), p_(maler), gesamt_(gesamt),
          mm_(geraet.logicalDpiX() / 25.4)
    {
        const QRectF flaeche = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
        breite_ = flaeche.width();
        hoehe_ = flaeche.height();
    }

    // False when a new page could not be begun.
    bool Setze()
    {
        // All task pages come before the first key page, so the keys can be taken off the stack:
        // three tasks of one page each fill pages 1 to 3, their keys 4 to 6.
        for (std::size_t i = 0; i < teile_.size(); ++i)
            if (!Seite(i, TSeite::Aufgabe))
                return false;
        for (std::size_t i = 0; i < teile_.size(); ++i)
            if (!Seite(i, TSeite::Loesung))
                return false;
        return true;
    }

    // The number of pages begun so far; it is the sheet's total only after Setze has run through.
    int Seiten() const { return seite_; }

private:
    // Layout is reckoned in millimetres throughout and turned into device units only here, at the
    // calls to the painter.
    double D(double mm) const { return mm * mm_; }

    QRectF D(const QRectF& r) const { return {D(r.x()), D(r.y()), D(r.width()), D(r.height())}; }

    // Both measuring and painting take their fonts from here, so a text is painted in the font its
    // room was measured with.
    QFont Schrift(double pt, bool fett = false, bool kursiv = false) const
    {
        QFont font;
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(pt);
        font.setBold(fett);
        font.setItalic(kursiv);
        return font;
    }

    double Hoehe(const QFont& font) const { return masse_.Hoehe(font); }

    double Breite(const QFont& font, const QString& text) const { return masse_.Breite(font, text); }

    // The text broken between words into lines no wider than breite.
    QStringList Umbruch(const QFont& font, const QString& text, double breite) const
    {
        return masse_.Umbruch(font, text, breite);
    }

    // Paints one line and breaks nothing; longer texts go through Umbruch first. In the counting
    // pass it returns at once, so no caller needs to ask for a painter.
    void Schreibe(const QFont& font, const QString& text, const QRectF& feld, int ausrichtung,
                  const QColor& farbe = Tinte)
    {
        if (!p_ || text.isEmpty())
            return;
        p_->setFont(font);
        p_->setPen(farbe);
        p_->drawText(D(feld), ausrichtung | Qt::TextSingleLine, text);
    }

    // A paragraph at the width breite; its height.
    double Absatz(const QFont& font, const QString& text, double x, double y, double breite)
    {
        // The height comes from measuring alone, so the counting pass moves y_ exactly as the
        // painting one does.
        const double h = Hoehe(font);
        const QStringList zeilen = Umbruch(font, text, breite);
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            Schreibe(font, zeilen[i], QRectF(x, y + static_cast<double>(i) * h, breite, h), Qt::AlignLeft | Qt::AlignVCenter);
        return static_cast<double>(zeilen.size()) * h;
    }

    // Breaks the text just as Absatz does. If the two differed, the room reserved for a paragraph
    // would not be the room it takes.
    double AbsatzHoehe(const QFont& font, const QString& text, double breite) const
    {
        return static_cast<double>(Umbruch(font, text, breite).size()) * Hoehe(font);
    }

    // The flat cap ends the line exactly at its two points; Qt's default square cap would lengthen
    // it by half its thickness at each end.
    void Strich(QPointF a, QPointF b, double staerke, const QColor& farbe = Linie)
    {
        if (!p_)
            return;
        p_->setPen(QPen(farbe, D(staerke), Qt::SolidLine, Qt::FlatCap));
        p_->drawLine(QPointF(D(a.x()), D(a.y())), QPointF(D(b.x()), D(b.y())));
    }

    void Rahmen(const QRectF& r, double staerke, std::optional<QColor> grund = std::nullopt)
    {
        if (!p_)
            return;
        p_->setPen(QPen(Linie, D(staerke)));
        // The brush is set even when there is no ground, because the painter keeps the last one:
        // cells after a grey heading would otherwise turn grey too.
        p_->setBrush(grund ? QBrush(*grund) : QBrush(Qt::NoBrush));
        p_->drawRect(D(r));
    }

    double Fusshoehe() const
    {
        // The 2 mm are one above the text, under the footer's rule, and one below it. The width
        // leaves out the page number's column, as the painting in Beginne does.
        return AbsatzHoehe(Schrift(Fussschrift), Q(Fusszeile(blatt_)), breite_ - Spaltengrenze) + 2;
    }

    // The lowest edge for content, 2 mm above the footer's rule. With a footer of 5.5 mm on a page
    // 267 mm high it lies at 259.5 mm.
    double Unten() const { return hoehe_ - Fusshoehe() - 2; }

    // A new page with the sheet's title, the fields for the pupil on the
    // task pages, and the footer.
    bool Beginne(TSeite art)
    {
        // A sheet's first page is already there: the device opens with one, and MaleBlaetter
        // begins one between sheets. Without a painter the device is left alone and only the count
        // goes up.
        if (seite_ > 0 && p_ && !geraet_.newPage())
            return false;
        ++seite_;
        y_ = 0;
        const QFont titel = Schrift(Titelschrift, true);
        const QString text = Q(art == TSeite::Aufgabe ? (blatt_.Titel.empty() ? Blatttitel : blatt_.Titel)
                                                      : Loesungsblatttitel(blatt_));
        y_ += Absatz(titel, text, 0, y_, breite_);
        // The key keeps the fields' room, so that its parts stand where the
        // task's do.
        Felder(art == TSeite::Aufgabe);
        y_ += 1.5;
        Strich({0, y_}, {breite_, y_}, 0.4);
        y_ += Luft;

        const QFont fuss = Schrift(Fussschrift);
        // The footer is placed from the page's bottom edge and leaves y_ where the content is to
        // begin.
        const double oben = hoehe_ - Fusshoehe();
        Strich({0, oben}, {breite_, oben}, 0.2);
        Absatz(fuss, Q(Fusszeile(blatt_)), 0, oben + 1, breite_ - Spaltengrenze);
        // In the counting pass the total is still 0; the larger of the two keeps it from falling
        // below the current page.
        Schreibe(fuss, Q(Seitenangabe(seite_, std::max(gesamt_, seite_))),
                 QRectF(breite_ - Spaltengrenze, oben + 1, Spaltengrenze, Hoehe(fuss)), Qt::AlignRight | Qt::AlignVCenter);
        return true;
    }

    // Name, class and date, each a line to write on; class and date carry
    // what the teacher gave.
    void Felder(bool zeigen)
    {
        const QFont font = Schrift(Frageschrift);
        const double h = Hoehe(font);
        // The writing line's height on the page; the words and the given values stand on it.
        const double grund = y_ + 2 + h;
        const struct {
            const char* Wort;
            const std::string* Vorgabe;
            double Anteil;
        } felder[] = {{Namensfeld, nullptr, 0.5}, {Klassenfeld, &blatt_.Klasse, 0.2}, {Datumsfeld, &blatt_.Datum, 0.3}};
        double x = 0;
        for (const auto& feld : felder) {
            if (!zeigen)
                break;
            // The shares add up to the full width: of 180 mm, 90 go to the name, 36 to the class
            // and 54 to the date.
            const double platz = breite_ * feld.Anteil;
            const QString wort = Q(feld.Wort);
            const double w = Breite(font, wort) + 1.5;
            Schreibe(font, wort, QRectF(x, grund - h, w, h), Qt::AlignLeft | Qt::AlignBottom);
            // Only the class, with its share of 0.2, gives up another 4 mm. At 180 mm its field
            // runs from 90 to 126, ende is 122 and its line stops at 119.
            const double ende = x + platz - (feld.Anteil < 0.3 ? 4 : 0);
            Strich({x + w, grund}, {ende - 3, grund}, 0.25);
            if (feld.Vorgabe)
                Schreibe(font, Q(*feld.Vorgabe), QRectF(x + w + 1, grund - h, ende - x - w - 4, h),
                         Qt::AlignLeft | Qt::AlignBottom);
            x += platz;
        }
        // Moves on whether or not the fields were shown, which is what keeps the key's parts level
        // with the task's.
        y_ = grund + 1;
    }

    // The columns fit breite: as wide as the key's cells need, more where a
    // pupil writes, the headings broken where they are long; narrower type
    // only where nothing else helps. Filled, the columns to write in share
    // what is left of breite.
    TSpalten Messe(const TFormteil& tabelle, double breite, bool fuellen = true) const
    {
        TSpalten S;
        const std::size_t n = tabelle.Kopf.size();
        // natur is the least width that holds each cell on one line and each word of the heading;
        // wunsch is never less and adds room for handwriting and for more of the heading.
        std::vector<double> natur(n), wunsch(n);
        const QFont font = Schrift(Tabellenschrift);
        const QFont kopf = Schrift(Tabellenschrift, true);
        for (std::size_t c = 0; c < n; ++c) {
            // A single cell left open makes the whole column one to write in. Rows may be shorter
            // than the heading; the cells they lack are passed over.
            bool gegeben = true;
            for (const auto& zeile : tabelle.Zeilen) {
                if (c >= zeile.size())
                    continue;
                natur[c] = std::max(natur[c], Breite(font, Q(zeile[c].Text)) + 2 * Polster);
                gegeben = gegeben && zeile[c].Vorgegeben;
            }
            // A long heading asks for 30 mm at most and is broken into lines beyond that.
            const double ueberschrift = std::min(Breite(kopf, Q(tabelle.Kopf[c])) + 2 * Polster, Spaltengrenze);
            // A heading breaks between its words, not inside one.
            for (const QString& wort : Q(tabelle.Kopf[c]).split(u' '))
                natur[c] = std::max(natur[c], Breite(kopf, wort) + 2 * Polster);
            natur[c] = std::max(natur[c], 8.0);
            // A key text of 10 mm gives natur 13 with its padding. If the column is given it stays
            // at 13, if it is to be written in it wishes for 13 * 1.25 = 16.25.
            wunsch[c] = std::max(gegeben ? natur[c] : std::max(natur[c] * Handschrift, Schreibbreite), ueberschrift);
        }
        double summeNatur = 0, summeWunsch = 0;
        for (std::size_t c = 0; c < n; ++c) {
            summeNatur += natur[c];
            summeWunsch += wunsch[c];
        }
        S.Breite = wunsch;
        std::vector<bool> schreiben(n, false);
        for (std::size_t c = 0; c < n; ++c)
            for (const auto& zeile : tabelle.Zeilen)
                schreiben[c] = schreiben[c] || (c < zeile.size() && !zeile[c].Vorgegeben);
        if (fuellen && summeWunsch < breite) {
            double frei = 0;
            for (std::size_t c = 0; c < n; ++c)
                frei += schreiben[c] ? wunsch[c] : 0;
            // Given columns keep their width, the others grow by one factor. With a wished sum of
            // 80, of which 40 are to write in, a breite of 100 gives f = (100 - 80 + 40) / 40 =
            // 1.5, so two columns of 20 become 30 each. With no such column f stays 1, which
            // avoids a division by zero.
            const double f = frei > 0 ? (breite - summeWunsch + frei) / frei : 1;
            // The cap at Spaltenweite can leave the table narrower than breite, but a column that
            // wished for more than the cap is not cut back.
            for (std::size_t c = 0; c < n; ++c)
                if (schreiben[c])
                    S.Breite[c] = std::min(wunsch[c] * f, std::max(wunsch[c], Spaltenweite));
        } else if (summeWunsch > breite) {
            if (summeNatur < breite) {
                // Each column gets the same part of its extra room. With sums of 150 and 210 and a
                // breite of 180, t = 30 / 60 = 0.5. The divisor is above zero here, since breite
                // lies between the two sums.
                const double t = (breite - summeNatur) / (summeWunsch - summeNatur);
                for (std::size_t c = 0; c < n; ++c)
                    S.Breite[c] = natur[c] + (wunsch[c] - natur[c]) * t;
            } else {
                // Columns and type shrink together: 180 mm for a natural sum of 200 gives f = 0.9
                // and type of 8.55 points. The type stops shrinking at 6.5 points.
                const double f = breite / summeNatur;
                S.Schrift = std::max(6.5, Tabellenschrift * f);
                for (std::size_t c = 0; c < n; ++c)
                    S.Breite[c] = natur[c] * f;
            }
        }
        // Must come last, since the breaking of the headings depends on the final widths and type.
        // The tallest heading sets the height for all.
        const QFont kopfschrift = Schrift(S.Schrift, true);
        for (std::size_t c = 0; c < n; ++c)
            S.Kopfhoehe = std::max(S.Kopfhoehe, AbsatzHoehe(kopfschrift, Q(tabelle.Kopf[c]), S.Breite[c] - 2 * Polster));
        S.Kopfhoehe += 2 * Polster;
        return S;
    }

    double Titelhoehe(const TFormteil& teil) const
    {
        // Titel moves y_ by this same value, so the planned height and the painted one agree.
        return teil.Titel.empty() ? 0 : Hoehe(Schrift(Tabellenschrift, true)) + 1;
    }

    // How many boxes stand in one line of breite.
    static std::size_t JeZeile(double breite)
    {
        // The last box of a line needs no arrow after it, hence the added Pfeil: at 180 mm, 185 /
        // 15 gives 12 boxes. At least one is returned, so callers can divide by it.
        return std::max<std::size_t>(1, static_cast<std::size_t>((breite + Pfeil) / (Kasten + Pfeil)));
    }

    double Teilhoehe(const TFormteil& teil, double breite) const
    {
        // Each height here has to equal what the matching paint method adds to y_. A table is
        // counted as if it stood on one page, with its heading once.
        switch (teil.Art) {
        case TFormteilart::Tabelle:
            return Titelhoehe(teil) + Messe(teil, breite).Kopfhoehe + static_cast<double>(teil.Zeilen.size()) * Zeile;
        case TFormteilart::Kaestchen: {
            const std::size_t n = teil.Zeilen.empty() ? 0 : teil.Zeilen.front().size();
            // Rounds up: 30 boxes at 12 a line make (30 + 11) / 12 = 3 lines, and 3 * 12.5 - 2.5 =
            // 35 mm, as there is no gap after the last line.
            const std::size_t zeilen = (n + JeZeile(breite) - 1) / JeZeile(breite);
            return Titelhoehe(teil) + static_cast<double>(zeilen) * (Kasten + 2.5) - 2.5;
        }
        case TFormteilart::Antwort:
            return Zeile + 2;
        case TFormteilart::Hinweis:
            return AbsatzHoehe(Schrift(Tabellenschrift, false, true), Q(teil.Titel), breite);
        }
        return 0;
    }

    // The parts that go where: all of them, or (beside the picture) the
    // tables alone or the rest.
    enum class TAuswahl { Alle, Tabellen, Rest };

    static bool Gewaehlt(const TFormteil& teil, TAuswahl auswahl)
    {
        // Tabellen and Rest divide the parts between them, so painting both columns places each
        // part exactly once.
        return auswahl == TAuswahl::Alle || (auswahl == TAuswahl::Tabellen) == (teil.Art == TFormteilart::Tabelle);
    }

    // The key's height, hints included, so that both pages share a layout.
    double Formhoehe(const TFormular& F, double breite, TAuswahl auswahl) const
    {
        // Counts a gap after each part, the last one too, just as Teile leaves it.
        double h = 0;
        for (const TFormteil& teil : F.Teile)
            if (Gewaehlt(teil, auswahl))
                h += Teilhoehe(teil, breite) + Luft;
        return h;
    }

    // The picture as large as the form leaves room for; where the form is
    // tall and its tables narrow, the tables beside the picture.
    TPlan Plane(const TFormular& F, double platz) const
    {
        TPlan plan;
        const double form = Formhoehe(F, breite_, TAuswahl::Alle);
        // First choice, the picture above the form: with 200 mm of room a form of 90 leaves a
        // picture of 110, and one of 30 would leave 170, cut to 140. A form of 150 leaves only 50,
        // so the tables are tried beside it.
        if (platz - form >= BildKlein) {
            plan.Bild = std::min(BildGross, platz - form);
            return plan;
        }
        // Measured without filling; otherwise the columns to write in would spread over the page
        // and a narrow table would look too wide for the right column.
        double tabellen = 0;
        for (const TFormteil& teil : F.Teile)
            if (teil.Art == TFormteilart::Tabelle)
                tabellen = std::max(tabellen, Messe(teil, breite_, false).Summe());
        // Of 180 mm the tables may take 99. Tables of 80 leave 180 - 80 - 6 = 94 mm for the
        // picture and the other parts.
        if (tabellen > 0 && tabellen <= breite_ * 0.55) {
            const double links = breite_ - tabellen - Zwischenraum;
            const double bild = std::min(links * Bildhoehe / Bildseite, BildGross);
            // The taller of the two columns decides whether the page can hold them.
            const double hoehe = std::max(bild + Luft + Formhoehe(F, links, TAuswahl::Rest),
                                          Formhoehe(F, tabellen, TAuswahl::Tabellen));
            if (hoehe <= platz) {
                plan.Nebeneinander = true;
                plan.Rechts = tabellen;
                plan.Bild = bild;
                return plan;
            }
        }
        // Neither layout fits: the picture takes its least height and the form runs on to further
        // pages through Platz.
        plan.Bild = BildKlein;
        return plan;
    }

    void Bild(const TZeichnung& Z, const QRectF& feld)
    {
        if (p_)
            ZeichneGraph(*p_, Z, D(feld));
    }

    bool Seite(std::size_t i, TSeite art)
    {
        const TTeil& teil = teile_[i];
        const TAufgabe& aufgabe = *teil.Aufgabe;
        if (!Beginne(art))
            return false;
        const QString kopf = Q(art == TSeite::Aufgabe ? Aufgabentitel(i + 1, aufgabe) : Loesungstitel(i + 1, aufgabe));
        y_ += Absatz(Schrift(Kopfschrift, true), kopf, 0, y_, breite_) + 1;
        y_ += Absatz(Schrift(Frageschrift), Q(aufgabe.Frage), 0, y_, breite_) + Luft;

        const TZeichnung& bild = art == TSeite::Aufgabe ? teil.Bild : teil.Loesung;
        // Planned only now, because the heading and the question above have already taken their
        // room from the page.
        const TPlan plan = Plane(teil.Form, Unten() - Fussabstand - y_);
        const double bildbreite = plan.Bild * Bildseite / Bildhoehe;
        if (plan.Nebeneinander) {
            // This plan is chosen only when both columns fit the page, so y_ can be set back to
            // the top for the right column without a page break in between. Afterwards it stands
            // below the longer one.
            const double links = breite_ - plan.Rechts - Zwischenraum;
            const double oben = y_;
            Bild(bild, QRectF(0, oben, links, plan.Bild));
            y_ = oben + plan.Bild + Luft;
            const double ende = Teile(teil.Form, art, 0, links, TAuswahl::Rest, kopf);
            y_ = oben;
            Teile(teil.Form, art, links + Zwischenraum, plan.Rechts, TAuswahl::Tabellen, kopf);
            y_ = std::max(y_, ende);
            // Turns false when a part needed a new page and the device did not give one; Setze
            // then stops.
            return ok_;
        }
        Bild(bild, QRectF((breite_ - bildbreite) / 2, y_, bildbreite, plan.Bild));
        y_ += plan.Bild + Luft;
        Teile(teil.Form, art, 0, breite_, TAuswahl::Alle, kopf);
        return ok_;
    }

    // Goes on on a new page when the part does not fit; the heading says
    // whose part it is.
    void Platz(double hoehe, TSeite art, const QString& kopf)
    {
        // After a failed page no other is tried; the rest of the task runs through and Seite
        // reports the failure.
        if (y_ + hoehe <= Unten() || !ok_)
            return;
        ok_ = Beginne(art);
        y_ += Absatz(Schrift(Kopfschrift, true), kopf + QStringLiteral(" (Fortsetzung)"), 0, y_, breite_) + Luft;
    }

    // The parts at x in a column of breite; y after them.
    double Teile(const TFormular& F, TSeite art, double x, double breite, TAuswahl auswahl, const QString& kopf)
    {
        for (const TFormteil& teil : F.Teile) {
            // Hints belong to the key alone. The plan has counted them for the task page as well,
            // where their room simply stays free.
            if (!Gewaehlt(teil, auswahl) || (teil.Art == TFormteilart::Hinweis && art == TSeite::Aufgabe))
                continue;
            // Boxes, answers and hints move to the next page whole, so Platz is asked for their
            // full height first. A table may be split and sees to its own room.
            switch (teil.Art) {
            case TFormteilart::Tabelle:
                Tabelle(teil, art, x, breite, kopf);
                break;
            case TFormteilart::Kaestchen:
                Platz(Teilhoehe(teil, breite), art, kopf);
                Kaestchenreihe(teil, art, x, breite);
                break;
            case TFormteilart::Antwort:
                Platz(Teilhoehe(teil, breite), art, kopf);
                Antwort(teil, art, x);
                break;
            case TFormteilart::Hinweis:
                Platz(Teilhoehe(teil, breite), art, kopf);
                y_ += Absatz(Schrift(Tabellenschrift, false, true), Q(teil.Titel), x, y_, breite);
                break;
            }
            y_ += Luft;
        }
        return y_;
    }

    void Titel(const TFormteil& teil, double x, double breite)
    {
        if (teil.Titel.empty())
            return;
        const QFont font = Schrift(Tabellenschrift, true);
        Schreibe(font, Q(teil.Titel), QRectF(x, y_, breite, Hoehe(font)), Qt::AlignLeft | Qt::AlignVCenter);
        y_ += Titelhoehe(teil);
    }

    void Tabellenkopf(const TFormteil& teil, const TSpalten& S, double x)
    {
        // Does not check for room; Tabelle has made sure of it before each call.
        const QFont font = Schrift(S.Schrift, true);
        double links = x;
        for (std::size_t c = 0; c < teil.Kopf.size(); ++c) {
            const QRectF feld(links, y_, S.Breite[c], S.Kopfhoehe);
            Rahmen(feld, 0.25, Kopfgrund);
            const QStringList zeilen = Umbruch(font, Q(teil.Kopf[c]), S.Breite[c] - 2 * Polster);
            const double h = Hoehe(font);
            // Centres the heading's lines in the row, so one line beside a heading of two stands
            // at mid height.
            const double oben = y_ + (S.Kopfhoehe - static_cast<double>(zeilen.size()) * h) / 2;
            for (qsizetype z = 0; z < zeilen.size(); ++z)
                Schreibe(font, zeilen[z], QRectF(links + Polster, oben + static_cast<double>(z) * h,
                                                 S.Breite[c] - 2 * Polster, h),
                         Qt::AlignHCenter | Qt::AlignVCenter);
            links += S.Breite[c];
        }
        y_ += S.Kopfhoehe;
    }

    void Tabelle(const TFormteil& teil, TSeite art, double x, double breite, const QString& kopf)
    {
        const TSpalten S = Messe(teil, breite);
        // Keeps the title, the heading and at least one row together, so that no heading is left
        // alone at the foot of a page.
        Platz(Titelhoehe(teil) + S.Kopfhoehe + Zeile, art, kopf);
        Titel(teil, x, breite);
        // The frame around each page's part of it, stronger.
        double oben = y_;
        // Reads oben and y_ at the moment of the call. It must run before a page break, while the
        // painter is still on the old page, and oben must be set anew afterwards.
        const auto rahmen = [&] { Rahmen(QRectF(x, oben, S.Summe(), y_ - oben), 0.5); };
        Tabellenkopf(teil, S, x);
        const QFont normal = Schrift(S.Schrift);
        const QFont fett = Schrift(S.Schrift, true);
        for (const std::vector<TFormzelle>& zeile : teil.Zeilen) {
            if (y_ + Zeile > Unten()) {
                rahmen();
                // Asks for more than the row that already did not fit, so a new page is sure to be
                // begun unless an earlier one failed. The heading is then repeated there.
                Platz(Zeile + S.Kopfhoehe, art, kopf);
                oben = y_;
                Tabellenkopf(teil, S, x);
            }
            double links = x;
            for (std::size_t c = 0; c < teil.Kopf.size(); ++c) {
                const QRectF feld(links, y_, S.Breite[c], Zeile);
                Rahmen(feld, 0.25);
                // The cell's frame is drawn in either case; only the text is held back on the task
                // page. A row shorter than the heading gets empty cells at its end.
                if (c < zeile.size() && (art == TSeite::Loesung || zeile[c].Vorgegeben))
                    Schreibe(zeile[c].Markiert ? fett : normal, Q(zeile[c].Text), feld.adjusted(Polster, 0, -Polster, 0),
                             Qt::AlignCenter);
                links += S.Breite[c];
            }
            y_ += Zeile;
        }
        rahmen();
    }

    void Kaestchenreihe(const TFormteil& teil, TSeite art, double x, double breite)
    {
        Titel(teil, x, breite);
        if (teil.Zeilen.empty())
            return;
        // Only the first row is read: it holds the names along the walk in order.
        const std::vector<TFormzelle>& namen = teil.Zeilen.front();
        const std::size_t je = JeZeile(breite);
        const QFont font = Schrift(Kopfschrift);
        const QFont pfeil = Schrift(Tabellenschrift);
        for (std::size_t i = 0; i < namen.size(); ++i) {
            // Position within the line, then the line: at 12 a line, i = 13 stands in the second
            // place of the second line, 15 mm to the right and 12.5 mm down.
            const double links = x + static_cast<double>(i % je) * (Kasten + Pfeil);
            const double oben = y_ + static_cast<double>(i / je) * (Kasten + 2.5);
            const QRectF feld(links, oben, Kasten, Kasten);
            Rahmen(feld, 0.35);
            if (art == TSeite::Loesung || namen[i].Vorgegeben)
                Schreibe(font, Q(namen[i].Text), feld, Qt::AlignCenter);
            // Each box but the last has an arrow after it, also at the end of a line, which shows
            // that the walk goes on below.
            if (i + 1 < namen.size())
                Schreibe(pfeil, QStringLiteral("→"), QRectF(links + Kasten, oben, Pfeil, Kasten), Qt::AlignCenter, Linie);
        }
        // Titel has already moved y_ past the title, so its height is taken off again.
        y_ += Teilhoehe(teil, breite) - Titelhoehe(teil);
    }

    void Antwort(const TFormteil& teil, TSeite art, double x)
    {
        const QFont font = Schrift(Frageschrift);
        const QString wort = Q(teil.Titel);
        // Measured so that the line to write on begins right after the word, whatever its length.
        const double w = Breite(font, wort) + 2;
        const double grund = y_ + Zeile;
        Schreibe(font, wort, QRectF(x, y_, w, Zeile), Qt::AlignLeft | Qt::AlignBottom);
        Strich({x + w, grund}, {x + w + Antwortlinie, grund}, 0.3);
        // Both levels are checked before the first cell is read, as a form may carry no answer.
        if (art == TSeite::Loesung && !teil.Zeilen.empty() && !teil.Zeilen.front().empty())
            Schreibe(Schrift(Kopfschrift, true), Q(teil.Zeilen.front().front().Text),
                     QRectF(x + w + 2, y_, Antwortlinie - 2, Zeile - 0.5), Qt::AlignLeft | Qt::AlignBottom);
        y_ += Zeile + 2;
    }

    QPagedPaintDevice& geraet_;
    // Shared by both passes, so that the painting one measures nothing anew.
    TZeilenmass& masse_;
    const TArbeitsblatt& blatt_;
    const std::vector<TTeil>& teile_;
    // Null in the counting pass; the painting helpers and Beginne test for it.
    QPainter* p_;
    const int gesamt_;
    const double mm_;
    double breite_ = 0;
    double hoehe_ = 0;
    // The top of the free room, in millimetres from the upper edge of the printable area.
    double y_ = 0;
    int seite_ = 0;
    // Once false it stays false, because Platz no longer begins pages then.
    bool ok_ = true;
};

} // namespace

void RichteBlatt(QPagedPaintDevice& seite)
{
    // Leaves 180 by 267 mm to paint on. It has to be set before TSatz is made, which reads that
    // area in its constructor.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(Rand, Rand, Rand, Rand),
                       QPageLayout::Millimeter);
    seite.setPageLayout(layout);
}

namespace {

// A PDF writes its fonts in the order of a hash made while it is painted;
// with a fixed seed for that while, the same sheet gives the same bytes in
// every run of the program, the window's as the command line's. A hash
// keeps the seed it was made with, so the others are not disturbed.
class TFesteReihenfolge {
public:
    // A seed of 0 means the fixed order is already in force. Nothing is changed then, and the
    // destructor must not make the seed random again.
    TFesteReihenfolge() : zufaellig_(QHashSeed::globalSeed() != 0)
    {
        if (zufaellig_)
            QHashSeed::setDeterministicGlobalSeed();
    }
    ~TFesteReihenfolge()
    {
        if (zufaellig_)
            QHashSeed::resetRandomGlobalSeed();
    }
    // A copy would reset the seed at its own end, while the first object still relies on it.
    TFesteReihenfolge(const TFesteReihenfolge&) = delete;
    TFesteReihenfolge& operator=(const TFesteReihenfolge&) = delete;

private:
    const bool zufaellig_;
};

// The sheets one after the other, each counting its own pages and beginning
// on a page of its own.
bool MaleBlaetter(QPagedPaintDevice& seite, std::span<const TArbeitsblatt> blaetter)
{
    // Declared before the painter so that it is destroyed after it: the seed stays fixed until the
    // painter has ended and the PDF is complete.
    const TFesteReihenfolge reihenfolge;
    TZeilenmass masse(seite);
    QPainter painter;
    if (!painter.begin(&seite))
        return false;
    bool gemalt = true;
    for (std::size_t i = 0; i < blaetter.size() && gemalt; ++i) {
        std::vector<TTeil> teile;
        // One set of parts serves both passes, so forms and pictures are not made a second time
        // for painting.
        for (const TAufgabe& aufgabe : blaetter[i].Aufgaben)
            teile.push_back({&aufgabe, Formular(aufgabe), Aufgabenbild(aufgabe), Loesungsbild(aufgabe)});
        TSatz zaehlung(seite, masse, blaetter[i], teile, nullptr, 0);
        // The result can be passed over: without a painter no page is asked of the device, so
        // nothing can fail.
        zaehlung.Setze();
        // The first sheet uses the page the painter opened with, each later one needs its own. If
        // that page is refused, the sheet is not painted and the loop ends.
        gemalt = (i == 0 || seite.newPage()) &&
                 TSatz(seite, masse, blaetter[i], teile, &painter, zaehlung.Seiten()).Setze();
    }
    // end() stands first so that the painter is closed even after a failure; its own failure
    // counts as well.
    return painter.end() && gemalt;
}

} // namespace

bool MaleArbeitsblatt(QPagedPaintDevice& seite, const TArbeitsblatt& blatt)
{
    // A view of the one sheet, so a single sheet and several take the same path without copying.
    return MaleBlaetter(seite, {&blatt, 1});
}

bool SchreibeArbeitsblattPdf(QIODevice& ziel, const TArbeitsblatt& blatt)
{
    QPdfWriter pdf(&ziel);
    // Must come before the painting, which takes its page size from this layout.
    RichteBlatt(pdf);
    pdf.setTitle(Text(blatt.Titel.empty() ? Blatttitel : blatt.Titel));
    pdf.setCreator(QCoreApplication::applicationName());
    return MaleArbeitsblatt(pdf, blatt);
}

void SpeichereArbeitsblatt(const QString& datei, const TArbeitsblatt& blatt)
{
    // The function passed on returns whether the painting succeeded, so SchreibeSicher learns of a
    // failure.
    SchreibeSicher(datei, [&blatt](QIODevice& ziel) { return SchreibeArbeitsblattPdf(ziel, blatt); });
}

bool MaleArbeitsblaetter(QPagedPaintDevice& seite, const std::vector<TArbeitsblatt>& blaetter)
{
    return MaleBlaetter(seite, blaetter);
}

bool SchreibeArbeitsblaetterPdf(QIODevice& ziel, const std::vector<TArbeitsblatt>& blaetter)
{
    QPdfWriter pdf(&ziel);
    RichteBlatt(pdf);
    // The first sheet's title stands for the whole file. The list is tested for being empty before
    // front() is called; no sheet or an empty title gives Blatttitel.
    pdf.setTitle(Text(blaetter.empty() || blaetter.front().Titel.empty() ? Blatttitel : blaetter.front().Titel));
    pdf.setCreator(QCoreApplication::applicationName());
    return MaleArbeitsblaetter(pdf, blaetter);
}

void SpeichereArbeitsblaetter(const QString& datei, const std::vector<TArbeitsblatt>& blaetter)
{
    SchreibeSicher(datei, [&blaetter](QIODevice& ziel) { return SchreibeArbeitsblaetterPdf(ziel, blaetter); });
}
