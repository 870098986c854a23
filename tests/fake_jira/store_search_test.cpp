/*
 * Checks a fake Jira site's search, filters, boards, queues, login and faults by sending it
 * requests and comparing the answers with its seeded store or with an equivalent query. A test
 * picks options for the deployment under test, starts its own site, and only then builds a
 * SiteClient for the user it acts as. Expected keys come from walking the store directly, so the
 * query engine is not checked against itself there; where two queries should mean the same, their
 * results are compared. The suite is instantiated for Cloud with API version 3 and Data Center
 * with version 2, and the fixture hides how their search addresses and paging differ.
 */
#include "site_client.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/filter_seed.h"
#include "support/fake_jira/saved_filters.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

using fake_jira::FakeJira;
using fake_jira::FakeResponse;
using fake_jira::Fault;

namespace {

// The parameter of the suite: one value makes one run of each test, and the fixture reads it
// through GetParam().
struct SearchSite {
    const char *name;
    FakeJira::Deployment deployment;
    // The version segment of the address, kept as text because it is pasted between "/rest/api/"
    // and the rest of the path.
    const char *api;
};

// Options not set here keep their defaults. The issue count has to be exact, since tests compare
// totals such as 1000, 200 and 120 with it.
FakeJira::Options optionsFor(FakeJira::Deployment deployment, int issues)
{
    FakeJira::Options options;
    options.deployment = deployment;
    options.issues = issues;
    return options;
}

// JQL holds spaces, quotes and equals signs that would break a query string, so all but letters,
// digits and - . _ ~ is escaped: "key = TRL-1" becomes "key%20%3D%20TRL-1". The result is plain
// ASCII, so reading it as Latin-1 loses nothing.
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The keys of the store's issues that `keep` accepts, in store order: what a search must find.
QStringList storeKeys(FakeJira &site, const std::function<bool(const boost::json::object &fields)> &keep)
{
    QStringList keys;
    for (const auto &issue : site.seed()->issues) {
        // The predicate sees only the issue's fields, not its key, which is why callers select by
        // the project field rather than by a key prefix.
        if (keep(issue.at("fields").as_object()))
            keys << QString::fromUtf8(issue.at("key").as_string().c_str());
    }
    return keys;
}

// A null field, such as the assignee of an unassigned issue, gives an empty string. A predicate
// can then compare names without first testing for null, and the empty string matches none of the
// names looked for.
std::string nameOf(const boost::json::value &value)
{
    return value.is_object() ? std::string(value.at("name").as_string()) : std::string();
}

// Holds no state of its own: the site and its clients are locals of each test, so a fault, a star
// or a closed sprint in one test cannot reach another.
class StoreSearchTest : public ::testing::TestWithParam<SearchSite>
{
protected:
    bool cloud() const { return GetParam().deployment == FakeJira::Deployment::Cloud; }
    // With "3" as the version, api("/search/jql") gives "/rest/api/3/search/jql". The argument
    // must start with a slash. Resources outside this tree, such as the agile ones, are addressed
    // by tests in full.
    QString api(const QString &rest) const { return QStringLiteral("/rest/api/") + QLatin1String(GetParam().api) + rest; }

    // Every issue a query finds, read page by page the way the deployment pages.
    QStringList searchAll(SiteClient &client, const QString &jql, int pageSize, int *pages = nullptr)
    {
        QStringList keys;
        int count = 0;
        // Data Center pages by offset and reports a total, while Cloud hands out a token for the
        // next page, so the two need separate loops.
        if (!cloud()) {
            for (int startAt = 0;; startAt += pageSize) {
                const SiteAnswer answer = client.get(api(QStringLiteral("/search?jql=%1&startAt=%2&maxResults=%3&fields=key")
                                                             .arg(encoded(jql), QString::number(startAt), QString::number(pageSize))));
                // EXPECT is used because googletest's fatal assertions only work in functions that
                // return void, and this one returns the keys.
                EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
                const QJsonObject page = answer.json();
                ++count;
                for (const QJsonValue &issue : page.value(u"issues").toArray())
                    keys << issue.toObject().value(u"key").toString();
                // Stopping on the total avoids a last, empty request: with 1000 issues and pages
                // of 100, the page at 900 ends the loop because 900 + 100 reaches 1000. An answer
                // without a total reads as 0, so a failed request also ends the loop after that
                // page.
                if (startAt + pageSize >= page.value(u"total").toInt())
                    break;
            }
        } else {
            // Empty for the first request, which is how that request is told from a follow-up.
            QString token;
            for (;;) {
                // The query travels in a JSON body here, so it must not be percent-encoded as it
                // is in the address of a GET.
                QJsonObject body{{"jql", jql}, {"maxResults", pageSize}, {"fields", QJsonArray{"key"}}};
                if (!token.isEmpty())
                    body.insert(QStringLiteral("nextPageToken"), token);
                const SiteAnswer answer = client.post(api(QStringLiteral("/search/jql")), QJsonDocument(body).toJson());
                EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
                const QJsonObject page = answer.json();
                ++count;
                // Without a total, a Cloud caller can learn that the list has ended only from the
                // isLast flag.
                EXPECT_FALSE(page.contains(u"total"));
                for (const QJsonValue &issue : page.value(u"issues").toArray())
                    keys << issue.toObject().value(u"key").toString();
                // Tested before the token is read, since the last page need not carry one.
                if (page.value(u"isLast").toBool())
                    break;
                token = page.value(u"nextPageToken").toString();
                // Going on with an empty token would ask for the first page again and never end,
                // so the failure is recorded and the loop left. This also stops it when a request
                // fails and its body has neither flag nor token.
                if (token.isEmpty()) {
                    ADD_FAILURE() << "a page that is not the last has no token";
                    break;
                }
            }
        }
        if (pages)
            *pages = count;
        return keys;
    }

