#pragma once
// The tab "Övriga beräkningar": the auxiliary calculations that are not stored with the
// project. A wall's resulting Rw from its parts, Rw for a new area, the sound pressure at
// other reference conditions, and the outdoor level from several sources. The controls keep
// their names so the calculations can be wired to them.

#include "auxcalc/OutdoorSources.h"
#include "auxcalc/RefConversion.h"
#include "auxcalc/RwNewArea.h"
#include "auxcalc/WallRw.h"
#include "reports/AuxReports.h"
#include "ui/AuxDialogPrompts.h"
#include "ui/PageLayout.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QListWidget;
class QToolButton;

namespace aurelix::ui {

class DirectivityPicture;
class ReferenceCurveWindow;
class StringGrid;

class OvrigaBerakningarPage : public QWidget {
    Q_OBJECT
  public:
    explicit OvrigaBerakningarPage(PageContext context, QWidget *parent = nullptr);
    ~OvrigaBerakningarPage() override;

    // What entering the tab does: the wall grid's first data cell is current.
    void enter();
    void fitColumns();
    // Enter on this tab with `focus` focused: the calculation of that control, its open
    // cell edit committed first. False when the control has none.
    bool enterPressed(QWidget *focus);
    // The header of the printed reports (project, general data, print settings).
    void setReportJobSource(std::function<reports::AuxReportJob()> source) {
        reportJob_ = std::move(source);
    }
    // Built when "Ljudkurva" is first ticked.
    ReferenceCurveWindow *referenceCurveWindow();

    void RwCalcButtonClick();
    void RwNyClick();
    void RefCalcButtonClick();
    void AvstCalcButtonClick();

  private:
    void wireWall();
    void wireNewArea();
    void wireRef();
    void wireOutdoor();
    void showWallResults();
    void showDiffRw(bool visible);
    void showAreaPanel();
    void showRef(const std::array<bool, RefFieldCount> &red);
    void showOutdoorResults();
    void UtskriftRWClick();
    void UtskriftUtomhusClick();

    PageContext ctx_;
    AuxDialogPrompts prompts_;
    std::unique_ptr<WallGrid> wall_;
    std::unique_ptr<OutdoorGrid> outdoor_;
    RwAreaPanel area_;
    RefFields ref_;
    std::function<reports::AuxReportJob()> reportJob_;
    int rwCol_ = 1, rwRow_ = 1; // the wall grid's current cell before a change
    int avstCol_ = 0, avstRow_ = 2;
    bool reselecting_ = false;
    ReferenceCurveWindow *curveWindow_ = nullptr;
    DirectivityPicture *directivityPicture = nullptr;
    QListWidget *FattasRwListBox = nullptr;

    StringGrid *RwGrid;
    QPushButton *RwCalcButton, *RwInfogaSpeedButton, *RwRaderaSpeedButton, *UtskriftRW;
    QLineEdit *RumsnamnRW;
    QCheckBox *Ljudkurva;
    QGroupBox *DiffRwGroupBox;
    QLineEdit *DiamBef, *DiamNy, *AreaBef, *AreaNy, *RwBef, *RwNy;
    QLineEdit *RefGiven, *RefWanted, *DistGiven, *DistWanted, *dBWanted, *RefResult;
    QPushButton *RefCalcButton;
    StringGrid *AvstGrid;
    QToolButton *AvstCalcButton;
    QPushButton *AvstInfogaButton, *AvstRaderaButton, *UtskriftUtomhus;
    QLineEdit *dBAEdit, *dBBEdit, *dBCEdit;
};

} // namespace aurelix::ui
