/*
 * Carries text between Qt's strings and 8-bit strings that hold one byte per character, and moves
 * whole lists of lines into and out of a text box. Reading a box goes through MemoLines and then
 * AnsiLines, which throws when a character has no byte; SetMemoLines goes the other way. Nothing
 * is kept between calls.
 */
#include "ui/AnsiText.h"

#include "rtl/AnsiCodePage.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <QPlainTextEdit>
#include <QTextBlock>

QString FromAnsi(std::string_view ansi)
{
    QString text;
    text.reserve(static_cast<qsizetype>(ansi.size()));
    for (char byte : ansi)
        text += QChar(static_cast<char16_t>(rtl::AnsiToUnicode(byte)));
    return text;
}

std::optional<std::string> ToAnsi(const QString& text, char32_t* missing)
{
    std::string ansi;
    ansi.reserve(static_cast<std::size_t>(text.size()));
    // Going by code point keeps a surrogate pair together, so a character beyond 16 bits is looked
    // up once and reported whole. The first one without a byte ends the work, and no partial text
    // is returned.
    for (char32_t c : text.toUcs4()) {
        const auto byte = rtl::UnicodeToAnsi(c);
        if (!byte) {
            if (missing)
                *missing = c;
            return std::nullopt;
        }
        ansi += *byte;
    }
    return ansi;
}

std::vector<std::string> AnsiLines(const QStringList& lines, const char* listName)
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        char32_t c = 0;
        auto ansi = ToAnsi(lines[n], &c);
        if (!ansi)
            throw rtl::Exception("Zeile " + rtl::IntToStr(n + 1) + " der " + listName + " enthält das Zeichen „"
                                 + QString::fromUcs4(&c, 1).toStdString() + "“ (" + rtl::CodePoint(c)
                                 + "), das sich nicht als 8-Bit-Zeichen (Windows-1252) speichern lässt.");
        result.push_back(std::move(*ansi));
    }
    return result;
}

QStringList MemoLines(const QPlainTextEdit& memo)
{
    QStringList lines;
    // A block can hold soft line breaks, and each of them ends a line here as well.
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines << block.text().split(QChar::LineSeparator);
    // An empty box has one empty block and so gives no lines. Only one empty line is dropped:
    // "a\n\n" gives "a" and "".
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& ansiLines)
{
    QStringList lines;
    for (const std::string& line : ansiLines)
        lines << FromAnsi(line);
    memo.setPlainText(lines.join(u'\n'));
}
