/*
 * Runs the update check against two local servers: one serves the update document, the other is
 * the signed-in site whose servlet reports the add-on version. The app is fixed at 2.3.0, the
 * newest version in the document, so the outcome depends on the add-on alone. A test first sets
 * the servlet's answer, if it wants one, then builds the manager and awaits the check. It reads
 * the result from the navigator and the toast bars.
 */
#include "screens/updates/update_manager.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "network/extensions/server_info/server_info_api_calls.h"
#include "screens/updates/mobile_updater_type.h"
#include "support/recording_url_opener.h"

#include "support/fake_jira/test_certificates.h"
#include "support/rest/family_test_fixture.h"

#include <QNetworkAccessManager>

namespace {

const QString kDocumentPath = QStringLiteral("/public/home/Trelliq/version_control/trelliq-update-info.json");

// The add-on check as the app wires it: the installed add-on's version comes
// from the servlet of the signed-in Data Center site.
class AddonUpdateCheckTest : public FamilyTestFixture
{
protected:
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        ASSERT_TRUE(documents.start());
        // Only the jira8 bounds lie above 1.0.0. The versions 2.9.0 and 3.1.0 used below would
        // count as current under jira7 or jira9, so a wrongly chosen entry makes the tests fail.
        documents.server().route(
            "GET", kDocumentPath,
            [](const auto &, const auto &) {
                return fake_jira::FakeResponse::json(
                    R"({"appVersion": {"ios": {"minVersion": "2.0.0", "latestVersion": "2.3.0"}},
                        "releaseNotesByType": {"ios": {"version": "2.3.0"}},
                        "addonVersion": {"jira7": {"minVersion": "1.0.0", "latestVersion": "1.0.0"},
                                         "jira8": {"minVersion": "3.0.0", "latestVersion": "3.2.0"},
                                         "jira9": {"minVersion": "1.0.0", "latestVersion": "1.0.0"}}})",
                    200);
            },
            fake_jira::FakeJira::Access::Anonymous);
        // One page is on the stack before the check. A depth of 1 afterwards therefore says
        // nothing by itself, and the tests look at the current page's name as well.
        navigator.reset(QStringLiteral("home"));
        // Long after the epoch, so that the first check is due.
        clock.advanceMs(1'000LL * 60 * 60 * 1000);
    }

    // Each call builds a new manager and destroys the one before, so a reference from an earlier
    // call must not be used after it.
    UpdateManager &manager()
    {
        UpdateManagerServices services{
            http,
            fake_jira::TestCertificates::clientConfiguration(),
            preferences,
            clock,
            navigator,
            bars,
            [](const QString &, const QString &fallback) { return fallback; },
            Version::fromString(QStringLiteral("2.3.0")),
            [] { return QStringLiteral("trelliq"); },
            [this]() -> std::optional<bool> {
                // No signed-in account gives nullopt, which is kept apart from false, the answer
                // for a Data Center account.
                const auto active = api.currentAccount();
                return active ? std::optional(active->isCloud) : std::nullopt;
            },
            [this] { return serverInfo.getAddonVersion(QStringLiteral("/plugins/servlet/trelliq/")); },
            QUrl(QStringLiteral("https://help.example.test/addon")),
        };
        auto updater = std::make_unique<MobileUpdaterType>([] { return QStringLiteral("trelliq"); }, documents.baseUrl(),
                                                           opener);
        m_manager = std::make_unique<UpdateManager>(std::move(services), std::move(updater));
        return *m_manager;
    }

    // Must run before the check that asks for it. The argument is the full text with its tag, for
    // example 3.1.0_j8, and it is placed in the JSON unescaped.
    void installedAddon(const char *version)
    {
        Reply reply;
        reply.body = QByteArray(R"({"version": ")") + version + "\"}";
        on(*site, QStringLiteral("/plugins/servlet/trelliq/version"), reply);
    }

    fake_jira::ForeignHost documents{true};
    QNetworkAccessManager http;
    Navigator navigator{nullptr};
    ToastBars bars{nullptr};
    RecordingUrlOpener opener;
    ServerInfoApiCalls serverInfo{api};

private:
    // Declared after everything the manager refers to, so it is destroyed first and its callbacks
    // can't reach members that are already gone.
    std::unique_ptr<UpdateManager> m_manager;
};

// The tag J8 selects the jira8 bounds, and 2.9.0 lies below their minimum of 3.0.0. The upper-case
// letter must not matter.
TEST_F(AddonUpdateCheckTest, AnAddonBelowItsMinimumRequiresTheUpdateScreen)
{
    installedAddon("2.9.0_J8");
    ASSERT_TRUE(testing_support::awaitDone(manager().checkForUpdate()));
    // The required screen takes the place of the home page instead of being pushed on top of it,
    // which would give a depth of 2.
    ASSERT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), UpdateManager::updateScreen);
    EXPECT_TRUE(navigator.entries().first().arguments.value(QStringLiteral("isRequired")).toBool());
}

// 3.1.0 lies between the minimum 3.0.0 and the newest 3.2.0, so the update is optional: a toast
// appears and the user stays on the home page.
TEST_F(AddonUpdateCheckTest, AnAddonBelowItsNewestOffersTheToast)
{
    installedAddon("3.1.0_j8");
    ASSERT_TRUE(testing_support::awaitDone(manager().checkForUpdate()));
    ASSERT_EQ(bars.count(), 1);
    EXPECT_EQ(bars.data(bars.index(0), ToastBars::MessageRole).toString(), QStringLiteral("Update available for Add-on"));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(AddonUpdateCheckTest, NoAddonOnTheSiteLeavesOnlyTheAppToDecide)
{
    // The site has no servlet: its 404 means no add-on result, and the app is current.
    ASSERT_TRUE(testing_support::awaitDone(manager().checkForUpdate()));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    // Without this scan the test would also pass if the manager had not asked for the add-on
    // version at all.
    bool asked = false;
    for (const auto &request : site->requests())
        asked = asked || request.path == QStringLiteral("/plugins/servlet/trelliq/version");
    EXPECT_TRUE(asked);
}

} // namespace
