/*
 * Drives the update manager against a local host that serves the update document, with a manual
 * clock, in-memory preferences and an opener that records addresses. A test routes a document,
 * builds a manager for an installed version, awaits the check, then reads the fetch count, the
 * stored time, the toast and the navigator. Clock and preferences outlive the managers, so several
 * managers in one test act as successive runs of the app. The last tests look at the updater
 * alone, without the fixture.
 */
#include "screens/updates/update_manager.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/updates/mobile_updater_type.h"
#include "support/recording_url_opener.h"

#include "support/await.h"
#include "support/fake_jira/foreign_host.h"
#include "support/fake_jira/test_certificates.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;

// A 64-bit type, because products such as 1'000 * kHourMs = 3,600,000,000 don't fit into a 32-bit
// int.
constexpr qint64 kHourMs = 60 * 60 * 1000;
const QString kDocumentPath = QStringLiteral("/public/home/Trelliq/version_control/trelliq-update-info.json");
// Ends in the identifier that the fixture puts into the environment, so the two must change
// together.
const QUrl kStorePage(QStringLiteral("https://apps.apple.com/app/id100000001"));

/// Brand settings of the environment for one test, as a brand's owner sets
/// them; the previous values come back afterwards.
class BrandEnvironment
{
public:
    // The keys come without their prefix: APP_STORE_ID sets TRELLIQ_APP_STORE_ID. Each key may be
    // listed once only, since a second entry would save the value just set here and restore that
    // one last.
    BrandEnvironment(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const auto &[key, value] : values) {
            const QByteArray name = QByteArray("TRELLIQ_") + key;
            // Saved before it is overwritten. A variable that was not set is remembered as
            // nullopt, because it has to be removed afterwards and not left behind as empty.
            m_saved.append({name, qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData()))
                                                                               : std::nullopt});
            qputenv(name.constData(), value);
        }
    }
    ~BrandEnvironment()
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    // A copy would restore the same variables a second time, possibly over a value set in between.
    BrandEnvironment(const BrandEnvironment &) = delete;
    BrandEnvironment &operator=(const BrandEnvironment &) = delete;

private:
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// Either pointer may be null; text() then puts 1.0.0 in its place, so an empty pair of braces
// gives valid bounds.
struct Bounds
{
    const char *min;
    const char *latest;
};

QString text(const char *version)
{
    return QLatin1String(version ? version : "1.0.0");
}

// The newest iOS version fills two places, the app bounds and the release notes, because %2 occurs
// twice. The jira7 and jira9 bounds stay at 1.0.0, so a case that expects an add-on update must
// use the j8 tag.
QByteArray document(Bounds ios, Bounds jira8 = {})
{
    return QStringLiteral(R"({"appVersion": {"ios": {"minVersion": "%1", "latestVersion": "%2"}},
        "releaseNotesByType": {"ios": {"version": "%2"}},
        "addonVersion": {"jira7": {"minVersion": "1.0.0", "latestVersion": "1.0.0"},
                         "jira8": {"minVersion": "%3", "latestVersion": "%4"},
                         "jira9": {"minVersion": "1.0.0", "latestVersion": "1.0.0"}}})")
        .arg(text(ios.min), text(ios.latest), text(jira8.min), text(jira8.latest))
        .toUtf8();
}

/// The newest toast bar, as the user sees it.
struct ShownToast
{
    // A reference, so each call reads the bars as they are now and not as they were when the
    // fixture was built.
    ToastBars &bars;

    bool isVisible() const { return bars.count() > 0; }
    QString role(ToastBars::Role role) const
    {
        // With no bar the index would be -1, so the answer is an empty string instead. runAction()
        // has no such guard and needs a visible toast.
        return isVisible() ? bars.data(bars.index(bars.count() - 1), role).toString() : QString();
    }
    QString message() const { return role(ToastBars::MessageRole); }
    QString actionLabel() const { return role(ToastBars::ActionLabelRole); }
    bool showActionButton() const { return !actionLabel().isEmpty(); }
    void runAction() { bars.runAction(bars.count() - 1); }
};

class UpdateManagerTest : public testing::Test
{
protected:
    // The host has to run before a manager is built, because makeManager() takes the host's
    // address. The default document makes 2.3.0 the newest version, so the 2.3.0+40 installed in
    // most tests is up to date.
    void SetUp() override
    {
        ASSERT_TRUE(host.start());
        serve(document({"2.2.0", "2.3.0"}));
    }

