#pragma once
// Every message box, question, file dialog and beep of the windows goes through Dialogs, so
// tests can script the answers and read the texts shown. QtDialogs is the real one.

#include "core/Prompts.h"
#include "ui/ReportPdf.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace aurelix::ui {

enum class Answer { Yes, No, Cancel };

// Options of an open or save dialog, named after what the windows ask for.
struct FileDialogRequest {
    QString title;
    QString filter;      // "Indata filer (*.adi)|*.adi|Alla filer (*.*)|*.*"
    QString startFolder; // empty: the toolkit's choice
    QString fileName;    // proposed name
    bool mustExist = false;
    bool confirmCreate = false;    // open dialog: ask before creating a name that does not exist
    bool confirmOverwrite = false; // save dialog: ask before replacing an existing file
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // One OK button each.
    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;

    // Confirmations. Buttons name the answers offered; the first is the default.
    virtual Answer askYesNo(const QString &text) = 0;
    virtual Answer askYesCancel(const QString &text) = 0;
    virtual Answer askYesNoCancel(const QString &text) = 0;

    // Empty when the user cancelled.
    virtual QString openFileName(const FileDialogRequest &request) = 0;
    virtual QString saveFileName(const FileDialogRequest &request) = 0;

    // The print dialog (a printer, or "print to file" as PDF), then the pages in a preview
    // from which they are printed. False when the user cancelled either; `draw` may run
    // more than once.
    virtual bool printReport(const ReportDrawing &draw) = 0;

    virtual void beep() = 0;
};

// The prompts of the code without windows, shown through `dialogs`: the one place where
// their texts become message boxes.
class DialogPrompts : public Prompts {
  public:
    explicit DialogPrompts(Dialogs *dialogs) : dialogs_(dialogs) {}
    void beep() override { dialogs_->beep(); }
    void information(const std::string &text) override;
    void error(const std::string &text) override;
    bool askYesNo(const std::string &text) override;

  private:
    Dialogs *dialogs_;
};

// The Delphi-style filter "Text|pattern|Text|pattern" as a Qt name filter list.
QStringList NameFiltersFromVclFilter(const QString &filter);

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget *parent) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    Answer askYesNo(const QString &text) override;
    Answer askYesCancel(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    bool printReport(const ReportDrawing &draw) override;
    void beep() override;

  private:
    QWidget *parent_;
};

} // namespace aurelix::ui
