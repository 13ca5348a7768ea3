/*
 * Turns line numbers into character positions of the memo's document and edits just that stretch
 * with a cursor. ErsetzeZeilen does the editing; AendereZeilen feeds it single changes, and
 * SetzeZeilen the smallest differing range. Positions are taken afresh at each call, since an edit
 * shifts those behind it.
 */
#include "ui/dokument/Memozeilen.h"

#include "ui/gemeinsam/AnsiText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Where a line starts in the document, in characters, and how long it is without its break.
struct TMemozeile {
    int Anfang = 0;
    int Laenge = 0;
};

// Every line of the document, the empty one after a last line break too.
std::vector<TMemozeile> Rohzeilen(const QPlainTextEdit& memo)
{
    std::vector<TMemozeile> zeilen;
    // A block can hold several lines, parted by line separators, and each break counts as one
    // character: a block at 0 with the lines "ab" and "c" gives {0, 2} and {3, 1}.
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        int anfang = block.position();
        for (const QString& teil : block.text().split(QChar::LineSeparator)) {
            zeilen.push_back({anfang, static_cast<int>(teil.size())});
            anfang += static_cast<int>(teil.size()) + 1;
        }
    }
    return zeilen;
}

QString Zusammen(const Zeilen& zeilen)
{
    QStringList text;
    for (const std::string& zeile : zeilen)
        text << QString::fromStdString(zeile);
    return text.join(u'\n');
}

} // namespace

void ErsetzeZeilen(QPlainTextEdit& memo, int von, int bis, const Zeilen& neu)
{
    // Two counts are needed: for "a\nb\n" roh has three lines and anzahl is 2, as MemoLines leaves
    // out the empty last one. Callers number by anzahl; roh shows whether the text ends in a
    // break.
    const std::vector<TMemozeile> roh = Rohzeilen(memo);
    const int anzahl = static_cast<int>(MemoLines(memo).size());
    // A range past the end shrinks to an empty one at the end: with 3 lines, 5 to 6 becomes 3 to
    // 3, so new lines are appended and a removal does nothing.
    von = std::clamp(von, 0, anzahl);
    bis = std::clamp(bis, von, anzahl);
    QTextCursor cursor(memo.document());
    cursor.beginEditBlock();
    if (von == bis) {
        // Nothing goes: the new lines come before line von, or at the end.
        if (neu.empty()) {
        } else if (von < anzahl) {
            cursor.setPosition(roh[static_cast<std::size_t>(von)].Anfang);
            cursor.insertText(Zusammen(neu) + u'\n');
        } else {
            cursor.movePosition(QTextCursor::End);
            // After a last line break the document ends in an empty line of its own.
            const bool offen = static_cast<int>(roh.size()) > anzahl;
            cursor.insertText((offen || anzahl == 0 ? QString() : QStringLiteral("\n")) + Zusammen(neu));
        }
    } else {
        const TMemozeile& erste = roh[static_cast<std::size_t>(von)];
        const TMemozeile& letzte = roh[static_cast<std::size_t>(bis - 1)];
        int anfang = erste.Anfang;
        int ende = letzte.Anfang + letzte.Laenge;
        if (neu.empty()) {
            // The lines go with one line break: the one after them, or the one before.
            if (bis < static_cast<int>(roh.size()))
                ende = roh[static_cast<std::size_t>(bis)].Anfang;
            else if (von > 0)
                anfang = roh[static_cast<std::size_t>(von - 1)].Anfang + roh[static_cast<std::size_t>(von - 1)].Laenge;
        }
        cursor.setPosition(anfang);
        cursor.setPosition(ende, QTextCursor::KeepAnchor);
        cursor.insertText(Zusammen(neu));
    }
    cursor.endEditBlock();
}

void AendereZeilen(QPlainTextEdit& memo, const std::vector<TZeilenaenderung>& aenderungen)
{
    using TArt = TZeilenaenderung::TArt;
    // Zeile counts from 1. Each change meets the memo as the ones before it left it, so a removal
    // moves up the lines that later changes name.
    for (const TZeilenaenderung& a : aenderungen) {
        switch (a.Art) {
        case TArt::Ersetze:
            ErsetzeZeilen(memo, a.Zeile - 1, a.Zeile, {a.Text});
            break;
        case TArt::Entferne:
            ErsetzeZeilen(memo, a.Zeile - 1, a.Zeile, {});
            break;
        case TArt::HaengeAn:
            ErsetzeZeilen(memo, static_cast<int>(MemoLines(memo).size()), static_cast<int>(MemoLines(memo).size()), {a.Text});
            break;
        }
    }
}

void SetzeZeilen(QPlainTextEdit& memo, const Zeilen& zeilen)
{
    const Zeilen jetzt = Utf8Lines(MemoLines(memo));
    std::size_t vorn = 0;
    while (vorn < jetzt.size() && vorn < zeilen.size() && jetzt[vorn] == zeilen[vorn])
        ++vorn;
    // Equal lists leave the document untouched, so no textChanged goes out.
    if (vorn == jetzt.size() && vorn == zeilen.size())
        return;
    std::size_t hinten = 0;
    while (hinten < jetzt.size() - vorn && hinten < zeilen.size() - vorn
           && jetzt[jetzt.size() - 1 - hinten] == zeilen[zeilen.size() - 1 - hinten])
        ++hinten;
    ErsetzeZeilen(memo, static_cast<int>(vorn), static_cast<int>(jetzt.size() - hinten),
                  Zeilen(zeilen.begin() + static_cast<std::ptrdiff_t>(vorn),
                         zeilen.end() - static_cast<std::ptrdiff_t>(hinten)));
}
