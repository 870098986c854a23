/*
 * Asks a fake Jira over HTTP, once as Data Center and once as Cloud, and checks status codes and
 * JSON against literal tables. The fixture configures a site with 40 issues, starts it in SetUp
 * and asks through one client holding the site's basic authorization; further clients on the same
 * site stand for a restricted user and for a caller with no login. Several tests feed what the
 * autocomplete resources offer back into the search, so the two have to agree. Tests that need
 * more data change site.seed() before they ask. Expectations that differ by deployment branch on
 * cloud().
 */
#include "site_client.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/jql_reference.h"
#include "support/fake_jira/project_seed.h"
#include "support/fake_jira/reference_seed.h"
#include "support/fake_jira/search_reference_routes.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

// What the advanced search reads of a seeded site, on each deployment: the JQL autocomplete
// data and value suggestions over the store, the user picker, and the issue type and status
// lists with Cloud's team-managed repeats.
namespace {

using fake_jira::FakeJira;
using Deployment = FakeJira::Deployment;

// GoogleTest builds a new fixture for each test and each deployment, so every run has its own site
// and client objects.
class SearchReferenceTest : public ::testing::TestWithParam<Deployment>
{
protected:
    // Static because it runs in the initialiser of site, before the fixture is complete. The
    // tables below name values found in the site these options give, so changing them can change
    // what the tests must expect.
    static FakeJira::Options referenceSiteOptions(Deployment deployment)
    {
        FakeJira::Options options;
        options.deployment = deployment;
        options.issues = 40;
        return options;
    }

    // A fatal assertion here keeps the test body from running, so a site that did not start gives
    // one failure instead of a row of timeouts.
    void SetUp() override { ASSERT_TRUE(site.start()); }

    bool cloud() const { return GetParam() == Deployment::Cloud; }

    // Basic authorization is the Base64 of "username:password", here over its UTF-8 bytes. The
    // client asks the same site as the fixture's own, so both see one store.
    SiteClient clientOf(const FakeJira::Login &login)
    {
        return SiteClient(site, "Basic " + (login.username + u':' + login.password).toUtf8().toBase64());
    }

    // JQL holds blanks, quotes, brackets and equals signs, which would otherwise break or split
    // the query string. "cf[10032]" becomes "cf%5B10032%5D"; the result is plain ASCII, so the
    // Latin-1 conversion loses nothing.
    static QString encoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

    // Asks the site anew on each call, so a test that changed the seed reads the data as it is
    // after the change.
    QJsonArray fieldNames()
    {
        const SiteAnswer answer = client.get(QStringLiteral("/rest/api/2/jql/autocompletedata"));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json().value(u"visibleFieldNames").toArray();
    }

    // The first entry whose member equals the value, or an empty object when none does. An empty
    // object reads as empty strings and arrays, so a caller that needs the entry to exist has to
    // assert that itself.
    QJsonObject entryWith(const char *member, const QString &value)
    {
        for (const QJsonValue &entry : fieldNames()) {
            if (entry.toObject().value(QLatin1String(member)).toString() == value)
                return entry.toObject();
        }
        return {};
    }

    // The caller passes the client, so one test can compare what two users are offered. An answer
    // other than 200 is reported but does not stop the test.
    QJsonArray suggestions(SiteClient &asking, const QString &field, const QString &typed)
    {
        // One arg call with both values replaces the markers in a single pass, so percent signs
        // inside an encoded value are not taken for markers.
        const SiteAnswer answer = asking.get(QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions?fieldName=%1&fieldValue=%2")
                                                 .arg(encoded(field), encoded(typed)));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json().value(u"results").toArray();
    }

    // Keeps the order of the items, and an item without the member gives an empty string, so
    // comparing with a literal list checks order and count as well as content.
    static QStringList members(const QJsonArray &items, const char *member)
    {
        QStringList out;
        for (const QJsonValue &item : items)
            out << item.toObject().value(QLatin1String(member)).toString();
        return out;
    }

