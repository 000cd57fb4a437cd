#pragma once
// The catalogue window "AURELIX- Använt material": the project's terminals and silencers and
// the straight ducts and bends computed from the program folder's catalogues, in four tabs
// beside the room input. The lists and their rules live in components/ (CatalogueLists,
// DuctBendPanels); the window shows their grids, routes keys, clicks and drags to them and
// shows their messages.
//
// What the main window calls:
//   loadProject(ProjectPath)   after a project was opened or created (HamtaProdukt)
//   importFrom(Fil, don, ljud) the used-material import (ImportFil)
//   showForTerminals()         DonDataGrid or KorrektionGrid got the focus
//   showForSilencers()         DampningsGrid got the focus
//   closeWindow()              another tab than "Indata" was chosen
// and it listens to placeRequested() for a double-click or Enter on a list row.

#include "components/CatalogueLists.h"
#include "components/DuctBendLists.h"
#include "core/NumberFormat.h"
#include "ui/Dialogs.h"
#include "ui/StringGrid.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMetaType>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QDialog;
class QLineEdit;
class QMimeData;

Q_DECLARE_METATYPE(aurelix::CatalogueListKind)

namespace aurelix::ui {

class Dialogs;
class TabWidget;
class DimensionSearchWindow;
class BendInfoWindow;
class LengthInfoWindow;

// The mime type of a drag from a catalogue list: "<list> <col> <row>", list as
// CatalogueListKind's number. The drop targets read the entry through SourceCol/SourceRow.
inline const char *CatalogueDragMimeType = "application/x-aurelix-catalogue-row";

// One list of the window: a read-only string grid that starts a drag once the pointer has
// moved 4 pixels with the button held.
class CatalogueGrid : public StringGrid {
    Q_OBJECT
  public:
    static constexpr int DragDistance = 4;
    // Shows `shown`, which must outlive the grid.
    CatalogueGrid(CatalogueListKind kind, TextGrid &shown, QWidget *parent = nullptr);
    CatalogueListKind kind() const { return kind_; }

  signals:
    void dragStarting(int col, int row);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    CatalogueListKind kind_;
    QPoint pressPos_;
    int pressCol_ = -1, pressRow_ = -1;
};

// A label that acts on a click, red while the pointer is over it (the "Sök dim" and
// "Isolering" labels).
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    // Off for a label that keeps its own colour.
    void setHoverRed(bool on) { hoverRed_ = on; }
  signals:
    void pressed();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void setTextColor(const QColor &color);
    bool hoverRed_ = true;
};

class CatalogueWindow : public QWidget {
    Q_OBJECT
  public:
    // `parent` is the main window: the catalogue window stays on top of it and is placed
    // beside it. The first form keeps lists of its own; the second shows `lists`, kept by
    // the caller, which must outlive the window.
    CatalogueWindow(Dialogs *dialogs, QString programFolder, NumberFormat fmt,
                    QWidget *parent = nullptr);
    CatalogueWindow(CatalogueLists &lists, Dialogs *dialogs, QString programFolder,
                    NumberFormat fmt, QWidget *parent = nullptr);
    ~CatalogueWindow() override;

    static QString Caption() { return QStringLiteral("AURELIX- Använt material"); }

    // ---- the interface of the main window ----
    // HamtaProdukt for the project at `projectPath` (full path without extension): creates
    // missing .am1/.am2 files and loads both lists. Nothing for an empty path.
    void loadProject(const QString &projectPath);
    // ImportFil / KopieraProdukt: the ticked lists of the project at `fil` (no extension).
    void importFrom(const QString &fil, bool terminals, bool silencers);
    // Adding an entry typed in the room (rewrites the file and sorts).
    void addSilencer(const CatalogueRow &row);
    void addTerminal(const CatalogueRow &firstRow, const BandTexts &korrFaktor);
    // Show on the tab "Don" / "Ljuddämpare" without taking the focus from the main window.
    // `focusBack` is the main window's grid whose focus asked for it: a platform that
    // activates the window anyway gives the focus straight back to it.
    void showForTerminals(QWidget *focusBack = nullptr);
    void showForSilencers(QWidget *focusBack = nullptr);
    void closeWindow();

    // The list on the shown tab (what the drop targets ask "the list that has the focus").
    CatalogueListKind currentList() const;
    CatalogueGrid *grid(CatalogueListKind kind) const;

    // The cell where the last press (drag start) in any list was.
    int SourceCol() const { return lists_.SourceCol; }
    int SourceRow() const { return lists_.SourceRow; }

    CatalogueLists &lists() { return lists_; }
    DuctBendPanels &panels() { return panels_; }

