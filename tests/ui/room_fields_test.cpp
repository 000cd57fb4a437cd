// The room and fan fields of the main window: absorption area, room types, standard rooms,
// placement, the fan estimate and the AMCA correction, with their colours.

#include "WindowFixture.h"

#include "ui/AllmannaIndataPage.h"
#include "ui/Controls.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/PlacementPicture.h"
#include "ui/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// True when the window has given the widget the red edit colour, which is how these tests see that
// a field has been flagged as missing or faulty.
bool IsRed(const QWidget *w) {
    return EditColorOf(w) == EditColor::Red;
}

// Reads the eight band cells of FlaktDataGrid as text, cell(b, 1) for b = 0 to 7, so a band left
// empty compares as an empty string.
std::vector<std::string> Spectrum(MainWindow &f) {
    std::vector<std::string> out;
    for (int b = 0; b < 8; ++b)
        out.push_back(f.widget<StringGrid>("FlaktDataGrid")->cell(b, 1));
    return out;
}

} // namespace

// Inherits WindowFixture instead of holding one, so form, dialogs, setUp, tearDown and makeWindow
// are used here as the test's own members.
class RoomFieldsTest : public QObject, public WindowFixture {
    Q_OBJECT

    void dimensions(const char *l, const char *b, const char *h) {
        form->widget<QLineEdit>("Langd")->setText(QString::fromUtf8(l));
        form->widget<QLineEdit>("Bredd")->setText(QString::fromUtf8(b));
        form->widget<QLineEdit>("Hojd")->setText(QString::fromUtf8(h));
    }