    /// The status of a search for the query, and Jira's first complaint.
    std::pair<int, QString> search(const QString &jql)
    {
        // Only the status and the error matter to the callers, so one issue with one field is
        // enough of a page.
        const SiteAnswer answer = client.get(QStringLiteral("/rest/api/2/search?maxResults=1&fields=summary&jql=") + encoded(jql));
        return {answer.status, answer.firstError()};
    }

    // The site has to be declared before the client: members are built in this order and destroyed
    // in reverse, and the client keeps a reference to the site. Building the client before SetUp
    // starts the site works because the client asks for the URL only when it sends.
    FakeJira site{referenceSiteOptions(GetParam())};
    SiteClient client{site, site.basicAuthorization()};
};

TEST_P(SearchReferenceTest, AutocompleteDataNamesCustomFieldsAsTheDeploymentDoes)
{
    // Only Cloud's value and display name are spelled out. Data Center's follow from the other
    // columns: the value is the cfid and the display name is "Story Points - cf[10016]".
    struct Case {
        const char *cfid;
        const char *name;
        const char *cloudValue;
        const char *cloudDisplayName;
        const char *type;
        bool suggests;
    };
    const Case cases[] = {
        {"cf[10016]", "Story Points", "\"Story Points[Number]\"", "Story Points - Story Points[Number]", "java.lang.Number", false},
        {"cf[10037]", "Release date", "\"Release date[Date]\"", "Release date - Release date[Date]", "java.util.Date", false},
        {"cf[10032]", "Severity", "\"Severity[Dropdown]\"", "Severity - Severity[Dropdown]",
         "com.atlassian.jira.issue.customfields.option.Option", true},
        // Types of add-ons and of Jira's own apps keep their plain names on Cloud.
        {"cf[10020]", "Sprint", "Sprint", "Sprint - cf[10020]", "com.atlassian.greenhopper.service.sprint.Sprint", true},
        {"cf[10014]", "Epic Link", "\"Epic Link\"", "Epic Link - cf[10014]", "com.atlassian.jira.issue.Issue", false},
    };
    // Rows are looked up by cfid because it is the one member that reads the same on both
    // deployments.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cfid);
        const QJsonObject entry = entryWith("cfid", QLatin1String(c.cfid));
        // Without this stop a missing entry would show up as a series of mismatches against empty
        // strings.
        ASSERT_FALSE(entry.isEmpty());
        EXPECT_EQ(entry.value(u"value").toString(), QLatin1String(cloud() ? c.cloudValue : c.cfid));
        EXPECT_EQ(entry.value(u"displayName").toString(),
                  cloud() ? QLatin1String(c.cloudDisplayName) : QLatin1String(c.name) + QStringLiteral(" - ") + QLatin1String(c.cfid));
        // The whole array is compared, so a second type beside the expected one fails too.
        EXPECT_EQ(entry.value(u"types").toArray(), QJsonArray({QLatin1String(c.type)}));
        // The flag is text and not a JSON boolean: "true" when the field has suggestions, an empty
        // string otherwise.
        EXPECT_EQ(entry.value(u"auto").toString(), c.suggests ? u"true" : u"");
    }
    // One entry a clause name for the system fields, with the operators their kind takes.
    EXPECT_EQ(entryWith("value", QStringLiteral("createdDate")).value(u"types").toArray(), QJsonArray({"java.util.Date"}));
    // Operators are compared as an ordered array, so the same four in another order would fail.
    EXPECT_EQ(entryWith("value", QStringLiteral("summary")).value(u"operators").toArray(), QJsonArray({"~", "!~", "is", "is not"}));
    EXPECT_EQ(entryWith("value", QStringLiteral("labels")).value(u"auto").toString(), u"true");
    EXPECT_EQ(entryWith("value", QStringLiteral("assignee")).value(u"auto").toString(), u"");
    EXPECT_EQ(entryWith("value", QStringLiteral("description")).value(u"orderable").toString(), u"false");
    // The clauses beside the fields.
    EXPECT_EQ(entryWith("value", QStringLiteral("text")).value(u"operators").toArray(), QJsonArray({"~"}));
    EXPECT_EQ(entryWith("value", QStringLiteral("text")).value(u"orderable").toString(), u"false");
    EXPECT_EQ(entryWith("value", QStringLiteral("lastViewed")).value(u"orderable").toString(), u"true");
    EXPECT_EQ(entryWith("value", QStringLiteral("statusCategory")).value(u"auto").toString(), u"true");
}

