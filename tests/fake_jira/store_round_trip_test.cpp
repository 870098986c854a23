/*
 * Writes issues and what belongs to them through the REST API of a fake site and reads them back,
 * checking that the store kept what was sent and that each deployment answers in its own shape.
 * Every test runs twice, as Cloud and as Data Center, on a freshly started site with 40 issues.
 * The fixture hides the differences in API version, user references and rich text, so most test
 * bodies are the same for both. Reads go to the site again each time, so an expectation always
 * sees the effect of the request before it.
 */
#include "site_client.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/seed_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

using fake_jira::FakeJira;

namespace {

// One run of the suite: the suffix of the test's name, the kind of site and the API version that
// goes into request paths.
struct Site {
    const char *name;
    FakeJira::Deployment deployment;
    const char *api;
};

// Must match the account ids the site's data gives these users, since Cloud requests name a user
// only by id.
const char *const alexAccountId = "5b109f2e9729b51b54dc274d";
const char *const demoAccountId = "5b10ac8d82e05b22cc7d4ef5";

FakeJira::Options optionsFor(FakeJira::Deployment deployment)
{
    FakeJira::Options options;
    options.deployment = deployment;
    // The error test compares the store's size with this number after its refused requests.
    options.issues = 40;
    return options;
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

class StoreRoundTripTest : public ::testing::TestWithParam<Site>
{
protected:
    FakeJira site{optionsFor(GetParam().deployment)};
    // Built from `site`, so it has to stay declared after it.
    SiteClient client{site, site.basicAuthorization()};

    void SetUp() override { ASSERT_TRUE(site.start()); }

    bool cloud() const { return GetParam().deployment == FakeJira::Deployment::Cloud; }
    // Puts the version of the current run in front, so /issue/TRL-1 becomes
    // /rest/api/3/issue/TRL-1 on Cloud and /rest/api/2/issue/TRL-1 on Data Center.
    QString api(const QString &rest) const { return QStringLiteral("/rest/api/") + QLatin1String(GetParam().api) + rest; }

    // A user as each deployment names one in a request body.
    QJsonObject userRef(const QString &name) const
    {
        if (!cloud())
            return {{"name", name}};
        // Knows two users only: every name other than alex turns into the demo account, so a third
        // user needs an id of its own here.
        return {{"accountId", QLatin1String(name == u"alex" ? alexAccountId : demoAccountId)}};
    }

    // Data Center takes the text as a plain string. Cloud takes a document, here with a single
    // paragraph holding a single text node, so the text should not contain line breaks that need
    // paragraphs of their own.
    QJsonValue richText(const QString &text) const
    {
        if (!cloud())
            return text;
        const QJsonObject paragraph{{"type", "paragraph"}, {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}}};
        return QJsonObject{{"type", "doc"}, {"version", 1}, {"content", QJsonArray{paragraph}}};
    }

    // The query is appended as it stands and has to bring its own question mark. A status other
    // than 200 is reported without ending the test, as the function returns a value.
    QJsonObject issue(const QString &key, const QString &query = {})
    {
        const SiteAnswer answer = client.get(api(QStringLiteral("/issue/") + key + query));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json();
    }
    // Sends a request on each call; a result kept in a variable goes stale after the next change.
    QJsonObject fieldsOf(const QString &key) { return issue(key).value(u"fields").toObject(); }

    // The three fields are inserted last and replace entries of the same name in `more`, so a
    // caller cannot choose another issue type through it. Returns the new key, which is empty if
    // the site refused.
    QString create(const QString &project, const QString &summary, QJsonObject more = {})
    {
        more.insert(QStringLiteral("project"), QJsonObject{{"key", project}});
        more.insert(QStringLiteral("issuetype"), QJsonObject{{"name", "Task"}});
        more.insert(QStringLiteral("summary"), summary);
        const SiteAnswer answer = client.post(api(QStringLiteral("/issue")), json({{"fields", more}}));
        EXPECT_EQ(answer.status, 201) << answer.body.toStdString();
        return answer.json().value(u"key").toString();
    }

    // Checks the status only; a test that needs the text of a refusal posts the transition itself.
    void transition(const QString &key, const QString &id, int expected = 204)
    {
        const SiteAnswer answer =
            client.post(api(QStringLiteral("/issue/%1/transitions").arg(key)), json({{"transition", QJsonObject{{"id", id}}}}));
        EXPECT_EQ(answer.status, expected) << answer.body.toStdString();
    }
};

TEST_P(StoreRoundTripTest, CreatedIssuesAreReadBackEditedAndDeleted)
{
    // Sets one field of each kind: rich text, a list of strings, a number and a list of options.
    // The option is given by its value alone.
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Offline banner hides the toolbar"),
                               {{"description", richText(QStringLiteral("Seen on a tablet."))},
                                {"labels", QJsonArray{"tablet"}},
                                {"customfield_10016", 3},
                                {"customfield_10033", QJsonArray{QJsonObject{{"value", "iOS"}}}}});
    ASSERT_TRUE(key.startsWith(u"TRL-"));

