#pragma once
// The group "Dondata ljudalstring" on "Indata": the room's terminal (maker, type, sound
// power, flow, throttling and pressures), its attenuation and correction per band, where it
// sits (the placement picture and the directivity Q) and how many there are.

#include "core/ProjectData.h"
#include "ui/PageLayout.h"

#include <QGroupBox>

#include <functional>

class QComboBox;

namespace aurelix::ui {

class PlacementPicture;
class StringGrid;

class TerminalGroup : public QGroupBox {
    Q_OBJECT
  public:
    // `filterIndex` tells which correction cells the weighting filter requires.
    TerminalGroup(PageContext context, std::function<int()> filterIndex, QWidget *parent = nullptr);

    // The terminal's fields of a room record, in and out.
    void readInto(TRoomData &room) const;
    void showRoom(const TRoomData &room);
    // The fields of a new room.
    void reset();
    void commitEdits();
    // The red marking of the room check; `room` is what the controls hold.
    void markMissing(const TRoomData &room);
    // Entering "Indata": a missing Q is red.
    void enter();
    void fitColumns();
    // The filter changed which correction cells are required.
    void repaintCorrections();

    // The directivity check: Q is one of 1, 2, 4 and 8, or emptied.
    void QChange();
    // A press on the placement picture chooses the directivity Q of that spot.
    void placementPictureMouseDown(int x, int y);

    // The terminal row and its band rows, as drops and the catalogue window need them.
    StringGrid *donDataGrid() const { return DonDataGrid; }
    StringGrid *korrektionGrid() const { return KorrektionGrid; }

  signals:
    // The focus left the group for another control of the window (GroupBox7Exit).
    void groupExit();

  private:
    PageContext ctx_;
    std::function<int()> filterIndex_;
    StringGrid *DonDataGrid;
    StringGrid *KorrektionGrid;
    PlacementPicture *placementPicture;
    QComboBox *Q;
    SpinEdit *AntalDon;
};

} // namespace aurelix::ui
