/*
 * Checks the catalogue lists component against real files in a temporary directory, with
 * RecordingSink standing in for the user. Every test first opens a project with HamtaProdukt,
 * which reads or creates the two catalogue files and fills DonGrid (two rows per terminal entry)
 * and LjuddamparGrid (one row per silencer). Later adds, deletes, sorts and imports rewrite the
 * open project's files. Results are checked both in the grids, through Column, and on disk,
 * through FileTypes, ReadBytes or the file readers. SetIoFaultForTesting makes one I/O step fail,
 * to show that a failed rewrite leaves the old bytes in place and tells the user why.
 */
#include "components/CatalogueLists.h"
#include "data/CatalogueFiles.h"
#include "data/RecordIo.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>

using namespace aurelix;
namespace fs = std::filesystem;

namespace {

using support::ReadBytes;
using support::SilencerRow;
using support::TempDir;

// Records the texts shown and answers questions from a script (Yes when it runs out).
struct RecordingSink : MessageSink {
    // Every text given to information or error, in order; tests read the last one to find the
    // newest message.
    std::vector<std::string> messages;
    // Every question asked, so a test can check its wording or check that no question was asked.
    std::vector<std::string> questions;
    // Scripted answers, used from the front; once the queue is empty, askYesNo answers Yes.
    std::deque<bool> answers;
    void beep() override {}
    void information(const std::string &text) override { messages.push_back(text); }
    void error(const std::string &text) override { messages.push_back(text); }
    // Defaulting to Yes lets tests that do not care about confirmation delete rows without
    // scripting an answer. A script of {false} refuses only the first question.
    bool askYesNo(const std::string &q) override {
        questions.push_back(q);
        if (answers.empty())
            return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Only maker and type-size are set; every other field keeps the record's default.
TSilencerRecord Silencer(const std::string &maker, const std::string &type) {
    TSilencerRecord r;
    r.Fabrikat = maker;
    r.TypStorlek = type;
    return r;
}

// Fills the eight correction pairs with texts that name their entry and index. For example,
// Terminal("Zeta", ...) gives KorrDampn[7] "Zeta7" and KorrFaktor[7] "-7", so a test can tell
// which grid row came from which record.
TTerminalRecord Terminal(const std::string &maker, const std::string &type) {
    TTerminalRecord r;
    r.Fabrikat = maker;
    r.TypStorlek = type;
    for (int k = 0; k < 8; ++k) {
        r.KorrDampn[k] = maker + std::to_string(k);
        r.KorrFaktor[k] = "-" + std::to_string(k);
    }
    return r;
}

// Row 0 is the header, so the texts start at row 1. An empty list still yields one empty text,
// because the grids keep one empty row.
std::vector<std::string> Column(const TextGrid &grid, int col) {
    std::vector<std::string> out;
    for (int row = 1; row < grid.rowCount(); ++row)
        out.push_back(grid.cell(col, row));
    return out;
}

// Reads the silencer catalogue back from disk with the comma format and returns each record's
// type-size in file order, so the file can be compared with the grid.
std::vector<std::string> FileTypes(const std::string &project) {
    std::vector<std::string> out;
    for (const auto &r : ReadSilencerCatalogue(project, NumberFormat::comma()).records)
        out.push_back(r.TypStorlek);
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

// Each pair must be strictly ordered both ways. Uppercase ASCII sorts before lowercase ("Z" 0x5A
// before "a" 0x61), all ASCII sorts before Ä, Å and Ö, and a prefix sorts before its extension
// ("Alf" before "Alfa"). Uppercase "Ö" (U+00D6) also sorts before lowercase "å" (U+00E5).
TEST(CatalogueSort, ComparesUtf16CodeValuesWithPrefixesFirst) {
    struct Case {
        const char *a, *b;
    } ordered[] = {{"", "A"},  {"Alfa", "Beta"}, {"Beta", "alfa"}, {"Alf", "Alfa"}, {"z", "ä"},
                   {"ä", "å"}, {"å", "ö"},       {"Z", "a"},       {"LD1", "LDa"},  {"Ö", "å"}};
    for (const auto &c : ordered) {
        EXPECT_TRUE(SortTextLess(c.a, c.b)) << c.a << " < " << c.b;
        EXPECT_FALSE(SortTextLess(c.b, c.a)) << c.b << " !< " << c.a;
    }
    // Equal texts are not less than each other, so the order is strict.
    EXPECT_FALSE(SortTextLess("Alfa", "Alfa"));
}

// Loading an unknown project creates both files, and each grid shows a header and one empty row;
// no message is sent.
TEST(CatalogueLists, LoadingCreatesMissingFilesAndShowsFileOrder) {
    TempDir dir;
    RecordingSink sink;
    CatalogueLists lists(NumberFormat::comma(), sink);
    lists.HamtaProdukt(dir / "A");
    EXPECT_TRUE(fs::exists(dir / "A.am1"));
    EXPECT_TRUE(fs::exists(dir / "A.am2"));
    EXPECT_EQ(lists.DonGrid().rowCount(), 2);
    EXPECT_EQ(lists.LjuddamparGrid().rowCount(), 2);
    EXPECT_EQ(lists.DonGrid().cell(1, 0), "Typ-storlek");
    EXPECT_TRUE(sink.messages.empty());

    // Project B: unsorted files, an empty silencer record in the middle disappears.
    ASSERT_TRUE(
        WriteTerminalCatalogue(dir / "B", {Terminal("Zeta", "Z1"), Terminal("Alfa", "A1")}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(
                    dir / "B", {Silencer("Gamma", "G"), Silencer("", ""), Silencer("Beta", "B")})
                    .ok);
    lists.HamtaProdukt(dir / "B");
    // Each terminal takes two rows, with the type-size in the first. Loading keeps file order, so
    // Zeta comes before Alfa.
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"Z1", "", "A1", ""}));
    // Column 9 holds the eighth correction pair: KorrDampn[7] in the entry's first row and
    // KorrFaktor[7] in its second.
    EXPECT_EQ(lists.DonGrid().cell(9, 1), "Zeta7");
    EXPECT_EQ(lists.DonGrid().cell(9, 2), "-7");
    // The silencer record with empty maker and type is dropped, while the others keep file order.
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), (Texts{"G", "B"}));