    // Calling it again replaces the earlier answer, which is how a test changes the document
    // between two checks. Body and status are captured by value because the answer is made after
    // this function has returned.
    void serve(QByteArray body, int status = 200)
    {
        host.server().route(
            "GET", kDocumentPath,
            [body, status](const auto &, const auto &) { return fake_jira::FakeResponse::json(body, status); },
            fake_jira::FakeJira::Access::Anonymous);
    }

    // Counts requests that reached the host, whatever the answer was; a fetch answered with status
    // 500 counts as well.
    int fetches() { return int(host.server().requestsTo(kDocumentPath).size()); }

    /// A manager as one run of the app builds it, for the installed version.
    std::unique_ptr<UpdateManager> makeManager(const char *installed, QUrl fileHost = {})
    {
        // The account kind and the add-on text are read through callbacks at the time of the
        // check. A test may therefore set isCloud and addonText after building the manager, as
        // long as it does so before the check.
        UpdateManagerServices services{
            http,
            fake_jira::TestCertificates::clientConfiguration(),
            preferences,
            clock,
            navigator,
            bars,
            [](const QString &, const QString &fallback) { return fallback; },
            Version::fromString(QString::fromLatin1(installed)),
            [] { return QStringLiteral("trelliq"); },
            [this] { return isCloud; },
            [this]() -> QCoro::Task<QString> {
                // Counted so that a test can tell "not asked" from "asked and got an empty
                // answer".
                ++addonAsked;
                co_return addonText;
            },
            QUrl(QStringLiteral("https://help.example.test/addon")),
        };
        auto updater = std::make_unique<MobileUpdaterType>([] { return QStringLiteral("trelliq"); },
                                                           fileHost.isEmpty() ? host.baseUrl() : fileHost, opener);
        return std::make_unique<UpdateManager>(std::move(services), std::move(updater));
    }

    // True means that the check ran to its end and says nothing about its outcome; a failed fetch
    // gives true as well.
    bool check(UpdateManager &manager, bool force = false, bool settings = false)
    {
        return awaitDone(manager.checkForUpdate(force, settings));
    }

    // Gives 0 as long as no check has stored its time, and -1 if the value can't be had at all.
    qint64 lastCheck() { return testing_support::await(preferences.getLastUpdateCheck()).value_or(-1); }

    // The first member, so the identifier is set before the others are built and restored after
    // they are destroyed.
    BrandEnvironment storeId{{"APP_STORE_ID", "100000001"}};
    fake_jira::ForeignHost host{true};
    QNetworkAccessManager http;
    MemoryKeyValueStore keyValues;
    // Starts 1,000 hours after the epoch. The stored time is 0 at first, so the first check is
    // long overdue.
    ManualClock clock{1'000 * kHourMs};
    // Must follow the store and the clock it is built from, just as the toast view must follow the
    // bars.
    SharedPreferenceWrapper preferences{keyValues, clock, {}};
    Navigator navigator{nullptr};
    ToastBars bars{nullptr};
    ShownToast toast{bars};
    RecordingUrlOpener opener;
    std::optional<bool> isCloud = true;
    QString addonText;
    int addonAsked = 0;
};

TEST_F(UpdateManagerTest, FirstUpToDateCheckOffersWhatsNewOnceAndStoresTheTime)
{
    // The document names 2.3.0 without a build, which is not newer than 2.3.0+40. No update is
    // offered, and that leaves room for the offer of the release notes.
    auto manager = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*manager));
    EXPECT_EQ(fetches(), 1);
    // The time is stored by a check that succeeded; the failure tests below expect 0 here.
    EXPECT_EQ(lastCheck(), clock.nowMs());
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.message(), QStringLiteral("What\u2019s New?"));
    EXPECT_EQ(toast.actionLabel(), QStringLiteral("Check it out"));
    toast.runAction();
    EXPECT_EQ(navigator.currentName(), UpdateManager::whatsNewScreen);
    EXPECT_EQ(manager->latestAppVersion(), Version(2, 3, 0));
    EXPECT_TRUE(manager->releaseNotes());

    // The next start of the same version, a day later: no offer.
    clock.advanceMs(24 * kHourMs);
    // A new manager has an empty memory, but the preferences are the same. That nothing is offered
    // must therefore come from the stored version.
    auto nextRun = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*nextRun));
    EXPECT_EQ(fetches(), 2);
    // The view sees any bar, so this also requires that the first run's bar went away when its
    // action ran.
    EXPECT_FALSE(toast.isVisible());

    // A new build of the same version counts as new.
    clock.advanceMs(24 * kHourMs);
    auto newBuild = makeManager("2.3.0+41");
    ASSERT_TRUE(check(*newBuild));
    EXPECT_EQ(toast.message(), QStringLiteral("What\u2019s New?"));
}