// Each function the data names runs in a clause of its type, a list function after "in".
TEST_P(SearchReferenceTest, EveryFunctionOfTheAutocompleteDataRunsInTheSitesSearch)
{
    // For each type a function can have, a field that can be compared with it. A function of a new
    // type needs a row here, or the assertion on the empty field name below ends the test.
    const QHash<QString, QString> fieldOfType{
        {QStringLiteral("com.atlassian.jira.user.ApplicationUser"), QStringLiteral("assignee")},
        {QStringLiteral("com.atlassian.jira.issue.Issue"), QStringLiteral("issuekey")},
        {QStringLiteral("com.atlassian.greenhopper.service.sprint.Sprint"), QStringLiteral("sprint")},
        {QStringLiteral("com.atlassian.jira.issue.issuetype.IssueType"), QStringLiteral("issuetype")},
        {QStringLiteral("java.util.Date"), QStringLiteral("created")},
    };
    const QJsonArray functions = client.get(QStringLiteral("/rest/api/2/jql/autocompletedata")).json().value(u"visibleFunctionNames").toArray();
    ASSERT_FALSE(functions.isEmpty());
    // Function name to its isList flag, filled while the searches run and checked against the
    // types afterwards.
    QHash<QString, bool> lists;
    for (const QJsonValue &entry : functions) {
        const QJsonObject function = entry.toObject();
        const QString name = function.value(u"value").toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(function.value(u"displayName").toString(), name);
        const QString field = fieldOfType.value(function.value(u"types").toArray().at(0).toString());
        ASSERT_FALSE(field.isEmpty());
        const bool list = function.value(u"isList").toString() == u"true";
        // The operator has to suit the function: "in" for a list, "created <= startOfWeek()" for a
        // date and "assignee = currentUser()" for a single user.
        const QString compared = list ? QStringLiteral(" in ") : field == u"created" ? QStringLiteral(" <= ") : QStringLiteral(" = ");
        const auto [status, error] = search(field + compared + name);
        EXPECT_EQ(status, 200) << error.toStdString();
        lists.insert(name, list);
    }
    // Sprint, issue and issue-type functions stand for lists; the user and date ones for one value.
    ASSERT_TRUE(lists.contains(QStringLiteral("currentUser()")) && lists.contains(QStringLiteral("startOfWeek()")));
    // Walks the same array as the loop above, so each name looked up is already in the map.
    for (const QJsonValue &entry : functions) {
        const QString type = entry.toObject().value(u"types").toArray().at(0).toString();
        const bool single = type == u"java.util.Date" || type == u"com.atlassian.jira.user.ApplicationUser";
        // A function is expected to be a list exactly when its type is neither a date nor a user.
        EXPECT_EQ(lists.value(entry.toObject().value(u"value").toString()), !single) << type.toStdString();
    }
}

