/*
 * Implements the catalogue window: four tabbed grids of terminals, silencers, ducts and bends, the
 * last two rebuilt from a length panel and a count panel. It also implements a holder that creates
 * the window on first use. A press, double click, Return or drag stores the source cell in the
 * lists' SourceCol and SourceRow, then either emits placeRequested or starts a drag carrying the
 * catalogue payload. Side dialogs are created lazily and run through injected runners when these
 * are set. Showing places the window beside the main window once and sends an early platform
 * activation's focus back to the grid that asked.
 */
#include "ui/CatalogueWindow.h"

#include "components/MessageSink.h"
#include "ui/BendInfoWindow.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/DimensionSearchWindow.h"
#include "ui/LengthInfoWindow.h"
#include "ui/QtText.h"
#include "ui/TabWidget.h"

#include <QCheckBox>
#include <QDrag>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace aurelix::ui {

// ---- CatalogueGrid ----

CatalogueGrid::CatalogueGrid(CatalogueListKind kind, TextGrid &shown, QWidget *parent)
    : StringGrid(shown, 1, 0, parent), kind_(kind) {
    // Row 0 is the heading and columns 0 and 1 hold text, so only band cells from column 2 and row
    // 1 on are right-aligned.
    setStyler([](int col, int row) {
        CellStyle s;
        // Band values right-aligned with a 4 pixel margin.
        if (row >= 1 && col >= 2) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        return s;
    });
}

void CatalogueGrid::mousePressEvent(QMouseEvent *event) {
    const QModelIndex i = indexAt(event->position().toPoint());
    // A press outside any cell stores -1, which mouseMoveEvent reads as no drag source.
    pressCol_ = i.isValid() ? i.column() : -1;
    pressRow_ = i.isValid() ? i.row() : -1;
    pressPos_ = event->position().toPoint();
    StringGrid::mousePressEvent(event);
}

void CatalogueGrid::mouseMoveEvent(QMouseEvent *event) {
    if ((event->buttons() & Qt::LeftButton) && pressRow_ >= 0) {
        const QPoint d = event->position().toPoint() - pressPos_;
        // Once the pointer has moved DragDistance pixels on either axis, the drag starts. Clearing
        // the press cell keeps later moves of the same press from starting another drag, and
        // returning skips the base handling so the selection does not follow the pointer.
        if (std::abs(d.x()) >= DragDistance || std::abs(d.y()) >= DragDistance) {
            const int col = pressCol_, row = pressRow_;
            pressCol_ = pressRow_ = -1;
            emit dragStarting(col, row);
            return;
        }
    }
    StringGrid::mouseMoveEvent(event);
}

void CatalogueGrid::mouseReleaseEvent(QMouseEvent *event) {
    // Clearing on release keeps a finished press from acting as a drag source.
    pressCol_ = pressRow_ = -1;
    StringGrid::mouseReleaseEvent(event);
}

// ---- ClickLabel ----

