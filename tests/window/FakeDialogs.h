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

    // Shown texts, in order.
    QStringList messages;
    QStringList errors;
    QList<InputCall> inputs;
    QList<TDateiDialog> fileDialogs; // the settings each file dialog started with

    // Answers; an empty queue means Cancel.
    QQueue<QString> inputAnswers;
    QQueue<QString> fileAnswers;

    void Message(QWidget*, const QString& text) override { messages << text; }

    QString Input(QWidget*, const QString& caption, const QString& prompt, const QString& defaultAnswer) override
    {
        inputs << InputCall{caption, prompt, defaultAnswer};
        return inputAnswers.isEmpty() ? defaultAnswer : inputAnswers.dequeue();
    }

    bool OpenFile(QWidget*, TDateiDialog& dialog) override { return AnswerFile(dialog); }
    bool SaveFile(QWidget*, TDateiDialog& dialog) override { return AnswerFile(dialog); }

    void Error(QWidget*, const QString& message) override { errors << message; }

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
