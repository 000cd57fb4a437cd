#pragma once
// Dialogs for window tests: answers and file names come from queues the test fills, and
// every text shown is recorded. An unexpected question fails loudly. A print that the test
// lets through is drawn onto a recording canvas.

#include "ui/Dialogs.h"

#include "reports/RecordingCanvas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace aurelix::ui::test {

class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        QString kind; // "information", "warning", "error", "question"
        QString text;
    };

    QList<Answer> answers;
    QStringList openNames; // "" cancels
    QStringList saveNames; // "" cancels
    QList<Shown> shown;
    QList<FileDialogRequest> fileRequests;
    int beeps = 0;
    QList<bool> printAnswers; // false cancels the print dialog
    std::vector<std::unique_ptr<reports::RecordingCanvas>> printed; // one per print let through
    // The print dialog's "print to file": a print let through is also written here as PDF.
    QString printToPdf;

    void information(const QString &text) override { shown.append({"information", text}); }
    void warning(const QString &text) override { shown.append({"warning", text}); }
    void error(const QString &text) override { shown.append({"error", text}); }
    Answer askYesNo(const QString &text) override { return ask(text); }
    Answer askYesCancel(const QString &text) override { return ask(text); }
    Answer askYesNoCancel(const QString &text) override { return ask(text); }
    QString openFileName(const FileDialogRequest &r) override {
        fileRequests.append(r);
        if (openNames.isEmpty())
            throw std::logic_error("unexpected open dialog: " + r.title.toStdString());
        return openNames.takeFirst();
    }
    QString saveFileName(const FileDialogRequest &r) override {
        fileRequests.append(r);
        if (saveNames.isEmpty())
            throw std::logic_error("unexpected save dialog");
        return saveNames.takeFirst();
    }
    bool printReport(const ReportDrawing &draw) override {
        if (printAnswers.isEmpty())
            throw std::logic_error("unexpected print dialog");
        if (!printAnswers.takeFirst())
            return false;
        printed.push_back(std::make_unique<reports::RecordingCanvas>());
        if (!draw(*printed.back()))
            return false;
        return printToPdf.isEmpty() || WriteReportPdf(printToPdf, draw);
    }
    void beep() override { ++beeps; }

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    bool showedText(const QString &part) const {
        for (const Shown &s : shown)
            if (s.text.contains(part))
                return true;
        return false;
    }

  private:
    Answer ask(const QString &text) {
        shown.append({"question", text});
        if (answers.isEmpty())
            throw std::logic_error("unexpected question: " + text.toStdString());
        return answers.takeFirst();
    }
};

} // namespace aurelix::ui::test
