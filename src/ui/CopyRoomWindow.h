#pragma once
// "Aurelix - Kopiera rum från annan fil": lists the rooms of another project file and copies
// the room data of a double-clicked room into the room shown on "Indata". It stays on top of
// the main window without blocking it.

#include "project/RoomCopy.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace aurelix::ui {

class Dialogs;
class MainWindow;
class StringGrid;

class CopyRoomWindow : public QWidget {
    Q_OBJECT
  public:
    // `target` gives the shown room's fields; `startFolder` the open project's folder (or
    // where open dialogs start without one).
    CopyRoomWindow(Dialogs *dialogs, std::function<RoomCopyTarget &()> target,
                   std::function<QString()> startFolder, QWidget *parent);

    // KopieraRumButtonClick: show the window (raised when already shown).
    void showWindow();
    // OpenButtonClick ("Öppna"): choose a project file and list its rooms.
    void OpenButtonClick();
    // HamtaRumsData: list the rooms of `file`.
    void HamtaRumsData(const QString &file);
    // RumsDataGridDblClick for a grid row.
    void RumsDataGridDblClick(int row);
    // Kolumn: column 1 as wide as "XXXXXXXXXXXXXXX" + 10, columns 2 to 10 hidden, column 0
    // the rest.
    void Kolumn();

    int listedRooms() const { return listedRooms_; }

  protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    Dialogs *dialogs_;
    std::function<RoomCopyTarget &()> target_;
    std::function<QString()> startFolder_;
    QPushButton *OpenButton;
    QLabel *Path;
    StringGrid *RumsDataGrid;
    int listedRooms_ = 0;
};

// The main window's copy window, created once: "Sök" in the group "Kopiera" on "Indata"
// shows it, and a copy goes into the room the page shows.
CopyRoomWindow *CreateCopyRoomWindow(MainWindow *main);

// The room fields of the "Indata" page by their names; each value is set as a user's edit
// would set it, so the page's change handlers run (recalculation, DataChanged).
class IndataFieldsTarget : public RoomCopyTarget {
  public:
    explicit IndataFieldsTarget(QWidget *page) : page_(page) {}
    void setUtrymme(const std::string &text) override;
    void setLangd(const std::string &text) override;
    void setBredd(const std::string &text) override;
    void setHojd(const std::string &text) override;
    void setAbsorption(const std::string &text) override;
    void setStandardRum(const std::string &text) override;
    void setRumTyp(int index) override;
    void setSabine(const std::string &text) override;
    void setMaxLjudLevel(const std::string &text) override;
    void setFilter(int index) override;

  private:
    void setEdit(const char *name, const std::string &text);
    void setRadio(const char *name, int index);
    QWidget *page_;
};

} // namespace aurelix::ui
