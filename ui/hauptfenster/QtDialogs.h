/*
 * Implements the Dialogs interface with boxes over an owner window, so the main form needs only a
 * Dialogs reference; choices come back through the reference arguments, and the form goes on only
 * when the bool is true.
 */
#pragma once

#include "ui/gemeinsam/Dialogs.h"

class QtDialogs : public Dialogs {
public:
    void Message(QWidget* owner, const QString& text, const QString& details = {}) override;
    QString Input(QWidget* owner, const QString& caption, const QString& prompt,
                  const QString& defaultAnswer) override;
    bool OpenFile(QWidget* owner, TDateiDialog& dialog) override;
    bool SaveFile(QWidget* owner, TDateiDialog& dialog) override;
    void Error(QWidget* owner, const QString& message, const QString& details = {}) override;
    SaveAnswer AskSave(QWidget* owner, const QString& question) override;
    bool Print(QWidget* owner, QPrinter& printer) override;
    /* The form passes a copy of its settings and keeps it only on true. */
    bool Zufallsgraph(QWidget* owner, TZufallsvorgabe& vorgabe) override;
    bool Aufgabe(QWidget* owner, TAufgabenwahl& wahl) override;
    bool Arbeitsblatt(QWidget* owner, TBlattwahl& wahl) override;
    bool Moodle(QWidget* owner, TMoodlewahl& wahl) override;
    bool Folien(QWidget* owner, TFolienwahl& wahl) override;
    bool Konstruktion(QWidget* owner, std::vector<TBedingung>& bedingungen) override;
    void SetzeHilfe(std::function<void(QWidget* box)> hilfe) override;

private:
    /* Can be empty: the form's destructor clears it because its callback captures the form, and
       calling an empty std::function throws. */
    std::function<void(QWidget*)> hilfe_;
};
