// The room and fan fields of the main window: absorption area, room types, standard rooms,
// placement, the fan estimate and the AMCA correction, with their colours.

#include "ScriptedDialogs.h"

#include "ui/PlacementPicture.h"
#include "ui/TForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace aurelix;
using namespace aurelix::ui;
using aurelix::ui::test::ScriptedDialogs;

namespace {

bool IsRed(const QWidget *w) {
    return EditColorOf(w) == EditColor::Red;
}

std::vector<std::string> Spectrum(const TForm1 &f) {
    std::vector<std::string> out;
    for (int b = 0; b < 8; ++b)
        out.push_back(f.FlaktDataGrid->cell(b, 1));
    return out;
}

} // namespace

class RoomFieldsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TForm1> form;

    void makeWindow(NumberFormat fmt) {
        WindowEnv env;
        env.dialogs = dialogs.get();
        env.programFolder = dir->path();
        env.fmt = fmt;
        env.today = [] { return QStringLiteral("2025-01-31"); };
        form = std::make_unique<TForm1>(env);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void dimensions(const char *l, const char *b, const char *h) {
        form->Langd->setText(QString::fromUtf8(l));
        form->Bredd->setText(QString::fromUtf8(b));
        form->Hojd->setText(QString::fromUtf8(h));
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogs>();
        makeWindow(NumberFormat::comma());
    }
    void cleanup() {
        form.reset();
        dialogs.reset();
    }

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
        QTest::newRow("decimals with a point") << 3 << "5.0"
                                               << "4"
                                               << "3"
                                               << "0,15"
                                               << "14";
        QTest::newRow("unit typed: no area") << 3 << "4m"
                                             << "4"
                                             << "3"
                                             << "0,15"
                                             << "";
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
        form->RumTypRadioGroup->setItemIndex(type);
        form->Langd->setText(l);
        form->Bredd->setText(b);
        form->Hojd->setText(h);
        QCOMPARE(form->Absorption->text(), absorption);
        QCOMPARE(form->Sabine->text(), sabine);
        QVERIFY(form->Absorption->isReadOnly());
        QVERIFY(form->Sabine->isReadOnly());
        QCOMPARE(IsRed(form->Bredd), b == QLatin1String("0"));
    }

    void alphaTextFollowsTheMachinesSeparator() {
        form.reset();
        makeWindow(NumberFormat::point());
        QVERIFY(form->DecimalPoint);
        form->RumTypRadioGroup->setItemIndex(4);
        QCOMPARE(form->Absorption->text(), QStringLiteral("0.10"));
    }

    void standardRoomsAndEget() {
        form->RumTypRadioGroup->setItemIndex(0); // "Standard"
        QVERIFY(form->StandardRum->isEnabled());
        QCOMPARE(form->Absorption->text(), QString());
        QCOMPARE(form->Sabine->text(), QString());
        emit form->StandardRum->activated(4); // "Bar "
        QCOMPARE(form->Utrymme->text(), QStringLiteral("*Bar "));
        QCOMPARE(form->Sabine->text(), QStringLiteral("50"));
        form->StandardRum->setCurrentIndex(9);
        emit form->StandardRum->activated(9); // "Kyrksal"
        QCOMPARE(form->Utrymme->text(), QStringLiteral("*Kyrksal"));
        QCOMPARE(form->Sabine->text(), QStringLiteral("200"));
        // A kind of space the user typed stays.
        form->Utrymme->setText(QStringLiteral("Aula"));
        emit form->StandardRum->activated(0);
        QCOMPARE(form->Utrymme->text(), QStringLiteral("Aula"));
        QCOMPARE(form->Sabine->text(), QStringLiteral("10"));

        // "Eget": the area is typed; empty is red.
        form->RumTypRadioGroup->setItemIndex(6);
        QVERIFY(!form->StandardRum->isEnabled());
        QCOMPARE(form->StandardRum->currentText(), QString());
        QVERIFY(!form->Sabine->isReadOnly());
        form->Sabine->setText(QString());
        QVERIFY(IsRed(form->Sabine));
        form->Sabine->setText(QStringLiteral("37"));
        QVERIFY(!IsRed(form->Sabine));
    }

    void placementByPictureAndByText() {
        form->Image1MouseDown(45, 25);
        QCOMPARE(form->Q->currentText(), QStringLiteral("8"));
        QVERIFY(!IsRed(form->Q));
        form->Image1MouseDown(20, 18);
        QCOMPARE(form->Q->currentText(), QStringLiteral("4"));
        // The picture reports real mouse presses in its own coordinates.
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(55, 8));
        QCOMPARE(form->Q->currentText(), QStringLiteral("2"));
        form->Image1MouseDown(95, 60); // no marker
        QCOMPARE(form->Q->currentText(), QStringLiteral("2"));
        form->Q->setEditText(QStringLiteral("3"));
        QCOMPARE(form->Q->currentText(), QString());
        QVERIFY(IsRed(form->Q));
    }

    void systemKeepsItsTerminalKind() {
        form->System->setItemIndex(0);
        QVERIFY(form->Tilluftdon->isChecked());
        form->Tilluftdon->setChecked(false);
        QVERIFY(form->Tilluftdon->isChecked());
        form->Franluftdon->setChecked(true);
        form->Franluftdon->setChecked(false);
        QVERIFY(!form->Franluftdon->isChecked());
    }

    void fanEstimatesAndAmcaOnce() {
        form->Luftflow->setText(QStringLiteral("2"));
        form->Tryck->setText(QStringLiteral("500"));
        form->FanRadioGroup->setItemIndex(1);
        QCOMPARE(form->LwTot->text(), QStringLiteral("96"));
        QCOMPARE(Spectrum(*form),
                 (std::vector<std::string>{"83", "86", "89", "92", "88", "84", "80", "76"}));
        QVERIFY(form->AddAMCAButton->isEnabled());
        QTest::mouseClick(form->AddAMCAButton, Qt::LeftButton);
        const std::vector<std::string> corrected{"88", "87", "90", "92", "88", "78", "70", "64"};
        QCOMPARE(Spectrum(*form), corrected);
        QVERIFY(!form->AddAMCAButton->isEnabled());
        QTest::mouseClick(form->AddAMCAButton, Qt::LeftButton);
        QCOMPARE(Spectrum(*form), corrected);
        // Editing a band with all eight present enables it again.
        auto *model = form->FlaktDataGrid->gridModel();
        model->setData(model->index(1, 0), QStringLiteral("89"), Qt::EditRole);
        QVERIFY(form->AddAMCAButton->isEnabled());

        form->FanRadioGroup->setItemIndex(3);
        QCOMPARE(Spectrum(*form),
                 (std::vector<std::string>{"92", "88", "84", "80", "76", "72", "68", "64"}));

        // "Katalogdata" empties the total and the spectrum for typing.
        form->FanRadioGroup->setItemIndex(0);
        QCOMPARE(form->LwTot->text(), QString());
        QVERIFY(IsRed(form->LwTot));
        QCOMPARE(Spectrum(*form), std::vector<std::string>(8));
    }

    void amcaStopsAtABandThatIsNoNumber() {
        const char *bands[] = {"80", "80", "x", "80", "80", "80", "80", "80"};
        for (int b = 0; b < 8; ++b)
            form->FlaktDataGrid->setCell(b, 1, bands[b]);
        form->AddAMCAButton->setEnabled(true);
        form->AddAMCAButtonClick();
        QCOMPARE(form->FlaktDataGrid->cell(0, 1), std::string("85"));
        QCOMPARE(form->FlaktDataGrid->cell(1, 1), std::string("81"));
        QCOMPARE(form->FlaktDataGrid->cell(2, 1), std::string("x"));
        QCOMPARE(form->FlaktDataGrid->cell(3, 1), std::string("80"));
        QVERIFY(form->AddAMCAButton->isEnabled());
        QCOMPARE(dialogs->shown.last().kind, QStringLiteral("error"));
    }

    void leavingTheFlowFieldFormatsItAndReestimates() {
        form.reset();
        makeWindow(NumberFormat::point());
        form->FanRadioGroup->setItemIndex(1);
        form->Tryck->setText(QStringLiteral("500"));
        form->Luftflow->setFocus();
        form->Luftflow->setText(QStringLiteral("2,0"));
        form->Tryck->setFocus(); // leaves Luftflow
        QCOMPARE(form->Luftflow->text(), QStringLiteral("2.0"));
        QCOMPARE(form->LwTot->text(), QStringLiteral("96"));
    }
};

QTEST_MAIN(RoomFieldsTest)
#include "room_fields_test.moc"