    QJsonObject fields = fieldsOf(key);
    EXPECT_EQ(fields.value(u"summary").toString(), u"Offline banner hides the toolbar");
    EXPECT_EQ(plainTextOf(fields.value(u"description")), u"Seen on a tablet.");
    // Pins the form as well as the text: a string on Data Center, a document on Cloud.
    EXPECT_EQ(fields.value(u"description").isString(), !cloud());
    EXPECT_EQ(fields.value(u"labels").toArray(), QJsonArray{"tablet"});
    EXPECT_EQ(fields.value(u"customfield_10016").toDouble(), 3.0);
    // The request did not contain this id, so the site must have looked the option up by its
    // value.
    EXPECT_EQ(fields.value(u"customfield_10033").toArray().at(0).toObject().value(u"id").toString(), u"10111");
    EXPECT_EQ(fields.value(u"status").toObject().value(u"name").toString(), u"To Do");
    // No reporter was sent; the site takes the user of the login.
    EXPECT_EQ(fields.value(u"reporter").toObject().value(u"displayName").toString(), u"Demo User");

    // Uses both ways of editing in one request: the summary is replaced, while the labels go from
    // tablet to tablet and ui, and then to ui alone.
    const SiteAnswer edited = client.put(api(QStringLiteral("/issue/") + key),
                                         json({{"fields", QJsonObject{{"summary", "Offline banner overlaps the toolbar"}}},
                                               {"update", QJsonObject{{"labels", QJsonArray{QJsonObject{{"add", "ui"}},
                                                                                            QJsonObject{{"remove", "tablet"}}}}}}}));
    EXPECT_EQ(edited.status, 204) << edited.body.toStdString();
    const QJsonObject withHistory = issue(key, QStringLiteral("?expand=changelog"));
    fields = withHistory.value(u"fields").toObject();
    EXPECT_EQ(fields.value(u"summary").toString(), u"Offline banner overlaps the toolbar");
    EXPECT_EQ(fields.value(u"labels").toArray(), QJsonArray{"ui"});
    const QJsonArray histories = withHistory.value(u"changelog").toObject().value(u"histories").toArray();
    // One request makes one history entry however many fields it changes, and creating the issue
    // makes none. Fatal because at(0) follows.
    ASSERT_EQ(histories.size(), 1);
    QStringList changed;
    for (const QJsonValue &item : histories.at(0).toObject().value(u"items").toArray())
        changed << item.toObject().value(u"fieldId").toString();
    // The comparison includes the order: the replaced field first, then the field changed by
    // operations.
    EXPECT_EQ(changed, QStringList({"summary", "labels"}));

    EXPECT_EQ(client.del(api(QStringLiteral("/issue/") + key)).status, 204);
    EXPECT_EQ(client.get(api(QStringLiteral("/issue/") + key)).status, 404);
}

TEST_P(StoreRoundTripTest, TransitionsFollowTheWorkflowFromTheCurrentStatus)
{
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Walk the workflow"));
    // Asks the site on each call, because the list depends on the status the issue has at that
    // moment.
    const auto offered = [&] {
        QStringList ids;
        for (const QJsonValue &t : client.get(api(QStringLiteral("/issue/%1/transitions").arg(key))).json().value(u"transitions").toArray())
            ids << t.toObject().value(u"id").toString();
        return ids;
    };
    // From the first status, 21 is not offered, which makes it the right id for the refusal below.
    EXPECT_EQ(offered(), QStringList({"11", "31"}));

    const SiteAnswer refused =
        client.post(api(QStringLiteral("/issue/%1/transitions").arg(key)), json({{"transition", QJsonObject{{"id", "21"}}}}));
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.firstError(), u"Transition id '21' is not valid for this issue.");

    transition(key, QStringLiteral("11"));
    EXPECT_EQ(fieldsOf(key).value(u"status").toObject().value(u"name").toString(), u"In Progress");
    // 11 has led to the next status, so it is gone from the list and 21 has taken its place.
    EXPECT_EQ(offered(), QStringList({"21", "31"}));

    transition(key, QStringLiteral("31"));
    QJsonObject fields = fieldsOf(key);
    EXPECT_EQ(fields.value(u"status").toObject().value(u"name").toString(), u"Done");
    // The transition was sent without a resolution, so the site sets one itself on reaching Done.
    EXPECT_EQ(fields.value(u"resolution").toObject().value(u"name").toString(), u"Done");
    EXPECT_FALSE(fields.value(u"resolutiondate").isNull());

    transition(key, QStringLiteral("41"));
    fields = fieldsOf(key);
    EXPECT_EQ(fields.value(u"status").toObject().value(u"name").toString(), u"To Do");
    // Reopening must clear the resolution too, or the issue would count as resolved while it is to
    // do.
    EXPECT_TRUE(fields.value(u"resolution").isNull());
}

