#include "ui/Listenmemo.h"

#include "rtl/Exceptions.h"
#include "ui/AnsiText.h"

#include <QMimeData>
#include <QStringView>
#include <QTextCursor>

#include <cstdint>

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
    if (source && source->hasText()) {
        // The text is looked at before the memo lays out a line of it: that
        // costs seconds for a million lines.
        const std::int64_t vorher = Umbrueche(toPlainText()) + 1;
        const std::int64_t nachher = vorher - Umbrueche(textCursor().selectedText()) + Umbrueche(source->text());
        try {
            PruefeEinfuegen(liste_, vorher, nachher);
        } catch (const rtl::Exception& e) {
            emit Abgelehnt(Text(e.Message), Text(e.Details));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}
