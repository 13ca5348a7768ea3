#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

// Driving the program's real dialogs from a test while they run modal.
namespace window {

// Acts on the next modal dialog of class T once it is shown.
template <typename T>
void OnNextModal(const std::function<void(T*)>& act, int triesLeft = 500)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible())
            act(dialog);
        else if (triesLeft > 0)
            OnNextModal<T>(act, triesLeft - 1);
    });
}

// Types a name into the dialog's name field and presses Enter.
inline void Accept(QFileDialog* dialog, const QString& name)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

inline QString NameField(QFileDialog* dialog)
{
    const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return field ? field->text() : QStringLiteral("(no field)");
}

inline QStringList FilterChoices(QFileDialog* dialog)
{
    QStringList choices;
    if (const auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < combo->count(); ++i)
            choices << combo->itemText(i);
    return choices;
}

} // namespace window