TEST_P(SearchReferenceTest, EveryFieldOfTheStoreIsListedOnceAndEachValueRunsInTheSitesSearch)
{
    const QJsonArray entries = fieldNames();
    // The expected number comes from the store and not from a literal, so fields added to the seed
    // are covered without a change here.
    int custom = 0;
    for (const auto &field : site.seed()->fields)
        custom += field.at("id").as_string().starts_with("customfield_") ? 1 : 0;
    // A set, so a cfid that came twice would count once.
    QSet<QString> cfids;
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        const QString value = object.value(u"value").toString();
        SCOPED_TRACE(value.toStdString());
        if (object.contains(u"cfid"))
            cfids.insert(object.value(u"cfid").toString());
        const QJsonArray operators = object.value(u"operators").toArray();
        // Builds a clause the entry itself claims to support: "is not EMPTY" where that operator
        // is offered, then a text match, as for "text", which offers only "~", and last an
        // equality. The value goes in untouched, since the data has to bring its own quotes where
        // a name needs them.
        const QString clause = value + (operators.contains(QJsonValue(QStringLiteral("is not"))) ? QStringLiteral(" is not EMPTY")
                                        : operators.contains(QJsonValue(QStringLiteral("~")))    ? QStringLiteral(" ~ \"login\"")
                                                                                                 : QStringLiteral(" = 10000"));
        const auto [status, error] = search(clause);
        EXPECT_EQ(status, 200) << error.toStdString();
    }
    EXPECT_EQ(cfids.size(), custom);
    const QStringList values = members(entries, "value");
    // Dropping duplicates must not shrink the list, so no two entries share a value.
    EXPECT_EQ(QSet<QString>(values.begin(), values.end()).size(), values.size());
}

