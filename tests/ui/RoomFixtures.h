#pragma once
// Project files for window tests of rooms and summaries: complete general data, complete
// rooms, and the window set up in a temporary folder with scripted dialogs.

#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"
#include "ui/AllmannaIndataPage.h"
#include "ui/Controls.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/RoomSearchDialog.h"
#include "ui/StringGrid.h"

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

// The worked example (general data and a room as the user fills it in) and project files
// written from field values come from the shared test support; these take the window's paths.
using support::ExampleGeneral;
using support::FilledExampleRoom;

inline void WriteProject(const QString &file, const TGeneralData &g,
                         const std::vector<TRoomData> &rooms) {
    support::WriteProject(P(file), g, rooms);
}

inline TRoomData StoredRoom(const QString &file, int n) {
    return DecodeRoom(projectfile::ReadRecord(P(file), n));
}

inline std::vector<std::string> StoredNames(const QString &file) {
    return support::RoomNames(P(file));
}

inline std::vector<std::string> Names(std::initializer_list<const char *> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

inline bool IsRed(const QWidget *w) {
    return EditColorOf(w) == EditColor::Red;
}

// One showing of the room-search dialog: what the user does in it, then OK or Cancel.
struct SearchStep {
    std::function<void(RoomSearchDialog &)> act;
    int answer = QDialog::Accepted;
};

// A window in a temporary folder. The room-search dialog answers from `searchSteps`, one
// step per showing; a showing with no step left fails the test and cancels.
class WindowFixture {
  public:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainWindow> form;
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
        form = std::make_unique<MainWindow>(env);
        form->roomSearchDialog()->setRunner([this](RoomSearchDialog &d) {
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
        return {[number](RoomSearchDialog &d) { d.StrackNr->setEditText(number); }};
    }
};

} // namespace aurelix::ui::test
