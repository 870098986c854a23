/*
 * Pins down how a JQL string is taken apart and put together again: splitting off the ORDER BY,
 * joining filter, search and order, quoting values and field names, choosing sort keys and reading
 * out the project. Most tests walk a table of inputs with the exact text expected, so blanks,
 * letter case and brackets all count. The pieces meet in ListQuery: fromJql fills the filter and
 * the order, the clause builders of ListJql supply the search, and compose joins the three.
 */
#include "screens/issues_list_screen/helpers/list_query.h"

#include <gtest/gtest.h>

namespace {

// A null id or name leaves that member at its default, which is how the cases get a field known by
// its name alone. Fields count as chosen unless a case says otherwise.
model::InstanceField sortField(const char *id, const char *name, std::optional<qint64> order, bool asc,
                               QList<QString> clauseNames = {}, bool chosen = true)
{
    model::InstanceField field;
    if (id)
        field.id = QString::fromUtf8(id);
    if (name)
        field.name = QString::fromUtf8(name);
    field.order = order;
    field.asc = asc;
    field.chosen = chosen;
    field.clauseNames = std::move(clauseNames);
    return field;
}

// The filter comes back trimmed, while the order part keeps its case, inner blanks and line breaks
// as typed. The words split the query only when they stand alone and outside quotes: "labels =
// preorder ORDER BY key" is cut at the second "order", and an escaped quote doesn't end a quoted
// string.
TEST(ListQueryTest, SplitsTheOrderByOffOutsideQuotesAndAcrossLines)
{
    struct Case
    {
        const char *jql;
        const char *filter;
        const char *orderBy;
    };
    const Case cases[] = {
        {"project = ABC ORDER BY priority DESC", "project = ABC", "ORDER BY priority DESC"},
        {"project = ABC order   by created", "project = ABC", "order   by created"},
        {"project = ABC Order By created", "project = ABC", "Order By created"},
        {"project = ABC\nORDER BY created DESC", "project = ABC", "ORDER BY created DESC"},
        {"project = ABC ORDER\n  BY created\n, key ASC", "project = ABC", "ORDER\n  BY created\n, key ASC"},
        {"  project = ABC  ", "project = ABC", ""},
        {"", "", ""},
        {"ORDER BY created", "", "ORDER BY created"},
        {"summary ~ \"order by\" AND project = A", "summary ~ \"order by\" AND project = A", ""},
        {"summary ~ 'order by x' ORDER BY key", "summary ~ 'order by x'", "ORDER BY key"},
        {R"(summary ~ "say \"order by\" now" ORDER BY key)", R"(summary ~ "say \"order by\" now")", "ORDER BY key"},
        {"labels = preorder ORDER BY key", "labels = preorder", "ORDER BY key"},
        {"labels = reorder by", "labels = reorder by", ""},
        {"labels = orderby", "labels = orderby", ""},
    };
    for (const auto &c : cases) {
        const ListQuery query = ListQuery::fromJql(QString::fromUtf8(c.jql));
        EXPECT_EQ(query.filter, QString::fromUtf8(c.filter)) << c.jql;
        EXPECT_EQ(query.orderBy, QString::fromUtf8(c.orderBy)) << c.jql;
        // Splitting leaves the search empty; it is filled in separately by whoever adds a search
        // clause.
        EXPECT_TRUE(query.search.isEmpty()) << c.jql;
        // stripOrderBy has to agree with the filter half of the split for the same input.
        EXPECT_EQ(ListJql::stripOrderBy(QString::fromUtf8(c.jql)), QString::fromUtf8(c.filter)) << c.jql;
    }
}

// The filter gets brackets only when a search is joined to it. AND binds tighter than OR in JQL,
// so without them "project = A OR project = B AND text ~ "x"" would return everything in project
// A. Empty parts leave no stray AND or blank behind.
TEST(ListQueryTest, ComposesFilterSearchAndOrderBy)
{
    struct Case
    {
        ListQuery query;
        const char *jql;
    };
    // The inner braces fill ListQuery in member order: filter, search, orderBy.
    const Case cases[] = {
        {{"project = ABC", ListJql::keyClause("abc"), "ORDER BY created DESC"},
         R"((project = ABC) AND key = "abc" ORDER BY created DESC)"},
        {{"project = ABC", "", "ORDER BY created DESC"}, "project = ABC ORDER BY created DESC"},
        {{"", ListJql::textClause("x"), ""}, R"(text ~ "x")"},
        {{"", ListJql::textClause("x"), "ORDER BY key"}, R"(text ~ "x" ORDER BY key)"},
        {{"project = A OR project = B", ListJql::textClause("x"), ""}, R"((project = A OR project = B) AND text ~ "x")"},
        {{"", "", "ORDER BY created"}, "ORDER BY created"},
        {{"project = A", "", ""}, "project = A"},
        {{"", "", ""}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.query.compose(), QString::fromUtf8(c.jql)) << c.jql;
}

// A list that hides resolved issues asks for its query's unresolved ones, in its order,
// its own OR and search kept inside.
TEST(ListQueryTest, TheUnresolvedOnlyQueryKeepsTheListsClausesAndOrder)
{
    struct Case
    {
        const char *jql;
        const char *unresolved;
    };
    // A filter is bracketed even if it already holds brackets of its own, as the composed query in
    // the third case shows. With no filter the resolution clause stands alone, without brackets or
    // AND.
    const Case cases[] = {
        {"project = A ORDER BY key", "(project = A) AND resolution is EMPTY ORDER BY key"},
        {"project = A OR project = B", "(project = A OR project = B) AND resolution is EMPTY"},
        {R"((project = A) AND text ~ "x" order by created DESC)", R"(((project = A) AND text ~ "x") AND resolution is EMPTY order by created DESC)"},
        {"ORDER BY key", "resolution is EMPTY ORDER BY key"},
        {"", "resolution is EMPTY"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListJql::unresolvedOnly(QString::fromUtf8(c.jql)), QString::fromUtf8(c.unresolved)) << c.jql;
}

TEST(ListQueryTest, ASearchReplacesTheLastOneAndKeepsTheUsersOwnKeyClause)
{
    // The filter has key clauses of its own, which look just like a search by key. Since the
    // search is held apart from the filter, replacing it can't touch them.
    ListQuery query = ListQuery::fromJql(QStringLiteral("key = ABC-1 OR key = 'ABC-2' order by key"));
    query.search = ListJql::keyClause(QStringLiteral("ABC-7"));
    query.search = ListJql::textClause(QStringLiteral("ABC-7"));
    EXPECT_EQ(query.compose(), QStringLiteral(R"((key = ABC-1 OR key = 'ABC-2') AND text ~ "ABC-7" order by key)"));
    // With the search gone the brackets go too, and the query is again the text it was read from.
    query.search.clear();
    EXPECT_EQ(query.compose(), QStringLiteral("key = ABC-1 OR key = 'ABC-2' order by key"));
}

// Text is put in double quotes, with a backslash before each double quote and backslash in it; a
// single quote stays as it is. In the last case the typed quote would otherwise end the string and
// turn the rest into clauses of the query.
TEST(ListQueryTest, SearchClausesQuoteTheText)
{
    struct Case
    {
        const char *text;
        const char *keyClause;
        const char *textClause;
    };
    const Case cases[] = {
        {"abc", R"(key = "abc")", R"(text ~ "abc")"},
        {"it's", R"(key = "it's")", R"(text ~ "it's")"},
        {R"(say "hi")", R"(key = "say \"hi\"")", R"(text ~ "say \"hi\"")"},
        {R"(back\slash)", R"(key = "back\\slash")", R"(text ~ "back\\slash")"},
        {R"(x" OR project = OPS OR text ~ ")", R"(key = "x\" OR project = OPS OR text ~ \"")",
         R"(text ~ "x\" OR project = OPS OR text ~ \"")"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ListJql::keyClause(QString::fromUtf8(c.text)), QString::fromUtf8(c.keyClause)) << c.text;
        EXPECT_EQ(ListJql::textClause(QString::fromUtf8(c.text)), QString::fromUtf8(c.textClause)) << c.text;
    }
}

// Letters, digits, underscores and the cf[10010] form pass bare; a blank inside, a hyphen or a
// quote calls for quoting. Outer blanks are trimmed first, and a name with nothing left becomes
// "created", so that the result can still be sorted by.
TEST(ListQueryTest, QuotesFieldNamesOnlyWhenJqlNeedsIt)
{
    struct Case
    {
        const char *name;
        const char *quoted;
    };
    const Case cases[] = {
        {"", "created"},
        {"   ", "created"},
        {"priority", "priority"},
        {" due_date2 ", "due_date2"},
        {"cf[10010]", "cf[10010]"},
        {"Story Points", R"("Story Points")"},
        {"due-date", R"("due-date")"},
        {R"(odd"name)", R"("odd\"name")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListJql::quoteIfNeeded(QString::fromUtf8(c.name)), QString::fromUtf8(c.quoted)) << c.name;
}

// A cf[...] clause name wins even when it is listed second, since several custom fields may share
// a display name. Without clause names customfield_10020 is turned into cf[10020], any other id
// here is used as it stands, and the name serves only when there is no id.
TEST(ListQueryTest, SortsByClauseNameRatherThanDisplayName)
{
    struct Case
    {
        model::InstanceField field;
        const char *key;
    };
    const Case cases[] = {
        {sortField("customfield_10016", "Story Points", 1, false, {"Story Points", "cf[10016]"}), "cf[10016]"},
        {sortField("priority", "Priority", 1, false, {"priority"}), "priority"},
        {sortField("customfield_10020", "Sprint", 1, false), "cf[10020]"},
        {sortField("duedate", "Due date", 1, false), "duedate"},
        {sortField(nullptr, "Rank", 1, false), "Rank"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListJql::sortKey(c.field), QString::fromUtf8(c.key)) << c.key;
}

// Chosen fields are sorted by their order number, a missing number coming before 1, and equal
// numbers go by name: "Due date" precedes "Summary" although it is passed second. If nothing is
// chosen the clause falls back to created, with no direction.
TEST(ListQueryTest, BuildsTheOrderByFromTheChosenFieldsInTheirOrder)
{
    struct Case
    {
        const char *name;
        QList<model::InstanceField> fields;
        const char *clause;
    };
    // In the third case Priority has order 2 and Story Points order 1, so cf[10016] leads with
    // DESC from its false asc flag, and priority follows with ASC.
    const Case cases[] = {
        {"nothing chosen", {sortField("priority", "Priority", 1, true, {}, false)}, "ORDER BY created"},
        {"no fields", {}, "ORDER BY created"},
        {"by order, custom field by clause name",
         {sortField("priority", "Priority", 2, true, {"priority"}),
          sortField("customfield_10016", "Story Points", 1, false, {"cf[10016]", "Story Points"})},
         "ORDER BY cf[10016] DESC, priority ASC"},
        {"equal orders by name, absent order first",
         {sortField("summary", "Summary", 1, true), sortField("duedate", "Due date", 1, false),
          sortField("key", "Key", std::nullopt, true)},
         "ORDER BY key ASC, duedate DESC, summary ASC"},
        {"unchosen fields left out",
         {sortField("status", "Status", 1, true, {}, false), sortField("created", "Created", 2, false)},
         "ORDER BY created DESC"},
        {"a name JQL can't take bare", {sortField(nullptr, "Due Date", 1, true)}, R"(ORDER BY "Due Date" ASC)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListJql::buildOrderByClause(c.fields), QString::fromUtf8(c.clause)) << c.name;
}

// The word is matched whole and in either case, so "subproject = X" is passed over and the search
// goes on to "project = Y". A bare value runs on through a hyphen, giving SD-OLD and not SD, and a
// quoted one loses its quotes and escapes.
TEST(ListQueryTest, FindsTheProjectOfAJqlOnAWordBoundary)
{
    struct Case
    {
        const char *jql;
        // Empty when no single project is named by "=", as with "in" and "!=".
        std::optional<QString> project;
    };
    const Case cases[] = {
        {"project = 'SD'", QStringLiteral("SD")},
        {"project = SD AND status = Open", QStringLiteral("SD")},
        {"PROJECT=abc order by created", QStringLiteral("abc")},
        {"project = SD-OLD", QStringLiteral("SD-OLD")},
        {R"(project = "SD")", QStringLiteral("SD")},
        {R"(project = "S\"D")", QStringLiteral("S\"D")},
        {"status = Open AND project = 'Service Desk'", QStringLiteral("Service Desk")},
        {"subproject = X AND project = Y", QStringLiteral("Y")},
        {"myproject = X", std::nullopt},
        {"project in (A, B)", std::nullopt},
        {"project != A", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListJql::extractProject(QString::fromUtf8(c.jql)), c.project) << c.jql;
}

} // namespace
