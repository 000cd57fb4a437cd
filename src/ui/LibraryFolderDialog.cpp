/*
 * A folder picker that deletes empty libraries. setDirectory is the one way to move: it cleans the
 * path and climbs to a folder that exists. fillList then rebuilds the list and the drive choice,
 * and DirectoryListChange sets the path label, the name field and the Radera button from
 * PlanLibraryDeletion. refresh repeats setDirectory on the stored folder, and both showing and
 * window activation call it, so the list follows folders changed elsewhere. RaderaButtonClick
 * moves to the parent before removing a folder, then refreshes.
 */
#include "ui/LibraryFolderDialog.h"

#include "ui/Dialogs.h"
#include "ui/Icons.h"
#include "ui/QtText.h"

#include "project/Libraries.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace aurelix::ui {

namespace {

// Item data role that holds each entry's full absolute path; the shown text is indented and cut to
// the last part, so activation reads this role instead.
constexpr int PathRole = Qt::UserRole;

// Absolute and normalised (no ".", "..", doubled or trailing separators), so the equality and
// prefix checks against drive roots in fillList compare like with like; e.g. "a/../b" under /home
// gives "/home/b".
QString Clean(const QString &folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

LibraryFolderDialog::LibraryFolderDialog(Dialogs *dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("LibraryFolderDialog"));
    setWindowTitle(QStringLiteral("Välj katalog"));
    auto *lay = new QGridLayout(this);
    folderPathLabel = new QLabel(this);
    folderPathLabel->setObjectName(QStringLiteral("folderPathLabel"));
    folderPathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    DirectoryList = new QListWidget(this);
    DirectoryList->setObjectName(QStringLiteral("DirectoryList"));
    DriveList = new QComboBox(this);
    DriveList->setObjectName(QStringLiteral("DriveList"));
    // The drive list is filled once here; volumes mounted later appear only in a dialog built
    // after them.
    DriveList->addItems(Drives());
    folderNameEdit = new QLineEdit(this);
    folderNameEdit->setObjectName(QStringLiteral("folderNameEdit"));
    folderNameEdit->setMaxLength(8);
    RaderaButton = new QPushButton(QStringLiteral("&Radera"), this);
    RaderaButton->setObjectName(QStringLiteral("RaderaButton"));
    // Neither button becomes the default button when it takes focus, so a stray Enter presses
    // neither of them.
    RaderaButton->setAutoDefault(false);
    CancelButton = new QPushButton(QStringLiteral("Avbryt"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    auto *katalog = new QLabel(QStringLiteral("&Katalog"), this);
    katalog->setBuddy(DirectoryList);
    auto *enhet = new QLabel(QStringLiteral("&Enhet"), this);
    enhet->setBuddy(DriveList);
    auto *val = new QLabel(QStringLiteral("Katalog&val"), this);
    val->setBuddy(folderNameEdit);
    lay->addWidget(folderPathLabel, 0, 0, 1, 2);
    lay->addWidget(katalog, 1, 0);
    lay->addWidget(DirectoryList, 2, 0, 4, 1);
    lay->addWidget(val, 1, 1);
    lay->addWidget(folderNameEdit, 2, 1);
    lay->addWidget(enhet, 3, 1);
    lay->addWidget(DriveList, 4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RaderaButton);
    buttons->addWidget(CancelButton);
    lay->addLayout(buttons, 6, 0, 1, 2);
    lay->setRowStretch(5, 1);
    lay->setColumnStretch(0, 1);
    // The folder list takes the width; the name and drive fields keep to the right.
    folderNameEdit->setFixedWidth(130);
    DriveList->setFixedWidth(130);
    setFixedSize(420, 300);

    connect(DirectoryList, &QListWidget::itemActivated, this, &LibraryFolderDialog::itemActivated);
    // Choosing a drive moves to its root; fillList sets the drive choice with the combo's signals
    // blocked.
    connect(DriveList, &QComboBox::activated, this,
            [this](int i) { setDirectory(DriveList->itemText(i)); });
    connect(RaderaButton, &QPushButton::clicked, this, &LibraryFolderDialog::RaderaButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Starts in the process's current folder; showing and activation read it again through
    // refresh.
    setDirectory(QDir::currentPath());
}

// With drive letters, each root in native separators, e.g. "C:\". When QDir::drives gives only
// "/", the roots of the mounted volumes are added, skipping duplicates and volumes that are
// invalid, not ready or not folders.
QStringList LibraryFolderDialog::Drives() {
    QStringList drives;
    for (const QFileInfo &d : QDir::drives())
        drives << QDir::toNativeSeparators(d.absoluteFilePath());
    // Without drive letters there is one tree: its mounted file systems are the roots.
    if (drives.size() == 1 && drives.front() == QLatin1String("/")) {
        for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
            const QString root = v.rootPath();
            if (v.isValid() && v.isReady() && QFileInfo(root).isDir() && !drives.contains(root))
                drives << root;
        }
        // Sorted after the first entry, so "/" stays first and the mount points follow in order,
        // e.g. "/", "/boot", "/home".
        std::sort(drives.begin() + 1, drives.end());
    }
    return drives;
}

void LibraryFolderDialog::setDirectory(const QString &folder) {
    // An empty folder means the process's current folder.
    QString f = Clean(folder.isEmpty() ? QDir::currentPath() : folder);
    // Climbs parents until a folder exists or a root is reached, so /a/b/c with only /a left lands
    // on /a; the root check ends the climb even when the root itself is missing.
    while (!QFileInfo(f).isDir() && !QDir(f).isRoot())
        f = Clean(QFileInfo(f).path());
    directory_ = f;
    fillList();
    DirectoryListChange();
}

void LibraryFolderDialog::refresh() {
    setDirectory(directory_);
}

// Rebuilds the list as the chain of ancestors, each indented two spaces deeper, then the current
// folder's subfolders, and selects the drive that holds the folder.
void LibraryFolderDialog::fillList() {
    // No list signal from the clearing, refilling and row selection reaches a connected slot.
    const QSignalBlocker block(DirectoryList);
    DirectoryList->clear();
    const QIcon open = Icon(BundledIcon::FolderOpen);
    const QIcon closed = Icon(BundledIcon::FolderClosed);
    // The folders from the root down to the current one, then the current one's folders.
    QStringList chain;
    // The climb ends at a root or when cdUp fails, so the chain holds at least the current folder.
    for (QDir d(directory_);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &path : chain) {
        // A root has no file name, so it is shown as its native path, e.g. "C:\" or "/".
        const QString name =
            QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto *item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name);
        item->setData(PathRole, path);
        DirectoryList->addItem(item);
        ++depth;
    }
    // The last chain entry is the current folder itself; its subfolders follow one level deeper.
    DirectoryList->setCurrentRow(DirectoryList->count() - 1);
    // Subfolders sorted by name, ignoring case, in locale order; "." and ".." are left out, so the
    // chain entries are the only way up.
    const QFileInfoList subs =
        QDir(directory_)
            .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                           QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo &s : subs) {
        auto *item =
            new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s.fileName());
        item->setData(PathRole, s.absoluteFilePath());
        DirectoryList->addItem(item);
    }
    // The drive that holds the folder.
    int drive = -1, best = -1;
    for (int i = 0; i < DriveList->count(); ++i) {
        const QString root = QDir::fromNativeSeparators(DriveList->itemText(i));
        // The added '/' keeps "/home2" from matching the root "/home"; roots such as "/" or "C:/"
        // already end in it.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        // Compared ignoring case, so drive letters match in either case.
        if ((directory_ == root || directory_.startsWith(prefix, Qt::CaseInsensitive)) &&
            root.size() > best) {
            best = int(root.size());
            drive = i;
        }
    }
    // Only the drive selection follows the folder here; no index-change signal goes out.
    const QSignalBlocker blockDrives(DriveList);
    DriveList->setCurrentIndex(drive);
}

