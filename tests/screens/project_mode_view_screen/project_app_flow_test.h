#pragma once

#include "qml/app_flow_test.h"
#include "support/scoped_env.h"

#include <optional>

/// The real app offscreen against the fake Jira, on a project's tabs: the fake
/// Data Center site unless a fixture's constructor makes it the Cloud one.
class ProjectAppFlowTest : public AppFlowTest
{
protected:
    /// The fake Cloud site. The app counts only the configured hosts as Cloud, so the
    /// loopback host is named one for the test's length.
    void useCloud()
    {
        site.setDeployment(fake_jira::FakeJira::Deployment::Cloud);
        cloudHosts.emplace("TRELLIQ_CLOUD_HOST_SUFFIXES", "127.0.0.1");
    }

    /// Signs in on the token screen, as on a real Cloud site, with the demo user's e-mail and
    /// API token, and taps the greeting's item of this name.
    void signInWithToken(const QString &greetingChoice)
    {
        ASSERT_TRUE(waitForItem(QStringLiteral("urlFieldInput")));
        type(QStringLiteral("urlFieldInput"), site.baseUrl().toString());
        tap(QStringLiteral("urlLoginButton"));
        ASSERT_TRUE(waitForItem(QStringLiteral("nameFieldInput")));
        type(QStringLiteral("nameFieldInput"), site.login().email);
        type(QStringLiteral("tokenFieldInput"), site.login().apiToken);
        tap(QStringLiteral("tokenLoginButton"));
        ASSERT_TRUE(waitForItem(greetingChoice));
        tap(greetingChoice);
    }

    /// The shown strip's titles as they read.
    QStringList titles() const
    {
        QStringList read;
        for (int i = 0; QQuickItem *tab = shownItem(QStringLiteral("tab%1").arg(i)); ++i)
            read << tab->property("title").toString();
        return read;
    }

    std::optional<testing_support::ScopedEnv> cloudHosts;
};