void ClickLabel::mousePressEvent(QMouseEvent *event) {
    // pressed fires only for an enabled label and the left button; the base handler runs either
    // way.
    if (isEnabled() && event->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent *event) {
    if (hoverRed_)
        setTextColor(Qt::red);
    QLabel::enterEvent(event);
}

void ClickLabel::leaveEvent(QEvent *event) {
    if (hoverRed_)
        setTextColor(Qt::black);
    QLabel::leaveEvent(event);
}

void ClickLabel::changeEvent(QEvent *event) {
    // A disabled label keeps the grey text of its state.
    if (hoverRed_ && event->type() == QEvent::EnabledChange && !isEnabled())
        setTextColor(Qt::black);
    QLabel::changeEvent(event);
}

void ClickLabel::setTextColor(const QColor &color) {
    QPalette pal = palette();
    // Only the Active and Inactive groups change, so the Disabled group keeps the style's text
    // colour.
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(pal);
}

// ---- CatalogueWindow ----

// The lists' messages and questions shown in the window's message boxes.
class CatalogueWindow::Sink : public DialogPrompts {
  public:
    using DialogPrompts::DialogPrompts;
};

namespace {

QCheckBox *MakeCheck(QWidget *parent, const QString &text, const char *name, bool checked) {
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    // A click must not take the focus from the list; the keyboard still reaches it.
    c->setFocusPolicy(Qt::TabFocus);
    return c;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(56);
    SetEditColor(e, EditColor::Red);
    return e;
}

// A side panel: its caption over its number field, the rest added below.
QVBoxLayout *StartPanel(QWidget *panel, const char *name, const QString &caption, QLineEdit *&edit,
                        const char *editName) {
    panel->setObjectName(QString::fromLatin1(name));
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(2, 2, 4, 2);
    lay->setSpacing(2);
    lay->addWidget(new QLabel(caption, panel));
    edit = MakeEdit(panel, editName);
    lay->addWidget(edit);
    return lay;
}

} // namespace

// This form owns its sink and lists; the other form works on lists the caller owns, as
// CatalogueHolder does.
CatalogueWindow::CatalogueWindow(Dialogs *dialogs, QString programFolder, NumberFormat fmt,
                                 QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), dialogs_(dialogs),
      programFolder_(std::move(programFolder)), fmt_(fmt), sink_(std::make_unique<Sink>(dialogs)),
      ownLists_(std::make_unique<CatalogueLists>(fmt, *sink_)), lists_(*ownLists_),
      panels_(S_(programFolder_), fmt) {
    build();
}

CatalogueWindow::CatalogueWindow(CatalogueLists &lists, Dialogs *dialogs, QString programFolder,
                                 NumberFormat fmt, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), dialogs_(dialogs),
      programFolder_(std::move(programFolder)), fmt_(fmt), lists_(lists),
      panels_(S_(programFolder_), fmt) {
    build();
}

void CatalogueWindow::build() {
    // Terminals and silencers show the lists' own grids, while ducts and bends show grids held by
    // panels_, which the length and count fields rebuild.
    DonGrid = new CatalogueGrid(CatalogueListKind::Terminals, lists_.DonGrid(), this);
    LjuddamparGrid = new CatalogueGrid(CatalogueListKind::Silencers, lists_.LjuddamparGrid(), this);
    KanalGrid = new CatalogueGrid(CatalogueListKind::Ducts, panels_.KanalGrid(), this);
    BojGrid = new CatalogueGrid(CatalogueListKind::Bends, panels_.BojGrid(), this);
    setObjectName(QStringLiteral("CatalogueWindow"));
    setWindowTitle(Caption());
    // Shown beside the room input without taking the focus from its grids: activation would
    // run their exit and enter handlers again, which show this window again.
    setAttribute(Qt::WA_ShowWithoutActivating);

    DonGrid->setObjectName(QStringLiteral("DonGrid"));
    LjuddamparGrid->setObjectName(QStringLiteral("LjuddamparGrid"));
    KanalGrid->setObjectName(QStringLiteral("KanalGrid"));
    BojGrid->setObjectName(QStringLiteral("BojGrid"));
    BojGrid->setToolTip(Q_(BendHint));

    Tabs = new TabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Don = buildListPage(DonGrid, nullptr);
    LjudDampare = buildListPage(LjuddamparGrid, nullptr);
    RakKanal = buildListPage(KanalGrid, buildDuctPanel());
    Bojar = buildListPage(BojGrid, buildBendPanel());
    // currentList turns the tab index straight into a CatalogueListKind, so this order sets that
    // mapping.
    const std::pair<QWidget *, const char *> pages[] = {
        {Don, "Don"}, {LjudDampare, "LjudDampare"}, {RakKanal, "RakKanal"}, {Bojar, "Bojar"}};
    const QString captions[] = {QStringLiteral("Don"), QStringLiteral("Ljuddämpare"),
                                QStringLiteral("Rak kanal"), QStringLiteral("Böjar")};
    for (int i = 0; i < 4; ++i) {
        pages[i].first->setObjectName(QString::fromLatin1(pages[i].second));
        Tabs->addTab(pages[i].first, captions[i]);
    }
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(Tabs);

    for (CatalogueGrid *g : {DonGrid, LjuddamparGrid, KanalGrid, BojGrid}) {
        g->installEventFilter(this);
        // A press in any grid records the cell as the source at once, before any drag or placing.
        connect(g, &StringGrid::mousePressedAt, this, [this](int col, int row) {
            lists_.SourceCol = col;
            lists_.SourceRow = row;
        });
        connect(g, &CatalogueGrid::dragStarting, this,
                [this, g](int col, int row) { startDrag(g, col, row); });
        // A double click places the clicked row; placeRow moves a terminal's correction row up to
        // its entry.
        connect(g, &QAbstractItemView::doubleClicked, this,
                [this, g](const QModelIndex &i) { placeRow(g->kind(), i.row()); });
        // A scroll bar that comes or goes changes the width of the type column.
        connect(g->gridModel(), &QAbstractItemModel::modelReset, this,
                [this, g] { fitColumns(g); });
    }

    // Client 529 x 125 at creation, taller when the bend panel needs it, and wider when this
    // font needs more for the band columns beside a side panel and a readable size column.
    const int band = KanalGrid->textWidth(QStringLiteral("500 Hz")) + 10;
    // The list's width is the sum of the size and type columns, eight band columns, one grid line
    // per column, 3 pixels, a vertical scroll bar and both frames.
    const int listWidth = KanalGrid->textWidth(QStringLiteral("Storlek")) + 10 +
                          KanalGrid->textWidth(QStringLiteral("1200x1200")) + 10 + 8 * band +
                          CatalogueListColumns * StringGrid::LineWidth + 3 +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * KanalGrid->frameWidth();
    // Item 1 of each page's layout is its side panel, item 0 being the grid.
    const int panelWidth = std::max(RakKanal->layout()->itemAt(1)->sizeHint().width(),
                                    Bojar->layout()->itemAt(1)->sizeHint().width());
    // The added 4 matches the page layout's spacing between grid and panel; 529 is the floor.
    const int width = std::max(529, listWidth + 4 + panelWidth + 8);
    setMinimumSize(width, 125);
    resize(width, std::max(125, Tabs->minimumSizeHint().height()));
}

CatalogueWindow::~CatalogueWindow() {
    // The grids watch lists that are members here (or the caller's): they go first.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

// Created on first request as a child of this window; it works on the duct grid.
DimensionSearchWindow *CatalogueWindow::dimensionSearch() {
    if (!dimensionSearch_)
        dimensionSearch_ = new DimensionSearchWindow(KanalGrid, dialogs_, fmt_, this);
    return dimensionSearch_;
}

BendInfoWindow *CatalogueWindow::bendInfo() {
    if (!bendInfo_)
        bendInfo_ = new BendInfoWindow(this);
    return bendInfo_;
}

LengthInfoWindow *CatalogueWindow::lengthInfo() {
    if (!lengthInfo_)
        lengthInfo_ = new LengthInfoWindow(this);
    return lengthInfo_;
}

QWidget *CatalogueWindow::buildListPage(CatalogueGrid *grid, QWidget *sidePanel) {
    auto *page = new QWidget;
    auto *lay = new QHBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    lay->addWidget(grid, 1);
    if (sidePanel) {
        // Panels are built without a parent and reparented to their page here.
        sidePanel->setParent(page);
        lay->addWidget(sidePanel);
        sidePanel->installEventFilter(this);
    }
    // Page and panel filters catch background double clicks, which eventFilter turns into a
    // bend-list rebuild.
    page->installEventFilter(this);
    return page;
}

QWidget *CatalogueWindow::buildDuctPanel() {
    auto *panel = new QWidget;
    QVBoxLayout *lay =
        StartPanel(panel, "ductPanel", QStringLiteral("Längd m"), LangdKanal, "LangdKanal");
    SokDimLabel = new ClickLabel(QStringLiteral("Sök dim"), panel);
    SokDimLabel->setObjectName(QStringLiteral("SokDimLabel"));
    SokDimLabel->setToolTip(QStringLiteral("Klicka för att söka"));
    SokDimLabel->setEnabled(false);
    lay->addWidget(SokDimLabel);
    IsolKanalCheck = MakeCheck(panel, QStringLiteral("Isol."), "IsolKanalCheck", true);
    lay->addWidget(IsolKanalCheck);
    InfoLabel = new ClickLabel(QStringLiteral("Info"), panel);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setHoverRed(false);
    QFont bold = InfoLabel->font();
    bold.setBold(true);
    InfoLabel->setFont(bold);
    QPalette red = InfoLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    InfoLabel->setPalette(red);
    lay->addWidget(InfoLabel);
    lay->addStretch();

    connect(LangdKanal, &QLineEdit::textChanged, this, &CatalogueWindow::LangdKanalChange);
    connect(IsolKanalCheck, &QCheckBox::clicked, this, &CatalogueWindow::LangdKanalChange);
    connect(SokDimLabel, &ClickLabel::pressed, this, &CatalogueWindow::SokDimLabelClick);
    connect(InfoLabel, &ClickLabel::pressed, this, &CatalogueWindow::IsolerLangdInfo);
    return panel;
}

QWidget *CatalogueWindow::buildBendPanel() {
    auto *panel = new QWidget;
    QVBoxLayout *lay =
        StartPanel(panel, "bendPanel", QStringLiteral("Antal st"), BojAntal, "BojAntal");
    IsoleringLabel = new ClickLabel(QStringLiteral("Isolering"), panel);
    IsoleringLabel->setObjectName(QStringLiteral("IsoleringLabel"));
    IsoleringLabel->setToolTip(Q_(BendHint));
    lay->addWidget(IsoleringLabel);
    InIsolCheckBox = MakeCheck(panel, QStringLiteral("Ing."), "InIsolCheckBox", true);
    UtIsolCheckBox = MakeCheck(panel, QStringLiteral("Utg."), "UtIsolCheckBox", true);
    for (QCheckBox *c : {InIsolCheckBox, UtIsolCheckBox}) {
        c->setToolTip(Q_(BendHint));
        lay->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &CatalogueWindow::BojAntalChange);
    }
    lay->addStretch();

    connect(BojAntal, &QLineEdit::textChanged, this, &CatalogueWindow::BojAntalChange);
    connect(IsoleringLabel, &ClickLabel::pressed, this, &CatalogueWindow::BojIsolerLangdInfo);
    return panel;
}

// ---- the main window's interface ----

void CatalogueWindow::loadProject(const QString &projectPath) {
    // After the project's catalogue loads, the terminal and silencer grids scroll back to their
    // first row.
    lists_.HamtaProdukt(S_(projectPath));
    for (CatalogueGrid *g : {DonGrid, LjuddamparGrid})
        g->scrollToTop();
}

void CatalogueWindow::importFrom(const QString &fil, bool terminals, bool silencers) {
    lists_.ImportFil(S_(fil), terminals, silencers);
}

void CatalogueWindow::addSilencer(const CatalogueRow &row) {
    lists_.AddSilencer(row);
}

void CatalogueWindow::addTerminal(const CatalogueRow &firstRow, const BandTexts &korrFaktor) {
    lists_.AddTerminal(firstRow, korrFaktor);
}

void CatalogueWindow::showForTerminals(QWidget *focusBack) {
    showOnTab(Don, focusBack);
}

void CatalogueWindow::showForSilencers(QWidget *focusBack) {
    showOnTab(LjudDampare, focusBack);
}

void CatalogueWindow::closeWindow() {
    focusBack_ = nullptr;
    // The dimension search is its own child window and is hidden with this one.
    if (dimensionSearch_)
        dimensionSearch_->hide();
    hide();
}

void CatalogueWindow::showOnTab(QWidget *page, QWidget *focusBack) {
    Tabs->setCurrentWidget(page);
    // Shown already: only the tab changes, so a focus that comes back ends here.
    if (isVisible())
        return;
    // The focus target and the show time are set only when the window actually appears; event()
    // needs both for its one-second check.
    focusBack_ = focusBack;
    shownAt_.start();
    // Positioned only on the first show; after that the window keeps its own or the user's
    // position.
    if (!placed_ && parentWidget()) {
        QWidget *main = parentWidget()->window();
        const QScreen *screen = main->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        move(PlaceBeside(main->frameGeometry(), frameGeometry().size(), available));
        placed_ = true;
    }
    show();
}

QPoint CatalogueWindow::PlaceBeside(const QRect &main, const QSize &own, const QRect &available) {
    // An empty available rectangle (no screen) always gives the right side. Example: main right
    // edge 999, own width 400, screen right 1919: 1399 fits, so the window goes to x 1000 at the
    // main window's top.
    if (available.isEmpty() || main.right() + own.width() <= available.right())
        return {main.right() + 1, main.top()};
    // Otherwise it goes below the main window, right-aligned with it and kept inside the screen's
    // left edge.
    if (main.bottom() + own.height() <= available.bottom())
        return {std::max(available.left(), main.right() + 1 - own.width()), main.bottom() + 1};
    // No room outside: over the main window's bottom right corner, where the band columns of
    // the lists are least needed while components are dragged.
    return {std::max(available.left(), main.right() + 1 - own.width()),
            std::max(available.top(), main.bottom() + 1 - own.height())};
}

CatalogueListKind CatalogueWindow::currentList() const {
    // An index of -1, when there is no current tab, becomes 0.
    return static_cast<CatalogueListKind>(std::max(Tabs->currentIndex(), 0));
}

CatalogueGrid *CatalogueWindow::grid(CatalogueListKind kind) const {
    switch (kind) {
    case CatalogueListKind::Terminals:
        return DonGrid;
    case CatalogueListKind::Silencers:
        return LjuddamparGrid;
    case CatalogueListKind::Ducts:
        return KanalGrid;
    case CatalogueListKind::Bends:
        break;
    }
    // Bends, and any value outside the listed cases, give the bend grid.
    return BojGrid;
}

// ---- CatalogueHolder ----

CatalogueHolder::CatalogueHolder(Dialogs *dialogs, QString programFolder, NumberFormat fmt,
                                 QWidget *mainWindow)
    : QObject(mainWindow), dialogs_(dialogs), programFolder_(std::move(programFolder)),
      fmt_(fmt), mainWindow_(mainWindow), sink_(dialogs), lists_(fmt, sink_) {}

CatalogueHolder::~CatalogueHolder() {
    // data() is null once the window has gone with its parent, and deleting null does nothing.
    delete window_.data();
}

CatalogueWindow *CatalogueHolder::window() {
    if (!window_) {
        // Built on first use over the holder's lists, so a project loaded earlier shows at once;
        // onBuilt_ lets the owner wire up the new window.
        window_ = new CatalogueWindow(lists_, dialogs_, programFolder_, fmt_, mainWindow_);
        if (onBuilt_)
            onBuilt_(*window_);
    }
    return window_;
}

void CatalogueHolder::loadProject(const QString &projectPath) {
    // Without a window the lists load directly, and a window built later shows their contents.
    if (window_)
        window_->loadProject(projectPath);
    else
        lists_.HamtaProdukt(S_(projectPath));
}

void CatalogueHolder::closeWindow() {
    if (window_)
        window_->closeWindow();
}

// ---- duct and bend panels ----

void CatalogueWindow::reportBuild(const ListBuild &build) {
    // Only Missing and ConversionError are reported; in a Missing message, carriage returns become
    // line breaks.
    if (build.status == ListBuild::Missing)
        dialogs_->information(Q_(build.message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    else if (build.status == ListBuild::ConversionError)
        dialogs_->error(Q_(build.message));
}

void CatalogueWindow::LangdKanalChange() {
    const QString text = LangdKanal->text();
    // The top visible row is saved before the rebuild and restored after it, so typing a length
    // does not jump the list back to its start.
    const int topRow = KanalGrid->rowAt(0);
    const auto change = panels_.LangdKanalChange(S_(text), IsolKanalCheck->isChecked());
    SetEditColor(LangdKanal, change.fieldRed() ? EditColor::Red : EditColor::Window);
    // The search label is enabled only while a length is entered.
    SokDimLabel->setEnabled(!change.lengthEmpty);
    reportBuild(change.build);
    if (topRow >= 0)
        KanalGrid->scrollTo(KanalGrid->gridModel()->index(topRow, 0),
                            QAbstractItemView::PositionAtTop);
    // The rebuild can ask for the lining-length information as well.
    if (change.showLengthInfo)
        IsolerLangdInfo();
}

void CatalogueWindow::BojAntalChange() {
    const auto change = panels_.BojAntalChange(S_(BojAntal->text()), InIsolCheckBox->isChecked(),
                                               UtIsolCheckBox->isChecked());
    SetEditColor(BojAntal, change.fieldRed() ? EditColor::Red : EditColor::Window);
    reportBuild(change.build);
    if (change.showBendInfo)
        BojIsolerLangdInfo();
}

void CatalogueWindow::runModal(QDialog &dialog) {
    // When set, modalRunner_ replaces exec, so the dialog is not run in its own event loop here.
    if (modalRunner_)
        modalRunner_(dialog);
    else
        dialog.exec();
}

void CatalogueWindow::IsolerLangdInfo() {
    runModal(*lengthInfo());
}

void CatalogueWindow::BojIsolerLangdInfo() {
    runModal(*bendInfo());
}

void CatalogueWindow::SokDimLabelClick() {
    // The search window is modeless: it is shown and raised, not executed.
    dimensionSearch()->show();
    dimensionSearch()->raise();
}

// ---- keys, clicks and drags ----

void CatalogueWindow::FormKeyDownDelete(CatalogueListKind list) {
    // Delete removes rows only from silencers and terminals; other lists ignore it.
    if (list == CatalogueListKind::Silencers)
        lists_.DeleteSilencerRow(LjuddamparGrid->currentRow());
    else if (list == CatalogueListKind::Terminals)
        lists_.DeleteTerminalEntry(DonGrid->currentRow());
}

void CatalogueWindow::placeRow(CatalogueListKind list, int row) {
    const TextGrid &texts = grid(list)->grid();
    // Row 0 is the heading and is never placed.
    if (row < 1 || row >= texts.rowCount())
        return;
    // The correction row of a terminal belongs to the entry above it.
    if (list == CatalogueListKind::Terminals && texts.cell(1, row).empty() && row >= 2 &&
        !texts.cell(1, row - 1).empty())
        --row;
    // A drop takes only rows with a maker, lining or bend type.
    if (texts.cell(0, row).empty())
        return;
    // Placing always records column 0 as the source, unlike a press or drag, which record the
    // clicked column.
    lists_.SourceCol = 0;
    lists_.SourceRow = row;
    emit placeRequested(list, row);
}

void CatalogueWindow::startDrag(CatalogueGrid *g, int col, int row) {
    lists_.SourceCol = col;
    lists_.SourceRow = row;
    // Same payload format that CatalogueDragOf reads.
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(CatalogueDragMimeType),
                  QStringLiteral("%1 %2 %3").arg(int(g->kind())).arg(col).arg(row).toLatin1());
    // With a drag runner set, no drag loop runs: the runner sees the payload, which is then
    // deleted here.
    if (dragRunner_) {
        dragRunner_(mime);
        delete mime;
        return;
    }
    // QDrag takes the mime data, and exec returns only when the drop or cancel ends.
    auto *drag = new QDrag(g);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

bool CatalogueWindow::eventFilter(QObject *watched, QEvent *event) {
    // Delete and Return or Enter are taken only in the grids; other keys and widgets go on to the
    // base filter.
    if (event->type() == QEvent::KeyPress) {
        auto *grid = qobject_cast<CatalogueGrid *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (grid && key == Qt::Key_Delete) {
            FormKeyDownDelete(grid->kind());
            return true;
        }
        if (grid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            placeRow(grid->kind(), grid->currentRow());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick &&
               !qobject_cast<CatalogueGrid *>(watched)) {
        // A double click on the window's background rebuilds the bend list.
        BojAntalChange();
        return true;
    } else if (event->type() == QEvent::Resize) {
        // Each grid refits its columns to its new width.
        if (auto *grid = qobject_cast<CatalogueGrid *>(watched))
            fitColumns(grid);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- layout ----

void CatalogueWindow::KolumnBredd() {
    for (CatalogueGrid *g : {DonGrid, LjuddamparGrid, KanalGrid, BojGrid})
        fitColumns(g);
}

void CatalogueWindow::fitColumns(CatalogueGrid *g) {
    const TextGrid &t = g->grid();
    std::vector<int> w(CatalogueListColumns);
    const bool bends = g->kind() == CatalogueListKind::Bends;
    // The first column is sized to its heading, taken from column 0 for bends and from column 1
    // for the other lists.
    w[0] = g->textWidth(Q_(t.cell(bends ? 0 : 1, 0))) + 10;
    const int band = g->textWidth(QStringLiteral("500 Hz")) + 10;
    for (int c = 2; c < CatalogueListColumns; ++c)
        w[c] = band;
    // The type column gets whatever width is left. Example: grid 700 wide, first column 70, band
    // 50: rest is 700 − 70 − 400 − the grid lines − 3, less a scroll bar when shown, and never
    // under 20.
    int rest = g->width() - w[0] - 8 * band - CatalogueListColumns * StringGrid::LineWidth - 3;
    if (g->hasVerticalScrollBar())
        rest -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    w[1] = std::max(rest, 20);
    g->setColumnWidthsVcl(w);
}

void CatalogueWindow::layoutTabs() {
    TabBar *bar = Tabs->bar();
    // Each tab gets an equal share less 2 pixels; for example, 600 across 4 tabs gives 148. If any
    // caption needs more, 0 goes to setTabWidth instead.
    int width = Tabs->width() / Tabs->count() - 2;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->naturalWidth(i) > width)
            width = 0;
    bar->setTabWidth(width);
}

void CatalogueWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Tabs and columns are laid out again on every resize and show.
    layoutTabs();
    KolumnBredd();
}

bool CatalogueWindow::event(QEvent *event) {
    // Some platforms activate a new window whatever it asks. Right after showing, that
    // activation is no user's choice: the focus goes back to the grid that asked.
    if (event->type() == QEvent::WindowActivate && focusBack_ && shownAt_.isValid() &&
        shownAt_.elapsed() < 1000) {
        QPointer<QWidget> back = focusBack_;
        // Cleared before the timer is set, so only the first activation after showing is
        // redirected.
        focusBack_ = nullptr;
        // After the activation has settled, or it would take the focus once more.
        QTimer::singleShot(0, this, [back] {
            // back is null when the grid was destroyed before the timer fired.
            if (!back)
                return;
            back->window()->activateWindow();
            back->setFocus(Qt::OtherFocusReason);
        });
    }
    return QWidget::event(event);
}

void CatalogueWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    layoutTabs();
    KolumnBredd();
}

} // namespace aurelix::ui
