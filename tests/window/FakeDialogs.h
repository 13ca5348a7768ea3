#pragma once

#include "ui/gemeinsam/Dialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QQueue>
#include <QStringList>

// Answers the window's dialogs as a test tells it and records what they showed.
class FakeDialogs : public Dialogs {
public:
    struct InputCall {
        QString caption, prompt, defaultAnswer;
    };

    // Shown texts, in order, and the details below each.
    QStringList messages;
    QStringList messageDetails;
    QStringList errors;
    QStringList errorDetails;
    QList<InputCall> inputs;
    QList<TDateiDialog> fileDialogs; // the settings each file dialog started with
    QStringList questions;
    QList<QPageLayout::Orientation> printDialogs; // the page as each print dialog found it
    QList<TZufallsvorgabe> zufallsdialoge;        // the settings each random graph dialog showed
    QList<TAufgabenwahl> aufgabendialoge;         // the choice each task dialog showed
    QList<TBlattwahl> blattdialoge;               // the settings each sheet dialog showed
    QList<TMoodlewahl> moodledialoge;             // the choice each Moodle dialog showed
    QList<TFolienwahl> foliendialoge;             // the choice each slides dialog showed

    // Answers; an empty queue means Cancel, except for the question before
    // typed lists are lost, which the user then answers with "Verwerfen".
    QQueue<QString> inputAnswers;
    QQueue<QString> fileAnswers;
    QQueue<int> filterAnswers; // the filter chosen with each file, when given
    QQueue<SaveAnswer> saveAnswers;
    // Where a print goes, as a PDF file; empty means Cancel.
    QString printFile;
    // The settings the user chooses in the random graph dialog; none means Cancel.
    QQueue<TZufallsvorgabe> zufallsantworten;
    // What the user chooses in the task and the sheet dialogs; none means Cancel.
    QQueue<TAufgabenwahl> aufgabenantworten;
    QQueue<TBlattwahl> blattantworten;
    QQueue<TMoodlewahl> moodleantworten;
    QQueue<TFolienwahl> folienantworten;
    // The conditions each construction dialog showed, and those chosen.
    QList<std::vector<TBedingung>> konstruktionsdialoge;
    QQueue<std::vector<TBedingung>> konstruktionsantworten;

    void Message(QWidget*, const QString& text, const QString& details = {}) override
    {
        messages << text;
        messageDetails << details;
    }

    QString Input(QWidget*, const QString& caption, const QString& prompt, const QString& defaultAnswer) override
    {
        inputs << InputCall{caption, prompt, defaultAnswer};
        return inputAnswers.isEmpty() ? defaultAnswer : inputAnswers.dequeue();
    }

    bool OpenFile(QWidget*, TDateiDialog& dialog) override { return AnswerFile(dialog); }
    bool SaveFile(QWidget*, TDateiDialog& dialog) override { return AnswerFile(dialog); }

    void Error(QWidget*, const QString& message, const QString& details = {}) override
    {
        errors << message;
        errorDetails << details;
    }

    SaveAnswer AskSave(QWidget*, const QString& question) override
    {
        questions << question;
        return saveAnswers.isEmpty() ? SaveAnswer::Discard : saveAnswers.dequeue();
    }

    bool Print(QWidget*, QPrinter& printer) override
    {
        printDialogs << printer.pageLayout().orientation();
        if (printFile.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        return true;
    }

    bool Zufallsgraph(QWidget*, TZufallsvorgabe& vorgabe) override
    {
        zufallsdialoge << vorgabe;
        if (zufallsantworten.isEmpty())
            return false;
        vorgabe = zufallsantworten.dequeue();
        return true;
    }

    bool Aufgabe(QWidget*, TAufgabenwahl& wahl) override { return Answer(aufgabendialoge, aufgabenantworten, wahl); }
    bool Arbeitsblatt(QWidget*, TBlattwahl& wahl) override { return Answer(blattdialoge, blattantworten, wahl); }
    bool Moodle(QWidget*, TMoodlewahl& wahl) override { return Answer(moodledialoge, moodleantworten, wahl); }
    bool Folien(QWidget*, TFolienwahl& wahl) override { return Answer(foliendialoge, folienantworten, wahl); }
    bool Konstruktion(QWidget*, std::vector<TBedingung>& bedingungen) override
    {
        return Answer(konstruktionsdialoge, konstruktionsantworten, bedingungen);
    }

private:
    template <class T>
    static bool Answer(QList<T>& shown, QQueue<T>& answers, T& value)
    {
        shown << value;
        if (answers.isEmpty())
            return false;
        value = answers.dequeue();
        return true;
    }

    bool AnswerFile(TDateiDialog& dialog)
    {
        fileDialogs << dialog;
        if (fileAnswers.isEmpty())
            return false;
        dialog.FileName = fileAnswers.dequeue();
        if (!filterAnswers.isEmpty())
            dialog.FilterIndex = filterAnswers.dequeue();
        return true;
    }
};