TEST_F(UpdateManagerTest, ChecksAtMostOnceIn24HoursUnlessForced)
{
    auto manager = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*manager));
    const qint64 first = lastCheck();

    // Only 23 of the 24 hours have passed, and this manager already holds the release notes, so it
    // has no reason to fetch. A new manager without notes would fetch, as a later test shows.
    clock.advanceMs(23 * kHourMs);
    ASSERT_TRUE(check(*manager));
    EXPECT_EQ(fetches(), 1);
    EXPECT_EQ(lastCheck(), first);

    // From the settings: the full decision runs anyway and says so.
    ASSERT_TRUE(check(*manager, true, true));
    EXPECT_EQ(fetches(), 2);
    // The forced check stores its time too, so the next 24 hours count from here.
    EXPECT_EQ(lastCheck(), clock.nowMs());
    // The message about being up to date comes from a check started in the settings; the quiet
    // checks above don't show it.
    EXPECT_EQ(toast.message(), QStringLiteral("The app is up to date!"));
    EXPECT_FALSE(toast.showActionButton());

    // Exactly 24 hours are enough, so the limit itself counts as due.
    clock.advanceMs(24 * kHourMs);
    ASSERT_TRUE(check(*manager));
    EXPECT_EQ(fetches(), 3);
}

TEST_F(UpdateManagerTest, UpdateToastReplacesTheToastBarsShown)
{
    int closed = 0;
    // Its last member is called when the bar closes, so the counter shows that the earlier bar was
    // really closed and not just covered.
    ToastBars::Bar earlier{QStringLiteral("Client certificate detected."), {}, true, {}, [&closed] { ++closed; }};
    bars.show(earlier);
    auto manager = makeManager("2.3.0+40");
    // Called directly without a check, so the bars hold nothing but what this test puts there.
    // With no label and action given, the defaults apply.
    manager->showUpdateToast(QStringLiteral("New update available!"));
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(bars.count(), 1);
    EXPECT_EQ(toast.message(), QStringLiteral("New update available!"));
    EXPECT_EQ(toast.actionLabel(), QStringLiteral("Update")) << "the default label";
    EXPECT_TRUE(bars.data(bars.index(0), ToastBars::HasCloseRole).toBool());

    // The close button alone runs no action.
    int ran = 0;
    // Replaces the toast from above, so there is again one bar and index 0 is this one.
    manager->showUpdateToast(QStringLiteral("What\u2019s New?"), QStringLiteral("Check it out"), [&ran] { ++ran; });
    ASSERT_EQ(bars.count(), 1);
    bars.close(0);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(toast.isVisible());
}

TEST_F(UpdateManagerTest, FailedFetchLeavesTheCheckDueAndShowsNothing)
{
    serve("{}", 500);
    auto manager = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*manager));
    // No time is stored after a failure. Storing one would put off the next attempt by a day.
    EXPECT_EQ(lastCheck(), 0);
    EXPECT_FALSE(toast.isVisible());
    EXPECT_FALSE(manager->releaseNotes());

    // Still due at the next trigger.
    serve(document({"2.2.0", "2.3.0"}));
    // One hour is far less than the usual interval, so the second fetch happens only because the
    // failure left the check due.
    clock.advanceMs(kHourMs);
    ASSERT_TRUE(check(*manager));
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(lastCheck(), clock.nowMs());
    // The failed check must not have marked the installed version as seen, otherwise this offer
    // would be lost.
    EXPECT_EQ(toast.message(), QStringLiteral("What\u2019s New?"));
}

