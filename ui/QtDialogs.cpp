/*
 * Shows messages, questions and file choices as modal Qt dialogs. Message and Error share ShowBox
 * and differ only in the icon; OpenFile and SaveFile share RunFileDialog and differ only in the
 * accept mode. Each call blocks in exec until the user has answered. The file dialogs take their
 * settings from the caller's TDateiDialog and put the chosen name back into it.
 */
#include "ui/QtDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace {

// A message box centred on the screen rather than on its owner.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // The base class goes first: it settles the size of the box, which the centring needs, and
        // its own placement, which move then overrides.
        QMessageBox::showEvent(event);
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
};

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text)
{
    ScreenCentredBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
    // Node names such as '<' must not turn the text into markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// "Name|Pattern|..." to Qt's "Name (Pattern)" entries. "*.*" means every
// file, which on this system is "*".
QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken in pairs, and a last one without a partner is dropped.
    // "Text|*.txt;*.dat|Alle|*.*" gives "Text (*.txt *.dat)" and "Alle (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << parts[i] + QStringLiteral(" (") + pattern.replace(u';', u' ') + u')';
    }
    return filters;
}

bool RunFileDialog(QWidget* owner, TDateiDialog& dialog, QFileDialog::AcceptMode mode)
{
    QFileDialog fd(owner);
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setOption(QFileDialog::HideNameFilterDetails);
    fd.setAcceptMode(mode);
    // Opening accepts a name that does not exist, saving replaces without asking.
    fd.setFileMode(QFileDialog::AnyFile);
    fd.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt appends this to a chosen name that has no suffix.
    fd.setDefaultSuffix(dialog.DefaultExt);
    fd.setNameFilters(NameFilters(dialog.Filter));
    fd.selectFile(dialog.FileName);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    // Reached only on acceptance, so a cancelled dialog leaves the caller's name as it was; the
    // next call preselects whatever stands there.
    dialog.FileName = fd.selectedFiles().constFirst();
    return true;
}

} // namespace

void QtDialogs::Message(QWidget* owner, const QString& text)
{
    ShowBox(owner, QMessageBox::NoIcon, text);
}

QString QtDialogs::Input(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultAnswer)
{
    QInputDialog box(owner);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(defaultAnswer);
    // Cancelling returns defaultAnswer, so the caller cannot tell it from confirming the default.
    // A field emptied and confirmed returns an empty string.
    return box.exec() == QDialog::Accepted ? box.textValue() : defaultAnswer;
}

bool QtDialogs::OpenFile(QWidget* owner, TDateiDialog& dialog)
{
    return RunFileDialog(owner, dialog, QFileDialog::AcceptOpen);
}

bool QtDialogs::SaveFile(QWidget* owner, TDateiDialog& dialog)
{
    return RunFileDialog(owner, dialog, QFileDialog::AcceptSave);
}

void QtDialogs::Error(QWidget* owner, const QString& message)
{
    ShowBox(owner, QMessageBox::Critical, message);
}
