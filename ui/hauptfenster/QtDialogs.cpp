#include "ui/hauptfenster/QtDialogs.h"

#include "ui/aufgaben/Arbeitsblattdialog.h"
#include "ui/aufgaben/Aufgabendialog.h"
#include "ui/aufgaben/Konstruktionsdialog.h"
#include "ui/aufgaben/Moodledialog.h"
#include "ui/zeichnung/Foliendialog.h"
#include "ui/hauptfenster/Zufallsdialog.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

// A message box centred on the screen rather than on its owner, whose text
// can be selected and copied, with the informative text below it in smaller
// type, and wide enough for its caption and the informative text's lines.
class ScreenCentredBox : public QMessageBox {
public:
    ScreenCentredBox(Icon icon, const QString& title, const QString& text, const QString& details, QWidget* owner,
                     std::function<void(QWidget*)> hilfe, StandardButtons buttons = QMessageBox::Ok)
        : QMessageBox(icon, title, text, buttons, owner), hilfe_(std::move(hilfe))
    {
        // Node names such as '<' must not turn the text into markup.
        setTextFormat(Qt::PlainText);
        setInformativeText(details);
        if (QLabel* label = Label("qt_msgbox_label"))
            Selectable(*label);
        if (QLabel* label = Label("qt_msgbox_informativelabel")) {
            Selectable(*label);
            label->setTextFormat(Qt::PlainText);
            QFont smaller = label->font();
            smaller.setPointSizeF(smaller.pointSizeF() * 0.9);
            label->setFont(smaller);
        }
        if (!details.isEmpty())
            setAccessibleDescription(details);
    }

    // What Ctrl+C copies when no part of the text is selected: all of it.
    QString AllText() const
    {
        return informativeText().isEmpty() ? text() : text() + u'\n' + informativeText();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Widen();
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }

    // Qt sizes the box anew on each layout request.
    bool event(QEvent* event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            Widen();
        return done;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::HelpContents) && hilfe_) {
            hilfe_(this);
            return;
        }
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(AllText());
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    // A label with a selection copies that; otherwise the box copies it all.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            if (const auto* label = qobject_cast<QLabel*>(watched); label && !label->hasSelectedText()) {
                QGuiApplication::clipboard()->setText(AllText());
                return true;
            }
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget*)> hilfe_;

    // The box's own labels, by the names Qt gives them.
    QLabel* Label(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

    void Selectable(QLabel& label)
    {
        label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label.installEventFilter(this);
    }

    // Qt sizes the box to its main text, so the informative text wraps at
    // that width, and leaves little room for the caption in the window
    // manager's larger, bold title font beside its buttons.
    void Widen()
    {
        layout()->activate();
        QFont titleFont = font();
        titleFont.setBold(true);
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
        const QFontMetrics title(titleFont);
        int wanted = title.horizontalAdvance(windowTitle()) + 4 * title.height() + 40;
        if (const QLabel* details = Label("qt_msgbox_informativelabel"); details && !details->text().isEmpty()) {
            // Lines of the informative text stay whole up to the width at
            // which Qt starts to wrap the main text.
            constexpr int Wrap = 500;
            const QFontMetrics fm(details->font());
            int longest = 0;
            for (const QString& line : details->text().split(u'\n'))
                longest = std::max(longest, fm.horizontalAdvance(line) + 2);
            wanted = std::max(wanted, width() - details->width() + std::min(longest, Wrap));
        }
        if (const QScreen* s = screen())
            wanted = std::min(wanted, s->availableGeometry().width());
        if (width() >= wanted)
            return;
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted) : this->height();
        setFixedSize(wanted, height);
    }
};

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& details,
             const std::function<void(QWidget*)>& hilfe)
{
    ScreenCentredBox box(icon, QGuiApplication::applicationDisplayName(), text, details, owner, hilfe);
    box.exec();
}

// One choice of a dialog's filter: its name and its patterns, separated by
// blanks as Qt wants them. "*.*" means every file, which on this system is "*".
struct NameFilter {
    QString name, patterns;

    QString ForQt() const { return name + QStringLiteral(" (") + patterns + u')'; }
};

QString QtPatterns(QString patterns)
{
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    return patterns.replace(u';', u' ');
}

// "Name|Pattern|Name|Pattern", as the form stores it.
QList<NameFilter> NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QList<NameFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << NameFilter{parts[i], QtPatterns(parts[i + 1])};
    return filters;
}

