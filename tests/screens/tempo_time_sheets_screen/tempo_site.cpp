/*
 * Builds the surroundings of the Tempo screen tests: a started fake Tempo Cloud, an API service
 * that trusts its certificate and knows its hosts, a signed-in user, and the services handed to
 * the screens. The callbacks in those services write into the fixture's lists and counters, which
 * the tests then read. The fake must be started before its addresses are passed on, and the
 * preferences must exist before the services are built over them.
 */
#include "tempo_site.h"

#include "network/app_service/api_service.h"
#include "support/fake_jira/test_certificates.h"

void TempoSite::SetUp()
{
    IssueListSite::SetUp();
    tempo = std::make_unique<fake_jira::FakeTempoCloud>(QDate(2024, 3, 11));
    ASSERT_TRUE(tempo->start());
    api->setTrust({{}, {fake_jira::TestCertificates::ca()}});
    api->setTokenHosts({tempo->apiUrl(), tempo->appUrl()});
    api->resetSharedClient();
    user = signedInUser();
    if (cloud())
        user->tempoCloudAuthenticationToken = fake_jira::FakeTempoCloud::demoToken;
    preferences.emplace(keyValues, clock, PreferenceSources{[this] { return user; }, {}, {}});
    navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
    navigator.reset(QStringLiteral("home"));
    services.emplace(TempoServices{
        *api, *preferences, navigator, toasts, dialogs, clock, {tempo->apiUrl(), tempo->appUrl()},
        [this] { return user; },
        [this](User updated) {
            // Each update is recorded, but the active user changes only when the ids match, so a
            // late update for another account leaves `user` alone.
            updatedUsers.append(updated);
            if (user && user->userId == updated.userId)
                user = updated;
        },
        [this](HomePage page) { homePages.append(std::move(page)); }, [this] { ++homeSheets; },
        [this](QString key, QString description, QDateTime start) { trackers.append({key, description, start}); },
        [this] { ++homePageRemembered; },
        [](const QString &, const QString &english) { return english; },
        [this](AnalyticsEventKey key) { events.append(key); }});
}

User TempoSite::otherUser() const
{
    User other = signedInUser();
    other.userId = 2;
    other.username = QStringLiteral("other");
    other.accountId = QStringLiteral("other-account");
    other.key = QStringLiteral("JIRAUSER20000");
    return other;
}
