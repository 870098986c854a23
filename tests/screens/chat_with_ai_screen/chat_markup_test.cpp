/*
 * Checks the parts of the AI chat that turn values into text, runs or option rows, without a view
 * or a connection. An answer's markup is split into styled runs, and error messages are sorted
 * into socket failures and others. Issue fields become a compact text, which the prompt functions
 * then append to a chip's or a typed message. Labels and prompts are looked up through a function
 * of key and fallback, so the tests pass small lambdas in place of real translations.
 */
#include "app_util/common_functions.h"
#include "model/fields.h"
#include "screens/chat_with_ai_screen/chat_markup.h"
#include "screens/chat_with_ai_screen/chat_prompts.h"
#include "screens/chat_with_ai_screen/chat_with_ai_adapter.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

// These helpers fill ChatTextRun by position: text, bold, italic, underlined, link address, and
// whether it is a link.
ChatTextRun plain(const char *text)
{
    return {QString::fromUtf8(text)};
}
ChatTextRun bold(const char *text)
{
    return {QString::fromUtf8(text), true};
}
ChatTextRun italic(const char *text)
{
    return {QString::fromUtf8(text), false, true};
}
ChatTextRun underlined(const char *text)
{
    return {QString::fromUtf8(text), false, false, true};
}
// An empty address gives a run whose link flag is false, which is how a refused address is
// expected.
ChatTextRun link(const char *text, const char *address)
{
    const QString target = QString::fromUtf8(address);
    return {QString::fromUtf8(text), false, false, false, target, !target.isEmpty()};
}

TEST(ChatMarkup, RunsFollowTheLeftmostMarkerOnEachLine)
{
    struct Case
    {
        const char *message;
        QList<ChatTextRun> runs;
    };
    // The division into runs is compared too, not just the joined text. In "**two\nlines** stay"
    // the markers do not pair across the line break and are dropped; the second one still splits
    // the text, giving "two\nlines" and " stay", while the break itself splits nothing. A link's
    // address ends at the first closing parenthesis, so the javascript case leaves a separate ")"
    // behind. The http and https addresses stay links; the javascript, file and trelliq ones keep
    // just their label.
    const Case cases[] = {
        {"plain words", {plain("plain words")}},
        {"a **bold** b *it* c _under_ d [docs](https://docs.example.com/a?b=1) e",
         {plain("a "), bold("bold"), plain(" b "), italic("it"), plain(" c "), underlined("under"), plain(" d "),
          link("docs", "https://docs.example.com/a?b=1"), plain(" e")}},
        {"**never closed", {plain("never closed")}},
        {"a_b_c", {plain("a"), underlined("b"), plain("c")}},
        {"**two\nlines** stay", {plain("two\nlines"), plain(" stay")}},
        {"*first* and **second**", {italic("first"), plain(" and "), bold("second")}},
        {"[site](http://jira.example.com)", {link("site", "http://jira.example.com")}},
        {"[run](javascript:alert(1))", {link("run", ""), plain(")")}},
        {"[file](file:///etc/passwd)", {link("file", "")}},
        {"[app](trelliq://open)", {link("app", "")}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChatMarkup::runs(QString::fromUtf8(c.message)), c.runs) << c.message;
}

TEST(ChatMarkup, SocketFailuresAreToldAsNoConnection)
{
    // The match ignores case but needs "error" after "WebSocket"; a message that merely mentions a
    // WebSocket connection does not count.
    EXPECT_TRUE(ChatMarkup::isSocketError(QStringLiteral("WebSocket Error: host not found")));
    EXPECT_TRUE(ChatMarkup::isSocketError(QStringLiteral("websocket error")));
    EXPECT_FALSE(ChatMarkup::isSocketError(QStringLiteral("WebSocket connection failed: none")));
}

TEST(ChatPrompts, ChipsAndTypedMessagesCarryTheIssueData)
{
    const boost::json::value fields = boost::json::parse(R"({"summary":"Login fails","status":{"name":"Open","id":"1"},
        "priority":null,"issuetype":{"name":"Bug","subtask":false,"labels":["a","b"],"count":3}})");
    const QString data = CommonFunctions::chatIssueData(fields);
    // Strings lose their quotes, so the text "1" and the number 3 are written alike, and null is
    // spelled out. Nested objects and arrays keep their brackets.
    EXPECT_EQ(data, QStringLiteral("{summary: Login fails, status: {name: Open, id: 1}, priority: null, "
                                   "issuetype: {name: Bug, subtask: false, labels: [a, b], count: 3}}"));
    model::Fields record;
    record.summary = QStringLiteral("Crash");
    // Fields the record leaves unset still appear, as null.
    EXPECT_EQ(CommonFunctions::chatIssueData(boost::json::value(record.toJson())),
              QStringLiteral("{summary: Crash, status: null, priority: null, issuetype: null}"));

    // Returns the fallback, so the built-in English wording is what gets checked.
    const auto english = [](const QString &, const QString &fallback) { return fallback; };
    const QString summarize = ChatPrompts::chipPrompt(ChatPrompts::Chip::Summarize, english, data);
    EXPECT_TRUE(summarize.startsWith(QStringLiteral("Summarize the Jira ticket.")));
    // The data follows the colon directly, with no space between.
    EXPECT_TRUE(summarize.endsWith(QStringLiteral("next steps :") + data));
    // Returns the key instead, which shows which key was looked up and that a translation wins
    // over the fallback.
    const auto german = [](const QString &key, const QString &) { return QStringLiteral("[%1]").arg(key); };
    EXPECT_EQ(ChatPrompts::chipPrompt(ChatPrompts::Chip::Reply, german, QStringLiteral("{x}")),
              QStringLiteral("[aiGeneratedReplyWithData]{x}"));
    EXPECT_EQ(ChatPrompts::chipText(ChatPrompts::Chip::Enhance).labelKey, QStringLiteral("enhanceDescription"));

    // The typed text is not trimmed: its two spaces plus the one before "and" make three. With
    // false the data is left out, though two trailing spaces remain after "why".
    EXPECT_EQ(ChatPrompts::typedPrompt(QStringLiteral("  "), true, QStringLiteral("{x}")),
              QStringLiteral("   and here the issue data: {x} "));
    EXPECT_EQ(ChatPrompts::typedPrompt(QStringLiteral("why"), false, QStringLiteral("{x}")), QStringLiteral("why  "));
}

