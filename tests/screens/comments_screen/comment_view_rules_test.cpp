/*
 * Checks the rules between the comments screen's data and what it shows or sends, as plain
 * function calls without a window. Comments parsed from JSON become rows with labels, order and
 * dividers; a composer's send becomes a comment to post and the visibility left afterwards; a
 * tapped link becomes a download, a page or nothing; and project roles become the entries of the
 * visibility menu. Most tests walk a table of named cases, and the trace names the case that
 * failed.
 */
#include "screens/comments_screen/view/comment_rows.h"
#include "core_widgets/markdown/link_taps.h"
#include "screens/comments_screen/view/send_rules.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using model::comment_list::CommentList;

// The parser throws on malformed JSON, so a mistyped literal fails the test instead of giving an
// empty comment.
CommentList commentOf(const char *json)
{
    return CommentList::fromJson(boost::json::parse(json));
}

TEST(CommentRows, RowValues)
{
    struct Case
    {
        const char *name;
        const char *json;
        const char *projectType;
        bool restricted;
        bool internal;
        // The text beside the comment that says who may see it; a public comment has no value at
        // all, not an empty string.
        std::optional<QString> label;
    };
    // A comment counts as internal only when the project is a service desk and the property
    // sd.public.comment holds the boolean true. A restriction takes over the label alone: in the
    // last case the row is still internal, but it reads Developers.
    const Case cases[] = {
        {"public", R"({"id":"1"})", "service_desk", false, false, std::nullopt},
        {"internal note", R"({"id":"1","properties":[{"key":"sd.public.comment","value":{"internal":true}}]})",
         "service_desk", false, true, QStringLiteral("internal")},
        {"internal only in a service desk",
         R"({"id":"1","properties":[{"key":"sd.public.comment","value":{"internal":true}}]})", "software", false, false,
         std::nullopt},
        {"an empty list is public", R"({"id":"1","properties":[]})", "service_desk", false, false, std::nullopt},
        {"absent properties are public", R"({"id":"1"})", "service_desk", false, false, std::nullopt},
        {"the text true is not internal",
         R"({"id":"1","properties":[{"key":"sd.public.comment","value":{"internal":"true"}}]})", "service_desk", false,
         false, std::nullopt},
        {"another property does not count", R"({"id":"1","properties":[{"key":"other","value":{"internal":true}}]})",
         "service_desk", false, false, std::nullopt},
        {"restriction beats internal",
         R"({"id":"1","visibility":{"type":"role","value":"Developers"},
            "properties":[{"key":"sd.public.comment","value":{"internal":true}}]})",
         "service_desk", true, true, QStringLiteral("Developers")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the id of the comment being edited, none here, and the last is the
        // label an internal row gets.
        const auto rows = comment_rows::rows({commentOf(c.json)}, QString::fromLatin1(c.projectType), std::nullopt,
                                             QStringLiteral("internal"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].isRestricted, c.restricted);
        EXPECT_EQ(rows[0].isInternal, c.internal);
        EXPECT_EQ(rows[0].visibilityValue, c.label);
        EXPECT_FALSE(rows[0].showDivider) << "the newest row has none";
    }
}

TEST(CommentRows, OldestFirstWithTheEditedRowMarked)
{
    // The two times carry different offsets on purpose: compared as written, 09:30 would come
    // before 10:00 and the rows would swap.
    const auto rows = comment_rows::rows(
        {commentOf(R"({"id":"2","created":"2024-03-05T10:00:00.000+0100","author":{"displayName":"Abcdefghijklmnopqrstuvwxyz",
            "avatarUrls":{"48x48":"https://a/48.png"}}})"),
         commentOf(R"({"id":"1","created":"2024-03-05T09:30:00.000+0000","author":{"displayName":"Abcdefghijklmnopqrstuvwxy"}})")},
        QStringLiteral("software"), QStringLiteral("1"), QStringLiteral("internal"));
    ASSERT_EQ(rows.size(), 2);
    // 10:00 at +01:00 is 09:00 UTC, before 09:30 UTC.
    EXPECT_EQ(rows[0].commentId, QStringLiteral("2"));
    // The cut keeps the first 25 characters and adds three dots, so a name of 26 characters comes
    // out 28 long.
    EXPECT_EQ(rows[0].displayName, QStringLiteral("Abcdefghijklmnopqrstuvwxy...")) << "26 characters are cut";
    EXPECT_EQ(rows[1].displayName, QStringLiteral("Abcdefghijklmnopqrstuvwxy")) << "25 stay whole";
    EXPECT_EQ(rows[0].avatarUrl, QStringLiteral("https://a/48.png"));
    EXPECT_TRUE(rows[0].showDivider);
    EXPECT_FALSE(rows[1].showDivider);
    EXPECT_FALSE(rows[0].isBeingEdited);
    EXPECT_TRUE(rows[1].isBeingEdited);
}