    // Back to A: nothing of B stays.
    lists.HamtaProdukt(dir / "A");
    // Reloading A replaces both grids rather than merging, leaving only the single empty row.
    EXPECT_EQ(Column(lists.DonGrid(), 1), Texts{""});
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), Texts{""});
}

TEST(CatalogueLists, AddingSortsTheListAndTheFile) {
    TempDir dir;
    RecordingSink sink;
    CatalogueLists lists(NumberFormat::comma(), sink);
    lists.HamtaProdukt(dir / "P");
    // Each add inserts the row into the sorted grid and rewrites the whole file in the same order.
    lists.AddSilencer(SilencerRow("Beta", "B1"));
    lists.AddSilencer(SilencerRow("Alfa", "A1"));
    lists.AddSilencer(SilencerRow("alfa", "a1"));
    lists.AddSilencer(SilencerRow("Öst", "Ö1"));
    lists.AddSilencer(SilencerRow("Ärla", "Ä1"));
    lists.AddSilencer(SilencerRow("Åby", "Å1"));
    lists.AddSilencer(SilencerRow("zeta", "z1"));
    // Code values: Ä (C4) before Å (C5) before Ö (D6), all after the ASCII letters.
    const Texts order{"A1", "B1", "a1", "z1", "Ä1", "Å1", "Ö1"};
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), order);
    EXPECT_EQ(FileTypes(dir / "P"), order);
    EXPECT_EQ(lists.LjuddamparGrid().cell(9, 1), "8");

    // The second argument fills the entry's second row, which becomes the record's KorrFaktor
    // values in the file.
    lists.AddTerminal(SilencerRow("Beta", "TB"), {"1", "2", "3", "4", "5", "6", "7", "8"});
    lists.AddTerminal(SilencerRow("Alfa", "TA"), {"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8"});
    // Alfa is added last but lands first, and both of its rows move together.
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"TA", "", "TB", ""}));
    EXPECT_EQ(lists.DonGrid().cell(2, 2), "-1"); // the second row travelled with its entry
    EXPECT_EQ(lists.DonGrid().cell(2, 4), "1");
    const auto file = ReadTerminalCatalogue(dir / "P", NumberFormat::comma());
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_EQ(file.records[0].TypStorlek, "TA");
    EXPECT_EQ(file.records[0].KorrFaktor[7], "-8");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(CatalogueLists, DeletingAsksAndRewritesTheFile) {
    TempDir dir;
    RecordingSink sink;
    CatalogueLists lists(NumberFormat::comma(), sink);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "P",
                                       {Silencer("M", "1"), Silencer("M", "2"), Silencer("M", "3"),
                                        Silencer("M", "4"), Silencer("M", "5")})
                    .ok);
    lists.HamtaProdukt(dir / "P");

    // The scripted No makes the deletion return false and leaves all five records in the file.
    sink.answers = {false};
    EXPECT_FALSE(lists.DeleteSilencerRow(3));
    EXPECT_EQ(FileTypes(dir / "P").size(), 5u);
    // The script is now empty, so the question is answered Yes and row 3, type "3", leaves both
    // grid and file.
    EXPECT_TRUE(lists.DeleteSilencerRow(3));
    EXPECT_EQ(sink.questions.back(), "Skall visad rad raderas?");
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), (Texts{"1", "2", "4", "5"}));
    EXPECT_EQ(FileTypes(dir / "P"), (Texts{"1", "2", "4", "5"}));

    // Row 1 is deleted four times, which removes the four remaining silencers.
    for (int i = 0; i < 4; ++i)
        lists.DeleteSilencerRow(1);
    // The only silencer gone: one empty row, a file of one empty record, read back as empty.
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), Texts{""});
    // The silencer file is not cut to zero bytes, unlike the terminal file further down.
    EXPECT_EQ(fs::file_size(dir / "P.am2"), 150u);
    lists.HamtaProdukt(dir / "P");
    // On reload the empty record is dropped again, leaving a header plus one empty row.
    EXPECT_EQ(lists.LjuddamparGrid().rowCount(), 2);
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), Texts{""});

    ASSERT_TRUE(WriteTerminalCatalogue(dir / "P",
                                       {Terminal("A", "1"), Terminal("B", "2"), Terminal("C", "3")})
                    .ok);
    lists.HamtaProdukt(dir / "P");
    const size_t asked = sink.questions.size();
    // Entries sit at rows 1-2, 3-4 and 5-6. Row 4 is the second row of entry "2", so nothing is
    // deleted and no question is asked.
    EXPECT_FALSE(lists.DeleteTerminalEntry(4)); // the second row of an entry: nothing, no question
    EXPECT_EQ(sink.questions.size(), asked);
    EXPECT_TRUE(lists.DeleteTerminalEntry(3));
    // Deleting row 3 removes entry "2". Entry "3" moves up to rows 3-4 and carries its correction
    // values along, as cell(2, 3) "C0" shows.
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"1", "", "3", ""}));
    EXPECT_EQ(lists.DonGrid().cell(2, 3), "C0");
    EXPECT_EQ(ReadTerminalCatalogue(dir / "P", NumberFormat::comma()).records.size(), 2u);
    lists.DeleteTerminalEntry(1);
    lists.DeleteTerminalEntry(1);
    // Once the last two entries are gone, the list keeps one cleared entry of two empty rows,
    // while the terminal file shrinks to zero bytes.
    EXPECT_EQ(lists.DonGrid().rowCount(), 3); // one entry cleared: two empty rows
    EXPECT_EQ(Column(lists.DonGrid(), 2), (Texts{"", ""}));
    EXPECT_EQ(fs::file_size(dir / "P.am1"), 0u);
}

