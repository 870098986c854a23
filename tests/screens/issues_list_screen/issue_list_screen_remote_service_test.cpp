/*
 * Drives the issue list's remote service against a fake Jira and checks both ends of the exchange:
 * the request that went out and the result or error that came back. Each test body runs against a
 * Cloud or a Data Center style server, and cloud() picks the expectations where the two differ.
 * Searches go through one helper that waits for the answer, while the deletion test awaits the
 * service directly. The fake server's request log and seed data are shared state within a test, so
 * the order of clearing, sending and reading matters.
 */
#include "issue_list_site.h"

#include "screens/issues_list_screen/helpers/list_query.h"
#include "screens/issues_list_screen/services/issue_list_screen_remote_service.h"

#include "model/issue.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <set>

using testing_support::await;

namespace {

class IssueListScreenRemoteServiceTest : public IssueListSite
{
protected:
    // Flattens two layers of failure into one: await may come back with nothing, which becomes an
    // error with code 0 and the text "no answer", so callers test only the Result. The default
    // page asks for the first page with the default fields.
    Result<model::IssueList> search(const QString &jql, IssueSearchPage page = {})
    {
        auto result = await(IssueListScreenRemoteService(*api).getIssues(jql, std::move(page)));
        if (!result)
            return ErrorDataModel{0, QStringLiteral("no answer")};
        return std::move(*result);
    }

    // An issue without a key adds an empty string, so the list keeps the length and order of the
    // page.
    static QStringList keysOf(const model::IssueList &page)
    {
        QStringList keys;
        for (const auto &issue : page.issues)
            keys << issue->key.value_or(QString());
        return keys;
    }
};

// Spliced between the two halves of the expected bodies below. JSON arrays compare element by
// element, so the order of these names counts.
constexpr const char *defaultFieldsJson =
    R"(["reporter","attachment","id","key","duedate","summary","assignee","status","created","comment","issuetype","priority","watches","resolution","votes","project"])";

TEST_P(IssueListScreenRemoteServiceTest, SendsTheSearchBodyOfItsDeployment)
{
    struct Case
    {
        const char *name;
        IssueSearchPage page;
        std::string cloudBody;
        std::string dataCenterBody;
    };
    // Sets both an offset and a token, so one page serves both deployments: the Cloud body must
    // carry only "tok-2" and the Data Center body only startAt 40.
    IssueSearchPage later;
    later.fields = QStringList{QStringLiteral("key")};
    later.startAt = 40;
    later.nextPageToken = QStringLiteral("tok-2");
    // An empty list set on purpose differs from fields left unset: it must be sent as [], not
    // replaced by the defaults.
    IssueSearchPage noFields;
    noFields.fields = QStringList{};
    noFields.maxResults = 1;
    const Case cases[] = {
        {"first page, default fields", {},
         std::string(R"({"jql":"project = TRL","maxResults":20,"fields":)") + defaultFieldsJson + R"(,"fieldsByKeys":false})",
         std::string(R"({"jql":"project = TRL","maxResults":20,"fields":)") + defaultFieldsJson + R"(,"startAt":0})"},
        {"later page", later,
         R"({"jql":"project = TRL","maxResults":20,"fields":["key"],"fieldsByKeys":false,"nextPageToken":"tok-2"})",
         R"({"jql":"project = TRL","maxResults":20,"fields":["key"],"startAt":40})"},
        {"an empty field list stays empty", noFields,
         R"({"jql":"project = TRL","maxResults":1,"fields":[],"fieldsByKeys":false})",
         R"({"jql":"project = TRL","maxResults":1,"fields":[],"startAt":0})"},
    };
    for (const auto &c : cases) {
        // Drops the previous case's request, so that exactly one search is logged per case.
        jira->clearRequests();
        search(QStringLiteral("project = TRL"), c.page);
        const auto sent = searches();
        ASSERT_EQ(sent.size(), 1) << c.name;
        EXPECT_EQ(sent.first().method, "POST") << c.name;
        const boost::json::value body = bodyOf(sent.first());
        // Boost.JSON compares objects without regard to key order, so this equality can't catch a
        // misplaced key.
        EXPECT_EQ(body, boost::json::parse(cloud() ? c.cloudBody : c.dataCenterBody)) << c.name;
        // Key order is part of the body Jira documents.
        ASSERT_TRUE(body.is_object()) << c.name;
        EXPECT_EQ(std::string(body.as_object().begin()->key()), "jql") << c.name;
    }
}

TEST_P(IssueListScreenRemoteServiceTest, PagesAListToItsEndInTheDeploymentsPaging)
{
    // With the default page size of 20, 45 issues give two full pages and a short one of 5.
    reseed(45);
    QStringList keys;
    IssueSearchPage page;
    QList<qsizetype> sizes;
    // Three rounds are enough; the bound stops a paging error from looping forever.
    for (int guard = 0; guard < 5; ++guard) {
        const auto result = search(QStringLiteral("ORDER BY key"), page);
        ASSERT_TRUE(result.hasValue()) << result.error().message.toStdString();
        const auto &list = result.value();
        keys << keysOf(list);
        sizes << list.issues.size();
        if (cloud()) {
            // Cloud gives no total, so the end shows only in the missing token, which must agree
            // with isLast.
            EXPECT_FALSE(list.total);
            if (!list.nextPageToken) {
                EXPECT_EQ(list.isLast, true);
                break;
            }
            page.nextPageToken = list.nextPageToken;
        } else {
            EXPECT_EQ(list.total, 45);
            // The offsets run 0, 20, 40, and the loop ends when 40 + 5 reaches 45.
            if (page.startAt + list.issues.size() >= 45)
                break;
            page.startAt += 20;
        }
    }
    EXPECT_EQ(sizes, (QList<qsizetype>{20, 20, 5}));
    // The sizes already add up to 45, so a repeated key would leave fewer than 45 distinct ones.
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()).size(), 45u) << "a page repeated or skipped issues";
}

