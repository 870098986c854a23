/*
 * Fills the ${...} placeholders of a canned response's HTML from an issue's values and key, and
 * compares the whole result. One set of values runs through a table of templates; a second test
 * uses values that look like a placeholder or like markup. Together they hold the filler to one
 * pass over the template, with values escaped as they go in.
 */
#include "screens/comments_screen/bloc/canned_placeholders.h"

#include <gtest/gtest.h>

using comments::CannedIssueValues;
using comments::fillCannedPlaceholders;

namespace {

TEST(CannedPlaceholders, EachKnownPlaceholderIsFilledEscapedAndTheRestStays)
{
    CannedIssueValues values;
    // The spaces must go: the name comes out as jdoe both in the link's address and in its text.
    values.reporterName = QStringLiteral("  jdoe ");
    values.summary = QStringLiteral("Printer <b>jam</b>");
    values.description = QStringLiteral("no description");
    values.status = QStringLiteral("Waiting & seeing");
    values.resolution = QStringLiteral("Unresolved");
    values.requestUrl = QStringLiteral("https://jira.example.com/browse/SD-1");
    struct Case
    {
        const char *name;
        QString html;
        QString filled;
    };
    // With these values request.details becomes empty text, while an unknown placeholder, or one
    // without its closing brace, stays as written.
    const Case cases[] = {
        {"twice", QStringLiteral("${issue.key}/${issue.key}"), QStringLiteral("SD-1/SD-1")},
        {"unknown", QStringLiteral("${issue.priority} ${issue"), QStringLiteral("${issue.priority} ${issue")},
        {"reporter", QStringLiteral("Hi ${issue.reporter.name}"),
         QStringLiteral("Hi <a href=\"/secure/ViewProfile.jspa?name=jdoe\" >jdoe</a>")},
        {"no resolution or description", QStringLiteral("${issue.resolution}: ${issue.description}"),
         QStringLiteral("Unresolved: no description")},
        {"escaping", QStringLiteral("${issue.summary} / ${request.status}"),
         QStringLiteral("Printer &lt;b&gt;jam&lt;/b&gt; / Waiting &amp; seeing")},
        {"url and details", QStringLiteral("${request.url}[${request.details}]"),
         QStringLiteral("https://jira.example.com/browse/SD-1[]")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fillCannedPlaceholders(c.html, values, QStringLiteral("SD-1")), c.filled);
    }
}

TEST(CannedPlaceholders, AValueNamingAPlaceholderIsNotFilledAgain)
{
    CannedIssueValues values;
    values.summary = QStringLiteral("${issue.reporter.name}");
    // The name goes into a quoted attribute as well as into text, so its quote has to be escaped
    // along with the angle brackets; left bare it would end the address early.
    values.reporterName = QStringLiteral("\"><img src=x>");
    EXPECT_EQ(fillCannedPlaceholders(QStringLiteral("${issue.summary}"), values, QStringLiteral("SD-1")),
              QStringLiteral("${issue.reporter.name}"));
    EXPECT_EQ(fillCannedPlaceholders(QStringLiteral("${issue.reporter.name}"), values, QStringLiteral("SD-1")),
              QStringLiteral("<a href=\"/secure/ViewProfile.jspa?name=&quot;&gt;&lt;img src=x&gt;\" >"
                             "&quot;&gt;&lt;img src=x&gt;</a>"));
}

} // namespace
