#include "screens/issues_list_screen/bottom_sheets/queues_sheet.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

model::Queue queueNamed(int id, const char *name, std::optional<int> count = std::nullopt, bool selected = false)
{
    model::Queue queue;
    queue.id = id;
    queue.name = QString::fromUtf8(name);
    queue.completeJql = QStringLiteral("project = SD AND id = %1").arg(id);
    queue.count = count;
    if (selected)
        queue.isSelected = true;
    return queue;
}

model::QueueCategory categoryNamed(const char *name, const char *key, std::optional<bool> expanded, QList<model::Queue> queues)
{
    model::QueueCategory category;
    if (name)
        category.name = QString::fromUtf8(name);
    category.key = QString::fromUtf8(key);
    category.isExpanded = expanded;
    category.queues = std::move(queues);
    return category;
}

// A collapsed team category, an open services one and one without a name.
QList<model::QueueCategory> sampleCategories()
{
    return {categoryNamed("Team Queues", "team", false, {queueNamed(1, "Open bugs", 3), queueNamed(2, "Waiting for support")}),
            categoryNamed("Services", "svc", true, {queueNamed(3, "Open incidents", 0, true), queueNamed(4, "All team")}),
            categoryNamed(nullptr, "nameless", std::nullopt, {queueNamed(5, "Nameless queue")})};
}

/// A category as shown: its name, whether it is open, its queue names.
std::string summary(const QList<model::QueueCategory> &categories)
{
    std::string text;
    for (const model::QueueCategory &category : categories) {
        text += category.name.value_or(QStringLiteral("-")).toStdString();
        text += category.isExpanded.value_or(false) ? " open [" : " shut [";
        for (const model::Queue &queue : category.queues)
            text += queue.name->toStdString() + ";";
        text += "] ";
    }
    return text;
}

struct FilterCase
{
    const char *query;
    const char *shown;
};

class QueuesSheetFilter : public testing::TestWithParam<FilterCase>
{
};

TEST_P(QueuesSheetFilter, ShowsTheMatchingCategoriesOpenWithTheirMatchingQueues)
{
    EXPECT_EQ(summary(QueuesSheet::filtered(sampleCategories(), QString::fromUtf8(GetParam().query))), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, QueuesSheetFilter,
    testing::Values(
        // No query: everything as it stands, collapsed ones too.
        FilterCase{"", "Team Queues shut [Open bugs;Waiting for support;] Services open [Open incidents;All team;] - shut [Nameless queue;] "},
        // The name matched and none of its queues: all of them; elsewhere only the matching queue.
        FilterCase{"team", "Team Queues open [Open bugs;Waiting for support;] Services open [All team;] "},
        // Capitals match lower case; a collapsed category opens to show its match.
        FilterCase{"OPEN", "Team Queues open [Open bugs;] Services open [Open incidents;] "},
        FilterCase{"services", "Services open [Open incidents;All team;] "},
        // A trailing blank is looked for as typed.
        FilterCase{"bugs ", ""},
        FilterCase{"nameless", "- open [Nameless queue;] "},
        FilterCase{"zzz", ""}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(QueuesSheetRows, CountsSelectionArrowsAndTaps)
{
    std::optional<model::Queue> picked;
    QueuesSheet sheet([](const QString &key, const QString &english) {
        return key == QLatin1String("allTicketsQueue") ? QStringLiteral("All tickets") : english;
    }, [&](const model::Queue &queue) { picked = queue; });
    QList<model::QueueCategory> categories = sampleCategories();
    categories[1].queues.prepend(queueNamed(-1, "allTicketsQueue"));
    sheet.reset(categories);

    // Collapsed team, open services (all tickets, incidents, all team), nameless: each with a divider.
    const QVariantList rows = sheet.rows();
    ASSERT_EQ(rows.size(), 9);
    const auto at = [&](int row, const char *key) { return sheet.rows().at(row).toMap().value(QLatin1String(key)); };
    EXPECT_EQ(at(0, "kind"), QStringLiteral("category"));
    EXPECT_EQ(at(0, "arrow"), QStringLiteral("down"));
    EXPECT_EQ(at(1, "kind"), QStringLiteral("divider"));
    EXPECT_EQ(at(2, "arrow"), QStringLiteral("up"));
    EXPECT_EQ(at(3, "name"), QStringLiteral("All tickets"));
    EXPECT_EQ(at(3, "count"), QStringLiteral("")) << "an unknown count shows no number";
    EXPECT_EQ(at(4, "name"), QStringLiteral("Open incidents"));
    EXPECT_EQ(at(4, "count"), QStringLiteral("0"));
    EXPECT_EQ(at(4, "selected"), true);
    EXPECT_EQ(at(5, "selected"), false);

    // A header opens its category on the sheet's copy only.
    sheet.tap(0);
    EXPECT_EQ(sheet.rows().size(), 11);
    EXPECT_EQ(at(0, "arrow"), QStringLiteral("up"));
    EXPECT_EQ(at(1, "name"), QStringLiteral("Open bugs"));
    EXPECT_EQ(at(1, "count"), QStringLiteral("3"));
    sheet.tap(0);
    EXPECT_EQ(sheet.rows().size(), 9);
    EXPECT_FALSE(picked);

    // While a query is typed the headers show no arrow and do nothing.
    sheet.setQuery(QStringLiteral("open"));
    EXPECT_EQ(at(0, "arrow"), QStringLiteral(""));
    const QVariantList searched = sheet.rows();
    sheet.tap(0);
    EXPECT_EQ(sheet.rows(), searched);
    EXPECT_FALSE(sheet.empty());

    // A queue row hands its queue over.
    sheet.tap(1);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id, 1);
    EXPECT_EQ(picked->completeJql, QStringLiteral("project = SD AND id = 1"));

    sheet.setQuery(QStringLiteral("nothing like it"));
    EXPECT_TRUE(sheet.empty());
    EXPECT_TRUE(sheet.rows().isEmpty());
    sheet.tap(0);

    // Opened again, the sheet starts from the list's categories with no query.
    sheet.reset(categories);
    EXPECT_EQ(sheet.query(), QString());
    EXPECT_EQ(sheet.rows().size(), 9);
}

} // namespace
