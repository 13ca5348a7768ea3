#include "ui/ProgramIcon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

QIcon ProgramIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icon"), {QStringLiteral("graphen.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        // Named as PNG and not guessed: guessing would load every image
        // format plugin to ask it first, which costs more than the reading.
        QImageReader reader(sizes.next(), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
