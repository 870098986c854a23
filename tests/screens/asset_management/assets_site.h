#pragma once

#include "issue_list_site.h"

#include "network/app_service/api_service.h"
#include "support/fake_jira/fault.h"

/// The demo user on a fake site of the test's deployment whose Assets store has `laptops`
/// laptops and `extraTypes` more types; a generation the test bumps stands for an account switch.
class AssetsSite : public IssueListSite
{
protected:
    void restart(int laptops, int extraTypes = 0)
    {
        fake_jira::FakeJira::Options options;
        options.deployment = GetParam();
        options.issues = 10;
        options.assetsObjects = laptops;
        options.assetsTypes = extraTypes;
        jira = std::make_unique<fake_jira::FakeJira>(options);
        ASSERT_TRUE(jira->start());
        account->baseUrl = jira->baseUrl().toString();
        account->authentication =
            QString::fromLatin1(cloud() ? jira->apiTokenAuthorization() : jira->basicAuthorization());
        api->resetSharedClient();
    }

    /// The path of an Assets resource on this deployment.
    QString assetPath(const QString &suffix) const
    {
        return (cloud() ? QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1") : QStringLiteral("/rest/insight/1.0")) +
               suffix;
    }
    QString workspace() const { return cloud() ? QStringLiteral("a1b2c3") : QString(); }
    static inline const QString workspacePath = QStringLiteral("/rest/servicedeskapi/assets/workspace");

    std::function<quint64()> generation() { return [this] { return m_generation; }; }
    void switchAccount() { ++m_generation; }

    static fake_jira::Fault refused(int status)
    {
        return fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(status, QStringLiteral("Refused")));
    }

private:
    quint64 m_generation = 1;
};