    // Fetches a single page by GET, for tests that look at the shape of an answer rather than the
    // full list of keys. `more` is appended as it stands, so it must begin with "&" and already be
    // fit for an address.
    QJsonObject search(SiteClient &client, const QString &jql, const QString &more = {})
    {
        const QString path = cloud() ? QStringLiteral("/search/jql") : QStringLiteral("/search");
        const SiteAnswer answer = client.get(api(path + QStringLiteral("?jql=") + encoded(jql) + more));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json();
    }
};

TEST_P(StoreSearchTest, AThousandIssuesPageToTheEndOnceEach)
{
    FakeJira site(optionsFor(GetParam().deployment, 1000));
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    int pages = 0;
    // An empty query selects the whole store. With 1000 issues at 100 a page, both ways of paging
    // must take exactly ten requests.
    const QStringList keys = searchAll(client, QString(), 100, &pages);
    EXPECT_EQ(pages, 10);
    EXPECT_EQ(keys.size(), 1000);
    // The count alone would miss a key that is repeated while another is skipped; the set has 1000
    // members only if each key came once.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 1000);
    // Equality of the lists also checks the order: a query without ORDER BY answers in store
    // order.
    EXPECT_EQ(keys, storeKeys(site, [](const boost::json::object &) { return true; }));
}

TEST_P(StoreSearchTest, QueriesFilterAndOrderTheStore)
{
    FakeJira site(optionsFor(GetParam().deployment, 300));
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());

    // A page of 50 is smaller than the store of 300, so a longer result has to keep its filter and
    // order across pages.
    const QStringList inProgress = searchAll(client, QStringLiteral("project = TRL AND status = \"In Progress\" ORDER BY key DESC"), 50);
    QStringList expected = storeKeys(site, [](const boost::json::object &fields) {
        return fields.at("project").at("key") == "TRL" && nameOf(fields.at("status")) == "In Progress";
    });
    // The store order has to be turned into descending keys. mid(4) drops "TRL-" so that the
    // numbers are compared: TRL-10 comes before TRL-9, which a comparison of the text would
    // reverse.
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.mid(4).toInt() > b.mid(4).toInt();
    });
    // Two empty lists would be equal too, so the test insists that the seed really has such
    // issues. The same guard follows the other filters below.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(inProgress, expected);

    // There is no ORDER BY, so the result can be compared with storeKeys as it is.
    const QStringList unassignedBugs = searchAll(client, QStringLiteral("assignee is EMPTY AND type = Bug"), 50);
    EXPECT_EQ(unassignedBugs, storeKeys(site, [](const boost::json::object &fields) {
                  return fields.at("assignee").is_null() && nameOf(fields.at("issuetype")) == "Bug";
              }));
    ASSERT_FALSE(unassignedBugs.isEmpty());

    const QStringList openOps = searchAll(client, QStringLiteral("resolution = Unresolved AND project = OPS"), 50);
    EXPECT_EQ(openOps, storeKeys(site, [](const boost::json::object &fields) {
                  return fields.at("resolution").is_null() && fields.at("project").at("key") == "OPS";
              }));
    // Unresolved is not a stored resolution but another way to ask for a null one, so both
    // spellings must find the same issues.
    EXPECT_EQ(searchAll(client, QStringLiteral("resolution is EMPTY AND project = OPS"), 50), openOps);
    ASSERT_FALSE(openOps.isEmpty());

    const QStringList serviceDesk = searchAll(client, QStringLiteral("issuetype in standardIssueTypes() AND project = SD"), 50);
    // The expected list puts no condition on the type, so it also requires that the function
    // covers the type of each SD issue in the seed.
    EXPECT_EQ(serviceDesk, storeKeys(site, [](const boost::json::object &fields) { return fields.at("project").at("key") == "SD"; }));
    ASSERT_FALSE(serviceDesk.isEmpty());

    // Highest priority first, then by key.
    const QStringList byPriority = searchAll(client, QStringLiteral("project = OPS ORDER BY priority DESC, key ASC"), 50);
    // A priority's rank is its index in the seed's list, with the highest at 0. Descending
    // priority therefore shows up as rising indexes.
    QStringList priorityOrder;
    for (const auto &priority : site.seed()->priorities)
        priorityOrder << QString::fromUtf8(priority.at("name").as_string().c_str());
    // Pairs compare by their first member and then the second, which is exactly "priority, then
    // key": {0, 12} comes before {1, 3}, and {1, 3} before {1, 8}.
    QList<std::pair<int, int>> ranked;
    for (const QString &key : byPriority) {
        const auto &fields = site.seed()->issue(key)->at("fields");
        ranked << std::pair{int(priorityOrder.indexOf(QString::fromStdString(nameOf(fields.at("priority"))))), key.mid(4).toInt()};
    }
    EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end()));
    // A sorted list may still have lost issues, so the number found is checked against the store
    // as well.
    EXPECT_EQ(byPriority.size(), storeKeys(site, [](const boost::json::object &fields) { return fields.at("project").at("key") == "OPS"; }).size());

    // Statuses by their place in the workflow's list, To Do first (a team-managed project's own
    // statuses are not TRL's).
    QStringList statusOrder;
    for (const auto &status : site.seed()->statuses) {
        if (!status.as_object().contains("scope"))
            statusOrder << QString::fromUtf8(status.at("name").as_string().c_str());
    }
    QList<int> places;
    for (const QString &key : searchAll(client, QStringLiteral("project = TRL ORDER BY status ASC"), 100))
        places << int(statusOrder.indexOf(QString::fromStdString(nameOf(site.seed()->issue(key)->at("fields").at("status")))));
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    // As many different places as there are statuses means the TRL issues span the whole list.
    // Without this, a result with a single status would count as sorted.
    EXPECT_EQ(QSet<int>(places.begin(), places.end()).size(), statusOrder.size());

    const QStringList mine = searchAll(client, QStringLiteral("assignee = currentUser() AND sprint in openSprints()"), 50);
    EXPECT_EQ(mine, storeKeys(site, [](const boost::json::object &fields) {
                  // if_contains gives a null pointer when the field is absent, and the && chain
                  // then rejects the issue before the pointer is used. The field holds a list of
                  // sprints, of which the first is compared with 37, the seed's open sprint.
                  const auto *sprint = fields.if_contains("customfield_10020");
                  return nameOf(fields.at("assignee")) == "demo" && sprint && sprint->is_array()
                      && sprint->as_array().at(0).at("id") == 37;
              }));
    ASSERT_FALSE(mine.isEmpty());
}

