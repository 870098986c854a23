/*
 * Checks how a select row turns taps, picks and clears into changes on its field model and reports
 * to the host, and how it loads the display text for a stored option id from the options route. A
 * typical test builds a model, wraps it in a row at a given index, acts on the row, then reads the
 * model, the host's records or the opened sheets. Row and test share the model by pointer, so
 * changes made through the row are visible on the test's own pointer. The text-load tests set up
 * the site's route first, because loading is asynchronous and may begin in the row's constructor.
 */
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "core_widgets/fields/widgets/select_row.h"

#include "field_view_fixture.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;

// GoogleTest builds a new fixture for each test, so the request counter starts at zero every time.
class SelectRowTest : public FieldViewFixture
{
protected:
    // A label given by the caller is kept, and only an unset one becomes "Choice". The model is
    // returned unattached: tests set its screen and put it into the host's models where they need
    // that.
    std::shared_ptr<SelectFieldModel> select(const char *id, SelectFieldSettings settings = {}, FieldBasics basics = {})
    {
        if (!basics.labelText)
            basics.labelText = QStringLiteral("Choice");
        return std::make_shared<SelectFieldModel>(QString::fromLatin1(id), std::move(basics), std::move(settings),
                                                  session);
    }

    // The external-data options route: each answer names its request's place.
    void serveOptions(std::vector<const char *> answers)
    {
        // The handler keeps a copy of the vector but not of the texts it points to, so callers
        // pass string literals. It also captures the fixture for the counter.
        site->route("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
                    [this, answers](const auto &, const auto &) {
                        // The last answer repeats once the list is used up: with two answers,
                        // requests 0, 1 and 2 get answers 0, 1 and 1. The list needs at least one
                        // entry, since size() - 1 would wrap around on an empty one.
                        const std::size_t at = std::min(optionRequests++, answers.size() - 1);
                        return fake_jira::FakeResponse::json(answers[at]);
                    });
    }

    // The latest request must have a JSON object as its body. The request is held in a local
    // because the string view points into its bytes while they are parsed.
    boost::json::object lastBody() const
    {
        const auto request = lastSiteRequest();
        return boost::json::parse(std::string_view(request.body.constData(), std::size_t(request.body.size())))
            .as_object();
    }

    std::size_t optionRequests = 0;
};

TEST_F(SelectRowTest, TheClearControlShowsForAValueOrACascadingColumn)
{
    struct Case
    {
        const char *name;
        bool showClearButton;
        const char *value;
        bool cascade;
        bool loadsOnInit;
        bool shown;
    };
    // The cases add up to one rule. A field that may not be cleared never shows the control;
    // otherwise it shows for a real value, or for a cascading column that doesn't load on init.
    // The fifth and last rows differ only in loadsOnInit, which flips the result from shown to
    // hidden.
    const Case cases[] = {
        {"a picked value", true, R"({"id":"1"})", false, false, true},
        {"the empty map", true, "{}", false, false, false},
        {"the placeholder chosen as a value", true, R"({"value":"Select a Value"})", false, false, false},
        {"a field that may not be cleared", false, R"({"id":"1"})", false, false, false},
        {"a cascading column without a value", true, "{}", true, false, true},
        {"a cascading column that may not be cleared", false, "{}", true, false, false},
        {"an external-data row ignores the cascade rule", true, "{}", true, true, false},
    };
    for (const Case &c : cases) {
        SelectFieldSettings settings;
        settings.showClearButton = c.showClearButton;
        settings.apiCallOnInit = c.loadsOnInit;
        FieldBasics basics;
        if (c.cascade)
            basics.fieldType = FieldType::CascadeField;
        auto model = select("customfield_1", settings, basics);
        model->setServerValue(boost::json::parse(c.value));
        // The rule is asked of the model directly, so no row has to be built.
        EXPECT_EQ(SelectRow::clearShownFor(*model), c.shown) << c.name;
    }
}