TEST_P(StoreRoundTripTest, AssigningTakesAUserNullOrTheProjectsDefault)
{
    // Two projects are needed because their defaults for the assignee differ.
    const QString software = create(QStringLiteral("TRL"), QStringLiteral("Assign me"));
    const QString operations = create(QStringLiteral("OPS"), QStringLiteral("Assign me too"));
    // The value may be a string or null. The answer is returned unchecked, as some calls expect a
    // refusal.
    const auto assign = [&](const QString &key, const QJsonValue &who) {
        const QString field = cloud() ? QStringLiteral("accountId") : QStringLiteral("name");
        return client.put(api(QStringLiteral("/issue/%1/assignee").arg(key)), json({{field, who}}));
    };
    const auto assignee = [&](const QString &key) { return fieldsOf(key).value(u"assignee"); };

    // The reference holds a single pair, so its first value is the bare name or account id that
    // this resource expects.
    const QJsonValue alex = userRef(QStringLiteral("alex")).begin().value();
    EXPECT_EQ(assign(software, alex).status, 204);
    EXPECT_EQ(assignee(software).toObject().value(u"displayName").toString(), u"Alex Rivera");

    // A JSON null takes the assignee away, unlike "-1", which asks for the project's default.
    EXPECT_EQ(assign(software, QJsonValue::Null).status, 204);
    EXPECT_TRUE(assignee(software).isNull());

    // The software project's default assignee is its lead; the other project leaves issues unassigned.
    EXPECT_EQ(assign(software, QStringLiteral("-1")).status, 204);
    EXPECT_EQ(assignee(software).toObject().value(u"displayName").toString(), u"Demo User");
    // Gives the issue an assignee first, so that finding none afterwards shows that "-1" removed
    // it.
    assign(operations, alex);
    EXPECT_EQ(assign(operations, QStringLiteral("-1")).status, 204);
    EXPECT_TRUE(assignee(operations).isNull());

    const SiteAnswer unknown = assign(software, QStringLiteral("nobody"));
    EXPECT_EQ(unknown.status, 400);
    // The message stands under the field's name in errors, not in the general list that
    // firstError() is used for elsewhere.
    EXPECT_EQ(unknown.json().value(u"errors").toObject().value(u"assignee").toString(), u"User 'nobody' does not exist.");
}

TEST_P(StoreRoundTripTest, UsersHaveTheShapeOfTheDeployment)
{
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Shapes"));
    const QJsonObject reporter = fieldsOf(key).value(u"reporter").toObject();
    const QJsonObject myself = client.get(api(QStringLiteral("/myself"))).json();
    // An empty body adds the caller. The creator already watches, so the first watcher read next
    // is the demo user in any case.
    client.post(api(QStringLiteral("/issue/%1/watchers").arg(key)), QByteArray());
    const QJsonObject watcher =
        client.get(api(QStringLiteral("/issue/%1/watchers").arg(key))).json().value(u"watchers").toArray().at(0).toObject();
    // The same user as seen through three resources, so a route that builds users in its own way
    // would show up here.
    for (const QJsonObject &user : {reporter, myself, watcher}) {
        EXPECT_EQ(user.contains(u"accountId"), cloud());
        EXPECT_EQ(user.contains(u"name"), !cloud());
        EXPECT_EQ(user.contains(u"key"), !cloud());
        // On Data Center the user's address carries the user name, on Cloud it must not.
        EXPECT_EQ(user.value(u"self").toString().contains(u"username=demo"), !cloud()) << user.value(u"self").toString().toStdString();
    }
}

TEST_P(StoreRoundTripTest, CommentsAndWorklogsAreReadBack)
{
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Talk about it"));
    const SiteAnswer added = client.post(api(QStringLiteral("/issue/%1/comment").arg(key)),
                                         json({{"body", richText(QStringLiteral("Reproduced with 2.3.1"))}}));
    ASSERT_EQ(added.status, 201) << added.body.toStdString();
    // Kept for the edit and the deletion below, which name the comment by id.
    const QString commentId = added.json().value(u"id").toString();

    const QJsonObject comments = client.get(api(QStringLiteral("/issue/%1/comment").arg(key))).json();
    EXPECT_EQ(comments.value(u"total").toInt(), 1);
    EXPECT_EQ(plainTextOf(comments.value(u"comments").toArray().at(0).toObject().value(u"body")), u"Reproduced with 2.3.1");
    // The rendered form is HTML on both deployments, with the plain text wrapped in a paragraph,
    // whatever form the body was sent in.
    const QJsonObject rendered = issue(key, QStringLiteral("?expand=renderedFields")).value(u"renderedFields").toObject();
    EXPECT_EQ(rendered.value(u"comment").toObject().value(u"comments").toArray().at(0).toObject().value(u"body").toString(),
              u"<p>Reproduced with 2.3.1</p>");

    // An edited comment is answered with 200, a deleted one with 204.
    EXPECT_EQ(client.put(api(QStringLiteral("/issue/%1/comment/%2").arg(key, commentId)),
                         json({{"body", richText(QStringLiteral("Reproduced with 2.3.2"))}})).status, 200);
    // Read through the issue's comment field this time, so the comment resource and the issue have
    // to agree.
    EXPECT_EQ(plainTextOf(fieldsOf(key).value(u"comment").toObject().value(u"comments").toArray().at(0).toObject().value(u"body")),
              u"Reproduced with 2.3.2");
    EXPECT_EQ(client.del(api(QStringLiteral("/issue/%1/comment/%2").arg(key, commentId))).status, 204);
    EXPECT_EQ(fieldsOf(key).value(u"comment").toObject().value(u"total").toInt(), 0);

    // Sent as text, and expected back as seconds too: 1h 30m is 90 minutes, or 5400 seconds.
    const SiteAnswer logged = client.post(api(QStringLiteral("/issue/%1/worklog").arg(key)),
                                          json({{"timeSpent", "1h 30m"}, {"started", "2024-03-10T08:00:00.000+0000"}}));
    ASSERT_EQ(logged.status, 201) << logged.body.toStdString();
    const QJsonObject worklogs = client.get(api(QStringLiteral("/issue/%1/worklog").arg(key))).json();
    EXPECT_EQ(worklogs.value(u"total").toInt(), 1);
    const QJsonObject worklog = worklogs.value(u"worklogs").toArray().at(0).toObject();
    EXPECT_EQ(worklog.value(u"timeSpentSeconds").toInt(), 5400);
    EXPECT_EQ(worklog.value(u"timeSpent").toString(), u"1h 30m");
    // The issue's total equals the one worklog, because the new issue had no time logged before.
    EXPECT_EQ(fieldsOf(key).value(u"timespent").toInt(), 5400);

    // An empty plain string is sent on both deployments, also where a document is the usual form;
    // either way it is refused.
    const SiteAnswer empty = client.post(api(QStringLiteral("/issue/%1/comment").arg(key)), json({{"body", ""}}));
    EXPECT_EQ(empty.status, 400);
}