TEST_F(UpdateManagerTest, NextRunWithinTheDayRefreshesQuietly)
{
    auto manager = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*manager));
    const qint64 stored = lastCheck();

    // A new run an hour later has no notes yet: it fetches them but stores
    // no time and shows no decision.
    serve(document({"2.2.0", "2.3.0+41"}));
    clock.advanceMs(kHourMs);
    // The toast view reads shared bars; without clearing them the first run's offer would still be
    // visible at the end.
    bars.removeAll(); // the first run's what's new, closed by the user
    auto nextRun = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*nextRun));
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(lastCheck(), stored);
    // The new document holds a newer build than the installed 2.3.0+40. There is something to
    // offer, so the missing toast below shows that the decision was held back.
    EXPECT_EQ(nextRun->latestAppVersion(), Version(2, 3, 0, 41));
    EXPECT_FALSE(toast.isVisible());
}

TEST_F(UpdateManagerTest, UnreadableDocumentChangesNothing)
{
    // Three stages of failure: text that isn't JSON, JSON that isn't an object, and an object
    // without the add-on versions.
    for (const QByteArray &body : {QByteArray("not json"), QByteArray("[]"),
                                   QByteArray(R"({"appVersion": {}, "releaseNotesByType": {}})")}) {
        SCOPED_TRACE(body.constData());
        serve(body);
        auto manager = makeManager("2.3.0+40");
        // Started as if from the settings, where an up-to-date app would be told so. Since no time
        // is stored, each pass of the loop is still due and uses its own document.
        ASSERT_TRUE(check(*manager, false, true));
        EXPECT_EQ(lastCheck(), 0);
        EXPECT_FALSE(toast.isVisible()); // never "up to date"
        EXPECT_FALSE(manager->latestAppVersion());
        EXPECT_EQ(navigator.depth(), 0);
    }
}

TEST_F(UpdateManagerTest, DocumentWithoutThisPlatformEndsTheCheck)
{
    // The document itself is well formed but has no iOS entry. It is treated like a failed fetch:
    // nothing is shown, and the check stays due.
    serve(QByteArray(R"({"appVersion": {}, "releaseNotesByType": {"android": {"version": "1.0.0"}},
        "addonVersion": {"jira7": {"minVersion": "1.0.0", "latestVersion": "1.0.0"},
                         "jira8": {"minVersion": "1.0.0", "latestVersion": "1.0.0"},
                         "jira9": {"minVersion": "1.0.0", "latestVersion": "1.0.0"}}})"));
    auto manager = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*manager, false, true));
    EXPECT_EQ(fetches(), 1);
    EXPECT_EQ(lastCheck(), 0);
    EXPECT_FALSE(toast.isVisible());
}

TEST_F(UpdateManagerTest, OnlyAnHttpsHostIsAsked)
{
    QUrl plain = host.baseUrl();
    // Only the scheme changes; host and port stay the same. A request would go to the running
    // host, and the count of 0 covers that.
    plain.setScheme(QStringLiteral("http"));
    auto manager = makeManager("2.3.0+40", plain);
    ASSERT_TRUE(check(*manager));
    EXPECT_EQ(fetches(), 0);
    EXPECT_EQ(lastCheck(), 0);
}

TEST_F(UpdateManagerTest, DocumentRequestCarriesNoCredentials)
{
    auto manager = makeManager("2.3.0+40");
    ASSERT_TRUE(check(*manager));
    // Without this count the next line would also hold if no request had been made, and first()
    // needs at least one entry.
    ASSERT_EQ(fetches(), 1);
    EXPECT_TRUE(host.credentialedRequests().isEmpty());
    EXPECT_EQ(host.server().requestsTo(kDocumentPath).first().header("Accept"), "application/json");
}

// One row of the decision table: the installed app with its bounds, the kind of account, and the
// add-on's answer with the jira8 bounds, followed by what the user must see. The two card flags
// are compared only in rows where the update screen opens.
struct DecisionCase
{
    const char *name;
    const char *installed;
    Bounds ios;
    // Without a value there is no signed-in account.
    std::optional<bool> isCloud;
    const char *addonText;
    Bounds jira8;
    // Expected:
    const char *toast;           // empty: no toast
    bool requiredScreen;         // the update screen as the only page
    bool appCard;
    bool addonCard;
    const char *actionOpens;     // "store", "screen" or ""
};

// The fixture already derives from testing::Test, so the parameter comes in through the interface
// class; TestWithParam would bring in a second Test base.
class UpdateDecision : public UpdateManagerTest, public testing::WithParamInterface<DecisionCase>
{
};

