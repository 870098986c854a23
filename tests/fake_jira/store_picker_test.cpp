/*
 * Tests the issue picker and the linking of issues on a fake site with 40 issues. The picker
 * answers with two sections, history first and current search second, and the tests compare the
 * keys in each for different queries, JQL and callers. The last test makes the site refuse links
 * with one issue and counts links afterwards by reading the issues back. Limits come from the
 * constants of the link routes, so expectations move with them.
 */
#include "site_client.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/link_routes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

using fake_jira::FakeJira;
using fake_jira::IssueLinkRoutes;

namespace {

// The count of 40 is used again in the expected "Showing ... of ..." text; change both together.
FakeJira::Options pickerSiteOptions()
{
    FakeJira::Options options;
    options.issues = 40;
    return options;
}

// Keeps the order of the answer, which the sorting check further down depends on.
QStringList pickedKeys(const QJsonObject &section)
{
    QStringList keys;
    for (const QJsonValue &issue : section.value(u"issues").toArray())
        keys << issue.toObject().value(u"key").toString();
    return keys;
}

class StorePickerTest : public ::testing::Test
{
protected:
    FakeJira site{pickerSiteOptions()};
    SiteClient client{site, site.basicAuthorization()};

    void SetUp() override { ASSERT_TRUE(site.start()); }

    QJsonArray sections(const QString &current, const QString &query)
    {
        // Both values go into one arg() call, which fills the markers in a single pass. Chained
        // calls would read the %20 in an encoded query such as SPRINT%20goal as another marker.
        const SiteAnswer answer = client.get(QStringLiteral("/rest/api/2/issue/picker?currentIssueKey=%1&query=%2")
                                                 .arg(current, QString::fromLatin1(QUrl::toPercentEncoding(query))));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json().value(u"sections").toArray();
    }

