/*
 * Builds forms with a latitude and a longitude text field and checks how device readings, map
 * picks and refusals reach the field models and the screen. A fake device stands behind the field
 * context: it holds the callbacks it is handed, and the tests call them later to play the user or
 * the system. Results are read in three places: the models, the host's list of updates (screen and
 * field index) and the analytics record. The form has to be built before an answer is released,
 * because building it is what registers the permission callbacks.
 */
#include "field_test_support.h"

#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/skeletons/field_location.h"

#include "network/app_service/api_service.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

using model::field_meta::ScreenMetaResponse;

/// A device whose answers the test sets; permission and position answers
/// are held until the test lets them arrive.
class FakeFieldLocation final : public FieldLocation
{
public:
    // Read while a form is built, so a test has to set it before calling build().
    QList<boost::json::object> config;
    bool serviceOn = true;
    // Empty means the device gives no reading; currentPosition() then answers nullopt.
    std::optional<FieldPosition> device;
    // Callbacks in the order they were asked for. They stay here after grant(), so a second grant
    // would call them again.
    std::vector<OnPosition> permissionRequests;
    int serviceRequests = 0;
    int openings = 0;
    std::optional<FieldPosition> openedDevice;
    FieldPosition openedAt;
    // Set by openLocation(); calling it plays the user's pick on the map. It is empty until a map
    // has been opened.
    std::function<void(FieldPosition)> onChosen;

    // Like the other answers of this fake, it finishes without suspending, so tests can check
    // results right after a button call without awaiting anything.
    QCoro::Task<QList<boost::json::object>> locationFields() override { co_return config; }
    QCoro::Task<bool> requestLocationService(OnPosition) override
    {
        ++serviceRequests;
        co_return serviceOn;
    }
    QCoro::Task<> requestLocationPermission(OnPosition onPosition) override
    {
        // Only kept, not answered: the form stays in its waiting state until grant() runs.
        permissionRequests.push_back(std::move(onPosition));
        co_return;
    }
    QCoro::Task<std::optional<FieldPosition>> currentPosition() override { co_return device; }
    QCoro::Task<> openLocation(std::optional<FieldPosition> at, FieldPosition shown,
                               std::function<void(FieldPosition)> chosen) override
    {
        ++openings;
        // The device's own position and the point the map is centred on are recorded apart, since
        // they may differ.
        openedDevice = at;
        openedAt = shown;
        onChosen = std::move(chosen);
        co_return;
    }

    /// The permission is granted and the device is at `position`.
    void grant(FieldPosition position)
    {
        // Set before the callbacks run, so that one which asks for currentPosition() gets the same
        // reading. A callback must not request permission again here, as the list would grow while
        // it is being walked.
        device = position;
        for (const OnPosition &answer : permissionRequests)
            answer(position, true);
    }
};

// Latitude first, a plain field between, the longitude last.
const char *locationMeta = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10001","fields":{
  "customfield_10100":{"required":false,"schema":{"type":"string",
     "custom":"com.atlassian.jira.plugin.system.customfieldtypes:textfield","customId":10100},"name":"Latitude"},
  "summary":{"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary"},
  "customfield_10101":{"required":false,"schema":{"type":"string",
     "custom":"com.atlassian.jira.plugin.system.customfieldtypes:textfield","customId":10101},"name":"Longitude"}
  }}]}]})";

// The two ids match the custom fields in locationMeta; with other ids the form would have no
// fields to turn into location fields.
boost::json::object locationConfig(bool gps)
{
    return boost::json::object{{"latitudeFieldId", "customfield_10100"},
                               {"longitudeFieldId", "customfield_10101"},
                               {"isGpsEnabled", gps}};
}

class LocationFieldsTest : public ::testing::Test
{
protected:
    // GPS is on by default; a test that wants another configuration replaces it before build().
    LocationFieldsTest() { device.config = {locationConfig(true)}; }

