/*
 * Checks the adapters through which the field screens reach the session, the dates, the analytics
 * and the open forms. One fixture wires the adapters to plain app objects, and they read those
 * objects at each call, so a test changes the session or the date manager and simply asks again.
 * Events and form calls end in recording doubles, whose lists are then compared. The last test
 * runs a real HandleFieldsScreen over all the adapters and follows its fields to the form attached
 * under the same screen kind.
 */
#include "app/analytics/analytics_manager.h"
#include "app/analytics/analytics_types.h"
#include "app/app_field_analytics.h"
#include "app/app_field_dates.h"
#include "app/app_field_session.h"
#include "app/app_form_hosts.h"
#include "app/app_session.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/localization/app_texts.h"
#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"

#include "support/await.h"
#include "support/manual_clock.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

// Keeps the names of the events the analytics manager hands on.
class RecordingBackEnd final : public AnalyticsTypes
{
public:
    // Grows in step with properties: the entry at one index in both lists belongs to the same
    // event.
    QStringList names;
    QList<QVariantMap> properties;
    QCoro::Task<> configure() override { co_return; }
    void logEvent(QVariantMap &carried, const QString &eventName) override
    {
        names << eventName;
        properties << carried;
    }
};

// One form's component, as the create, edit and transition forms attach theirs.
class RecordingForm final : public FormHost
{
public:
    // Holds one entry per fieldsBuilt call, the number of models handed over, so {1} means a
    // single call with a single field.
    std::vector<std::size_t> built;
    std::vector<int> updated;
    void fieldsBuilt(ScreensEnum, FieldModels models, const QList<model::screen_order::SortedTabs> &,
                     std::function<void()>) override
    {
        built.push_back(models.size());
    }
    void fieldUpdated(ScreensEnum, int index, FieldModelPtr) override { updated.push_back(index); }
    FieldModels formModels(ScreensEnum) const override { return models; }
    void rebuildFields(ScreensEnum, FieldModels list) override { rebuilt.push_back(list.size()); }

    // What formModels() hands out. A test fills it by hand, because fieldsBuilt() keeps only the
    // size of the list it gets.
    FieldModels models;
    std::vector<std::size_t> rebuilt;
};

// Cloud and server accounts differ in nothing but the flag, so a changed answer from isCloud() can
// come only from there.
User account(bool cloud)
{
    User user;
    user.isCloud = cloud;
    user.baseUrl = QStringLiteral("https://jira.example");
    user.accountId = QStringLiteral("acc-1");
    user.username = QStringLiteral("jdoe");
    user.displayName = QStringLiteral("John Doe");
    user.avatarURL = QStringLiteral("https://jira.example/avatar.png");
    return user;
}

class AppFieldServicesTest : public ::testing::Test
{
protected:
    // The plain objects stand before the adapters built on them: members are initialised in the
    // order of declaration, and each adapter takes its references in its constructor.
    AppSession session;
    AppTexts texts{nullptr};
    DateTimeManager dateTimeManager;
    AnalyticsManager analytics;
    RecordingBackEnd backEnd;
    AppFieldSession fieldSession{session, texts};
    AppFieldDates fieldDates{session, dateTimeManager, texts};
    AppFieldAnalytics fieldAnalytics{analytics};
    AppFormHosts forms;
    ApiService api;
    SearchApiCalls searches{api};
    IssueLinksApiCalls issueLinks{api};
    ElementConnectApiCalls elementConnect{api};
    ManualClock clock;
};

TEST_F(AppFieldServicesTest, SessionReadsTheActiveAccountAtEachCall)
{
    // With nobody signed in the adapter answers with false and empty texts instead of failing.
    EXPECT_FALSE(fieldSession.isCloud());
    EXPECT_EQ(fieldSession.baseUrl(), QString());
    EXPECT_EQ(fieldSession.currentUser().accountId, QString());

    session.currentUser = account(true);
    EXPECT_TRUE(fieldSession.isCloud());
    EXPECT_EQ(fieldSession.baseUrl(), QStringLiteral("https://jira.example"));
    const FieldUser user = fieldSession.currentUser();
    EXPECT_EQ(user.accountId, QStringLiteral("acc-1"));
    EXPECT_EQ(user.name, QStringLiteral("jdoe"));
    EXPECT_EQ(user.displayName, QStringLiteral("John Doe"));
    EXPECT_EQ(user.avatarUrl, QStringLiteral("https://jira.example/avatar.png"));

    // Replaces the account after the adapter has already answered true; an answer kept from the
    // earlier call would show up here.
    session.currentUser = account(false);
    EXPECT_FALSE(fieldSession.isCloud());
}

TEST_F(AppFieldServicesTest, TranslationsAreNoneWhereTheLanguageHasNone)
{
    texts.setLanguage(QStringLiteral("en"), false);
    EXPECT_EQ(fieldSession.translate(QStringLiteral("certificateLoadFailed")),
              std::optional(QStringLiteral("The client certificate could not be loaded")));
    // An unknown key gives no value at all, rather than the key or an empty text, so a caller can
    // tell a missing translation from a real one.
    EXPECT_EQ(fieldSession.translate(QStringLiteral("noSuchTextKey")), std::nullopt);
}

