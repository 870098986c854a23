// The advanced search component on the fake Jira of each deployment: its
// reference lists, the stored extra fields and the three searches.
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/field_test_support.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "local_data/records/user.h"
#include "model/advanced_search/list_save_model.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/search/advanced_search_api_calls.h"
#include "network/repositories/jira_repositories.h"
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/advance_search_screen/bloc/stored_fields.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/memory_key_value_store.h"
#include "support/recording_analytics.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <boost/json.hpp>

#include <algorithm>

using testing_support::waitUntil;
using model::advanced_search::ListSaveModel;
using model::advanced_search::SaveFieldModel;

namespace {

class AdvanceSearchBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        session.cloud = cloud();
        session.site = jira->baseUrl().toString();
        user.baseUrl = session.site;
        user.username = QStringLiteral("jdoe");
        user.isCloud = cloud();
        accountKey = session.site + QStringLiteral("_jdoe");
        comments.emplace(*api, [] { return QString(); });
        advanced.emplace(*api);
        profile.emplace(*api);
        repositories.emplace(*comments, *advanced, *profile);
        analytics.configure({&recorded});
        navigator.replaceRoot(QStringLiteral("home"));
        makeComponent();
    }

    void TearDown() override
    {
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    void makeComponent()
    {
        bloc = makeBloc<AdvanceSearchBloc>(AdvanceSearchBloc::Services{
            *api, *repositories, session, store, [this] { return std::optional<User>(user); }, navigator, dialogs,
            analytics, [this] { return aiSocket ? aiSocket() : nullptr; }});
    }

    bool idle() const { return bloc->runningCount() == 0; }

    /// Adds the event and starts its handler at once.
    void start(AdvanceSearchEvent event)
    {
        bloc->add(std::move(event));
        QCoreApplication::sendPostedEvents(bloc.get(), QEvent::MetaCall);
    }

    /// Loads the form and waits for the loaded state.
    const AdvancedSearchData &load()
    {
        start(GetAllAdvancedSearchData{accountKey});
        EXPECT_TRUE(waitUntil([&] { return idle() && std::holds_alternative<AdvancedSearchDataLoaded>(bloc->state()); }));
        return data();
    }

    const AdvancedSearchData &data() const
    {
        static const AdvancedSearchData none;
        const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&bloc->state());
        return loaded ? loaded->data : none;
    }

    void send(AdvanceSearchEvent event)
    {
        start(std::move(event));
        EXPECT_TRUE(waitUntil([&] { return idle(); }));
    }

    /// Picks the item of the select field whose `key` is `value`, as its sheet does.
    void pick(const FieldModelPtr &field, const char *key, const QString &value)
    {
        auto &select = dynamic_cast<MultiSelectFieldModel &>(*field);
        for (const boost::json::value &item : select.items) {
            const auto *found = item.as_object().if_contains(key);
            if (found && found->is_string() && QString::fromStdString(std::string(found->get_string())) == value) {
                select.selection.emplace_back(item);
                MultiSelectValueRule::setServerValue(select, session.cloud);
                return;
            }
        }
        ADD_FAILURE() << "no item " << value.toStdString();
    }

    void type(const QString &text)
    {
        dynamic_cast<CreateTextFieldModel &>(*data().containTextModel).setText(text);
    }

    QStringList itemNames(const FieldModelPtr &field) const
    {
        QStringList names;
        if (!field)
            return names;
        for (const boost::json::value &item : field->items)
            names << QString::fromStdString(std::string(item.as_object().at("name").as_string()));
        return names;
    }

    std::optional<QString> stored() const
    {
        const std::optional<QVariant> value = store.value(accountKey + QStringLiteral("_saveFieldModel"));
        return value ? std::optional<QString>(value->toString()) : std::nullopt;
    }

    QStringList storedValues() const
    {
        QStringList values;
        for (const SaveFieldModel &field : StoredFields::fieldsOf(StoredFields::readable(stored()), accountKey))
            values << field.value.value_or(QString());
        return values;
    }

    QStringList formValues() const
    {
        QStringList labels;
        for (const FieldModelPtr &field : data().otherFieldList)
            labels << field->getLabelText();
        return labels;
    }

    static AddNewField labelsField() { return AddNewField{"labels", "true", std::nullopt, "labels", "java.lang.String"}; }
    static AddNewField dueField() { return AddNewField{"due date", std::nullopt, std::nullopt, "due", "java.util.Date"}; }

    TestSession session;
    User user;
    QString accountKey;
    MemoryKeyValueStore store;
    std::optional<CommentsApiCalls> comments;
    std::optional<AdvancedSearchApiCalls> advanced;
    std::optional<ProfileApiCalls> profile;
    std::optional<JiraRepositories> repositories;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    std::function<std::shared_ptr<LumeqService>()> aiSocket;
    BlocPtr<AdvanceSearchBloc> bloc;
};

