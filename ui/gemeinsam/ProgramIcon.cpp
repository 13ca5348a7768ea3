#include "ui/gemeinsam/ProgramIcon.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <map>

namespace {

// Reads a size's PNG only when something draws the icon: offscreen, and
// where the window system takes the icon from the desktop entry, nothing
// does, and the start saves the reading.
class TBeiBedarf : public QIconEngine {
public:
    TBeiBedarf()
    {
        // :/icon/16x16/graphen.png and so on (desktop/CMakeLists.txt).
        // Without a name filter, which would compile a regular expression.
        QDirIterator dateien(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
        while (dateien.hasNext()) {
            const QString datei = dateien.next();
            const int seite = datei.section(u'/', -2, -2).section(u'x', 0, 0).toInt();
            if (seite > 0 && datei.endsWith(QLatin1String("/graphen.png")))
                dateien_[seite] = datei;
        }
    }

    QIconEngine* clone() const override { return new TBeiBedarf(*this); }

    bool isNull() override { return dateien_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> groessen;
        for (const auto& [seite, datei] : dateien_)
            groessen << QSize(seite, seite);
        return groessen;
    }

    // The least size that fills the wish, else the largest; never more than wished.
    QSize actualSize(const QSize& wunsch, QIcon::Mode, QIcon::State) override
    {
        const int seite = Passend(wunsch);
        return seite == 0 ? QSize() : QSize(seite, seite).boundedTo(wunsch);
    }

    QPixmap pixmap(const QSize& wunsch, QIcon::Mode, QIcon::State) override
    {
        const int seite = Passend(wunsch);
        if (seite == 0)
            return {};
        QPixmap& bild = gelesen_[seite];
        if (bild.isNull()) {
            // Named as PNG and not guessed: guessing would load every image
            // format plugin to ask it first.
            QImageReader reader(dateien_[seite], "png");
            reader.setAutoDetectImageFormat(false);
            bild = QPixmap::fromImage(reader.read());
        }
        const QSize groesse = QSize(seite, seite).boundedTo(wunsch);
        return groesse == bild.size() ? bild : bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& ziel, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(ziel, pixmap(ziel.size(), mode, state));
    }

private:
    int Passend(const QSize& wunsch) const
    {
        if (dateien_.empty())
            return 0;
        const auto passend = dateien_.lower_bound(std::max(wunsch.width(), wunsch.height()));
        return passend == dateien_.end() ? dateien_.rbegin()->first : passend->first;
    }

    std::map<int, QString> dateien_;
    std::map<int, QPixmap> gelesen_;
};

} // namespace

QIcon ProgramIcon()
{
    auto* engine = new TBeiBedarf;
    if (engine->isNull()) {
        delete engine;
        return {};
    }
    return QIcon(engine);
}
