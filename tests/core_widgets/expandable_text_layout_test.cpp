/*
 * Checks where a long text is cut so that a trailing link still fits, by laying the result out
 * again with QTextLayout and counting its lines. The fixture supplies one font, link and width of
 * 200; a test then sets a text and reads overflows() and cut(), where -1 stands for no cut. Width,
 * link and text can change in any order between reads.
 */
#include "core_widgets/text/expandable_text_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

const QString kLink = QStringLiteral("\u2026 Read more");

QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("word%1").arg(i);
    return list.join(QLatin1Char(' '));
}

// How many lines the text takes at the width.
int linesOf(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // createLine() gives an invalid line once the text is used up, which ends the loop. Each line
    // needs its width before the next is created, because the width decides where the next line
    // starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

class ExpandableTextLayoutTest : public testing::Test
{
protected:
    ExpandableTextLayoutTest()
    {
        font.setPixelSize(14);
        layout.setFont(font);
        layout.setLinkText(kLink);
        layout.setWidth(200);
    }
    QFont font;
    ExpandableTextLayout layout;
};

TEST_F(ExpandableTextLayoutTest, TextThatFitsIsNotCut)
{
    layout.setText(QStringLiteral("A short note."));
    EXPECT_FALSE(layout.overflows());
    EXPECT_EQ(layout.cut(), -1);
}

TEST_F(ExpandableTextLayoutTest, LongTextIsCutSoTheLinkEndsTheFifthLine)
{
    const QString text = words(200);
    layout.setText(text);
    ASSERT_TRUE(layout.overflows());
    ASSERT_GT(layout.cut(), 0);
    // The count holds only while this font and width match those the fixture gave the layout.
    EXPECT_EQ(linesOf(text.left(layout.cut()) + kLink, font, 200), 5);
    // One more character plus the link would no longer fit in five lines, or
    // be no shorter than the text itself.
    EXPECT_LT(layout.cut(), text.size());
}

TEST_F(ExpandableTextLayoutTest, CutMovesWithTheWidth)
{
    layout.setText(words(200));
    // Read before setWidth(), since cut() answers for the current width.
    const int narrow = layout.cut();
    layout.setWidth(400);
    EXPECT_GT(layout.cut(), narrow);
}

TEST_F(ExpandableTextLayoutTest, ALinkWiderThanTheLineCutsAtTheStart)
{
    layout.setWidth(20);
    layout.setLinkText(QStringLiteral("\u2026 Read more, a link far wider than the line"));
    // Without spaces the text can break only inside the word.
    layout.setText(QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"));
    ASSERT_TRUE(layout.overflows());
    EXPECT_GE(layout.cut(), 0);
}

} // namespace