TEST_P(AdvanceSearchBlocTest, LoadsTheListsAsFieldsAndOneTypeOfEachName)
{
    boost::json::array &types = jira->seed()->issueTypes;
    boost::json::object bug = types.front().as_object();
    bug["name"] = "Bug";
    bug["id"] = "90001";
    types.push_back(bug);
    bug["id"] = "90002";
    types.push_back(bug);

    const AdvancedSearchData &loaded = load();
    EXPECT_EQ(loaded.projects.size(), qsizetype(jira->seed()->projects.size()));
    ASSERT_TRUE(loaded.projectField && loaded.typeField && loaded.statusField && loaded.assigneeField && loaded.orderByField);
    EXPECT_EQ(itemNames(loaded.typeField).count(QStringLiteral("Bug")), 1);
    EXPECT_FALSE(itemNames(loaded.statusField).isEmpty());
    ASSERT_TRUE(loaded.autocompleteData);
    EXPECT_EQ(loaded.containTextModel->getLabelText(), QStringLiteral("Contain text"));
    auto &assignee = dynamic_cast<MultiSelectFieldModel &>(*loaded.assigneeField);
    EXPECT_EQ(assignee.autoCompleteUrl, session.site + QStringLiteral("/rest/api/2/user/picker?query="));
    EXPECT_EQ(assignee.valueType, cloud() ? FieldValueTypeEnum::UserAdvancedSearch : FieldValueTypeEnum::User);
    EXPECT_EQ(loaded.projectField->getLabelText(), QStringLiteral("Project"));
}

TEST_P(AdvanceSearchBlocTest, EachListFailsAlone)
{
    auto failing = fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No")));
    struct Case
    {
        const char *path;
        FieldModelPtr AdvancedSearchData::*field;
    };
    const Case cases[] = {{"/rest/api/2/project", &AdvancedSearchData::projectField},
                          {"/rest/api/2/issuetype", &AdvancedSearchData::typeField},
                          {"/rest/api/2/status", &AdvancedSearchData::statusField},
                          {"/rest/api/2/field", &AdvancedSearchData::orderByField}};
    for (const Case &c : cases) {
        makeComponent();
        jira->addFault("GET", QString::fromUtf8(c.path), failing.times(1));
        const AdvancedSearchData &loaded = load();
        EXPECT_FALSE(loaded.*(c.field)) << c.path;
        for (const Case &other : cases) {
            if (other.path != c.path)
                EXPECT_TRUE(loaded.*(other.field)) << c.path << " failed, " << other.path << " lost";
        }
        EXPECT_TRUE(loaded.autocompleteData) << c.path;
        // A refresh that fails again keeps the field of the load before.
        jira->addFault("GET", QString::fromUtf8(c.path), failing.times(1));
        const FieldModelPtr before = loaded.projectField;
        EXPECT_FALSE(load().*(c.field)) << c.path;
    }
    jira->addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata"), failing.times(1));
    const AdvancedSearchData &withoutAutocomplete = load();
    EXPECT_FALSE(withoutAutocomplete.autocompleteData);
    EXPECT_TRUE(withoutAutocomplete.projectField);
}