TEST_P(IssueListScreenRemoteServiceTest, ARefusedQueryGivesJirasMessage)
{
    struct Case
    {
        const char *jql;
        const char *message;
    };
    // A null message means that the wording isn't pinned, only that some text arrives.
    const Case cases[] = {
        {"key = NOPE-999", "An issue with key 'NOPE-999' does not exist for field 'key'."},
        {"project = = TRL", nullptr},
        {"nosuchfield = 3", "Field 'nosuchfield' does not exist or you do not have permission to view it."},
    };
    for (const auto &c : cases) {
        const auto result = search(QString::fromUtf8(c.jql));
        ASSERT_TRUE(result.isError()) << c.jql;
        if (c.message)
            EXPECT_EQ(result.error().message, QString::fromUtf8(c.message)) << c.jql;
        else
            EXPECT_FALSE(result.error().message.isEmpty()) << c.jql;
    }
}

TEST_P(IssueListScreenRemoteServiceTest, QuotedSearchTextStaysOneLiteral)
{
    // Text that would end a hand-quoted literal and add clauses of its own.
    const QString hostile = QStringLiteral(R"(x" OR project = OPS OR text ~ ")");
    // Pasted between plain quotes, the last text would read text ~ "x" OR project = OPS OR text ~
    // "", and could bring in issues whose keys don't start with TRL-.
    for (const QString &text : {QStringLiteral("it's"), QStringLiteral(R"(a "b" \c)"), hostile}) {
        ListQuery query = ListQuery::fromJql(QStringLiteral("project = TRL ORDER BY key"));
        query.search = ListJql::textClause(text);
        const auto result = search(query.compose());
        ASSERT_TRUE(result.hasValue()) << text.toStdString() << ": " << result.error().message.toStdString();
        for (const auto &issue : result.value().issues)
            EXPECT_TRUE(issue->key->startsWith(QStringLiteral("TRL-"))) << text.toStdString();
    }
    ListQuery byKey = ListQuery::fromJql(QStringLiteral("project = TRL"));
    byKey.search = ListJql::keyClause(QStringLiteral("TRL-2"));
    const auto found = search(byKey.compose());
    ASSERT_TRUE(found.hasValue());
    // Compares the whole list, so an extra match such as TRL-20 would fail.
    EXPECT_EQ(keysOf(found.value()), QStringList{QStringLiteral("TRL-2")});
}

TEST_P(IssueListScreenRemoteServiceTest, DeletesAnIssueWithItsSubtasks)
{
    // A reference, not a copy, so the lookups after the deletion see the server's current data.
    auto &seed = *jira->seed();
    const QString parent = QStringLiteral("TRL-1");
    TypedOptions create;
    create.bodyData = boost::json::parse(
        R"({"fields":{"project":{"key":"TRL"},"parent":{"key":"TRL-1"},"issuetype":{"id":"10004"},"summary":"Part"}})");
    // The subtask is created through the API, and its key is taken from the answer rather than
    // assumed.
    const auto created = await(api->postRequest<boost::json::value>(
        jira->baseUrl().toString() + QStringLiteral("/rest/api/2/issue"),
        // A copy in the default storage: the parse's own pool ends with the reading.
        [](boost::json::value &&body) { return boost::json::value(body, boost::json::storage_ptr()); }, create));
    ASSERT_TRUE(created && created->hasValue()) << (created ? created->error().message.toStdString() : "");
    const QString subtask = QString::fromStdString(std::string(created->value().at("key").as_string()));
    ASSERT_TRUE(seed.issue(subtask));
    const QStringList subtasks{subtask};

    const auto deleted = await(IssueListScreenRemoteService(*api).deleteIssue(parent));
    ASSERT_TRUE(deleted && deleted->hasValue()) << (deleted ? deleted->error().message.toStdString() : "");
    // Read before the second deletion, which would become the last request.
    const auto sent = jira->requests().last();
    EXPECT_EQ(sent.method, "DELETE");
    EXPECT_EQ(sent.path, QStringLiteral("/rest/api/2/issue/") + parent);
    EXPECT_EQ(sent.queryValue(QStringLiteral("deleteSubtasks")), QStringLiteral("true"));
    EXPECT_EQ(seed.issue(parent), nullptr);
    for (const QString &subtask : subtasks)
        EXPECT_EQ(seed.issue(subtask), nullptr) << subtask.toStdString();

    // Deleting the same issue again must give an answer that holds an error, so a missing answer
    // is checked separately first.
    const auto again = await(IssueListScreenRemoteService(*api).deleteIssue(parent));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isError());
}

// Parameterized tests run only once they are instantiated with values.
TRELLIQ_BOTH_DEPLOYMENTS(IssueListScreenRemoteServiceTest);

} // namespace