TEST_P(StoreRoundTripTest, WatchersAndVotesCountTheCaller)
{
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Watch and vote"));
    // Asks anew on each call, so the counts follow the additions and removals.
    const auto watches = [&] { return client.get(api(QStringLiteral("/issue/%1/watchers").arg(key))).json(); };
    // The creator watches at once.
    EXPECT_EQ(watches().value(u"watchCount").toInt(), 1);
    EXPECT_TRUE(watches().value(u"isWatching").toBool());

    // The watcher is a bare JSON string.
    const QByteArray alex = '"' + (cloud() ? QByteArray(alexAccountId) : QByteArray("alex")) + '"';
    EXPECT_EQ(client.post(api(QStringLiteral("/issue/%1/watchers").arg(key)), alex).status, 204);
    EXPECT_EQ(watches().value(u"watchCount").toInt(), 2);
    // A removal names the user in the query, not in the body, with a parameter that depends on the
    // deployment.
    const QString parameter = cloud() ? QStringLiteral("accountId=%1").arg(QLatin1String(demoAccountId)) : QStringLiteral("username=demo");
    EXPECT_EQ(client.del(api(QStringLiteral("/issue/%1/watchers?%2").arg(key, parameter))).status, 204);
    EXPECT_FALSE(watches().value(u"isWatching").toBool());
    // One watcher is left: the user added above stays, and only the caller was removed.
    EXPECT_EQ(fieldsOf(key).value(u"watches").toObject().value(u"watchCount").toInt(), 1);

    // The reporter may not vote on their own issue; anyone else may.
    const SiteAnswer own = client.post(api(QStringLiteral("/issue/%1/votes").arg(key)), QByteArray());
    // The refusal is a 404, although the issue exists and can be read by the caller.
    EXPECT_EQ(own.status, 404);
    EXPECT_EQ(own.firstError(), u"You cannot vote for an issue you have reported.");
    // A second login on the same site, so both clients act on one store.
    SiteClient sam(site, "Basic " + QByteArray("sam:sam-password").toBase64());
    EXPECT_EQ(sam.post(api(QStringLiteral("/issue/%1/votes").arg(key)), QByteArray()).status, 204);
    const QJsonObject votes = sam.get(api(QStringLiteral("/issue/%1/votes").arg(key))).json();
    EXPECT_EQ(votes.value(u"votes").toInt(), 1);
    EXPECT_TRUE(votes.value(u"hasVoted").toBool());
    // The same vote seen by the other login: the count is shared, but hasVoted speaks of whoever
    // asks.
    EXPECT_FALSE(fieldsOf(key).value(u"votes").toObject().value(u"hasVoted").toBool());
    EXPECT_EQ(sam.del(api(QStringLiteral("/issue/%1/votes").arg(key))).status, 204);
    EXPECT_EQ(fieldsOf(key).value(u"votes").toObject().value(u"votes").toInt(), 0);
}

// In the request the inward issue is the one that blocks. Reading it shows the other end as
// outwardIssue with the outward wording, and reading the blocked issue shows the reverse, so
// swapping the two names turns the meaning round.
TEST_P(StoreRoundTripTest, ALinkShowsOnBothIssuesWithItsOwnWording)
{
    const QString blocker = create(QStringLiteral("TRL"), QStringLiteral("Blocker"));
    const QString blocked = create(QStringLiteral("TRL"), QStringLiteral("Blocked"));
    const SiteAnswer linked = client.post(api(QStringLiteral("/issueLink")),
                                          json({{"type", QJsonObject{{"name", "Blocks"}}},
                                                {"inwardIssue", QJsonObject{{"key", blocker}}},
                                                {"outwardIssue", QJsonObject{{"key", blocked}}}}));
    ASSERT_EQ(linked.status, 201) << linked.body.toStdString();

    const QJsonObject fromSide = fieldsOf(blocker).value(u"issuelinks").toArray().at(0).toObject();
    EXPECT_EQ(fromSide.value(u"outwardIssue").toObject().value(u"key").toString(), blocked);
    EXPECT_EQ(fromSide.value(u"type").toObject().value(u"outward").toString(), u"blocks");
    const QJsonObject toSide = fieldsOf(blocked).value(u"issuelinks").toArray().at(0).toObject();
    EXPECT_EQ(toSide.value(u"inwardIssue").toObject().value(u"key").toString(), blocker);
    EXPECT_EQ(toSide.value(u"type").toObject().value(u"inward").toString(), u"is blocked by");

    // The id is taken from one side only; deleting it has to clear the link from both issues.
    EXPECT_EQ(client.del(api(QStringLiteral("/issueLink/") + fromSide.value(u"id").toString())).status, 204);
    EXPECT_TRUE(fieldsOf(blocker).value(u"issuelinks").toArray().isEmpty());
    EXPECT_TRUE(fieldsOf(blocked).value(u"issuelinks").toArray().isEmpty());

    const SiteAnswer unknownType = client.post(api(QStringLiteral("/issueLink")),
                                               json({{"type", QJsonObject{{"name", "Haunts"}}},
                                                     {"outwardIssue", QJsonObject{{"key", blocker}}},
                                                     {"inwardIssue", QJsonObject{{"key", blocked}}}}));
    // Both issues exist, so the refusal is due to the link type.
    EXPECT_EQ(unknownType.status, 404);
}

