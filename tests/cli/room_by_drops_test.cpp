// A room built only by drops from the catalogue lists, stored after each drop as the window
// stores it, gives the same summary in the room's own grids as aurelix-cli calc prints from
// the project file.

#include "cli/Cli.h"
#include "components/ComponentDrop.h"
#include "components/DuctBendLists.h"
#include "core/RoomLoad.h"
#include "core/Summary.h"
#include "data/CatalogueFiles.h"
#include "data/ProjectFile.h"
#include "data/ProjectRecord.h"

#include "RecordingPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace aurelix;

namespace {

using support::TempDir;

using QuietSink = support::RecordingPrompts;

// fill sets every element of the band arrays, so each band of the plain duct gets base and each
// band of the lined duct gets lined, with insulation "50".
TDuctRecord Side(const std::string &side, const std::string &base, const std::string &lined) {
    TDuctRecord r;
    r.Isolering = "50";
    r.Sida = side;
    r.Dampning.fill(base);
    r.IsolDampning.fill(lined);
    return r;
}

// Every bend has free size "200" and one value per band for plain attenuation and for inlet and
// outlet insulation.
TBendRecord Bend(const std::string &type, const std::string &base, const std::string &in,
                 const std::string &out) {
    TBendRecord r;
    r.BojTyp = type;
    r.FrittMatt = "200";
    r.Dampning.fill(base);
    r.IngIsol.fill(in);
    r.UtgIsol.fill(out);
    return r;
}

// One summary line as aurelix-cli prints it: a tag, then the fields after TABs.
std::string Line(const std::string &tag, const std::vector<std::string> &fields) {
    std::string line = tag;
    for (const auto &f : fields)
        line += "\t" + f;
    return line + "\n";
}

// Column 1 is skipped: the line holds column 0, then columns 2 up to SummaryColumnCount - 1.
std::string GridLine(const std::string &tag, const TextGrid &grid, int row) {
    std::vector<std::string> fields{grid.cell(0, row)};
    for (int c = 2; c < SummaryColumnCount; ++c)
        fields.push_back(grid.cell(c, row));
    return Line(tag, fields);
}

// What the window shows of its room: the fields the drops do not touch stay as typed.
struct RoomWindow {
    TRoomData room;
    TextGrid dampning = MakeDampningsGrid();
    DampningsErrorCells marks;
    // The correction grid is read from columns 1 to 8 by store, one column per band after column
    // 0.
    TextGrid don{7, 3};
    TextGrid korr{9, 3};
    // Holds references to the four grids above, so it must stay declared after them; members are
    // initialised in declaration order.
    RoomDropGrids grids{dampning, marks, don, korr};

    // Only Lw and flow are put into the terminal row, leaving make and type empty for the terminal
    // drop to fill.
    explicit RoomWindow(const TRoomData &stored) : room(stored) {
        LoadDampningsGrid(room, dampning);
        don.setCell(2, DonDataRow, room.DonLw);
        don.setCell(3, DonDataRow, room.DonFlode);
    }
    // SparaLjudData: the fields into the record (the list with all its 50 rows).
    void store(const std::filesystem::path &file) {
        room.DonFabrikat = don.cell(0, DonDataRow);
        room.DonTypStorlek = don.cell(1, DonDataRow);
        room.DonLw = don.cell(2, DonDataRow);
        room.DonFlode = don.cell(3, DonDataRow);
        // Eight bands, each copied from the damping and factor rows of the correction grid.
        for (int b = 0; b < 8; ++b) {
            room.KorrDampn[b] = korr.cell(1 + b, KorrDampnRow);
            room.KorrFaktor[b] = korr.cell(1 + b, KorrFaktorRow);
        }
        StoreDampningsGrid(dampning, room);
        // Record 1 is the project's only room, the one "calc --room 1" reads. Reading it first
        // means EncodeRoom writes into the stored record rather than into an empty one.
        RecordBytes rec = projectfile::ReadRecord(file, 1);
        EncodeRoom(room, rec);
        projectfile::WriteRecord(file, 1, rec);
    }
};

} // namespace