TEST_F(SelectRowTest, ClearingRestoresTheDefaultThenTellsTheListenersAndTheForm)
{
    auto priority = select("priority");
    priority->screensType = ScreensEnum::EditScreen;
    QStringList events;
    // Both listeners write to one list, which lets the test compare their order relative to each
    // other and not just their contents.
    priority->onDisplayValueChanged = [&](const SelectFieldParam &shown) { events << "shown:" + shown.value; };
    priority->onSetServerValue = [&](const ServerValue &value) {
        events << "server:" + QString::fromStdString(boost::json::serialize(*value));
    };
    SelectRow row(priority, 3, services);
    priority->setServerValue(boost::json::parse(R"({"id":"2"})"));
    // Events raised by the preset value are discarded, so the list below holds only what clear()
    // causes.
    events.clear();
    row.clear();
    // The default text is shown first, then an empty text, and only then does the server listener
    // get the empty map.
    EXPECT_EQ(events, (QStringList{"shown:Select a Value", "shown:", "server:{}"}));
    ASSERT_EQ(host.updates.size(), 1u);
    // The report pairs the model's own screen with the index given to the row's constructor.
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::EditScreen, 3));
    EXPECT_FALSE(row.clearShown());
}

TEST_F(SelectRowTest, AClearedCascadingColumnHandsItsOwnerTheEmptyValueAndIsReported)
{
    SelectFieldSettings settings;
    // With these settings the column's owner is expected to receive the value through
    // onSetServerValue, so each call is recorded to count them.
    settings.updateBlock = false;
    settings.valueType = FieldValueTypeEnum::StringValue;
    FieldBasics basics;
    basics.fieldType = FieldType::CascadeField;
    auto column = select("customfield_7", settings, basics);
    column->screensType = ScreensEnum::CreateScreen;
    std::vector<ServerValue> handed;
    column->onSetServerValue = [&](const ServerValue &value) { handed.push_back(value); };
    SelectRow row(column, 2, services);
    row.clear();
    ASSERT_EQ(handed.size(), 2u) << "once by the clearing, once by the empty pick";
    // The value handed over last must be the one the model ends up holding, or owner and column
    // would disagree.
    EXPECT_EQ(handed.back(), column->getServerValue());
    EXPECT_EQ(column->getDisplayValue()->value, QString());
    EXPECT_EQ(host.updates.size(), 1u) << "the column is reported once, by the clear control";
}

TEST_F(SelectRowTest, TheRowTapRunsTheFieldsOwnTapOrOpensTheSheetAndAPickIsApplied)
{
    // The sheet's hint text is expected to come from the session's translations, so a distinctive
    // word is planted there.
    session.translations[QStringLiteral("searchHintText")] = QStringLiteral("Suchen");
    FieldBasics basics;
    basics.items = boost::json::parse(R"([{"id":"1","name":"High"},{"id":"3","name":"Medium"}])").as_array();
    auto priority = select("priority", {}, basics);
    priority->screensType = ScreensEnum::CreateScreen;
    SelectRow row(priority, 1, services);
    // The first tap has no onWidgetTap to run, so it opens a single-choice sheet that carries the
    // field's own items.
    row.tap();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(openedMulti[0]);
    EXPECT_EQ(opened[0].params.hintText, QStringLiteral("Suchen"));
    EXPECT_EQ(opened[0].params.searchArray, basics.items);
    // Read before the pick, the row's text is read again after it.
    EXPECT_NE(row.middle().value(QStringLiteral("text")), QStringLiteral("Medium"));
    // Calling onClick stands for a pick in the sheet. The item {"id":"3","name":"Medium"} is split
    // up: the name becomes the shown text, and only {"id":"3"} becomes the server value.
    opened[0].params.onClick(basics.items[1]);
    EXPECT_EQ(priority->getDisplayValue()->value, QStringLiteral("Medium"));
    EXPECT_EQ(priority->getServerValue(), boost::json::parse(R"({"id":"3"})"));
    EXPECT_EQ(row.middle().value(QStringLiteral("text")), QStringLiteral("Medium"));
    EXPECT_EQ(host.updates, (std::vector<std::pair<ScreensEnum, int>>{{ScreensEnum::CreateScreen, 1}}));

    // A field with its own tap opens nothing, and a pick changes it not but is still reported.
    int tapped = 0;
    // The handler is set after the row was built, so the row has to look it up at the time of the
    // tap.
    priority->onWidgetTap = [&] { ++tapped; };
    row.tap();
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(opened.size(), 1u);
    // The item offered here is High while the field holds Medium, so an applied pick would show up
    // in the text. The second entry in the host's updates proves the report still happens.
    row.itemTapped(PickerItem(basics.items[0]));
    EXPECT_EQ(priority->getDisplayValue()->value, QStringLiteral("Medium"));
    EXPECT_EQ(host.updates.size(), 2u);
}