TEST_P(StoreRoundTripTest, EditsTransitionsAndAssignmentsAreTheIssuesHistory)
{
    // Three separate requests follow, each of a different kind, so the history should have three
    // entries of one item each.
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Keep a record"));
    EXPECT_EQ(client.put(api(QStringLiteral("/issue/") + key), json({{"fields", QJsonObject{{"summary", "Keep the record"}}}})).status, 204);
    transition(key, QStringLiteral("11"));
    const QString field = cloud() ? QStringLiteral("accountId") : QStringLiteral("name");
    EXPECT_EQ(client.put(api(QStringLiteral("/issue/%1/assignee").arg(key)), json({{field, userRef(QStringLiteral("alex")).begin().value()}})).status, 204);

    // A local type without comparison operators, which is why `same` compares the members itself.
    struct Item {
        QString field;
        QString from;
        QString to;
    };
    // Oldest change first. The issue had no assignee, so the old value reads as an empty string,
    // and Qt treats that as equal to a null QString.
    const QList<Item> expected{{"summary", "Keep a record", "Keep the record"},
                               {"status", "To Do", "In Progress"},
                               {"assignee", QString(), "Alex Rivera"}};
    // Flattens the entries into their items and checks on the way that each entry was made by the
    // user of the login.
    const auto itemsOf = [](const QJsonArray &histories) {
        QList<Item> items;
        for (const QJsonValue &history : histories) {
            EXPECT_EQ(history.toObject().value(u"author").toObject().value(u"displayName").toString(), u"Demo User");
            for (const QJsonValue &item : history.toObject().value(u"items").toArray()) {
                const QJsonObject change = item.toObject();
                items << Item{change.value(u"fieldId").toString(), change.value(u"fromString").toString(), change.value(u"toString").toString()};
            }
        }
        return items;
    };
    const auto same = [](const QList<Item> &a, const QList<Item> &b) {
        // The form with both end iterators returns false for lists of different length instead of
        // reading past the shorter one.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Item &x, const Item &y) {
            return x.field == y.field && x.from == y.from && x.to == y.to;
        });
    };
    const QJsonArray histories = issue(key, QStringLiteral("?expand=changelog")).value(u"changelog").toObject().value(u"histories").toArray();
    EXPECT_EQ(histories.size(), 3);
    EXPECT_TRUE(same(itemsOf(histories), expected));

    // Cloud also pages the history on its own resource.
    const QString paged = api(QStringLiteral("/issue/%1/changelog?maxResults=2").arg(key));
    // Data Center has no such resource, so its run ends with the 404.
    if (!cloud()) {
        EXPECT_EQ(client.get(paged).status, 404);
        return;
    }
    // Three entries in pages of two: the first page holds two and is not the last, the second
    // starts at index 2 and holds the one left.
    const QJsonObject first = client.get(paged).json();
    EXPECT_EQ(first.value(u"total").toInt(), 3);
    EXPECT_FALSE(first.value(u"isLast").toBool());
    const QJsonObject second = client.get(paged + QStringLiteral("&startAt=2")).json();
    EXPECT_TRUE(second.value(u"isLast").toBool());
    // Joined, the pages must equal the history that came with the issue, so no entry is lost or
    // repeated at the page boundary.
    QJsonArray both = first.value(u"values").toArray();
    for (const QJsonValue &history : second.value(u"values").toArray())
        both.append(history);
    EXPECT_TRUE(same(itemsOf(both), expected));
}

