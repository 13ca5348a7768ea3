#include "ui/bild/Befundzeile.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QStringList>

#include <algorithm>
#include <string>

namespace {

// A text broken between words into lines of breite pixels, at most
// hoechstens of them; the last takes the rest.
QStringList Umbrochen(const QString& text, const QFontMetrics& metrik, int breite, int hoechstens)
{
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(u' ')) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        if (!zeile.isEmpty() && metrik.horizontalAdvance(laenger) > breite && zeilen.size() + 1 < hoechstens) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    return zeilen << zeile;
}

} // namespace

TBefundzeile::TBefundzeile(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("L_Status"));
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(8, 4, 8, 6);
    // By mouse alone: Tab stays with the picture, which steps through its parts.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(this, &QLabel::linkActivated, this, [this] { Oeffne(!offen_); });
    FesteHoehe();
}

void TBefundzeile::Oeffne(bool offen)
{
    offen_ = offen && alle_.size() > zeilen_.size();
    FesteHoehe();
    Zeige();
}

std::vector<TStatuszeile> TBefundzeile::Gezeigt(bool& verweis) const
{
    verweis = alle_.size() > zeilen_.size();
    if (!offen_)
        return zeilen_;
    // Half the window at most, the closing link included.
    const auto passen = static_cast<std::size_t>(
        std::max(static_cast<int>(SichtbareBefunde), window()->height() / 2 / std::max(1, fontMetrics().lineSpacing())));
    std::vector<TStatuszeile> zeilen;
    if (alle_.size() + 1 <= passen) {
        zeilen = alle_;
        zeilen.push_back({BefundeSchliessen, false});
        return zeilen;
    }
    // More than half a window holds: the rest stays in the tooltip.
    zeilen.assign(alle_.begin(), alle_.begin() + static_cast<std::ptrdiff_t>(passen - 2));
    zeilen.push_back({UndWeitere(alle_.size() - zeilen.size(), WeitereImTooltip), false});
    zeilen.push_back({BefundeSchliessen, false});
    return zeilen;
}

void TBefundzeile::Setze(const std::string& meldung, bool fehler, const std::vector<TBefund>& befunde)
{
    std::vector<TStatuszeile> oben;
    if (!meldung.empty())
        for (const QString& zeile : Umbrochen(Text(meldung), fontMetrics(), Breite(), 2))
            oben.push_back({zeile.toStdString(), fehler});
    zeilen_ = oben;
    for (TStatuszeile& z : Statuszeilen(befunde, SichtbareBefunde - oben.size()))
        zeilen_.push_back(std::move(z));
    alle_ = oben;
    for (TStatuszeile& z : Statuszeilen(befunde, befunde.size()))
        alle_.push_back(std::move(z));
    std::vector<TStatuszeile> alle = Statuszeilen(befunde, befunde.size());
    if (!oben.empty())
        alle.insert(alle.begin(), {meldung, fehler});
    QStringList tipp;
    for (const TStatuszeile& z : alle)
        tipp << Text(z.Text);
    setToolTip(tipp.join(u'\n'));
    // Open while there is more to show than the closed strip holds.
    Oeffne(offen_);
}

void TBefundzeile::Schriftgeaendert()
{
    FesteHoehe();
    Zeige();
}

int TBefundzeile::Breite() const
{
    // The window's width: the label has it once laid out, but not before.
    return window()->contentsRect().width() - contentsMargins().left() - contentsMargins().right();
}

void TBefundzeile::FesteHoehe()
{
    // Room for all lines from the start, and for every line when open.
    bool verweis = false;
    const std::size_t zeilen = offen_ ? Gezeigt(verweis).size() : SichtbareBefunde;
    setFixedHeight(fontMetrics().lineSpacing() * static_cast<int>(zeilen) + 12);
}

void TBefundzeile::Zeige()
{
    const QFontMetrics metrik = fontMetrics();
    const int breite = Breite();
    bool verweis = false;
    const std::vector<TStatuszeile> gezeigt = Gezeigt(verweis);
    QStringList zeilen;
    for (const TStatuszeile& z : gezeigt) {
        const QString text = metrik.elidedText(Text(z.Text), Qt::ElideRight, breite).toHtmlEscaped();
        zeilen << (z.Fehler ? QStringLiteral("<span style=\"color:#a00000\">%1</span>").arg(text) : text);
    }
    // The line that counts the rest, or the one that closes, opens or closes the strip.
    if (verweis && !zeilen.isEmpty())
        zeilen.back() = QStringLiteral("<a href=\"befunde\">%1</a>").arg(zeilen.back());
    setText(zeilen.join(QStringLiteral("<br>")));
}