TEST_F(SelectRowTest, ATempoUserPickGoesToTheScreenNotTheModel)
{
    auto worker = select("worker");
    worker->screensType = ScreensEnum::CreateScreen;
    worker->updateBlock = true;
    SelectRow row(worker, 2, services);
    std::vector<PickerItem> users;
    // With this callback set, a picked item is handed to it instead of being written to the model.
    row.setTempoUserPicked([&users](const PickerItem &item) { users.push_back(item); });

    // The value is saved before the tap so that the check after the pick compares against the real
    // starting value, whatever that is.
    const auto before = worker->getServerValue();
    row.tap();
    ASSERT_EQ(opened.size(), 1u);
    opened[0].params.onClick(boost::json::parse(R"({"accountId":"5b10a2","displayName":"Mia Krause"})"));
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].text("displayName"), QStringLiteral("Mia Krause"));
    EXPECT_EQ(worker->getServerValue(), before) << "the screen keeps the user, not the field";
    EXPECT_NE(row.middle().value(QStringLiteral("text")).toString(), QStringLiteral("Mia Krause"));
    // Although the model stays as it was, the host is still told once about the row.
    EXPECT_EQ(host.updates, (std::vector<std::pair<ScreensEnum, int>>{{ScreensEnum::CreateScreen, 2}}));

    // A field with its own tap hands nothing on.
    worker->onWidgetTap = [] {};
    // The count stays at one, so this second user never reached the callback.
    row.itemTapped(PickerItem(boost::json::parse(R"({"accountId":"7c"})")));
    EXPECT_EQ(users.size(), 1u);
}

TEST_F(SelectRowTest, AnAssetsFieldClearsTheFieldsThatFilterOnItOnCreateAndEditOnly)
{
    struct Case
    {
        ScreensEnum screen;
        bool pick;
        bool cleared;
        std::size_t rebuilds;
    };
    // On create and edit, a pick and a clear both empty the dependent fields, but only the pick
    // asks the host for a rebuild. On the transition screen neither has any effect on them.
    const Case cases[] = {
        {ScreensEnum::CreateScreen, true, true, 1},
        {ScreensEnum::CreateScreen, false, true, 0},
        {ScreensEnum::EditScreen, true, true, 1},
        {ScreensEnum::EditScreen, false, true, 0},
        {ScreensEnum::TransitionFieldsScreens, true, false, 0},
        {ScreensEnum::TransitionFieldsScreens, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << int(c.screen) << " pick " << c.pick);
        // A fresh value is assigned to the same host object, so updates and rebuilds count from
        // zero in each case.
        host = RecordingHost();
        host.formScreen = c.screen;
        FieldBasics assets;
        // This API type is what makes the parent an assets field here; its id is what the other
        // fields refer to.
        assets.apiType = FieldApiTypeEnum::GetInsightDefaults;
        auto parent = select("customfield_1", {}, assets);
        SelectFieldSettings filtered;
        filtered.references = {QStringLiteral("customfield_1")};
        auto child = select("customfield_2", filtered);
        child->setServerValue(boost::json::parse(R"({"key":"A-1"})"));
        SelectFieldSettings elsewhere;
        // The parent is listed second here, after customfield_9, and this field is expected to
        // keep its value in every case. Merely containing the parent's id among the references is
        // therefore not enough to be cleared.
        elsewhere.references = {QStringLiteral("customfield_9"), QStringLiteral("customfield_1")};
        auto unrelated = select("customfield_3", elsewhere);
        unrelated->setServerValue(boost::json::parse(R"({"key":"B-1"})"));
        MultiSelectFieldSettings multiSettings;
        multiSettings.references = {QStringLiteral("customfield_1")};
        auto many = std::make_shared<MultiSelectFieldModel>(QStringLiteral("customfield_4"), FieldBasics{},
                                                            multiSettings, session);
        // A multi-select holds its picked items and its server value separately. Both are filled
        // so that the checks below can tell whether both were emptied.
        many->selection = {PickerItem(boost::json::parse(R"({"key":"C-1"})"))};
        many->setServerValue(boost::json::parse(R"([{"key":"C-1"}])"));
        for (const auto &model : std::initializer_list<FieldModelPtr>{parent, child, unrelated, many})
            model->screensType = c.screen;
        // The parent comes first in the list, which matches the index 0 given to its row.
        host.models = {parent, child, unrelated, many};

        SelectRow row(parent, 0, services);
        if (c.pick) {
            row.itemTapped(PickerItem(boost::json::parse(R"({"key":"P-1","label":"Laptop"})")));
        } else {
            // The parent gets a value first, so that clear() removes something real.
            parent->setServerValue(boost::json::parse(R"({"key":"P-0"})"));
            row.clear();
        }
        EXPECT_EQ(MainFieldsInterface::isEmptyValue(child->getServerValue()), c.cleared);
        EXPECT_EQ(many->selection.empty(), c.cleared);
        EXPECT_EQ(MainFieldsInterface::isEmptyValue(many->getServerValue()), c.cleared);
        EXPECT_FALSE(MainFieldsInterface::isEmptyValue(unrelated->getServerValue()));
        EXPECT_EQ(host.rebuilds.size(), c.rebuilds);
        if (c.rebuilds) {
            // The one rebuild carries an entry for each of the four models, the unrelated one
            // included.
            EXPECT_EQ(host.rebuilds[0].second.size(), 4u);
        }
    }
}