TEST_P(SearchReferenceTest, SuggestionsAreTheFieldsValuesThatBeginWithWhatWasTyped)
{
    // The values are compared in order. The last column is the display name of the first result
    // alone, with nullptr where no result is expected and there is nothing to read.
    struct Case {
        const char *field;
        const char *typed;
        QStringList values;
        const char *firstShown;
    };
    // Rows cover the ways of matching. Case is ignored and the bold part keeps the store's own
    // letters: "PRO" gives "In <b>Pro</b>gress", which also shows that a later word can match.
    // "ops" finds a project by its key while the value stays the name, and a sprint is found by
    // name but its value is the id. Empty text lists the values with nothing in bold. A field
    // without suggestions, or an unknown one, answers 200 with an empty list.
    const Case cases[] = {
        // The team-managed project's own "Done" repeats a name: Jira suggests it once.
        {"status", "", {"\"To Do\"", "\"In Progress\"", "Done"}, "To Do"},
        {"status", "PRO", {"\"In Progress\""}, "In <b>Pro</b>gress"},
        {"priority", "h", {"Highest", "High"}, "<b>H</b>ighest"},
        {"issuetype", "b", {"Bug"}, "<b>B</b>ug"},
        {"resolution", "", {"Done"}, "Done"},
        {"project", "tr", {"\"Trelliq Demo\""}, "<b>Tr</b>elliq Demo (TRL)"},
        {"project", "ops", {"Operations"}, "Operations (<b>OPS</b>)"},
        {"labels", "re", {"regression", "review"}, "<b>re</b>gression"},
        {"cf[10032]", "", {"Critical", "Major", "Minor"}, "Critical"},
        {"Severity", "mi", {"Minor"}, "<b>Mi</b>nor"},
        {"cf[10033]", "io", {"iOS"}, "<b>iO</b>S"},
        {"Request Type", "get", {"\"Get IT help\""}, "<b>Get</b> IT help"},
        {"sprint", "trl", {"37", "38"}, "<b>TRL</b> Sprint 1"},
        {"component", "mo", {"Mobile"}, "<b>Mo</b>bile"},
        {"fixVersion", "1", {"1.0", "1.1"}, "<b>1</b>.0"},
        {"Location", "", {"Europe", "Americas"}, "Europe"},
        {"statusCategory", "to", {"\"To Do\""}, "<b>To</b> Do"},
        {"status", "zz", {}, nullptr},
        {"summary", "", {}, nullptr},
        {"assignee", "", {}, nullptr},
        {"no such field", "", {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " / " + c.typed);
        const QJsonArray results = suggestions(client, QLatin1String(c.field), QLatin1String(c.typed));
        EXPECT_EQ(members(results, "value"), c.values);
        if (c.firstShown)
            EXPECT_EQ(results.at(0).toObject().value(u"displayName").toString(), QLatin1String(c.firstShown));
    }
}

TEST_P(SearchReferenceTest, ASuggestedValueStandsInAQueryAsItComes)
{
    // Asking with empty text brings the values the site offers first for each field, and every one
    // of them is then searched for.
    for (const char *field : {"status", "priority", "project", "labels", "cf[10032]", "Request Type", "sprint", "component",
                              "fixVersion", "issuetype", "resolution"}) {
        for (const QString &value : members(suggestions(client, QLatin1String(field), QString()), "value")) {
            SCOPED_TRACE(std::string(field) + " = " + value.toStdString());
            // A field name with a blank needs quotes of its own, as in "Request Type" = "Get IT
            // help". The value gets none here, because the suggestion must already carry them.
            const auto [status, error] = search(QLatin1String(field).contains(u' ') ? u'"' + QLatin1String(field) + u'"' + QStringLiteral(" = ") + value
                                                                                    : QLatin1String(field) + QStringLiteral(" = ") + value);
            EXPECT_EQ(status, 200) << error.toStdString();
        }
    }
}

TEST_P(SearchReferenceTest, AValueWithQuotesOrBlanksComesQuotedAndEscaped)
{
    struct Case {
        const char *value;
        const char *inQuery;
    };
    // Blanks, quotes and backslashes call for quotes, while a hyphen or a dot does not. Inside the
    // quotes a quote and a backslash each get a backslash in front: a\b becomes "a\\b" in the
    // query.
    for (const Case &c : {Case{"Done", "Done"}, Case{"TRL-1", "TRL-1"}, Case{"1.0", "1.0"}, Case{"In Progress", "\"In Progress\""},
                          Case{"He said \"no\"", "\"He said \\\"no\\\"\""}, Case{"a\\b", "\"a\\\\b\""}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(fake_jira::JqlReference::jqlValue(QString::fromUtf8(c.value)), QString::fromUtf8(c.inQuery));
    }
    // Such a value found in the store stands in a query as suggested.
    site.seed()->workflow["options"].as_object()["customfield_10032"].as_array().push_back(
        boost::json::object{{"id", "10109"}, {"value", "He said \"no\""}});
    // The option was added while the site was running, so finding it shows that suggestions are
    // made from the store as it is when asked.
    const QStringList values = members(suggestions(client, QStringLiteral("cf[10032]"), QStringLiteral("he")), "value");
    // Fatal, because the search below reads the first value.
    ASSERT_EQ(values, QStringList{"\"He said \\\"no\\\"\""});
    const auto [status, error] = search(QStringLiteral("cf[10032] = ") + values.at(0));
    EXPECT_EQ(status, 200) << error.toStdString();
}

TEST_P(SearchReferenceTest, SuggestionsHoldOnlyWhatTheCallerMayBrowse)
{
    // A component of the project the second user cannot browse.
    site.seed()->tools->components.push_back(boost::json::object{{"id", "10190"}, {"name", "Pager"}, {"project", "OPS"}});
    // Both clients ask the same site after the same change, so a difference between their answers
    // comes from the login alone.
    SiteClient sam = clientOf(site.restrictedLogin());
    // "Pager" belongs to OPS, so it is missing for this user and present for the fixture's client
    // in the next check.
    EXPECT_EQ(members(suggestions(sam, QStringLiteral("component"), QString()), "value"), (QStringList{"Backend", "Mobile"}));
    EXPECT_EQ(members(suggestions(client, QStringLiteral("component"), QString()), "value"), (QStringList{"Backend", "Mobile", "Pager"}));
    EXPECT_FALSE(members(suggestions(sam, QStringLiteral("project"), QString()), "value").contains(u"Operations"));
    EXPECT_TRUE(members(suggestions(client, QStringLiteral("project"), QString()), "value").contains(u"Operations"));
    // "review" is a label of an OPS issue alone.
    EXPECT_EQ(members(suggestions(sam, QStringLiteral("labels"), QStringLiteral("re")), "value"), QStringList{"regression"});
}

TEST_P(SearchReferenceTest, SuggestionsStopAtJirasPageOfThem)
{
    // The projects have to be at least as many as kMaxSuggestions for the equality below to hold,
    // so raising that limit past their number means seeding more here.
    fake_jira::ProjectSeed::add(*site.seed(), 40);
    const QJsonArray all = suggestions(client, QStringLiteral("project"), QString());
    EXPECT_EQ(all.size(), fake_jira::JqlReference::kMaxSuggestions);
}

TEST_P(SearchReferenceTest, TheUserPickerAnswersInTheDeploymentsUserShape)
{
    // maxResults is nullptr where the parameter is to be left out of the request. The total counts
    // all matches, before the cut to maxResults.
    struct Case {
        const char *query;
        const char *maxResults;
        QStringList names;
        int total;
    };
    // "RIV" matches the second word of a name whatever its case, and "example" matches the mail
    // addresses, so all three users come back. With an empty query and a maximum of 1 there is one
    // name but a total of 3, and the header reads "Showing 1 of 3 matching users".
    const Case cases[] = {
        {"al", nullptr, {"Alex Rivera"}, 1},
        {"RIV", nullptr, {"Alex Rivera"}, 1},
        {"example", nullptr, {"Demo User", "Alex Rivera", "Sam Okafor"}, 3},
        {"", nullptr, {"Demo User", "Alex Rivera", "Sam Okafor"}, 3},
        {"", "1", {"Demo User"}, 3},
        {"zz", nullptr, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.query) + (c.maxResults ? std::string(" max ") + c.maxResults : std::string()));
        QString path = QStringLiteral("/rest/api/2/user/picker?query=") + encoded(QLatin1String(c.query));
        if (c.maxResults)
            path += QStringLiteral("&maxResults=") + QLatin1String(c.maxResults);
        const SiteAnswer answer = client.get(path);
        ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
        const QJsonArray users = answer.json().value(u"users").toArray();
        EXPECT_EQ(members(users, "displayName"), c.names);
        EXPECT_EQ(answer.json().value(u"total").toInt(), c.total);
        EXPECT_EQ(answer.json().value(u"header").toString(),
                  QStringLiteral("Showing %1 of %2 matching users").arg(c.names.size()).arg(c.total));
    }

    const QJsonObject alex = client.get(QStringLiteral("/rest/api/2/user/picker?query=al")).json().value(u"users").toArray().at(0).toObject();
    // Keys are compared as a set, without regard to order, but a missing or an extra one fails.
    // That keeps Data Center's name and key out of Cloud's answer, and accountId out of Data
    // Center's.
    const QStringList keys = alex.keys();
    if (cloud()) {
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), (QSet<QString>{"accountId", "accountType", "html", "displayName", "avatarUrl"}));
        EXPECT_EQ(alex.value(u"accountId").toString(), u"5b109f2e9729b51b54dc274d");
        // The match is marked in both the name and the mail address. Data Center's text below adds
        // the user name in brackets, marked as well.
        EXPECT_EQ(alex.value(u"html").toString(), u"<strong>Al</strong>ex Rivera - <strong>al</strong>ex@example.com");
    } else {
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), (QSet<QString>{"name", "key", "html", "displayName", "avatarUrl"}));
        EXPECT_EQ(alex.value(u"name").toString(), u"alex");
        EXPECT_EQ(alex.value(u"key").toString(), u"JIRAUSER10001");
        EXPECT_EQ(alex.value(u"html").toString(),
                  u"<strong>Al</strong>ex Rivera - <strong>al</strong>ex@example.com (<strong>al</strong>ex)");
    }
    EXPECT_TRUE(alex.value(u"avatarUrl").toString().startsWith(site.baseUrl().toString() + QStringLiteral("/secure/useravatar")));
}