TEST_P(StoreSearchTest, ABadQueryIsJirasBadRequest)
{
    FakeJira site(optionsFor(GetParam().deployment, 20));
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    const QString path = cloud() ? QStringLiteral("/search/jql") : QStringLiteral("/search");
    struct Case {
        QString jql;
        QString message;
    };
    // The first query breaks at its opening quote, which is the eleventh character: seven for
    // "summary", a space, "~", a space, then the quote. The other two parse but name a field and a
    // project that do not exist.
    const Case cases[] = {
        {QStringLiteral("summary ~ \"unbalanced"), QStringLiteral("line 1, character 11")},
        {QStringLiteral("colour = red"), QStringLiteral("Field 'colour' does not exist or you do not have permission to view it.")},
        {QStringLiteral("project = NOPE"), QStringLiteral("The value 'NOPE' does not exist for the field 'project'.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.jql.toStdString());
        // The same query goes in once by address and once as a JSON body, since both ways must
        // report a bad query alike.
        const SiteAnswer get = client.get(api(path + QStringLiteral("?jql=") + encoded(c.jql)));
        const SiteAnswer post = client.post(api(path), QJsonDocument(QJsonObject{{"jql", c.jql}}).toJson());
        for (const SiteAnswer &answer : {get, post}) {
            EXPECT_EQ(answer.status, 400);
            // A substring is enough, because the syntax error is only checked for the position it
            // reports.
            EXPECT_TRUE(answer.firstError().contains(c.message)) << answer.firstError().toStdString();
            // Clients may read both parts of Jira's error body, so "errors" must be an object even
            // when the text is in the list of messages.
            EXPECT_TRUE(answer.json().value(u"errors").isObject());
        }
    }
    if (cloud()) {
        // The token was not handed out by an earlier page. It must be refused rather than answered
        // with the first page, which would send a paging client round again.
        const SiteAnswer badToken = client.get(api(QStringLiteral("/search/jql?nextPageToken=bm9wZQ")));
        EXPECT_EQ(badToken.status, 400);
    }
}

TEST_P(StoreSearchTest, FieldsAndExpansionsShapeEachIssue)
{
    FakeJira site(optionsFor(GetParam().deployment, 20));
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());

    const QJsonObject chosen = search(client, QStringLiteral("key = TRL-1"), QStringLiteral("&fields=summary,status"));
    // QJsonObject returns its keys sorted, so "status" comes first although "summary" was asked
    // for first.
    EXPECT_EQ(chosen.value(u"issues").toArray().at(0).toObject().value(u"fields").toObject().keys(), QStringList({"status", "summary"}));

    const QJsonObject allButComments =
        search(client, QStringLiteral("key = TRL-1"), QStringLiteral("&fields=*all,-comment&expand=names,schema,renderedFields,transitions,editmeta,changelog"));
    const QJsonObject issue = allButComments.value(u"issues").toArray().at(0).toObject();
    const QJsonObject fields = issue.value(u"fields").toObject();
    // A leading minus takes a field out of what "*all" selected; the two checks that follow show
    // that the rest stayed.
    EXPECT_FALSE(fields.contains(u"comment"));
    EXPECT_TRUE(fields.contains(u"attachment"));
    EXPECT_TRUE(fields.contains(u"customfield_10016"));
    // Names and schema describe fields for the whole answer, so they sit beside "issues". The
    // other expansions belong to one issue and are read from inside it.
    EXPECT_EQ(allButComments.value(u"names").toObject().value(u"customfield_10016").toString(), u"Story Points");
    EXPECT_EQ(allButComments.value(u"schema").toObject().value(u"labels").toObject().value(u"items").toString(), u"string");
    // The rendered form is HTML, so the plain "&" of the description has to arrive escaped as
    // "&amp;".
    EXPECT_TRUE(issue.value(u"renderedFields").toObject().value(u"description").toString().startsWith(u"<p>Steps: enter a password with &amp;"));
    EXPECT_FALSE(issue.value(u"transitions").toArray().isEmpty());
    EXPECT_TRUE(issue.value(u"editmeta").toObject().value(u"fields").toObject().contains(u"summary"));
    EXPECT_TRUE(issue.value(u"changelog").toObject().value(u"histories").isArray());

    // Rich text: a document on version 3, wiki text on version 2.
    const QJsonValue description = fields.value(u"description");
    EXPECT_EQ(description.isObject(), cloud());
    // Both forms must reduce to the same text, including the line break between the two sentences.
    EXPECT_EQ(plainTextOf(description), u"Steps: enter a password with & and + in it, press Log in.\nThe server answers 401.");

    if (cloud()) {
        // Cloud's search sends only ids unless fields are asked for.
        const QJsonObject bare = search(client, QStringLiteral("key = TRL-1"));
        EXPECT_EQ(bare.value(u"issues").toArray().at(0).toObject().keys(), QStringList({"id"}));
    } else {
        // Data Center sends a default set of fields when none are named, which has the summary but
        // leaves out comments.
        const QJsonObject navigable = search(client, QStringLiteral("key = TRL-1"));
        EXPECT_TRUE(navigable.value(u"issues").toArray().at(0).toObject().value(u"fields").toObject().contains(u"summary"));
        EXPECT_FALSE(navigable.value(u"issues").toArray().at(0).toObject().value(u"fields").toObject().contains(u"comment"));
    }
}

TEST_P(StoreSearchTest, TheSecondUserCannotSeeTheOperationsProject)
{
    FakeJira site(optionsFor(GetParam().deployment, 200));
    ASSERT_TRUE(site.start());
    const FakeJira::Login &sam = site.restrictedLogin();
    // HTTP Basic authentication is the user name and password joined by a colon and encoded as
    // base64.
    SiteClient restricted(site, "Basic " + (sam.username + u':' + sam.password).toUtf8().toBase64());
    SiteClient demo(site, site.basicAuthorization());

    const QStringList seen = searchAll(restricted, QString(), 100);
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const QString &key) { return key.startsWith(u"OPS-"); }));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const QString &key) { return key.startsWith(u"TRL-"); }));
    // The control for the restricted user: the demo user gets all 200 issues, so the missing OPS
    // keys come from permissions and not from the seed.
    EXPECT_EQ(searchAll(demo, QString(), 100).size(), 200);

    const QString path = cloud() ? QStringLiteral("/search/jql") : QStringLiteral("/search");
    // The query is already escaped here; it reads "project=OPS".
    const SiteAnswer named = restricted.get(api(path + QStringLiteral("?jql=project%3DOPS")));
    EXPECT_EQ(named.status, 400);
    // The wording is the one used for a project that does not exist, so the answer does not reveal
    // that OPS is there.
    EXPECT_EQ(named.firstError(), u"The value 'OPS' does not exist for the field 'project'.");

    const SiteAnswer hidden = restricted.get(api(QStringLiteral("/issue/OPS-1")));
    EXPECT_EQ(hidden.status, 404);
    EXPECT_EQ(hidden.firstError(), u"Issue does not exist or you do not have permission to see it.");
    // Shows that the issue exists, so the 404 above comes from who is asking.
    EXPECT_EQ(demo.get(api(QStringLiteral("/issue/OPS-1"))).status, 200);
}

