/*
 * Checks the analytics path from a logged key to the request that reaches a fake Mixpanel
 * endpoint. The fixture joins a manager to one back end, whose brand key and clock are read
 * through callbacks, so a test can change the brand after configuring. Sending is asynchronous:
 * tests log, wait until the fake has recorded the event or the client has signalled the end of a
 * batch, and then compare. The last test needs no network and walks the table of event names.
 */
#include "app/analytics/analytics_events_key_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/analytics/mix_panel_analytics_type.h"
#include "platform/mixpanel/mixpanel_client.h"

#include "fake_mixpanel.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;
using namespace std::chrono_literals;

const QString kToken = QStringLiteral("0123456789abcdef0123456789abcdef");

// What the caller's properties became: the event's properties without the
// ones the client adds to every event.
QVariantMap callerProperties(const QJsonObject &event)
{
    // Works on a converted copy, so the recorded event keeps its token, id and time and a test can
    // still check them afterwards.
    QVariantMap properties = event.value(QStringLiteral("properties")).toObject().toVariantMap();
    for (const char *own : {"token", "distinct_id", "time", "$insert_id"})
        properties.remove(QLatin1String(own));
    return properties;
}

// The back end's callbacks capture this fixture. It is declared last and so destroyed first, while
// the clock, the fake and the brand key they read still exist.
class AnalyticsTest : public ::testing::Test
{
protected:
    // Builds a new back end and hands the manager its raw pointer; the fixture keeps ownership.
    // Assigning the new one destroys the previous one, so the manager must be configured again
    // before the next event is logged. An empty token is a case of its own: events logged then are
    // expected to go nowhere.
    void configure(const QString &token = kToken)
    {
        mixpanel = std::make_unique<MixPanelAnalyticsType>(
            MixpanelSettings{token, fake.trackUrl(), [this] { return clock.nowMs(); }}, [this] { return brandKey; });
        manager.configure({mixpanel.get()});
    }

    QStringList eventNames() const
    {
        QStringList names;
        for (const QJsonObject &event : fake.events)
            names << event.value(QStringLiteral("event")).toString();
        return names;
    }

    ManualClock clock{1'700'000'000'000};
    FakeMixpanel fake;
    AnalyticsManager manager;
    // An empty optional stands for no running brand. The back end asks for it through a callback,
    // so a change made after configure() still counts for later events.
    std::optional<QString> brandKey = QStringLiteral("trelliq");
    std::unique_ptr<MixPanelAnalyticsType> mixpanel;
};

TEST_F(AnalyticsTest, AnEventCarriesOnlyTheBrandKeyBesideTheClientsOwnProperties)
{
    configure();
    manager.logEvent(AnalyticsEventKey::aboutPage);
    ASSERT_TRUE(waitUntil([&] { return fake.events.size() == 1; }));
    EXPECT_EQ(eventNames(), QStringList{QStringLiteral("trelliq_about_page")});
    // Compares the whole map, so an extra property fails the test as surely as a missing brandKey
    // does.
    EXPECT_EQ(callerProperties(fake.events.first()), (QVariantMap{{QStringLiteral("brandKey"), QStringLiteral("trelliq")}}));
    const QJsonObject sent = fake.events.first().value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(sent.value(QStringLiteral("token")).toString(), kToken);
    EXPECT_FALSE(sent.value(QStringLiteral("distinct_id")).toString().isEmpty());
    EXPECT_EQ(sent.value(QStringLiteral("time")).toInteger(), clock.nowMs()) << "the time is the app clock's";
}

TEST_F(AnalyticsTest, TheBrandKeyReplacesTheCallersAndTheCallerSeesIt)
{
    brandKey = QStringLiteral("Talpen");
    configure();
    // logEvent takes this map by reference and writes into it: "forged" becomes "Talpen", while
    // latitude and granted stay as they were. The map is then what the sent event is compared
    // with.
    QVariantMap properties{{QStringLiteral("brandKey"), QStringLiteral("forged")}, {QStringLiteral("latitude"), 56.95},
                           {QStringLiteral("granted"), true}};
    manager.logEvent(properties, AnalyticsEventKey::getCurrentLocation);
    EXPECT_EQ(properties.value(QStringLiteral("brandKey")).toString(), QStringLiteral("Talpen"));
    ASSERT_TRUE(waitUntil([&] { return fake.events.size() == 1; }));
    EXPECT_EQ(callerProperties(fake.events.first()), properties);
}

TEST_F(AnalyticsTest, EventsArriveInTheOrderLogged)
{
    configure();
    manager.logEvent(AnalyticsEventKey::jpdFields);
    manager.logEvent(AnalyticsEventKey::homepage);
    manager.logEvent(AnalyticsEventKey::settingsPage);
    ASSERT_TRUE(waitUntil([&] { return fake.events.size() == 3; }));
    EXPECT_EQ(eventNames(), (QStringList{QStringLiteral("trelliq_jpd_edit_status"), QStringLiteral("trelliq_home_page"),
                                         QStringLiteral("trelliq_settings_page")}));
}

