#pragma once
// "Sök isolering / dimension": finds a duct size in the catalogue window's duct list by its
// lining and one or both sides, and scrolls the list to it. Stays on top, does not block;
// Enter anywhere acts as "Sök".

#include "core/NumberFormat.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace aurelix::ui {

class Dialogs;
class StringGrid;

class DimensionSearchWindow : public QDialog {
    Q_OBJECT
  public:
    // `kanalGrid` is the duct list searched; `anchor` the catalogue window it is placed by.
    DimensionSearchWindow(StringGrid *kanalGrid, Dialogs *dialogs, NumberFormat fmt,
                          QWidget *anchor);

    static QString Caption() { return QStringLiteral("Sök isolering / dimension"); }

    QComboBox *liningCombo = nullptr;    // "Isolering"
    QLineEdit *firstSideEdit = nullptr;  // "kanalsida"
    QLineEdit *secondSideEdit = nullptr; // "kanalsida", enabled once the first side has text
    QPushButton *SearchDim = nullptr;    // "Sök"

    // On every activation: fills the lining list when its text is empty, shows its first
    // item and takes its place by the catalogue window.
    void FormActivate();
    void firstSideEditChange(const QString &text);
    void SearchDimClick();

  protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

  private:
    StringGrid *kanalGrid_;
    Dialogs *dialogs_;
    NumberFormat fmt_;
    QWidget *anchor_;
};

} // namespace aurelix::ui
