#include "ui/gemeinsam/FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// The name of the one local file a drag carries, or nothing.
QString SingleLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.constFirst().isLocalFile() ? urls.constFirst().toLocalFile() : QString();
}

} // namespace

FileDrop::FileDrop(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open))
{
}

void FileDrop::Watch(QWidget& widget)
{
    widget.setAcceptDrops(true);
    widget.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString fileName = SingleLocalFile(drop->mimeData());
    if (fileName.isEmpty() || !(drop->possibleActions() & Qt::CopyAction))
        return QObject::eventFilter(watched, event);
    // Taken as a copy: a move would tell the source to delete the file.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // The source waits for the drop to end; questions and error boxes come after.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, fileName] { open_(fileName); });
    return true;
}
