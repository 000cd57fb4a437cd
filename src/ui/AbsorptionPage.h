#pragma once
// The tab "Absoption": a room's absorption area in m² Sabine from its surfaces and the
// absorption data of a chosen file. The controls keep their names so the calculation can be
// wired to them.

#include "ui/PageLayout.h"

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;

namespace aurelix::ui {

class StringGrid;

class AbsorptionPage : public QWidget {
    Q_OBJECT
  public:
    explicit AbsorptionPage(QWidget *parent = nullptr);

    // The absorption data files to choose from; the first is chosen.
    void setDataFiles(const std::vector<std::string> &names);
    // What entering the tab does: the surface grid's first cell takes the focus.
    void enter();
    void fitColumns();

  private:
    QComboBox *AbsorpDataComboBox;
    StringGrid *AbsorpGrid, *YtGrid;
    QPushButton *CalcSabine, *RaderaAbsYta, *InfogaAbsYta, *UtskriftAbs;
    QLineEdit *M2Sabine, *Rumsnamn;
};

} // namespace aurelix::ui
