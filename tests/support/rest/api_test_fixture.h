#pragma once

#include "support/rest/recording_prompts.h"

#include "network/app_service/active_account.h"
#include "network/app_service/api_service.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/foreign_host.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

/// A scripted answer of a test table.
struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
};

/// A signed-in account on a fake Jira site, a foreign host, and the HTTP
/// service of that account with the recording prompts and a log file in a
/// temporary folder. After every test the foreign host must have received no
/// credential and the log no secret.
class ApiTestFixture : public ::testing::Test
{
public:
    /// Answers any method on the path with the reply.
    static void on(fake_jira::FakeJira &server, const QString &path, Reply reply);

protected:
    void SetUp() override;
    void TearDown() override;

    /// Signs in on the site with the kind and value and rebuilds the shared client.
    void signIn(const QString &type = QStringLiteral("Basic"),
                const QString &value = QStringLiteral("Basic c2l0ZTpzZWNyZXQ="));
    void signOut();

    static QString base(const fake_jira::FakeJira &server) { return server.baseUrl().toString(); }
    /// The path and encoded query of a recorded request.
    static QByteArray target(const fake_jira::RecordedRequest &request);

    QString siteUrl(const QString &path) const { return base(*site) + path; }
    QString foreignUrl(const QString &path) const { return foreign->baseUrl().toString() + path; }
    fake_jira::RecordedRequest lastSiteRequest() const { return site->requests().last(); }
    QString logText() const;
    /// The level and status of the last record ("error 404"), or empty.
    QString lastRecord() const;

    std::unique_ptr<fake_jira::FakeJira> site;
    std::unique_ptr<fake_jira::ForeignHost> foreign;
    RecordingPrompts prompts;
    std::optional<ApiAccount> account;
    QTemporaryDir logDir;
    ApiService api{apiSettings()};

private:
    ApiServiceSettings apiSettings();
};
