/*
 * Provides a tool window that copies a room from another input file. Open picks an .adi file, the
 * grid lists its rooms, and a double-click copies that row's room into the target the caller
 * supplied. CreateCopyRoomWindow connects the window to the main window: the target writes into
 * the Indata page, the start folder comes from the project or the environment, and the page's
 * copy-room button shows the window. IndataFieldsTarget finds each control on the page by its
 * object name and skips a name it does not find.
 */
#include "ui/CopyRoomWindow.h"

#include "ui/Dialogs.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/PageLayout.h"
#include "ui/QtText.h"
#include "ui/StringGrid.h"

#include "project/ProjectFiles.h"
#include "project/RoomCopy.h"

#include <memory>

#include "ui/Controls.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace aurelix::ui {

CopyRoomWindow::CopyRoomWindow(Dialogs *dialogs, std::function<RoomCopyTarget &()> target,
                               std::function<QString()> startFolder, QWidget *parent)
    : QWidget(parent, Qt::Tool), dialogs_(dialogs), target_(std::move(target)),
      startFolder_(std::move(startFolder)) {
    setObjectName(QStringLiteral("CopyRoomWindow"));
    setWindowTitle(QStringLiteral("Aurelix - Kopiera rum från annan fil"));
    setMinimumWidth(250);
    auto *lay = layout::Tight(new QVBoxLayout(this), 4);
    auto *top = new QHBoxLayout;
    OpenButton = layout::MakeButton(this, QStringLiteral("Öppna"), "OpenButton");
    Path = new QLabel(this);
    Path->setObjectName(QStringLiteral("Path"));
    Path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(OpenButton);
    top->addWidget(Path, 1);
    lay->addLayout(top);
    RumsDataGrid = new StringGrid(RoomListColumns, 2, 1, 0, this);
    RumsDataGrid->setObjectName(QStringLiteral("RumsDataGrid"));
    RumsDataGrid->setToolTip(QStringLiteral("Dubbelklicka på rum som ska kopieras"));
    RumsDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    lay->addWidget(RumsDataGrid, 1);
    WriteRoomListHeadings(RumsDataGrid->grid());
    resize(420, 300);

    connect(OpenButton, &QPushButton::clicked, this, &CopyRoomWindow::OpenButtonClick);
    connect(RumsDataGrid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { RumsDataGridDblClick(i.row()); });
}

void CopyRoomWindow::showWindow() {
    show();
    raise();
    activateWindow();
}

bool CopyRoomWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        WriteRoomListHeadings(RumsDataGrid->grid()); // FormActivate
    return QWidget::event(event);
}

void CopyRoomWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Column 0 takes whatever width is left, so the widths are recomputed on each show and on each
    // resize.
    Kolumn();
}

void CopyRoomWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Kolumn();
}

void CopyRoomWindow::Kolumn() {
    std::vector<int> widths(RoomListColumns, 0);
    // Column 1 fits fifteen wide characters plus 10 pixels. The other columns after it stay at 0.
    widths[1] = RumsDataGrid->textWidth(QStringLiteral("XXXXXXXXXXXXXXX")) + 10;
    int rest = 0;
    for (int c = 1; c < RoomListColumns; ++c)
        rest += widths[c];
    // Whatever the other columns, their grid lines and 20 pixels leave, and at least 1. With 3
    // columns, line width 1 and column 1 at 100, a 420-pixel grid gives column 0 a width of 420 -
    // 100 - 3 - 20 = 297.
    widths[0] =
        std::max(1, RumsDataGrid->width() - rest - RoomListColumns * StringGrid::LineWidth - 20);
    RumsDataGrid->setColumnWidthsVcl(widths);
}

void CopyRoomWindow::OpenButtonClick() {
    FileDialogRequest r;
    r.title = QStringLiteral("Hämta rumsdata");
    r.filter = QStringLiteral("Indata filer (*.adi)|*.adi|Alla filer (*.*)|*.*");
    // With no start-folder function, the dialog gets an empty folder.
    r.startFolder = startFolder_ ? startFolder_() : QString();
    r.mustExist = true;
    const QString name = dialogs_->openFileName(r);
    // A cancelled dialog returns an empty name and leaves the path and the list as they were.
    if (name.isEmpty())
        return;
    HamtaRumsData(name);
}