TEST_P(StoreSearchTest, GeneratedFiltersRunAndAreStarredOrSharedByTurn)
{
    FakeJira site(optionsFor(GetParam().deployment, 120));
    // The filters go straight into the store before the site starts. The 30 is the total to reach,
    // not the number to add: the sums below count 25 generated ones, and the seed's own filters
    // make up the rest.
    fake_jira::FilterSeed::add(*site.seed()->savedFilters, 30);
    ASSERT_TRUE(site.start());
    SiteClient demo(site, site.basicAuthorization());
    // The picker is used because it lists the filters of all owners, while the favourites resource
    // would give only the starred ones.
    const QJsonArray all = demo.get(QStringLiteral("/rest/gadget/1.0/pickers/filters")).json().value(u"filters").toArray();
    ASSERT_EQ(all.size(), 30);
    int starred = 0;
    int othersOwn = 0;
    for (const QJsonValue &entry : all) {
        const QString id = entry.toObject().value(u"id").toString();
        const QJsonObject filter = demo.get(QStringLiteral("/rest/api/2/filter/") + id).json();
        // Each one's query is one the store runs.
        search(demo, QStringLiteral("filter = ") + id);
        // Only alex's own filters are closed to the demo user.
        const bool alexs = filter.value(u"owner").toObject().value(u"displayName").toString() == u"Alex Rivera";
        EXPECT_EQ(filter.value(u"editable").toBool(), !alexs) << id.toStdString();
        // A bool adds as 0 or 1, so the two sums count the starred filters and those owned by
        // someone else.
        starred += filter.value(u"favourite").toBool();
        othersOwn += alexs;
    }
    // Integer division drops the remainder: when every fourth of 25 is shared, that is 6, and the
    // seed's one filter of that owner makes 7.
    EXPECT_EQ(othersOwn, 1 + 25 / fake_jira::FilterSeed::kSharedEvery) << "Team triage and every fourth generated one";
    // Only a lower bound, because seeded filters may be starred too and the loop counts them along
    // with the generated ones.
    EXPECT_GE(starred, 25 / fake_jira::FilterSeed::kStarredEvery);
}

