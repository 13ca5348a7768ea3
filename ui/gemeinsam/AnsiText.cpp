/*
 * Converts between the code page's bytes, UTF-8 and Qt's strings, and defines what a line of a
 * memo is. Lines are the document's blocks, split further at line separators; MemoLines and
 * SelectMemoLine both walk them this way, so their numbers agree.
 */
#include "ui/gemeinsam/AnsiText.h"

#include "rtl/AnsiCodePage.h"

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
    // Goes by whole code points rather than UTF-16 units, so a character made of a surrogate pair
    // is reported in one piece. One failure gives up the whole text; no partial result comes back.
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

std::vector<std::string> Utf8Lines(const QStringList& lines)
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        result.push_back(line.toStdString());
    return result;
}

QStringList MemoLines(const QPlainTextEdit& memo)
{
    QStringList lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines << block.text().split(QChar::LineSeparator);
    // Only one empty line is dropped: "a\n\n" still gives "a" and an empty line, and an empty memo
    // gives none.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void SelectMemoLine(QPlainTextEdit& memo, int line)
{
    if (line < 1)
        return;
    // Lines before this block's first.
    int before = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QStringList parts = block.text().split(QChar::LineSeparator);
        const int index = line - 1 - before;
        if (index < parts.size()) {
            int start = block.position();
            for (int i = 0; i < index; ++i)
                start += static_cast<int>(parts[i].size()) + 1;
            QTextCursor cursor(memo.document());
            cursor.setPosition(start);
            cursor.setPosition(start + static_cast<int>(parts[index].size()), QTextCursor::KeepAnchor);
            memo.setTextCursor(cursor);
            return;
        }
        before += static_cast<int>(parts.size());
    }
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& ansiLines)
{
    QStringList lines;
    for (const std::string& line : ansiLines)
        lines << FromAnsi(line);
    // Replaces the whole text, so cursor and selection are lost even when the lines are equal.
    memo.setPlainText(lines.join(u'\n'));
}
