#pragma once
// The room-search dialog: a room number ("Löpnummer"), a name to look for ("Sök") with the
// names found ("Funna"), the check box "Sök strängar" and OK / Cancel. The window fills the
// lists and runs the search; the dialog keeps its fields consistent while the user types.

#include "project/ProjectSession.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace aurelix::ui {

class Dialogs;

class RoomSearchDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RoomSearchDialog(Dialogs *dialogs, QWidget *parent = nullptr);

    QComboBox *StrackNr = nullptr;       // the room number (its record index)
    QComboBox *RumsNamn = nullptr;       // the text to look for
    QComboBox *RumsNamnFunnet = nullptr; // the names found
    QCheckBox *SoekStrangarCheckBox = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *SoekBtn = nullptr;

    // Before a room search: caption "Sök rum", the number list emptied with `lastSearchNr`
    // in its field, all three lists simple edits, the found list emptied. The name field
    // keeps the text of the previous search.
    void PrepareRoomSearch(const QString &lastSearchNr);

    // A simple edit shows no list; a drop-down offers its items to pick from.
    static void SetSimpleStyle(QComboBox *combo);
    static void SetDropDownStyle(QComboBox *combo);
    static bool IsDropDown(const QComboBox *combo);
    // Adds an item to a list without touching the text in its field.
    static void AddListItem(QComboBox *combo, const QString &text);
    // Empties a list and its field.
    static void ClearList(QComboBox *combo);

    // DialogBoxRutin: runs the prepared search in the session's project; true when a room was
    // chosen, its number then in StrackNr and in the session's LastSearchNr.
    bool DialogBoxRutin(ProjectSession &session);

    // Shows the dialog modally and returns QDialog::Accepted or Rejected. Window tests
    // replace how it runs: the runner fills the fields as a user would and answers.
    using Runner = std::function<int(RoomSearchDialog &)>;
    void setRunner(Runner runner) { runner_ = std::move(runner); }
    int run();

  private:
    void StrackNrChange(const QString &text);
    void RumsNamnChange(const QString &text);
    void RumsNamnFunnetChange(int index);

    Dialogs *dialogs_;
    Runner runner_;
};

} // namespace aurelix::ui