TEST_P(SearchReferenceTest, CloudListsTeamManagedTypesAndStatusesBesideTheSitesOwn)
{
    struct Case {
        const char *path;
        const char *repeated;
    };
    // Each row names an entry that a team-managed project on Cloud has a second time under the
    // same name.
    for (const Case &c : {Case{"/rest/api/2/issuetype", "Bug"}, Case{"/rest/api/2/status", "Done"}}) {
        SCOPED_TRACE(c.path);
        const SiteAnswer answer = client.get(QLatin1String(c.path));
        ASSERT_EQ(answer.status, 200);
        QStringList ids;
        QStringList scoped;
        for (const QJsonValue &item : answer.array()) {
            if (item.toObject().value(u"name").toString() == QLatin1String(c.repeated))
                ids << item.toObject().value(u"id").toString();
            // Collected from every item and not just the repeated name, so on Cloud exactly one
            // entry of each list may carry a scope, that of project 10003, and on Data Center
            // none.
            if (item.toObject().contains(u"scope"))
                scoped << item.toObject().value(u"scope").toObject().value(u"project").toObject().value(u"id").toString();
        }
        EXPECT_EQ(ids.size(), cloud() ? 2 : 1);
        // The entries share a name but not an id, so a client has to tell them apart by id.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        EXPECT_EQ(scoped, cloud() ? QStringList{"10003"} : QStringList{});
    }
}