TEST(SendRules, WhatASendMakes)
{
    struct Case
    {
        const char *name;
        ComposerSend send;
        std::optional<CommentToSend> comment;
        std::optional<QString> visibilityAfter;
    };
    // A send lists its markup, its plain text, the visibility, whether the project is a service
    // desk, and whether the reply goes to the customer. In a service desk that last choice decides
    // the internal mark and the visibility is not sent, even when Developers is set. Elsewhere the
    // last choice is ignored, and All Users is sent as an empty visibility.
    const Case cases[] = {
        {"blank document", {QStringLiteral(" \n "), QStringLiteral(" \n\t"), QString(), false, false}, std::nullopt,
         QStringLiteral("All Users")},
        {"reply to the customer", {QStringLiteral("Hi"), QStringLiteral("Hi"), QStringLiteral("Developers"), true, true},
         CommentToSend{QStringLiteral("Hi"), false, QString()}, QStringLiteral("Developers")},
        {"internal note", {QStringLiteral("Hi"), QStringLiteral("Hi"), QString(), true, false},
         CommentToSend{QStringLiteral("Hi"), true, QString()}, std::nullopt},
        {"role", {QStringLiteral("Hi"), QStringLiteral("Hi"), QStringLiteral("Developers"), false, false},
         CommentToSend{QStringLiteral("Hi"), false, QStringLiteral("Developers")}, QStringLiteral("All Users")},
        {"all users", {QStringLiteral("Hi"), QStringLiteral("Hi"), QStringLiteral("All Users"), false, true},
         CommentToSend{QStringLiteral("Hi"), false, QString()}, QStringLiteral("All Users")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(send_rules::commentFor(c.send), c.comment);
        // The visibility selected before the send, where none differs from an empty string. A
        // service desk keeps this value after the send; the other cases go back to All Users, even
        // the blank one that posts nothing.
        const std::optional<QString> before = c.send.isServiceDesk && c.send.visibilityValue.isEmpty()
                                                  ? std::nullopt
                                                  : std::optional<QString>(c.send.visibilityValue);
        EXPECT_EQ(send_rules::visibilityAfterSend(c.send, before), c.visibilityAfter);
    }
    // Outside a service desk the flag passed beside the send becomes the internal mark, and the
    // visibility is kept. In a service desk the reply choice wins over the flag, so the second
    // edit comes out public although true is passed.
    EXPECT_EQ(send_rules::editFor({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("Developers"), false, false}, true),
              (CommentToSend{QStringLiteral("x"), true, QStringLiteral("Developers")}));
    EXPECT_EQ(send_rules::editFor({QStringLiteral("x"), QStringLiteral("x"), QString(), true, true}, true),
              (CommentToSend{QStringLiteral("x"), false, QString()}));
}

TEST(LinkTaps, WhatATapOpens)
{
    const QString cloud = QStringLiteral("https://team.atlassian.net");
    // A site served under a path. A relative link gets /jira put before it only when it does not
    // already start with it, so both forms of attachment 5 below lead to the same address.
    const QString context = QStringLiteral("https://jira.example.com/jira");
    const QString plain = QStringLiteral("https://jira.example.com");
    using K = LinkAction::Kind;
    struct Case
    {
        const char *name;
        QString link;
        QString base;
        // Kind, full address, attachment id, file name, and for a page whether it belongs to the
        // site itself; downloads leave that last value false.
        LinkAction action;
        QString text = {};
    };
    // A file's name comes from the path, else from the link's trimmed text, else it is "file". It
    // is percent-decoded, while the address keeps its encoding: a%20b.png is saved as "a b.png".
    // Only attachments on the site itself are downloads, and a different port already makes
    // another site. Schemes such as mailto give the default action.
    const Case cases[] = {
        {"Cloud attachment content named by the link's text", QStringLiteral("/rest/api/3/attachment/content/10002"), cloud,
         {K::Download, QStringLiteral("https://team.atlassian.net/rest/api/3/attachment/content/10002"),
          QStringLiteral("10002"), QStringLiteral("report.pdf"), false},
         QStringLiteral(" report.pdf ")},
        {"a name in the path wins over the text", QStringLiteral("/secure/attachment/4/a.txt"), plain,
         {K::Download, QStringLiteral("https://jira.example.com/secure/attachment/4/a.txt"), QStringLiteral("4"),
          QStringLiteral("a.txt"), false},
         QStringLiteral("other")},
        {"Cloud relative attachment", QStringLiteral("/secure/attachment/10001/log.txt"), cloud,
         {K::Download, QStringLiteral("https://team.atlassian.net/secure/attachment/10001/log.txt"), QStringLiteral("10001"),
          QStringLiteral("log.txt"), false}},
        {"Cloud absolute attachment", QStringLiteral("https://team.atlassian.net/secure/attachment/7/a%20b.png"), cloud,
         {K::Download, QStringLiteral("https://team.atlassian.net/secure/attachment/7/a%20b.png"), QStringLiteral("7"),
          QStringLiteral("a b.png"), false}},
        {"Data Center with /jira once", QStringLiteral("/jira/secure/attachment/5/x.pdf"), context,
         {K::Download, QStringLiteral("https://jira.example.com/jira/secure/attachment/5/x.pdf"), QStringLiteral("5"),
          QStringLiteral("x.pdf"), false}},
        {"Data Center relative without /jira", QStringLiteral("/secure/attachment/5/x.pdf"), context,
         {K::Download, QStringLiteral("https://jira.example.com/jira/secure/attachment/5/x.pdf"), QStringLiteral("5"),
          QStringLiteral("x.pdf"), false}},
        {"Data Center site without a context path", QStringLiteral("/secure/attachment/5/x.pdf"), plain,
         {K::Download, QStringLiteral("https://jira.example.com/secure/attachment/5/x.pdf"), QStringLiteral("5"),
          QStringLiteral("x.pdf"), false}},
        {"an attachment without a name", QStringLiteral("/secure/attachment/9/"), plain,
         {K::Download, QStringLiteral("https://jira.example.com/secure/attachment/9/"), QStringLiteral("9"),
          QStringLiteral("file"), false}},
        {"a page of the site", QStringLiteral("/browse/TRL-1"), plain,
         {K::OpenPage, QStringLiteral("https://jira.example.com/browse/TRL-1"), {}, {}, true}},
        {"a foreign attachment is only a page", QStringLiteral("https://evil.example/secure/attachment/1/x"), plain,
         {K::OpenPage, QStringLiteral("https://evil.example/secure/attachment/1/x"), {}, {}, false}},
        {"another port is another site", QStringLiteral("https://jira.example.com:8443/browse/X-1"), plain,
         {K::OpenPage, QStringLiteral("https://jira.example.com:8443/browse/X-1"), {}, {}, false}},
        {"script", QStringLiteral("javascript:alert(1)"), plain, {}},
        {"local file", QStringLiteral("file:///etc/passwd"), plain, {}},
        {"mail", QStringLiteral("mailto:a@b.c"), plain, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(link_taps::actionFor(c.link, c.base, c.text), c.action);
    }
}

} // namespace

#include "screens/comments_screen/view/visibility_entries.h"

namespace {

TEST(VisibilityEntries, RoleHeadingsOnlyOverRolesThatHaveThem)
{
    using K = VisibilityEntry::Kind;
    const auto role = [](const char *json) { return model::RolesModel::fromJson(boost::json::parse(json)); };
    // Devs has both users and groups, Empty has neither, and Support lacks the users key
    // altogether, which must count the same as an empty list.
    const QList<model::RolesModel> both{role(R"({"name":"Devs","users":[{"name":"a"}],"groups":[{"name":"g"}]})"),
                                       role(R"({"name":"Empty","users":[],"groups":[]})"),
                                       role(R"({"name":"Support","groups":[{"name":"s"}]})")};
    struct Case
    {
        const char *name;
        QList<model::RolesModel> roles;
        QList<VisibilityEntry> entries;
    };
    // The shown label is translated, but the value stays "All Users", the text the send rules
    // compare with.
    const VisibilityEntry all{K::Choice, QStringLiteral("Alle"), QStringLiteral("All Users")};
    const VisibilityEntry divider{K::Divider, {}, {}};
    // Devs is listed under both headings, since it has users and groups, and Empty under neither.
    // A heading goes away with its roles but the dividers do not, so two of them can stand side by
    // side.
    const Case cases[] = {
        {"users and groups", both,
         {all, divider, {K::Heading, QStringLiteral("Roles"), {}}, {K::Choice, QStringLiteral("Devs"), QStringLiteral("Devs")},
          divider, {K::Heading, QStringLiteral("Groups"), {}}, {K::Choice, QStringLiteral("Devs"), QStringLiteral("Devs")},
          {K::Choice, QStringLiteral("Support"), QStringLiteral("Support")}}},
        {"no role with users", {role(R"({"name":"Support","groups":[{"name":"s"}]})")},
         {all, divider, divider, {K::Heading, QStringLiteral("Groups"), {}},
          {K::Choice, QStringLiteral("Support"), QStringLiteral("Support")}}},
        {"nothing but all users", {role(R"({"name":"Empty"})")}, {all, divider, divider}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visibility_entries::entries(c.roles, QStringLiteral("Alle"), QStringLiteral("Roles"), QStringLiteral("Groups")),
                  c.entries);
    }
}

} // namespace