  private slots:
    // QtTest calls init before each test function and cleanup after it, so every test starts on a
    // freshly built window.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Type is the RumTypRadioGroup index: 3 is "Normalt", 2 is "Dämpat" and 4 is "Hårt", as the
    // row names show. The rows fit the area being alpha times the room's whole surface. For 5×4×3
    // the surface is 2·(20+15+12) = 94, and 94 × 0.15 = 14.1 shows as 14. For 1×1×2 it is
    // 2·(1+2+2) = 10, and 10 × 0.25 = 2.5 rounds to the even 2.
    void sabineFollowsTheDimensionsAndTheRoomType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("absorption");
        QTest::addColumn<QString>("sabine");
        QTest::newRow("Normalt 5x4x3") << 3 << "5"
                                       << "4"
                                       << "3"
                                       << "0,15"
                                       << "14";
        QTest::newRow("Dämpat 1x1x2, tie to even") << 2 << "1"
                                                   << "1"
                                                   << "2"
                                                   << "0,25"
                                                   << "2";
        // A point is accepted in a typed dimension even though the alpha text is shown with a
        // comma.
        QTest::newRow("decimals with a point") << 3 << "5.0"
                                               << "4"
                                               << "3"
                                               << "0,15"
                                               << "14";
        // A unit after the number makes the length unreadable, so the area stays empty rather than
        // being guessed.
        QTest::newRow("unit typed: no area") << 3 << "4m"
                                             << "4"
                                             << "3"
                                             << "0,15"
                                             << "";
        // Zero width still gives an area, 2·(0+15+0) = 30 and 30 × 0.10 = 3, but the width field
        // turns red (checked below).
        QTest::newRow("Hårt, width 0") << 4 << "5"
                                       << "0"
                                       << "3"
                                       << "0,10"
                                       << "3";
    }
    void sabineFollowsTheDimensionsAndTheRoomType() {
        QFETCH(int, type);
        QFETCH(QString, l);
        QFETCH(QString, b);
        QFETCH(QString, h);
        QFETCH(QString, absorption);
        QFETCH(QString, sabine);
        // The room type is chosen before the dimensions, so the alpha is already set when the area
        // is worked out.
        form->widget<RadioGroup>("RumTypRadioGroup")->setItemIndex(type);
        form->widget<QLineEdit>("Langd")->setText(l);
        form->widget<QLineEdit>("Bredd")->setText(b);
        form->widget<QLineEdit>("Hojd")->setText(h);
        QCOMPARE(form->widget<QLineEdit>("Absorption")->text(), absorption);
        QCOMPARE(form->widget<QLineEdit>("Sabine")->text(), sabine);
        QVERIFY(form->widget<QLineEdit>("Absorption")->isReadOnly());
        QVERIFY(form->widget<QLineEdit>("Sabine")->isReadOnly());
        // Only the width field is checked for red, and only a width of "0" is expected to be red.
        // The unreadable "4m" is in the length and is not checked here.
        QCOMPARE(IsRed(form->widget<QLineEdit>("Bredd")), b == QLatin1String("0"));
    }

    void alphaTextFollowsTheMachinesSeparator() {
        // The number format goes in through makeWindow, so the window that init built is dropped
        // and a new one is made with a point as separator.
        form.reset();
        makeWindow(WithFormat(NumberFormat::point()));
        QVERIFY(form->DecimalPoint);
        form->widget<RadioGroup>("RumTypRadioGroup")->setItemIndex(4);
        QCOMPARE(form->widget<QLineEdit>("Absorption")->text(), QStringLiteral("0.10"));
    }

    void standardRoomsAndEget() {
        // Index 0 hands the area to the standard-room list, so the alpha and the area are blanked
        // until a room is chosen.
        form->widget<RadioGroup>("RumTypRadioGroup")->setItemIndex(0); // "Standard"
        QVERIFY(form->widget<QComboBox>("StandardRum")->isEnabled());
        QCOMPARE(form->widget<QLineEdit>("Absorption")->text(), QString());
        QCOMPARE(form->widget<QLineEdit>("Sabine")->text(), QString());
        // activated is emitted by hand, as a user's choice would arrive. Utrymme gets the list
        // entry with a leading '*', and the area comes from that entry.
        emit form->widget<QComboBox>("StandardRum")->activated(4); // "Bar "
        QCOMPARE(form->widget<QLineEdit>("Utrymme")->text(), QStringLiteral("*Bar "));
        QCOMPARE(form->widget<QLineEdit>("Sabine")->text(), QStringLiteral("50"));
        form->widget<QComboBox>("StandardRum")->setCurrentIndex(9);
        emit form->widget<QComboBox>("StandardRum")->activated(9); // "Kyrksal"
        QCOMPARE(form->widget<QLineEdit>("Utrymme")->text(), QStringLiteral("*Kyrksal"));
        QCOMPARE(form->widget<QLineEdit>("Sabine")->text(), QStringLiteral("200"));
        // A kind of space the user typed stays.
        form->widget<QLineEdit>("Utrymme")->setText(QStringLiteral("Aula"));
        // Because "Aula" has no leading '*', the choice of entry 0 leaves it in place but still
        // sets that entry's area.
        emit form->widget<QComboBox>("StandardRum")->activated(0);
        QCOMPARE(form->widget<QLineEdit>("Utrymme")->text(), QStringLiteral("Aula"));
        QCOMPARE(form->widget<QLineEdit>("Sabine")->text(), QStringLiteral("10"));

        // "Eget": the area is typed; empty is red.
        form->widget<RadioGroup>("RumTypRadioGroup")->setItemIndex(6);
        QVERIFY(!form->widget<QComboBox>("StandardRum")->isEnabled());
        QCOMPARE(form->widget<QComboBox>("StandardRum")->currentText(), QString());
        QVERIFY(!form->widget<QLineEdit>("Sabine")->isReadOnly());
        form->widget<QLineEdit>("Sabine")->setText(QString());
        QVERIFY(IsRed(form->widget<QLineEdit>("Sabine")));
        form->widget<QLineEdit>("Sabine")->setText(QStringLiteral("37"));
        QVERIFY(!IsRed(form->widget<QLineEdit>("Sabine")));
    }

    void placementByPictureAndByText() {
        // Each picture point picks a Q value: (45,25) gives 8 and (20,18) gives 4. A point on no
        // marker, tried below, leaves Q as it was.
        form->widget<TerminalGroup>("TerminalGroup")->placementPictureMouseDown(45, 25);
        QCOMPARE(form->widget<QComboBox>("Q")->currentText(), QStringLiteral("8"));
        QVERIFY(!IsRed(form->widget<QComboBox>("Q")));
        form->widget<TerminalGroup>("TerminalGroup")->placementPictureMouseDown(20, 18);
        QCOMPARE(form->widget<QComboBox>("Q")->currentText(), QStringLiteral("4"));
        // The picture reports real mouse presses in its own coordinates.
        QTest::mouseClick(form->widget<PlacementPicture>("placementPicture"), Qt::LeftButton, {},
                          QPoint(55, 8));
        QCOMPARE(form->widget<QComboBox>("Q")->currentText(), QStringLiteral("2"));
        form->widget<TerminalGroup>("TerminalGroup")
            ->placementPictureMouseDown(95, 60); // no marker
        QCOMPARE(form->widget<QComboBox>("Q")->currentText(), QStringLiteral("2"));
        // Typing 3 does not take: the current text ends empty and the field is flagged red.
        form->widget<QComboBox>("Q")->setEditText(QStringLiteral("3"));
        QCOMPARE(form->widget<QComboBox>("Q")->currentText(), QString());
        QVERIFY(IsRed(form->widget<QComboBox>("Q")));
    }

    void systemKeepsItsTerminalKind() {
        // System index 0 ties Tilluftdon to checked, so unchecking it is undone at once, while
        // Franluftdon can still be toggled freely.
        form->widget<RadioGroup>("System")->setItemIndex(0);
        QVERIFY(form->widget<QCheckBox>("Tilluftdon")->isChecked());
        form->widget<QCheckBox>("Tilluftdon")->setChecked(false);
        QVERIFY(form->widget<QCheckBox>("Tilluftdon")->isChecked());
        form->widget<QCheckBox>("Franluftdon")->setChecked(true);
        form->widget<QCheckBox>("Franluftdon")->setChecked(false);
        QVERIFY(!form->widget<QCheckBox>("Franluftdon")->isChecked());
    }

    void fanEstimatesAndAmcaOnce() {
        // Flow 2 and pressure 500 with FanRadioGroup index 1 give a total of 96 and the spectrum
        // below.
        form->widget<QLineEdit>("Luftflow")->setText(QStringLiteral("2"));
        form->widget<QLineEdit>("Tryck")->setText(QStringLiteral("500"));
        form->widget<RadioGroup>("FanRadioGroup")->setItemIndex(1);
        QCOMPARE(form->widget<QLineEdit>("LwTot")->text(), QStringLiteral("96"));
        QCOMPARE(Spectrum(*form),
                 (std::vector<std::string>{"83", "86", "89", "92", "88", "84", "80", "76"}));
        QVERIFY(form->widget<QPushButton>("AddAMCAButton")->isEnabled());
        QTest::mouseClick(form->widget<QPushButton>("AddAMCAButton"), Qt::LeftButton);
        // The AMCA correction adds +5, +1, +1, 0, 0, −6, −10 and −12 to the bands. For example 83
        // becomes 88 and 76 becomes 64.
        const std::vector<std::string> corrected{"88", "87", "90", "92", "88", "78", "70", "64"};
        QCOMPARE(Spectrum(*form), corrected);
        // After one correction the button is disabled, so the second click leaves the spectrum
        // unchanged rather than correcting it twice.
        QVERIFY(!form->widget<QPushButton>("AddAMCAButton")->isEnabled());
        QTest::mouseClick(form->widget<QPushButton>("AddAMCAButton"), Qt::LeftButton);
        QCOMPARE(Spectrum(*form), corrected);
        // Editing a band with all eight present enables it again.
        auto *model = form->widget<StringGrid>("FlaktDataGrid")->gridModel();
        // The edit goes through the grid's model, as an edit in the view would. The bands are all
        // still present, so the button is enabled again.
        model->setData(model->index(1, 0), QStringLiteral("89"), Qt::EditRole);
        QVERIFY(form->widget<QPushButton>("AddAMCAButton")->isEnabled());

        // Choosing another estimate replaces the corrected and edited spectrum with that
        // estimate's own eight values.
        form->widget<RadioGroup>("FanRadioGroup")->setItemIndex(3);
        QCOMPARE(Spectrum(*form),
                 (std::vector<std::string>{"92", "88", "84", "80", "76", "72", "68", "64"}));

        // "Katalogdata" empties the total and the spectrum for typing.
        form->widget<RadioGroup>("FanRadioGroup")->setItemIndex(0);
        QCOMPARE(form->widget<QLineEdit>("LwTot")->text(), QString());
        QVERIFY(IsRed(form->widget<QLineEdit>("LwTot")));
        QCOMPARE(Spectrum(*form), std::vector<std::string>(8));
    }

    void amcaStopsAtABandThatIsNoNumber() {
        // Band 2 is not a number. Bands 0 and 1 still get their +5 and +1 (80 becomes 85 and 81),
        // the "x" is left as it was, an error is shown and the button stays enabled.
        const char *bands[] = {"80", "80", "x", "80", "80", "80", "80", "80"};
        for (int b = 0; b < 8; ++b)
            form->widget<StringGrid>("FlaktDataGrid")->setCell(b, 1, bands[b]);
        // The grid was filled with setCell and the handler is called directly, so the button is
        // enabled by hand first.
        form->widget<QPushButton>("AddAMCAButton")->setEnabled(true);
        form->allmannaIndataPage()->AddAMCAButtonClick();
        QCOMPARE(form->widget<StringGrid>("FlaktDataGrid")->cell(0, 1), std::string("85"));
        QCOMPARE(form->widget<StringGrid>("FlaktDataGrid")->cell(1, 1), std::string("81"));
        QCOMPARE(form->widget<StringGrid>("FlaktDataGrid")->cell(2, 1), std::string("x"));
        QCOMPARE(form->widget<StringGrid>("FlaktDataGrid")->cell(3, 1), std::string("80"));
        QVERIFY(form->widget<QPushButton>("AddAMCAButton")->isEnabled());
        QCOMPARE(dialogs->shown.last().kind, QStringLiteral("error"));
    }

    void leavingTheFlowFieldFormatsItAndReestimates() {
        form.reset();
        makeWindow(WithFormat(NumberFormat::point()));
        // The estimate type and the pressure are set before the flow, so leaving the flow field
        // has everything it needs for an estimate.
        form->widget<RadioGroup>("FanRadioGroup")->setItemIndex(1);
        form->widget<QLineEdit>("Tryck")->setText(QStringLiteral("500"));
        form->widget<QLineEdit>("Luftflow")->setFocus();
        form->widget<QLineEdit>("Luftflow")->setText(QStringLiteral("2,0"));
        // Moving focus to Tryck is what makes Luftflow lose focus. The comma-typed "2,0" is then
        // rewritten with the machine's point, and the estimate matches flow 2.
        form->widget<QLineEdit>("Tryck")->setFocus(); // leaves Luftflow
        QCOMPARE(form->widget<QLineEdit>("Luftflow")->text(), QStringLiteral("2.0"));
        QCOMPARE(form->widget<QLineEdit>("LwTot")->text(), QStringLiteral("96"));
    }
};

// QTEST_MAIN gives the test its main function. The .moc include is needed because a Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(RoomFieldsTest)
#include "room_fields_test.moc"