TEST_P(UpdateDecision, TellsTheUser)
{
    const DecisionCase &c = GetParam();
    serve(document(c.ios, c.jira8));
    isCloud = c.isCloud;
    addonText = QString::fromLatin1(c.addonText);
    // What's new was offered already, so only the decision shows.
    ASSERT_TRUE(awaitDone(preferences.setLastSavedAppVersion(QString::fromLatin1(c.installed))));
    // Two pages are open before the check, which makes the depth telling: 1 means the update
    // screen replaced them, 2 that nothing was opened, 3 that the screen was pushed on top.
    navigator.reset(QStringLiteral("home"));
    navigator.push(QStringLiteral("issue"));
    auto manager = makeManager(c.installed);
    ASSERT_TRUE(check(*manager));

    EXPECT_EQ(toast.isVisible(), *c.toast != '\0');
    if (*c.toast) {
        EXPECT_EQ(toast.message(), QString::fromUtf8(c.toast));
    }
    // No account counts as Cloud here: in both cases the add-on must not be asked.
    if (c.isCloud.value_or(true)) {
        EXPECT_EQ(addonAsked, 0);
    }

    if (c.requiredScreen) {
        ASSERT_EQ(navigator.depth(), 1);
        EXPECT_EQ(navigator.currentName(), UpdateManager::updateScreen);
    } else if (QLatin1String(c.actionOpens) == QLatin1String("screen")) {
        toast.runAction();
        // Running the action also closes its toast.
        EXPECT_FALSE(toast.isVisible());
        ASSERT_EQ(navigator.depth(), 3);
        EXPECT_EQ(navigator.currentName(), UpdateManager::updateScreen);
    } else if (QLatin1String(c.actionOpens) == QLatin1String("store")) {
        toast.runAction();
        // The store page opens outside the app, so the pages stay as they were and there are no
        // screen arguments left to compare.
        EXPECT_EQ(opener.opened, QList<QUrl>{kStorePage});
        EXPECT_EQ(navigator.depth(), 2);
        return;
    } else {
        EXPECT_EQ(navigator.depth(), 2);
        return;
    }
    // Reached only when the update screen is open, either forced or through the toast. It is then
    // the last entry.
    const QVariantMap arguments = navigator.entries().last().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("isRequired")).toBool(), c.requiredScreen);
    EXPECT_EQ(arguments.value(QStringLiteral("appCard")).toMap().value(QStringLiteral("visible")).toBool(), c.appCard);
    EXPECT_EQ(arguments.value(QStringLiteral("addonCard")).toMap().value(QStringLiteral("visible")).toBool(),
              c.addonCard);
}

// OptionalBuild: 2.3.0+40 is above the minimum 2.2.0 but below 2.3.0+41, so a toast leads to the
// store. CloudNeverAsksTheAddon has a minimum of 9.0.0 that would force the screen if the add-on
// were asked. With the tag j10 the jira9 bounds of 1.0.0 apply, so 2.2.0 is current although jira8
// offers 2.5.0. An optional add-on update makes the toast open the screen instead of the store.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateDecision,
    testing::Values(
        DecisionCase{"OptionalBuild", "2.3.0+40", {"2.2.0", "2.3.0+41"}, true, "", {}, "New update available!",
                     false, false, false, "store"},
        DecisionCase{"Required", "2.3.0+40", {"2.3.1", "2.4.0"}, true, "", {}, "", true, true, false, ""},
        DecisionCase{"LatestWithoutBuildIsNotNewer", "2.3.0+40", {"2.2.0", "2.3.0"}, true, "", {}, "", false,
                     false, false, ""},
        DecisionCase{"CloudNeverAsksTheAddon", "2.3.0+40", {"2.2.0", "2.3.0"}, true, "1.0.0_j8", {"9.0.0", "9.0.0"},
                     "", false, false, false, ""},
        DecisionCase{"AddonRequiredUpperCaseTag", "2.3.0+40", {"2.2.0", "2.3.0"}, false, "2.0.0_J8",
                     {"2.1.0", "2.5.0"}, "", true, false, true, ""},
        DecisionCase{"BothRequired", "2.3.0+40", {"2.3.1", "2.4.0"}, false, "2.0.0_j8", {"2.1.0", "2.5.0"}, "",
                     true, true, true, ""},
        DecisionCase{"AddonOptional", "2.3.0+40", {"2.2.0", "2.3.0"}, false, "2.2.0_j8", {"2.1.0", "2.5.0"},
                     "Update available for Add-on", false, false, true, "screen"},
        DecisionCase{"AppAndAddonOptional", "2.3.0+40", {"2.2.0", "2.4.0"}, false, "2.2.0_j8", {"2.1.0", "2.5.0"},
                     "New update available!", false, true, true, "screen"},
        DecisionCase{"AddonTagOtherThanJ7J8UsesJira9", "2.3.0+40", {"2.2.0", "2.3.0"}, false, "2.2.0_j10",
                     {"2.1.0", "2.5.0"}, "", false, false, false, ""},
        DecisionCase{"AddonWithoutTagLeavesTheAppToDecide", "2.3.0+40", {"2.2.0", "2.3.0+41"}, false, "2.2.0",
                     {"2.1.0", "2.5.0"}, "New update available!", false, false, false, "store"},
        DecisionCase{"NoAccountLeavesTheAppToDecide", "2.3.0+40", {"2.3.1", "2.4.0"}, std::nullopt, "", {}, "",
                     true, true, false, ""}),
    [](const testing::TestParamInfo<DecisionCase> &info) { return std::string(info.param.name); });