TEST_P(SearchReferenceTest, TheReferenceSeedMakesABenchSizedSite)
{
    // The numbers are the sizes the lists end up with, entries of the seeded site included, as the
    // table below expects 500, 60 and 300 in all.
    fake_jira::ProjectSeed::add(*site.seed(), 500);
    fake_jira::ReferenceSeed::addIssueTypes(*site.seed(), 60);
    fake_jira::ReferenceSeed::addStatuses(*site.seed(), 300);
    struct Case {
        const char *path;
        int size;
    };
    // The size also tells the rows apart further down: 500 marks the projects, whose names stay
    // distinct on Cloud too. Changing the number of projects means changing that condition with
    // it.
    for (const Case &c : {Case{"/rest/api/2/project", 500}, Case{"/rest/api/2/issuetype", 60}, Case{"/rest/api/2/status", 300}}) {
        SCOPED_TRACE(c.path);
        const QJsonArray items = client.get(QLatin1String(c.path)).array();
        EXPECT_EQ(items.size(), c.size);
        QSet<QString> ids;
        QSet<QString> names;
        for (const QJsonValue &item : items) {
            ids.insert(item.toObject().value(u"id").toString());
            names.insert(item.toObject().value(u"name").toString());
        }
        EXPECT_EQ(ids.size(), c.size);
        // Only Cloud's team-managed projects repeat a name.
        if (cloud() && c.size != 500)
            EXPECT_LT(names.size(), c.size);
        else
            EXPECT_EQ(names.size(), c.size);
    }
    // A generated status is a status the site's search knows.
    const auto [status, error] = search(QStringLiteral("status = \"Audit review 1\""));
    EXPECT_EQ(status, 200) << error.toStdString();
}