    // Where the window goes beside the main window's frame `main` on the screen area
    // `available`: to its right, else below it, else over its right edge at its top.
    static QPoint PlaceBeside(const QRect &main, const QSize &own, const QRect &available);

    // ---- controls ----
    TabWidget *Tabs = nullptr;
    QWidget *Don = nullptr, *LjudDampare = nullptr, *RakKanal = nullptr, *Bojar = nullptr;
    CatalogueGrid *DonGrid = nullptr, *LjuddamparGrid = nullptr, *KanalGrid = nullptr,
                  *BojGrid = nullptr;
    QLineEdit *LangdKanal = nullptr;
    ClickLabel *SokDimLabel = nullptr;
    QCheckBox *IsolKanalCheck = nullptr;
    ClickLabel *InfoLabel = nullptr;
    QLineEdit *BojAntal = nullptr;
    ClickLabel *IsoleringLabel = nullptr;
    QCheckBox *InIsolCheckBox = nullptr, *UtIsolCheckBox = nullptr;
    // Built on first use: most sessions never open them.
    DimensionSearchWindow *dimensionSearch();
    BendInfoWindow *bendInfo();
    LengthInfoWindow *lengthInfo();

    // ---- handlers ----
    void LangdKanalChange();
    void BojAntalChange();
    void IsolerLangdInfo();    // the length information, modal
    void BojIsolerLangdInfo(); // the bend information, modal
    void SokDimLabelClick();   // the dimension search, not blocking
    // The Delete key on the terminal or silencer list.
    void FormKeyDownDelete(CatalogueListKind list);
    // Double-click or Enter on a row: the entry goes where a drop on the room would put it.
    void placeRow(CatalogueListKind list, int row);
    void KolumnBredd();

    // How the modal information windows run; tests replace it (default: exec).
    using ModalRunner = std::function<void(QDialog &)>;
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    // How a drag runs once started; tests replace it (default: QDrag::exec).
    using DragRunner = std::function<void(QMimeData *)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

  signals:
    // A row to place: (list, row of the entry's first row). SourceCol/SourceRow are set as
    // a drag from that row would set them.
    void placeRequested(aurelix::CatalogueListKind list, int row);

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void build();
    DimensionSearchWindow *dimensionSearch_ = nullptr;
    BendInfoWindow *bendInfo_ = nullptr;
    LengthInfoWindow *lengthInfo_ = nullptr;
    class Sink;
    QWidget *buildListPage(CatalogueGrid *grid, QWidget *sidePanel);
    QWidget *buildDuctPanel();
    QWidget *buildBendPanel();
    void showOnTab(QWidget *page, QWidget *focusBack);
    void startDrag(CatalogueGrid *grid, int col, int row);
    void reportBuild(const ListBuild &build);
    void runModal(QDialog &dialog);
    void layoutTabs();
    void fitColumns(CatalogueGrid *grid);

    Dialogs *dialogs_;
    QString programFolder_;
    NumberFormat fmt_;
    std::unique_ptr<Sink> sink_;
    std::unique_ptr<CatalogueLists> ownLists_;
    CatalogueLists &lists_;
    DuctBendPanels panels_;
    ModalRunner modalRunner_;
    DragRunner dragRunner_;
    bool placed_ = false;
    QPointer<QWidget> focusBack_;
    QElapsedTimer shownAt_;
};

// The project's terminal and silencer lists and the catalogue window over them. The lists are
// there from the start, as opening a project fills them; the window, which most starts never
// show, is built the first time it is asked for. A child of the main window made after its
// pages, so it outlives them when the main window goes.
class CatalogueHolder : public QObject {
  public:
    CatalogueHolder(Dialogs *dialogs, QString programFolder, NumberFormat fmt,
                    QWidget *mainWindow);
    ~CatalogueHolder() override; // the window goes first: it shows the lists
    CatalogueHolder(const CatalogueHolder &) = delete;
    CatalogueHolder &operator=(const CatalogueHolder &) = delete;

    CatalogueLists &lists() { return lists_; }
    CatalogueWindow *window();                             // built when missing
    CatalogueWindow *builtWindow() const { return window_; } // null until then
    // Runs once the window is built (to connect to it).
    void setOnBuilt(std::function<void(CatalogueWindow &)> onBuilt) {
        onBuilt_ = std::move(onBuilt);
    }

    // HamtaProdukt for the project at `projectPath` (see CatalogueWindow::loadProject).
    void loadProject(const QString &projectPath);
    void closeWindow();

  private:
    Dialogs *dialogs_;
    QString programFolder_;
    NumberFormat fmt_;
    QWidget *mainWindow_;
    DialogPrompts sink_;
    CatalogueLists lists_;
    QPointer<CatalogueWindow> window_;
    std::function<void(CatalogueWindow &)> onBuilt_;
};

} // namespace aurelix::ui
