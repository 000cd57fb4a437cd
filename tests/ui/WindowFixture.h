#pragma once
// The one way window tests set up the main window: a temporary program folder, scripted
// dialogs, a fixed date, recorded companion programs and documents, and a room-search dialog
// that answers from `searchSteps`. Widgets are found by object name through widget<T>().

#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include "ui/AllmannaIndataPage.h"
#include "ui/Controls.h"
#include "ui/FilhanteringPage.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/RoomSearchDialog.h"
#include "ui/StringGrid.h"
#include "ui/TerminalGroup.h"

#include <QComboBox>
#include <QList>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace aurelix::ui::test {

inline std::filesystem::path P(const QString &s) {
    return std::filesystem::path(s.toStdString());
}

// The worked example's general data (shared test support) and project files written from
// field values, at the window's paths.
using support::ExampleGeneral;

inline void WriteProject(const QString &file, const TGeneralData &g,
                         const std::vector<TRoomData> &rooms) {
    support::WriteProject(P(file), g, rooms);
}

// One showing of the room-search dialog: what the user does in it, then OK or Cancel.
struct SearchStep {
    std::function<void(RoomSearchDialog &)> act;
    int answer = QDialog::Accepted;
};

// How a test window is made.
struct WindowOptions {
    NumberFormat fmt = NumberFormat::comma();
    QStringList arguments;
    // The real machine's locale and date (WindowEnv::System) instead of a fixed date.
    bool systemEnv = false;
    // Last changes to the surroundings before the window is made (folders, for example).
    std::function<void(WindowEnv &)> adjustEnv;
};

class WindowFixture {
  public:
    using Options = WindowOptions;
    static Options WithFormat(NumberFormat fmt) {
        Options o;
        o.fmt = fmt;
        return o;
    }
    static Options WithArguments(const QStringList &arguments) {
        Options o;
        o.arguments = arguments;
        return o;
    }
    static Options OnThisMachine() {
        Options o;
        o.systemEnv = true;
        return o;
    }
    static constexpr const char *Today = "2025-01-31";

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainWindow> form;
    QList<SearchStep> searchSteps; // a showing with no step left fails the test and cancels
    int searchShowings = 0;
    QStringList started; // companion programs started
    QStringList opened;  // documents handed to the viewer

    QString path(const QString &name) const { return dir->filePath(name); }
    // A page not shown yet is built by the look-up, as showing its tab would.
    template <typename T> T *widget(const QString &name) const { return form->widget<T>(name); }

    void setUp(const Options &options = Options()) {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        dialogs = std::make_unique<ScriptedDialogs>();
        started.clear();
        opened.clear();
        makeWindow(options);
    }

    void tearDown() {
        form.reset();
        dialogs.reset();
        dir.reset();
    }

    // A new window in the same folder (the previous one is closed without questions).
    void makeWindow(const Options &options = Options()) {
        form.reset();
        searchSteps.clear();
        searchShowings = 0;
        WindowEnv env;
        if (options.systemEnv) {
            env = WindowEnv::System(dialogs.get(), dir->path(), options.arguments);
        } else {
            env.dialogs = dialogs.get();
            env.programFolder = dir->path();
            env.fmt = options.fmt;
            env.today = [] { return QString::fromLatin1(Today); };
            env.arguments = options.arguments;
        }
        env.startProgram = [this](const QString &p) {
            started << p;
            return true;
        };
        env.openDocument = [this](const QString &p) {
            opened << p;
            return true;
        };
        if (options.adjustEnv)
            options.adjustEnv(env);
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

    // The open command with a scripted file name ("" cancels).
    void open(const QString &file) {
        dialogs->openNames << file;
        form->filhanteringPage()->OpenButtonClick();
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
