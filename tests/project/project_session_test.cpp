/*
 * Drives ProjectSession against a fake window and fake prompts, and checks what each user action
 * does to the project file on disk and to the shown fields. Each test writes a project into a
 * temporary directory with WriteProject and opens it through OpenChosen. It then edits FakeView's
 * plain fields, marks them with setDataChanged and triggers an action such as SkallSparaTest,
 * StepTo, NyttRum, RaderaRum, SoekFel, SaveAs, RaderaFil or FormClose. Results are read back with
 * RoomNames, projectfile::ReadRecord and DecodeGeneral/DecodeRoom, and compared with
 * session.state() and the fake's counters. Failing writes are provoked either by lowering the
 * process file size limit or through SetIoFaultForTesting.
 */
#include "project/ProjectFiles.h"
#include "project/ProjectSession.h"
#include "project/RoomRecords.h"

#include "core/InputChecks.h"
#include "data/ProjectFile.h"
#include "data/RecordIo.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::RoomNames;
using support::TempDir;

// The fields NollStaellIndata leaves.
TRoomData ResetRoom() {
    // Tests compare whole TRoomData values with this one by equality, both in the window and in
    // decoded records, so every field set here must match what the reset leaves.
    TRoomData r;
    r.Langd = r.Bredd = r.Hojd = r.Absorption = "0";
    r.RumTypRadioGroup = 3;
    r.MaxLjudLevel = "35";
    r.Distans = "15";
    r.Filter = 0;
    r.AntalDon = "1";
    return r;
}

// A room that passes the room check.
TRoomData CompleteRoom(const std::string &name) {
    // Builds on the reset values, so untouched fields keep their reset state; tests make a room
    // incomplete by clearing one of the fields set below, such as Q or DonLw.
    TRoomData r = ResetRoom();
    r.RumsNrNamn = name;
    r.Q = "2";
    r.DonLw = "30";
    r.DonFlode = "40";
    // Fills every entry of the array, so no element is left empty.
    r.KorrDampn.fill("1");
    return r;
}

// General data that passes MissingGeneralInputs; tests clear Luftflow or LjudKanalSystem to make
// the general check fail.
TGeneralData CompleteGeneral() {
    TGeneralData g;
    g.Anl1 = "Kontorshuset";
    g.System = 0;
    g.FanRadioGroup = 0;
    g.LjudKanalSystem = "25";
    // Written with a comma as decimal separator, the form the loaded general fields use.
    g.Luftflow = "1,5";
    g.LwTot = "90";
    g.FlaktDataGrid.fill("80");
    return g;
}

// The window: its fields are plain values, its calls are logged.
class FakeView : public ProjectView {
  public:
    // These members act as the window's controls: the session reads them through
    // generalFields/roomFields and writes them through the show and reset calls, so a test types
    // into the window by assigning them.
    TGeneralData general;
    TRoomData room = ResetRoom();
    // Starts on Filhantering; a successful open moves it to Indata.
    ProjectTab tab = ProjectTab::Filhantering;
    // Stay at -1 until showNumber is first called, so a test can tell the session never reported a
    // number.
    int nummer = -1, roomCount = -1;
    // The initial text differs from both "" and "...", so a test can see which label a refusal or
    // a deletion set.
    std::string pathLabel = ".....";
    bool controlsEnabled = false;
    // Counters of logged calls; tests read differences, so they only ever grow.
    int tabChanges = 0, opened = 0, copied = 0, roomLoads = 0;
    std::string passedAnyway; // a room the room check passes whatever it holds

    // Returns copies, so the session works on a snapshot of the fields at the time of the call.
    TGeneralData generalFields() override { return general; }
    TRoomData roomFields() override { return room; }
    void showGeneral(const TGeneralData &g) override { general = g; }
    // Every showRoom is counted, which lets the error-search tests prove that rooms checked on the
    // way are not put into the window.
    void showRoom(const TRoomData &r) override {
        room = r;
        ++roomLoads;
    }
    void resetRoomFields() override { room = ResetRoom(); }
    // Clears only the fan fields and leaves the rest of the general data; the refusal test checks
    // Fabrikat through this.
    void resetFanFields() override {
        general.Fabrikat = general.Typ = general.Storlek = general.Luftflow = "";
        general.Varvtal = general.Tryck = general.LwTot = "";
        general.FlaktDataGrid.fill("");
    }
    void setDatum(const std::string &t) override { general.Datum = t; }
    void setRevDatum(const std::string &t) override { general.RevDatum = t; }
    void showNumber(int n, int count) override { nummer = n, roomCount = count; }
    void showProjectPath(const std::string &label) override { pathLabel = label; }
    void enableProjectControls(bool e) override { controlsEnabled = e; }
    ProjectTab activeTab() const override { return tab; }
    void setActiveTab(ProjectTab t) override { tab = t; }
    void runTabChange() override { ++tabChanges; }
    // True means inputs are missing, that is, the check failed.
    bool KontrolleraAllmIndata() override { return !MissingGeneralInputs(general).empty(); }
    bool KontrolleraIndata() override {
        // A room whose name equals passedAnyway counts as passing; an empty passedAnyway turns
        // this exception off, since the emptiness test comes first.
        return (passedAnyway.empty() || room.RumsNrNamn != passedAnyway) &&
               !MissingRoomInputs(room).empty();
    }
    void projectOpened() override { ++opened; }
    void projectCopied() override { ++copied; }
};

class FakePrompts : public ProjectPrompts {
  public:
    std::vector<std::string> shown; // every text, questions included
    std::deque<bool> answers;       // scripted Yes/No; Yes when the script ran out
    int beeps = 0;