TEST(RoomByDrops, SummaryEqualsTheCommandLineCalculation) {
    // The whole test runs once with comma decimals and once with point decimals. The catalogue
    // values below are built with the matching separator in dec.
    for (const NumberFormat fmt : {NumberFormat::comma(), NumberFormat::point()}) {
        SCOPED_TRACE(std::string(1, fmt.decimalSeparator));
        TempDir dir;
        const std::string project = dir / "Hus";
        const std::filesystem::path file = project + ".adi";
        const std::string dec = fmt.decimalPoint() ? "." : ",";

        // The program folder's duct and bend catalogues, the project's own catalogues.
        ASSERT_TRUE(
            WriteDuctFile(dir / DuctCatalogueName, {Side("400", "0" + dec + "2", "0" + dec + "6"),
                                                    Side("500", "0" + dec + "1", "0" + dec + "5")})
                .ok);
        ASSERT_TRUE(WriteBendFile(dir / BendCatalogueName,
                                  {Bend("Rekt", "1", "2", "3"),
                                   Bend("Cirk", "0" + dec + "5", "1", "1" + dec + "5")})
                        .ok);
        TTerminalRecord terminal{"1,15",
                                 "Donab",
                                 "TD 125",
                                 {"2", "3", "5", "8", "10", "10", "9", "8"},
                                 {"0", "0", "0", "0", "0", "0", "0", "0"}};
        ASSERT_TRUE(WriteTerminalCatalogue(project, {terminal}).ok);
        TSilencerRecord silencer{
            "1,15", "Dämpab", "LD 400", {"10", "12", "15", "18", "16", "12", "10", "8"}};
        ASSERT_TRUE(WriteSilencerCatalogue(project, {silencer}).ok);

        // A room with its acoustics and the terminal's typed Lw and flow, nothing else.
        TRoomData stored = support::FilledExampleRoom("101 Kontor");
        // Clearing the terminal's make and type, the corrections and the damping rows leaves only
        // the drops to fill them.
        stored.DonFabrikat = stored.DonTypStorlek = "";
        stored.KorrDampn = {};
        stored.DampningsGrid = {};
        support::WriteProject(file, support::ExampleGeneral(), {stored});

        QuietSink sink;
        // The terminal and silencer lists come from the project's catalogues, the duct and bend
        // lists from the folder's. Length 3 and count 1 build those lists, and side carries the
        // same values into each drop.
        CatalogueLists lists(fmt, sink);
        lists.HamtaProdukt(project);
        DuctBendPanels panels(dir.str(), fmt);
        ASSERT_EQ(panels.LangdKanalChange("3", true).build.status, ListBuild::Built);
        ASSERT_EQ(panels.BojAntalChange("1", true, true).build.status, ListBuild::Built);
        ComponentPanels side;
        side.LangdKanal = "3";
        side.BojAntal = "1";
        // Row 2 of the duct list pairs the two side records, 400 and 500.
        ASSERT_EQ(panels.KanalGrid().cell(1, 2), "400x500");

        RoomWindow w(stored);
        // Drops the terminal, the silencer, the 400x500 duct and both bends, in that order. The
        // room is stored after each drop, and the damping grid must keep its full row count every
        // time.
        const struct {
            CatalogueListKind kind;
            const TextGrid &list;
            int row;
        } drops[] = {{CatalogueListKind::Terminals, lists.DonGrid(), 1},
                     {CatalogueListKind::Silencers, lists.LjuddamparGrid(), 1},
                     {CatalogueListKind::Ducts, panels.KanalGrid(), 2},
                     {CatalogueListKind::Bends, panels.BojGrid(), 1},
                     {CatalogueListKind::Bends, panels.BojGrid(), 2}};
        for (const auto &d : drops) {
            const DropSource source{d.kind, d.list, d.row, side};
            const DropTarget target = PlaceTarget(d.kind);
            const DropResult r =
                DropComponent(source, target, PlaceTargetRow(d.kind, w.grids), w.grids, fmt);
            ASSERT_EQ(r.status, DropResult::Placed);
            ASSERT_FALSE(r.error);
            w.store(file);
            EXPECT_EQ(w.dampning.rowCount(), DampningsFullRowCount);
        }
        // An empty sink shows that no drop or list build asked or warned about anything.
        EXPECT_TRUE(sink.messages.empty());
        const std::vector<std::string> types = {w.dampning.cell(1, 2), w.dampning.cell(1, 3),
                                                w.dampning.cell(1, 4), w.dampning.cell(1, 5)};
        EXPECT_EQ(types, (std::vector<std::string>{"LD 400", "400x500/50, 3 m",
                                                   "Böj, b=200, 1 st, Isol.In+Ut",
                                                   "Böj, b=200, 1 st, Isol.In+Ut"}));
        // 10 + 3 x (0,8 + 0,6) + 6 + 3 in every band for the silencer's 10, and so on.
        std::vector<std::string> sums;
        // Row 0 holds the per-band sums in columns 2 to 9.
        for (int c = 2; c < 10; ++c)
            sums.push_back(w.dampning.cell(c, 0));
        EXPECT_EQ(sums, (std::vector<std::string>{"23", "25", "28", "31", "29", "25", "23", "21"}));

        // The summary the window shows from its grids.
        const TGeneralData general = LoadGeneralFields(support::ExampleGeneral(), fmt);
        // The result is computed from the room in memory, but the input rows come from the record
        // read back. The calc command reads that file, so it sees the shortened types.
        const TRoomData shown = LoadRoomFields(w.room, general.System);
        // The record keeps 20 characters of a type: the input summary of the room as shown
        // again after the store names the bends "Böj, b=200, 1 st, Is".
        const TRoomData reshown =
            LoadRoomFields(DecodeRoom(projectfile::ReadRecord(file, 1)), general.System);
        EXPECT_EQ(reshown.DampningsGrid[3][1], "Böj, b=200, 1 st, Is");
        TextGrid indat = MakeSammanIndatGrid();
        VisaIndata(reshown, indat);
        TextGrid resultat = MakeSammanResultatGrid();
        CalcState state;
        const CalcOutcome out = VisaResultat(general, shown, w.dampning, fmt, state, resultat);
        ASSERT_FALSE(out.error);
        // The expected output is the room line, then the "in" rows down to the last one with any
        // text, then the LwDon value, then every "out" row after the header. Trailing empty input
        // rows are not printed.
        std::string expected = Line("room", {"1", "101 Kontor"});
        int lastIn = 0;
        for (int row = 1; row < indat.rowCount(); ++row)
            for (int c = 0; c < indat.columnCount(); ++c)
                if (!indat.cell(c, row).empty())
                    lastIn = row;
        for (int row = 1; row <= lastIn; ++row)
            expected += GridLine("in", indat, row);
        expected += Line("LwDon", {out.LwDon});
        for (int row = 1; row < ResultatRowCount; ++row)
            expected += GridLine("out", resultat, row);
        // Pins one output row to concrete numbers, so the comparison cannot pass with both sides
        // wrong in the same way.
        EXPECT_EQ(GridLine("out", resultat, 7), Line("out", {"Erforderlig dämpning dB", "-5", "0",
                                                             "-1", "-4", "-3", "-2", "-3", "-6"}));

        std::ostringstream cliOut, cliErr;
        // The calc command gets the same separator as the window's format. Its output must equal
        // the expected text byte for byte.
        const int rc = cli::Run({"--decimal-separator", std::string(1, fmt.decimalSeparator),
                                 "calc", file.string(), "--room", "1"},
                                "aurelix-cli", cliOut, cliErr);
        EXPECT_EQ(rc, cli::ExitOk) << cliErr.str();
        EXPECT_EQ(cliOut.str(), expected);
    }
}
