#pragma once

#include "ui/Dialogs.h"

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

    // Answers; an empty queue means Cancel, except for the question before
    // typed lists are lost, which the user then answers with "Verwerfen".
    QQueue<QString> inputAnswers;
    QQueue<QString> fileAnswers;
    QQueue<SaveAnswer> saveAnswers;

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

private:
    bool AnswerFile(TDateiDialog& dialog)
    {
        fileDialogs << dialog;
        if (fileAnswers.isEmpty())
            return false;
        dialog.FileName = fileAnswers.dequeue();
        return true;
    }
};
