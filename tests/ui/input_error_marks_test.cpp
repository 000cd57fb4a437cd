// Bad input shown where it is: number fields whose text does not convert are red, and a
// summary that stops on a text points at its field or grid cell (tab shown, cell red, focus)
// until the user types a number there. With AURELIX_SCREENSHOTS set to a folder, each case
// is saved there as a PNG file to look at.

#include "RoomFixtures.h"
#include "WindowFixture.h"

#include "ui/AllmannaIndataPage.h"
#include "ui/Controls.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"

#include "core/RoomAcoustics.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// What the user does wrong, where the summary should then point, and what mends it.
struct StopCase {
    // Tab selected before the bad text is typed; shownTab is the tab the summary must leave on
    // screen once it stops on that text.
    MainWindow::Tab editTab;
    const char *control; // object name of the field or grid
    int col, row;        // the cell; -1 for a field
    // Text typed into the cell or field; message is the exact text of the error dialog expected
    // from the summary, and good is a text that lets the summary run through without any dialog.
    const char *bad;
    const char *message;
    MainWindow::Tab shownTab;
    const char *good;
};

// Each entry becomes one data row of summaryPointsAtTheTextItStoppedOn, named by the entry at the
// same index in the names array there. The two must keep the same order and count. The Luftflow
// case types a text that converts, yet the summary still stops on it with a division by zero.
const StopCase StopCases[] = {
    {MainWindow::TabIndata, "DonDataGrid", 2, 2, "xx", "'xx' är inte ett giltigt heltal",
     MainWindow::TabIndata, "30"},
    {MainWindow::TabAllmIndata, "Luftflow", -1, -1, "0", "Division med noll",
     MainWindow::TabAllmIndata, "1,2"},
    {MainWindow::TabIndata, "DampningsGrid", 4, 2, "2x", "'2x' är inte ett giltigt decimaltal",
     MainWindow::TabIndata, "28"},
    {MainWindow::TabAllmIndata, "FlaktDataGrid", 5, 1, "66 dB",
     "'66 dB' är inte ett giltigt heltal", MainWindow::TabAllmIndata, "66"},
    {MainWindow::TabIndata, "KorrektionGrid", 3, 1, "abc", "'-abc' är inte ett giltigt decimaltal",
     MainWindow::TabIndata, "5"},
};

} // namespace

// WindowFixture supplies form, dialogs, widget, openProject, setUp and tearDown; init and cleanup
// give every test function, and every data row, a window of its own.
class InputErrorMarksTest : public QObject, public WindowFixture {
    Q_OBJECT