// Logs into three dead ends in turn: a manager without a back end, a back end with an empty token,
// and one without a brand. With no brand the caller's map must also stay empty, so no half-filled
// brandKey is left behind.
TEST_F(AnalyticsTest, NothingIsSentBeforeConfigureWithoutATokenOrWithoutABrand)
{
    manager.logEvent(AnalyticsEventKey::aboutPage);

    configure(QString());
    manager.logEvent(AnalyticsEventKey::aboutPage);

    configure();
    brandKey.reset();
    QVariantMap properties;
    EXPECT_NO_THROW(manager.logEvent(properties, AnalyticsEventKey::aboutPage));
    EXPECT_TRUE(properties.isEmpty());

    // Events go out in order: once a later one has arrived, none of those
    // above can still be on its way.
    brandKey = QStringLiteral("trelliq");
    manager.logEvent(AnalyticsEventKey::settingsPage);
    // Counts requests and not events, so an earlier event sent in a request of its own would show
    // up here as well.
    ASSERT_TRUE(waitUntil([&] { return fake.requests == 1; }));
    EXPECT_EQ(eventNames(), QStringList{QStringLiteral("trelliq_settings_page")});
}

TEST_F(AnalyticsTest, AFailedRequestLosesOnlyItsEvents)
{
    configure();
    // Makes the fake fail one request. The event after it must arrive alone, which shows that the
    // failed one is neither sent again nor holds up the queue.
    fake.failNext = true;
    // The spy is connected before the event is logged, so the end of the batch cannot be missed.
    // The signal's first argument tells whether the batch succeeded.
    QSignalSpy finished(mixpanel->client(), &MixpanelClient::batchFinished);
    manager.logEvent(AnalyticsEventKey::tempo);
    ASSERT_TRUE(testing_support::waitForSignal(finished));
    EXPECT_FALSE(finished.first().first().toBool());
    manager.logEvent(AnalyticsEventKey::createPage);
    ASSERT_TRUE(waitUntil([&] { return fake.events.size() == 1; }));
    EXPECT_EQ(eventNames(), QStringList{QStringLiteral("trelliq_create_page")});
}

TEST_F(AnalyticsTest, AnUnreachableEndpointNeitherBlocksNorFailsTheCaller)
{
    // Port 1 on the loopback address is expected to have no listener, so the connection fails
    // without leaving the machine. The clock callback is left empty here, unlike in configure().
    mixpanel = std::make_unique<MixPanelAnalyticsType>(
        MixpanelSettings{kToken, QUrl(QStringLiteral("http://127.0.0.1:1/track")), {}}, [this] { return brandKey; });
    manager.configure({mixpanel.get()});
    QSignalSpy finished(mixpanel->client(), &MixpanelClient::batchFinished);
    EXPECT_NO_THROW(manager.logEvent(AnalyticsEventKey::aboutPage));
    ASSERT_TRUE(testing_support::waitForSignal(finished));
    EXPECT_FALSE(finished.first().first().toBool());
}

TEST(AnalyticsEventsKeyManager, EveryNameIsTheAppsAndOnlyTheJpdPairShares)
{
    const auto &names = AnalyticsEventsKeyManager::instance();
    EXPECT_EQ(names.stringRepresentation(AnalyticsEventKey::tempo), QStringLiteral("trelliq_tempo_screen"));
    EXPECT_EQ(names.stringRepresentation(AnalyticsEventKey::AttachmentAttachPhoto), QStringLiteral("trelliq_attachment_attach_photo"));
    EXPECT_EQ(names.stringRepresentation(AnalyticsEventKey::componentsItemSelected), QStringLiteral("trelliq_components_item_selected"));
    EXPECT_EQ(names.stringRepresentation(AnalyticsEventKey::jpdEditStatus), names.stringRepresentation(AnalyticsEventKey::jpdFields));

    QSet<QString> seen;
    int shared = 0;
    // Walks the enum by number from 0, which needs enumerators without gaps. One added after
    // componentsCreateSubmitted is not visited until this bound moves.
    for (int k = 0; k <= int(AnalyticsEventKey::componentsCreateSubmitted); ++k) {
        const QString name = names.stringRepresentation(AnalyticsEventKey(k));
        EXPECT_TRUE(name.startsWith(QLatin1String("trelliq_"))) << name.toStdString();
        // Counts repeats, not groups: two keys with one name add 1, three would add 2. The pair
        // checked above therefore accounts for the whole expected total of 1.
        if (seen.contains(name))
            ++shared;
        seen.insert(name);
    }
    EXPECT_EQ(shared, 1);
}

} // namespace