TEST_F(AppFieldServicesTest, AnalyticsSendsTheFieldEventsByTheirKeyName)
{
    analytics.configure({&backEnd});
    // The third name matches no event and is dropped without an error, which is why three calls
    // leave two names. The other two arrive under the event's own name, not under the key that was
    // passed in.
    for (const char *name : {"insightFieldCreatePageField", "vLinksCreatePageField", "notAnEvent"})
        fieldAnalytics.logEvent(QString::fromLatin1(name));
    EXPECT_EQ(backEnd.names, (QStringList{"trelliq_insight_create_page_field", "trelliq_vlinks_create_page_field"}));
}

TEST_F(AppFieldServicesTest, TheLocationEventCarriesItsCoordinates)
{
    analytics.configure({&backEnd});
    fieldAnalytics.logEvent(QStringLiteral("getCurrentLocation"),
                            {{QStringLiteral("latitude"), QStringLiteral("48.8584")}, {QStringLiteral("longitude"), QStringLiteral("2.2945")}});
    // Has to stop the test on failure, since constFirst() below must not be called on an empty
    // list.
    ASSERT_EQ(backEnd.names.size(), 1);
    EXPECT_EQ(backEnd.properties.constFirst().value(QStringLiteral("latitude")), QStringLiteral("48.8584"));
    EXPECT_EQ(backEnd.properties.constFirst().value(QStringLiteral("longitude")), QStringLiteral("2.2945"));
}

TEST_F(AppFieldServicesTest, DatesUseTheUsersZoneAndTheBrandsClock)
{
    EXPECT_EQ(fieldDates.timeZone(), QTimeZone::systemTimeZone()) << "the device's zone until the user's is known";
    dateTimeManager.configure(QStringLiteral("Asia/Tokyo"), QStringLiteral("en"));
    EXPECT_EQ(fieldDates.timeZone(), QTimeZone("Asia/Tokyo"));

    const QString instant = QStringLiteral("2024-05-01T13:45:00.000+0900");
    // No brand configuration is set yet, and the adapter then asks for the twelve-hour form.
    EXPECT_EQ(fieldDates.formatCommonDate(instant, true),
              dateTimeManager.formatCommonDate(false, true, false, instant));
    ConfigModel brand;
    brand.use24HourTime = true;
    session.brandConfig = brand;
    EXPECT_EQ(fieldDates.formatCommonDate(instant, true), dateTimeManager.formatCommonDate(true, true, false, instant));
    // Proves that the two clock forms differ for this instant (13:45 against 1:45 PM); without it
    // the check above could pass whichever flag the adapter sent.
    EXPECT_NE(fieldDates.formatCommonDate(instant, true), dateTimeManager.formatCommonDate(false, true, false, instant));
    // The app's language is English: the twelve-hour short form (the blank may be a narrow one).
    const QString shortTime = fieldDates.shortTime(QTime(13, 45));
    EXPECT_TRUE(shortTime.startsWith(QLatin1String("1:45")) && shortTime.endsWith(QLatin1String("PM"))) << shortTime.toStdString();
}

TEST_F(AppFieldServicesTest, FormHostsHandEachFormItsOwnEventsWhileItIsOpen)
{
    session.currentUser = account(true);
    RecordingForm create;
    RecordingForm edit;
    forms.attach(ScreensEnum::CreateScreen, create);
    forms.attach(ScreensEnum::EditScreen, edit);

    FieldsScreenInput input;
    // One project with one issue type and one field, so exactly one model is expected from the
    // build.
    input.createMeta = model::field_meta::ScreenMetaResponse::fromJson(boost::json::parse(R"({"projects":[{"id":"1",
        "issuetypes":[{"id":"2","fields":{
          "summary":{"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary"}}}]}]})"));
    input.screensType = ScreensEnum::EditScreen;
    HandleFieldsScreen builder(input, FieldContext{fieldSession, fieldDates, fieldAnalytics, forms, searches, issueLinks, elementConnect, clock});
    ASSERT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
    // The builder was given EditScreen, so only the form attached under that kind hears of the
    // result, although the create form is attached at the same time.
    EXPECT_EQ(edit.built, std::vector<std::size_t>{1});
    EXPECT_TRUE(create.built.empty());

    forms.fieldUpdated(ScreensEnum::CreateScreen, 3, nullptr);
    EXPECT_EQ(create.updated, std::vector<int>{3});

    // The views read the open form's list and ask that form to draw it again.
    edit.models = builder.fieldModels();
    EXPECT_EQ(forms.formModels(ScreensEnum::EditScreen).size(), 1u);
    // No form is attached for transitions: reading gives an empty list, and the rebuild request
    // for that kind further down is dropped.
    EXPECT_TRUE(forms.formModels(ScreensEnum::TransitionFieldsScreens).empty());
    forms.rebuildFields(ScreensEnum::EditScreen, edit.models);
    forms.rebuildFields(ScreensEnum::TransitionFieldsScreens, edit.models);
    EXPECT_EQ(edit.rebuilt, std::vector<std::size_t>{1});
    EXPECT_TRUE(create.rebuilt.empty());

    // Only the attached form is taken off; a closed form hears nothing more.
    RecordingForm other;
    // Detaching needs the kind and the form to match. The form passed here was never attached, so
    // the create form stays and still receives 4; once it is detached itself, 5 reaches nobody and
    // the list ends as {3, 4}.
    forms.detach(ScreensEnum::CreateScreen, other);
    forms.fieldUpdated(ScreensEnum::CreateScreen, 4, nullptr);
    forms.detach(ScreensEnum::CreateScreen, create);
    forms.fieldUpdated(ScreensEnum::CreateScreen, 5, nullptr);
    EXPECT_EQ(create.updated, (std::vector<int>{3, 4}));
}

} // namespace