    /// Builds the form; the builder is gone afterwards, as in the app.
    FieldModels build(FieldsScreenInput input = {}, const char *meta = locationMeta)
    {
        // Overwrites any createMeta the caller put in the input; the fields come from the meta
        // argument alone.
        input.createMeta = ScreenMetaResponse::fromJson(json(meta));
        FieldContext context{session, dates, analytics, host, searches, issueLinks, elementConnect, clock};
        // The context keeps a pointer, so the fixture's device has to outlive the models; they are
        // locals of the test body and go first.
        context.location = &device;
        {
            HandleFieldsScreen builder(std::move(input), context);
            EXPECT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
        }
        // The last form the host received, or an empty list if it received none; text() then finds
        // nothing and the callers' assertions fail.
        return host.built.empty() ? FieldModels() : host.built.back().models;
    }

    // Gives null both for an id that is not in the form and for a field whose model is not a text
    // model.
    static std::shared_ptr<CreateTextFieldModel> text(const FieldModels &models, const char *id)
    {
        for (const auto &model : models)
            if (model->fieldId == QLatin1String(id))
                return std::dynamic_pointer_cast<CreateTextFieldModel>(model);
        return nullptr;
    }

    // An empty result stands for no value, a value that is not a string and an empty string alike;
    // tests that need "nothing is sent" check has_value() instead.
    static QString serverText(const std::shared_ptr<CreateTextFieldModel> &model)
    {
        const ServerValue value = model->getServerValue();
        return value && value->is_string() ? QString::fromStdString(std::string(value->get_string())) : QString();
    }

    // The shown text and the value sent to the server have to agree; a change to only one of them
    // fails here.
    static void expectShows(const std::shared_ptr<CreateTextFieldModel> &model, const QString &textValue)
    {
        // A fatal failure leaves this helper only; the calling test carries on after it.
        ASSERT_TRUE(model);
        EXPECT_EQ(model->text(), textValue);
        EXPECT_EQ(serverText(model), textValue);
    }

    // Coordinates are passed as text, so a test can also store one that is not a number.
    // Boost.JSON turns the inner lists of string-keyed pairs into objects with the shown value and
    // the sent one.
    static boost::json::object prefillOf(const char *latitude, const char *longitude)
    {
        return boost::json::object{{"customfield_10100", {{"value", latitude}, {"wantedValue", latitude}}},
                                   {"customfield_10101", {{"value", longitude}, {"wantedValue", longitude}}}};
    }

    FakeFieldLocation device;
    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    RecordingHost host;
    // Declared before the three call objects below, which take it in their initialisers; members
    // are built in declaration order.
    ApiService api;
    SearchApiCalls searches{api};
    IssueLinksApiCalls issueLinks{api};
    ElementConnectApiCalls elementConnect{api};
    ManualClock clock;
};

// Location fields need a configuration whose first entry has GPS enabled; otherwise both stay
// plain text fields that can be typed into and have no location button.
TEST_F(LocationFieldsTest, OnlyAnEnabledConfigurationMakesLocationFields)
{
    struct Case
    {
        const char *name;
        QList<boost::json::object> config;
        bool location;
    };
    const Case cases[] = {
        {"no configuration", {}, false},
        {"gps off", {locationConfig(false)}, false},
        {"gps on", {locationConfig(true)}, true},
        {"only the first entry counts", {locationConfig(false), locationConfig(true)}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake drops the permission requests of the previous row, which the count at the end
        // of the loop relies on.
        device = FakeFieldLocation();
        device.config = c.config;
        // Without this, a build that delivers no form would hand back the previous row's models.
        host.built.clear();
        const FieldModels models = build();
        for (const char *id : {"customfield_10100", "customfield_10101"}) {
            const auto model = text(models, id);
            ASSERT_TRUE(model);
            EXPECT_EQ(model->fieldType == FieldType::LocationFields, c.location);
            EXPECT_EQ(model->disableTextField, c.location);
            EXPECT_EQ(bool(model->onMyLocation), c.location);
            // Only a location field keeps a line for its message.
            EXPECT_EQ(model->errorMessages.size(), c.location ? 1 : 0);
        }
        EXPECT_FALSE(text(models, "summary")->disableTextField);
        EXPECT_TRUE(text(models, "summary")->errorMessages.isEmpty());
        // One request for each of the two location fields, made as the form is built; plain fields
        // ask for nothing.
        EXPECT_EQ(device.permissionRequests.size(), c.location ? 2u : 0u);
    }
}

TEST_F(LocationFieldsTest, NewIssueShowsZeroUntilThePositionArrives)
{
    const FieldModels models = build();
    const auto latitude = text(models, "customfield_10100");
    const auto longitude = text(models, "customfield_10101");
    expectShows(latitude, QStringLiteral("0"));
    expectShows(longitude, QStringLiteral("0"));
    // The zeros are part of the form as built, so they are not reported as a change.
    EXPECT_TRUE(host.updates.empty());

    // South and west are negative: the longitude has to keep its sign on the way into the text.
    device.grant({48.8584, -2.2945});

    expectShows(latitude, QStringLiteral("48.8584"));
    expectShows(longitude, QStringLiteral("-2.2945"));
    EXPECT_EQ(latitude->errorMessages, QStringList{QString()});
    // The reading's coordinates go with the event.
    const qsizetype logged = analytics.events.indexOf(QStringLiteral("getCurrentLocation"));
    // indexOf gives -1 when the event is absent, which must not reach at() below. Events and
    // properties are parallel lists, so one index serves both.
    ASSERT_GE(logged, 0);
    EXPECT_EQ(analytics.properties.at(logged),
              (QVariantMap{{QStringLiteral("latitude"), QStringLiteral("48.8584")}, {QStringLiteral("longitude"), QStringLiteral("-2.2945")}}));
    // Latitude first, each at its place in the form; the first field is index 0.
    ASSERT_GE(host.updates.size(), 2u);
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::CreateScreen, 0));
    // The summary field between the two takes index 1, which makes the longitude's index 2.
    EXPECT_EQ(host.updates[1], std::make_pair(ScreensEnum::CreateScreen, 2));
}