TEST_P(StoreRoundTripTest, RemoteLinksAreAddedReadBackChangedAndDeleted)
{
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Point elsewhere"));
    const QString links = api(QStringLiteral("/issue/%1/remotelink").arg(key));
    // Leaves globalId out of the body when none is given, instead of sending an empty one.
    const auto linkBody = [](const QString &url, const QString &title, const QString &globalId = {}) {
        QJsonObject body{{"object", QJsonObject{{"url", url}, {"title", title}}}};
        if (!globalId.isEmpty())
            body.insert(QStringLiteral("globalId"), globalId);
        return json(body);
    };
    // Lists the links in the site's order, so the checks below also show that a change leaves a
    // link in its place.
    const auto titles = [&] {
        QStringList shown;
        for (const QJsonValue &link : client.get(links).array())
            shown << link.toObject().value(u"object").toObject().value(u"title").toString();
        return shown;
    };

    const SiteAnswer added = client.post(links, linkBody(QStringLiteral("https://example.com/doc"), QStringLiteral("Docs")));
    ASSERT_EQ(added.status, 201) << added.body.toStdString();
    // The id comes as a JSON number, while the paths below need it as text.
    const QString id = QString::number(added.json().value(u"id").toInteger());
    EXPECT_TRUE(added.json().value(u"self").toString().endsWith(QStringLiteral("/remotelink/") + id));
    ASSERT_EQ(client.post(links, linkBody(QStringLiteral("https://ci.example.com/1"), QStringLiteral("Build"), QStringLiteral("ci=1"))).status, 201);
    EXPECT_EQ(titles(), QStringList({"Docs", "Build"}));

    // The same global id changes that link rather than adding one.
    EXPECT_EQ(client.post(links, linkBody(QStringLiteral("https://ci.example.com/1"), QStringLiteral("Build 2"), QStringLiteral("ci=1"))).status, 200);
    // Here the link is named by its own id. It was made without a global id, so the global id
    // cannot be used to reach it.
    EXPECT_EQ(client.put(links + u'/' + id, linkBody(QStringLiteral("https://example.com/doc"), QStringLiteral("Guide"))).status, 204);
    EXPECT_EQ(titles(), QStringList({"Guide", "Build 2"}));
    EXPECT_EQ(client.get(links + u'/' + id).json().value(u"object").toObject().value(u"url").toString(), u"https://example.com/doc");

    // The URL alone is not enough; the message is found under the name of the missing member.
    const SiteAnswer untitled = client.post(links, json({{"object", QJsonObject{{"url", "https://example.com"}}}}));
    EXPECT_EQ(untitled.status, 400);
    EXPECT_EQ(untitled.json().value(u"errors").toObject().value(u"title").toString(), u"'title' is required.");

    EXPECT_EQ(client.del(links + u'/' + id).status, 204);
    // Deletes by global id instead. The equals sign in ci=1 is written %3D so that it is read as
    // part of the value.
    EXPECT_EQ(client.del(links + QStringLiteral("?globalId=ci%3D1")).status, 204);
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_EQ(client.get(links + u'/' + id).status, 404);
    // A second deletion is refused like a read of the missing link, not accepted as already done.
    EXPECT_EQ(client.del(links + u'/' + id).status, 404);
}

TEST_P(StoreRoundTripTest, ComponentsAndVersionsAreTheProjectsAndIssuesCarryThem)
{
    // The component names its project by key, the version further down by numeric id; the issue
    // made in TRL can use both, so they mean the same project.
    const SiteAnswer component = client.post(api(QStringLiteral("/component")), R"({"name":"Payments","project":"TRL"})");
    ASSERT_EQ(component.status, 201) << component.body.toStdString();
    const QString componentId = component.json().value(u"id").toString();
    const SiteAnswer version = client.post(api(QStringLiteral("/version")), R"({"name":"2.0","projectId":10000})");
    ASSERT_EQ(version.status, 201) << version.body.toStdString();
    const QString versionId = version.json().value(u"id").toString();

    // Refers to the component by name and to the version by id. The checks then read the other
    // half of each, its id or its name, which the site has to fill in.
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Card payments time out"),
                               {{"components", QJsonArray{QJsonObject{{"name", "Payments"}}}},
                                {"fixVersions", QJsonArray{QJsonObject{{"id", versionId}}}}});
    QJsonObject fields = fieldsOf(key);
    EXPECT_EQ(fields.value(u"components").toArray().at(0).toObject().value(u"id").toString(), componentId);
    EXPECT_EQ(fields.value(u"fixVersions").toArray().at(0).toObject().value(u"name").toString(), u"2.0");
    const QJsonObject meta = client.get(api(QStringLiteral("/issue/%1/editmeta").arg(key))).json();
    QStringList offered;
    for (const QJsonValue &value : meta.value(u"fields").toObject().value(u"components").toObject().value(u"allowedValues").toArray())
        offered << value.toObject().value(u"name").toString();
    // The new component is offered next to the two the project already had, so the choices come
    // from the project's current list.
    EXPECT_EQ(offered, QStringList({"Backend", "Mobile", "Payments"}));

    // Returns the keys found, or the error text as the only element if the search was refused. One
    // comparison can then expect either outcome, and a refusal is not mistaken for an empty
    // result.
    const auto found = [&](const QString &jql) {
        // The two deployments are searched under different paths.
        const QString path = cloud() ? QStringLiteral("/search/jql") : QStringLiteral("/search");
        const SiteAnswer answer = client.get(api(path + QStringLiteral("?fields=key&jql=") + QString::fromLatin1(QUrl::toPercentEncoding(jql))));
        QStringList keys;
        for (const QJsonValue &issue : answer.json().value(u"issues").toArray())
            keys << issue.toObject().value(u"key").toString();
        return answer.status == 200 ? keys : QStringList{answer.firstError()};
    };
    EXPECT_EQ(found(QStringLiteral("component = Payments AND fixVersion = \"2.0\"")), QStringList{key});
    EXPECT_EQ(client.get(api(QStringLiteral("/component/%1/relatedIssueCounts").arg(componentId))).json().value(u"issueCount").toInt(), 1);

    // A renamed component is renamed on its issues; a deleted version leaves them.
    ASSERT_EQ(client.put(api(QStringLiteral("/component/") + componentId), R"({"name":"Billing"})").status, 200);
    EXPECT_EQ(fieldsOf(key).value(u"components").toArray().at(0).toObject().value(u"name").toString(), u"Billing");
    EXPECT_EQ(found(QStringLiteral("component = Billing")), QStringList{key});
    // After the renaming the old name is an error in a query, not a condition that matches
    // nothing.
    EXPECT_EQ(found(QStringLiteral("component = Payments")), QStringList{"The value 'Payments' does not exist for the field 'component'."});
    EXPECT_EQ(client.del(api(QStringLiteral("/version/") + versionId)).status, 204);
    // The version was the only one on the issue, so its deletion leaves an empty list.
    EXPECT_TRUE(fieldsOf(key).value(u"fixVersions").toArray().isEmpty());

    // Only the project's own can be set; a removal may name one.
    const SiteAnswer unknown = client.put(api(QStringLiteral("/issue/") + key),
                                          json({{"fields", QJsonObject{{"components", QJsonArray{QJsonObject{{"name", "Nope"}}}}}}}));
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.json().value(u"errors").toObject().value(u"components").toString(), u"Component name 'Nope' is not valid");
    // Uses the removal operation with the name the component has now; its old name is no longer
    // known.
    const SiteAnswer removed = client.put(api(QStringLiteral("/issue/") + key),
                                          json({{"update", QJsonObject{{"components", QJsonArray{QJsonObject{{"remove", QJsonObject{{"name", "Billing"}}}}}}}}}));
    EXPECT_EQ(removed.status, 204) << removed.body.toStdString();
    EXPECT_TRUE(fieldsOf(key).value(u"components").toArray().isEmpty());
    // The component itself still exists, so its count can be asked for and has dropped from 1 to
    // 0.
    EXPECT_EQ(client.get(api(QStringLiteral("/component/%1/relatedIssueCounts").arg(componentId))).json().value(u"issueCount").toInt(), 0);
}

