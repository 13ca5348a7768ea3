#include "ui/bild/Befundzeile.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QStringList>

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
    FesteHoehe();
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
    std::vector<TStatuszeile> alle = Statuszeilen(befunde, befunde.size());
    if (!oben.empty())
        alle.insert(alle.begin(), {meldung, fehler});
    QStringList tipp;
    for (const TStatuszeile& z : alle)
        tipp << Text(z.Text);
    setToolTip(tipp.join(u'\n'));
    Zeige();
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
    // Room for all lines from the start.
    setFixedHeight(fontMetrics().lineSpacing() * static_cast<int>(SichtbareBefunde) + 12);
}

void TBefundzeile::Zeige()
{
    const QFontMetrics metrik = fontMetrics();
    const int breite = Breite();
    QStringList zeilen;
    for (const TStatuszeile& z : zeilen_) {
        const QString text = metrik.elidedText(Text(z.Text), Qt::ElideRight, breite).toHtmlEscaped();
        zeilen << (z.Fehler ? QStringLiteral("<span style=\"color:#a00000\">%1</span>").arg(text) : text);
    }
    setText(zeilen.join(QStringLiteral("<br>")));
}
