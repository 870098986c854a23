/*
 * Checks the rules behind the saved filters screen without a window or a bloc: which filters a
 * search leaves, how one moves between lists, which query a row opens, and which icon and swipe it
 * gets. Two helpers build filters and reduce lists to their ids, so that an expectation compares
 * short string lists. The last test runs the built-in queries through the fake Jira's search and
 * fails on one it cannot read. The tests share no state and need no order.
 */
#include "screens/filter_screen/bloc/filter_lists.h"
#include "screens/filter_screen/view/built_in_filters.h"
#include "screens/filter_screen/view/filter_rows.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <gtest/gtest.h>

namespace {

// A missing `name` or `editable` leaves the field unset rather than empty or false, which gives
// the tests the partial filters the rules must cope with.
model::SingleFilter filterOf(const char *id, std::optional<const char *> name, std::optional<bool> editable = std::nullopt)
{
    model::SingleFilter filter;
    filter.id = QString::fromLatin1(id);
    if (name)
        filter.name = QString::fromLatin1(*name);
    filter.editable = editable;
    return filter;
}

// A filter without an id becomes "-", so it keeps its place and the result is as long as the
// input.
QStringList idsOf(const QList<model::SingleFilter> &filters)
{
    QStringList ids;
    for (const model::SingleFilter &filter : filters)
        ids << filter.id.value_or(QStringLiteral("-"));
    return ids;
}

TEST(FilterLists, SearchesNamesAndMovesFilters)
{
    // Filter 2 has no name: it is listed while nothing is searched for and drops out once there is
    // text to match.
    const QList<model::SingleFilter> filters{filterOf("1", "My abc list"), filterOf("2", std::nullopt), filterOf("3", "Other")};
    struct Case
    {
        QString typed;
        QStringList shown;
    };
    // Typed text is trimmed and found anywhere in a name, whatever its case: "  ABC " finds "My
    // abc list" and "o" finds "Other". It is matched as a whole, so "list x" finds nothing
    // although "list" alone occurs in a name.
    const QList<Case> cases{{QStringLiteral("   "), {"1", "2", "3"}},
                            {QStringLiteral("  ABC "), {"1"}},
                            {QStringLiteral("o"), {"3"}},
                            {QStringLiteral("list x"), {}}};
    for (const Case &c : cases)
        EXPECT_EQ(idsOf(filter_lists::view(filters, filter_lists::normalised(c.typed))), c.shown) << c.typed.toStdString();

    // A favourite the picker also lists stays among the favourites alone.
    EXPECT_EQ(idsOf(filter_lists::withoutFavourites(filters, {filterOf("3", "Other")})), (QStringList{"1", "2"}));

    QList<model::SingleFilter> from = filters;
    QList<model::SingleFilter> to{filterOf("9", "Nine")};
    // Both lists are changed in place: 3 leaves `from` and lands before 9 in `to`. An unknown id
    // returns false and adds nothing.
    EXPECT_TRUE(filter_lists::moveToFront(from, to, QStringLiteral("3")));
    EXPECT_EQ(idsOf(from), (QStringList{"1", "2"}));
    EXPECT_EQ(idsOf(to), (QStringList{"3", "9"}));
    EXPECT_FALSE(filter_lists::moveToFront(from, to, QStringLiteral("404")));
    EXPECT_EQ(idsOf(to), (QStringList{"3", "9"}));

    // An id that is not a plain number is quoted, so that it cannot change the query.
    EXPECT_EQ(filter_lists::byIdJql(QStringLiteral("10002")), QStringLiteral("filter = 10002"));
    EXPECT_EQ(filter_lists::byIdJql(QStringLiteral("1 OR project = X")), QStringLiteral("filter = \"1 OR project = X\""));
    // A quote inside the id gets a backslash, so the id stays one string in the query.
    EXPECT_EQ(filter_lists::byIdJql(QStringLiteral("a\"b")), QStringLiteral("filter = \"a\\\"b\""));
    EXPECT_EQ(filter_lists::byIdJql(QString()), QStringLiteral("filter = \"\""));
}

TEST(FilterRows, EachRowKindTakesItsInputs)
{
    model::SingleFilter mine = filterOf("10000", "Mine", true);
    mine.jql = QStringLiteral("project = TRL");
    model::SingleFilter shared = filterOf("10002", "Shared", false);
    // The avatar icon depends on the owner's picture addresses; `mine` has no owner and falls back
    // to the default picture.
    shared.owner = model::Owner{};
    shared.owner->avatarUrls = model::AvatarUrls{QStringLiteral("https://jira.example.com/secure/useravatar?avatarId=1"), {}, {}};
    const model::SingleFilter noJql = filterOf("10005", "No query");

    const QList<FilterRow> loaded = filter_rows::favourites({mine, shared, noJql}, std::nullopt);
    ASSERT_EQ(loaded.size(), 3);
    EXPECT_EQ(loaded.at(0).jql, QStringLiteral("project = TRL"));
    // A favourite without a query of its own still opens, by its id.
    EXPECT_EQ(loaded.at(2).jql, QStringLiteral("filter = 10005"));
    EXPECT_TRUE(loaded.at(0).swipeable());
    EXPECT_FALSE(loaded.at(1).swipeable()) << "a favourite the user may not edit cannot be swiped";
    EXPECT_EQ(loaded.at(1).iconKind(), QStringLiteral("avatar"));
    EXPECT_EQ(loaded.at(0).iconKind(), QStringLiteral("picture"));
    EXPECT_EQ(loaded.at(0).iconPath, QStringLiteral("filterDefault.png"));
    for (const FilterRow &row : loaded) {
        EXPECT_TRUE(row.isFav);
        EXPECT_TRUE(row.isFavEnabled);
        EXPECT_FALSE(row.isLoading);
    }

    // While a star or an edit runs: no editable flag, no owner, progress on the one row.
    const QList<FilterRow> busy = filter_rows::favourites({mine, shared}, QStringLiteral("10002"));
    // The same filter could not be swiped above, where its flag of false still counted.
    EXPECT_TRUE(busy.at(1).swipeable());
    EXPECT_EQ(busy.at(1).iconKind(), QStringLiteral("picture"));
    EXPECT_FALSE(busy.at(0).isLoading);
    EXPECT_TRUE(busy.at(1).isLoading);

    // Another filter opens by its id, even with its query known, and can be swiped.
    const QList<FilterRow> others = filter_rows::others({mine, shared}, QStringLiteral("10000"));
    EXPECT_EQ(others.at(0).jql, QStringLiteral("filter = 10000"));
    EXPECT_TRUE(others.at(0).isLoading);
    EXPECT_TRUE(others.at(1).swipeable());
    EXPECT_FALSE(others.at(1).isFav);
    EXPECT_EQ(others.at(1).toMap().value(QStringLiteral("filterId")), QStringLiteral("10002"));

    // The built-in rows: translated titles with no text of their own, no star, no swipe.
    const QList<FilterRow> defaults =
        filter_rows::defaults([](const QString &key) { return key == u"allIssues" ? QStringLiteral("All") : QString(); });
    ASSERT_EQ(defaults.size(), 8);
    // The translator above knows a single key, so row 1 has a title and row 0 an empty one.
    EXPECT_EQ(defaults.at(1).title, QStringLiteral("All"));
    EXPECT_EQ(defaults.at(0).title, QString());
    EXPECT_EQ(defaults.at(1).iconKind(), QStringLiteral("name"));
    for (const FilterRow &row : defaults) {
        EXPECT_FALSE(row.swipeable());
        EXPECT_FALSE(row.isFavEnabled);
        if (row.iconName.isEmpty())
            EXPECT_EQ(row.iconKind(), QStringLiteral("svg"));
    }
}

// Every built-in query is one a Jira site reads.
TEST(BuiltInFilters, TheSiteReadsEveryQuery)
{
    const fake_jira::SeedData seed;
    for (const BuiltInFilter &filter : built_in_filters::all()) {
        // A fixed time keeps relative dates in a query from depending on the day the test runs.
        const auto found = fake_jira::StoreSearch::run(seed, filter.jql, {QStringLiteral("demo"), false, QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC)});
        // The pointer is null unless the result holds an error.
        const auto *error = std::get_if<fake_jira::jql::Error>(&found);
        EXPECT_FALSE(error) << filter.key.toStdString() << ": " << (error ? error->message.toStdString() : "");
    }
}

} // namespace
