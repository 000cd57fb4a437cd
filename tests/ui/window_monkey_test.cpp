// A monkey in the main window: random text into every field and grid cell of every tab, tab
// changes, room steps, new and deleted rooms and every button, with scripted answers to every
// question and file dialog in the test's folder. No step may crash or leave a modal box
// hanging, and afterwards every project file in the folder reads back whole.
//
// Each run is reproducible from its seed. A failure (or a fatal signal) prints the seed and
// the last steps. To chase one or look further: MONKEY_TRACE=1 prints every step as it runs,
// MONKEY_SEED=n runs that seed alone (MONKEY_POINT=1: under the decimal point) and
// MONKEY_STEPS=n sets the run's length.

#include "RoomFixtures.h"

#include "core/Attenuation.h"
#include "ui/CatalogueWindow.h"
#include "ui/LibraryFolderDialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

constexpr int Steps = 2000;

// ---- the step log: the last steps in fixed buffers, so a fatal signal can print them ----

constexpr int LogDepth = 20;
std::array<std::array<char, 200>, LogDepth> stepLog{};
int loggedSteps = 0;
int currentStep = 0;
unsigned currentSeed = 0;
bool traceSteps = false;

void WriteLog(int fd) {
    char head[80];
    const int n = std::snprintf(head, sizeof head, "monkey seed %u, last steps:\n", currentSeed);
    (void)!::write(fd, head, size_t(n));
    for (int i = std::max(0, loggedSteps - LogDepth); i < loggedSteps; ++i) {
        const char *line = stepLog[size_t(i % LogDepth)].data();
        (void)!::write(fd, line, std::strlen(line));
        (void)!::write(fd, "\n", 1);
    }
}

void LogStep(const QString &text) {
    auto &slot = stepLog[size_t(loggedSteps % LogDepth)];
    const QByteArray utf8 = QStringLiteral("%1 %2").arg(currentStep).arg(text).toUtf8();
    std::snprintf(slot.data(), slot.size(), "%s", utf8.constData());
    ++loggedSteps;
    if (traceSteps) {
        std::printf("%s\n", slot.data());
        std::fflush(stdout);
    }
}

using SignalAction = struct sigaction;
SignalAction previousAbort{}, previousSegv{};

void OnFatalSignal(int sig) {
    WriteLog(STDERR_FILENO);
    sigaction(SIGABRT, &previousAbort, nullptr);
    sigaction(SIGSEGV, &previousSegv, nullptr);
    std::raise(sig);
}

// ---- random input ----

using Rng = std::mt19937;