TEST_P(StoreSearchTest, SavedFiltersRunInQueriesAndFavouritesAreEachUsersOwn)
{
    FakeJira site(optionsFor(GetParam().deployment, 120));
    ASSERT_TRUE(site.start());
    const FakeJira::Login &sam = site.restrictedLogin();
    SiteClient restricted(site, "Basic " + (sam.username + u':' + sam.password).toUtf8().toBase64());
    SiteClient demo(site, site.basicAuthorization());
    // The favourites resource answers with a bare array, not an object. The order of the names is
    // kept, so comparisons below check it too.
    const auto favouriteNames = [](SiteClient &client) {
        QStringList names;
        for (const QJsonValue &filter : client.get(QStringLiteral("/rest/api/2/filter/favourite")).array())
            names << filter.toObject().value(u"name").toString();
        return names;
    };

    const QString bugs = QStringLiteral("type = Bug AND resolution = Unresolved");
    const SiteAnswer made = demo.post(QStringLiteral("/rest/api/2/filter"),
                                      QJsonDocument(QJsonObject{{"name", "Open bugs"}, {"jql", bugs}, {"favourite", true}}).toJson());
    ASSERT_EQ(made.status, 200) << made.body.toStdString();
    const QString id = made.json().value(u"id").toString();
    EXPECT_TRUE(made.json().value(u"favourite").toBool());
    EXPECT_EQ(made.json().value(u"owner").toObject().value(u"displayName").toString(), u"Demo User");

    const QStringList openBugs = searchAll(demo, bugs, 50);
    ASSERT_FALSE(openBugs.isEmpty());
    // The name is matched without regard to case: "open bugs" finds the filter saved as "Open
    // bugs".
    EXPECT_EQ(searchAll(demo, QStringLiteral("filter = \"open bugs\""), 50), openBugs);
    // A filter inside a larger query must act as one operand, which is why its text stands in
    // parentheses on the comparison side.
    EXPECT_EQ(searchAll(demo, QStringLiteral("filter = %1 AND project = TRL").arg(id), 50),
              searchAll(demo, QStringLiteral("(%1) AND project = TRL").arg(bugs), 50));
    // The negation has to be the exact complement: the issues outside the filter and those inside
    // add up to the 120 in the store.
    EXPECT_EQ(searchAll(demo, QStringLiteral("filter != %1").arg(id), 50).size() + openBugs.size(), 120);
    // Each caller runs the filter over what they may browse.
    const QStringList samsBugs = searchAll(restricted, QStringLiteral("filter = %1").arg(id), 50);
    // The filter belongs to the demo user, yet it runs with the caller's permissions, so it finds
    // what the restricted user would get by typing the query.
    EXPECT_EQ(samsBugs, searchAll(restricted, bugs, 50));
    EXPECT_TRUE(std::none_of(samsBugs.begin(), samsBugs.end(), [](const QString &key) { return key.startsWith(u"OPS-"); }));

    // A changed query is what the filter finds next; the seed's filters are there by name too.
    const SiteAnswer changed = demo.put(QStringLiteral("/rest/api/2/filter/") + id,
                                        QJsonDocument(QJsonObject{{"name", "Open bugs"}, {"jql", "type = Bug"}}).toJson());
    // The later checks depend on the new query, so nothing after this makes sense if the update is
    // refused.
    ASSERT_EQ(changed.status, 200) << changed.body.toStdString();
    EXPECT_EQ(searchAll(demo, QStringLiteral("filter = %1").arg(id), 50), searchAll(demo, QStringLiteral("type = Bug"), 50));
    // A list may mix names and ids, and an issue matches when it is in either filter; the
    // comparison query joins the two saved queries with OR.
    EXPECT_EQ(searchAll(demo, QStringLiteral("filter in (\"My open issues\", 10001)"), 50),
              searchAll(demo, QStringLiteral("(assignee = currentUser() AND resolution = Unresolved) OR (type = Bug AND created >= -7d)"), 50));

    // Favourites: the creator's own; another user stars and unstars for themselves only.
    EXPECT_EQ(favouriteNames(demo), QStringList({"My open issues", "Open bugs"}));
    EXPECT_TRUE(favouriteNames(restricted).isEmpty());
    // Each deployment stars through its own resource: Cloud has none of Data Center's older one.
    const SiteAnswer starred = cloud() ? restricted.post(QStringLiteral("/rest/internal/2/favourites"),
                                                         R"({"entity":{"id":"10001","type":"filters"},"beforeEntityPosition":null})")
                                       : restricted.send("PUT", QStringLiteral("/rest/api/1.0/filters/10001/favourite"));
    // Starring answers without a body, so the effect has to be read back through the favourites
    // list.
    EXPECT_EQ(starred.status, 204);
    EXPECT_EQ(favouriteNames(restricted), QStringList({"Bugs this week"}));
    // One filter read by two users gives different flags, because the star belongs to the caller
    // and not to the filter.
    EXPECT_FALSE(demo.get(QStringLiteral("/rest/api/2/filter/10001")).json().value(u"favourite").toBool());
    EXPECT_TRUE(restricted.get(QStringLiteral("/rest/api/2/filter/10001")).json().value(u"favourite").toBool());
    // When unstarring on Cloud, the type and id are in the address, although starring sent them in
    // the body. Data Center uses the same address for both.
    EXPECT_EQ(restricted.send("DELETE", cloud() ? QStringLiteral("/rest/internal/2/favourites/filters/10001")
                                                : QStringLiteral("/rest/api/1.0/filters/10001/favourite")).status,
              204);
    EXPECT_TRUE(favouriteNames(restricted).isEmpty());

    const SiteAnswer starredDashboard =
        cloud() ? restricted.post(QStringLiteral("/rest/internal/2/favourites"),
                                  R"({"entity":{"id":"10002","type":"dashboards"},"beforeEntityPosition":null})")
                : restricted.send("PUT", QStringLiteral("/rest/api/1.0/dashboards/10002/favourite"));
    EXPECT_EQ(starredDashboard.status, 204);
    const auto starredDashboards = [](SiteClient &client) {
        return client.get(QStringLiteral("/rest/api/2/dashboard?filter=favourite")).json().value(u"dashboards").toArray().size();
    };
    // Dashboards follow the same rule as filters: the star counts for the user who set it and
    // leaves the demo user's list empty.
    EXPECT_EQ(starredDashboards(restricted), 1);
    EXPECT_EQ(starredDashboards(demo), 0);

    // A filter that is gone, or never was, is an unknown value.
    EXPECT_EQ(demo.del(QStringLiteral("/rest/api/2/filter/") + id).status, 204);
    // As Jira answers a filter that is not there: 400 on its own address.
    EXPECT_EQ(demo.get(QStringLiteral("/rest/api/2/filter/") + id).status, 400);
    // Deleting again fails like reading does, so a client can tell that the filter was already
    // gone.
    EXPECT_EQ(demo.del(QStringLiteral("/rest/api/2/filter/") + id).status, 400);
    // Deletion also takes the filter out of the favourites, with no separate request to unstar it.
    EXPECT_EQ(favouriteNames(demo), QStringList({"My open issues"}));
    const QString path = cloud() ? QStringLiteral("/search/jql") : QStringLiteral("/search");
    for (const QString &gone : {id, QStringLiteral("\"Open bugs\"")}) {
        const SiteAnswer answer = demo.get(api(path + QStringLiteral("?jql=") + encoded(QStringLiteral("filter = ") + gone)));
        EXPECT_EQ(answer.status, 400);
        // The message names the value without the quotes the query needed: "Open bugs" in quotes
        // is reported as plain Open bugs. remove() changes its string, so it works on a copy of
        // the const loop variable.
        EXPECT_EQ(answer.firstError(), QStringLiteral("The value '%1' does not exist for the field 'filter'.").arg(QString(gone).remove(u'"')));
    }
}