TEST_F(LocationFieldsTest, EditFormKeepsStoredCoordinatesUntilMyLocationIsPressed)
{
    FieldsScreenInput input;
    input.screensType = ScreensEnum::EditScreen;
    input.prefillValues = prefillOf("10.5", "20.25");
    const FieldModels models = build(std::move(input));
    const auto latitude = text(models, "customfield_10100");
    const auto longitude = text(models, "customfield_10101");
    expectShows(latitude, QStringLiteral("10.5"));

    // A reading that arrives by itself must not replace coordinates the issue already has.
    device.grant({1.5, 2.5});
    expectShows(latitude, QStringLiteral("10.5"));
    expectShows(longitude, QStringLiteral("20.25"));

    // Leaves only the updates of the button press to be counted, one for each field.
    host.updates.clear();
    // Differs from the position granted above, so 3.25 and 4.75 can only come from a reading taken
    // at the press.
    device.device = FieldPosition{3.25, 4.75};
    latitude->onMyLocation();
    expectShows(latitude, QStringLiteral("3.25"));
    expectShows(longitude, QStringLiteral("4.75"));
    ASSERT_EQ(host.updates.size(), 2u);
    EXPECT_EQ(host.updates[0].first, ScreensEnum::EditScreen);
}

TEST_F(LocationFieldsTest, MapPickWritesBothFieldsAndReportsThem)
{
    FieldsScreenInput input;
    input.screensType = ScreensEnum::TransitionFieldsScreens;
    // "abc" is a stored text that is no number; it tests the centre of the map below.
    input.prefillValues = prefillOf("10.5", "abc");
    const FieldModels models = build(std::move(input));
    const auto latitude = text(models, "customfield_10100");
    const auto longitude = text(models, "customfield_10101");
    // Set directly, without grant(), so no held permission callback runs and the fields keep their
    // prefilled values.
    device.device = FieldPosition{7, 8};

    latitude->onWidgetTap();

    ASSERT_EQ(device.openings, 1);
    // Centred on the fields' own values; one that does not parse counts as 0.
    EXPECT_EQ(device.openedAt, (FieldPosition{10.5, 0}));
    EXPECT_EQ(device.openedDevice, (FieldPosition{7, 8}));
    ASSERT_TRUE(device.onChosen);
    // Until this call the map is merely open; the pick then replaces both fields, although only
    // the latitude was tapped.
    device.onChosen({-33.8688, 151.2093});
    expectShows(latitude, QStringLiteral("-33.8688"));
    expectShows(longitude, QStringLiteral("151.2093"));
    ASSERT_EQ(host.updates.size(), 2u);
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::TransitionFieldsScreens, 0));
    EXPECT_EQ(host.updates[1], std::make_pair(ScreensEnum::TransitionFieldsScreens, 2));
}

