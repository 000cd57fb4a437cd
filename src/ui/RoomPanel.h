#pragma once
// The panel "Löpnr rum" on "Indata": the shown room's number with the room stepper
// (RoomStepper, also Page Up and Page Down), "Sök", "Radera rum" and "NYTT RUM". Disabled
// while no project is open.

#include "ui/PageLayout.h"

#include <QGroupBox>

#include <functional>

namespace aurelix::ui {

class RoomPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit RoomPanel(PageContext context, QWidget *parent = nullptr);

    // Nummer, and the stepper at `nummer` of `roomCount`.
    void showNumber(int nummer, int roomCount);
    // A step as the stepper's arrows ask for it: +1 up, -1 down.
    void stepRoom(int delta);
    // "NYTT RUM" runs this first: the typed silencer and terminal join the catalogues.
    void setBeforeNewRoom(std::function<void()> step) { beforeNewRoom_ = std::move(step); }

  signals:
    void searchClicked(); // "Sök"
    // A room was deleted or inserted: the user goes on with its name.
    void roomReplaced();

  private:
    PageContext ctx_;
    QLineEdit *Nummer;
    UpDown *RoomStepper;
    QPushButton *SoekButton, *RaderaRumButton, *NyttRumButton;
    std::function<void()> beforeNewRoom_;
};

} // namespace aurelix::ui
