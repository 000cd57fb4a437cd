// manualpdf: turns the Markdown manual into the PDF the program opens on F1, at build time,
// with Qt's own text layout (no network, no TeX):
//     manualpdf MANUAL.md OUT.pdf [ICON.png]
// A title page, a table of contents with page numbers, each chapter on a new page, pictures
// scaled to the text width, and a header and page number on every page.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <vector>

namespace {

// At this resolution the writer's width and height come back in these units, so every constant
// below and the document's page size share one scale: A4 is then about 794 by 1123 units.
constexpr int Dpi = 96;           // drawing units: 1/96 inch
constexpr qreal Margin = 72;      // 19 mm
// The header band starts this far above the top margin and the page-number band ends this far
// below the bottom margin, so both sit inside the margins.
constexpr qreal HeaderSpace = 28; // header and footer bands inside the margins
// Shown in the header and on the title page through QLatin1String, so it has to stay Latin-1.
const char *Version = "1,15";

// One level 1 or level 2 heading, taken from the finished layout for the contents and the running
// header.
struct Heading {
    int level;
    QString text;
    int page; // 0-based page of the body
};

// The style hint lets Qt fall back to another sans-serif face when Liberation Sans is not
// installed.
QFont BodyFont(qreal points) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

// Chapters start on a new page; pictures fit the text width; code and tables get a frame.
void Arrange(QTextDocument &doc, qreal textWidth, const QString &baseDir) {
    // Reused for every block format change; picture fragments get their own cursor below.
    QTextCursor cursor(&doc);
    // The first chapter gets no page break, so the body does not open on an empty page.
    bool first = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        bool changed = false;
        if (bf.headingLevel() == 1) {
            if (!first) {
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                changed = true;
            }
            first = false;
        }
        // Qt stores each inline picture as an object replacement character. Picture blocks,
        // headings and code keep their own spacing.
        const bool picture = b.text().contains(QChar::ObjectReplacementCharacter);
        if (bf.headingLevel() == 0 && !bf.hasProperty(QTextFormat::BlockCodeFence) && !picture) {
            bf.setBottomMargin(std::max<qreal>(bf.bottomMargin(), 5));
            // Lines in ordinary paragraphs are 112 percent of normal spacing.
            bf.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
            changed = true;
        }
        if (bf.headingLevel() > 0) {
            bf.setTopMargin(bf.headingLevel() == 1 ? 6 : 14);
            bf.setBottomMargin(6);
            changed = true;
        }
        if (bf.hasProperty(QTextFormat::BlockCodeFence)) {
            bf.setBackground(QColor(242, 242, 242));
            bf.setLeftMargin(8);
            changed = true;
        }
        // Setting the format through a cursor at the block's start replaces that block's format.
        // Unchanged blocks are left alone.
        if (changed) {
            cursor.setPosition(b.position());
            cursor.setBlockFormat(bf);
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid() || !frag.charFormat().isImageFormat())
                continue;
            QTextImageFormat img = frag.charFormat().toImageFormat();
            // The picture name is resolved against the manual's folder. A missing file is reported
            // and the picture keeps its own size.
            const QImage image(QFileInfo(baseDir + QLatin1Char('/') + img.name()).filePath());
            if (image.isNull()) {
                std::fprintf(stderr, "manualpdf: picture %s not found\n", qPrintable(img.name()));
                continue;
            }
            // Pictures never grow. For example, a 1200 by 600 picture at a text width of 650
            // becomes 650 by 325, keeping its aspect ratio.
            const qreal w = std::min<qreal>(textWidth, image.width());
            img.setWidth(w);
            img.setHeight(w * image.height() / image.width());
            // Selects exactly this fragment, so the new size applies only to this picture.
            QTextCursor c(&doc);
            c.setPosition(frag.position());
            c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(img);
        }
    }
    // Tables: thin grid lines and some room in the cells.
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat tf = table->format();
            tf.setBorder(1);
            tf.setBorderBrush(QColor(160, 160, 160));
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setCellPadding(3);
            tf.setCellSpacing(0);
            tf.setBorderCollapse(true);
            tf.setHeaderRowCount(1); // repeated when a table runs onto the next page
            tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(tf);
            // Shades every cell of row 0, the header row.
            for (int c = 0; c < table->columns(); ++c) {
                QTextTableCell cell = table->cellAt(0, c);
                QTextTableCellFormat cf = cell.format().toTableCellFormat();
                cf.setBackground(QColor(226, 233, 245));
                cell.setFormat(cf);
            }
        }
    }
}