TEST_F(SelectRowTest, TheExternalDataTextLoadSendsTheParentValueAsWrittenJson)
{
    // One answer is enough for all the cases, because the counter is capped at the last entry.
    serveOptions({R"({"options":[{"id":"7","values":["<b>Acme</b> &amp; Co"]},{"id":"8","values":["Other"]}]})"});
    struct Case
    {
        const char *name;
        const char *parentValue;
        // The one input value sent, none when the parent is not sent.
        std::optional<std::string> sent;
    };
    // A text is sent as it is, and of several ids only the first is sent. The quoted value holds
    // quotes and a comma that would end the string early if the JSON were pasted together without
    // escaping. A map isn't sent at all.
    const Case cases[] = {
        {"a text", R"("Europe")", "Europe"},
        {"two ids", R"(["10","11"])", "10"},
        {"a value with a quote", R"("Acme \"Intl\"\", \"x")", R"(Acme "Intl"", "x)"},
        {"a map", R"({"id":"3"})", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto region = select("customfield_1");
        region->setServerValue(boost::json::parse(c.parentValue));
        SelectFieldSettings settings;
        settings.apiCallOnInit = true;
        settings.references = {QStringLiteral("customfield_1")};
        // The user input is preset to "x" so that the check for an empty one below shows that the
        // row resets it for a text load.
        settings.apiParam = boost::json::parse(R"({"customFieldId":"customfield_2","userInput":"x",
            "fieldContext":{"issueCreateProjectId":"10000","issueCreateIssueTypeId":"10001"},
            "formData":{},"view":"EDIT","startIndex":0})");
        FieldBasics external;
        external.apiType = FieldApiTypeEnum::GetElementConnect;
        auto company = select("customfield_2", settings, external);
        company->setServerValue(boost::json::parse(R"(["7"])"));
        host.models = {region, company};
        // The sheet form is built over the host after its models are set, and before the row,
        // whose constructor already starts the load.
        services.sheetForm = std::make_shared<FormSheetForm>(host, ScreensEnum::CreateScreen, QStringLiteral("10000"),
                                                             QStringLiteral("10001"));
        SelectRow row(company, 1, services);
        // The load is under way as soon as the constructor returns, and the wait below lets the
        // answer arrive.
        EXPECT_TRUE(row.loading());
        ASSERT_TRUE(testing_support::waitUntil([&] { return !row.loading(); }));
        // The stored value ["7"] selects the first option, whose text "<b>Acme</b> &amp; Co" loses
        // its tags and has its entity decoded.
        EXPECT_EQ(company->getDisplayValue()->value, QStringLiteral("Acme & Co")) << "the HTML is read as its text";

        const boost::json::object body = lastBody();
        EXPECT_EQ(body.at("userInput"), "");
        EXPECT_EQ(body.at("customFieldId"), "customfield_2");
        const boost::json::object &formData = body.at("formData").as_object();
        // For the map case the missing key is the whole expectation, so the checks of the entry
        // are skipped.
        if (!c.sent) {
            EXPECT_FALSE(formData.contains("customfield_1"));
            continue;
        }
        const boost::json::array &entry = formData.at("customfield_1").as_array();
        ASSERT_EQ(entry.size(), 1u);
        // The entry is one JSON text that parses back to the parent's value.
        const boost::json::value parsed = boost::json::parse(entry[0].as_string());
        // For the two ids the inner text has to parse to {"inputValues":["10"]}.
        EXPECT_EQ(parsed, (boost::json::object{{"inputValues", boost::json::array{boost::json::string(*c.sent)}}}));
    }
}

