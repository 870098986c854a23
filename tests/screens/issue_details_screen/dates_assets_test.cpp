/*
 * Checks how field values turn into what the details list and the cards draw: dates, plain texts,
 * Assets objects and components. Two helpers wrap a JSON value in a field record and pair it with
 * an issue; most tests pass these to view functions that return a map, or nothing when the field
 * takes no room. The date tests share a manager with a fixed clock and switch the process's time
 * zone, which has to be put back afterwards. The chip tests go further: opening a date or an asset
 * pushes an entry on a navigator, and asset labels are read from the fake site.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_details_screen/view/issue_fields/asset_chip_with_loader.h"
#include "screens/issue_details_screen/view/issue_fields/asset_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/date_event_opener.h"
#include "screens/issue_details_screen/view/issue_fields/date_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/field_view_data.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"
#include "screens/issue_details_screen/view/issue_fields/list_value_views.h"

#include "app/date_time_manager/date_time_manager.h"
#include "app_util/views/date_actions.h"
#include "core/navigation/toasts.h"
#include "core/navigation/navigator.h"
#include "model/fields.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <boost/json.hpp>

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantList>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The value is JSON text, so a string needs quotes of its own inside the literal: "2026-03-09"
// with quotes is a text, while a bare null is the absent value. Malformed text throws.
model::InstanceField datesFieldOf(const char *type, std::string_view value, const char *custom = nullptr)
{
    boost::json::object schema{{"type", type}};
    if (custom)
        schema["custom"] = custom;
    model::InstanceField field =
        model::InstanceField::fromJson(boost::json::object{{"id", "customfield_1"}, {"name", "When"}, {"schema", schema}});
    field.value = boost::json::parse(value);
    return field;
}

// A null summary leaves the issue's summary unset, which is how the cases below get an event
// without a title.
IssueFieldsWidget datesEntryOf(model::InstanceField field, const char *summary = "Ship the release")
{
    auto issue = std::make_shared<model::Issue>();
    issue->fields = std::make_shared<model::Fields>();
    if (summary)
        issue->fields->summary = QString::fromLatin1(summary);
    IssueFieldsWidget entry;
    entry.field = std::move(field);
    entry.issue = issue;
    return entry;
}

// The device and the Jira user each in a zone of their own; "now" is fixed.
class FieldDatesTest : public ::testing::Test
{
protected:
    // Keeps the process's TZ for TearDown, since the tests overwrite it. The clock reads the
    // member at each call, so the manager's idea of the present is that of the fixture and not of
    // the machine.
    void SetUp() override
    {
        savedTz = qgetenv("TZ");
        manager.setClock([this] { return now; });
    }
    // An empty saved value covers both an unset and an empty TZ, and either is restored as unset.
    // The variable belongs to the whole process: left changed, it would shift local times in tests
    // that run later.
    void TearDown() override
    {
        if (savedTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedTz);
        // Makes the C library read TZ again; changing the variable alone may leave the former zone
        // in use.
        tzset();
    }
    static void deviceIn(const char *zone)
    {
        qputenv("TZ", zone);
        tzset();
    }
    // Brings together what decides a date's text here: the manager, with its user zone and clock,
    // and the human dates setting.
    FieldViewer viewer(bool humanDates) const
    {
        FieldViewer shown;
        shown.formatDate = date_field_views::formatterOf(manager, false);
        shown.humanDates = humanDates;
        return shown;
    }
    // Turns a missing result into a marker text, so that it fails as a readable comparison instead
    // of dereferencing an empty optional.
    QString text(const std::optional<QVariantMap> &data) const
    {
        return data ? data->value(QStringLiteral("text")).toString() : QStringLiteral("<no room>");
    }

    DateTimeManager manager;
    // The moments used below are measured from this noon: 9 March 12:00 UTC lies exactly 24 hours
    // back, 7 March 20:00 UTC 64 hours.
    QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    QByteArray savedTz;
};

TEST_F(FieldDatesTest, APlainDateIsItsOwnDayInEveryZone)
{
    const IssueFieldsWidget due = datesEntryOf(datesFieldOf("date", R"("2026-03-09")"));
    // Kiritimati is at UTC+14 and Pago Pago at UTC-11, so their calendar days always differ.
    // Treating the date as a moment would show: midnight of 9 March in Kiritimati is 23:00 on 7
    // March in Pago Pago.
    for (const char *device : {"UTC", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        deviceIn(device);
        for (const char *zone : {"America/Los_Angeles", "Asia/Tokyo", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
            SCOPED_TRACE(std::string(device) + " device, user in " + zone);
            manager.configure(QString::fromLatin1(zone), QStringLiteral("en"));
            // Yesterday's date is a date, also with human dates on.
            EXPECT_EQ(text(date_field_views::date(due, viewer(true))), QStringLiteral("3/9/2026"));
        }
    }
}

TEST_F(FieldDatesTest, DateTimesFollowTheHumanDatesSettingAndTheUsersZone)
{
    deviceIn("UTC");
    manager.configure(QStringLiteral("Asia/Tokyo"), QStringLiteral("en"));
    const IssueFieldsWidget created = datesEntryOf(datesFieldOf("datetime", R"("2026-03-09T12:00:00.000+0000")"));
    EXPECT_EQ(text(date_field_views::dateTime(created, viewer(true))), QStringLiteral("a day ago"));
    // Noon UTC is 21:00 in Tokyo (UTC+9); the device's own zone, UTC here, would have given 12:00
    // PM.
    EXPECT_EQ(text(date_field_views::dateTime(created, viewer(false))), QStringLiteral("3/9/2026 9:00 PM"));
    // Three days ago is never a phrase.
    const IssueFieldsWidget older = datesEntryOf(datesFieldOf("datetime", R"("2026-03-07T20:00:00.000+0000")"));
    // 20:00 UTC plus nine hours is 5:00 on the next day, so the user's zone moves the date as well
    // as the time.
    EXPECT_EQ(text(date_field_views::dateTime(older, viewer(true))), QStringLiteral("3/8/2026 5:00 AM"));
}

TEST_F(FieldDatesTest, WhatTheChipsOfferAndWhenTheyTakeNoRoom)
{
    struct Case
    {
        const char *name;
        IssueFieldsWidget entry;
        // Picks the view function to call, independently of the schema type of the entry.
        bool dateTime;
        // Holds two expectations: empty means that the view gives no data at all, otherwise it is
        // the flag the data must carry.
        std::optional<bool> offersEvent;
        QString title;
    };
    // The types "datetime" and "DateTime" differ only in case, yet the first offers an event and
    // the second doesn't. A missing summary doesn't withdraw the offer; it only leaves the title
    // empty. A null date and an empty text both take no room.
    const std::vector<Case> cases{
        {"date", datesEntryOf(datesFieldOf("date", R"("2026-03-09")")), false, true, QStringLiteral("Ship the release")},
        {"issue date-time", datesEntryOf(datesFieldOf("datetime", R"("2026-03-09T12:00:00.000+0000")")), true, true,
         QStringLiteral("Ship the release")},
        {"Assets date-time attribute", datesEntryOf(datesFieldOf("DateTime", R"("2026-03-09T12:00:00.000+0000")"), nullptr),
         true, false, QString()},
        {"no summary", datesEntryOf(datesFieldOf("date", R"("2026-03-09")"), nullptr), false, true, QString()},
        {"absent date", datesEntryOf(datesFieldOf("date", "null")), false, std::nullopt, QString()},
        {"empty date-time", datesEntryOf(datesFieldOf("datetime", R"("")")), true, std::nullopt, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = c.dateTime ? date_field_views::dateTime(c.entry, viewer(true)) : date_field_views::date(c.entry, viewer(true));
        // Past this check both optionals are filled or both are empty, so after the continue below
        // it is valid to dereference offersEvent.
        ASSERT_EQ(data.has_value(), c.offersEvent.has_value());
        if (!data)
            continue;
        EXPECT_EQ(data->value(QStringLiteral("offersEvent")).toBool(), *c.offersEvent);
        EXPECT_EQ(data->value(QStringLiteral("eventTitle")).toString(), c.title);
        // The chip's data keeps the site's raw text beside the formatted one; that raw form is
        // what eventStart can parse, while the shown text may be a phrase such as "a day ago".
        EXPECT_EQ(data->value(QStringLiteral("value")).toString(), c.entry.field.value.as_string().c_str());
    }
    // The details list draws both kinds with the date chip.
    const IssueFieldsWidget due = datesEntryOf(datesFieldOf("date", R"("2026-03-09")"));
    // The entry stays the same in both rounds and only the kind's name changes, so the chosen QML
    // file follows from the kind and not from the value.
    for (const char *kind : {"DateFieldWidget", "DateTimeFieldWidget"}) {
        const FieldView built{QString::fromLatin1(kind), {}, false, false};
        EXPECT_TRUE(drawField(due, built, viewer(true), {}).source.endsWith(u"/DateFieldView.qml")) << kind;
    }
}

TEST(FieldDateEvents, TheEventStartsAtTheDatesMidnightOrAtTheMoment)
{
    // A QDateTime made without a zone is in local time, so a plain date begins at midnight on the
    // device.
    EXPECT_EQ(DateEventOpener::eventStart(QStringLiteral("2026-03-09")), QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    // 12:30 at +02:00 is 10:30 UTC. QDateTime equality compares moments, so the zone in which the
    // result is expressed doesn't matter.
    EXPECT_EQ(DateEventOpener::eventStart(QStringLiteral("2026-03-09T12:30:00.000+0200")),
              QDateTime(QDate(2026, 3, 9), QTime(10, 30), Qt::UTC));
    EXPECT_FALSE(DateEventOpener::eventStart(QStringLiteral("next week")));
}

// A touched chip offers the sheet for its date; the chip may go (its row
// scrolled away, the page closed) while the sheet is still shown.
TEST(FieldDateEvents, TheChipOpensTheSheetAndMayGoBeforeItCloses)
{
    // DateActions is built over the navigator and the toasts, so both are declared first and are
    // destroyed after it.
    ManualClock clock{0};
    Navigator navigator{nullptr};
    navigator.reset(QStringLiteral("issueDetails"));
    Toasts toasts{clock, nullptr};
    DateActions actions(navigator, toasts, *QGuiApplication::clipboard(),
                        [](const QString &, const QString &fallback) { return fallback; });
    {
        // The inner block ends the chip's life while the sheet is still the current entry, which
        // is the order of events under test.
        DateEventOpener chip(actions);
        chip.open(QStringLiteral("next week"), QStringLiteral("Fix the login"));
        EXPECT_EQ(navigator.depth(), 1) << "a text that is no date offers nothing";
        chip.open(QStringLiteral("2026-03-09"), QStringLiteral("Fix the login"));
        ASSERT_EQ(navigator.currentName(), DateActions::sheetName());
        const QVariantMap arguments = navigator.entries().last().arguments;
        EXPECT_EQ(arguments.value(QStringLiteral("date")).toDateTime(), QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
        EXPECT_EQ(arguments.value(QStringLiteral("eventTitle")).toString(), QStringLiteral("Fix the login"));
    }
    // Closes the sheet with the chip already destroyed; processEvents then runs what is queued, so
    // anything that still reached for the chip would do so within this test.
    navigator.pop();
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("issueDetails"));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST(FieldCustomStrings, OnlyATextTakesRoom)
{
    const auto text = date_field_views::customString(datesFieldOf("string", R"("Agreed")"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->value(QStringLiteral("text")).toString(), QStringLiteral("Agreed"));
    // The schema says string in each case, so it is the JSON value itself that decides: a number,
    // an object and null take no room.
    for (const char *value : {"12", R"({"value":"x"})", "null"})
        EXPECT_FALSE(date_field_views::customString(datesFieldOf("string", value))) << value;
}

TEST(AssetFieldValues, EachFormOfValue)
{
    using asset_field_views::AssetValue;
    struct Case
    {
        const char *value;
        // Its members read in this order: the text shown, the object key, the workspace, the id,
        // and whether the chip loads.
        AssetValue expected;
    };
    // "Rack (A (B) C)" is cut at the first "(" and at the first ")" after it, the one behind B:
    // the name is "Rack ", the key "A (B", and the rest is dropped. In "Odd) one (" no ")" follows
    // the "(", so the whole text is the name. Loading takes both a workspace and an id, and a
    // number gives an empty value.
    const std::vector<Case> cases{
        {R"({"workspaceId":"w-1","id":"w-1:7","objectId":"7"})", {QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("w-1"), QStringLiteral("w-1:7"), true}},
        // Without a workspace nothing is loaded: the chip is titled with the object key.
        {R"({"id":"w-1:7","objectId":"7"})", {QStringLiteral("7"), QStringLiteral("7"), QString(), QStringLiteral("w-1:7"), false}},
        {R"({"workspaceId":"w-1","objectId":"7"})", {QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("w-1"), QString(), false}},
        // The name keeps its blank; the key is between the first "(" and the ")" after it.
        {R"j("Laptop 88 (ITSM-88)")j", {QStringLiteral("Laptop 88 "), QStringLiteral("ITSM-88"), QString(), QString(), false}},
        {R"j("Rack (A (B) C)")j", {QStringLiteral("Rack "), QStringLiteral("A (B"), QString(), QString(), false}},
        {R"j("Odd) one (")j", {QStringLiteral("Odd) one ("), QString(), QString(), QString(), false}},
        {R"("Plain name")", {QStringLiteral("Plain name"), QString(), QString(), QString(), false}},
        {"42", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(asset_field_views::assetValue(boost::json::parse(c.value)), c.expected) << c.value;

    EXPECT_FALSE(asset_field_views::assets(datesFieldOf("any", "null")));
    EXPECT_FALSE(asset_field_views::assets(datesFieldOf("any", "[]")));
    // One array may mix both forms: the text yields a key by its brackets, the object a chip that
    // loads.
    const auto chips = asset_field_views::assets(datesFieldOf("any", R"j(["A (K-1)", {"workspaceId":"w","id":"w:1","objectId":"1"}])j"));
    ASSERT_TRUE(chips);
    const QVariantList list = chips->value(QStringLiteral("chips")).toList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toMap().value(QStringLiteral("objectKey")).toString(), QStringLiteral("K-1"));
    EXPECT_TRUE(list[1].toMap().value(QStringLiteral("loads")).toBool());
}

TEST(ComponentChips, NamesAndTheQuotedQueryOfEach)
{
    model::InstanceField field = datesFieldOf("array", R"([{"id":"1","name":"Web UI"},{"id":"2","name":"Say \"hi\" \\ bye"}])");
    // datesFieldOf names every field customfield_1, so the system field's id is set by hand.
    field.id = QStringLiteral("components");
    const auto chips = list_value_views::components(field);
    ASSERT_TRUE(chips);
    EXPECT_EQ(chips->value(QStringLiteral("chips")).toList().size(), 2);
    const auto web = list_value_views::valueQuery(field, QStringLiteral("ComponentsFieldWidget"), 0);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->jql, QStringLiteral("component = \"Web UI\""));
    EXPECT_EQ(web->title, QStringLiteral("Web UI"));
    const auto quoted = list_value_views::valueQuery(field, QStringLiteral("ComponentsFieldWidget"), 1);
    ASSERT_TRUE(quoted);
    // Quotes and backslashes in the name each gain a backslash in the query; without that, the
    // quote before hi would end the JQL string early.
    EXPECT_EQ(quoted->jql, QStringLiteral("component = \"Say \\\"hi\\\" \\\\ bye\""));
    // The index counts from 0, so 2 is just past the two values and gives no query.
    EXPECT_FALSE(list_value_views::valueQuery(field, QStringLiteral("ComponentsFieldWidget"), 2));
    EXPECT_FALSE(list_value_views::components(datesFieldOf("array", "[]"))) << "an empty list shows no header";
}

// Asset chips against the fake site: the gateway of the account's own site serves the objects.
class AssetChipTest : public IssueListSite
{
protected:
    // Both addresses lie under the fake server, so the chips' reads arrive there and can be
    // counted.
    AssetOrigins origins() const
    {
        return AssetOrigins{jira->baseUrl().toString() + QStringLiteral("/media"),
                            jira->baseUrl().toString() + QStringLiteral("/gateway/api")};
    }
    // Sets the inputs by property name, as QML would, and calls load only once all of them are in
    // place. The key doubles as the fallback label, so a chip whose read fails shows its key. The
    // caller owns the chip, which must not outlive the api and the navigator.
    std::unique_ptr<AssetChipWithLoader> chip(const char *workspace, const char *id, const char *key, bool loads)
    {
        auto made = std::make_unique<AssetChipWithLoader>(*api, navigator, origins());
        made->setProperty("workspaceId", QString::fromLatin1(workspace));
        made->setProperty("objectId", QString::fromLatin1(id));
        made->setProperty("objectKey", QString::fromLatin1(key));
        made->setProperty("fallbackLabel", QString::fromLatin1(key));
        made->setProperty("loads", loads);
        made->load();
        return made;
    }
    Navigator navigator{nullptr};
};

TEST_P(AssetChipTest, ChipsLoadTheirLabelsOnceOrShowTheirFallback)
{
    // Empties the server's record, so that the counts below start with the chips.
    jira->clearRequests();
    const auto found = chip("a1b2c3", "a1b2c3:4", "4", true);
    const auto missing = chip("a1b2c3", "a1b2c3:77", "77", true);
    const auto plain = chip("", "", "ITSM-88", false);
    EXPECT_FALSE(plain->loading());
    EXPECT_EQ(plain->label(), QStringLiteral("ITSM-88"));
    // Checked before events are processed: a loading chip reports it at once, while the plain one
    // above is settled without any wait.
    EXPECT_TRUE(found->loading());
    ASSERT_TRUE(testing_support::waitUntil([&] { return !found->loading() && !missing->loading(); }));
    EXPECT_EQ(found->label(), QStringLiteral("Laptop 4"));
    EXPECT_EQ(missing->label(), QStringLiteral("77"));
    EXPECT_EQ(jira->requests().size(), 2) << "one read per loading chip";
    found->load();
    EXPECT_EQ(jira->requests().size(), 2) << "a chip loads once";

    navigator.reset(QStringLiteral("home"));
    // Opens the chip whose read failed: opening depends on the three ids it was given, not on a
    // loaded label.
    missing->open();
    ASSERT_EQ(navigator.currentName(), insightDetailsScreen);
    const QVariantMap opened = navigator.entries().last().arguments;
    EXPECT_EQ(opened.value(QStringLiteral("objectId")).toString(), QStringLiteral("77"));
    EXPECT_EQ(opened.value(QStringLiteral("workspaceId")).toString(), QStringLiteral("a1b2c3"));
    EXPECT_EQ(opened.value(QStringLiteral("assetId")).toString(), QStringLiteral("a1b2c3:77"));
}

// Only Cloud values carry a workspace.
INSTANTIATE_TEST_SUITE_P(Cloud, AssetChipTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
