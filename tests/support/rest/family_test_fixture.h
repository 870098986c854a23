#pragma once

#include "support/rest/api_test_fixture.h"

#include "network/app_service/api_failure.h"
#include "network/app_service/api_service.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/records/user.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <exception>
#include <optional>
#include <string>

/// What one call sent, as Jira decodes it.
struct Sent
{
    QByteArray method;
    QString path;
    QList<QPair<QString, QString>> query;
    /// The JSON body; none for a request without one.
    std::optional<boost::json::value> body = std::nullopt;
};

/// What a call sends on one deployment: its method, its decoded target and its
/// JSON body (none when null).
struct ExpectedRequest
{
    QByteArray method;
    QByteArray target;
    const char *body = nullptr;
};

/// What a family's table holds its calls to besides the request itself.
struct SendChecks
{
    /// A call may read on (pages) after the request in the table, which is its first.
    bool firstOfSeveral = false;
    /// The body's keys come in the expected order, for readers that depend on it.
    bool keyOrder = false;
    /// The request is signed, and a body goes out declared as JSON.
    bool headers = false;
};

/// A finished call: its value, or the text it failed with.
template<typename T>
struct Outcome
{
    std::optional<T> value;
    std::optional<QString> thrown;
};

/// The REST families against the fake site: a signed-in account (Data Center
/// unless made Cloud) with its stored row and preferences.
class FamilyTestFixture : public ApiTestFixture
{
protected:
    void SetUp() override;

    /// Makes the account a Cloud or a Data Center account, and the site that deployment.
    void setCloud(bool cloud);
    void signOutUser();
    /// Answers every request on the site with the reply.
    void answerAll(Reply reply) { on(*site, QStringLiteral("/*"), std::move(reply)); }

    /// The case table of a family: runs every case's call on the account's deployment
    /// (the site's), each time from a clean request log, and checks the request it sent
    /// against expected(case, cloud).
    template<typename Cases, typename Call, typename Expected>
    void expectEachCallSends(const Cases &cases, Call call, Expected expected, SendChecks checks = {})
    {
        const bool cloud = account->isCloud;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (cloud ? " on Cloud" : " on Data Center"));
            site->clearRequests();
            call(c);
            expectCallSent(expected(c, cloud), checks);
        }
    }
    void expectCallSent(const ExpectedRequest &expected, const SendChecks &checks);

    /// Checks the last request against what was expected.
    void expectSent(const Sent &expected);
    /// Checks that exactly one request went out, with the method, the decoded
    /// target and the body (compared as JSON; no body when null).
    void expectOneRequest(const QByteArray &method, const QByteArray &target, const char *body);
    static void expectRequest(const fake_jira::RecordedRequest &request, const QByteArray &method,
                              const QByteArray &target, const char *body);

    /// The request body parsed as JSON (null when empty or not JSON).
    static boost::json::value bodyOf(const fake_jira::RecordedRequest &request);
    static boost::json::value parse(const char *text);
    /// The decoded path and query ("/a/b c?x=1,2&y=z") of a request.
    static QByteArray decodedTarget(const fake_jira::RecordedRequest &request);

    /// Runs the call to its end; a thrown failure becomes its text.
    template<typename T>
    static Outcome<T> run(QCoro::Task<T> task)
    {
        auto outcome = testing_support::await(catching(std::move(task)));
        return outcome ? std::move(*outcome) : Outcome<T>{};
    }

    /// What a call raised, or the empty text when it completed.
    template<typename T>
    static QCoro::Task<QString> failureOf(QCoro::Task<T> task)
    {
        try {
            co_await std::move(task);
        } catch (const std::exception &failure) {
            co_return QString::fromUtf8(failure.what());
        }
        co_return QString();
    }

    std::optional<User> user;
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    SharedPreferenceWrapper preferences{keyValues, clock, {[this] { return user; }, {}, {}}};

private:
    template<typename T>
    static QCoro::Task<Outcome<T>> catching(QCoro::Task<T> task)
    {
        try {
            // Awaited on its own line: GCC 12 loses temporaries of a co_await inside braces.
            T value = co_await std::move(task);
            Outcome<T> outcome;
            outcome.value.emplace(std::move(value));
            co_return outcome;
        } catch (const ApiException &error) {
            co_return Outcome<T>{std::nullopt, error.text()};
        } catch (const ApiFailureException &error) {
            co_return Outcome<T>{std::nullopt, QStringLiteral("failure: ") + error.failure().text()};
        } catch (const std::exception &error) {
            co_return Outcome<T>{std::nullopt, QString::fromUtf8(error.what())};
        }
    }
};

/// A family's tests on each deployment's site in turn: a Cloud account on a Cloud site, a
/// Data Center account on a Data Center site, which answers 404 for every REST 3 path.
///
///     class FiltersApiCallsTest : public FamilySitesTest { ... };
///     TEST_P(FiltersApiCallsTest, ...) { ... onCloud() ... }
///     INSTANTIATE_TEST_SUITE_P(BothSites, FiltersApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);
class FamilySitesTest : public FamilyTestFixture, public ::testing::WithParamInterface<fake_jira::FakeJira::Deployment>
{
public:
    static auto bothSites()
    {
        return ::testing::Values(fake_jira::FakeJira::Deployment::Cloud, fake_jira::FakeJira::Deployment::DataCenter);
    }
    /// For the calls that only one deployment's screens make.
    static auto cloudSite() { return ::testing::Values(fake_jira::FakeJira::Deployment::Cloud); }
    static auto dataCenterSite() { return ::testing::Values(fake_jira::FakeJira::Deployment::DataCenter); }
    static std::string siteName(const ::testing::TestParamInfo<fake_jira::FakeJira::Deployment> &info);

protected:
    void SetUp() override;
    bool onCloud() const { return GetParam() == fake_jira::FakeJira::Deployment::Cloud; }
};
