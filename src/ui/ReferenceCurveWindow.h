#pragma once
// "Ljud och referenskurva": the floating diagram of the wall grid's current row, its
// measured octave curve, the fitted reference curve and, when asked for, the third-octave
// curve. Created once, shown and hidden by "Ljudkurva".

#include "auxcalc/RwFit.h"

#include <QWidget>

#include <functional>

class QCheckBox;

namespace aurelix::ui {

class ReferenceCurveWindow : public QWidget {
    Q_OBJECT
  public:
    // `diagram` gives the curves of the current row, with or without the third-octave curve.
    using DiagramSource = std::function<RwDiagramData(bool visaTerskurva)>;
    ReferenceCurveWindow(DiagramSource diagram, QWidget *parent);

    // RitaDiagram: the caption and the paint box follow the current row.
    void RitaDiagram();
    const RwDiagramData &shown() const { return data_; }

  signals:
    void closed();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    DiagramSource diagram_;
    RwDiagramData data_;
    QWidget *DiagramPaintBox;
    QCheckBox *TersCheckBox;
};

} // namespace aurelix::ui