// Each change runs twice, once with a failing write and once with a failing flush, each time on a
// fresh copy of the same project.
TEST(CatalogueLists, AFailingRewriteLeavesTheWholeOldCatalogueAndTellsTheUser) {
    // Adding (append, then the sorted rewrite), deleting and sorting, each failing at its
    // write or at its flush to disk.
    const std::vector<std::pair<const char *, std::function<void(CatalogueLists &)>>> changes = {
        {"add silencer", [](auto &l) { l.AddSilencer(SilencerRow("Alfa", "A0")); }},
        {"add terminal", [](auto &l) { l.AddTerminal(SilencerRow("Alfa", "T0"), {}); }},
        {"delete silencer", [](auto &l) { l.DeleteSilencerRow(1); }},
        {"delete terminal", [](auto &l) { l.DeleteTerminalEntry(1); }},
        {"sort", [](auto &l) { l.SorteraDon(), l.SorteraDampare(); }},
    };
    for (const auto &[name, change] : changes) {
        for (const IoStep step : {IoStep::Write, IoStep::Fsync}) {
            SCOPED_TRACE(name);
            TempDir dir;
            ASSERT_TRUE(
                WriteSilencerCatalogue(dir / "P", {Silencer("B", "2"), Silencer("A", "1")}).ok);
            ASSERT_TRUE(
                WriteTerminalCatalogue(dir / "P", {Terminal("B", "2"), Terminal("A", "1")}).ok);
            const std::string am1 = ReadBytes(dir / "P.am1"), am2 = ReadBytes(dir / "P.am2");
            RecordingSink sink;
            CatalogueLists lists(NumberFormat::comma(), sink);
            lists.HamtaProdukt(dir / "P");
            // The hook returns EIO only at the chosen step and 0 at every other step.
            SetIoFaultForTesting([step](IoStep s) { return s == step ? EIO : 0; });
            change(lists);
            // The hook is cleared right after the change, so the checks below and the later cases
            // run without the fault.
            SetIoFaultForTesting(nullptr);
            EXPECT_EQ(ReadBytes(dir / "P.am1"), am1);
            EXPECT_EQ(ReadBytes(dir / "P.am2"), am2);
            ASSERT_FALSE(sink.messages.empty());
            // The error text must include the system's text for EIO, showing that the cause
            // reached the user.
            EXPECT_NE(sink.messages.back().find(std::strerror(EIO)), std::string::npos)
                << sink.messages.back();
        }
    }
}