TEST_P(StoreSearchTest, IssuesViewedWithHistoryAreTheCallersRecentIssuesLatestFirst)
{
    FakeJira site(optionsFor(GetParam().deployment, 20));
    ASSERT_TRUE(site.start());
    SiteClient demo(site, site.basicAuthorization());
    const FakeJira::Login &sam = site.restrictedLogin();
    SiteClient restricted(site, "Basic " + (sam.username + u':' + sam.password).toUtf8().toBase64());
    const QString recent = QStringLiteral("issuekey in issueHistory() order by lastViewed DESC");
    // A fresh site has no views, so what appears later comes from the reads below.
    EXPECT_TRUE(searchAll(demo, recent, 50).isEmpty());

    // The site's clock stands still: the order still follows the views.
    for (const char *key : {"TRL-2", "OPS-1", "TRL-1", "TRL-2"})
        ASSERT_EQ(demo.get(api(QStringLiteral("/issue/%1?updateHistory=true").arg(QLatin1String(key)))).status, 200);
    ASSERT_EQ(demo.get(api(QStringLiteral("/issue/TRL-3"))).status, 200) << "a read without the flag is no view";
    // The second view of TRL-2 moves it to the front instead of listing it twice: four views of
    // three issues give TRL-2, TRL-1, OPS-1. TRL-3 is absent because it was read without the flag.
    EXPECT_EQ(searchAll(demo, recent, 50), (QStringList{"TRL-2", "TRL-1", "OPS-1"}));
    EXPECT_EQ(searchAll(demo, QStringLiteral("issuekey in issueHistory() order by lastViewed ASC"), 50),
              (QStringList{"OPS-1", "TRL-1", "TRL-2"}));
    // A viewed issue has a value in lastViewed, so the field can be filtered on as well as sorted
    // by. OPS-1 was viewed too but drops out by project.
    EXPECT_EQ(searchAll(demo, QStringLiteral("lastViewed is not EMPTY and project = TRL order by key"), 50),
              (QStringList{"TRL-1", "TRL-2"}));
    EXPECT_TRUE(searchAll(restricted, recent, 50).isEmpty()) << "views are per user";
}

