#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Takes one local file dragged onto the watched widgets and hands its name
// on once the drop has ended. The lists are watched too: they would insert
// the file's name as text. Other drags reach the widgets as before.
class FileDrop : public QObject {
public:
    FileDrop(std::function<void(const QString&)> open, QObject* parent);

    void Watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> open_;
};
