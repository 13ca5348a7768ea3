#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

// Graph data is ANSI (Windows-1252) bytes; the window shows Unicode.

QString FromAnsi(std::string_view ansi);

// The core's own texts, messages and captions are UTF-8.
inline QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The ANSI bytes of a text, or nothing when the code page cannot hold one of
// its characters; that character is then put into *missing.
std::optional<std::string> ToAnsi(const QString& text, char32_t* missing = nullptr);

// Lines in UTF-8, as the core reads the edit lists.
std::vector<std::string> Utf8Lines(const QStringList& lines);

// The lines of a memo as the user sees them; a line break after the last
// line adds no line.
QStringList MemoLines(const QPlainTextEdit& memo);
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& ansiLines);

// Puts the memo's cursor on line n as MemoLines counts it, counted from 1,
// with the line's text selected. Nothing happens when there is no such line.
void SelectMemoLine(QPlainTextEdit& memo, int line);