TEST_F(SelectRowTest, OnlyTheNewestTextLoadIsShown)
{
    // The answer follows the request: the second one carries the next start index.
    site->route("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
                [](const fake_jira::RecordedRequest &request, const auto &) {
                    // This matches the serialized bytes, so it depends on the body being written
                    // without a space after the colon.
                    const bool second = request.body.contains("\"startIndex\":1");
                    return fake_jira::FakeResponse::json(second ? R"({"options":[{"id":"7","values":["New"]}]})"
                                                                : R"({"options":[{"id":"7","values":["Old"]}]})");
                });
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The fault applies once, so the first request is held back while the second is answered at
    // once.
    site->addFault("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
                   fake_jira::Fault::normal().heldBy(hold).times(1));
    SelectFieldSettings settings;
    settings.apiParam = boost::json::parse(R"({"customFieldId":"customfield_2","formData":{},"startIndex":0})");
    FieldBasics external;
    external.apiType = FieldApiTypeEnum::GetElementConnect;
    auto company = select("customfield_2", settings, external);
    company->setServerValue(boost::json::parse(R"(["7"])"));
    SelectRow row(company, 0, services);

    // A QCoro task starts running when it is called, so the first request goes out without being
    // awaited. The task is kept so that it can be finished further down.
    QCoro::Task<> first = row.loadElementConnectText();
    // The second load must not begin before the first request is held, or the hold could catch the
    // wrong one.
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));
    company->apiParam->as_object()["startIndex"] = 1;
    ASSERT_TRUE(awaitDone(row.loadElementConnectText()));
    EXPECT_EQ(company->getDisplayValue()->value, QStringLiteral("New"));
    // The newer load ends the loading state even though the older request is still open.
    EXPECT_FALSE(row.loading());
    hold->release();
    // The older load is run to its end before the text is checked again; otherwise its answer
    // might not have been handled yet.
    ASSERT_TRUE(awaitDone(std::move(first)));
    EXPECT_EQ(company->getDisplayValue()->value, QStringLiteral("New")) << "the late older answer is dropped";
}

TEST_F(SelectRowTest, AFailedTextLoadKeepsTheShownText)
{
    site->route("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json("{}", 500);
    });
    SelectFieldSettings settings;
    settings.apiParam = boost::json::parse(R"({"customFieldId":"customfield_2","formData":{}})");
    // The field starts out with a shown text of its own, so a failed load that wiped or replaced
    // it would be noticed.
    settings.selectFieldParam = SelectFieldParam{QStringLiteral("Built with"), QString()};
    auto company = select("customfield_2", settings);
    company->setServerValue(boost::json::parse(R"(["7"])"));
    SelectRow row(company, 0, services);
    // The task has to finish normally on a status of 500, and the loading state must end as well,
    // or the row would stay busy for good.
    ASSERT_TRUE(awaitDone(row.loadElementConnectText()));
    EXPECT_EQ(company->getDisplayValue()->value, QStringLiteral("Built with"));
    EXPECT_FALSE(row.loading());
}

} // namespace
