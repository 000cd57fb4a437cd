/*
 * Checks PageFrame's layout arithmetic against a RecordingCanvas, whose fixed character metric
 * lets every expected pixel be written as a constant. The tests cover line steps and columns per
 * resolution, the order of the header block and its optional lines, page labels on later pages,
 * the step-by-step shrinking and middle elision of the path, right-aligned values and
 * ElideMiddle's counting of code points. Each test builds a fresh canvas and frame, and the tests
 * that draw or fit text call beginJob first.
 */
#include "reports/PageFrame.h"
#include "reports/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace aurelix::reports;

namespace {

// The table shows lineStep as lineStep0 scaled by spacing/10 and rounded half to even: 94 × 1.5 =
// 141, 113 × 2 = 226, 76 × 1 = 76, 47 × 1.5 = 70.5 → 70. Columns depend on resolution alone: they
// are the same at every text height at 600 dpi, and about half as large at 300.
TEST(PageFrame, LineStepAndColumnsFollowResolutionTextHeightAndSpacing) {
    struct Case {
        int dpi, height, spacing, l0, l, column1, column5, label;
    };
    const Case cases[] = {
        {600, 10, 15, 94, 141, 331, 2386, 4299},
        {600, 12, 20, 113, 226, 331, 2386, 4299},
        {600, 8, 10, 76, 76, 331, 2386, 4299},
        {300, 10, 15, 47, 70, 165, 1193, 2150}, // 70.5 rounds to the even 70
    };
    for (const Case &c : cases) {
        RecordingCanvas canvas(c.dpi);
        PageFrame frame(canvas, PrintSettings{c.height, c.spacing});
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.height << " pt, " << c.spacing);
        EXPECT_EQ(frame.lineStep0(), c.l0);
        EXPECT_EQ(frame.lineStep(), c.l);
        EXPECT_EQ(frame.x(1), c.column1);
        EXPECT_EQ(frame.x(5), c.column5);
        EXPECT_EQ(frame.x(PageLabelColumn), c.label);
        // A fresh frame's cursor starts one full line step down, not at zero.
        EXPECT_EQ(frame.y(), c.l);
    }
}

TEST(PageFrame, HeaderBlockLeavesNoBlankLineForAnEmptySecondPlantLine) {
    for (const bool secondLine : {false, true}) {
        RecordingCanvas canvas;
        PageFrame frame(canvas, PrintSettings{});
        ASSERT_TRUE(frame.beginJob("Kontor"));
        frame.startReport(PageLabelStyle{3, true});
        ReportHeader header{"Anläggning: ",
                            "Kv. Lärkan",
                            secondLine ? "Aggregat LA 301" : "",
                            "ML",
                            "2024-02-12",
                            "2024-03-05",
                            "/hem/ml/Kontor"};
        frame.printHeader(header);
        // extra is the one line by which the second plant line pushes the rest of the block down.
        const int L = 141, extra = secondLine ? L : 0;
        SCOPED_TRACE(secondLine ? "two plant lines" : "one plant line");

        const DrawnText *program = canvas.find(ProgramLine);
        ASSERT_TRUE(program);
        EXPECT_EQ(program->x, 331);
        EXPECT_EQ(program->y, L);
        const DrawnText *label = canvas.find("sida 3:1");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->x, 4299);
        EXPECT_EQ(label->y, L);
        EXPECT_EQ(canvas.find("Anläggning: ")->y, 3 * L);
        EXPECT_EQ(canvas.find("Kv. Lärkan")->x, 1110);
        EXPECT_EQ(canvas.find("Kv. Lärkan")->y, 3 * L);
        if (secondLine) {
            EXPECT_EQ(canvas.find("Aggregat LA 301")->y, 4 * L);
        }
        EXPECT_EQ(canvas.find("Namn: ")->y, 4 * L + extra);
        EXPECT_EQ(canvas.find("ML")->y, 4 * L + extra);
        EXPECT_EQ(canvas.find("Datum: ")->y, 5 * L + extra);
        // Reviderad and its date sit in columns 5 and 7 on the date line.
        EXPECT_EQ(canvas.find("Reviderad: ")->x, frame.x(5));
        EXPECT_EQ(canvas.find("2024-03-05")->x, frame.x(7));
        EXPECT_EQ(canvas.find("Sökväg: ")->y, 6 * L + extra);
        EXPECT_EQ(canvas.find("/hem/ml/Kontor")->y, 6 * L + extra);
        // The cursor is left on the path line, the last line of the block.
        EXPECT_EQ(frame.y(), 6 * L + extra);
        EXPECT_EQ(canvas.drawn.size(), secondLine ? 13u : 12u);
    }
}

// A nullopt revision date drops the Reviderad pair entirely. With the style's flag false, the
// first page reads "sida 4:1" but a later page reads only "Sida 2".
TEST(PageFrame, AuxiliaryHeaderHasNoRevisionAndLabelsLaterPagesBySideOnly) {
    RecordingCanvas canvas;
    PageFrame frame(canvas, PrintSettings{});
    ASSERT_TRUE(frame.beginJob("Kontor"));
    frame.startReport(PageLabelStyle{4, false});
    frame.printHeader(
        ReportHeader{"Anläggning; ", "Kv. Lärkan", "", "ML", "2026-12-13", std::nullopt, "/p"});
    EXPECT_TRUE(canvas.find("Anläggning; "));
    EXPECT_FALSE(canvas.find("Reviderad: "));
    EXPECT_TRUE(canvas.find("sida 4:1"));
    // newPage advances the page count and puts the cursor back at one line step, where the label
    // is drawn.
    frame.newPage();
    EXPECT_EQ(frame.page(), 2);
    EXPECT_EQ(frame.y(), 141);
    const DrawnText *second = canvas.find("Sida 2");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 2);
    EXPECT_EQ(second->y, 141);
}