TEST_P(StoreRoundTripTest, TheIssuesWebPageIsShownToWhoMayBrowseIt)
{
    // The summary and the description contain characters with a meaning in HTML, to show that the
    // page escapes them in the title and in the text.
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("Tap <b>twice</b> & wait"),
                               {{"description", richText(QStringLiteral("Seen on <phones>."))}});
    const SiteAnswer page = client.get(QStringLiteral("/browse/") + key);
    ASSERT_EQ(page.status, 200);
    const QString html = QString::fromUtf8(page.body);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>[%1] Tap &lt;b&gt;twice&lt;/b&gt; &amp; wait - Jira</title>").arg(key))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<dd id=\"status-val\">To Do</dd>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<dd id=\"reporter-val\">Demo User</dd>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Seen on &lt;phones&gt;."))) << html.toStdString();
    // Together with the check above: the description appears escaped and nowhere in raw form.
    EXPECT_FALSE(html.contains(QStringLiteral("<phones>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<header id=\"header\"")) && html.contains(QStringLiteral("<footer id=\"footer\"")))
        << "Jira's frame around the issue";

    // No login: the sign-in page, which comes back here; hidden or unknown issues: Jira's 404 page.
    SiteClient visitor(site, {});
    const SiteAnswer anonymous = visitor.get(QStringLiteral("/browse/") + key);
    // This is the status of the sign-in page the client ended up on, so the checks that follow are
    // what tell it from the issue's page.
    EXPECT_EQ(anonymous.status, 200);
    EXPECT_FALSE(QString::fromUtf8(anonymous.body).contains(key));
    // Fatal because last() must not be called on an empty list.
    ASSERT_FALSE(site.requestsTo(QStringLiteral("/login.jsp")).isEmpty()) << "the visitor was not sent to sign in";
    EXPECT_EQ(site.requestsTo(QStringLiteral("/login.jsp")).last().queryValue(QStringLiteral("os_destination")),
              QStringLiteral("/browse/") + key);
    const FakeJira::Login &sam = site.restrictedLogin();
    SiteClient restricted(site, "Basic " + (sam.username + u':' + sam.password).toUtf8().toBase64());
    // The issue exists, yet this login gets the same 404 as for an unknown key, so the status does
    // not reveal it.
    EXPECT_EQ(restricted.get(QStringLiteral("/browse/OPS-1")).status, 404);
    // The same login can open the TRL issue, so the 404 above is about the project and not about
    // the login.
    EXPECT_EQ(restricted.get(QStringLiteral("/browse/") + key).status, 200);
    EXPECT_EQ(client.get(QStringLiteral("/browse/TRL-99999")).status, 404);
}

