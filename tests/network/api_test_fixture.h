#pragma once

#include "loopback_server.h"
#include "recording_prompts.h"

#include "network/app_service/active_account.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class MemoryKeyValueStore;

/// A signed-in account on a loopback site, a second "foreign" host, the
/// recording prompts and a log file in a temporary folder. After every test
/// the foreign host must have received no credential.
class ApiTestFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Signs in on the site with the kind and value and rebuilds the shared client.
    void signIn(const QString &type = QStringLiteral("Basic"),
                const QString &value = QStringLiteral("Basic c2l0ZTpzZWNyZXQ="));
    void signOut();

    QString siteUrl(const QString &path) const { return site->url() + path; }
    QString logText() const;
    /// The level and status of the last record ("error 404"), or empty.
    QString lastRecord() const;

    std::unique_ptr<LoopbackServer> site;
    std::unique_ptr<LoopbackServer> foreign;
    RecordingPrompts prompts;
    std::optional<ApiAccount> account;
    QTemporaryDir logDir;
};
