/*
 * Checks how markup from a field is reduced to harmless formatting, and how a list field then
 * chooses between that markup and plain chips. The first test feeds HTML fragments straight to the
 * sanitizer. The second drives one field through several states in turn, so each block there
 * relies on what the earlier ones left in it.
 */
#include "screens/issue_details_screen/view/issue_fields/list_value_views.h"
#include "screens/issue_details_screen/view/issue_fields/safe_html.h"

#include "model/instance_field.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

struct SafeHtmlCase
{
    const char *name;
    const char *html;
    const char *kept;
};

TEST(FeedHtml, OnlyFormattingAndWebLinksStay)
{
    // Three outcomes are told apart. Script and style elements vanish with their text, an unknown
    // tag is dropped but its text stays, and a known tag stays but loses attributes such as
    // onclick, style and target. A link with a javascript or file address keeps its tag and loses
    // only the href. The table row gains a tbody because the fragment is parsed as HTML and
    // written out again.
    const SafeHtmlCase cases[] = {
        {"formatting", "<p>One <b>two</b><br>three</p>", "<p>One <b>two</b><br>three</p>"},
        {"script with its text", "<div>a<script>steal()</script>b</div>", "<div>ab</div>"},
        {"style", "<style>p{}</style><p>x</p>", "<p>x</p>"},
        {"handlers and styles", "<span onclick=\"x()\" style=\"color:red\">t</span>", "<span>t</span>"},
        {"a web link", "<a href=\"https://example.com/a?b=1\" target=\"_blank\">l</a>", "<a href=\"https://example.com/a?b=1\">l</a>"},
        {"a script link", "<a href=\"javascript:alert(1)\">l</a>", "<a>l</a>"},
        {"a file link", "<a href=\"file:///etc/passwd\">l</a>", "<a>l</a>"},
        {"a picture", "<p><img src=\"https://tracker.example.com/p.gif\">x</p>", "<p>x</p>"},
        {"a frame", "<iframe src=\"https://example.com\"></iframe><i>y</i>", "<i>y</i>"},
        {"a table", "<table><tr><td colspan=\"2\" width=\"9\">c</td></tr></table>", "<table><tbody><tr><td colspan=\"2\">c</td></tr></tbody></table>"},
        {"text escaped", "1 &lt; 2 &amp; <u>3</u>", "1 &lt; 2 &amp; <u>3</u>"},
        {"unknown tags keep their text", "<custom-tag>v</custom-tag>", "v"},
    };
    for (const SafeHtmlCase &row : cases)
        EXPECT_EQ(safe_html::sanitized(QString::fromUtf8(row.html)), QString::fromUtf8(row.kept)) << row.name;
}

TEST(FeedHtml, AFeedFieldShowsItsSafeRenderingInPlaceOrBehindAPreview)
{
    model::InstanceField field;
    field.schema.emplace();
    field.schema->custom = QStringLiteral("com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type");
    // The markup shown comes from the rendered value, while the raw value below supplies the count
    // that decides on the preview.
    field.renderedValue = boost::json::string("<ul><li>A</li><li onmouseover=\"x()\">B</li></ul><script>x()</script>");
    field.value = boost::json::parse(R"(["A","B"])");
    auto shown = list_value_views::labels(field);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->value("chips").toList().isEmpty()) << "no chips";
    EXPECT_EQ(shown->value("html"), QStringLiteral("<ul><li>A</li><li>B</li></ul>"));
    EXPECT_FALSE(shown->value("preview").toBool()) << "two values in place";
    field.value = boost::json::parse(R"(["A","B","C"])");
    EXPECT_TRUE(list_value_views::labels(field)->value("preview").toBool()) << "three behind the preview";
    // The rendered markup is still set here, yet an empty raw list alone is enough to give no
    // result.
    field.value = boost::json::parse("[]");
    EXPECT_FALSE(list_value_views::labels(field)) << "nothing for no values";

    // With another custom key the leftover rendered markup is ignored and the values become chips.
    field.schema->custom = QStringLiteral("com.example:labels");
    field.value = boost::json::parse(R"(["A"])");
    shown = list_value_views::labels(field);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->value("chips").toList().size(), 1);
    EXPECT_FALSE(shown->contains("html"));
}

} // namespace
