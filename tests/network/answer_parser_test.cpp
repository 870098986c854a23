// Typed answers are read off the calling thread when they are large, and the records come back on
// the thread that awaits them.
#include "support/rest/api_test_fixture.h"

#include "network/app_service/api_service.h"

#include "model/issue_list.h"
#include "model/json_answer.h"

#include "support/await.h"

#include <QThread>

#include <boost/json.hpp>

#include <atomic>

using testing_support::await;

namespace {

/// A search page of `count` issues, each with a custom text of `textLength` characters (long by
/// default, so that the page is large).
QByteArray searchPage(int count, std::size_t textLength = 2000)
{
    boost::json::array issues;
    for (int n = 0; n < count; ++n) {
        issues.push_back({{"id", std::to_string(10000 + n)},
                          {"key", "BIG-" + std::to_string(n)},
                          {"fields",
                           {{"summary", "Issue " + std::to_string(n)},
                            {"status", {{"id", "3"}, {"name", "In Progress"}}},
                            {"assignee", {{"name", "user" + std::to_string(n % 7)}, {"displayName", "User"}}},
                            {"customfield_10000", std::string(textLength, char('a' + n % 26))}}}});
    }
    const std::string text =
        boost::json::serialize(boost::json::object{{"startAt", 0}, {"total", count}, {"issues", std::move(issues)}});
    return QByteArray::fromStdString(text);
}

struct ParseOutcome
{
    Result<model::IssueList> result;
    QThread *parsedOn = nullptr;
    QThread *resumedOn = nullptr;
};

class AnswerParserTest : public ApiTestFixture
{
protected:
    /// Reads the search page at `path` as an IssueList, noting where the parser ran and where the
    /// awaiting coroutine went on.
    QCoro::Task<ParseOutcome> fetch(QString path)
    {
        auto parsedOn = std::make_shared<std::atomic<QThread *>>(nullptr);
        // The reader and the URL are built before the co_await: GCC 12 destroys temporaries made
        // inside a co_await expression too early.
        AnswerReader<model::IssueList> reader = [parsedOn](boost::json::value &&json) {
            parsedOn->store(QThread::currentThread());
            return model::IssueList::fromJson(std::move(json));
        };
        const QString url = siteUrl(path);
        auto result = co_await api.getRequest<model::IssueList>(url, std::move(reader));
        QThread *const parsed = parsedOn->load();
        QThread *const resumed = QThread::currentThread();
        co_return ParseOutcome{std::move(result), parsed, resumed};
    }
};

TEST_F(AnswerParserTest, LargeAnswerIsReadOnAWorkerAndTheRecordsArriveOnTheCallersThread)
{
    const QByteArray page = searchPage(100);
    ASSERT_GT(page.size(), AnswerParser::kInlineLimit * 10);
    on(*site, QStringLiteral("/rest/api/2/search"), Reply{200, page});

    const auto outcome = await(fetch(QStringLiteral("/rest/api/2/search")));
    ASSERT_TRUE(outcome && outcome->result.hasValue());
    EXPECT_NE(outcome->parsedOn, nullptr);
    EXPECT_NE(outcome->parsedOn, QThread::currentThread());
    EXPECT_EQ(outcome->resumedOn, QThread::currentThread());

    // The records keep their raw field maps, carved from the answer's pool, after the answer is gone.
    const model::IssueList &list = outcome->result.value();
    ASSERT_EQ(list.issues.size(), 100);
    for (int n : {0, 57, 99}) {
        const model::Issue &issue = *list.issues.at(n);
        EXPECT_EQ(issue.key, QStringLiteral("BIG-%1").arg(n));
        EXPECT_EQ(issue.fields->status->name, QStringLiteral("In Progress"));
        EXPECT_EQ(issue.fields->fields->at("customfield_10000").as_string().size(), 2000u);
        EXPECT_NE(model::JsonAnswer::owning(issue.fields->fields->storage()), nullptr) << "kept in the answer";
    }
}

TEST(AnswerParserDecode, BodiesThatAreNotJsonBecomeTextOrNull)
{
    struct Case
    {
        QByteArray body;
        boost::json::value root;
    };
    const Case cases[] = {
        {QByteArrayLiteral(R"({"a":[1,2]})"), boost::json::object{{"a", boost::json::array{1, 2}}}},
        {QByteArrayLiteral("<html>gateway timeout</html>"), "<html>gateway timeout</html>"},
        {QByteArray(), nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnswerParser::decode(c.body)->root(), c.root) << c.body.toStdString();
}

TEST_F(AnswerParserTest, SmallAnswerIsReadInline)
{
    const QByteArray page = searchPage(1, 20);
    ASSERT_LE(page.size(), AnswerParser::kInlineLimit);
    on(*site, QStringLiteral("/rest/api/2/search"), Reply{200, page});
    const auto outcome = await(fetch(QStringLiteral("/rest/api/2/search")));
    ASSERT_TRUE(outcome && outcome->result.hasValue());
    EXPECT_EQ(outcome->parsedOn, QThread::currentThread());
    EXPECT_EQ(outcome->result.value().issues.size(), 1);
}

TEST_F(AnswerParserTest, FailuresOnTheWorkerBecomeTheErrorSide)
{
    // An array where an object is needed, and a parser that throws, both on large bodies.
    QByteArray list = searchPage(50);
    list = "[" + list + "]";
    on(*site, QStringLiteral("/list"), Reply{200, list});
    const auto notAnObject = await(fetch(QStringLiteral("/list")));
    ASSERT_TRUE(notAnObject && notAnObject->result.isError());
    EXPECT_EQ(notAnObject->result.error(), (ErrorDataModel{500, QStringLiteral("The response is not a JSON object")}));

    on(*site, QStringLiteral("/odd"), Reply{200, searchPage(50).replace("\"total\":50", "\"total\":\"many\"")});
    const auto mistyped = await(fetch(QStringLiteral("/odd")));
    ASSERT_TRUE(mistyped && mistyped->result.isError());
    const QString message = mistyped->result.error().message;
    EXPECT_TRUE(message.contains(QStringLiteral("\"total\""))) << message.toStdString();
    EXPECT_EQ(mistyped->resumedOn, QThread::currentThread());
}

} // namespace
