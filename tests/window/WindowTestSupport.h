#pragma once

#include "core/TestGraphs.h"
#include "ui/hauptfenster/Unit1.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

// Reaching the window's parts the way a user does: by what they show.
namespace window {

// A memo's text for ANSI lines that need no conversion.
inline QString MemoText(const Zeilen& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromLatin1(line);
    return text.join(u'\n');
}

// The default graph as the memos show it, and its file.
inline const QString DefaultNodes = MemoText(DefaultNodeLines);
inline const QString DefaultEdges = MemoText(DefaultEdgeLines);
inline const QByteArray DefaultFileBytes = QByteArray::fromStdString(DefaultFile);

inline QPlainTextEdit* Memo(TForm1& form, const char* name)
{
    return form.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
}

// Both memos' texts, the nodes before the "|".
inline QString Memos(TForm1& form)
{
    return Memo(form, "M_Knoten")->toPlainText() + u'|' + Memo(form, "M_Kanten")->toPlainText();
}

// Replaces the text of both memos as if typed.
inline void SetGraph(TForm1& form, const QString& nodes, const QString& edges)
{
    Memo(form, "M_Knoten")->setPlainText(nodes);
    Memo(form, "M_Kanten")->setPlainText(edges);
}

inline QAction* Item(TForm1& form, const char* name)
{
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// Chooses a menu item as a user does.
inline void Choose(TForm1& form, const char* name)
{
    QAction* item = Item(form, name);
    QVERIFY2(item, name);
    item->trigger();
}

// A file's bytes; "(none)" when it cannot be read.
inline QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Column and row as the grid shows them, header cells at 0.
inline QString Cell(TForm1& form, int column, int row)
{
    return form.findChild<QTableWidget*>(QStringLiteral("SG_Matrix"))->item(row, column)->text();
}

// The PDF's pages as pdftotext reads them.
inline QStringList PdfSeiten(const QString& pdf)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty())
        return {QStringLiteral("pdftotext fehlt (Debian: poppler-utils, in tools/packages.txt)")};
    QProcess p;
    p.start(programm, {pdf, QStringLiteral("-")});
    p.waitForFinished();
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    // pdftotext ends the last page with a form feed too.
    if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

} // namespace window
