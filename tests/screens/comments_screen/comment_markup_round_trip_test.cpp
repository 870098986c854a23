#include "core_widgets/rich_text/comment_toolbar_type_common_functions.h"
#include "core_widgets/rich_text/html_to_delta_converter.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "screens/comments_screen/view/send_rules.h"

#include "support/fake_jira/wiki_renderer.h"
#include "support/manual_clock.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

// A comment the app sends comes back from Jira as the HTML Jira renders of its markup. Read
// into the editor and saved with nothing changed, it goes back as the markup Jira holds,
// however often it is edited: a person's text and the signature keep every line. A list's
// markup is written in the editor's own form, which Jira draws as it drew the first.
TEST(CommentMarkupRoundTrip, ACommentSavedUnchangedKeepsItsMarkupEditAfterEdit)
{
    struct Case
    {
        const char *document;
        bool sameMarkup;
    };
    const Case cases[] = {
        {R"([{"insert":"Hello\n"}])", true},
        {R"([{"insert":"Line one\nLine two\n"}])", true},
        {R"([{"insert":"Restart the "},{"insert":"service","attributes":{"bold":true}},{"insert":"\n"}])", true},
        {R"([{"insert":"Hello\n\n\n"}])", true},
        {R"([{"insert":"Steps"},{"insert":"\n"},{"insert":"one"},{"insert":"\n","attributes":{"list":"bullet"}},
             {"insert":"two"},{"insert":"\n","attributes":{"list":"bullet"}}])", false},
    };
    ManualClock clock;
    for (const bool cloud : {false, true}) {
        const CommentToolbarTypeCommonFunctions writer(cloud);
        fake_jira::WikiRenderer::Site site;
        site.cloud = cloud;
        site.issueKey = QStringLiteral("TRL-1");
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(cloud ? "Cloud " : "Data Center ") + c.document);
            const QString typed = writer.convertJsonToMarkdown(boost::json::parse(c.document).as_array());
            const auto sent = send_rules::commentFor(ComposerSend{typed, QStringLiteral("text"), QStringLiteral("All Users")});
            ASSERT_TRUE(sent);
            const boost::json::object posted =
                CommentsApiCalls::commentBody(sent->body, QStringLiteral("Sent from Trelliq"), false, sent->visibility);
            const QString stored = QString::fromStdString(std::string(posted.at("body").as_string()));
            EXPECT_TRUE(stored.endsWith(u"\n\n {color:#172b4d}Sent from Trelliq{color}")) << stored.toStdString();
            EXPECT_FALSE(stored.contains(u"\n\n\n")) << stored.toStdString();
            // As the edit view reads it: Jira's HTML without its line feeds.
            const auto drawn = [&](const QString &markup) {
                return fake_jira::WikiRenderer::toHtml(markup, site).remove(QLatin1Char('\n'));
            };
            QString held = stored;
            for (int edit = 1; edit <= 2; ++edit) {
                SCOPED_TRACE(edit);
                const Delta read =
                    HtmlToDeltaConverter::htmlToDelta(drawn(held), HtmlSite{cloud, QStringLiteral("https://jira.example")}, clock);
                const QString saved = writer.convertJsonToMarkdown(read.toJson());
                held = send_rules::editFor(ComposerSend{saved, QStringLiteral("text"), QString()}, false).body;
                if (c.sameMarkup)
                    EXPECT_EQ(held.toStdString(), stored.toStdString());
                EXPECT_EQ(drawn(held).toStdString(), drawn(stored).toStdString());
            }
        }
    }
}

} // namespace
