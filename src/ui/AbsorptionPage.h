#pragma once
// The tab "Absoption": a room's absorption area in m² Sabine from its surfaces and the
// absorption data of a chosen file. The controls keep their names so the calculation can be
// wired to them.

#include "auxcalc/SurfaceAbsorption.h"
#include "reports/AuxReports.h"
#include "ui/AuxDialogPrompts.h"
#include "ui/PageLayout.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace aurelix::ui {

class StringGrid;

class AbsorptionPage : public QWidget {
    Q_OBJECT
  public:
    // `folders`: where the absorption data files are, shipped ones first.
    AbsorptionPage(PageContext context, std::vector<std::filesystem::path> folders,
                   QWidget *parent = nullptr);
    ~AbsorptionPage() override;

    // The absorption data files to choose from; the first is chosen.
    void setDataFiles(const std::vector<std::string> &names);
    // What entering the tab does: the chosen file is loaded again (DataChanged cleared) and
    // the surface grid's first cell takes the focus.
    void enter();
    void fitColumns();
    void setReportJobSource(std::function<reports::AuxReportJob()> source) {
        reportJob_ = std::move(source);
    }

    // What an entry dragged from AbsorpGrid carries: its row number.
    static const QString EntryMimeType;

    // HamtaAbsoptionsData for the chosen name.
    void HamtaAbsoptionsData();
    void CalcSabineClick();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void wire();
    void showResult();
    bool ytGridHasFocus() const;
    bool acceptsDrag(const QPoint &pos, int &targetRow) const;
    void UtskriftAbsClick();

    PageContext ctx_;
    std::vector<std::filesystem::path> folders_;
    AuxDialogPrompts prompts_;
    std::unique_ptr<SurfaceTable> table_;
    std::function<reports::AuxReportJob()> reportJob_;
    int ytCol_ = 0, ytRow_ = 1; // the surface grid's current cell before a change
    int dragRow_ = -1;          // the AbsorpGrid row pressed last
    QPoint pressPos_;
    std::array<QLineEdit *, 6> BandSabine{};

    QComboBox *AbsorpDataComboBox;
    StringGrid *AbsorpGrid, *YtGrid;
    QPushButton *CalcSabine, *RaderaAbsYta, *InfogaAbsYta, *UtskriftAbs;
    QLineEdit *M2Sabine, *Rumsnamn;
};

} // namespace aurelix::ui
