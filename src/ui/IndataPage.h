#pragma once
// The tab "Indata": the shown room. Its name and terminal kinds, the room's acoustic data
// (dimensions, absorption, room type, filter, permitted level), the terminal with its
// correction grid and placement picture, the attenuation list, and the room panel that
// steps, searches, deletes and inserts rooms. It reads and shows the room record and applies
// the room rules of core/ as the user types.

#include "core/ProjectData.h"
#include "ui/PageLayout.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;

namespace aurelix {
class TextGrid;
class DampningsErrorCells;
struct DropSource;
struct RoomDropGrids;
enum class CatalogueListKind;
enum class DropTarget;
} // namespace aurelix

namespace aurelix::ui {

class CatalogueHolder;
class RoomPanel;
class RoomSearchDialog;
class StringGrid;
class TerminalGroup;

class IndataPage : public QWidget {
    Q_OBJECT
  public:
    IndataPage(PageContext context, QWidget *parent = nullptr);
    ~IndataPage() override;

    // The room as the controls hold them, and after committing the grids' edits with the
    // attenuation list at its full 50 data rows, as a store writes it.
    TRoomData roomFromWindow() const;
    TRoomData roomFields();
    // Fills the controls from a stored room (core/RoomLoad applied for `system`), then runs
    // what follows a load: the sum row, the directivity check, the room type's caption.
    void showRoom(const TRoomData &stored, int system);
    // NollStaellIndata: the fields of a new room.
    void NollStaellIndata();
    // The room input check with its red marking: true when something is missing.
    bool KontrolleraIndata();
    // What entering the tab does: the directivity marking, the sum row, a room type, focus.
    void enter();
    void fitColumns();

    // The room panel (RoomPanel): Nummer and the room stepper.
    void showNumber(int nummer, int roomCount);
    void setRoomPanelEnabled(bool enabled);
    bool roomPanelEnabled() const;
    // Page Up (+1) and Page Down (-1) step as the room stepper's arrows do.
    void stepRoom(int delta);

    // The attenuation list's sum row, as the summary needs it: commits an edit and sums the
    // rows shown. Throws when a cell does not convert.
    void sumAttenuationList();
    const TextGrid &attenuationList() const;

    // The weighting filter's rules (captions, required correction cells).
    void FilterClick();
    // The general data's system: a supply system checks "Tilluftsdon", exhaust "Frånluftsdon".
    void followSystem(int system);
    void setSystemSource(std::function<int()> source) { systemIndex_ = std::move(source); }

    // ---- the catalogue window and the room search (IndataPageAttenuation.cpp) ----
    // The main window's catalogue lists and window (the window is shown beside it while a grid
    // of the terminal or the attenuation list has the focus) and its room-search dialog
    // ("Sök-kopiera").
    void attachCatalogue(CatalogueHolder *catalogue,
                         std::function<RoomSearchDialog *()> roomSearch);
    // A project was opened or created: its catalogues (missing files are created).
    void projectOpened(const QString &projectPath);
    // Another tab than "Indata" was chosen.
    void leave();
    // A catalogue row dropped on row `targetRow` of `target`: what the drop event and the
    // catalogue window's double-click run. The room is stored when the entry was placed.
    void dropFromCatalogue(CatalogueListKind kind, int sourceRow, DropTarget target, int targetRow);
    bool acceptsDrop(CatalogueListKind kind, int sourceRow, DropTarget target, int targetRow);
    const DampningsErrorCells &attenuationMarks() const { return *marks_; }

  signals:
    void searchClicked(); // "Sök" in the room panel
    void copyRoomClicked(); // "Sök" in the group "Kopiera"
    void filterCaptionChanged(const QString &caption);
    void roomNameChanged(const QString &name);

  private:
    void buildLayout();
    void connectHandlers();

    void RumTypRadioGroupClick();
    void StandardRumClick(int index);
    // Length, width, height and alpha give the room's absorption area in m² Sabine.
    void RecomputeSabine();
    void BreddChange();
    void HojdChange();
    void SabineChange();
    // Dimensions and mean alpha whose text is present but does not convert are red.
    void markUnreadableNumbers();
    void DecimalExit(QLineEdit *edit);
    void TilluftdonClick();
    void FranluftdonClick();
    void RumsNrNamnChange();
    void summeraDampningsGrid();

    void connectAttenuationList();
    RoomDropGrids dropGrids();
    DropSource dropSource(CatalogueListKind kind, int sourceRow) const;
    void showError(const std::optional<std::string> &error);
    bool dampningsGridHasFocus() const;
    void markAttenuationList();
    void placeFromCatalogue(CatalogueListKind kind, int row);
    void DampningsGridSelectCell(int col, int row);
    void DampningsGridExit();
    void DampningsGridSetEditText();
    void InfogaRadSpeedButtonClick();
    void RaderaRadSpeedButtonClick();
    void kopierMtrlSpeedButtonClick();
    void GroupBox7Exit();
    void offerTypedComponents();
    void offerTypedSilencer();

    PageContext ctx_;
    std::function<int()> systemIndex_;
    QLineEdit *RumsNrNamn, *Utrymme;
    QCheckBox *Tilluftdon, *Franluftdon;
    QLineEdit *Langd, *Bredd, *Hojd, *Absorption, *Sabine;
    RadioGroup *RumTypRadioGroup;
    QComboBox *StandardRum;
    RadioGroup *Filter;
    SpinEdit *MaxLjudLevel, *Distans;
    QLabel *dBFilter;
    QPushButton *KopieraSoekButton;
    TerminalGroup *terminal_; // "Dondata ljudalstring"
    StringGrid *DampningsGrid;
    QPushButton *InfogaRadSpeedButton, *RaderaRadSpeedButton, *kopierMtrlSpeedButton;
    RoomPanel *roomPanel_; // "Löpnr rum"
    CatalogueHolder *catalogue_ = nullptr;
    std::function<RoomSearchDialog *()> roomSearch_; // built on first use

    std::unique_ptr<DampningsErrorCells> marks_; // ErrorCellsDampningsGrid
    int dampningsRow_;                           // the list's row before a cell selection
};

} // namespace aurelix::ui