// A heading left alone at the foot of a page moves to the next one, with what follows it.
void KeepHeadingsWithText(QTextDocument &doc, qreal pageHeight) {
    auto *layout = doc.documentLayout();
    // Each pass moves at most one heading and then rescans. The loop therefore moves at most 50
    // headings in all.
    for (int pass = 0; pass < 50; ++pass) {
        bool moved = false;
        for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
            QTextBlockFormat bf = b.blockFormat();
            // Level 1 headings already start a page, and a heading moved once is skipped, so no
            // heading is moved twice.
            if (bf.headingLevel() < 2 || bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            // The document is one tall stack of pages pageHeight high, so dividing by pageHeight
            // gives the page index.
            const int page = int(layout->blockBoundingRect(b).top() / pageHeight);
            // A line pushed onto the next page keeps its block's top on this one.
            const QTextBlock following = b.next();
            qreal top = layout->blockBoundingRect(following).top();
            if (following.layout() && following.layout()->lineCount() > 0)
                top += following.layout()->lineAt(0).position().y();
            // With pageHeight 943, a heading at top 930 is on page 0. If the next block's first
            // line is at 950, it is on page 1, so the heading moves.
            if (int(top / pageHeight) <= page)
                continue;
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).setBlockFormat(bf);
            // The layout's own update after a format change can leave lines undrawn; lay
            // the whole document out again.
            const QSizeF size = doc.pageSize();
            // Changing the size to a different value and back makes the layout redo the whole
            // document.
            doc.setPageSize(QSizeF(size.width(), size.height() + 1));
            doc.setPageSize(size);
            moved = true;
            break; // the layout below has changed
        }
        if (!moved)
            return;
    }
}

// Must run after KeepHeadingsWithText, since the pages come from the final layout. The headings
// are in document order, which main relies on for the running header.
std::vector<Heading> Headings(QTextDocument &doc, qreal pageHeight) {
    std::vector<Heading> list;
    auto *layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level < 1 || level > 2)
            continue;
        const QRectF r = layout->blockBoundingRect(b);
        list.push_back({level, b.text(), int(r.top() / pageHeight)});
    }
    return list;
}

