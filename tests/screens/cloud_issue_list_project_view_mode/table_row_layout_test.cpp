#include "screens/cloud_issue_list_project_view_mode/view/table_row_layout.h"

#include <QFontMetricsF>
#include <QtMath>

#include <gtest/gtest.h>

using table_row_layout::Part;

namespace {

CellView cell(const char *kind, const QString &text = {}, const QStringList &chips = {})
{
    CellView view;
    view.kind = QString::fromLatin1(kind);
    view.text = text;
    view.chips = chips;
    if (view.pictured())
        view.icon = QStringLiteral("https://site/picture/") + text;
    return view;
}

table_row_layout::Measures measures(bool mirrored)
{
    table_row_layout::Measures m;
    m.font.setPixelSize(14);
    m.mirrored = mirrored;
    return m;
}

const QString kLong = QStringLiteral("A summary far longer than any cell of one hundred and fifty pixels can hold");

// A row of cells of every kind, laid out left to right and mirrored: each cell stands in its
// column, and its parts start at the cell's leading edge (its right one when mirrored).
class TableRowLayout : public testing::TestWithParam<bool>
{
protected:
    bool mirrored() const { return GetParam(); }
    const table_row_layout::Measures m = measures(GetParam());
    const QFontMetricsF metrics{m.font};
    const QFontMetricsF small{table_row_layout::smallFont(m.font, false)};
    const QFontMetricsF bold{table_row_layout::smallFont(m.font, true)};