void CopyRoomWindow::HamtaRumsData(const QString &file) {
    Path->setText(file);
    const RoomListing listing = ListProjectRooms(S_(file));
    // Shown before any message, so the list never holds rooms of the file before.
    ShowRoomListing(listing, RumsDataGrid->grid());
    // Kept for the double-click, so CopyListedRoom can tell which rows are listed rooms.
    listedRooms_ = int(listing.rooms.size());
    Kolumn();
    if (!listing.message.empty()) {
        // The beep and message come after the list and the column widths are updated, for example
        // when the file yields an error or no rooms.
        dialogs_->beep();
        dialogs_->information(Q_(listing.message));
    }
}

void CopyRoomWindow::RumsDataGridDblClick(int row) {
    // The prompts route the questions CopyListedRoom asks through the window's dialogs. target_()
    // is fetched at the time of the double-click.
    DialogPrompts prompts(dialogs_);
    CopyListedRoom(RumsDataGrid->grid(), row, listedRooms_, target_(), prompts);
}

CopyRoomWindow *CreateCopyRoomWindow(MainWindow *main) {
    // A shared_ptr lets the lambda below own a copy, so the target lives as long as the window's
    // function object.
    auto target = std::make_shared<IndataFieldsTarget>(main->indataPage());
    auto startFolder = [main]() -> QString {
        const auto &project = main->state().ProjectPath;
        // The open project's folder comes first, then the dialog start folder, then the program
        // folder.
        if (!project.empty())
            return Q_(ProjectFolderOf(project));
        const WindowEnv &env = main->env();
        return env.dialogStartFolder.isEmpty() ? env.programFolder : env.dialogStartFolder;
    };
    auto *window = new CopyRoomWindow(
        main->env().dialogs, [target]() -> RoomCopyTarget & { return *target; }, startFolder, main);
    // The window is the receiver, so the connection ends when the window is destroyed.
    QObject::connect(main->indataPage(), &IndataPage::copyRoomClicked, window,
                     &CopyRoomWindow::showWindow);
    return window;
}

// ---- the shown room ----

void IndataFieldsTarget::setEdit(const char *name, const std::string &text) {
    // findChild searches the page's descendants. A control with no such name is skipped without
    // any message.
    if (auto *e = page_->findChild<QLineEdit *>(QString::fromLatin1(name)))
        e->setText(Q_(text));
}

void IndataFieldsTarget::setRadio(const char *name, int index) {
    if (auto *g = page_->findChild<RadioGroup *>(QString::fromLatin1(name)))
        g->setItemIndex(index);
}

void IndataFieldsTarget::setUtrymme(const std::string &text) {
    setEdit("Utrymme", text);
}
void IndataFieldsTarget::setLangd(const std::string &text) {
    setEdit("Langd", text);
}
void IndataFieldsTarget::setBredd(const std::string &text) {
    setEdit("Bredd", text);
}
void IndataFieldsTarget::setHojd(const std::string &text) {
    setEdit("Hojd", text);
}
void IndataFieldsTarget::setAbsorption(const std::string &text) {
    setEdit("Absorption", text);
}
void IndataFieldsTarget::setSabine(const std::string &text) {
    setEdit("Sabine", text);
}

void IndataFieldsTarget::setStandardRum(const std::string &text) {
    if (auto *c = page_->findChild<QComboBox *>(QStringLiteral("StandardRum")))
        c->setEditText(Q_(text));
}

void IndataFieldsTarget::setRumTyp(int index) {
    setRadio("RumTypRadioGroup", index);
}
void IndataFieldsTarget::setFilter(int index) {
    setRadio("Filter", index);
}

void IndataFieldsTarget::setMaxLjudLevel(const std::string &text) {
    if (auto *s = page_->findChild<SpinEdit *>(QStringLiteral("MaxLjudLevel")))
        s->setText(Q_(text));
}

} // namespace aurelix::ui
