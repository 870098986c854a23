/*
 * Checks style sheets as plain values: laying one over another, comparing and hashing them, and
 * finding the style for a tag. tableSheet fills just the table fields and builds a new object with
 * each call, so it serves both as the incomplete sheet of a merge and as a pair of equal sheets
 * made apart.
 */
#include "markdown_fixture.h"

#include <gtest/gtest.h>

namespace {

MarkdownStyleSheet tableSheet()
{
    MarkdownStyleSheet sheet;
    MarkdownTextStyle head;
    head.color = QColor(0x42, 0x42, 0x42);
    head.fontWeight = 700;
    sheet.tableHead = head;
    MarkdownTextStyle body;
    body.color = QColor(0x42, 0x42, 0x42);
    sheet.tableBody = body;
    sheet.tableBorder = TableBorder{1, QColor(0xE0, 0xE0, 0xE0), true, true, true};
    sheet.tableColumnWidth = ColumnWidth{1};
    sheet.tableCellsPadding = EdgeInsets::all(8);
    return sheet;
}

TEST(MarkdownStyleSheet, MergeLaysTheCallersFieldsOverTheFallback)
{
    const MarkdownStyleSheet fallback = MarkdownStyleSheet::fallback(plainMarkdownTheme(), 1.5);
    const MarkdownStyleSheet merged = fallback.merge(tableSheet());
    // What the caller left unset comes from the fallback.
    EXPECT_EQ(merged.a->color, QColor(0xFF2196F3));
    EXPECT_EQ(merged.listIndent, 24.0);
    EXPECT_EQ(merged.blockSpacing, 8.0);
    EXPECT_EQ(merged.textScaleFactor, 1.5) << "an absent scale leaves the fallback's";
    EXPECT_EQ(merged.tableCellsPadding, EdgeInsets::all(8));
    EXPECT_EQ(merged.tableHead->fontWeight, 700);

    struct Case
    {
        const char *name;
        MarkdownTextStyle p;
        qreal size;
        QColor color;
    };
    // A style has no size until one is set, so the merge must go into `p` field by field:
    // replacing it whole would lose the 14 of the plain theme. The 14 is not multiplied by the
    // fallback's factor of 1.5.
    MarkdownTextStyle colourOnly;
    colourOnly.color = QColor(Qt::red);
    MarkdownTextStyle sizeAndColour = colourOnly;
    sizeAndColour.fontSize = 20;
    const Case cases[] = {
        {"colour only keeps the size", colourOnly, 14, QColor(Qt::red)},
        {"size and colour replace both", sizeAndColour, 20, QColor(Qt::red)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MarkdownStyleSheet caller;
        caller.p = c.p;
        const MarkdownStyleSheet sheet = fallback.merge(caller);
        EXPECT_EQ(sheet.p->fontSize, c.size);
        EXPECT_EQ(sheet.p->color, c.color);
    }
}

TEST(MarkdownStyleSheet, SheetsBuiltApartAreEqualAndHashAlike)
{
    EXPECT_EQ(tableSheet(), tableSheet());
    // Equal values must hash alike, or a sheet used as a key would not be found again.
    EXPECT_EQ(qHash(tableSheet()), qHash(tableSheet()));
    MarkdownStyleSheet other = tableSheet();
    other.tableCellsPadding = EdgeInsets::all(9);
    EXPECT_NE(other, tableSheet());
    // Different values may share a hash in general; for this pair the check shows that the padding
    // goes into it.
    EXPECT_NE(qHash(other), qHash(tableSheet()));
    other = tableSheet();
    // Changes a field inside a nested style, so the comparison has to look into it.
    other.tableHead->italic = true;
    EXPECT_NE(other, tableSheet());
}

TEST(MarkdownStyleSheet, EachTagTakesItsField)
{
    const MarkdownStyleSheet sheet = MarkdownStyleSheet::fromTheme(plainMarkdownTheme());
    // A list item has no field of its own and shares the paragraph's. A tag without a style, such
    // as `ul` or `h7`, gives no value.
    EXPECT_EQ(sheet.styleFor(QStringLiteral("li")), sheet.p);
    EXPECT_EQ(sheet.styleFor(QStringLiteral("h3")), sheet.h3);
    EXPECT_EQ(sheet.styleFor(QStringLiteral("td")), sheet.tableBody);
    EXPECT_EQ(sheet.styleFor(QStringLiteral("th")), sheet.tableHead);
    EXPECT_FALSE(sheet.styleFor(QStringLiteral("ul")));
    EXPECT_FALSE(sheet.styleFor(QStringLiteral("h7")));
}

} // namespace
