#pragma once

#include "api_test_fixture.h"

#include "network/app_service/api_failure.h"
#include "network/app_service/api_service.h"

#include "support/await.h"

#include <QCoroTask>

#include <boost/json.hpp>

#include <optional>

/// What one call sent, as Jira decodes it.
struct Sent
{
    QByteArray method;
    QString path;
    QList<QPair<QString, QString>> query;
    /// The JSON body; none for a request without one.
    std::optional<boost::json::value> body = std::nullopt;
};

/// A finished call: its value, or the text it failed with.
template<typename T>
struct Outcome
{
    std::optional<T> value;
    std::optional<QString> thrown;
};

/// The REST families against the fake site, on Cloud or Data Center.
class FamilyTest : public ApiTestFixture
{
protected:
    void useCloud(bool cloud) { account->isCloud = cloud; }
    /// Answers every request on the site with the reply.
    void answerAll(Reply reply) { on(*site, QStringLiteral("/*"), std::move(reply)); }

    /// Checks the last request against what was expected.
    void expectSent(const Sent &expected);

    static boost::json::value json(const char *text) { return boost::json::parse(text); }

    /// Runs the call to its end; a thrown failure becomes its text.
    template<typename T>
    static Outcome<T> run(QCoro::Task<T> task)
    {
        auto outcome = testing_support::await(catching(std::move(task)));
        return outcome ? std::move(*outcome) : Outcome<T>{};
    }

    ApiService api;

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
