/*
 * Adapts the side calculations' prompt interface to the window's Dialogs. Each question becomes a
 * QString, is asked through the dialogs, and the Answer is mapped back to a PromptAnswer; beeps
 * pass straight through.
 */
#pragma once
// The questions of the side calculations shown through the window's Dialogs.

#include "auxcalc/AuxPrompts.h"
#include "ui/Dialogs.h"

namespace aurelix::ui {

class AuxDialogPrompts : public AuxPrompts {
  public:
    explicit AuxDialogPrompts(Dialogs &dialogs) : dialogs_(dialogs) {}
    void beep() override { dialogs_.beep(); }
    PromptAnswer askYesCancel(const std::string &question) override {
        return of(dialogs_.askYesCancel(QString::fromStdString(question)));
    }
    PromptAnswer askYesNoCancel(const std::string &question) override {
        return of(dialogs_.askYesNoCancel(QString::fromStdString(question)));
    }

  private:
    // Any Answer other than Yes or No becomes Cancel.
    static PromptAnswer of(Answer a) {
        return a == Answer::Yes  ? PromptAnswer::Yes
               : a == Answer::No ? PromptAnswer::No
                                 : PromptAnswer::Cancel;
    }
    Dialogs &dialogs_;
};

} // namespace aurelix::ui