TEST(CatalogueLists, RefusedCataloguesAreShownAsMessagesAndNeverOverwritten) {
    TempDir dir;
    RecordingSink sink;
    CatalogueLists lists(NumberFormat::comma(), sink);
    TSilencerRecord newer = Silencer("Ny", "N");
    newer.Version = "2,0";
    ASSERT_TRUE(WriteTerminalCatalogue(dir / "P", {Terminal("A", "1")}).ok);
    ASSERT_TRUE(WriteSilencerFile(dir / "P.am2", {newer}).ok);
    // A silencer file from a newer version is refused with a single message and its list stays
    // empty, while the terminal catalogue still loads.
    lists.HamtaProdukt(dir / "P");
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"1", ""}));
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), Texts{""});
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "Ljuddämpardata är från version 2,0\nProgrammet är version 1,15\n"
                                "Kan ej läsa ljuddämpardata");

    // Storing a silencer now would replace the newer file's entries: it is refused.
    const std::string before = ReadBytes(dir / "P.am2");
    // The add is refused, the newer file keeps its bytes, and the last message starts with the
    // refusal text.
    lists.AddSilencer(SilencerRow("Alfa", "A"));
    EXPECT_EQ(ReadBytes(dir / "P.am2"), before);
    EXPECT_EQ(sink.messages.back().rfind("Ljuddämpardata sparas inte", 0), 0u);

    // A refused terminal catalogue ends loading: the readable silencers are not read either,
    // and neither file is written afterwards.
    TTerminalRecord t = Terminal("A", "1");
    t.Version = "2,0";
    ASSERT_TRUE(WriteTerminalFile(dir / "Q.am1", {t}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "Q", {Silencer("S", "1")}).ok);
    // A newer terminal file makes loading stop before the silencers are read, so both lists end up
    // empty.
    lists.HamtaProdukt(dir / "Q");
    EXPECT_EQ(sink.messages.back(),
              "Dondata är från version 2,0\nProgrammet är version 1,15\nKan ej läsa dondata");
    EXPECT_EQ(Column(lists.DonGrid(), 1), Texts{""});
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), Texts{""});
    const std::string q1 = ReadBytes(dir / "Q.am1"), q2 = ReadBytes(dir / "Q.am2");
    // Neither add writes to either file after the refused load.
    lists.AddTerminal(SilencerRow("B", "2"), {});
    lists.AddSilencer(SilencerRow("B", "2"));
    EXPECT_EQ(ReadBytes(dir / "Q.am1"), q1);
    EXPECT_EQ(ReadBytes(dir / "Q.am2"), q2);
}