void LibraryFolderDialog::DirectoryListChange() {
    folderPathLabel->setText(QDir::toNativeSeparators(directory_));
    // PlanLibraryDeletion of the full path decides both the name shown and whether Radera is
    // enabled; no plan clears the name.
    const auto plan = PlanLibraryDeletion(S_(directory_));
    folderNameEdit->setText(plan ? Q_(plan->name) : QString());
    // A root has no last part to remove.
    RaderaButton->setEnabled(plan.has_value());
}

// Activating any entry, ancestor or subfolder, moves there by its stored full path; a null item is
// ignored.
void LibraryFolderDialog::itemActivated(QListWidgetItem *item) {
    if (item)
        setDirectory(item->data(PathRole).toString());
}

// Turns the dialog into the deletion tool; the name field is then display-only, filled by
// DirectoryListChange after each move.
void LibraryFolderDialog::prepareDelete() {
    setWindowTitle(QStringLiteral("Radera bibliotek"));
    folderNameEdit->clear();
    folderNameEdit->setReadOnly(true);
    RaderaButton->show();
}

void LibraryFolderDialog::RaderaButtonClick() {
    // The folder list's own full path: the name field only shows the last part.
    const auto plan = PlanLibraryDeletion(S_(directory_));
    if (!plan)
        return;
    folderNameEdit->setText(Q_(plan->name));
    // Nothing is removed unless the answer is Yes.
    if (dialogs_->askYesNo(Q_(plan->question)) != Answer::Yes)
        return;
    // Moves to the parent before removal, so the list no longer stands in the folder being removed
    // and the refresh afterwards shows the parent without it.
    setDirectory(Q_(plan->parent.string()));
    // An empty string means success; any other text is reported after a beep.
    const std::string problem = RemoveEmptyLibrary(plan->folder);
    // Refreshed in either case, so a failed removal still shows the folders as they now are.
    refresh();
    if (!problem.empty()) {
        dialogs_->beep();
        dialogs_->error(Q_(problem));
    }
}

bool LibraryFolderDialog::event(QEvent *event) {
    // Every activation reads the folders again, e.g. after another program changed them; the base
    // handler still runs for every event.
    if (event->type() == QEvent::WindowActivate)
        refresh(); // FormActivate
    return QDialog::event(event);
}

void LibraryFolderDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Refreshed after the base handler has shown the dialog.
    refresh();
}

// A runner, when set, replaces showing entirely; otherwise the dialog is centred on the available
// area of its parent's screen (or its own) and run modally, returning exec's result.
int LibraryFolderDialog::run() {
    if (runner_)
        return runner_(*this);
    if (QScreen *s = parentWidget() ? parentWidget()->screen() : screen())
        move(s->availableGeometry().center() - rect().center());
    return exec();
}

} // namespace aurelix::ui