TEST_P(SearchReferenceTest, GeneratedFieldsComeWithTheirAutocompleteData)
{
    // As with the other seeds the number is a total: 1000 custom fields counting those the site
    // already had.
    fake_jira::ReferenceSeed::addFields(*site.seed(), 1000);
    const QJsonArray fields = client.get(QStringLiteral("/rest/api/2/field")).array();
    int custom = 0;
    for (const QJsonValue &field : fields) {
        const QJsonObject object = field.toObject();
        custom += object.value(u"custom").toBool() ? 1 : 0;
        if (object.value(u"id").toString() == u"customfield_14000") {
            // What the order-by list and the field lists read of it.
            EXPECT_TRUE(object.value(u"orderable").toBool() && object.value(u"navigable").toBool() && object.value(u"searchable").toBool());
            // A field answers to two clause names, its cfid and its plain name, in this order.
            EXPECT_EQ(object.value(u"clauseNames").toArray(), QJsonArray({"cf[14000]", "Audit estimate 1"}));
        }
    }
    EXPECT_EQ(custom, 1000);
    // Counts the autocomplete entries that have a cfid, which must match the custom fields of the
    // field list one for one in number.
    int cfids = 0;
    for (const QJsonValue &entry : fieldNames())
        cfids += entry.toObject().contains(u"cfid") ? 1 : 0;
    EXPECT_EQ(cfids, 1000);

    struct Case {
        const char *cfid;
        const char *dataCenterValue;
        const char *cloudValue;
        const char *type;
    };
    // The first five generated fields each have a different type, and Cloud puts that type's label
    // in brackets after the name. Data Center's value is the bare cfid.
    const Case cases[] = {
        {"cf[14000]", "cf[14000]", "\"Audit estimate 1[Number]\"", "java.lang.Number"},
        {"cf[14001]", "cf[14001]", "\"Billing deadline 2[Date]\"", "java.util.Date"},
        {"cf[14002]", "cf[14002]", "\"Canary note 3[Short text]\"", "java.lang.String"},
        {"cf[14003]", "cf[14003]", "\"Design choice 4[Dropdown]\"", "com.atlassian.jira.issue.customfields.option.Option"},
        {"cf[14004]", "cf[14004]", "\"Escalation tags 5[Labels]\"", "com.atlassian.jira.issue.label.Label"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cfid);
        const QJsonObject entry = entryWith("cfid", QLatin1String(c.cfid));
        const QString value = entry.value(u"value").toString();
        EXPECT_EQ(value, QLatin1String(cloud() ? c.cloudValue : c.dataCenterValue));
        EXPECT_EQ(entry.value(u"types").toArray(), QJsonArray({QLatin1String(c.type)}));
        // The suggested value is used as the field of a clause, so Cloud's quoted form with the
        // label has to be understood by the search as well.
        const auto [status, error] = search(value + QStringLiteral(" is EMPTY"));
        EXPECT_EQ(status, 200) << error.toStdString();
    }
    // Compared in order: the options come as High, Medium, Low and not alphabetically.
    EXPECT_EQ(members(suggestions(client, QStringLiteral("cf[14003]"), QString()), "value"), (QStringList{"High", "Medium", "Low"}));
}

TEST_P(SearchReferenceTest, TheReferenceResourcesAnswerInTheDeploymentsVersions)
{
    // Version 3 of the REST paths exists on Cloud alone, so the same requests must give 404 on
    // Data Center.
    for (const char *path : {"/rest/api/3/jql/autocompletedata", "/rest/api/3/jql/autocompletedata/suggestions?fieldName=status",
                             "/rest/api/3/user/picker?query=a"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(client.get(QLatin1String(path)).status, cloud() ? 200 : 404);
    }
    // With an empty authorization the client sends no Authorization header at all, which the site
    // has to answer with 401.
    SiteClient nobody(site, QByteArray());
    EXPECT_EQ(nobody.get(QStringLiteral("/rest/api/2/user/picker?query=a")).status, 401);
}

// Runs every TEST_P above once for each deployment. The lambda gives the readable end of the test
// name, which GoogleTest needs to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Deployments, SearchReferenceTest, ::testing::Values(Deployment::DataCenter, Deployment::Cloud),
                         [](const ::testing::TestParamInfo<Deployment> &info) {
                             return info.param == Deployment::Cloud ? std::string("Cloud") : std::string("DataCenter");
                         });

} // namespace