TEST_P(StoreRoundTripTest, AttachmentsKeepTheirBytes)
{
    const QString key = create(QStringLiteral("TRL"), QStringLiteral("With a screenshot"));
    const fake_jira::SeedFiles::File png = fake_jira::SeedFiles::sample(0);
    // Must not occur inside the file's bytes, or the part would end early.
    const QByteArray boundary = "trelliq-boundary";
    // Built by hand: a delimiter line, the part's headers, an empty line, the raw bytes, then the
    // delimiter again with two closing hyphens. Lines end in \r\n, and the line break before the
    // last delimiter does not belong to the file; without it the delimiter would not be
    // recognised.
    const QByteArray body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"shot.png\"\r\n"
                            "Content-Type: image/png\r\n\r\n" + png.bytes + "\r\n--" + boundary + "--\r\n";
    // The boundary in the content type has to be the one used in the body. The extra header is
    // needed too, as the last request of this test shows.
    const SiteAnswer uploaded = client.send("POST", api(QStringLiteral("/issue/%1/attachments").arg(key)), body,
                                            "multipart/form-data; boundary=" + boundary, {{"X-Atlassian-Token", "nocheck"}});
    ASSERT_EQ(uploaded.status, 200) << uploaded.body.toStdString();
    EXPECT_EQ(uploaded.array().at(0).toObject().value(u"filename").toString(), u"shot.png");

    const QJsonObject attachment = fieldsOf(key).value(u"attachment").toArray().at(0).toObject();
    // The size must be that of the file alone, without the multipart lines around it.
    EXPECT_EQ(attachment.value(u"size").toInt(), png.bytes.size());
    EXPECT_EQ(attachment.value(u"mimeType").toString(), u"image/png");
    const QString content = attachment.value(u"content").toString();
    // Fatal because the base address is cut off by its length below, which only gives a path if
    // the address really starts with it.
    ASSERT_TRUE(content.startsWith(site.baseUrl().toString())) << content.toStdString();
    const SiteAnswer download = client.get(content.mid(site.baseUrl().toString().size()));
    EXPECT_EQ(download.body, png.bytes);
    // Checks for the PNG signature, so the sample is known to be an image. Its \r\n pair would
    // also be damaged by a conversion of line endings.
    EXPECT_TRUE(download.body.startsWith("\x89PNG\r\n\x1a\n"));

    // The same upload without the token header, so the missing header is the only reason for the
    // 403.
    const SiteAnswer withoutToken = client.send("POST", api(QStringLiteral("/issue/%1/attachments").arg(key)), body,
                                                "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(withoutToken.status, 403);
}

// A table of requests that must all be refused with 400 in one common shape. Because several of
// them try to create an issue, the test ends by checking that the store still has its original
// number.
TEST_P(StoreRoundTripTest, BadInputGetsJirasErrorShapes)
{
    struct Case {
        const char *what;
        QByteArray method;
        QString path;
        QByteArray body;
        const char *errorField; ///< null: the message is in errorMessages
        // With no message given, the case only requires that some general message is present.
        const char *message;
    };
    // A fragment without braces, to be placed inside a fields object. Its project and issue type
    // are valid, so the error comes from what the case adds or leaves out.
    const QByteArray task = R"("project":{"key":"TRL"},"issuetype":{"name":"Task"})";
    const Case cases[] = {
        {"malformed JSON", "POST", QStringLiteral("/issue"), R"({"fields": {"summary": )", nullptr, nullptr},
        {"no fields", "POST", QStringLiteral("/issue"), R"({"update":{}})", nullptr, nullptr},
        {"unknown project", "POST", QStringLiteral("/issue"), R"({"fields":{"project":{"key":"NOPE"},"summary":"x"}})",
         "project", "Specify a valid project ID or key"},
        {"no summary", "POST", QStringLiteral("/issue"), "{\"fields\":{" + task + "}}", "summary",
         "You must specify a summary of the issue."},
        {"unknown field", "POST", QStringLiteral("/issue"), "{\"fields\":{" + task + R"(,"summary":"x","colour":"red"}})",
         "colour", "Field 'colour' cannot be set. It is not on the appropriate screen, or unknown."},
        {"label with a blank", "PUT", QStringLiteral("/issue/TRL-1"), R"({"fields":{"labels":["two words"]}})", "labels",
         "The label 'two words' contains spaces which is invalid."},
        {"status by edit", "PUT", QStringLiteral("/issue/TRL-1"), R"({"fields":{"status":{"id":"3"}}})", "status",
         "Field 'status' cannot be set. It is not on the appropriate screen, or unknown."},
        {"option that does not exist", "PUT", QStringLiteral("/issue/TRL-1"),
         R"({"fields":{"customfield_10032":{"value":"Apocalyptic"}}})", "customfield_10032", "Option value 'Apocalyptic' is not valid"},
        {"worklog without time", "POST", QStringLiteral("/issue/TRL-1/worklog"), R"({"comment":"x"})", "timeLogged",
         "You must indicate the time spent working."},
        {"transition of another shape", "POST", QStringLiteral("/issue/TRL-1/transitions"), R"([1,2])", nullptr,
         "Transition id '' is not valid for this issue."},
    };
    for (const Case &c : cases) {
        // Names the case in the failures reported below, which would otherwise look alike for
        // every row.
        SCOPED_TRACE(c.what);
        const SiteAnswer answer = client.send(c.method, api(c.path), c.body);
        EXPECT_EQ(answer.status, 400) << answer.body.toStdString();
        const QJsonObject error = answer.json();
        // Both members must be there with the right type, whichever of them holds the message.
        // Fatal, since the checks after it read from them.
        ASSERT_TRUE(error.value(u"errorMessages").isArray()) << answer.body.toStdString();
        ASSERT_TRUE(error.value(u"errors").isObject());
        // Chooses where to look: under the named field, in the general messages with a fixed text,
        // or just for any general message.
        if (c.errorField)
            EXPECT_EQ(error.value(u"errors").toObject().value(QLatin1String(c.errorField)).toString(), QLatin1String(c.message));
        else if (c.message)
            EXPECT_EQ(answer.firstError(), QLatin1String(c.message));
        else
            EXPECT_FALSE(answer.firstError().isEmpty());
    }
    // Nothing half-made was kept.
    EXPECT_EQ(site.seed()->issues.size(), 40u);
}

// Pairs each deployment with the API version its requests use. The label is used as the test's
// suffix, so it may hold only letters, digits and underscores and must differ for each entry.
INSTANTIATE_TEST_SUITE_P(Deployments, StoreRoundTripTest,
                         ::testing::Values(Site{"Cloud", FakeJira::Deployment::Cloud, "3"},
                                           Site{"DataCenter", FakeJira::Deployment::DataCenter, "2"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
