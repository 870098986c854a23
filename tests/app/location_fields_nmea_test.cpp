/*
 * Runs the latitude and longitude fields of a create form from a receiver's log to a pick on the
 * map. The log is written to a temporary file and replayed through Qt Positioning into the desktop
 * location service, and the form builder's fields are filled from that reading. The test then taps
 * a field, checks the point the map was opened with, and pops the map with new coordinates. Setup
 * goes from the log to the source, the service, the shared services and the form's location
 * object, since each is built from the one before. Readings arrive through the event loop, hence
 * the polling.
 */
#include "app/analytics/analytics_manager.h"
#include "app/app_field_location.h"
#include "app/location_services_manager/location_handler.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "platform/desktop_location_service.h"
#include "platform/url_opener.h"

#include "fields/field_test_support.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QFile>
#include <QNmeaPositionInfoSource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;
using testing_support::waitUntil;

// Refuses each link, so a run can never start a map program or a browser.
class NoMapApps final : public UrlOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

// Latitude and longitude fields of a create form.
const char *nmeaFormMeta = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10001","fields":{
  "customfield_10100":{"required":false,"schema":{"type":"string",
     "custom":"com.atlassian.jira.plugin.system.customfieldtypes:textfield","customId":10100},"name":"Latitude"},
  "customfield_10101":{"required":false,"schema":{"type":"string",
     "custom":"com.atlassian.jira.plugin.system.customfieldtypes:textfield","customId":10101},"name":"Longitude"}
  }}]}]})";

// The form's location fields filled by a receiver's NMEA log replayed through Qt Positioning,
// then moved by a pick on the map.
class LocationFieldsNmeaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Gives the map a screen to lie on, so that popping it returns to the form.
        navigator.reset(QStringLiteral("form"));
        // A fix north of Munich: 48°07.038' N, 11°31.000' E.
        QFile log(folder.filePath(QStringLiteral("fix.nmea")));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        // A fix 50 ms apart, more than the readings the form takes: at first and when the map opens.
        log.write("$GPGGA,123519.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*69\r\n"
                  "$GPRMC,123519.00,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*44\r\n"
                  "$GPGGA,123519.05,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*6C\r\n"
                  "$GPRMC,123519.05,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*41\r\n"
                  "$GPGGA,123519.10,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*68\r\n"
                  "$GPRMC,123519.10,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*45\r\n"
                  "$GPGGA,123519.15,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*6D\r\n"
                  "$GPRMC,123519.15,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*40\r\n"
                  "$GPGGA,123519.20,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*6B\r\n"
                  "$GPRMC,123519.20,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*46\r\n"
                  "$GPGGA,123519.25,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*6E\r\n"
                  "$GPRMC,123519.25,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*43\r\n"
                  "$GPGGA,123519.30,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*6A\r\n"
                  "$GPRMC,123519.30,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*47\r\n"
                  "$GPGGA,123519.35,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*6F\r\n"
                  "$GPRMC,123519.35,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*42\r\n"
                  "$GPGGA,123519.40,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*6D\r\n"
                  "$GPRMC,123519.40,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*40\r\n"
                  "$GPGGA,123519.45,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*68\r\n"
                  "$GPRMC,123519.45,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*45\r\n");
        // Closing flushes the buffered sentences to disk before the second QFile opens the same
        // path for reading.
        log.close();
        replay.setFileName(log.fileName());
        ASSERT_TRUE(replay.open(QIODevice::ReadOnly));
        // Simulation mode replays at the pace of the time stamps, so the ten fixes are spread over
        // about 450 ms instead of arriving at once.
        auto source = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
        // The source does not take ownership of the file. replay is therefore a member, declared
        // before device so that it is destroyed after the source that reads from it.
        source->setDevice(&replay);
        // Each question is answered with yes, so neither the permission nor the prompt for the
        // location service holds up a reading.
        device = std::make_unique<DesktopLocationService>(
            [](QString) -> QCoro::Task<bool> { co_return true; },
            DesktopLocationService::Questions{QStringLiteral("may we?"), QStringLiteral("switch on?")},
            std::move(source));
        // The text lookup hands back the fallback, so no language file is needed.
        services.emplace(LocationServices{analytics, *device, navigator, toasts, urls,
                                          [](const QString &, const QString &fallback) { return fallback; }});
        location.emplace(*services, preferences);
        // The ids must equal those in nmeaFormMeta, as they tell which two text fields hold the
        // coordinates. They are stored after location is built, so it has to look them up later,
        // when the form needs them.
        ASSERT_TRUE(awaitDone(preferences.setLocationFields({boost::json::object{
            {"latitudeFieldId", "customfield_10100"}, {"longitudeFieldId", "customfield_10101"}, {"isGpsEnabled", true}}})));
    }

    FieldModels build()
    {
        FieldsScreenInput input;
        input.createMeta = model::field_meta::ScreenMetaResponse::fromJson(json(nmeaFormMeta));
        FieldContext context{session, dates, fieldAnalytics, host, searches, issueLinks, elementConnect, clock};
        context.location = &*location;
        {
            // The block ends the builder's life before the models are used, so the fields must go
            // on working without it, including the later tap and the map's answer.
            HandleFieldsScreen builder(std::move(input), context);
            EXPECT_TRUE(awaitDone(builder.showScreenFields()));
        }
        // Takes the latest build. If the host was given nothing, the empty list makes text()
        // return null and the test stops at its first assertion.
        return host.built.empty() ? FieldModels() : host.built.back().models;
    }

    static std::shared_ptr<CreateTextFieldModel> text(const FieldModels &models, const char *id)
    {
        // The result is null when no model has the id, and also when the model that has it is not
        // a text field, because the cast then yields null.
        for (const auto &model : models)
            if (model->fieldId == QLatin1String(id))
                return std::dynamic_pointer_cast<CreateTextFieldModel>(model);
        return nullptr;
    }

    // Members are destroyed in reverse order, so location and services go before the device they
    // were built with, the device before the replayed file, and the file before its folder.
    QTemporaryDir folder;
    QFile replay;
    AnalyticsManager analytics;
    ManualClock clock;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    NoMapApps urls;
    std::unique_ptr<DesktopLocationService> device;
    // Optional because the device it is built with does not exist until SetUp has opened the log;
    // the same holds for location below.
    std::optional<LocationServices> services;
    MemoryKeyValueStore store;
    SharedPreferenceWrapper preferences{store, clock, {}};
    std::optional<AppFieldLocation> location;
    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics fieldAnalytics;
    RecordingHost host;
    ApiService api;
    SearchApiCalls searches{api};
    IssueLinksApiCalls issueLinks{api};
    ElementConnectApiCalls elementConnect{api};
};