TEST(ChatOptionSheet, ServiceDesksOfferInternalAndExternalComments)
{
    const auto english = [](const QString &, const QString &fallback) { return fallback; };
    // Collects the row keys in sheet order, so the comparisons below fix the order as well as the
    // choice of rows.
    const auto keys = [&](bool serviceDesk) {
        QStringList listed;
        for (const QVariant &row : ChatWithAiAdapter::optionRowsFor(serviceDesk, english))
            listed << row.toMap().value(QStringLiteral("key")).toString();
        return listed;
    };
    EXPECT_EQ(keys(false), (QStringList{"editDescription", "appendDescription", "addCommentFromResponse"}));
    EXPECT_EQ(keys(true), (QStringList{"editDescription", "appendDescription", "addInternalCommentFromResponse",
                                       "addExternalCommentFromResponse"}));
    // The description's two rows: the first replaces it, the second appends to it.
    for (const bool serviceDesk : {false, true}) {
        // Both kinds of issue must start with the same two description rows, as they are read by
        // index.
        const QVariantList rows = ChatWithAiAdapter::optionRowsFor(serviceDesk, english);
        EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("flag")), false) << "edit replaces";
        EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("flag")), true) << "append appends";
        EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("action")), QStringLiteral("description"));
    }
    // Row 2 is the first comment row in either list. The meaning of `flag` depends on `action`:
    // for a description it means append, for a comment it means internal.
    const QVariantMap plain = ChatWithAiAdapter::optionRowsFor(false, english).at(2).toMap();
    EXPECT_EQ(plain.value(QStringLiteral("action")), QStringLiteral("comment"));
    EXPECT_EQ(plain.value(QStringLiteral("flag")), false) << "a software issue's comment is no internal note";
    const QVariantMap internal = ChatWithAiAdapter::optionRowsFor(true, english).at(2).toMap();
    EXPECT_EQ(internal.value(QStringLiteral("action")), QStringLiteral("comment"));
    EXPECT_EQ(internal.value(QStringLiteral("flag")), true);
}

} // namespace