    void beep() override { ++beeps; }
    void information(const std::string &t) override { shown.push_back(t); }
    // The prefix lets tests tell errors from information with rfind("error: ", 0) == 0.
    void error(const std::string &t) override { shown.push_back("error: " + t); }
    bool askYesNo(const std::string &t) override {
        // The question is recorded before answering, so prompts.shown.back() after a declined
        // action is the question itself.
        shown.push_back(t);
        if (answers.empty())
            return true;
        // Answers are consumed front first, so successive questions take the scripted answers in
        // order.
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A project file with record 0 and rooms named as given.
void WriteProject(const fs::path &file, const std::vector<std::string> &roomNames,
                  TGeneralData general = CompleteGeneral()) {
    // The version is forced to "1" so that opening accepts the file; another major version is
    // refused.
    general.Version = "1";
    std::vector<TRoomData> rooms;
    // Every room is complete, so only what a test changes afterwards can make a room fail a check.
    for (const std::string &name : roomNames)
        rooms.push_back(CompleteRoom(name));
    support::WriteProject(file, general, rooms);
}

// Both ends are inclusive: Names(1, 3) gives "Rum 1", "Rum 2", "Rum 3"; from greater than to gives
// an empty list.
std::vector<std::string> Names(int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
        names.push_back("Rum " + std::to_string(i));
    return names;
}

class SessionTest : public ::testing::Test {
  protected:
    TempDir dir;
    FakeView view;
    FakePrompts prompts;
    // Declared after view and prompts because it is given references to them and members are
    // constructed in declaration order; the clock returns one fixed text, so Datum and RevDatum
    // checks are repeatable.
    ProjectSession session{view, prompts, [] { return std::string("2024-05-17"); }};

    fs::path file(const std::string &name = "Hus.adi") const { return dir.path / name; }
    void open(const std::string &name = "Hus.adi") {
        // The prompts are cleared after opening, so later assertions see only the texts of the
        // action under test.
        session.OpenChosen(file(name));
        prompts.shown.clear();
    }
};

} // namespace

// ---- opening and creating ----

TEST_F(SessionTest, OpeningShowsTheLastRoomOnIndata) {
    WriteProject(file(), Names(1, 7));
    open();
    const auto &s = session.state();
    EXPECT_TRUE(s.FileValid);
    EXPECT_FALSE(s.NewProject);
    // ProjectPath keeps the directory and stem but drops the .adi extension; Nummer and RoomCount
    // are both 7 because the last room is shown.
    EXPECT_EQ(s.ProjectPath, dir.path / "Hus");
    EXPECT_EQ(s.Nummer, 7);
    EXPECT_EQ(s.RoomCount, 7);
    EXPECT_EQ(s.FileVersion, 1);
    EXPECT_FALSE(s.DataChanged);
    EXPECT_FALSE(s.DataSaved);
    EXPECT_EQ(view.tab, ProjectTab::Indata);
    EXPECT_EQ(view.room.RumsNrNamn, "Rum 7");
    EXPECT_EQ(view.general.Anl1, "Kontorshuset");
    EXPECT_EQ(view.nummer, 7);
    EXPECT_EQ(view.roomCount, 7);
    EXPECT_EQ(view.pathLabel, (dir.path / "Hus").string());
    EXPECT_TRUE(view.controlsEnabled);
    EXPECT_EQ(view.opened, 1);
}

TEST_F(SessionTest, NewNameCreatesTwoRecordsWithTodayAndTheShownPlantTexts) {
    // The window still holds another project's fields: the new file takes its plant text and
    // revision date from them, while the room is reset.
    view.general.Anl1 = "Förra projektets anläggning";
    view.general.RevDatum = "2020-01-01";
    view.room.RumsNrNamn = "Gammalt rum";
    // A name that does not exist, even with another extension, creates a new project file under
    // the .adi name.
    session.OpenChosen(file("Hus.txt"));

    ASSERT_TRUE(fs::exists(file("Hus.adi")));
    // Exactly two records: record 0 and one reset room.
    EXPECT_EQ(fs::file_size(file("Hus.adi")), 2 * ProjectRecordSize);
    const auto records = projectfile::ReadAll(file("Hus.adi"));
    const TGeneralData g = DecodeGeneral(records[0]);
    EXPECT_EQ(g.Version, "1");
    EXPECT_EQ(g.Datum, "2024-05-17");
    EXPECT_EQ(g.Anl1, "Förra projektets anläggning");
    EXPECT_EQ(g.RevDatum, "2020-01-01") << "stored before the window's field is cleared";
    EXPECT_EQ(DecodeRoom(records[1]), ResetRoom());
    // After the file is written, the window's revision date is cleared.
    EXPECT_EQ(view.general.RevDatum, "");
    EXPECT_EQ(view.room, ResetRoom());
    EXPECT_TRUE(session.state().NewProject);
    EXPECT_EQ(session.state().Nummer, 1);
    EXPECT_EQ(session.state().RoomCount, 1);
    EXPECT_FALSE(session.state().DataSaved);
}

TEST_F(SessionTest, RefusedFilesLeaveNoProjectAndAreNotWritten) {
    struct Case {
        const char *what;
        std::string bytes;
        std::string message;
    };
    // One record claims major version 2 and one carries a version that is not a number; both are
    // written as raw bytes.
    RecordBytes v2{};
    TGeneralData g;
    g.Version = "2";
    EncodeGeneral(g, v2);
    RecordBytes bad{};
    g.Version = "1,x";
    EncodeGeneral(g, bad);
    const auto raw = [](const RecordBytes &r) {
        return std::string(reinterpret_cast<const char *>(r.data()), r.size());
    };
    // The empty file and the partial record expect no particular text; only the count of messages
    // is checked for them.
    const std::vector<Case> cases = {
        {"other major version", raw(v2), VersionRefusalMessage(2)},
        {"version not a number", raw(bad), BadVersionMessage("1,x")},
        {"empty file", "", ""},
        {"part of a record", raw(v2) + "12345", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner scope closes the stream, so the bytes are on disk before OpenChosen reads
            // them.
            std::ofstream out(file(), std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        // Set before each open to prove that a refusal clears the fan fields.
        view.general.Fabrikat = "Fläkt AB";
        prompts.shown.clear();
        session.OpenChosen(file());
        EXPECT_FALSE(session.state().FileValid);
        EXPECT_TRUE(session.state().ProjectPath.empty());
        EXPECT_EQ(view.pathLabel, "");
        EXPECT_FALSE(view.controlsEnabled);
        EXPECT_EQ(view.opened, 0) << "no user library recorded, no catalogues loaded";
        EXPECT_EQ(view.general.Fabrikat, "") << "fan fields reset";
        // Each refusal shows exactly one message.
        ASSERT_EQ(prompts.shown.size(), 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(prompts.shown[0], c.message);
        }
        // A refused file keeps its exact bytes.
        std::ifstream in(file(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
        // Nothing is stored anywhere afterwards.
        session.setDataChanged();
        view.tab = ProjectTab::Indata;
        session.SkallSparaTest();
        EXPECT_EQ(fs::file_size(file()), c.bytes.size());
    }
}

TEST_F(SessionTest, CancellingTheOpenDialogReloadsTheShownRoom) {
    WriteProject(file(), Names(1, 3));
    open();
    view.room.RumsNrNamn = "ändrat men ej sparat";
    session.setDataChanged();
    view.tab = ProjectTab::Filhantering;
    // std::nullopt is what a cancelled open dialog passes: the unsaved edit is dropped, the room
    // is reloaded from the file and the file stays as it was.
    session.OpenChosen(std::nullopt);
    EXPECT_EQ(view.room.RumsNrNamn, "Rum 3");
    EXPECT_FALSE(session.state().DataChanged);
    EXPECT_FALSE(session.state().DataSaved);
    EXPECT_EQ(RoomNames(file()), Names(1, 3));
}

// ---- store rules and the revision date ----

TEST_F(SessionTest, LeavingAnEditedRoomStoresItAndStampsTheRevisionDate) {
    WriteProject(file(), Names(1, 3));
    open();
    view.room.RumsNrNamn = "Kontor 12";
    session.setDataChanged();
    // The tab is Indata after opening, so this store writes room 3 and stamps the revision date
    // both into record 0 and into the window.
    EXPECT_TRUE(session.SkallSparaTest());
    EXPECT_EQ(RoomNames(file()), (std::vector<std::string>{"Rum 1", "Rum 2", "Kontor 12"}));
    EXPECT_EQ(DecodeGeneral(projectfile::ReadRecord(file(), 0)).RevDatum, "2024-05-17");
    EXPECT_EQ(view.general.RevDatum, "2024-05-17");
    EXPECT_FALSE(session.state().DataSaved);
    EXPECT_FALSE(session.state().DataChanged);
}

TEST_F(SessionTest, ANewProjectGetsNoRevisionDateUntilOpenedAgain) {
    open("Ny.adi");
    view.room.RumsNrNamn = "Hall";
    session.setDataChanged();
    // The tab is set explicitly because a newly created project may not be on Indata.
    view.tab = ProjectTab::Indata;
    session.SkallSparaTest();
    EXPECT_EQ(RoomNames(file("Ny.adi")), std::vector<std::string>{"Hall"});
    // A project created in this session gets no revision date on its first store.
    EXPECT_EQ(DecodeGeneral(projectfile::ReadRecord(file("Ny.adi"), 0)).RevDatum, "");

    open("Ny.adi"); // opened again: now a project that existed before
    session.setDataChanged();
    session.SkallSparaTest();
    EXPECT_EQ(DecodeGeneral(projectfile::ReadRecord(file("Ny.adi"), 0)).RevDatum, "2024-05-17");
}

TEST_F(SessionTest, StoresKeepReservedBytesAndWriteTheVersion) {
    WriteProject(file(), Names(1, 2));
    {
        // Reserved bytes of record 0 (6..17) and of room 2 (429..460) carry marks.
        std::fstream io(file(), std::ios::binary | std::ios::in | std::ios::out);
        io.seekp(6);
        io << "RESERVED-0!!";
        // Room 2's record starts at 2 * ProjectRecordSize, after record 0 and room 1.
        io.seekp(2 * ProjectRecordSize + 429);
        io << "RESERVED-ROOM";
    }
    open();
    // The room goes first: a room store takes the rest of the record from the one buffer,
    // which holds the room just loaded.
    view.room.Utrymme = "Kontor";
    view.tab = ProjectTab::Indata;
    session.setDataChanged();
    session.SkallSparaTest();
    view.general.Anl2 = "Plan 3";
    // The window's version is ignored: record 0 is written with version "1" whatever the field
    // holds.
    view.general.Version = "9";
    view.tab = ProjectTab::AllmIndata;
    session.setDataChanged();
    session.SkallSparaTest();

    const auto rec0 = projectfile::ReadRecord(file(), 0);
    const auto rec2 = projectfile::ReadRecord(file(), 2);
    // Offsets 6 to 17 inclusive give the 12 characters of the mark.
    EXPECT_EQ(std::string(rec0.begin() + 6, rec0.begin() + 18), "RESERVED-0!!");
    // The 13 characters written at 429 must survive the room store.
    EXPECT_EQ(std::string(rec2.begin() + 429, rec2.begin() + 442), "RESERVED-ROOM");
    EXPECT_EQ(DecodeGeneral(rec0).Version, "1");
    EXPECT_EQ(DecodeGeneral(rec0).Anl2, "Plan 3");
    EXPECT_EQ(DecodeRoom(rec2).Utrymme, "Kontor");
}

TEST_F(SessionTest, AnUnreadableRoomShowsNoOtherRoomsData) {
    WriteProject(file(), Names(1, 5));
    open();
    ASSERT_EQ(view.room.RumsNrNamn, "Rum 5");
    // Three records remain: record 0 and rooms 1 and 2.
    fs::resize_file(file(), 3 * ProjectRecordSize); // another program cut rooms 3 to 5
    // Room 4's record is gone, so loading it fails with a single message naming the room.
    EXPECT_FALSE(session.HamtaLjudData(4));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].find("Rum 4 kan inte läsas"), std::string::npos);
    EXPECT_EQ(view.room, ResetRoom()) << "room 5's fields must not stay under another number";
    // A failed load leaves no pending edit.
    EXPECT_FALSE(session.state().DataChanged);
}

// ---- stepping ----

TEST_F(SessionTest, SteppingStoresTheChangedRoomAndLoadsTheNext) {
    WriteProject(file(), Names(1, 3));
    open();
    view.tab = ProjectTab::Indata;
    session.StepTo(1); // looked at room 3 only: nothing to store
    view.room.RumsNrNamn = "Entré";
    session.setDataChanged();
    // Stepping from room 1 stores the edited room into record 1 before loading room 2, and returns
    // true.
    EXPECT_TRUE(session.StepTo(2));
    EXPECT_EQ(RoomNames(file()), (std::vector<std::string>{"Entré", "Rum 2", "Rum 3"}));
    EXPECT_EQ(view.room.RumsNrNamn, "Rum 2");
    EXPECT_FALSE(session.state().DataChanged) << "a room only looked at is unchanged";
    // Numbers outside 1..RoomCount are refused and the shown number stays 2.
    EXPECT_FALSE(session.StepTo(4));
    EXPECT_FALSE(session.StepTo(0));
    EXPECT_EQ(session.state().Nummer, 2);

    // Leaving the tab after only looking stores nothing; the store of "Entré" above did.
    session.SkallSparaTest();
    EXPECT_EQ(DecodeGeneral(projectfile::ReadRecord(file(), 0)).RevDatum, "2024-05-17");
}

TEST_F(SessionTest, SummaryStepsStopAtTheEnds) {
    WriteProject(file(), Names(1, 2));
    open();
    view.tab = ProjectTab::Sammanstallning;
    const int before = view.tabChanges;
    // On Sammanstallning, StepUp from the last room fails without a tab change; StepDown moves to
    // room 1 and runs one tab change; a second StepDown fails at room 1.
    EXPECT_FALSE(session.StepUp());
    EXPECT_EQ(view.tabChanges, before);
    EXPECT_TRUE(session.StepDown());
    EXPECT_EQ(session.state().Nummer, 1);
    EXPECT_EQ(view.tabChanges, before + 1);
    EXPECT_FALSE(session.StepDown());
}

// ---- search ----

TEST_F(SessionTest, SearchByNameAndNumber) {
    // Rooms 1 to 5 in the order given; "Hall" and "hall" differ only in case.
    WriteProject(file(), {"Kontor 12", "Hall", "Storkontor", "Åskrum", "hall"});
    struct Case {
        const char *number;
        const char *name;
        bool substring;
        std::vector<int> found;
        const char *message;
    };
    // A number, trimmed of spaces, wins over the name; numbers outside 1 to 5 or not numeric give
    // SoktLopnummerFinnsEj; substring false asks for an exact match; both empty finds nothing
    // without a message.
    const std::vector<Case> cases = {
        {"", "kontor", true, {1, 3}, ""},
        {"", "kontor", false, {}, HittadeInget},
        {"", "Hall", false, {2}, ""}, // exact and case-sensitive
        {"", "HALL", true, {2, 5}, ""},
        {"", "åsk", true, {4}, ""}, // Swedish letters ignore case too
        {"", "Hal", false, {}, HittadeInget},
        {"3", "ignored", true, {3}, ""},
        {" 2 ", "", true, {2}, ""},
        {"99", "", true, {}, SoktLopnummerFinnsEj},
        {"6", "", true, {}, SoktLopnummerFinnsEj},
        {"0", "", true, {}, SoktLopnummerFinnsEj},
        {"tre", "", true, {}, SoktLopnummerFinnsEj},
        {"", "", true, {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.number) + "|" + c.name);
        const auto r = SearchRooms(file(), c.number, c.name, c.substring);
        std::vector<int> found;
        for (const auto &m : r.matches)
            found.push_back(m.number);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(r.message, c.message);
    }
    // A match also carries the room's name.
    EXPECT_EQ(SearchRooms(file(), "3", "", true).matches.at(0).name, "Storkontor");
    // The typed number is cut to its first five characters.
    EXPECT_EQ(CutSearchNumber("1234567"), "12345");
}

TEST_F(SessionTest, AFoundRoomIsShownAfterTheEditedRoomIsStored) {
    WriteProject(file(), Names(1, 4));
    open();
    view.room.RumsNrNamn = "Ändrat rum 4";
    session.setDataChanged();
    // The edited room 4 is stored before room 2 is shown; index 3 of RoomNames is room 4 because
    // the list counts rooms from 0.
    ASSERT_TRUE(session.ShowFoundRoom(2));
    EXPECT_EQ(RoomNames(file())[3], "Ändrat rum 4");
    EXPECT_EQ(view.room.RumsNrNamn, "Rum 2");
    EXPECT_EQ(view.nummer, 2);
}

// ---- deleting and inserting rooms ----

TEST_F(SessionTest, DeletingARoomMovesTheLaterRoomsDown) {
    WriteProject(file(), Names(1, 5));
    open();
    session.StepTo(3);
    // No scripted answer, so the SkallRumRaderas question is answered Yes; rooms 4 and 5 move down
    // and number 3 now shows the former room 4.
    ASSERT_TRUE(session.RaderaRum());
    EXPECT_EQ(prompts.shown.back(), ProjectSession::SkallRumRaderas);
    EXPECT_EQ(RoomNames(file()), (std::vector<std::string>{"Rum 1", "Rum 2", "Rum 4", "Rum 5"}));
    EXPECT_EQ(session.state().Nummer, 3);
    EXPECT_EQ(session.state().RoomCount, 4);
    EXPECT_EQ(view.room.RumsNrNamn, "Rum 4");
    // Deleting leaves no Hus.adi.tmp behind.
    EXPECT_FALSE(fs::exists(file("Hus.adi.tmp")));

    // Deleting the last room shows the new last room, so Nummer drops from 4 to 3.
    session.StepTo(4); // the last room
    ASSERT_TRUE(session.RaderaRum());
    EXPECT_EQ(RoomNames(file()), (std::vector<std::string>{"Rum 1", "Rum 2", "Rum 4"}));
    EXPECT_EQ(session.state().Nummer, 3);
    EXPECT_EQ(view.room.RumsNrNamn, "Rum 4");

    // Answering No deletes nothing and returns false.
    prompts.answers = {false};
    EXPECT_FALSE(session.RaderaRum());
    EXPECT_EQ(RoomNames(file()).size(), 3u);
}

TEST_F(SessionTest, DeletingDownToNoRoomKeepsRecordZero) {
    WriteProject(file(), Names(1, 1));
    open();
    ASSERT_TRUE(session.RaderaRum());
    // The file shrinks to record 0 alone; Nummer 0 means no room is shown and the window is reset.
    EXPECT_EQ(fs::file_size(file()), ProjectRecordSize);
    EXPECT_EQ(session.state().Nummer, 0);
    EXPECT_EQ(view.room, ResetRoom());

    // Number 0 shows no room: nothing is asked, deleted or stored over record 0.
    prompts.shown.clear();
    view.room.RumsNrNamn = "skrivet på nummer 0";
    session.setDataChanged();
    // Nothing is asked and false is returned.
    EXPECT_FALSE(session.RaderaRum());
    EXPECT_TRUE(prompts.shown.empty());
    view.tab = ProjectTab::Indata;
    session.SkallSparaTest();
    // Record 0 keeps its general data and the file keeps its one-record size.
    const auto rec0 = projectfile::ReadRecord(file(), 0);
    EXPECT_EQ(DecodeGeneral(rec0).Version, "1");
    EXPECT_EQ(DecodeGeneral(rec0).Anl1, "Kontorshuset");
    EXPECT_EQ(fs::file_size(file()), ProjectRecordSize);

    // A new room starts again at number 1.
    view.general = CompleteGeneral();
    view.room = CompleteRoom("x");
    ASSERT_TRUE(session.NyttRum());
    EXPECT_EQ(session.state().Nummer, 1);
    EXPECT_EQ(session.state().RoomCount, 1);
}

TEST_F(SessionTest, NewRoomAfterTheShownOneMovesTheLaterRoomsUp) {
    WriteProject(file(), Names(1, 5));
    open();
    view.general = CompleteGeneral();
    session.StepTo(2);
    // Edited without setDataChanged, yet NyttRum still stores room 2 before inserting.
    view.room.Utrymme = "ändrat";
    ASSERT_TRUE(session.NyttRum());
    // The new room takes number 3 and the count grows to 6; the window is reset for it.
    EXPECT_EQ(session.state().Nummer, 3);
    EXPECT_EQ(session.state().RoomCount, 6);
    EXPECT_EQ(view.room, ResetRoom());
    auto records = projectfile::ReadAll(file());
    EXPECT_EQ(DecodeRoom(records[2]).Utrymme, "ändrat") << "room 2 stored first";
    // Rooms 3 to 5 were moved up one record, so the record at number 3 still holds the old room 3
    // until the new room's first store.
    EXPECT_EQ(RoomNames(file()),
              (std::vector<std::string>{"Rum 1", "Rum 2", "Rum 3", "Rum 3", "Rum 4", "Rum 5"}));

    // The new room is written at its first store; the former rooms 3 to 5 are 4 to 6.
    view.room.RumsNrNamn = "Nytt";
    view.tab = ProjectTab::Indata;
    session.SkallSparaTest();
    EXPECT_EQ(RoomNames(file()),
              (std::vector<std::string>{"Rum 1", "Rum 2", "Nytt", "Rum 3", "Rum 4", "Rum 5"}));
}

TEST_F(SessionTest, NewRoomOnTheLastRoomAppendsAtItsFirstStore) {
    WriteProject(file(), Names(1, 2));
    open();
    view.general = CompleteGeneral();
    ASSERT_TRUE(session.NyttRum());
    // Record 0 and two rooms: an appended room is not written until its first store.
    EXPECT_EQ(fs::file_size(file()), 3 * ProjectRecordSize);
    EXPECT_EQ(session.state().Nummer, 3);
    view.room.RumsNrNamn = "Tredje";
    view.tab = ProjectTab::Indata;
    session.SkallSparaTest();
    EXPECT_EQ(RoomNames(file()), (std::vector<std::string>{"Rum 1", "Rum 2", "Tredje"}));
}

TEST_F(SessionTest, NewRoomIsRefusedWhileAnInputCheckFails) {
    WriteProject(file(), Names(1, 2));
    open();
    view.general = CompleteGeneral();
    view.general.Luftflow = "";
    // The general check runs first and is reported with FelAllmannaIndata; with general data
    // complete, the room check reports FelIndata.
    EXPECT_FALSE(session.NyttRum());
    EXPECT_EQ(prompts.shown.back(), ProjectSession::FelAllmannaIndata);
    view.general = CompleteGeneral();
    view.room.Q = "";
    EXPECT_FALSE(session.NyttRum());
    EXPECT_EQ(prompts.shown.back(), ProjectSession::FelIndata);
    // Both refusals leave the count and the file unchanged.
    EXPECT_EQ(session.state().RoomCount, 2);
    EXPECT_EQ(RoomNames(file()), Names(1, 2));
}

// Writes beyond `bytes` fail (EFBIG) while it lives, as on a full disk; root passes any mode
// check, so this is how a test makes a write fail.
struct FileSizeLimit {
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ is ignored so that exceeding the limit makes the write fail with EFBIG instead
        // of ending the process.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit limited = old;
        // Only the soft limit is lowered; the destructor restores the saved limits and the
        // previous handler.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};

TEST_F(SessionTest, AMoveThatCannotFinishLeavesTheOldProject) {
    WriteProject(file(), Names(1, 4));
    open();
    session.StepTo(2);
    {
        // A four-room file without one room still needs four records, more than the one-record
        // limit allows.
        FileSizeLimit full(ProjectRecordSize); // the shorter copy cannot be written whole
        session.setDataChanged(false);         // nothing to store first: the move itself fails
        EXPECT_FALSE(session.RaderaRum());
    }
    EXPECT_EQ(RoomNames(file()), Names(1, 4));
    EXPECT_EQ(session.state().RoomCount, 4);
    view.general = CompleteGeneral();
    {
        // The room is stored in place; the longer copy cannot be written.
        FileSizeLimit full(fs::file_size(file()));
        EXPECT_FALSE(session.NyttRum());
    }
    EXPECT_EQ(RoomNames(file()), Names(1, 4));
    EXPECT_EQ(session.state().RoomCount, 4);
    // A failed move is reported as an error.
    EXPECT_EQ(prompts.shown.back().rfind("error: ", 0), 0u);
}

TEST_F(SessionTest, AFailingWriteOrFlushLeavesTheWholeOldProjectAndTellsTheUser) {
    // Each change of the project file after its preparation; the shown room is room 2, edited.
    struct Change {
        const char *name;
        std::function<void()> prepare;
        std::function<bool()> change;
    };
    // Each change fails while the shown room 2 is edited; the new-last-room case first appends an
    // unwritten room 5 that the change must then write.
    const std::vector<Change> changes = {
        {"store a room", [] {}, [&] { return session.StepTo(1); }},
        {"store a new last room",
         [&] {
             session.setDataChanged(false);
             session.StepTo(4);
             session.NyttRum();
             view.room = CompleteRoom("Ny");
             session.setDataChanged(true);
         },
         [&] { return session.StepTo(1); }},
        {"insert", [] {}, [&] { return session.NyttRum(); }},
        {"delete", [] {}, [&] { return session.RaderaRum(); }},
        {"save as over another project", [] {},
         [&] { return session.SaveAs(file("Annan.adi"), true); }},
    };
    // Every change is tried with the fault at the write step and at the fsync step.
    for (const auto &[name, prepare, change] : changes) {
        for (const IoStep step : {IoStep::Write, IoStep::Fsync}) {
            SCOPED_TRACE(std::string(name) + (step == IoStep::Write ? " write" : " fsync"));
            // Both files are rewritten for each run and their bytes saved for comparison.
            WriteProject(file(), Names(1, 4));
            WriteProject(file("Annan.adi"), Names(10, 11));
            const std::string old = support::ReadBytes(file());
            const std::string other = support::ReadBytes(file("Annan.adi"));
            open();
            session.StepTo(2);
            view.general = CompleteGeneral();
            view.room = CompleteRoom("Ändrat");
            session.setDataChanged(true);
            prepare();
            // The preparation alone must not have touched the file.
            ASSERT_EQ(support::ReadBytes(file()), old);
            // Only the change itself fails: the fault starts with it.
            SetIoFaultForTesting([step](IoStep s) { return s == step ? ENOSPC : 0; });
            const bool done = change();
            // Cleared right away, so the next run opens and writes normally.
            SetIoFaultForTesting(nullptr);
            EXPECT_FALSE(done);
            // Both the open project and the target of save as keep their exact bytes.
            EXPECT_EQ(support::ReadBytes(file()), old);
            EXPECT_EQ(support::ReadBytes(file("Annan.adi")), other);
            ASSERT_FALSE(prompts.shown.empty());
            EXPECT_EQ(prompts.shown.back().rfind("error: ", 0), 0u) << prompts.shown.back();
            // The error text includes the system's message for ENOSPC.
            EXPECT_NE(prompts.shown.back().find(std::strerror(ENOSPC)), std::string::npos)
                << prompts.shown.back();
            // No temporary copy is left in the directory.
            for (const auto &entry : fs::directory_iterator(dir.path))
                EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
            // Drops the pending edit, so the next run starts with nothing to store.
            session.setDataChanged(false);
        }
    }
}

// ---- "Sök fel" ----

TEST_F(SessionTest, ErrorSearchStopsAtTheFirstIncompleteRoom) {
    TGeneralData g = CompleteGeneral();
    g.Version = "1";
    std::vector<TRoomData> rooms;
    for (int i = 1; i <= 5; ++i) {
        TRoomData r = CompleteRoom("Rum " + std::to_string(i));
        // Room 3 lacks Q, so the search stops there even though rooms 4 and 5 pass.
        if (i == 3)
            r.Q = "";
        rooms.push_back(r);
    }
    support::WriteProject(file(), g, rooms);
    open();
    view.tab = ProjectTab::Sammanstallning;
    // Stopping at a room switches to Indata and shows that room.
    session.SoekFel();
    EXPECT_EQ(session.state().Nummer, 3);
    EXPECT_TRUE(session.state().RoomInputError);
    EXPECT_FALSE(session.state().GeneralInputError);
    EXPECT_EQ(view.tab, ProjectTab::Indata);
    EXPECT_EQ(view.room.RumsNrNamn, "Rum 3");

    // An incomplete general field in the window is found before any room and switches to
    // AllmIndata.
    view.general.LjudKanalSystem = "";
    session.SoekFel();
    EXPECT_TRUE(session.state().GeneralInputError);
    EXPECT_EQ(view.tab, ProjectTab::AllmIndata);
}

// The rooms on the way are checked from their records: only the room the search ends on is
// put into the window.
TEST_F(SessionTest, ErrorSearchLoadsOnlyTheRoomItEndsOn) {
    struct Case {
        int incomplete; // 0: every room passes
        int endsOn;
    };
    // Each case marks two rooms, i and i + 3, as incomplete; the search ends on the first. With 0
    // every room passes and the search ends on room 60 without a tab change.
    for (const Case c : {Case{47, 47}, Case{1, 1}, Case{0, 60}}) {
        TGeneralData g = CompleteGeneral();
        g.Version = "1";
        std::vector<TRoomData> rooms;
        for (int i = 1; i <= 60; ++i) {
            rooms.push_back(CompleteRoom("Rum " + std::to_string(i)));
            if (c.incomplete && (i == c.incomplete || i == c.incomplete + 3))
                rooms.back().DonLw = "";
        }
        support::WriteProject(file(), g, rooms);
        open();
        view.tab = ProjectTab::Sammanstallning;
        const int tabChanges = view.tabChanges;
        // Reset after opening, because opening also shows a room.
        view.roomLoads = 0;
        session.SoekFel();
        // Only the room the search ends on reaches showRoom.
        EXPECT_EQ(view.roomLoads, 1) << c.incomplete;
        EXPECT_EQ(session.state().Nummer, c.endsOn);
        EXPECT_EQ(view.room.RumsNrNamn, "Rum " + std::to_string(c.endsOn));
        EXPECT_EQ(session.state().RoomInputError, c.incomplete != 0);
        EXPECT_EQ(view.tab, c.incomplete ? ProjectTab::Indata : ProjectTab::Sammanstallning);
        EXPECT_EQ(view.tabChanges - tabChanges, c.incomplete ? 1 : 0);
    }
}

// The window's own check has the last word: a room it passes does not end the search.
TEST_F(SessionTest, ErrorSearchGoesOnWhenTheWindowPassesTheRoom) {
    TGeneralData g = CompleteGeneral();
    g.Version = "1";
    std::vector<TRoomData> rooms;
    for (int i = 1; i <= 5; ++i)
        rooms.push_back(CompleteRoom("Rum " + std::to_string(i)));
    // Rooms 2 and 4 lack Q; the window passes room 2, so room 2 is loaded to be checked and the
    // search goes on to room 4, giving two loads.
    rooms[1].Q = "";
    rooms[3].Q = "";
    support::WriteProject(file(), g, rooms);
    open();
    view.passedAnyway = "Rum 2";
    view.roomLoads = 0;
    session.SoekFel();
    EXPECT_EQ(session.state().Nummer, 4);
    EXPECT_TRUE(session.state().RoomInputError);
    EXPECT_EQ(view.roomLoads, 2);
}

TEST_F(SessionTest, ErrorSearchKeepsTheRoomEditsWhenItStopsAtTheGeneralData) {
    // The lambda is called at once to give general data without LjudKanalSystem.
    WriteProject(file(), Names(1, 3), [] {
        TGeneralData g = CompleteGeneral();
        g.LjudKanalSystem = "";
        return g;
    }());
    open();
    view.room.RumsNrNamn = "Rum 3 ändrad";
    session.setDataChanged();
    session.SoekFel();
    EXPECT_EQ(view.tab, ProjectTab::AllmIndata);
    // "Allmänna Indata" was entered without storing the room: leaving it later stores only
    // the general data, so the room had to be stored here.
    EXPECT_EQ(RoomNames(file())[2], "Rum 3 ändrad");
}

TEST_F(SessionTest, ErrorSearchChecksARoomAppendedJustBefore) {
    WriteProject(file(), Names(1, 2));
    open();
    view.tab = ProjectTab::Indata;
    // NyttRum appends room 3 in the session only; SoekFel stores it into the file and then stops
    // on it.
    ASSERT_TRUE(session.NyttRum()); // room 3, not in the file until its first store
    session.SoekFel();
    EXPECT_EQ(RoomNames(file()).size(), 3u);
    EXPECT_TRUE(session.state().RoomInputError) << "the new room has no name yet";
    EXPECT_EQ(session.state().Nummer, 3);
}

TEST_F(SessionTest, ErrorSearchWithoutAProject) {
    // Without an open project, the only text shown is IngenFilVald.
    session.SoekFel();
    EXPECT_EQ(prompts.shown, std::vector<std::string>{ProjectSession::IngenFilVald});
}

// ---- "Spara som", "Radera Fil", closing ----

TEST_F(SessionTest, SaveAsCopiesEveryRecordAndContinuesOnTheCopy) {
    WriteProject(file(), Names(1, 3));
    open();
    // A .txt name is saved under .adi; the session continues on the copy, whose bytes equal the
    // original's.
    ASSERT_TRUE(session.SaveAs(file("Kopia.txt"), false));
    EXPECT_EQ(session.state().ProjectPath, dir.path / "Kopia");
    EXPECT_EQ(view.copied, 1);
    std::ifstream a(file(), std::ios::binary), b(file("Kopia.adi"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}),
              std::string(std::istreambuf_iterator<char>(b), {}));

    // Saving as the file already open refuses with DataRedanSparade.
    EXPECT_FALSE(session.SaveAs(file("Kopia.adi"), true));
    EXPECT_EQ(prompts.shown.back(), ProjectSession::DataRedanSparade);
}

TEST_F(SessionTest, SaveAsNeverReplacesAnotherProjectUnasked) {
    WriteProject(file(), Names(1, 3));
    WriteProject(file("Annan.adi"), Names(10, 11));
    open();
    prompts.answers = {false};
    // The second argument tells whether the dialog already confirmed replacing; a confirmation for
    // another name still asks, and No keeps the other project.
    EXPECT_FALSE(session.SaveAs(file("Annan.txt"), true)) << "confirmed Annan.txt, not .adi";
    EXPECT_NE(prompts.shown.back().find("finns redan"), std::string::npos);
    EXPECT_EQ(RoomNames(file("Annan.adi")), Names(10, 11));
    EXPECT_EQ(session.state().ProjectPath, dir.path / "Hus");

    prompts.shown.clear();
    ASSERT_TRUE(session.SaveAs(file("Annan.adi"), true)); // the save dialog asked already
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(RoomNames(file("Annan.adi")), Names(1, 3));
    EXPECT_FALSE(session.state().NewProject);
}

TEST_F(SessionTest, DeletingTheOpenProjectTakesItsCompanionFiles) {
    WriteProject(file(), Names(1, 2));
    // Only the same stem with the .am1 or .am2 extension goes with the project; another extension,
    // a longer stem or another case stays.
    for (const char *name : {"Hus.am1", "Hus.am2", "Hus.txt", "Husen.adi", "hus.am1"})
        std::ofstream(file(name)) << "x";
    open();
    view.general.Anl1 = "visas kvar";
    // Answering No deletes nothing.
    prompts.answers = {false};
    EXPECT_FALSE(session.RaderaFil(file()));
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_EQ(prompts.shown.back(), "Radera " + file().string() + "?");

    ASSERT_TRUE(session.RaderaFil(file()));
    for (const char *gone : {"Hus.adi", "Hus.am1", "Hus.am2"})
        EXPECT_FALSE(fs::exists(file(gone))) << gone;
    for (const char *kept : {"Hus.txt", "Husen.adi", "hus.am1"})
        EXPECT_TRUE(fs::exists(file(kept))) << kept;
    EXPECT_TRUE(session.state().ProjectPath.empty());
    EXPECT_FALSE(session.state().FileValid);
    // After deletion the label is "..." and the window keeps its fields.
    EXPECT_EQ(view.pathLabel, "...");
    EXPECT_EQ(view.general.Anl1, "visas kvar");

    // A chosen file the pattern does not cover deletes nothing.
    WriteProject(file("Hus.adi"), Names(1, 1));
    // A chosen file that is not a project file deletes nothing and returns false.
    EXPECT_FALSE(session.RaderaFil(file("Hus.txt")));
    EXPECT_TRUE(fs::exists(file("Hus.adi")));
    EXPECT_TRUE(fs::exists(file("Hus.txt")));
}

TEST_F(SessionTest, ClosingAsksAndStoresTheShownRoom) {
    WriteProject(file(), Names(1, 2));
    open();
    view.tab = ProjectTab::Indata;
    view.room.RumsNrNamn = "Sista ändringen";
    session.setDataChanged();
    // No keeps the program open, stores nothing and leaves DataChanged set; the default Yes then
    // stores the shown room.
    prompts.answers = {false};
    EXPECT_FALSE(session.FormClose());
    EXPECT_EQ(prompts.shown.back(), ProjectSession::AvslutaProgrammet);
    EXPECT_EQ(RoomNames(file()), Names(1, 2));
    EXPECT_TRUE(session.state().DataChanged);

    EXPECT_TRUE(session.FormClose());
    EXPECT_EQ(RoomNames(file())[1], "Sista ändringen");
    EXPECT_EQ(DecodeGeneral(projectfile::ReadRecord(file(), 0)).RevDatum, "")
        << "closing stamps no revision date";
}