TEST_F(LocationFieldsNmeaTest, TheReplayedFixFillsBothFieldsAndAMapPickMovesThem)
{
    const FieldModels models = build();
    const auto latitude = text(models, "customfield_10100");
    const auto longitude = text(models, "customfield_10101");
    ASSERT_TRUE(latitude && longitude);
    // The fields read "0" until a reading has arrived, so the wait needs both to have changed;
    // checking one could catch the form half filled.
    ASSERT_TRUE(waitUntil([&] { return latitude->text() != u"0" && longitude->text() != u"0"; }))
        << latitude->text().toStdString();
    // NMEA writes degrees and minutes together: 4807.038 is 48 + 7.038 / 60 = 48.1173, and
    // 01131.000 is 11 + 31 / 60 = 11.516667. The tolerance leaves room for rounding in the text.
    EXPECT_NEAR(latitude->text().toDouble(), 48.1173, 1e-4);
    EXPECT_NEAR(longitude->text().toDouble(), 11.516667, 1e-4);
    // The schema type is string, so the server value must be the text as shown and not a JSON
    // number.
    const ServerValue sent = latitude->getServerValue();
    ASSERT_TRUE(sent && sent->is_string());
    EXPECT_EQ(QString::fromStdString(std::string(sent->get_string())), latitude->text());

    // The map opens on the fields' point; the pick comes back after Done.
    host.updates.clear();
    // Tapping one field opens a map that serves both. The recorded updates were cleared just
    // before, so those counted below come from the pick.
    latitude->onWidgetTap();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == LocationHandler::mapScreen; }));
    const QVariantMap arguments = navigator.entries().last().arguments;
    EXPECT_NEAR(arguments.value(QStringLiteral("markerLatitude")).toDouble(), 48.1173, 1e-4);
    // The map given to pop is the screen's result, as Done would return it. The negative latitude
    // also checks that the sign survives the way back into the text.
    navigator.pop(QVariantMap{{QStringLiteral("latitude"), -33.8688}, {QStringLiteral("longitude"), 151.2093}});
    // Compared exactly: the field shows the digits of the pick without padding, unlike the links
    // to a map, which have six decimals.
    ASSERT_TRUE(waitUntil([&] { return latitude->text() == u"-33.8688"; })) << latitude->text().toStdString();
    EXPECT_EQ(longitude->text(), QStringLiteral("151.2093"));
    ASSERT_EQ(host.updates.size(), 2u);
    // Each of the two fields is refreshed once, latitude first, in the order the form lists them.
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::CreateScreen, 0));
    EXPECT_EQ(host.updates[1], std::make_pair(ScreensEnum::CreateScreen, 1));

    // Readings asked meanwhile end with the log's later fixes, before the source goes.
    ASSERT_TRUE(waitUntil([&] { return replay.atEnd(); }));
}

} // namespace
