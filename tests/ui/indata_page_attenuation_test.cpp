// "Indata" with the catalogue window beside it: the project's catalogues after an open, the
// window following the focus, drops on the attenuation list and the terminal, the list's
// buttons and sum row, typed silencers joining the catalogue, and a room built only by drops
// whose summary is what aurelix-cli calc prints.

#include "CatalogueFixtures.h"
#include "RoomFixtures.h"
#include "WindowFixture.h"

#include "cli/Cli.h"
#include "components/ComponentDrop.h"
#include "data/CatalogueFiles.h"
#include "ui/CatalogueDrop.h"
#include "ui/CatalogueWindow.h"
#include "ui/TabWidget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <sstream>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

QStringList Row(const StringGrid *g, int row, int from = 0, int to = -1) {
    QStringList out;
    for (int c = from; c < (to < 0 ? g->colCount() : to); ++c)
        out << QString::fromStdString(g->cell(c, row));
    return out;
}

QStringList Words(const char *text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

} // namespace

class IndataPageAttenuationTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    CatalogueWindow *cat() const { return w.form->catalogue().window(); }
    StringGrid *list() const { return w.widget<StringGrid>("DampningsGrid"); }
    StringGrid *don() const { return w.widget<StringGrid>("DonDataGrid"); }
    StringGrid *korr() const { return w.widget<StringGrid>("KorrektionGrid"); }
    QString hus() const { return w.path("Hus.adi"); }
    std::string husPath() const { return P(w.path("Hus")).string(); }

    // Opens Hus.adi with `rooms`, its catalogues written first, and shows room 1 on "Indata".
    void openHus(const std::vector<TRoomData> &rooms,
                 const std::vector<TSilencerRecord> &silencers = {Silencer("Beta", "LB")},
                 const std::vector<TTerminalRecord> &terminals = {Terminal("Donab", "TD 160")}) {
        QVERIFY(WriteSilencerCatalogue(husPath(), silencers).ok);
        QVERIFY(WriteTerminalCatalogue(husPath(), terminals).ok);
        w.openProject(rooms, 1);
        w.form->selectTab(MainWindow::TabIndata);
        cat()->setModalRunner([](QDialog &) {});
    }

    // The drag and drop as the platform delivers it to the grid: enter, move, drop at the
    // middle of the target row. True when the drop was accepted.
    bool drop(StringGrid *target, CatalogueListKind kind, int sourceRow, int targetRow) {
        target->scrollTo(target->gridModel()->index(targetRow, 1));
        const QPoint at = target->visualRect(target->gridModel()->index(targetRow, 1)).center();
        std::unique_ptr<QMimeData> mime(CatalogueDragMime(kind, 0, sourceRow));
        QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &move);
        if (!move.isAccepted())
            return false;
        QDropEvent dropEvent(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &dropEvent);
        return dropEvent.isAccepted();
    }

    TRoomData stored(int n = 1) const { return StoredRoom(hus(), n); }

    static TRoomData RoomWithRows(int used) {
        TRoomData r = FilledExampleRoom("101 Kontor");
        for (int i = 1; i < used; ++i)
            r.DampningsGrid[i] = {
                "Dämpab", "LD " + std::to_string(i), "1", "1", "1", "1", "1", "1", "1", "1"};
        return r;
    }

    // The first row of the terminal entry of `type` in the catalogue window.
    int entryRow(const std::string &type) const {
        const StringGrid *g = cat()->DonGrid;
        for (int r = 1; r < g->rowCountTotal(); ++r)
            if (g->cell(1, r) == type)
                return r;
        return -1;
    }

    // The focus into `grid`, once the catalogue window it brings up has settled.
    static void focus(StringGrid *grid) {
        grid->setFocus();
        QTest::qWait(100);
        QTRY_VERIFY(grid->hasFocus());
    }

    void focusCell(int col, int row) {
        focus(list());
        list()->setCurrentCell(col, row);
    }

    // Types `text` into a cell of `grid` as a user does: the first key opens the editor.
    void typeInto(StringGrid *grid, int col, int row, const QString &text) {
        focus(grid);
        grid->setCurrentCell(col, row);
        QTest::keyClicks(grid, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        grid->commitEdit();
    }

    void buildDuctAndBendCatalogues() {
        const std::string src = AURELIX_SOURCE_DIR "/data/catalogues/";
        std::ostringstream out, err;
        QCOMPARE(cli::Run({"catalogue", "build", "am3", src + "ducts.csv",
                           P(w.path("Kanaler.am3")).string()},
                          "aurelix-cli", out, err),
                 cli::ExitOk);
        QCOMPARE(cli::Run({"catalogue", "build", "am4", src + "bends.csv",
                           P(w.path(QStringLiteral("kanalböj.am4"))).string()},
                          "aurelix-cli", out, err),
                 cli::ExitOk);
    }

  private slots:
    void init() { w.setUp(); }
    void cleanup() { w.tearDown(); }

    void theCatalogueWindowShowsOnlyTheOpenedProject() {
        QVERIFY(WriteSilencerCatalogue(P(w.path("A")).string(), {Silencer("Alfa", "LA")}).ok);
        QVERIFY(WriteSilencerCatalogue(P(w.path("B")).string(), {Silencer("Beta", "LB")}).ok);
        WriteProject(w.path("A.adi"), ExampleGeneral(), {FilledExampleRoom("1")});
        WriteProject(w.path("B.adi"), ExampleGeneral(), {FilledExampleRoom("1")});
        // Opening fills the lists; the window over them is built when first shown.
        CatalogueHolder &holder = w.form->catalogue();
        const TextGrid &silencers = holder.lists().LjuddamparGrid();
        w.open(w.path("A.adi"));
        QCOMPARE(silencers.cell(1, 1), std::string("LA"));
        w.open(w.path("B.adi"));
        QCOMPARE(silencers.rowCount(), 2);
        QCOMPARE(silencers.cell(1, 1), std::string("LB"));
        // Opening creates the terminal file B lacked; a new project gets both.
        QVERIFY(QFile::exists(w.path("B.am1")));
        w.open(w.path("C.adi"));
        QVERIFY(QFile::exists(w.path("C.am1")));
        QVERIFY(QFile::exists(w.path("C.am2")));
        QCOMPARE(silencers.cell(1, 1), std::string());
        QVERIFY(!holder.builtWindow());

        w.open(w.path("A.adi"));
        w.form->selectTab(MainWindow::TabIndata);
        focus(list());
        QVERIFY(holder.builtWindow());
        QTRY_VERIFY(holder.builtWindow()->isVisible());
        QCOMPARE(cat()->LjuddamparGrid->rowCountTotal(), 2);
        QCOMPARE(cat()->LjuddamparGrid->cell(1, 1), std::string("LA"));
        // A window already there follows the next open.
        w.open(w.path("B.adi"));
        QCOMPARE(cat()->LjuddamparGrid->cell(1, 1), std::string("LB"));
    }

    void theWindowFollowsTheFocusWithoutLooping() {
        openHus({FilledExampleRoom("101 Kontor")});
        QSignalSpy listEnters(list(), &StringGrid::gridEnter);
        QSignalSpy donEnters(don(), &StringGrid::gridEnter);
        w.widget<QLineEdit>("RumsNrNamn")->setFocus();
        QTest::qWait(50);
        QVERIFY(!cat()->isVisible());

        list()->setFocus();
        QTest::qWait(100);
        QVERIFY(cat()->isVisible());
        QCOMPARE(cat()->Tabs->currentWidget(), cat()->LjudDampare);
        QTRY_COMPARE(QApplication::focusWidget(), list());
        QCOMPARE(QApplication::activeWindow(), w.form.get());
        const int settled = int(listEnters.size());
        QVERIFY2(settled == 1 || settled == 2, QByteArray::number(settled));
        QTest::qWait(200);
        QCOMPARE(int(listEnters.size()), settled);

        korr()->setFocus();
        QTest::qWait(100);
        QCOMPARE(cat()->Tabs->currentWidget(), cat()->Don);
        QTRY_COMPARE(QApplication::focusWidget(), korr());
        don()->setFocus();
        QTest::qWait(100);
        QTRY_COMPARE(QApplication::focusWidget(), don());
        QCOMPARE(int(donEnters.size()), 1);

        // Leaving "Indata" closes it.
        w.form->selectTab(MainWindow::TabFilhantering);
        QVERIFY(!cat()->isVisible());
        // Coming back passes the focus through the terminal grid: that shows nothing.
        w.form->selectTab(MainWindow::TabIndata);
        QTest::qWait(100);
        QVERIFY(!cat()->isVisible());
        list()->setFocus();
        QTest::qWait(100);
        QVERIFY(cat()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), list());
    }

    void aDropOnAnEmptyRowFillsItSumsAndStores() {
        openHus({FilledExampleRoom("101 Kontor")});
        QCOMPARE(Row(list(), 0, 2), Words("20 25 28 28 26 22 18 12"));
        QVERIFY(drop(list(), CatalogueListKind::Silencers, 1, 3)); // no question asked
        QCOMPARE(Row(list(), 3), Words("Beta LB 1 2 3 4 5 6 7 8"));
        QCOMPARE(Row(list(), 0, 2), Words("21 27 31 32 31 28 25 20"));
        QCOMPARE(list()->rowCountTotal(), 2 + 50);
        QVERIFY(!w.form->state().DataChanged);
        QCOMPARE(stored().DampningsGrid[1][1], std::string("LB"));
        QCOMPARE(stored().DampningsGrid[1][9], std::string("8"));
        // A heading row is no target, and anything but a catalogue row is refused.
        QVERIFY(!drop(list(), CatalogueListKind::Silencers, 1, 1));
        QVERIFY(!drop(list(), CatalogueListKind::Silencers, 0, 4));
        QVERIFY(!drop(list(), CatalogueListKind::Terminals, 1, 4));
        QVERIFY(w.dialogs->shown.isEmpty());
    }

    void aDropOnAUsedRowAsksYesNoCancel() {
        struct Case {
            ui::Answer answer;
            int row;          // where "LB" lands, -1: nowhere
            const char *row2; // the type of row 2 afterwards
        };
        const Case cases[] = {{ui::Answer::Yes, 2, "LB"},
                              {ui::Answer::No, 7, "LD 400"},
                              {ui::Answer::Cancel, -1, "LD 400"}};
        for (const Case &c : cases) {
            // Rows 2 to 6 in use, a drop on row 3 (the third case: on row 2).
            openHus({RoomWithRows(5)});
            w.dialogs->shown.clear();
            w.dialogs->answers = {c.answer};
            const int target = c.answer == ui::Answer::No ? 3 : 2;
            QVERIFY(drop(list(), CatalogueListKind::Silencers, 1, target));
            QVERIFY(w.dialogs->answers.isEmpty());
            QCOMPARE(w.dialogs->lastText(),
                     c.answer == ui::Answer::No
                         ? QStringLiteral("Skall\nDämpabLD 1\nErättas med\nBetaLB ?\ntryck NO "
                                          "för att lägga till sist i raden")
                         : QStringLiteral("Skall\nDämpabLD 400\nErättas med\nBetaLB ?\ntryck NO "
                                          "för att lägga till sist i raden"));
            QCOMPARE(list()->cell(1, 2), std::string(c.row2));
            if (c.row > 0) {
                QCOMPARE(list()->cell(1, c.row), std::string("LB"));
                QCOMPARE(stored().DampningsGrid[c.row - 2][1], std::string("LB"));
            } else {
                QCOMPARE(stored().DampningsGrid[0][1], std::string("LD 400"));
                QCOMPARE(list()->rowCountTotal(), 2 + 5);
            }
        }
    }

    void aFullListAsksWithTheMaximumAndNoKeepsIt() {
        openHus({RoomWithRows(50)});
        QCOMPARE(list()->rowCountTotal(), 2 + 50);
        w.dialogs->answers = {ui::Answer::No};
        QVERIFY(drop(list(), CatalogueListKind::Silencers, 1, 3));
        QVERIFY(w.dialogs->lastText().startsWith(
            QStringLiteral("Det ryms inte mer komponenter. Max antal = 50\nSkall\nDämpab LD 1\n")));
        QCOMPARE(list()->cell(1, 3), std::string("LD 1"));
        QCOMPARE(list()->rowCountTotal(), 2 + 50);
        w.dialogs->answers = {ui::Answer::Yes};
        QVERIFY(drop(list(), CatalogueListKind::Silencers, 1, 3));
        QCOMPARE(list()->cell(1, 3), std::string("LB"));
        QCOMPARE(stored().DampningsGrid[1][1], std::string("LB"));
        // Inserting is refused while the last row is in use.
        focusCell(2, 3);
        QTest::mouseClick(w.widget<QPushButton>("InfogaRadSpeedButton"), Qt::LeftButton);
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Det får finnas max 50 komponenter"));
        QCOMPARE(list()->rowCountTotal(), 2 + 50);
    }

    void insertOnTheLastOfFiveRowsAndDeleteDownToTheOnlyRow() {
        openHus({RoomWithRows(5)});
        QCOMPARE(list()->rowCountTotal(), 2 + 5);
        focusCell(2, 6);
        QTest::mouseClick(w.widget<QPushButton>("InfogaRadSpeedButton"), Qt::LeftButton);
        QVERIFY(list()->hasFocus()); // the button took no focus
        QCOMPARE(list()->rowCountTotal(), 2 + 6);
        QCOMPARE(Row(list(), 7).join(QString()), QString());
        QCOMPARE(list()->cell(1, 6), std::string("LD 4"));
        QVERIFY(w.form->state().DataChanged);
        // Without the focus in the list the buttons do nothing (a mouse click gives the list
        // the focus first).
        w.widget<QLineEdit>("RumsNrNamn")->setFocus();
        w.widget<QPushButton>("InfogaRadSpeedButton")->click();
        QCOMPARE(list()->rowCountTotal(), 2 + 6);

        // Cancel keeps the row; Yes removes it and the sums follow.
        focusCell(2, 2);
        w.dialogs->answers = {ui::Answer::Cancel};
        QTest::mouseClick(w.widget<QPushButton>("RaderaRadSpeedButton"), Qt::LeftButton);
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Skall komponenten raderas?"));
        QCOMPARE(list()->cell(1, 2), std::string("LD 400"));
        for (int left = 5; left >= 1; --left) {
            focusCell(2, 2);
            w.dialogs->answers = {ui::Answer::Yes};
            QTest::mouseClick(w.widget<QPushButton>("RaderaRadSpeedButton"), Qt::LeftButton);
            QCOMPARE(list()->rowCountTotal(), 2 + left);
        }
        QCOMPARE(list()->cell(1, 2), std::string());
        QCOMPARE(Row(list(), 0, 2), Words("0 0 0 0 0 0 0 0"));
        // The only row is cleared, not removed.
        focusCell(2, 2);
        list()->setCell(1, 2, "X");
        w.dialogs->answers = {ui::Answer::Yes};
        QTest::mouseClick(w.widget<QPushButton>("RaderaRadSpeedButton"), Qt::LeftButton);
        QCOMPARE(list()->rowCountTotal(), 2 + 1);
        QCOMPARE(list()->cell(1, 2), std::string());
    }

    void theSumRowAndMarksFollowEditsSelectionAndLeaving() {
        openHus({FilledExampleRoom("101 Kontor")});
        // A value typed in a row without a type: marked red, not summed.
        typeInto(list(), 2, 3, QStringLiteral("5"));
        QCOMPARE(list()->cell(2, 3), std::string("5"));
        QVERIFY(w.form->indataPage()->attenuationMarks()(2, 3));
        QCOMPARE(list()->gridModel()->styleOf(2, 3).text, QColor(Qt::red));
        QVERIFY(!list()->gridModel()->styleOf(2, 2).text.isValid());
        // A type makes it count; the sums follow on leaving the list.
        typeInto(list(), 1, 3, QStringLiteral("LD 400"));
        QVERIFY(!w.form->indataPage()->attenuationMarks()(2, 3));
        w.widget<QLineEdit>("Utrymme")->setFocus();
        QCOMPARE(list()->cell(2, 0), std::string("25"));
        // Selecting a cell of the row copies the first row of the same type, and sums.
        focusCell(4, 3);
        QCOMPARE(Row(list(), 3, 2), Row(list(), 2, 2));
        QCOMPARE(Row(list(), 0, 2), Words("40 50 56 56 52 44 36 24"));
    }

    void aTypedSilencerJoinsTheCatalogueOnceWhenStored() {
        openHus({FilledExampleRoom("101 Kontor"), FilledExampleRoom("102 Kontor")});
        typeInto(list(), 0, 3, QStringLiteral("Alfa"));
        // Longer than the catalogue's 15 characters: compared on those.
        typeInto(list(), 1, 3, QStringLiteral("A-ljuddampare-400x50"));
        // Stepping stores the room, and the typed silencer joins the catalogue, sorted.
        QVERIFY(w.form->session().StepTo(2));
        const StringGrid *cat2 = cat()->LjuddamparGrid;
        QCOMPARE(cat2->rowCountTotal(), 3);
        QCOMPARE(cat2->cell(0, 1), std::string("Alfa"));
        QCOMPARE(cat2->cell(1, 2), std::string("LB"));
        QCOMPARE(ReadSilencerCatalogue(husPath(), NumberFormat::comma()).records.size(), 2u);
        // Back to the room, a change, stored again: no second entry.
        QVERIFY(w.form->session().StepTo(1));
        QCOMPARE(list()->cell(1, 3), std::string("A-ljuddampare-400x50"));
        focusCell(0, 3);
        w.widget<QLineEdit>("Utrymme")->setText(QStringLiteral("Kontor 2"));
        QVERIFY(w.form->session().StepTo(2));
        QCOMPARE(cat2->rowCountTotal(), 3);
    }

    void aTerminalDropKeepsLwFlowAndPressures() {
        TRoomData room = FilledExampleRoom("101 Kontor");
        room.DonStrypn = "10";
        room.DonMinPa = "20";
        room.DonMaxPa = "40";
        openHus({room}, {Silencer("Beta", "LB")},
                {Terminal("Alfa", "TA 100"), Terminal("", "Utan fabrikat")});
        // The correction row of an entry is no drag source.
        const int alfa = entryRow("TA 100"), utan = entryRow("Utan fabrikat");
        QVERIFY(alfa > 0 && utan > 0);
        QVERIFY(!drop(don(), CatalogueListKind::Terminals, alfa + 1, 2));
        QVERIFY(!drop(don(), CatalogueListKind::Terminals, alfa, 1)); // a heading row
        QVERIFY(drop(korr(), CatalogueListKind::Terminals, alfa, 2));
        QCOMPARE(Row(don(), 2), QStringList({"Alfa", "TA 100", "30", "50", "10", "20", "40"}));
        QCOMPARE(Row(korr(), 1, 1), Words("10 9 8 7 6 5 4 3"));
        QCOMPARE(Row(korr(), 2, 1), Words("0 -1 -2 -3 -4 -5 -6 -7"));
        QCOMPARE(stored().DonTypStorlek, std::string("TA 100"));
        QCOMPARE(stored().DonLw, std::string("30"));
        QCOMPARE(stored().KorrFaktor[7], std::string("-7"));
        // A terminal typed without a maker can be dragged (its first row has a type).
        QVERIFY(drop(don(), CatalogueListKind::Terminals, utan, 2));
        QCOMPARE(don()->cell(0, 2), std::string());
        QCOMPARE(don()->cell(1, 2), std::string("Utan fabrikat"));
    }

    void aTypedTerminalJoinsTheCatalogueOnLeavingTheGroup() {
        TRoomData room = FilledExampleRoom("101 Kontor");
        room.DonTypStorlek.clear();
        openHus({room});
        typeInto(don(), 1, 2, QStringLiteral("AA 1"));
        w.widget<QLineEdit>("Utrymme")->setFocus();
        QCOMPARE(cat()->DonGrid->cell(1, 1), std::string("AA 1"));
        QCOMPARE(cat()->DonGrid->rowCountTotal(), 5);
        don()->setFocus();
        w.widget<QLineEdit>("Utrymme")->setFocus();
        QCOMPARE(cat()->DonGrid->rowCountTotal(), 5);
    }

    void thePlaceGestureTakesTheFirstFreeRow() {
        openHus({RoomWithRows(2)});
        cat()->placeRow(CatalogueListKind::Silencers, 1);
        QCOMPARE(list()->cell(1, 4), std::string("LB"));
        cat()->placeRow(CatalogueListKind::Terminals, 2); // the correction row: its entry
        QCOMPARE(don()->cell(1, 2), std::string("TD 160"));
        QCOMPARE(stored().DampningsGrid[2][1], std::string("LB"));
    }

    void newRoomOffersTheTypedComponentsFirst() {
        openHus({FilledExampleRoom("101 Kontor")});
        typeInto(list(), 0, 3, QStringLiteral("Gamma"));
        typeInto(list(), 1, 3, QStringLiteral("G 1"));
        QTest::mouseClick(w.widget<QPushButton>("NyttRumButton"), Qt::LeftButton);

        QCOMPARE(w.form->state().Nummer, 2);
        QCOMPARE(cat()->LjuddamparGrid->cell(1, 2), std::string("G 1"));
        // The shown room's terminal TD 125 joined the terminal catalogue as well.
        QCOMPARE(cat()->DonGrid->cell(1, 3), std::string("TD 160"));
        QCOMPARE(cat()->DonGrid->cell(1, 1), std::string("TD 125"));
    }

    void sokKopieraCopiesAnotherRoomsListWithItsSums() {
        openHus({FilledExampleRoom("101 Kontor"), RoomWithRows(3)});
        w.searchSteps << WindowFixture::Number(QStringLiteral("2"));
        w.widget<QPushButton>("kopierMtrlSpeedButton")->click();
        QCOMPARE(w.form->roomSearchDialog()->windowTitle(), QStringLiteral("Sök rum"));
        QCOMPARE(list()->cell(1, 4), std::string("LD 2"));
        QCOMPARE(Row(list(), 0, 2), Words("22 27 30 30 28 24 20 14"));
        QVERIFY(w.form->state().DataChanged);
    }

    // Terminal, silencer, 3 m of lined duct and two bends, all dropped: the summary is what
    // the command line calculates for the stored room.
    void aRoomBuiltByDropsCalculatesAsTheCli() {
        buildDuctAndBendCatalogues();
        TRoomData room = FilledExampleRoom("101 Kontor");
        room.DonFabrikat.clear();
        room.DonTypStorlek.clear();
        room.KorrDampn = {};
        room.DampningsGrid[0] = {};
        openHus({room}, {Silencer("Beta", "LB", 3)});
        QVERIFY(drop(don(), CatalogueListKind::Terminals, 1, 2));
        QVERIFY(drop(list(), CatalogueListKind::Silencers, 1, 2));
        cat()->Tabs->setCurrentWidget(cat()->RakKanal);
        cat()->LangdKanal->setText(QStringLiteral("3"));
        QVERIFY(cat()->KanalGrid->rowCountTotal() > 10);
        QVERIFY(drop(list(), CatalogueListKind::Ducts, 5, 3));
        cat()->Tabs->setCurrentWidget(cat()->Bojar);
        cat()->BojAntal->setText(QStringLiteral("2"));
        QVERIFY(drop(list(), CatalogueListKind::Bends, 3, 4));
        QVERIFY(QString::fromStdString(list()->cell(1, 3)).endsWith(QStringLiteral(", 3 m")));
        QVERIFY(QString::fromStdString(list()->cell(1, 4)).startsWith(QStringLiteral("Böj, b=")));
        QVERIFY(QString::fromStdString(list()->cell(1, 4)).contains(QStringLiteral(", 2 st, ")));
        const std::string bend = stored().DampningsGrid[2][1];
        QVERIFY(!bend.empty() && list()->cell(1, 4).rfind(bend, 0) == 0);

        w.form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(w.form->currentTab(), MainWindow::TabSammanstallning);
        const CliRoom expected = CliCalc(hus()).at(1);
        QCOMPARE(w.form->widget<QLineEdit>("LwDon")->text(), expected.lwDon);
        // The list's texts as shown; the file (and so the command line) holds 20 characters.
        const StringGrid *in = w.form->widget<StringGrid>("SammanIndatGrid");
        for (size_t r = 0; r < expected.in.size(); ++r) {
            const QStringList shown = Row(in, int(r) + 1, 0, 1) + Row(in, int(r) + 1, 2, 10);
            QVERIFY2(shown[0].startsWith(expected.in[r][0]), qPrintable(shown[0]));
            QCOMPARE(shown.mid(1), expected.in[r].mid(1));
        }
        const StringGrid *res = w.form->widget<StringGrid>("SammanResultatGrid");
        QCOMPARE(int(expected.out.size()), res->rowCountTotal() - 1);
        for (size_t r = 0; r < expected.out.size(); ++r)
            QCOMPARE(Row(res, int(r) + 1, 0, 1) + Row(res, int(r) + 1, 2, 10), expected.out[r]);
    }
};

QTEST_MAIN(IndataPageAttenuationTest)
#include "indata_page_attenuation_test.moc"