int Pick(Rng &rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

QString Letters(Rng &rng, int n) {
    static const QString pool = QStringLiteral("abcxyzåäöÅÄÖ -_/#%&€");
    QString s;
    for (int i = 0; i < n; ++i)
        s += pool[Pick(rng, int(pool.size()))];
    return s;
}

// The kinds of text a user might type into any field or cell.
const std::vector<std::pair<const char *, QString (*)(Rng &)>> InputKinds = {
    {"whole", [](Rng &r) { return QString::number(Pick(r, 5000)); }},
    {"small", [](Rng &r) { return QString::number(Pick(r, 10)); }},
    {"comma", [](Rng &r) { return QStringLiteral("%1,%2").arg(Pick(r, 200)).arg(Pick(r, 100)); }},
    {"point", [](Rng &r) { return QStringLiteral("%1.%2").arg(Pick(r, 200)).arg(Pick(r, 100)); }},
    {"negative",
     [](Rng &r) { return QStringLiteral("-%1,%2").arg(Pick(r, 100)).arg(Pick(r, 10)); }},
    {"letters", [](Rng &r) { return Letters(r, 1 + Pick(r, 8)); }},
    {"empty", [](Rng &) { return QString(); }},
    {"long",
     [](Rng &r) {
         return Letters(r, 150) + QString::number(Pick(r, 1000)).repeated(50).left(150);
     }},
    {"odd",
     [](Rng &r) {
         static const QStringList odd = {"1e400",       "0",     "-0",  ",",
                                         ".",           "1,2,3", " 5 ", "2147483648",
                                         "-2147483649", "nan",   "inf", "0,0000001"};
         return odd[Pick(r, int(odd.size()))];
     }},
};

// ---- scripted answers to everything ----

// Every box is answered at random; file dialogs answer cancel or a name in the test folder
// with the extension the dialog asks for, so nothing leaves the folder.
class MonkeyDialogs : public ScriptedDialogs {
  public:
    MonkeyDialogs(Rng &rng, QString folder) : rng_(rng), folder_(std::move(folder)) {}

    void information(const QString &) override { ++messages; }
    void warning(const QString &) override { ++messages; }
    void error(const QString &) override { ++messages; }
    Answer askYesNo(const QString &) override { return answer({Answer::Yes, Answer::No}); }
    Answer askYesCancel(const QString &) override { return answer({Answer::Yes, Answer::Cancel}); }
    Answer askYesNoCancel(const QString &) override {
        return answer({Answer::Yes, Answer::No, Answer::Cancel});
    }
    QString openFileName(const FileDialogRequest &r) override { return fileName(r, false); }
    QString saveFileName(const FileDialogRequest &r) override { return fileName(r, true); }
    bool printReport(const ReportDrawing &draw) override {
        if (Pick(rng_, 3) == 0)
            return false;
        reports::RecordingCanvas canvas;
        return draw(canvas);
    }
    void beep() override {}

    // The project the monkey works in: Hus.adi, then Hus1.adi, Hus2.adi, ...
    QString project() const { return QDir(folder_).filePath(projectBase() + ".adi"); }
    void nextProject() { ++projects_; }
    QStringList forcedNames; // answered first, in order

    int messages = 0;

  private:
    Answer answer(std::initializer_list<Answer> offered) {
        ++messages;
        return offered.begin()[Pick(rng_, int(offered.size()))];
    }

    QString fileName(const FileDialogRequest &r, bool save) {
        if (!forcedNames.isEmpty())
            return forcedNames.takeFirst();
        if (Pick(rng_, 3) == 0)
            return QString();
        QString ext = QStringLiteral("adi");
        const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
        const auto m = pattern.match(r.filter);
        if (m.hasMatch())
            ext = m.captured(1).toLower();
        if (ext != QStringLiteral("adi"))
            return QDir(folder_).filePath(QStringLiteral("monkey.") + ext);
        // Deleting or replacing the open project now and then, mostly copies.
        const bool mayHitProject = Pick(rng_, r.title == QStringLiteral("Radera") ? 10 : 3) == 0;
        if (!save && mayHitProject)
            return project();
        static const QStringList names = {"Kopia.adi", "Kopia", "Nytt.adi", "Nytt.ADI"};
        return QDir(folder_).filePath(mayHitProject ? projectBase()
                                                    : names[Pick(rng_, int(names.size()))]);
    }
    QString projectBase() const {
        return projects_ == 0 ? QStringLiteral("Hus") : QStringLiteral("Hus%1").arg(projects_);
    }

    Rng &rng_;
    QString folder_;
    int projects_ = -1;
};

// ---- what a project file must be afterwards ----

// Empty when `file` is a whole project: a whole number of records, a readable version, and
// every record encoding back to its own bytes (no length byte past its field, nothing torn).
QString ProjectFileProblem(const std::filesystem::path &file) {
    if (const auto shape = projectfile::CheckShape(file))
        return QString::fromStdString(*shape);
    if (std::filesystem::file_size(file) % ProjectRecordSize != 0)
        return QStringLiteral("not a whole number of records");
    try {
        const ProjectContents p = LoadProject(file);
        const auto records = projectfile::ReadAll(file);
        if (p.rooms.size() + 1 != records.size())
            return QStringLiteral("room count differs from the record count");
        RecordBytes general = records[0];
        EncodeGeneral(DecodeGeneral(general), general);
        if (general != records[0])
            return QStringLiteral("record 0 does not encode back to its bytes");
        for (size_t i = 1; i < records.size(); ++i) {
            RecordBytes again = records[i];
            EncodeRoom(DecodeRoom(records[i]), again);
            if (again != records[i])
                return QStringLiteral("room %1 does not encode back to its bytes").arg(i);
        }
    } catch (const std::exception &e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

} // namespace

class WindowMonkeyTest : public QObject {
    Q_OBJECT
    WindowFixture w;
    Rng rng;
    MonkeyDialogs *dialogs = nullptr;
    QStringList hangingModals; // modal boxes found open, closed by the watchdog

    // What a user can reach now: the shown tab and the top panel ("E&xit" aside), not the
    // other windows and not a grid's cell editor.
    template <typename T> QList<T *> usable() const {
        QList<T *> found;
        for (T *c : w.form->findChildren<T *>()) {
            bool inGrid = false;
            for (QWidget *p = c->parentWidget(); p && !inGrid; p = p->parentWidget())
                inGrid = qobject_cast<QAbstractItemView *>(p) != nullptr;
            if (!inGrid && c->window() == w.form.get() && c->isVisible() && c->isEnabled() &&
                c->objectName() != QStringLiteral("ExitSpeedButton"))
                found << c;
        }
        return found;
    }

    // The object name, else the button's text, else the class inside its named parent.
    static QString Name(const QObject *o) {
        if (!o->objectName().isEmpty())
            return o->objectName();
        const auto *b = qobject_cast<const QAbstractButton *>(o);
        if (b && !b->text().isEmpty())
            return b->text();
        const QString cls = QString::fromLatin1(o->metaObject()->className());
        return o->parent() ? Name(o->parent()) + QLatin1Char('/') + cls : cls;
    }

    QString input(QString *kind) {
        const auto &k = InputKinds[size_t(Pick(rng, int(InputKinds.size())))];
        *kind = QString::fromLatin1(k.first);
        return k.second(rng);
    }

    // Leaving a field the way users do: Tab, Enter, or not at all.
    static constexpr const char *Leaving[] = {"tab", "enter", "stay"};
    static void leave(QWidget *focus, int how) {
        if (how < 2)
            QTest::keyClick(focus, how == 0 ? Qt::Key_Tab : Qt::Key_Return);
    }

    // ---- the actions ----

    void typeField() {
        const auto edits = usable<QLineEdit>();
        if (edits.isEmpty())
            return;
        QLineEdit *e = edits[Pick(rng, int(edits.size()))];
        QString kind;
        const QString text = input(&kind);
        const bool replace = Pick(rng, 4) != 0;
        const int how = Pick(rng, 3);
        LogStep(QStringLiteral("field %1 %2%3 \"%4\" %5")
                    .arg(Name(e), replace ? "" : "append ", kind, text.left(24), Leaving[how]));
        e->setFocus();
        if (replace)
            e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, text, Qt::NoModifier);
        leave(e, how);
    }

    void typeCell() {
        const auto grids = usable<StringGrid>();
        if (grids.isEmpty())
            return;
        StringGrid *g = grids[Pick(rng, int(grids.size()))];
        const int col = Pick(rng, g->colCount());
        const int row = Pick(rng, g->rowCountTotal());
        QString kind;
        const QString text = input(&kind);
        const int how = Pick(rng, 3);
        LogStep(QStringLiteral("cell %1 [%2,%3] %4 \"%5\" %6")
                    .arg(Name(g))
                    .arg(col)
                    .arg(row)
                    .arg(kind, text.left(24), Leaving[how]));
        g->setFocus();
        g->setCurrentCell(col, row);
        if (text.isEmpty()) {
            QTest::keyClick(g, Qt::Key_Delete);
        } else {
            QTest::sendKeyEvent(QTest::Click, g, Qt::Key_unknown, text.left(1), Qt::NoModifier);
            QWidget *editor = QApplication::focusWidget();
            if (editor && editor != g && text.size() > 1)
                QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, text.mid(1),
                                    Qt::NoModifier);
        }
        leave(QApplication::focusWidget() ? QApplication::focusWidget() : g, how);
    }

    void clickButton() {
        QList<QAbstractButton *> buttons;
        for (auto *b : usable<QPushButton>())
            buttons << b;
        for (auto *b : usable<QToolButton>())
            buttons << b;
        if (buttons.isEmpty())
            return;
        QAbstractButton *b = buttons[Pick(rng, int(buttons.size()))];
        LogStep(QStringLiteral("button %1").arg(Name(b)));
        b->click();
    }

    void toggleCheckBox() {
        const auto boxes = usable<QCheckBox>();
        if (boxes.isEmpty())
            return;
        QCheckBox *c = boxes[Pick(rng, int(boxes.size()))];
        LogStep(QStringLiteral("check %1").arg(Name(c)));
        c->click();
    }

    void chooseInCombo() {
        const auto combos = usable<QComboBox>();
        if (combos.isEmpty())
            return;
        QComboBox *c = combos[Pick(rng, int(combos.size()))];
        const bool down = Pick(rng, 2) == 0;
        LogStep(QStringLiteral("combo %1 %2").arg(Name(c), down ? "down" : "up"));
        QTest::keyClick(c, down ? Qt::Key_Down : Qt::Key_Up);
    }

    void changeTab() {
        const auto tab = MainWindow::Tab(Pick(rng, 6));
        LogStep(QStringLiteral("to tab %1").arg(int(tab)));
        w.form->selectTab(tab);
    }

    void stepRoom() {
        const bool up = Pick(rng, 2) == 0;
        LogStep(QStringLiteral("room %1 from %2 of %3")
                    .arg(up ? "up" : "down")
                    .arg(w.form->state().Nummer)
                    .arg(w.form->state().RoomCount));
        w.form->selectTab(MainWindow::TabIndata);
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.form.get();
        QTest::keyClick(focus, up ? Qt::Key_PageUp : Qt::Key_PageDown);
    }

    void pressRoomButton(const char *name) {
        LogStep(QStringLiteral("%1 at %2 of %3")
                    .arg(name)
                    .arg(w.form->state().Nummer)
                    .arg(w.form->state().RoomCount));
        w.form->selectTab(MainWindow::TabIndata);
        auto *b = w.widget<QPushButton>(QString::fromLatin1(name));
        if (b && b->isEnabled())
            b->click();
    }

    // Back to the project when a step closed or deleted it; once its rooms are nearly all
    // deleted, on to a new project with four rooms.
    void reopen() {
        const std::filesystem::path file = P(dialogs->project());
        if (!std::filesystem::exists(file) ||
            std::filesystem::file_size(file) < 3 * ProjectRecordSize) {
            dialogs->nextProject();
            std::vector<TRoomData> rooms;
            for (const char *n : {"R1", "R2", "R3", "R4"})
                rooms.push_back(FilledExampleRoom(n));
            WriteProject(dialogs->project(), ExampleGeneral(), rooms);
        }
        LogStep(QStringLiteral("open %1").arg(QFileInfo(dialogs->project()).fileName()));
        dialogs->forcedNames << dialogs->project();
        w.form->filhanteringPage()->OpenButtonClick();
        dialogs->forcedNames.clear();
    }

    struct Action {
        int weight;
        void (WindowMonkeyTest::*run)();
    };
    void randomAction() {
        static const std::vector<Action> actions = {
            {30, &WindowMonkeyTest::typeField},    {20, &WindowMonkeyTest::typeCell},
            {12, &WindowMonkeyTest::clickButton},  {5, &WindowMonkeyTest::toggleCheckBox},
            {5, &WindowMonkeyTest::chooseInCombo}, {12, &WindowMonkeyTest::changeTab},
            {5, &WindowMonkeyTest::stepRoom},      {2, &WindowMonkeyTest::newRoom},
            {1, &WindowMonkeyTest::deleteRoom},    {2, &WindowMonkeyTest::reopen},
        };
        int total = 0;
        for (const Action &a : actions)
            total += a.weight;
        int r = Pick(rng, total);
        for (const Action &a : actions) {
            if (r < a.weight)
                return (this->*a.run)();
            r -= a.weight;
        }
    }
    void newRoom() { pressRoomButton("NyttRumButton"); }
    void deleteRoom() { pressRoomButton("RaderaRumButton"); }

    // Closes any modal box that is up: each one is a box the scripted dialogs did not answer.
    void closeModals() {
        while (QWidget *m = QApplication::activeModalWidget()) {
            hangingModals << QStringLiteral("%1 \"%2\"").arg(Name(m), m->windowTitle());
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
            else
                m->close();
            if (QApplication::activeModalWidget() == m)
                m->hide();
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // After every step the open project's file is whole and holds the rooms the window
    // counts (the shown room may be a new one, not stored yet).
    QString openProjectProblem() const {
        const ProjectState &state = w.form->state();
        if (!state.FileValid)
            return QString();
        const auto file = w.form->session().projectFile();
        if (const QString problem = ProjectFileProblem(file); !problem.isEmpty())
            return QString::fromStdString(file.filename().string()) + QStringLiteral(": ") +
                   problem;
        const int fileRooms = int(projectfile::RecordCount(file)) - 1;
        if (state.RoomCount < fileRooms || state.RoomCount > fileRooms + 1 || state.Nummer < 0 ||
            state.Nummer > state.RoomCount)
            return QStringLiteral("window shows room %1 of %2, the file holds %3")
                .arg(state.Nummer)
                .arg(state.RoomCount)
                .arg(fileRooms);
        return QString();
    }

    void fail(const QString &why) {
        WriteLog(STDERR_FILENO);
        QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(currentSeed).arg(why)));
    }

  private slots:
    void cleanup() { w.tearDown(); }

    void monkey_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<char>("separator"); // the machine's decimal separator
        // MONKEY_SEED=n runs one other seed instead, to chase a failure or look further.
        if (qEnvironmentVariableIsSet("MONKEY_SEED")) {
            const unsigned seed = qEnvironmentVariable("MONKEY_SEED").toUInt();
            const char separator = qEnvironmentVariableIsSet("MONKEY_POINT") ? '.' : ',';
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << separator;
            return;
        }
        QTest::newRow("seed 1") << 1u << ',';
        QTest::newRow("seed 20261213") << 20261213u << ',';
        QTest::newRow("seed 4242, decimal point") << 4242u << '.';
    }

    void monkey() {
        QFETCH(unsigned, seed);
        QFETCH(char, separator);
        currentSeed = seed;
        loggedSteps = 0;
        currentStep = 0;
        traceSteps = qEnvironmentVariableIsSet("MONKEY_TRACE");
        rng.seed(seed);
        hangingModals.clear();

        w.dir = std::make_unique<QTemporaryDir>();
        QVERIFY(w.dir->isValid());
        auto owned = std::make_unique<MonkeyDialogs>(rng, w.dir->path());
        dialogs = owned.get();
        w.dialogs = std::move(owned);
        w.makeWindow(WindowFixture::WithFormat(separator == '.' ? NumberFormat::point()
                                                                : NumberFormat::comma()));
        w.form->roomSearchDialog()->setRunner([this](RoomSearchDialog &d) {
            QString kind;
            d.StrackNr->setEditText(input(&kind));
            return Pick(rng, 2) == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        w.form->filhanteringPage()->libraryFolderDialog()->setRunner(
            [](LibraryFolderDialog &) { return int(QDialog::Rejected); });
        if (auto *catalogue = w.form->catalogue().builtWindow())
            catalogue->setModalRunner([](QDialog &) {});
        reopen();

        SignalAction onFatal{};
        onFatal.sa_handler = OnFatalSignal;
        sigaction(SIGABRT, &onFatal, &previousAbort);
        sigaction(SIGSEGV, &onFatal, &previousSegv);
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, this, [this] { closeModals(); });
        watchdog.start(20);

        // MONKEY_STEPS=n makes a longer (or shorter) run.
        const int steps = qEnvironmentVariableIsSet("MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("MONKEY_STEPS")
                              : Steps;
        for (currentStep = 0; currentStep < steps; ++currentStep) {
            if (!w.form->isActiveWindow())
                w.form->activateWindow();
            randomAction();
            closeModals();
            if (!hangingModals.isEmpty())
                return fail(QStringLiteral("modal box left open: ") + hangingModals.join(", "));
            if (QTest::currentTestFailed())
                return fail(QStringLiteral("step failed"));
            if (const QString problem = openProjectProblem(); !problem.isEmpty())
                return fail(problem);
        }
        watchdog.stop();
        sigaction(SIGABRT, &previousAbort, nullptr);
        sigaction(SIGSEGV, &previousSegv, nullptr);

        // Leaving "Indata" stores the shown room: the file then holds what the window shows.
        const bool onRoom = w.form->currentTab() == MainWindow::TabIndata;
        w.form->selectTab(MainWindow::TabFilhantering);
        closeModals();
        if (const QString problem = openProjectProblem(); !problem.isEmpty())
            return fail(problem);
        const ProjectState state = w.form->state();
        int fileRooms = -1;
        bool compared = false;
        if (state.FileValid) {
            const auto file = w.form->session().projectFile();
            fileRooms = int(projectfile::RecordCount(file)) - 1;
            if (onRoom && !state.DataChanged && state.Nummer >= 1 && state.Nummer <= fileRooms) {
                // The list's rows past the last one in use are hidden, not gone: a store
                // writes them too.
                w.widget<StringGrid>("DampningsGrid")->grid().setRowCount(DampningsFullRowCount);
                RecordBytes shown{};
                EncodeRoom(w.form->roomFromWindow(), shown);
                if (!(DecodeRoom(shown) ==
                      StoredRoom(QString::fromStdString(file.string()), state.Nummer)))
                    return fail(QStringLiteral("room %1 in the file differs from the window")
                                    .arg(state.Nummer));
                compared = true;
            }
        }
        w.form.reset();
        QDir folder(w.dir->path());
        for (const QFileInfo &f : folder.entryInfoList({"*.adi", "*.ADI"}, QDir::Files)) {
            const QString problem = ProjectFileProblem(P(f.filePath()));
            if (!problem.isEmpty())
                return fail(f.fileName() + QStringLiteral(": ") + problem);
        }
        qInfo("seed %u: %d messages and questions, project %s with %d rooms%s", seed,
              dialogs->messages, state.FileValid ? "open" : "closed", fileRooms,
              compared ? ", the shown room as stored" : "");
    }
};

QTEST_MAIN(WindowMonkeyTest)
#include "window_monkey_test.moc"