// Draws the product name and version at the left of the header, the chapter at the right, a rule
// below, and the page number centred in the footer.
void DrawFrame(QPainter &p, const QRectF &page, const QString &title, int number) {
    p.save();
    p.setFont(BodyFont(8));
    p.setPen(QColor(90, 90, 90));
    const qreal w = page.width() - 2 * Margin;
    p.drawText(QRectF(Margin, Margin - HeaderSpace, w, 16), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Aurelix %1 – Manual").arg(QLatin1String(Version)));
    p.drawText(QRectF(Margin, Margin - HeaderSpace, w, 16), Qt::AlignRight | Qt::AlignBottom,
               title);
    p.setPen(QPen(QColor(150, 150, 150), 0.5));
    // The rule lies 3 units below the header text box, which is 16 high.
    p.drawLine(QPointF(Margin, Margin - HeaderSpace + 19),
               QPointF(page.width() - Margin, Margin - HeaderSpace + 19));
    p.setPen(QColor(90, 90, 90));
    // The footer box ends HeaderSpace below the bottom margin, mirroring the header.
    p.drawText(QRectF(Margin, page.height() - Margin + HeaderSpace - 16, w, 16),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Sida %1").arg(number));
    p.restore();
}

// Everything is placed at fixed positions that fit a 96 dpi A4 page.
void DrawTitlePage(QPainter &p, const QRectF &page, const QImage &icon) {
    const qreal w = page.width();
    // The coloured band covers the full width and the top 300 units, behind the icon and the white
    // title.
    p.fillRect(QRectF(0, 0, w, 300), QColor(20, 60, 130));
    if (!icon.isNull())
        p.drawImage(QRectF(Margin, 90, 128, 128), icon);
    p.setPen(Qt::white);
    QFont f = BodyFont(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(Margin + 150, 90, w - Margin * 2 - 150, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("AURELIX"));
    p.setFont(BodyFont(15));
    p.drawText(QRectF(Margin + 150, 160, w - Margin * 2 - 150, 60), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Ljudberäkningsprogram för\nventilationsanläggningar"));
    p.setPen(QColor(20, 60, 130));
    f = BodyFont(28);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(Margin, 420, w - 2 * Margin, 60), Qt::AlignLeft, QStringLiteral("Manual"));
    p.setPen(Qt::black);
    p.setFont(BodyFont(13));
    p.drawText(QRectF(Margin, 480, w - 2 * Margin, 120), Qt::AlignLeft,
               QStringLiteral("Version %1\n\nBeräkning av ljudnivåer per oktavband från fläkt "
                              "till rum:\ndämpning, don, rumsakustik och erforderlig "
                              "tilläggsdämpning.")
                   .arg(QLatin1String(Version)));
}

// The contents pages; returns how many were drawn.
int DrawContents(QPdfWriter &writer, QPainter &p, const QRectF &page,
                 const std::vector<Heading> &headings, int firstBodyPage, bool draw) {
    // With draw false, the same pagination only counts pages. main uses that count to number the
    // body before anything is drawn.
    const qreal w = page.width() - 2 * Margin;
    qreal y = Margin;
    int pages = 1;
    auto heading = [&] {
        if (!draw)
            return;
        QFont f = BodyFont(18);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(20, 60, 130));
        p.drawText(QRectF(Margin, y, w, 30), Qt::AlignLeft, QStringLiteral("Innehåll"));
    };
    heading();
    y += 44;
    for (const Heading &h : headings) {
        const qreal lineHeight = h.level == 1 ? 20 : 16;
        // A new contents page starts when the next line would cross the bottom margin. The
        // "Innehåll" title appears only on the first contents page.
        if (y + lineHeight > page.height() - Margin) {
            if (draw)
                writer.newPage();
            ++pages;
            y = Margin;
        }
        if (draw) {
            QFont f = BodyFont(h.level == 1 ? 10.5 : 9.5);
            f.setBold(h.level == 1);
            p.setFont(f);
            p.setPen(Qt::black);
            const qreal indent = h.level == 1 ? 0 : 18;
            // h.page is 0-based within the body, so it is offset by the printed number of the
            // first body page.
            const QString number = QString::number(h.page + firstBodyPage);
            const QRectF line(Margin + indent, y + (h.level == 1 ? 4 : 0), w - indent, lineHeight);
            p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, h.text);
            p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
            // The dotted leader keeps a 6 unit gap at each end and is left out when the title
            // reaches the number.
            const qreal textEnd = line.left() + p.fontMetrics().horizontalAdvance(h.text) + 6;
            const qreal numberStart = line.right() - p.fontMetrics().horizontalAdvance(number) - 6;
            p.setPen(QPen(QColor(160, 160, 160), 0.5, Qt::DotLine));
            if (numberStart > textEnd)
                p.drawLine(QPointF(textEnd, line.center().y() + 4),
                           QPointF(numberStart, line.center().y() + 4));
        }
        // Level 1 lines take 4 extra units, matching the offset of their text box.
        y += lineHeight + (h.level == 1 ? 4 : 0);
    }
    return pages;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: manualpdf MANUAL.md OUT.pdf [ICON.png]\n");
        return 2;
    }
    // The offscreen platform lets the tool run at build time without a display, unless the caller
    // chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manualpdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(in.readAll());
    // A missing or unreadable icon gives a null image, and the title page is drawn without it.
    const QImage icon = argc > 3 ? QImage(QString::fromLocal8Bit(argv[3])) : QImage();

    QPdfWriter writer(output);
    writer.setResolution(Dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With zero margins, page coordinates cover the whole sheet and the constants above place
    // everything.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Aurelix – Manual"));
    writer.setCreator(QStringLiteral("Aurelix"));
    const QRectF page(0, 0, writer.width(), writer.height());
    const qreal textWidth = page.width() - 2 * Margin;
    // With A4 this is 1123 - 144 - 56 + 20 = 943 units of text per page.
    const qreal textHeight = page.height() - 2 * Margin - 2 * HeaderSpace + 20;

    QTextDocument doc;
    doc.setDefaultFont(BodyFont(10));
    // The trailing slash makes relative picture names resolve inside the manual's folder.
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(input).absolutePath() + QLatin1Char('/')));
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // With no document margin, page i of the layout is exactly the strip from i * textHeight,
    // which the drawing loop cuts out.
    doc.setDocumentMargin(0);
    doc.setPageSize(QSizeF(textWidth, textHeight));
    Arrange(doc, textWidth, QFileInfo(input).absolutePath());
    KeepHeadingsWithText(doc, textHeight);
    const std::vector<Heading> headings = Headings(doc, textHeight);
    // Counted after headings were moved, since moving them can add pages.
    const int bodyPages = doc.pageCount();

    QPainter p;
    if (!p.begin(&writer)) {
        std::fprintf(stderr, "manualpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    DrawTitlePage(p, page, icon);
    writer.newPage();
    // Body pages are numbered from the page after the title page, contents included.
    const int contentsPages = DrawContents(writer, p, page, headings, 0, false);
    DrawContents(writer, p, page, headings, 2 + contentsPages, true);

    auto *layout = doc.documentLayout();
    QString chapter;
    size_t next = 0;
    for (int i = 0; i < bodyPages; ++i) {
        writer.newPage();
        // The running header shows the last level 1 heading starting on or before this page.
        while (next < headings.size() && headings[next].page <= i) {
            if (headings[next].level == 1)
                chapter = headings[next].text;
            ++next;
        }
        DrawFrame(p, page, chapter, i + 2 + contentsPages);
        p.save();
        // The body starts 2 units below the top margin, that is Margin - HeaderSpace + 30.
        p.translate(Margin, Margin - HeaderSpace + 30);
        // The translation moves slice i to the top, and the clip keeps lines of neighbouring pages
        // from showing.
        const QRectF clip(0, i * textHeight, textWidth, textHeight);
        p.translate(0, -clip.top());
        p.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = clip;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&p, ctx);
        p.restore();
    }
    p.end();
    // The total is the title page, the contents pages and the body pages.
    std::printf("manualpdf: %s, %d pages\n", qPrintable(output), 1 + contentsPages + bodyPages);
    return 0;
}
