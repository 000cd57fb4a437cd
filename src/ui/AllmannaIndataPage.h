#pragma once
// The tab "Allmänna Indata": the plant's general data (names, signature, dates, system,
// sound from the duct system) and the fan with its octave-band sound power. It reads and
// shows the general record and applies the fan rules of core/ as the user types.

#include "core/FanSound.h"
#include "core/ProjectData.h"
#include "ui/PageLayout.h"

#include <QWidget>

class QCheckBox;
class QFrame;

namespace aurelix::ui {

class StringGrid;

class AllmannaIndataPage : public QWidget {
    Q_OBJECT
  public:
    AllmannaIndataPage(PageContext context, QWidget *parent = nullptr);

    // The general data as the controls hold them, and after committing a grid edit.
    TGeneralData generalFromWindow() const;
    TGeneralData generalFields();
    // Fills the controls from a stored general record (core/RoomLoad applied).
    void showGeneral(const TGeneralData &stored);
    void setDatum(const std::string &text);
    void setRevDatum(const std::string &text);
    int systemIndex() const;
    // NollStaellAllmData: empties the fan fields and the fan's spectrum.
    void NollStaellAllmData();
    // The general input check with its red marking: true when something is missing.
    bool KontrolleraAllmIndata();
    // What entering the tab does: a missing fan choice shows "Katalogdata".
    void enter();
    void fitColumns();

    // "AMCA till ISO": adds the AMCA correction to the fan's spectrum.
    void AddAMCAButtonClick();

  signals:
    // The user chose a system: supply ("Tilluft") is 0, exhaust ("Frånluft") is 1.
    void systemClicked(int index);

  private:
    QFrame *buildKanalLjudPanel();
    void SystemClick();
    void LjudKanalSystemChange();
    void LjudtabellClick();
    void FanRadioGroupClick();
    void LuftflowExit();
    void LuftflowChange();
    void TryckChange();
    void LwTotChange();
    void FlaktDataGridSetEditText();
    FanTexts fanTexts() const;

    PageContext ctx_;
    QGroupBox *AnlGroup, *SignaturGroup;
    QLineEdit *Anl1, *Anl2, *Signatur, *Datum, *RevDatum, *LjudKanalSystem;
    RadioGroup *System;
    QCheckBox *Ljudtabell;
    QFrame *KanalLjudPanel;
    QLineEdit *Fabrikat, *Typ, *Storlek, *Luftflow, *Varvtal, *Tryck, *LwTot;
    StringGrid *FlaktDataGrid, *AMCAGrid;
    RadioGroup *FanRadioGroup;
    QPushButton *AddAMCAButton;
};

} // namespace aurelix::ui
