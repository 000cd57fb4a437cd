#pragma once
// "Välj katalog": a folder list with the path of its current folder across the top, a drive
// list (the file-system roots where the system has no drive letters), the chosen folder's
// name and "Radera". Used by "Radera Bibl" to delete an empty library; it stays open after a
// deletion and reads the folders again each time it becomes active.

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace aurelix::ui {

class Dialogs;

class LibraryFolderDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LibraryFolderDialog(Dialogs *dialogs, QWidget *parent = nullptr);

    // The folder list's current folder (DirectoryListBox1.Directory), a full path.
    QString directory() const { return directory_; }
    // Moves the folder list to `folder` (the nearest existing folder above it when it is gone).
    void setDirectory(const QString &folder);
    // Reads the folders again, keeping the current one when it still exists.
    void refresh();

    // RaderaBiblButtonClick's preparation: caption "Radera bibliotek", the name field empty
    // and read-only, "&Radera" shown.
    void prepareDelete();
    // "&Radera": asks "Radera " + name + " ?" and removes the current folder when empty.
    void RaderaButtonClick();

    // The drive list's entries: drive letters, or the file-system roots.
    static QStringList Drives();

    // Shows the dialog modally; tests replace how it runs.
    using Runner = std::function<int(LibraryFolderDialog &)>;
    void setRunner(Runner runner) { runner_ = std::move(runner); }
    int run();

  protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void fillList();
    void DirectoryListChange();
    void itemActivated(QListWidgetItem *item);

    Dialogs *dialogs_;
    Runner runner_;
    QString directory_;
    QLabel *folderPathLabel;
    QListWidget *DirectoryList;
    QComboBox *DriveList;
    QLineEdit *folderNameEdit;
    QPushButton *RaderaButton, *CancelButton;
};

} // namespace aurelix::ui