TEST_F(LocationFieldsTest, ServiceOffOpensNoMap)
{
    const FieldModels models = build();
    // Switched off after the form is built, so the refusal is met at the press and not during
    // building.
    device.serviceOn = false;
    text(models, "customfield_10101")->onAddLocation();
    EXPECT_EQ(device.openings, 0);
}

// No grant is made and the device has no position, so pressing the button empties the field and
// puts the message on both fields.
TEST_F(LocationFieldsTest, MyLocationWithoutPermissionClearsAndExplains)
{
    struct Case
    {
        const char *name;
        QMap<QString, QString> translations;
        QString message;
    };
    const Case cases[] = {
        {"english", {}, QStringLiteral("Location permission denied.")},
        {"translated", {{QStringLiteral("locationPermissionNotPermitted"), QStringLiteral("Kein Zugriff")}},
         QStringLiteral("Kein Zugriff")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row overwrites the map before its form is built; with no entry for the key the
        // English text is expected.
        session.translations = c.translations;
        // The analytics record is not reset along with the host and the device, which is why the
        // checks below look at its last entry.
        host = RecordingHost();
        device = FakeFieldLocation();
        device.config = {locationConfig(true)};
        const FieldModels models = build();
        const auto latitude = text(models, "customfield_10100");
        latitude->onMyLocation();
        EXPECT_EQ(latitude->text(), QString());
        // An empty text sends no value at all, rather than an empty string or 0.
        EXPECT_FALSE(latitude->getServerValue().has_value());
        EXPECT_EQ(latitude->errorMessages, QStringList{c.message});
        EXPECT_EQ(text(models, "customfield_10101")->errorMessages, QStringList{c.message});
        EXPECT_FALSE(host.updates.empty());
        // No reading: the event carries empty coordinates.
        ASSERT_FALSE(analytics.properties.isEmpty());
        EXPECT_EQ(analytics.events.constLast(), QStringLiteral("getCurrentLocation"));
        EXPECT_EQ(analytics.properties.constLast(),
                  (QVariantMap{{QStringLiteral("latitude"), QString()}, {QStringLiteral("longitude"), QString()}}));
    }
}

TEST_F(LocationFieldsTest, ClearEmptiesBothAndAOneFieldFormReportsThatOne)
{
    const char *onlyLongitude = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10001","fields":{
      "summary":{"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary"},
      "customfield_10101":{"required":false,"schema":{"type":"string",
         "custom":"com.atlassian.jira.plugin.system.customfieldtypes:textfield","customId":10101},"name":"Longitude"}
      }}]}]})";
    const FieldModels models = build({}, onlyLongitude);
    const auto longitude = text(models, "customfield_10101");
    // With the latitude missing from the form, the longitude still takes the second number of the
    // reading: {1, 2} shows 2.
    device.grant({1, 2});
    expectShows(longitude, QStringLiteral("2"));
    host.updates.clear();

    longitude->clearLocationFields();

    EXPECT_EQ(longitude->text(), QString());
    EXPECT_FALSE(longitude->getServerValue().has_value());
    ASSERT_EQ(host.updates.size(), 1u);
    // Summary is at index 0 and longitude at 1; the absent latitude produces no update.
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::CreateScreen, 1));
}

// On this screen a reading still fills the fields, but the host is not told about it.
TEST_F(LocationFieldsTest, AssetCreateFormGetsNoReports)
{
    FieldsScreenInput input;
    input.screensType = ScreensEnum::ObjectCreateScreen;
    input.createMeta = ScreenMetaResponse::fromJson(json(locationMeta));
    FieldContext context{session, dates, analytics, host, searches, issueLinks, elementConnect, clock};
    context.location = &device;
    HandleFieldsScreen builder(std::move(input), context);
    ASSERT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
    // Taken from the builder itself, not from the host's record as build() does; the latitude
    // comes first in the metadata.
    const auto latitude = std::dynamic_pointer_cast<CreateTextFieldModel>(builder.fieldModels().front());
    ASSERT_TRUE(latitude);
    device.grant({5, 6});
    expectShows(latitude, QStringLiteral("5"));
    EXPECT_TRUE(host.updates.empty());
}

} // namespace
