#pragma once
// Project files for window tests of rooms and summaries: complete general data, complete
// rooms, and the window set up in a temporary folder with scripted dialogs.

#include "ScriptedDialogs.h"

#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"
#include "ui/TForm1.h"
#include "ui/TStrakDlg.h"

#include <QComboBox>
#include <QList>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace aurelix::ui::test {

inline std::filesystem::path P(const QString &s) {
    return std::filesystem::path(s.toStdString());
}

// The general data of the worked example: supply system, duct system 25 dB(A), 1,2 m3/s.
inline TGeneralData ExampleGeneral() {
    TGeneralData g;
    g.Version = "1";
    g.Anl1 = "Kv. Exemplet";
    g.System = 0;
    g.FanRadioGroup = 0;
    g.LjudKanalSystem = "25";
    g.Luftflow = "1,2";
    g.LwTot = "80";
    g.FlaktDataGrid = {"80", "78", "75", "72", "70", "66", "62", "58"};
    return g;
}

// The room of the worked example: two terminals of 30 dB(A) and 50 l/s, one silencer
// with the attenuation sums 20 25 28 28 26 22 18 12.
inline TRoomData ExampleRoom(const std::string &name) {
    TRoomData r;
    r.RumsNrNamn = name;
    r.Utrymme = "Kontor";
    r.RumTypRadioGroup = 3;
    r.Filter = 0;
    r.Langd = "5";
    r.Bredd = "4";
    r.Hojd = "3";
    r.Absorption = "0,15";
    r.Sabine = "14";
    r.MaxLjudLevel = "35";
    r.Distans = "15";
    r.AntalDon = "2";
    r.Q = "2";
    r.Tilluftdon = true;
    r.DonFabrikat = "Donab";
    r.DonTypStorlek = "TD 125";
    r.DonLw = "30";
    r.DonFlode = "50";
    r.KorrDampn = {"2", "3", "5", "8", "10", "10", "9", "8"};
    const char *sums[8] = {"20", "25", "28", "28", "26", "22", "18", "12"};
    r.DampningsGrid[0][0] = "Dämpab";
    r.DampningsGrid[0][1] = "LD 400";
    for (int b = 0; b < 8; ++b)
        r.DampningsGrid[0][b + 2] = sums[b];
    return r;
}

inline void WriteProject(const QString &file, const TGeneralData &g,
                         const std::vector<TRoomData> &rooms) {
    projectfile::CreateEmpty(P(file));
    RecordBytes rec{};
    EncodeGeneral(g, rec);
    projectfile::WriteRecord(P(file), 0, rec);
    for (size_t i = 0; i < rooms.size(); ++i) {
        EncodeRoom(rooms[i], rec);
        projectfile::WriteRecord(P(file), i + 1, rec);
    }
}

inline TRoomData StoredRoom(const QString &file, int n) {
    return DecodeRoom(projectfile::ReadRecord(P(file), n));
}

inline std::vector<std::string> StoredNames(const QString &file) {
    std::vector<std::string> names;
    const auto records = projectfile::ReadAll(P(file));
    for (size_t n = 1; n < records.size(); ++n)
        names.push_back(DecodeRoom(records[n]).RumsNrNamn);
    return names;
}

inline std::vector<std::string> Names(std::initializer_list<const char *> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

inline bool IsRed(const QWidget *w) {
    return EditColorOf(w) == EditColor::Red;
}

// One showing of the room-search dialog: what the user does in it, then OK or Cancel.
struct SearchStep {
    std::function<void(TStrakDlg &)> act;
    int answer = QDialog::Accepted;
};

// A window in a temporary folder. The room-search dialog answers from `searchSteps`, one
// step per showing; a showing with no step left fails the test and cancels.
class WindowFixture {
  public:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TForm1> form;
    QList<SearchStep> searchSteps;
    int searchShowings = 0;

    QString path(const QString &name) const { return dir->filePath(name); }

    void setUp() {
        dir = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogs>();
        searchSteps.clear();
        searchShowings = 0;
        WindowEnv env;
        env.dialogs = dialogs.get();
        env.programFolder = dir->path();
        env.fmt = NumberFormat::comma();
        env.today = [] { return QStringLiteral("2025-01-31"); };
        form = std::make_unique<TForm1>(env);
        form->StrakDlg->setRunner([this](TStrakDlg &d) {
            ++searchShowings;
            if (searchSteps.isEmpty()) {
                QTest::qFail("unexpected search dialog", __FILE__, __LINE__);
                return int(QDialog::Rejected);
            }
            const SearchStep step = searchSteps.takeFirst();
            step.act(d);
            return step.answer;
        });
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void tearDown() {
        form.reset();
        dialogs.reset();
        dir.reset();
    }

    void open(const QString &file) {
        dialogs->openNames << file;
        form->OpenButtonClick();
    }

    // Opens a project written from `rooms` and shows room `shown` on "Indata".
    void openProject(const std::vector<TRoomData> &rooms, int shown,
                     const TGeneralData &g = ExampleGeneral()) {
        WriteProject(path("Hus.adi"), g, rooms);
        open(path("Hus.adi"));
        form->session().StepTo(shown);
    }

    // A search step that types a number and presses OK.
    static SearchStep Number(const QString &number) {
        return {[number](TStrakDlg &d) { d.StrackNr->setEditText(number); }};
    }
};

} // namespace aurelix::ui::test