TEST_P(StoreSearchTest, BoardsListTheStoresIssuesAndSprintChangesReachQueries)
{
    FakeJira site(optionsFor(GetParam().deployment, 300));
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    // A board's list read to its end, 50 a page as the agile resources page.
    const auto boardKeys = [&](const QString &path) {
        QStringList keys;
        for (int startAt = 0;; startAt += 50) {
            // The path may already carry a query, as the board's jql does below, and a second "?"
            // would not start new parameters.
            const SiteAnswer answer = client.get(path + (path.contains(u'?') ? u'&' : u'?')
                                                  + QStringLiteral("fields=key,summary&startAt=%1").arg(startAt));
            EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
            const QJsonObject page = answer.json();
            for (const QJsonValue &issue : page.value(u"issues").toArray()) {
                EXPECT_FALSE(issue.toObject().value(u"fields").toObject().value(u"summary").toString().isEmpty());
                keys << issue.toObject().value(u"key").toString();
            }
            // The total normally ends the list. The check for an empty page keeps the loop finite
            // if the total promises more issues than the site delivers.
            if (startAt + 50 >= page.value(u"total").toInt() || page.value(u"issues").toArray().isEmpty())
                return keys;
        }
    };

    const QStringList sprint = boardKeys(QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue"));
    ASSERT_FALSE(sprint.isEmpty());
    // Boards show issues by rank, so the comparison query has to ask for that order by name; store
    // order would not do.
    EXPECT_EQ(sprint, searchAll(client, QStringLiteral("project = TRL AND sprint = 37 ORDER BY Rank ASC"), 100));
    const QStringList backlog = boardKeys(QStringLiteral("/rest/agile/1.0/board/1/backlog"));
    // Jira's backlog: in no open or future sprint.
    EXPECT_EQ(backlog, searchAll(client, QStringLiteral("project = TRL AND sprint is EMPTY "
                                                        "AND resolution is EMPTY ORDER BY Rank ASC"), 100));
    const QStringList future = searchAll(client, QStringLiteral("project = TRL AND sprint in futureSprints()"), 100);
    // The backlog is also checked against sprints fetched separately, so a wrong idea of an empty
    // sprint shared by board and query would still show up.
    EXPECT_TRUE(std::none_of(backlog.begin(), backlog.end(), [&](const QString &key) { return future.contains(key); }));
    EXPECT_TRUE(std::none_of(backlog.begin(), backlog.end(), [&](const QString &key) { return sprint.contains(key); }));
    // The board's own query narrows its list.
    const QStringList bugs = boardKeys(QStringLiteral("/rest/agile/1.0/board/2/issue")
                                       + QStringLiteral("?jql=") + encoded(QStringLiteral("type = Bug order by key DESC")));
    // The jql given to the board is added to the board's own selection: it names no project, yet
    // the result is limited to TRL. Its ORDER BY replaces the rank order.
    EXPECT_EQ(bugs, searchAll(client, QStringLiteral("project = TRL AND type = Bug ORDER BY key DESC"), 100));
    ASSERT_FALSE(bugs.isEmpty());

    // Closing the sprint is what the next query sees.
    EXPECT_EQ(searchAll(client, QStringLiteral("sprint in openSprints() ORDER BY Rank ASC"), 100), sprint);
    ASSERT_EQ(client.post(QStringLiteral("/rest/agile/1.0/sprint/37"), R"({"state":"closed"})").status, 200);
    EXPECT_TRUE(searchAll(client, QStringLiteral("sprint in openSprints()"), 100).isEmpty());
    // The issues stay in the sprint, in the same order, and only the state that the query
    // functions look at has changed.
    EXPECT_EQ(searchAll(client, QStringLiteral("sprint in closedSprints() ORDER BY Rank ASC"), 100), sprint);
    // The board lists exactly one closed sprint, so there was none before this change.
    EXPECT_EQ(client.get(QStringLiteral("/rest/agile/1.0/board/1/sprint?state=closed")).json().value(u"values").toArray().size(), 1);
}

TEST_P(StoreSearchTest, QueuesCountTheIssuesTheirQueriesFind)
{
    FakeJira site(optionsFor(GetParam().deployment, 300));
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    const qsizetype unresolved = searchAll(client, QStringLiteral("project = SD AND resolution = Unresolved"), 100).size();
    // A missing count reads as 0 from JSON, so a zero here would let the comparisons below succeed
    // without any answer.
    ASSERT_GT(unresolved, 0);
    if (cloud()) {
        const qsizetype mine = searchAll(client, QStringLiteral("project = SD AND assignee = currentUser()"), 100).size();
        const QString refresh = QStringLiteral("/rest/servicedesk/1/servicedesk/SD/queues/issue-counts/refresh");
        // Queue ids are accepted both as strings and as numbers, and the answer is keyed by
        // strings either way.
        for (const QByteArray &ids : {QByteArray(R"(["1","2"])"), QByteArray("[1,2]")}) {
            SCOPED_TRACE(ids.toStdString());
            const QJsonObject counts = client.post(refresh, ids).json().value(u"issueCounts").toObject();
            // Queue 1 holds the unresolved issues and queue 2 those assigned to the caller, so
            // each count is matched with the search of the same meaning.
            EXPECT_EQ(counts.value(u"1").toObject().value(u"issueCount").toInteger(), unresolved);
            EXPECT_EQ(counts.value(u"2").toObject().value(u"issueCount").toInteger(), mine);
        }
        // Only the queues asked for are counted and returned.
        EXPECT_EQ(client.post(refresh, R"(["2"])").json().value(u"issueCounts").toObject().keys(), QStringList{"2"});
        // What follows is the Data Center resource, where the count comes with the navigation
        // section instead of from a refresh request.
        return;
    }
    const SiteAnswer answer = client.post(QStringLiteral("/rest/servicedesk/1/SD/webfragments/sections/"
                                                         "sd-queues-nav,servicedesk.agent.queues,servicedesk.agent.queues.ungrouped"),
                                          R"({"projectKey":"SD"})");
    // Takes the first item of the first section. QJson gives an undefined value for an index out
    // of range, so a wrong shape ends as empty strings that fail the checks below.
    const QJsonObject item = QJsonDocument::fromJson(answer.body).array().at(0).toObject().value(u"items").toArray().at(0).toObject();
    EXPECT_EQ(item.value(u"params").toObject().value(u"entityId").toString(), u"11");
    // The count is text here, unlike on Cloud, and it appears once more inside the label, where
    // the two must agree.
    EXPECT_EQ(item.value(u"params").toObject().value(u"count").toString(), QString::number(unresolved));
    EXPECT_EQ(item.value(u"label").toString(), QStringLiteral("All open (%1)").arg(unresolved));
}

TEST_P(StoreSearchTest, MissingOrWrongCredentialsAre401)
{
    FakeJira site(optionsFor(GetParam().deployment, 10));
    ASSERT_TRUE(site.start());
    SiteClient nobody(site, QByteArray());
    SiteClient wrong(site, "Basic " + QByteArray("demo:not-the-password").toBase64());

    // No query is sent, and the answer must still be 401: credentials are judged before the
    // request itself.
    const SiteAnswer missing = nobody.get(api(QStringLiteral("/search")));
    EXPECT_EQ(missing.status, 401);
    // The header marks a login that was tried and failed. Without credentials nothing was tried,
    // and its absence lets a client tell the two kinds of 401 apart.
    EXPECT_FALSE(missing.headers.contains("x-seraph-loginreason"));
    const SiteAnswer refused = wrong.get(api(QStringLiteral("/search")));
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.headers.value("x-seraph-loginreason"), "AUTHENTICATED_FAILED");
}

