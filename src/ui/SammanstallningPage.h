#pragma once
// The tab "Sammanställning": the shown room's input summary and calculation result with its
// band chart, the summary stepper (SummaryStepper) and "&Sök" to move between rooms, and the
// print controls.

#include "core/ProjectData.h"
#include "core/RoomCalc.h"
#include "ui/PageLayout.h"

#include <QWidget>

class QCheckBox;
class QTabWidget;
class QToolButton;

namespace aurelix {
class TextGrid;
struct RoomSummaryResult;
} // namespace aurelix

namespace aurelix::ui {

class BandChart;
class StringGrid;

class SammanstallningPage : public QWidget {
    Q_OBJECT
  public:
    SammanstallningPage(PageContext context, QWidget *parent = nullptr);

    // VisaIndata and VisaResultat for the room and general data shown, with the attenuation
    // list's sums `dampning`; the calculation's messages are shown. Returns where the text
    // that stopped the calculation came from (empty when none did or it is unknown).
    TextSource VisaSammanstallning(const TGeneralData &general, const TRoomData &room,
                                   const TextGrid &dampning, CalcState &state);
    // A summary computed elsewhere (a room being printed), shown without its messages.
    void showSummary(const TRoomData &room, const RoomSummaryResult &summary);
    // Empties the summary: no result from sums that do not belong to the list.
    void clearSummary();
    // "Skriv ut alla rum" is ticked.
    bool printAllRooms() const;

    void setNumber(int nummer);
    void setRoomName(const QString &name);
    void setFilterCaption(const QString &caption);
    void setSteppingEnabled(bool enabled);
    bool steppingEnabled() const;
    void fitColumns();

  signals:
    void searchClicked(); // "&Sök"
    void printClicked();  // "&Print"

  private:
    PageContext ctx_;
    QToolButton *SummaryStepperUp, *SummaryStepperDown;
    QLineEdit *LopNr, *RumsNamnSammanst, *LwDon;
    QPushButton *SoekSammanButton, *UtskriftsButton;
    QCheckBox *SkrivAlltCheckBox;
    QLabel *ResultDbDon;
    QTabWidget *SammanPages;
    StringGrid *SammanIndatGrid, *SammanResultatGrid;
    BandChart *ResultatChart;
};

} // namespace aurelix::ui