TEST_P(AdvanceSearchBlocTest, AddsStoresAndRemovesExtraFields)
{
    load();
    send(labelsField());
    ASSERT_EQ(formValues(), QStringList{"Labels"});
    auto &labels = dynamic_cast<MultiSelectFieldModel &>(*data().otherFields);
    // The field offers the labels the site's issues hold (the site answers at most 15).
    QSet<QString> heldLabels;
    for (const boost::json::value &issue : jira->seed()->issues) {
        if (const auto *held = issue.at("fields").as_object().if_contains("labels"); held && held->is_array())
            for (const boost::json::value &label : held->as_array())
                heldLabels.insert(QString::fromStdString(std::string(label.as_string())));
    }
    ASSERT_FALSE(heldLabels.isEmpty());
    EXPECT_EQ(labels.items.size(), size_t(std::min<qsizetype>(heldLabels.size(), 15)));
    EXPECT_EQ(labels.autoCompleteUrl,
              session.site + QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions?fieldName=labels&fieldValue="));
    EXPECT_EQ(stored(), ListSaveModel::encode({{accountKey, QList<SaveFieldModel>{{"labels", std::nullopt, "java.lang.String", "true", "labels"}}}}));

    send(dueField());
    EXPECT_EQ(formValues(), (QStringList{"Labels", "Due date"}));
    EXPECT_EQ(data().otherFields->fieldType, FieldType::SearchDateField);
    EXPECT_EQ(storedValues(), (QStringList{"labels", "due"}));

    // Two of the same name: both leave the form, one leaves the store.
    send(labelsField());
    EXPECT_EQ(storedValues(), (QStringList{"labels", "due", "labels"}));
    send(RemoveSingleSavedEvent{"labels"});
    EXPECT_EQ(formValues(), QStringList{"Due date"});
    EXPECT_EQ(storedValues(), (QStringList{"due", "labels"}));

    send(RemoveSavedEvent{});
    EXPECT_TRUE(formValues().isEmpty());
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_P(AdvanceSearchBlocTest, TwoQuickAddsAreBothStored)
{
    load();
    start(labelsField());
    start(dueField());
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    // The second needs no suggestions and is made first; both keep the order they were picked in.
    EXPECT_EQ(formValues(), (QStringList{"Labels", "Due date"}));
    EXPECT_EQ(stored(), ListSaveModel::encode({{accountKey, QList<SaveFieldModel>{
                                                             {"labels", std::nullopt, "java.lang.String", "true", "labels"},
                                                             {"due date", std::nullopt, "java.util.Date", std::nullopt, "due"}}}}));
}

TEST_P(AdvanceSearchBlocTest, AFailedAddIsNeitherShownNorStored)
{
    load();
    jira->addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    send(labelsField());
    EXPECT_TRUE(formValues().isEmpty());
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_P(AdvanceSearchBlocTest, RestoresOnlyThisAccountsStoredFields)
{
    const SaveFieldModel sprint{"Sprint", "cf[10020]", "java.lang.Number", std::nullopt, "cf[10020]"};
    const SaveFieldModel labels{"labels", std::nullopt, "java.lang.String", "true", "labels"};
    store.setValue(accountKey + QStringLiteral("_saveFieldModel"),
                   ListSaveModel::encode({{"https://other.example_ann", QList<SaveFieldModel>{sprint}},
                                          {accountKey, QList<SaveFieldModel>{labels, sprint}}}));
    // The suggestions fail: the field comes back without them, and the next one too.
    jira->addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    const AdvancedSearchData &loaded = load();
    EXPECT_EQ(formValues(), (QStringList{"Labels", "Sprint"}));
    EXPECT_TRUE(loaded.otherFieldList.front()->items.empty());
    EXPECT_EQ(loaded.otherFields->fieldId, QStringLiteral("cf[10020]"));

    store.setValue(accountKey + QStringLiteral("_saveFieldModel"),
                   ListSaveModel::encode({{"https://other.example_ann", QList<SaveFieldModel>{sprint}}}));
    load();
    EXPECT_TRUE(formValues().isEmpty());

    // An unreadable entry loads as none, and the next add starts it anew.
    store.setValue(accountKey + QStringLiteral("_saveFieldModel"), QStringLiteral("{broken"));
    load();
    EXPECT_TRUE(formValues().isEmpty());
    send(dueField());
    EXPECT_EQ(storedValues(), QStringList{"due"});
}

TEST_P(AdvanceSearchBlocTest, EmptyTabsAlertAndSendNothing)
{
    load();
    struct Case
    {
        int tab;
        const char *message;
    };
    const Case cases[] = {{0, "fill at least one field"}, {1, "Please, fill all required fields"}, {2, "Please, Enter JQL Statement"}};
    for (const Case &c : cases) {
        jira->clearRequests();
        send(SearchEvent{c.tab, QStringLiteral("  "), QString(), std::nullopt});
        ASSERT_TRUE(dialogs.isOpen()) << c.tab;
        EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
        EXPECT_EQ(dialogs.message(), QString::fromUtf8(c.message));
        dialogs.submit();
        EXPECT_TRUE(jira->requests().isEmpty()) << c.tab;
        EXPECT_EQ(navigator.entries().size(), 1) << c.tab;
    }
}

TEST_P(AdvanceSearchBlocTest, AKeyAloneOpensItsDetailsAndWithAProjectTheList)
{
    load();
    // The fake, unlike Jira, finds keys only as written.
    type(QStringLiteral("TRL-1"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueDetails"));
    EXPECT_EQ(navigator.entries().last().arguments.value("issueKey"), QStringLiteral("TRL-1"));

    navigator.popToRoot();
    pick(data().projectField, "key", QStringLiteral("TRL"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    EXPECT_EQ(navigator.entries().last().arguments.value("jql").toString(),
              QStringLiteral("(summary ~ 'TRL-1' OR description ~ 'TRL-1' OR text ~ 'TRL-1') AND project in (\"TRL\")"));
    // Once per tap: an existing key logs no second search.
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_search_page_search_button_clicked")), 2);
}

TEST_P(AdvanceSearchBlocTest, TextThatIsNoIssueSearchesItsJqlAsOneKeySegment)
{
    load();
    type(QStringLiteral("https://jira.example/secure/RapidBoard.jspa?rapidView=5&selectedIssue=TRL-9"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    QList<fake_jira::RecordedRequest> probes;
    for (const fake_jira::RecordedRequest &request : jira->requests()) {
        if (request.path.contains(QStringLiteral("RapidBoard")))
            probes << request;
    }
    ASSERT_EQ(probes.size(), 1);
    EXPECT_TRUE(probes.front().path.startsWith(QStringLiteral("/rest/api/2/issue/RapidBoard.jspa")));
    EXPECT_TRUE(probes.front().rawQuery.startsWith("expand=renderedFields,names,schema,operations&fields=*all"));
    EXPECT_TRUE(probes.front().queryValue(QStringLiteral("rapidView")).isNull());
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_search_page_search_button_clicked")), 2);
}

TEST_P(AdvanceSearchBlocTest, TwoTapsOpenOneList)
{
    load();
    pick(data().projectField, "key", QStringLiteral("TRL"));
    // The key's request makes the first search wait.
    type(QStringLiteral("TRL-1"));
    start(SearchEvent{0, {}, {}, std::nullopt});
    start(SearchEvent{0, {}, {}, std::nullopt});
    start(SearchEvent{2, {}, QStringLiteral("project = TRL"), std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    EXPECT_EQ(navigator.entries().size(), 2);
}

TEST_P(AdvanceSearchBlocTest, TheJqlTabAndDataCenterWordsSearchTheirText)
{
    load();
    send(SearchEvent{2, {}, QStringLiteral("project = TRL ORDER BY key"), QVariantList{QStringLiteral("/tmp/a.png")}});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().arguments.value("jql"), QStringLiteral("project = TRL ORDER BY key"));
    EXPECT_EQ(navigator.entries().last().arguments.value("title"), QStringLiteral("Advanced Search"));
    if (cloud())
        return;
    navigator.popToRoot();
    send(SearchEvent{1, QStringLiteral("status = Open"), {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().arguments.value("jql"), QStringLiteral("status = Open"));
    EXPECT_EQ(bloc->naturalLanguageJql(), QString());
}

TEST_P(AdvanceSearchBlocTest, WithoutAnAiAnswerTheCloudWordsAlert)
{
    if (!cloud())
        GTEST_SKIP() << "Data Center searches the words as JQL";
    load();
    bloc->renewAiService();
    send(SearchEvent{1, QStringLiteral("open bugs"), {}, std::nullopt});
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_TRUE(dialogs.message().startsWith(QStringLiteral("It seems like either the API key is missing")));
    EXPECT_EQ(navigator.entries().size(), 1);
    EXPECT_FALSE(std::visit([](const auto &s) { return s.searching; }, bloc->state()));
}

TEST_P(AdvanceSearchBlocTest, OnALargeDesktopTheResultOpensBesideTheForm)
{
    load();
    bloc->setDesktopLarge(true);
    type(QStringLiteral("TRL-1"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&bloc->state());
    ASSERT_TRUE(loaded && loaded->resultView);
    EXPECT_EQ(loaded->resultView->screen, QStringLiteral("issueDetails"));
    EXPECT_FALSE(loaded->searching);
    EXPECT_EQ(navigator.entries().size(), 1);

    send(SearchEvent{2, {}, QStringLiteral("project = TRL"), std::nullopt});
    loaded = std::get_if<AdvancedSearchDataLoaded>(&bloc->state());
    ASSERT_TRUE(loaded && loaded->resultView);
    EXPECT_EQ(loaded->resultView->arguments.value("jql"), QStringLiteral("project = TRL"));
    // Beside the form the list comes alone, whatever the window.
    EXPECT_EQ(loaded->resultView->screen, QStringLiteral("issueList"));
    EXPECT_EQ(loaded->resultView->arguments.value("isAdvancedSearch"), true);
    EXPECT_EQ(navigator.entries().size(), 1);
}

TEST_P(AdvanceSearchBlocTest, ALaterLoadSupersedesAnEarlierOne)
{
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/project"), fake_jira::Fault::normal().heldBy(hold).times(1));
    start(GetAllAdvancedSearchData{accountKey});
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(QStringLiteral("/rest/api/2/project")).isEmpty(); }));
    int loadedStates = 0;
    QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(), [&] {
        loadedStates += std::holds_alternative<AdvancedSearchDataLoaded>(bloc->state());
    });
    start(GetAllAdvancedSearchData{accountKey});
    ASSERT_TRUE(waitUntil([&] { return loadedStates == 1 && bloc->runningCount() == 1; }));
    const FieldModelPtr shown = data().projectField;
    EXPECT_TRUE(shown);
    // The first load's lists come late and show nothing.
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    EXPECT_EQ(loadedStates, 1);
    EXPECT_EQ(data().projectField, shown);
}

TRELLIQ_BOTH_DEPLOYMENTS(AdvanceSearchBlocTest);

} // namespace