// Qt would take a typed "*.txt", the name each dialog starts with, for the
// name of a file. Here, as in the file dialogs the program's users know, a
// name with wildcards filters the list instead and the dialog stays open.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* owner, const TDateiDialog& dialog, AcceptMode mode)
        : QFileDialog(owner), filters_(NameFilters(dialog.Filter))
    {
        setOption(DontUseNativeDialog);
        // The filter choices show their names alone: "Textdateien", "(Alle Dateien)".
        setOption(HideNameFilterDetails);
        setAcceptMode(mode);
        // Opening accepts a name that does not exist, saving replaces without asking.
        setFileMode(AnyFile);
        setOption(DontConfirmOverwrite);
        SetFilters(filters_);
        // A name typed without an extension gets this one.
        setDefaultSuffix(dialog.DefaultExt);
        // The name chosen last, with its folder; at first the stored "*.txt"
        // in the folder the program gives.
        if (!dialog.InitialDir.isEmpty())
            setDirectory(dialog.InitialDir);
        selectFile(dialog.FileName);
        // After the name: choosing a filter gives the name its extension.
        if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters_.size())
            selectNameFilter(filters_[dialog.FilterIndex - 1].ForQt());
    }

    // Counted from 1; 0 for a pattern the user typed. Without the filters'
    // details shown, some Qt versions answer with the name alone.
    int FilterIndex() const
    {
        const QString chosen = selectedNameFilter();
        for (qsizetype i = 0; i < filters_.size(); ++i)
            if (chosen == filters_[i].ForQt() || chosen == filters_[i].name)
                return static_cast<int>(i + 1);
        return 0;
    }

protected:
    void accept() override
    {
        // The name as typed, before Qt adds the default extension.
        const QString extension = defaultSuffix();
        setDefaultSuffix(QString());
        const QStringList typed = selectedFiles();
        setDefaultSuffix(extension);
        const QFileInfo name(typed.isEmpty() ? QString() : typed.constFirst());
        if (name.fileName().contains(u'*') || name.fileName().contains(u'?'))
            FilterBy(name);
        else
            QFileDialog::accept();
    }

private:
    void SetFilters(const QList<NameFilter>& filters)
    {
        QStringList forQt;
        for (const NameFilter& f : filters)
            forQt << f.ForQt();
        setNameFilters(forQt);
    }

    void FilterBy(const QFileInfo& name)
    {
        setDirectory(name.absolutePath());
        const QString patterns = QtPatterns(name.fileName());
        for (const NameFilter& f : filters_) {
            if (f.patterns == patterns) {
                SetFilters(filters_);
                selectNameFilter(f.ForQt());
                return;
            }
        }
        // A pattern of the user's own comes first, named by itself.
        SetFilters(QList<NameFilter>{{patterns, patterns}} + filters_);
    }

    QList<NameFilter> filters_;
};

bool RunFileDialog(QWidget* owner, TDateiDialog& dialog, QFileDialog::AcceptMode mode)
{
    FileDialog fd(owner, dialog, mode);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    dialog.FileName = fd.selectedFiles().constFirst();
    if (const int index = fd.FilterIndex())
        dialog.FilterIndex = index;
    return true;
}

} // namespace

void QtDialogs::Message(QWidget* owner, const QString& text, const QString& details)
{
    ShowBox(owner, QMessageBox::NoIcon, text, details, hilfe_);
}

QString QtDialogs::Input(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultAnswer)
{
    QInputDialog box(owner);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(defaultAnswer);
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

void QtDialogs::Error(QWidget* owner, const QString& message, const QString& details)
{
    ShowBox(owner, QMessageBox::Critical, message, details, hilfe_);
}

SaveAnswer QtDialogs::AskSave(QWidget* owner, const QString& question)
{
    ScreenCentredBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), question, {}, owner, hilfe_,
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The words are the program's own, whatever translation Qt finds.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Speichern"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Verwerfen"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

void QtDialogs::SetzeHilfe(std::function<void(QWidget*)> hilfe)
{
    hilfe_ = std::move(hilfe);
}

bool QtDialogs::Print(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    // The picture is one page, never a part of one.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// A dialog of settings shown with wert; accepted, wert becomes its choice.
template <class Dialog, class Wert, class Wahl>
bool Einstellen(QWidget* owner, Wert& wert, Wahl wahl)
{
    Dialog dialog(wert, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    wert = (dialog.*wahl)();
    return true;
}

} // namespace

bool QtDialogs::Zufallsgraph(QWidget* owner, TZufallsvorgabe& vorgabe)
{
    return Einstellen<TZufallsdialog>(owner, vorgabe, &TZufallsdialog::Vorgabe);
}

bool QtDialogs::Aufgabe(QWidget* owner, TAufgabenwahl& wahl)
{
    return Einstellen<TAufgabendialog>(owner, wahl, &TAufgabendialog::Wahl);
}

bool QtDialogs::Arbeitsblatt(QWidget* owner, TBlattwahl& wahl)
{
    return Einstellen<TArbeitsblattdialog>(owner, wahl, &TArbeitsblattdialog::Wahl);
}

bool QtDialogs::Moodle(QWidget* owner, TMoodlewahl& wahl)
{
    return Einstellen<TMoodledialog>(owner, wahl, &TMoodledialog::Wahl);
}

bool QtDialogs::Folien(QWidget* owner, TFolienwahl& wahl)
{
    return Einstellen<TFoliendialog>(owner, wahl, &TFoliendialog::Wahl);
}

bool QtDialogs::Konstruktion(QWidget* owner, std::vector<TBedingung>& bedingungen)
{
    return Einstellen<TKonstruktionsdialog>(owner, bedingungen, &TKonstruktionsdialog::Wahl);
}
