// "Filhantering": the used-material import ("Kopiera använt material") — the button following
// the check boxes and the open project, and the other project's catalogues brought into the
// catalogue window through the open dialog.

#include "CatalogueFixtures.h"
#include "RoomFixtures.h"
#include "WindowFixture.h"

#include "components/TerminalRow.h"
#include "data/CatalogueFiles.h"
#include "ui/CatalogueWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// Collects column 1 of every row after heading row 0. A terminal catalogue with one entry gives
// {"E-1", ""}, because the entry takes two rows.
QStringList Types(const StringGrid *g) {
    QStringList out;
    for (int r = 1; r < g->rowCountTotal(); ++r)
        out << QString::fromStdString(g->cell(1, r));
    return out;
}

// Returns the whole file, or an empty array if it cannot be opened, so a missing file compares as
// empty.
QByteArray Bytes(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The fixture is a member here rather than a base, so its helpers are reached through w.
class FilhanteringPageTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    QCheckBox *don() const { return w.widget<QCheckBox>("AnvMtrlDon"); }
    QCheckBox *ljud() const { return w.widget<QCheckBox>("AnvMtrlSilencer"); }
    QPushButton *button() const { return w.widget<QPushButton>("UsedMtrlButton"); }
    CatalogueWindow *cat() const { return w.form->catalogue().window(); }
    // The project path without an extension: the catalogue functions add their own, as in Hus.am1
    // and Annan.am2.
    std::string base(const QString &name) const { return P(w.path(name)).string(); }

    // Hus.adi open with its own terminal and silencer; Annan.adi beside it with others.
    void openHusBesideAnnan() {
        // The catalogues are written before the project is opened so that opening loads them into
        // the catalogue window.
        QVERIFY(WriteTerminalCatalogue(base("Hus"), {Terminal("Egen", "E-1")}).ok);
        QVERIFY(WriteSilencerCatalogue(base("Hus"), {Silencer("Egen", "ES")}).ok);
        WriteProject(w.path("Annan.adi"), ExampleGeneral(), {FilledExampleRoom("1")});
        QVERIFY(WriteTerminalCatalogue(base("Annan"), {Terminal("Ny", "N-1")}).ok);
        QVERIFY(WriteSilencerCatalogue(base("Annan"),
                                       {Silencer("Zeta", "Z-2"), Silencer("Alfa", "A-2")})
                    .ok);
        w.openProject({FilledExampleRoom("1")}, 1);
        w.form->selectTab(MainWindow::TabFilhantering);
        // The terminal list starts with Hus's own entry, so an import that replaces it is visible.
        QCOMPARE(Types(cat()->DonGrid), QStringList({"E-1", ""}));
    }

  private slots:
    void init() { w.setUp(); }
    void cleanup() { w.tearDown(); }

    void theButtonFollowsTheBoxesOnlyWhileAProjectIsOpen() {
        QCOMPARE(don()->text(), QStringLiteral("Don"));
        QCOMPARE(ljud()->text(), QStringLiteral("Ljuddämpare"));
        QCOMPARE(button()->toolTip(),
                 QStringLiteral("Importera don och ljuddämpare från en annan fil"));
        auto *menu = w.form->findChild<QAction *>("AnvantMtrlMenu");
        // With no project open, both the button and the menu item start disabled.
        QVERIFY(!button()->isEnabled());
        QVERIFY(!menu->isEnabled());

        // Before a project the boxes do not change the button.
        don()->click();
        QVERIFY(don()->isChecked());
        QVERIFY(!button()->isEnabled());

        // Opening a project applies the ticked box.
        w.openProject({FilledExampleRoom("1")}, 1);
        // Opening applies the box ticked earlier, so the button and the menu item come on
        // together.
        QVERIFY(button()->isEnabled());
        QVERIFY(menu->isEnabled());
        // Unticking the only ticked box disables the button, and ticking the other one enables it
        // again.
        don()->click();
        QVERIFY(!button()->isEnabled());
        ljud()->click();
        QVERIFY(button()->isEnabled());

        // A refused file leaves no project to import into.
        QFile bad(w.path("Fel.adi"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.close();
        w.open(w.path("Fel.adi"));
        QVERIFY(!w.form->state().FileValid);
        QVERIFY(!button()->isEnabled());
        QVERIFY(!menu->isEnabled());
        don()->click();
        // With no valid project, ticking a box no longer enables the button.
        QVERIFY(!button()->isEnabled());
    }

    void anImportBringsTheOtherProjectsComponentsIntoTheCatalogue() {
        openHusBesideAnnan();
        // Snapshots taken before the import show which files it rewrites and which it leaves
        // alone.
        const QByteArray annanBytes = Bytes(w.path("Annan.am2"));
        const QByteArray ownTerminals = Bytes(w.path("Hus.am1"));
        const int requests = w.dialogs->fileRequests.size();

        // Only "Ljuddämpare" ticked: the silencers come, the terminals stay.
        ljud()->click();
        w.dialogs->openNames << w.path("Annan.adi");
        button()->click();
        // The import opens exactly one file dialog, which takes the queued Annan.adi.
        QCOMPARE(w.dialogs->fileRequests.size(), requests + 1);
        const FileDialogRequest &r = w.dialogs->fileRequests.last();
        QCOMPARE(r.title, QStringLiteral("Öppna - Kopiera don och ljuddämpare"));
        QCOMPARE(r.filter, QStringLiteral("Indata filer (*.adi)|*.adi|Alla filer (*.*)|*.*"));
        // The dialog starts in the folder of the open project, not the test's own folder.
        QCOMPARE(r.startFolder, QFileInfo(w.path("Hus.adi")).absolutePath());
        // Annan's silencers arrive in Annan's order, Z-2 before A-2, not sorted.
        QCOMPARE(Types(cat()->LjuddamparGrid), QStringList({"Z-2", "A-2"}));
        QCOMPARE(Types(cat()->DonGrid), QStringList({"E-1", ""}));
        // With "Don" unticked, Hus's terminal list and its file stay as they were.
        QCOMPARE(Bytes(w.path("Hus.am1")), ownTerminals);

        // Both boxes are now ticked, so this import brings terminals as well.
        don()->click();
        w.dialogs->openNames << w.path("Annan.adi");
        button()->click();
        // Terminals and silencers of Annan, in Annan's order, and in Hus's own files.
        QCOMPARE(Types(cat()->DonGrid), QStringList({"N-1", ""}));
        QCOMPARE(Types(cat()->LjuddamparGrid), QStringList({"Z-2", "A-2"}));
        const auto silencers = ReadSilencerCatalogue(base("Hus"), NumberFormat::comma());
        QCOMPARE(silencers.records.size(), size_t(2));
        QCOMPARE(silencers.records[1].TypStorlek, std::string("A-2"));
        QCOMPARE(ReadTerminalCatalogue(base("Hus"), NumberFormat::comma()).records[0].TypStorlek,
                 std::string("N-1"));
        // The import reads Annan's catalogue without writing to it.
        QCOMPARE(Bytes(w.path("Annan.am2")), annanBytes);
        QVERIFY(w.dialogs->shown.isEmpty());
        // The open project is still Hus after the import.
        QCOMPARE(w.form->state().ProjectPath, P(w.path("Hus")));

        // The open command's own dialog keeps its title.
        w.open(w.path("Hus.adi"));
        QCOMPARE(w.dialogs->fileRequests.last().title, QStringLiteral("Öppna"));
    }

    void aCancelledImportLeavesListsAndFiles() {
        openHusBesideAnnan();
        don()->click();
        ljud()->click();
        const QByteArray am1 = Bytes(w.path("Hus.am1")), am2 = Bytes(w.path("Hus.am2"));

        // The menu item runs the same import.
        w.dialogs->openNames << QString();
        w.form->findChild<QAction *>("AnvantMtrlMenu")->trigger();
        QCOMPARE(w.dialogs->fileRequests.last().title,
                 QStringLiteral("Öppna - Kopiera don och ljuddämpare"));
        QCOMPARE(Types(cat()->DonGrid), QStringList({"E-1", ""}));
        // Hus's single silencer shows as one row, unlike a terminal, which takes two.
        QCOMPARE(Types(cat()->LjuddamparGrid), QStringList({"ES"}));
        QCOMPARE(Bytes(w.path("Hus.am1")), am1);
        QCOMPARE(Bytes(w.path("Hus.am2")), am2);
        QVERIFY(w.dialogs->shown.isEmpty());
    }
};

QTEST_MAIN(FilhanteringPageTest)
#include "filhantering_page_test.moc"