TEST(CatalogueLists, ImportReplacesTheTickedListsInTheSourceOrder) {
    TempDir dir;
    RecordingSink sink;
    CatalogueLists lists(NumberFormat::comma(), sink);
    ASSERT_TRUE(WriteTerminalCatalogue(dir / "P", {Terminal("Own", "T")}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "P", {Silencer("Own", "S")}).ok);
    ASSERT_TRUE(WriteTerminalCatalogue(dir / "Src", {Terminal("Z", "Z1"), Terminal("A", "A1")}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "Src", {Silencer("Z", "Z2"), Silencer("A", "A2")}).ok);
    lists.HamtaProdukt(dir / "P");

    // The first flag picks terminals and the second picks silencers. Here only the silencers are
    // replaced, in source order Z2 then A2, and the open project's file is rewritten to match.
    lists.KopieraProdukt(dir / "Src", false, true); // only "Ljuddämpare" ticked
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"T", ""}));
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), (Texts{"Z2", "A2"})); // not sorted
    EXPECT_EQ(FileTypes(dir / "P"), (Texts{"Z2", "A2"}));

    // A source without catalogue files changes neither the lists nor the file.
    lists.KopieraProdukt(dir / "NoFiles", true, true); // nothing to import: nothing changes
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"T", ""}));
    EXPECT_EQ(FileTypes(dir / "P"), (Texts{"Z2", "A2"}));

    // Importing the open project itself keeps lists and files intact.
    lists.KopieraProdukt(dir / "P", true, true);
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"T", ""}));
    EXPECT_EQ(FileTypes(dir / "P"), (Texts{"Z2", "A2"}));

    // A refused terminal source ends the import before the silencers.
    TTerminalRecord newer = Terminal("N", "N1");
    newer.Version = "3,0";
    ASSERT_TRUE(WriteTerminalFile(dir / "New.am1", {newer}).ok);
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "New", {Silencer("N", "N2")}).ok);
    // The terminal source is newer, so the import stops with the refusal message before the
    // silencers, and the silencer list keeps Z2, A2.
    lists.KopieraProdukt(dir / "New", true, true);
    EXPECT_EQ(sink.messages.back(),
              "Dondata är från version 3,0\nProgrammet är version 1,15\nKan ej läsa dondata");
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), (Texts{"Z2", "A2"}));

    // Only terminals this time: Z1 comes before A1 in source order with two rows each, and the
    // file's first record is Z1.
    lists.KopieraProdukt(dir / "Src", true, false);
    EXPECT_EQ(Column(lists.DonGrid(), 1), (Texts{"Z1", "", "A1", ""}));
    EXPECT_EQ(ReadTerminalCatalogue(dir / "P", NumberFormat::comma()).records[0].TypStorlek, "Z1");
}

TEST(CatalogueLists, NothingHappensWithoutAProject) {
    TempDir dir;
    RecordingSink sink;
    CatalogueLists lists(NumberFormat::comma(), sink);
    // With an empty project path the import does nothing, but an add still reaches the grid, and
    // no message is shown.
    lists.HamtaProdukt("");
    ASSERT_TRUE(WriteSilencerCatalogue(dir / "Src", {Silencer("A", "1")}).ok);
    lists.KopieraProdukt(dir / "Src", true, true);
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), Texts{""});
    lists.AddSilencer(SilencerRow("B", "2"));
    EXPECT_EQ(Column(lists.LjuddamparGrid(), 1), Texts{"2"});
    EXPECT_TRUE(sink.messages.empty());
}
