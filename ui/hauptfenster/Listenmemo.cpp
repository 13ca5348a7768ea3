#include "ui/hauptfenster/Listenmemo.h"

#include "rtl/Exceptions.h"
#include "ui/gemeinsam/AnsiText.h"

#include <QMimeData>
#include <QStringView>
#include <QTextCursor>

#include <cstdint>
#include <string>

namespace {

// The line breaks of a text as the memo makes them: LF, CR, CR LF, and the
// paragraph and line separators.
std::int64_t Umbrueche(QStringView text)
{
    std::int64_t umbrueche = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        umbrueche += c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
    }
    return umbrueche;
}

} // namespace

TListenmemo::TListenmemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TListenmemo::insertFromMimeData(const QMimeData* source)
{
    if (!source || !(textInteractionFlags() & Qt::TextEditable))
        return;
    // The data is read once and never again: the clipboard's data goes away
    // when its owner has gone and a read found that out. text() is the plain
    // text, or the links when there is none, as the memo itself takes them.
    const QString text = source->text();
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    if (!Erlaubt(cursor, text))
        return;
    // One edit, so one change for the history; the cursor after it.
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool TListenmemo::Erlaubt(const QTextCursor& cursor, const QString& text)
{
    // The text is looked at before the memo lays out a line of it: that
    // costs seconds for a million lines or for a line of a hundred thousand
    // characters.
    const QString alles = toPlainText();
    const qsizetype anfang = cursor.selectionStart(), ende = cursor.selectionEnd();
    try {
        const std::int64_t vorher = Umbrueche(alles) + 1;
        PruefeEinfuegen(liste_, vorher, vorher - Umbrueche(QStringView(alles).sliced(anfang, ende - anfang)) + Umbrueche(text));
        // The plain text has a line feed in the place of every line break
        // of the memo.
        const qsizetype zeilenanfang = anfang == 0 ? 0 : alles.lastIndexOf(u'\n', anfang - 1) + 1;
        const qsizetype zeilenende = ende < alles.size() ? alles.indexOf(u'\n', ende) : -1;
        const auto utf8 = [&](qsizetype von, qsizetype bis) { return QStringView(alles).sliced(von, bis - von).toUtf8().toStdString(); };
        const std::string vor = utf8(zeilenanfang, anfang), ersetzt = utf8(anfang, ende),
                          nach = utf8(ende, zeilenende < 0 ? alles.size() : zeilenende);
        PruefeEinfuegen(liste_, {Umbrueche(QStringView(alles).first(anfang)) + 1, vor, ersetzt, nach}, text.toStdString());
    } catch (const rtl::Exception& e) {
        emit Abgelehnt(Text(e.Message), Text(e.Details));
        return false;
    }
    return true;
}
