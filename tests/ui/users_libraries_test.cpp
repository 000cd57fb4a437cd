// The user box on "Filhantering" ("Ny", the double-click, choosing a user) and "Radera Bibl"
// with its folder chooser.

#include "WindowFixture.h"

#include "ui/FilhanteringPage.h"
#include "ui/LibraryFolderDialog.h"
#include "ui/MainWindow.h"

#include "data/UserList.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

// The fixture is a base class, so the helpers and tests use widget, form, dialogs, dir and path
// directly.
class UsersLibrariesTest : public QObject, public WindowFixture {
    Q_OBJECT

    QComboBox *box() const { return widget<QComboBox>("UserComboBox"); }
    FilhanteringPage *page() const { return form->filhanteringPage(); }
    LibraryFolderDialog *chooser() const { return page()->libraryFolderDialog(); }

    void addUser(const QString &name) {
        box()->setEditText(name);
        widget<QPushButton>("NyAnvButton")->click();
    }

    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < box()->count(); ++i)
            names << box()->itemText(i);
        return names;
    }

    // Picks `name` from the list as the user does; the open dialog is cancelled.
    QString chooseUser(const QString &name) {
        // The match is exact and case-sensitive because "åsa" and "Åsa" may both be listed.
        const int i = box()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        box()->setCurrentIndex(i);
        dialogs->openNames << QString();
        // activated is emitted by hand because setCurrentIndex alone does not emit it, and
        // choosing a user reacts to activated.
        emit box()->activated(i);
        // The result is the folder that the file dialog was asked to start in.
        return dialogs->fileRequests.last().startFolder;
    }

    QString makeFolder(const QString &relative) {
        QDir(dir->path()).mkpath(relative);
        // The path is cleaned so that it compares equal to the paths the dialogs report.
        return QDir::cleanPath(path(relative));
    }

    QStringList folderList(LibraryFolderDialog &d) {
        QStringList items;
        auto *list = d.findChild<QListWidget *>("DirectoryList");
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text().trimmed();
        return items;
    }

    // One showing of the chooser: an empty folder removed, a full one refused, No keeps.
    void deleteInChooser(LibraryFolderDialog &d, const QString &gammal, const QString &full,
                         const QString &bibl) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Radera bibliotek"));
        auto *name = d.findChild<QLineEdit *>("folderNameEdit");
        QVERIFY(name->isReadOnly());
        // The folder name field is read-only and limited to eight characters.
        QCOMPARE(name->maxLength(), 8);
        d.setDirectory(gammal);
        QCOMPARE(d.findChild<QLabel *>("folderPathLabel")->text(), gammal);
        dialogs->answers << Answer::Yes;
        d.findChild<QPushButton *>("RaderaButton")->click();
        // The question names the whole last part; the folder goes by its full path.
        QCOMPARE(dialogs->shown.last().text, QStringLiteral("Radera GammaltBibliotek ?"));
        QVERIFY(!QFileInfo::exists(gammal));
        // After the deletion, the chooser moves up to the parent folder Bibl and the removed name
        // leaves its list.
        QCOMPARE(d.directory(), bibl);
        QVERIFY(!folderList(d).contains(QStringLiteral("GammaltBibliotek")));

        // Still open: a full folder is refused with a message and stays.
        d.setDirectory(full);
        dialogs->answers << Answer::Yes;
        d.findChild<QPushButton *>("RaderaButton")->click();
        QCOMPARE(dialogs->shown.last().kind, QStringLiteral("error"));
        QVERIFY(dialogs->shown.last().text.contains(QStringLiteral("inte tomt")));
        QVERIFY(QFileInfo::exists(full + "/Hus.adi"));

        // No keeps the folder.
        d.setDirectory(full);
        dialogs->answers << Answer::No;
        d.findChild<QPushButton *>("RaderaButton")->click();
        QVERIFY(QFileInfo::exists(full));
    }

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The duplicate check ignores case only for A to Z, so "åsa" and "Åsa" are both added without
    // a beep while "ANNA" is refused after "anna".
    void nyAddsUsersComparingAToZWithoutCaseOnly() {
        addUser(QStringLiteral("åsa"));
        addUser(QStringLiteral("Åsa"));
        QVERIFY(listed().contains(QStringLiteral("åsa")));
        QVERIFY(listed().contains(QStringLiteral("Åsa")));
        QCOMPARE(dialogs->beeps, 0);

        addUser(QStringLiteral("anna"));
        addUser(QStringLiteral("ANNA"));
        QCOMPARE(dialogs->lastText(), QStringLiteral("Användare med detta namn finns redan"));
        addUser(QString());
        QCOMPARE(dialogs->lastText(), QStringLiteral("Skriv in användarnamn först"));
        // Two beeps: one for the duplicate and one for the empty name.
        QCOMPARE(dialogs->beeps, 2);
        int annas = 0;
        for (const QString &n : listed())
            annas += n.compare(QStringLiteral("anna"), Qt::CaseInsensitive) == 0;
        QCOMPARE(annas, 1);

        // The list is read back at the next start, sorted.
        makeWindow();
        // Four entries: åsa, Åsa, anna and the empty name.
        QCOMPARE(listed().size(), 4); // with the empty name of the new list
        QVERIFY(listed().contains(QStringLiteral("ANNA")) == false);
    }

    void choosingAUserOpensTheDialogInTheUsersLibrary() {
        // With no project open, the dialog starts in the fixture's folder.
        addUser(QStringLiteral("Bo")); // no project open: no library yet
        QCOMPARE(chooseUser(QStringLiteral("Bo")), dir->path());

        const QString hus = makeFolder(QStringLiteral("Proj/Hus"));
        WriteProject(hus + "/Hus.adi", ExampleGeneral(), {support::FilledExampleRoom("R1")});
        // With Bo as the current user, opening the project records its folder for Bo, so choosing
        // Bo starts there.
        box()->setEditText(QStringLiteral("Bo"));
        open(hus + "/Hus.adi");
        QVERIFY(form->state().FileValid);
        QCOMPARE(chooseUser(QStringLiteral("Bo")), hus);
        // The dialog is opened without a proposed file name.
        QCOMPARE(dialogs->fileRequests.last().fileName, QString());

        // "Spara som" records the copy's folder; the double-click shows it.
        const QString annan = makeFolder(QStringLiteral("Annan"));
        // The queued name answers the "Spara som" file dialog.
        dialogs->saveNames << annan + "/Kopia.adi";
        page()->SaveAsButtonClick();
        QCOMPARE(chooseUser(QStringLiteral("Bo")), annan);
        QCOMPARE(chooser()->directory(), annan);
        // A double-click on the box's text field reports the user's last library in a message.
        QTest::mouseDClick(box()->lineEdit(), Qt::LeftButton);
        QCOMPARE(dialogs->lastText(), QStringLiteral("Senast använda bibliotek är\n") + annan);
    }

    void aUserWithoutALibraryStartsWhereAnInstalledProgramStarts() {
        // Separate data and documents folders let the test tell where the user list is written and
        // where the dialog starts.
        QTemporaryDir data, documents;
        WindowOptions o;
        o.adjustEnv = [&](WindowEnv &env) {
            env.userFolder = data.path();
            env.dialogStartFolder = documents.path();
        };
        // The program folder's list is read before the user is added, so it can be shown unchanged
        // afterwards.
        const std::string programList = support::ReadBytes(P(path(UserListName)));
        makeWindow(o);
        addUser(QStringLiteral("Cy"));
        QVERIFY(QFileInfo::exists(data.filePath(UserListName)));
        // The new user goes to the data folder's list only; the program folder's copy stays byte
        // for byte the same.
        QCOMPARE(support::ReadBytes(P(path(UserListName))), programList);
        QCOMPARE(chooseUser(QStringLiteral("Cy")), documents.path());
    }

    void raderaBiblRemovesAnEmptyFolderAndKeepsAFullOne() {
        const QString gammal = makeFolder(QStringLiteral("Bibl/GammaltBibliotek"));
        const QString full = makeFolder(QStringLiteral("Bibl/Fullt"));
        support::WriteBytes(P(full + "/Hus.adi"), "x");
        const QString bibl = QDir::cleanPath(path("Bibl"));
        // showings counts how often the chooser runs; only the first run deletes.
        int showings = 0;
        QString secondDirectory;
        chooser()->setRunner([&](LibraryFolderDialog &d) {
            if (++showings == 1)
                deleteInChooser(d, gammal, full, bibl);
            else // the menu shows the same chooser, still where it was left
                secondDirectory = d.directory();
            return int(QDialog::Rejected);
        });
        widget<QPushButton>("RaderaBiblButton")->click();
        // The menu entry opens the same chooser object as the button.
        form->widget<QAction>("RaderaBiblMenu")->trigger();
        QCOMPARE(showings, 2);
        // The second showing starts on the full folder, where the first one was left.
        QCOMPARE(secondDirectory, full);
    }

    void theChooserShowsTheRootsAndDisablesRaderaAtARoot() {
        LibraryFolderDialog &d = *chooser();
        const QStringList drives = LibraryFolderDialog::Drives();
        QVERIFY(!drives.isEmpty());
#ifndef Q_OS_WIN
        QCOMPARE(drives.first(), QStringLiteral("/"));
#endif
        // At a root, Radera is disabled and no folder name is shown.
        d.setDirectory(QDir::rootPath());
        QVERIFY(!d.findChild<QPushButton *>("RaderaButton")->isEnabled());
        QCOMPARE(d.findChild<QLineEdit *>("folderNameEdit")->text(), QString());
        d.setDirectory(dir->path());
        QVERIFY(d.findChild<QPushButton *>("RaderaButton")->isEnabled());

        // Each activation reads the folders again.
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        makeFolder(QStringLiteral("NyMapp"));
        QVERIFY(!folderList(d).contains(QStringLiteral("NyMapp")));
        // A synthetic activation event is sent, so the list is read again without hiding and
        // reshowing the chooser.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &activation);
        QVERIFY(folderList(d).contains(QStringLiteral("NyMapp")));
        d.hide();
    }
};

QTEST_MAIN(UsersLibrariesTest)
#include "users_libraries_test.moc"