    void shot(const QString &name) {
        // An unset or empty variable makes the method return at once, so ordinary runs write no
        // files.
        const QString folder = qEnvironmentVariable("AURELIX_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        // Pending events are handled first so that colour changes made just before are painted
        // into the grabbed image.
        QCoreApplication::processEvents();
        form->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    // Finds a line edit by its object name; the names used here are plain ASCII, so Latin-1
    // conversion keeps them as they are.
    QLineEdit *edit(const char *name) { return widget<QLineEdit>(QString::fromLatin1(name)); }

    // Types into a grid cell as the cell editor does.
    void typeInto(StringGrid *grid, int col, int row, const char *text) {
        // Writing through the model with EditRole follows the same path as the cell editor, unlike
        // setCell, which aCellMarkStaysUntilItsOwnTextChanges uses for text shown by the program.
        auto *model = grid->gridModel();
        model->setData(model->index(row, col), QString::fromUtf8(text), Qt::EditRole);
    }

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void roomNumbersThatDoNotConvertAreRed() {
        form->selectTab(MainWindow::TabIndata);
        edit("Langd")->setText(QStringLiteral("5"));
        edit("Bredd")->setText(QStringLiteral("4"));
        edit("Hojd")->setText(QStringLiteral("3"));
        // With all three dimensions readable, Sabine holds a computed value, so its emptying below
        // can be traced to the unreadable dimension.
        QCOMPARE(edit("Sabine")->text(), QStringLiteral("14"));

        edit("Langd")->setText(QStringLiteral("abc"));
        QVERIFY(IsRed(edit("Langd")));
        // A dimension that does not convert leaves Sabine empty rather than showing a stale value.
        QCOMPARE(edit("Sabine")->text(), QString());
        edit("Hojd")->setText(QStringLiteral("3m"));
        QVERIFY(IsRed(edit("Hojd")));
        // Another field's edit leaves the marks where they are.
        edit("Bredd")->setText(QStringLiteral("4,0"));
        QVERIFY(IsRed(edit("Langd")));
        // "4,0" uses the decimal comma and converts, so Bredd is not marked.
        QVERIFY(!IsRed(edit("Bredd")));
        shot(QStringLiteral("langd-abc"));

        edit("Langd")->setText(QStringLiteral("5"));
        edit("Hojd")->setText(QStringLiteral("3"));
        // Window is the normal editable colour, as distinct from red and from the grey of a
        // read-only field.
        QCOMPARE(EditColorOf(edit("Langd")), EditColor::Window);
        QCOMPARE(EditColorOf(edit("Hojd")), EditColor::Window);
        QCOMPARE(edit("Sabine")->text(), QStringLiteral("14"));
        // A decimal with the other separator is mended on leaving the field: not an error.
        edit("Langd")->setText(QStringLiteral("5.0"));
        QVERIFY(!IsRed(edit("Langd")));

        // "Eget": mean alpha and the area are typed; a read-only alpha is grey again.
        form->widget<RadioGroup>("RumTypRadioGroup")->setItemIndex(RumTypEget);
        edit("Absorption")->setText(QStringLiteral("0,2x"));
        QVERIFY(IsRed(edit("Absorption")));
        QCOMPARE(edit("Sabine")->text(), QString());
        // Absorption is cleared first, so the marks on Sabine below come only from its own text.
        edit("Absorption")->setText(QString());
        edit("Sabine")->setText(QStringLiteral("12,5"));
        // In the Eget mode "12,5" is marked red in Sabine, which shows that this field takes only
        // whole numbers here.
        QVERIFY(IsRed(edit("Sabine")));
        edit("Sabine")->setText(QStringLiteral("12"));
        QCOMPARE(EditColorOf(edit("Sabine")), EditColor::Window);
        // Absorption is left unreadable on purpose: switching to RumTypHart must turn it grey, not
        // keep it red.
        edit("Absorption")->setText(QStringLiteral("x"));
        form->widget<RadioGroup>("RumTypRadioGroup")->setItemIndex(RumTypHart);
        QCOMPARE(EditColorOf(edit("Absorption")), EditColor::Grey);
        QCOMPARE(EditColorOf(edit("Sabine")), EditColor::Grey);
    }

    void generalNumbersThatDoNotConvertAreRed() {
        form->selectTab(MainWindow::TabAllmIndata);
        // LjudKanalSystem takes a whole number, so a decimal is red; the decimal fields fail on
        // the unit suffix instead.
        const char *whole[] = {"LjudKanalSystem"};
        const char *decimal[] = {"Luftflow", "Varvtal", "Tryck", "LwTot"};
        for (const char *name : whole) {
            edit(name)->setText(QStringLiteral("25,5"));
            QVERIFY2(IsRed(edit(name)), name);
        }
        for (const char *name : decimal) {
            edit(name)->setText(QStringLiteral("1,2 m3"));
            QVERIFY2(IsRed(edit(name)), name);
        }
        shot(QStringLiteral("allmanna-unreadable"));
        // The general check passes them (it tests presence) and keeps their marks.
        form->allmannaIndataPage()->KontrolleraAllmIndata();
        // Two of the fields stand for the whole set in this check.
        QVERIFY(IsRed(edit("LjudKanalSystem")));
        QVERIFY(IsRed(edit("Luftflow")));
        for (const char *name : whole) {
            edit(name)->setText(QStringLiteral("25"));
            QVERIFY2(!IsRed(edit(name)), name);
        }
        for (const char *name : decimal) {
            // The point separator is accepted here, as in the room fields.
            edit(name)->setText(QStringLiteral("1.2"));
            QVERIFY2(!IsRed(edit(name)), name);
        }
    }

    void summaryPointsAtTheTextItStoppedOn_data() {
        QTest::addColumn<int>("index");
        const char *names[] = {"terminal Lw", "fan flow 0", "attenuation list cell", "fan band",
                               "terminal attenuation"};
        for (int i = 0; i < int(std::size(StopCases)); ++i)
            QTest::newRow(names[i]) << i;
    }
    void summaryPointsAtTheTextItStoppedOn() {
        QFETCH(int, index);
        const StopCase &c = StopCases[index];
        // One filled example room lets the summary pass everything but the bad text, so the only
        // dialog comes from that text.
        openProject({FilledExampleRoom("101 Kontor")}, 1);
        form->selectTab(c.editTab);
        const QString name = QString::fromLatin1(c.control);
        // Case rows with col -1 are fields, and all other rows are grid cells.
        auto *grid = c.col >= 0 ? widget<StringGrid>(name) : nullptr;
        QWidget *control = grid ? static_cast<QWidget *>(grid) : edit(c.control);
        // Fails early on a wrong object name, before anything is typed.
        QVERIFY(control);
        if (grid)
            typeInto(grid, c.col, c.row, c.bad);
        else
            edit(c.control)->setText(QString::fromUtf8(c.bad));
        // Dialogs raised while typing are dropped, so the count below holds only what the summary
        // showed.
        dialogs->shown.clear();

        // Selecting the summary tab runs the summary; when it stops, it shows an error and
        // switches to shownTab.
        form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.last().kind, QStringLiteral("error"));
        QCOMPARE(dialogs->lastText(), QString::fromUtf8(c.message));
        QCOMPARE(form->currentTab(), c.shownTab);
        // Focus must land on the grid or field holding the text, not merely on its tab.
        QCOMPARE(QApplication::focusWidget(), control);
        if (grid) {
            QVERIFY(grid->gridModel()->isErrorMarked(c.col, c.row));
            // The cell's style must turn red as well as the model flag being set.
            QCOMPARE(grid->gridModel()->styleOf(c.col, c.row).background, QColor(Qt::red));
            QCOMPARE(grid->currentCol(), c.col);
            QCOMPARE(grid->currentRow(), c.row);
        } else {
            QVERIFY(IsRed(control));
        }
        // The file name is taken from the control's object name.
        shot(QStringLiteral("stop-%1").arg(name));

        // Typing a number clears the mark, and the summary runs.
        if (grid) {
            typeInto(grid, c.col, c.row, c.good);
            QVERIFY(!grid->gridModel()->isErrorMarked(c.col, c.row));
            QVERIFY(grid->gridModel()->styleOf(c.col, c.row).background != QColor(Qt::red));
        } else {
            edit(c.control)->setText(QString::fromUtf8(c.good));
            QCOMPARE(EditColorOf(control), EditColor::Window);
        }
        dialogs->shown.clear();
        form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(form->currentTab(), MainWindow::TabSammanstallning);
        // On failure, the last dialog's text is printed to show why the summary stopped.
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->lastText()));
    }

    // Row 1 of FlaktDataGrid holds one band per column, 0 to 7; the AMCA action stops on the first
    // band that does not convert.
    void amcaMarksTheBandItStoppedAt() {
        form->selectTab(MainWindow::TabAllmIndata);
        auto *grid = widget<StringGrid>("FlaktDataGrid");
        const char *bands[] = {"80", "80", "x", "80", "80", "80", "80", "80"};
        for (int b = 0; b < 8; ++b)
            grid->setCell(b, 1, bands[b]);
        form->allmannaIndataPage()->AddAMCAButtonClick();
        QCOMPARE(dialogs->lastText(), QStringLiteral("'x' är inte ett giltigt heltal"));
        QVERIFY(grid->gridModel()->isErrorMarked(2, 1));
        // Only the band it stopped at is marked, not the bands after it.
        QVERIFY(!grid->gridModel()->isErrorMarked(3, 1));
        QCOMPARE(QApplication::focusWidget(), grid);
        // The grid's current cell moves to the bad band, as the focus check above requires.
        QCOMPARE(grid->currentCol(), 2);
        typeInto(grid, 2, 1, "80");
        QVERIFY(!grid->gridModel()->isErrorMarked(2, 1));
    }

    void aCellMarkStaysUntilItsOwnTextChanges() {
        openProject({FilledExampleRoom("101 Kontor")}, 1);
        form->selectTab(MainWindow::TabIndata);
        auto *grid = widget<StringGrid>("DonDataGrid");
        typeInto(grid, 2, 2, "xx");
        form->selectTab(MainWindow::TabSammanstallning);
        QVERIFY(grid->gridModel()->isErrorMarked(2, 2));
        // Typing into a neighbouring cell of the same row must not clear the mark.
        typeInto(grid, 3, 2, "55"); // another cell: the mark stays
        QVERIFY(grid->gridModel()->isErrorMarked(2, 2));
        // Showing another room's text there clears it too.
        grid->setCell(2, 2, "32");
        QVERIFY(!grid->gridModel()->isErrorMarked(2, 2));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(InputErrorMarksTest)
#include "input_error_marks_test.moc"