    // Returns the answer unchecked, since one caller expects a refusal and another a success.
    SiteAnswer link(const QString &inward, const QString &outward)
    {
        const QJsonObject body{{"type", QJsonObject{{"id", "10000"}}},
                               {"inwardIssue", QJsonObject{{"key", inward}}},
                               {"outwardIssue", QJsonObject{{"key", outward}}}};
        return client.post(QStringLiteral("/rest/api/2/issueLink"), QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    // Reads the issue itself, so it counts what was stored and not what the link request claimed.
    int linkCount(const QString &key)
    {
        return client.get(QStringLiteral("/rest/api/2/issue/") + key).json().value(u"fields").toObject()
            .value(u"issuelinks").toArray().size();
    }
};

TEST_F(StorePickerTest, OffersHistoryThenCurrentSearchWithoutTheCurrentIssue)
{
    const QJsonArray all = sections(QStringLiteral("TRL-1"), QString());
    // Fatal, because both sections are read by position below.
    ASSERT_EQ(all.size(), 2);
    const QJsonObject history = all.at(0).toObject();
    const QJsonObject current = all.at(1).toObject();
    EXPECT_EQ(history.value(u"label").toString(), u"History Search");
    EXPECT_EQ(history.value(u"id").toString(), u"hs");
    EXPECT_EQ(current.value(u"label").toString(), u"Current Search");
    EXPECT_EQ(current.value(u"id").toString(), u"cs");
    const QStringList seen = pickedKeys(history);
    EXPECT_FALSE(seen.contains(u"TRL-1"));
    EXPECT_TRUE(seen.contains(u"TRL-2"));
    // TRL-1 takes up a place in the history and is then left out as the current issue, hence one
    // fewer than the limit.
    EXPECT_EQ(seen.size(), IssueLinkRoutes::historySize - 1);
    EXPECT_EQ(pickedKeys(current).size(), IssueLinkRoutes::currentSearchSize);
    // The issues of the history do not count as matches here. TRL-1 is among them, so the total is
    // 40 less the full history size, with no further one taken off.
    EXPECT_EQ(current.value(u"sub").toString(),
              QStringLiteral("Showing %1 of %2 matching issues").arg(IssueLinkRoutes::currentSearchSize).arg(40 - IssueLinkRoutes::historySize));

    const QJsonObject ticket = history.value(u"issues").toArray().at(0).toObject();
    EXPECT_FALSE(ticket.value(u"summaryText").toString().isEmpty());
    EXPECT_TRUE(ticket.value(u"img").toString().startsWith(u'/'));
}

TEST_F(StorePickerTest, AQueryKeepsTheIssuesWhoseKeyOrSummaryHoldsIt)
{
    // Upper and lower case are mixed on purpose: the query must match a summary and, below, a key
    // regardless of case.
    const QJsonArray bySummary = sections(QStringLiteral("TRL-1"), QStringLiteral("SPRINT goal"));
    EXPECT_EQ(pickedKeys(bySummary.at(0).toObject()), QStringList{QStringLiteral("TRL-2")});
    const QJsonArray byKey = sections(QStringLiteral("TRL-2"), QStringLiteral("trl-3"));
    EXPECT_EQ(pickedKeys(byKey.at(0).toObject()), QStringList{QStringLiteral("TRL-3")});
    const QJsonArray none = sections(QStringLiteral("TRL-1"), QStringLiteral("no issue says this"));
    // A query without matches still gets both sections, each with no issues.
    ASSERT_EQ(none.size(), 2);
    EXPECT_TRUE(pickedKeys(none.at(0).toObject()).isEmpty());
    EXPECT_TRUE(pickedKeys(none.at(1).toObject()).isEmpty());
}

TEST_F(StorePickerTest, TheCurrentSearchIsWhatItsJqlFindsForTheCaller)
{
    // Takes the client as a parameter so the same JQL can be run under different logins. The
    // result is the second section, the current search.
    const auto current = [&](SiteClient &as, const QString &jql) {
        const SiteAnswer answer = as.get(QStringLiteral("/rest/api/2/issue/picker?query=&currentJQL=")
                                         + QString::fromLatin1(QUrl::toPercentEncoding(jql)));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return pickedKeys(answer.json().value(u"sections").toArray().at(1).toObject());
    };
    const QString permitted = QStringLiteral("project in projectsWhereUserHasPermission(\"Work on issues\")");
    const QStringList everyone = current(client, permitted);
    ASSERT_EQ(everyone.size(), IssueLinkRoutes::currentSearchSize);
    // Shows that OPS issues are offered to the first login, without which their absence for sam
    // would prove nothing.
    EXPECT_TRUE(std::any_of(everyone.begin(), everyone.end(), [](const QString &key) { return key.startsWith(u"OPS-"); }));

    // sam may not browse OPS: the function leaves its issues out of his picker.
    SiteClient sam(site, "Basic " + QByteArray("sam:sam-password").toBase64());
    const QStringList his = current(sam, permitted + QStringLiteral(" order by key DESC"));
    ASSERT_FALSE(his.isEmpty());
    EXPECT_TRUE(std::none_of(his.begin(), his.end(), [](const QString &key) { return key.startsWith(u"OPS-"); }));
    // Keys order by project, then by number.
    const auto keyBefore = [](const QString &a, const QString &b) {
        // Compares the numbers as integers; as text, TRL-10 would come before TRL-9.
        const QString projectA = a.section(u'-', 0, 0), projectB = b.section(u'-', 0, 0);
        return projectA != projectB ? projectA < projectB : a.section(u'-', 1).toInt() < b.section(u'-', 1).toInt();
    };
    // The query asks for descending keys, so the list read backwards must be ascending.
    EXPECT_TRUE(std::is_sorted(his.rbegin(), his.rend(), keyBefore)) << "in the query's order: " << his.join(u' ').toStdString();

    for (const QString &key : current(client, QStringLiteral("project = TRL")))
        EXPECT_TRUE(key.startsWith(u"TRL-")) << key.toStdString();
    // The JQL decodes to "project =", which lacks a value and so must be refused, not treated as
    // matching nothing.
    const SiteAnswer bad = client.get(QStringLiteral("/rest/api/2/issue/picker?query=&currentJQL=project%20%3D"));
    EXPECT_EQ(bad.status, 400);
}

TEST_F(StorePickerTest, ARefusedIssueFailsItsLinksAndLeavesTheOthers)
{
    // The refusal is set up on this site alone and must come before the request it is to affect.
    IssueLinkRoutes::refuseLinksWith(site, QStringLiteral("TRL-3"));
    const SiteAnswer refused = link(QStringLiteral("TRL-3"), QStringLiteral("TRL-1"));
    EXPECT_EQ(refused.status, 400);
    EXPECT_FALSE(refused.firstError().isEmpty());
    EXPECT_EQ(linkCount(QStringLiteral("TRL-3")), 0);

    const SiteAnswer linked = link(QStringLiteral("TRL-2"), QStringLiteral("TRL-1"));
    EXPECT_EQ(linked.status, 201) << linked.body.toStdString();
    EXPECT_EQ(linkCount(QStringLiteral("TRL-2")), 1);
    // A count of one also shows that the refused link left nothing behind on TRL-1, which was its
    // other end.
    EXPECT_EQ(linkCount(QStringLiteral("TRL-1")), 1);
}

} // namespace