    /// The part's distance from the cell's leading edge to its own.
    qreal lead(const table_row_layout::Cell &cell, const QRectF &box) const
    {
        return mirrored() ? cell.box.right() - box.right() : box.left() - cell.box.left();
    }
};

TEST_P(TableRowLayout, CellsStandInTheirColumnsInsetSixEitherSide)
{
    const auto laid = table_row_layout::layOut({cell("text", "a"), cell("none"), cell("text", "c")}, m);
    ASSERT_EQ(laid.size(), 3);
    for (int column = 0; column < 3; ++column) {
        const qreal x = mirrored() ? 450 - 150 * column - 144 : 150 * column + 6;
        EXPECT_EQ(laid.at(column).box, QRectF(x, 0, 138, 40)) << column;
    }
    EXPECT_TRUE(laid.at(1).parts.isEmpty()) << "a row without the column's field draws nothing there";
}

TEST_P(TableRowLayout, ATextFitsItsCellOrEndsWithAnEllipsis)
{
    const auto laid = table_row_layout::layOut({cell("text", QStringLiteral("Short")), cell("text", kLong)}, m);
    const Part &shortText = laid.at(0).parts.value(0);
    EXPECT_EQ(shortText.kind, Part::Kind::Text);
    EXPECT_EQ(shortText.text, QStringLiteral("Short"));
    EXPECT_EQ(shortText.box.width(), qCeil(metrics.horizontalAdvance(QStringLiteral("Short"))));
    EXPECT_EQ(lead(laid.at(0), shortText.box), 0);
    // Its line from the box's leading end, centred in the row's height.
    const qreal lineStart = mirrored() ? shortText.box.right() - metrics.horizontalAdvance(QStringLiteral("Short"))
                                       : shortText.box.left();
    EXPECT_DOUBLE_EQ(shortText.textOrigin.x(), lineStart);
    EXPECT_DOUBLE_EQ(shortText.textOrigin.y(), (40 - qCeil(metrics.height())) / 2.0 + metrics.ascent());

    const Part &cut = laid.at(1).parts.value(0);
    EXPECT_EQ(cut.box.width(), 138);
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << cut.text.toStdString();
    EXPECT_TRUE(kLong.startsWith(cut.text.chopped(1)));
    EXPECT_LE(metrics.horizontalAdvance(cut.text), 138);
}

TEST_P(TableRowLayout, APictureStandsBeforeItsNameSixApart)
{
    const auto laid = table_row_layout::layOut({cell("icon", QStringLiteral("Task")), cell("user", kLong)}, m);
    for (int column = 0; column < 2; ++column) {
        const bool user = column == 1;
        const auto &parts = laid.at(column).parts;
        ASSERT_EQ(parts.size(), 2) << column;
        const qreal side = user ? 20 : 16;
        EXPECT_EQ(parts.at(0).kind, Part::Kind::Picture);
        EXPECT_EQ(parts.at(0).box.size(), QSizeF(side, side));
        EXPECT_EQ(parts.at(0).box.top(), (40 - side) / 2);
        EXPECT_EQ(lead(laid.at(column), parts.at(0).box), 0);
        EXPECT_EQ(parts.at(0).round, user);
        EXPECT_EQ(parts.at(0).text, cell(user ? "user" : "icon", user ? kLong : QStringLiteral("Task")).icon);
        EXPECT_EQ(parts.at(1).kind, Part::Kind::Text);
        EXPECT_EQ(lead(laid.at(column), parts.at(1).box), side + 6) << column;
    }
    // The name takes what the picture leaves of the cell.
    const Part &name = laid.at(1).parts.at(1);
    EXPECT_EQ(name.box.width(), 138 - 26);
    EXPECT_TRUE(name.text.endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(name.text), 138 - 26);
}

TEST_P(TableRowLayout, ABadgeHoldsItsWholeNameInsetEightAndFour)
{
    // Badges and chips draw the cells' font at 12 pixels, a badge's bold.
    EXPECT_EQ(table_row_layout::smallFont(m.font, true).pixelSize(), 12);
    EXPECT_TRUE(table_row_layout::smallFont(m.font, true).bold());
    EXPECT_EQ(table_row_layout::smallFont(m.font, false).pixelSize(), 12);
    EXPECT_FALSE(table_row_layout::smallFont(m.font, false).bold());
    EXPECT_EQ(table_row_layout::smallFont(m.font, false).family(), m.font.family());
    const QString name = QStringLiteral("In Progress");
    const auto laid = table_row_layout::layOut({cell("status", name)}, m);
    ASSERT_EQ(laid.at(0).parts.size(), 1);
    const Part &badge = laid.at(0).parts.at(0);
    EXPECT_EQ(badge.kind, Part::Kind::Badge);
    EXPECT_EQ(badge.text, name);
    const QSizeF size(qCeil(bold.horizontalAdvance(name)) + 16, qCeil(bold.height()) + 8);
    EXPECT_EQ(badge.box.size(), size);
    EXPECT_EQ(badge.box.top(), (40 - size.height()) / 2);
    EXPECT_EQ(lead(laid.at(0), badge.box), 0);
    const qreal lineStart = mirrored() ? badge.box.right() - 8 - bold.horizontalAdvance(name) : badge.box.left() + 8;
    EXPECT_DOUBLE_EQ(badge.textOrigin.x(), lineStart);
    EXPECT_DOUBLE_EQ(badge.textOrigin.y(), badge.box.top() + 4 + bold.ascent());
}

// Chips: each shown value in a box 100 wide (the whole cell when it is the only value), its chip
// as wide as its text and 4 either side, cut to the box; "+N" for the rest after the box, 6 on.
// The boxes follow the row's direction; right to left, custom labels' and options' chips keep
// to the right of their boxes and the labels field's to the left.
TEST_P(TableRowLayout, ChipsStandInTheirBoxesAndCountTheRestAfterThem)
{
    struct Case
    {
        const char *name;
        /// What the cell's tap opens: "labels" for the labels field, "checkbox" for options,
        /// nothing for custom labels.
        const char *tap;
        QStringList values;
        QStringList shown;
    };
    const QString longLabel = QStringLiteral("an-uncommonly-long-label");
    const QStringList three{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    const QStringList shownOfThree{QStringLiteral("one"), QStringLiteral("+2")};
    const Case cases[] = {
        {"no labels", "labels", {}, {}},
        {"one label", "labels", {QStringLiteral("one")}, {QStringLiteral("one")}},
        {"one custom label", "", {QStringLiteral("one")}, {QStringLiteral("one")}},
        {"one option", "checkbox", {QStringLiteral("one")}, {QStringLiteral("one")}},
        {"a long lone label", "labels", {longLabel + longLabel}, {small.elidedText(longLabel + longLabel, Qt::ElideRight, 138 - 8)}},
        {"three labels", "labels", three, shownOfThree},
        {"three custom labels", "", three, shownOfThree},
        {"three options", "checkbox", three, shownOfThree},
        {"a long option among four", "checkbox", {longLabel, QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
         {small.elidedText(longLabel, Qt::ElideRight, 92), QStringLiteral("+3")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CellView view = cell("chips", {}, c.values);
        view.tap = QString::fromLatin1(c.tap);
        const auto laid = table_row_layout::layOut({view}, m);
        const table_row_layout::Cell &chips = laid.at(0);
        const qreal box = c.values.size() == 1 ? 138 : 100;
        const bool farEnd = mirrored() && view.tap == u"labels";
        QStringList shown;
        for (qsizetype i = 0; i < chips.parts.size(); ++i) {
            const Part &chip = chips.parts.at(i);
            shown << chip.text;
            const bool more = i == 1;
            EXPECT_EQ(chip.kind, more ? Part::Kind::MoreChip : Part::Kind::Chip);
            const qreal natural = qCeil(small.horizontalAdvance(more ? chip.text : c.values.at(i))) + 8;
            EXPECT_EQ(chip.box.width(), more ? natural : std::min(natural, box));
            EXPECT_EQ(chip.box.top(), 10);
            EXPECT_EQ(chip.box.height(), 20);
            // A chip at its box's start, or at the box's far end; "+N" after the box.
            const qreal lead = more ? box + 6 : farEnd ? box - chip.box.width() : 0;
            EXPECT_EQ(this->lead(chips, chip.box), lead) << chip.text.toStdString();
            // Its text inside it, 4 from either side.
            EXPECT_GE(chip.textOrigin.x(), chip.box.left() + 4 - 1);
            EXPECT_LE(chip.textOrigin.x() + small.horizontalAdvance(chip.text), chip.box.right() - 4 + 1);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_P(TableRowLayout, ATapFindsTheCellUnderItAndNoneBetweenCells)
{
    const auto laid = table_row_layout::layOut({cell("text", "a"), cell("text", "b")}, m);
    const qreal first = mirrored() ? 300 - 6 - 1 : 6 + 1;
    const qreal second = mirrored() ? 150 - 6 - 1 : 156 + 1;
    EXPECT_EQ(table_row_layout::columnAt(laid, {first, 20}), 0);
    EXPECT_EQ(table_row_layout::columnAt(laid, {second, 20}), 1);
    EXPECT_EQ(table_row_layout::columnAt(laid, {150, 20}), -1) << "between the two cells";
    EXPECT_EQ(table_row_layout::columnAt(laid, {2, 20}), -1) << "the row's inset";
    EXPECT_EQ(table_row_layout::columnAt(laid, {400, 20}), -1) << "beyond the last column";
}

INSTANTIATE_TEST_SUITE_P(Directions, TableRowLayout, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Mirrored" : "LeftToRight"; });

} // namespace
