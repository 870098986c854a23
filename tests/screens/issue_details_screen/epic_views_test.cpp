/*
 * Checks the epic helpers: the colour worked out from a name, the lookup of an epic's colour
 * field, and the JQL of the searches for an epic and for its children. The inputs are fields
 * filled by hand or small JSON answers parsed into the model. Keys with double quotes in them
 * appear in both search tests, because a key always lands inside a quoted JQL string.
 */
#include "screens/issue_details_screen/view/issue_fields/epic_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

#include "model/issues_details_response.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(EpicViewsTest, ColourHashVectors)
{
    struct Case
    {
        QString text;
        quint32 hash;
        // The low 24 bits of the hash, read as red, green and blue: 170824770 is 0x0A2E9442, so
        // "a" gives #2e9442.
        const char *color;
    };
    for (const Case &row : {
             Case{QString(), 1, "#000001"},
             Case{QStringLiteral("ghx-label-1"), 394137281, "#7e0ec1"},
             Case{QStringLiteral("purple"), 517559588, "#d95524"},
             Case{QStringLiteral("a"), 170824770, "#2e9442"},
             // Units, not code points: the emoji counts as its two halves.
             Case{QString::fromUtf8("\xc3\xa9\xf0\x9f\x98\x80"), 214628987, "#cafa7b"},
         }) {
        EXPECT_EQ(epic_views::colorHash(row.text), row.hash) << row.text.toStdString();
        EXPECT_EQ(epic_views::stringToColor(row.text).name(), QLatin1String(row.color)) << row.text.toStdString();
        // The top byte of the hash, 0x0A for "a", must not turn into transparency.
        EXPECT_EQ(epic_views::stringToColor(row.text).alpha(), 255);
    }
}

// The schema entry whose custom type is gh-epic-color leads to the value under the same id,
// customfield_10011. With an empty schema the result is an empty string.
TEST(EpicViewsTest, TheEpicsColourFieldByItsType)
{
    const auto response = model::IssuesDetailsResponse::fromJson(boost::json::parse(R"({"id":"1","key":"E-1","names":{},"renderedFields":{},
        "fields":{"summary":"Epic","customfield_10011":"ghx-label-1"},
        "schema":{"summary":{"type":"string","system":"summary"},
                  "customfield_10011":{"type":"string","custom":"com.pyxis.greenhopper.jira:gh-epic-color","customId":10011}}})"));
    EXPECT_EQ(epic_views::colorNameOf(response), QStringLiteral("ghx-label-1"));
    const auto plain = model::IssuesDetailsResponse::fromJson(boost::json::parse(R"({"id":"1","key":"E-1","names":{},"renderedFields":{},"schema":{},"fields":{"summary":"Epic"}})"));
    EXPECT_EQ(epic_views::colorNameOf(plain), QString());
}

TEST(EpicViewsTest, SearchesQuoteTheKeys)
{
    model::InstanceField link;
    link.value = boost::json::string("E-1");
    EXPECT_EQ(epic_views::epicLink(link)->value(QStringLiteral("jql")).toString(), QStringLiteral(R"(key in ("E-1"))"));
    // Each inner quote must get a backslash. Unescaped, the first one would close the string after
    // E, and the rest would be read as further JQL.
    link.value = boost::json::string(R"(E") or key != ("x)");
    EXPECT_EQ(epic_views::epicLink(link)->value(QStringLiteral("jql")).toString(),
              QStringLiteral(R"(key in ("E\") or key != (\"x"))"));
    link.value = nullptr;
    EXPECT_FALSE(epic_views::epicLink(link)) << "no value, no search";
}

TEST(EpicViewsTest, ChildrenByParentOnCloudByTheEpicLinkClauseOnDataCenter)
{
    struct Case
    {
        const char *what;
        bool cloud;
        const char *schema;
        const char *jql;
    };
    // Cloud asks by parent even though its schema has the epic link field. Off Cloud, that field's
    // customId 10008 becomes cf[10008], and without a schema entry the clause falls back to the
    // field's name.
    for (const Case &row : {
             Case{"Cloud", true, R"({"customfield_10008":{"type":"any","custom":"com.pyxis.greenhopper.jira:gh-epic-link","customId":10008}})",
                  R"(parent = "E-\"1")"},
             Case{"Data Center with the field", false,
                  R"({"customfield_10008":{"type":"any","custom":"com.pyxis.greenhopper.jira:gh-epic-link","customId":10008}})",
                  R"(cf[10008] = "E-\"1")"},
             Case{"Data Center without it", false, R"({})", R"('Epic Link' = "E-\"1")"},
         }) {
        // The field's value is null in every row, so the clause cannot come from it.
        const std::string answer = std::string(R"({"id":"1","key":"E-\"1","names":{},"renderedFields":{},"fields":{"customfield_10008":null},"schema":)") + row.schema + "}";
        IssueFieldsWidget entry;
        entry.details = std::make_shared<const model::IssuesDetailsResponse>(
            model::IssuesDetailsResponse::fromJson(boost::json::parse(answer)));
        entry.issue = std::make_shared<model::Issue>();
        entry.issue->key = QStringLiteral("E-\"1");
        const auto data = epic_views::issuesInEpic(entry, row.cloud);
        ASSERT_TRUE(data) << row.what;
        EXPECT_EQ(data->value(QStringLiteral("jql")).toString(), QString::fromUtf8(row.jql)) << row.what;
    }
}

} // namespace