TEST_P(StoreSearchTest, FaultsStillApplyToTheStoresRoutes)
{
    FakeJira site(optionsFor(GetParam().deployment, 10));
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    // The fault matches any method and any path under "/rest/api/", so it takes the next such
    // request whichever it is. times(1) uses it up after one answer.
    site.addFault("*", QStringLiteral("/rest/api/*"), Fault::answer(FakeResponse::jiraError(429, QStringLiteral("Slow down")).withHeader("Retry-After", "7")).times(1));
    const SiteAnswer limited = client.get(api(QStringLiteral("/issue/TRL-1")));
    EXPECT_EQ(limited.status, 429);
    // The header was set as "Retry-After" but is looked up in lower case, as the other header
    // checks do.
    EXPECT_EQ(limited.headers.value("retry-after"), "7");
    // The same request now reaches the store, which shows that the fault was consumed and did no
    // lasting harm.
    EXPECT_EQ(client.get(api(QStringLiteral("/issue/TRL-1"))).status, 200);
}

// The last argument builds the test suffix from the name, giving for example "/Cloud" instead of
// "/0". Googletest requires these names to be unique and made of letters, digits or underscores,
// so a new entry must keep to that.
INSTANTIATE_TEST_SUITE_P(Deployments, StoreSearchTest,
                         ::testing::Values(SearchSite{"Cloud", FakeJira::Deployment::Cloud, "3"},
                                           SearchSite{"DataCenter", FakeJira::Deployment::DataCenter, "2"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