// The room for the path is W - column 2 = 4960 - 1110 = 3850 pixels; the recording metric
// makes a character 41 2/3 pixels wide at 10 points, 33 1/3 at 8 and 25 at 6.
TEST(PageFrame, PathIsFittedStepByStepAndElidedInTheMiddleBelowSixPoints) {
    // At 10 pt, 92 × 41 2/3 ≈ 3833 fits but 93 ≈ 3875 does not, so the size drops by 2 to 8. At 8,
    // 116 × 33 1/3 ≈ 3867 overflows, so the size becomes 6. At 6, 154 × 25 = 3850 fits exactly and
    // 155 must be elided. Odd heights step 11 → 9 → 7 → 6 and never go below 6.
    struct Case {
        int textHeight;
        size_t length;
        int size;
        bool elided;
    };
    const Case cases[] = {
        {10, 92, 10, false}, {10, 93, 8, false},  {10, 115, 8, false}, {10, 116, 6, false},
        {10, 154, 6, false}, {10, 155, 6, true},  {10, 400, 6, true},  {8, 100, 8, false},
        {8, 120, 6, false},  {8, 200, 6, true},   {12, 70, 12, false}, {12, 80, 10, false},
        {11, 100, 9, false}, {11, 120, 7, false}, {11, 150, 6, false}, {9, 130, 7, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.textHeight << " pt, " << c.length << " characters");
        RecordingCanvas canvas;
        PageFrame frame(canvas, PrintSettings{c.textHeight, 15});
        ASSERT_TRUE(frame.beginJob("t"));
        // Non-ASCII letters count as one character each.
        const std::string head = "/hem/å", tail = "/Kontorshus.";
        // head is 6 characters but 7 bytes and tail is 12, so subtracting 18 makes the path
        // exactly c.length characters long.
        const std::string path = head + std::string(c.length - 18, 'x') + tail;
        const auto fitted = frame.fitPath(path);
        EXPECT_EQ(fitted.pointSize, c.size);
        EXPECT_EQ(canvas.font().pointSize, c.textHeight) << "the font returns to the text height";
        // Measures in the fitted size to check that the result fits the room.
        canvas.setFont(Font{"Arial", fitted.pointSize, false});
        EXPECT_LE(canvas.textWidth(fitted.text), 3850);
        if (!c.elided) {
            EXPECT_EQ(fitted.text, path);
            continue;
        }
        // An elided path is filled to the full width, keeping its start and end on either side of
        // the ellipsis.
        EXPECT_EQ(canvas.textWidth(fitted.text), 3850) << "as much as fits is kept";
        const size_t mark = fitted.text.find("…");
        ASSERT_NE(mark, std::string::npos);
        EXPECT_EQ(fitted.text.substr(0, head.size()), head) << "the start stays";
        EXPECT_EQ(fitted.text.substr(fitted.text.size() - tail.size()), tail) << "the end stays";
    }
}

TEST(PageFrame, PathWithinHeaderIsPrintedInItsFittedSize) {
    RecordingCanvas canvas;
    PageFrame frame(canvas, PrintSettings{});
    ASSERT_TRUE(frame.beginJob("t"));
    frame.startReport(PageLabelStyle{});
    // 100 characters at 10 pt need about 4167 pixels, more than 3850, so the header prints the
    // path at 8 pt and then restores the 10 pt font.
    frame.printHeader(
        ReportHeader{"Anläggning: ", "a", "", "s", "d", std::nullopt, std::string(100, 'p')});
    const DrawnText *path = canvas.find(std::string(100, 'p'));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->font.pointSize, 8);
    EXPECT_EQ(canvas.font().pointSize, 10);
}

// A value's right edge meets the heading's: x(9) + width("1000") − width(value), with 166 for four
// characters. An empty value draws nothing, so three calls leave two texts.
TEST(PageFrame, ValuesAreRightAlignedUnderTheirHeading) {
    RecordingCanvas canvas;
    PageFrame frame(canvas, PrintSettings{});
    ASSERT_TRUE(frame.beginJob("t"));
    frame.printUnder(9, "1000", "5");
    frame.printUnder(9, "1000", "-12");
    frame.printUnder(9, "1000", "");
    ASSERT_EQ(canvas.drawn.size(), 2u);
    // One character is 41 pixels at 10 points: 4 - 1 and 4 - 3 characters to the right.
    EXPECT_EQ(canvas.drawn[0].x, frame.x(9) + 166 - 41);
    EXPECT_EQ(canvas.drawn[1].x, frame.x(9) + 166 - 125);
}

// The count is the number of characters kept besides the ellipsis, with the extra one at the
// front: 4 keeps 2 + 2 and 5 keeps 3 + 2. A text already within the count comes back unchanged,
// and 0 leaves the ellipsis alone.
TEST(PageFrame, ElideMiddleCountsCodePoints) {
    EXPECT_EQ(ElideMiddle("åäöabc", 4), "åä…bc");
    EXPECT_EQ(ElideMiddle("åäöabc", 5), "åäö…bc");
    EXPECT_EQ(ElideMiddle("abc", 3), "abc");
    EXPECT_EQ(ElideMiddle("abc", 0), "…");
}

} // namespace