// The brand names are compared exactly: "Talpen" has its own document, but "talpen" gets the main
// one. The file name is in lower case all the same.
TEST(MobileUpdaterTypeTest, PicksTheBrandsDocument)
{
    EXPECT_EQ(MobileUpdaterType::documentPath(QStringLiteral("Talpen")),
              QStringLiteral("/public/home/Trelliq/version_control/brands/talpen_mobile.json"));
    EXPECT_EQ(MobileUpdaterType::documentPath(QStringLiteral("zephra")),
              QStringLiteral("/public/home/Trelliq/version_control/brands/zephra_mobile.json"));
    // Exact match: another spelling is the main brand's document.
    EXPECT_EQ(MobileUpdaterType::documentPath(QStringLiteral("talpen")), kDocumentPath);
    EXPECT_EQ(MobileUpdaterType::documentPath(QStringLiteral("trelliq")), kDocumentPath);
}

// The page is an empty string and not null when nothing may open, since the test reads its first
// character.
struct StorePageCase
{
    const char *brandKey;
    const char *page; // empty: nothing is opened
};

TEST(MobileUpdaterTypeTest, OpensTheAppStorePageOfTheRunningBrand)
{
    // Each brand gets a different number, so a page taken from the wrong setting shows up. The
    // object has to live through the loop because its destructor restores the environment.
    const BrandEnvironment ids{{"APP_STORE_ID", "100000001"},        {"TALPEN_APP_STORE_ID", "100000002"},
                               {"MERVANE_APP_STORE_ID", "100000003"}, {"TORVALE_APP_STORE_ID", "100000004"},
                               {"WENLO_APP_STORE_ID", "100000005"},   {"ZEPHRA_APP_STORE_ID", "id/../100000006"}};
    const char *const main = "https://apps.apple.com/app/id100000001";
    const StorePageCase cases[] = {
        {"trelliq", main},
        {"Talpen", "https://apps.apple.com/app/id100000002"},
        {"mervane", "https://apps.apple.com/app/id100000003"},
        {"torvale", "https://apps.apple.com/app/id100000004"},
        {"wenlo", "https://apps.apple.com/app/id100000005"},
        // An identifier that is not a number makes no address.
        {"zephra", ""},
        // Other keys, and other spellings, are the main brand.
        {"desktop", main},
        {"talpen", main},
    };
    for (const StorePageCase &c : cases) {
        SCOPED_TRACE(c.brandKey);
        // A new opener for each brand, so the list holds what this one call opened and nothing
        // from the pass before.
        RecordingUrlOpener opener;
        const QString brandKey = QLatin1String(c.brandKey);
        MobileUpdaterType updater([brandKey] { return brandKey; }, QUrl(QStringLiteral("https://files.example.test")),
                                  opener);
        // The task ends normally even when the identifier gives no address; the empty list of
        // opened pages is the only sign of it.
        ASSERT_TRUE(awaitDone(updater.triggerUpdate()));
        EXPECT_EQ(opener.opened, *c.page ? QList<QUrl>{QUrl(QLatin1String(c.page))} : QList<QUrl>{});
    }
}

} // namespace
