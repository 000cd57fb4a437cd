#pragma once
// The tab "Övriga beräkningar": the auxiliary calculations that are not stored with the
// project. A wall's resulting Rw from its parts, Rw for a new area, the sound pressure at
// other reference conditions, and the outdoor level from several sources. The controls keep
// their names so the calculations can be wired to them.

#include "ui/PageLayout.h"

#include <QWidget>

class QCheckBox;
class QToolButton;

namespace aurelix::ui {

class StringGrid;

class OvrigaBerakningarPage : public QWidget {
    Q_OBJECT
  public:
    explicit OvrigaBerakningarPage(QWidget *parent = nullptr);

    // What entering the tab does: the wall grid's first data cell is current.
    void enter();
    void fitColumns();

  private:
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
    QPushButton *AvstInfogaButton, *AvstRaderaButton, *UtskriftAvst;
    QLineEdit *dBAEdit, *dBBEdit, *dBCEdit;
};

} // namespace aurelix::ui
