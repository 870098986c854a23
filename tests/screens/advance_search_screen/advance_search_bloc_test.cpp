// The advanced search component on the fake Jira of each deployment: its
// reference lists, the stored extra fields and the three searches.
#include "advance_search_fixture.h"

using testing_support::waitUntil;
using model::advanced_search::ListSaveModel;
using model::advanced_search::SaveFieldModel;

namespace {

// Adds nothing to the fixture. It gives these tests a suite name of their own, and CloudWordsTest
// builds on it.
class AdvanceSearchBlocTest : public AdvanceSearchFixture
{
};

TEST_P(AdvanceSearchBlocTest, LoadsTheListsAsFieldsAndOneTypeOfEachName)
{
    // The seed is changed before load(), because the component reads its lists from the fake site
    // only then.
    boost::json::array &types = jira->seed()->issueTypes;
    // Copied by value, so the object stays usable when push_back moves the array's elements to new
    // storage.
    boost::json::object bug = types.front().as_object();
    bug["name"] = "Bug";
    bug["id"] = "90001";
    types.push_back(bug);
    // Two types now share the name Bug under the ids 90001 and 90002. The type field has to fold
    // them into one item, since it is the name the user picks.
    bug["id"] = "90002";
    types.push_back(bug);

    const AdvancedSearchData &loaded = load();
    EXPECT_EQ(loaded.projects.size(), qsizetype(jira->seed()->projects.size()));
    // Fatal on purpose: the lines below dereference these pointers.
    ASSERT_TRUE(loaded.projectField && loaded.typeField && loaded.statusField && loaded.assigneeField && loaded.orderByField);
    EXPECT_EQ(itemNames(loaded.typeField).count(QStringLiteral("Bug")), 1);
    EXPECT_FALSE(itemNames(loaded.statusField).isEmpty());
    ASSERT_TRUE(loaded.autocompleteData);
    EXPECT_EQ(loaded.containTextModel->getLabelText(), QStringLiteral("Contain text"));
    // A cast to a reference throws when the model is of another kind, so a wrong field type fails
    // the test here instead of being read as something else.
    auto &assignee = dynamic_cast<MultiSelectFieldModel &>(*loaded.assigneeField);
    EXPECT_EQ(assignee.autoCompleteUrl, session.site + QStringLiteral("/rest/api/2/user/picker?query="));
    EXPECT_EQ(assignee.valueType, cloud() ? FieldValueTypeEnum::UserAdvancedSearch : FieldValueTypeEnum::User);
    EXPECT_EQ(loaded.projectField->getLabelText(), QStringLiteral("Project"));
}

TEST_P(AdvanceSearchBlocTest, EachListFailsAlone)
{
    // Each use below arms it for a single request, so the failure touches one load and the next
    // request to that path is answered normally.
    auto failing = fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No")));
    struct Case
    {
        const char *path;
        // A pointer to member lets one loop check both the list that failed and the ones that must
        // survive it.
        FieldModelPtr AdvancedSearchData::*field;
    };
    const Case cases[] = {{"/rest/api/2/project", &AdvancedSearchData::projectField},
                          {"/rest/api/2/issuetype", &AdvancedSearchData::typeField},
                          {"/rest/api/2/status", &AdvancedSearchData::statusField},
                          {"/rest/api/2/field", &AdvancedSearchData::orderByField}};
    for (const Case &c : cases) {
        // A new component for each round, so no field loaded in an earlier round can stand in for
        // one that failed in this one.
        makeComponent();
        jira->addFault("GET", QString::fromUtf8(c.path), failing.times(1));
        const AdvancedSearchData &loaded = load();
        EXPECT_FALSE(loaded.*(c.field)) << c.path;
        for (const Case &other : cases) {
            // Compares the pointers, not the text. Both come from the same table, so they are
            // equal just for the entry whose request was made to fail.
            if (other.path != c.path)
                EXPECT_TRUE(loaded.*(other.field)) << c.path << " failed, " << other.path << " lost";
        }
        EXPECT_TRUE(loaded.autocompleteData) << c.path;
        // A refresh that fails again keeps the field of the load before.
        jira->addFault("GET", QString::fromUtf8(c.path), failing.times(1));
        const FieldModelPtr before = loaded.projectField;
        // Both loads of this list failed, so there is no earlier field to show and the pointer is
        // still null.
        EXPECT_FALSE(load().*(c.field)) << c.path;
    }
    // Tested outside the table, whose entries point at FieldModelPtr members. The component is the
    // last round's and already held autocomplete data, so this also shows that a failed refresh
    // drops that data rather than keeping it.
    jira->addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata"), failing.times(1));
    const AdvancedSearchData &withoutAutocomplete = load();
    EXPECT_FALSE(withoutAutocomplete.autocompleteData);
    EXPECT_TRUE(withoutAutocomplete.projectField);
}

TEST_P(AdvanceSearchBlocTest, AddsStoresAndRemovesExtraFields)
{
    load();
    send(labelsField());
    // The form is compared by the label shown, "Labels", while the store below is compared by the
    // saved value, "labels".
    ASSERT_EQ(formValues(), QStringList{"Labels"});
    auto &labels = dynamic_cast<MultiSelectFieldModel &>(*data().otherFields);
    // The field offers the labels the site's issues hold (the site answers at most 15).
    QSet<QString> heldLabels;
    // Gathered in a set because several issues may hold the same label, which the field should
    // offer once.
    for (const boost::json::value &issue : jira->seed()->issues) {
        // Issues whose labels are absent or not an array are passed over.
        if (const auto *held = issue.at("fields").as_object().if_contains("labels"); held && held->is_array())
            for (const boost::json::value &label : held->as_array())
                heldLabels.insert(QString::fromStdString(std::string(label.as_string())));
    }
    ASSERT_FALSE(heldLabels.isEmpty());
    // With 4 distinct labels in the seed the field must hold 4 items, with 20 it must hold 15.
    EXPECT_EQ(labels.items.size(), size_t(std::min<qsizetype>(heldLabels.size(), 15)));
    EXPECT_EQ(labels.autoCompleteUrl,
              session.site + QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions?fieldName=labels&fieldValue="));
    // Compares the whole encoded entry, so a change to the stored format shows up here. The list
    // of fields is kept under the account's key, and an absent value is stored as nullopt rather
    // than as an empty string.
    EXPECT_EQ(stored(), ListSaveModel::encode({{accountKey, QList<SaveFieldModel>{{"labels", std::nullopt, "java.lang.String", "true", "labels"}}}}));

    send(dueField());
    EXPECT_EQ(formValues(), (QStringList{"Labels", "Due date"}));
    EXPECT_EQ(data().otherFields->fieldType, FieldType::SearchDateField);
    EXPECT_EQ(storedValues(), (QStringList{"labels", "due"}));

    // Two of the same name: both leave the form, one leaves the store.
    send(labelsField());
    EXPECT_EQ(storedValues(), (QStringList{"labels", "due", "labels"}));
    // The form drops every field with this value, but the store drops only the first match:
    // labels, due, labels becomes due, labels.
    send(RemoveSingleSavedEvent{"labels"});
    EXPECT_EQ(formValues(), QStringList{"Due date"});
    EXPECT_EQ(storedValues(), (QStringList{"due", "labels"}));

    send(RemoveSavedEvent{});
    EXPECT_TRUE(formValues().isEmpty());
    EXPECT_FALSE(data().otherFields);
    // Removing everything takes the entry out of the store; an encoded empty list would not pass.
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_P(AdvanceSearchBlocTest, TwoQuickAddsAreBothStored)
{
    load();
    // start() hands the event over and returns, where send() is followed directly by checks of the
    // outcome. Two in a row therefore leave both adds running at once.
    start(labelsField());
    start(dueField());
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    // The second needs no suggestions and is made first; both keep the order they were picked in.
    EXPECT_EQ(formValues(), (QStringList{"Labels", "Due date"}));
    // Saving adds to a list already in the store. An add that wrote back a list read before the
    // other one was saved would lose a field here.
    EXPECT_EQ(stored(), ListSaveModel::encode({{accountKey, QList<SaveFieldModel>{
                                                             {"labels", std::nullopt, "java.lang.String", "true", "labels"},
                                                             {"due date", std::nullopt, "java.util.Date", std::nullopt, "due"}}}}));
}

TEST_P(AdvanceSearchBlocTest, AFailedAddIsNeitherShownNorStored)
{
    load();
    // A labels field needs its suggestions before it can be added, so failing that one request is
    // enough to fail the whole add.
    jira->addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    send(labelsField());
    EXPECT_TRUE(formValues().isEmpty());
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_P(AdvanceSearchBlocTest, RestoresOnlyThisAccountsStoredFields)
{
    // The id cf[10020] serves as both the field's id and its value, while "Sprint" is only the
    // label, so the restored field is later recognised by the id.
    const SaveFieldModel sprint{"Sprint", "cf[10020]", "java.lang.Number", std::nullopt, "cf[10020]"};
    const SaveFieldModel labels{"labels", std::nullopt, "java.lang.String", "true", "labels"};
    // The stored value is a list of accounts, each with its own fields. The other account's entry
    // comes first, so code that simply took the first one would restore Sprint alone and fail.
    store.setValue(accountKey + QStringLiteral("_saveFieldModel"),
                   ListSaveModel::encode({{"https://other.example_ann", QList<SaveFieldModel>{sprint}},
                                          {accountKey, QList<SaveFieldModel>{labels, sprint}}}));
    // The suggestions fail: the field comes back without them, and the next one too.
    jira->addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    const AdvancedSearchData &loaded = load();
    EXPECT_EQ(formValues(), (QStringList{"Labels", "Sprint"}));
    // Unlike a new add, which a failed suggestion request cancels, a restored field is kept with
    // an empty item list, so a passing network error does not cost the user a saved field.
    EXPECT_TRUE(loaded.otherFieldList.front()->items.empty());
    // otherFields points at the last field of the list, here Sprint, while otherFieldList holds
    // them all in order.
    EXPECT_EQ(loaded.otherFields->fieldId, QStringLiteral("cf[10020]"));

    // The same component is loaded again while its form still shows Labels and Sprint. With no
    // entry for this account the load has to clear them.
    store.setValue(accountKey + QStringLiteral("_saveFieldModel"),
                   ListSaveModel::encode({{"https://other.example_ann", QList<SaveFieldModel>{sprint}}}));
    load();
    EXPECT_TRUE(formValues().isEmpty());

    // An unreadable entry loads as none, and the next add starts it anew.
    store.setValue(accountKey + QStringLiteral("_saveFieldModel"), QStringLiteral("{broken"));
    load();
    EXPECT_TRUE(formValues().isEmpty());
    // The add must cope with the unreadable text still in the store and write a valid list holding
    // just the new field.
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
    // Tab 0 is the form builder, tab 1 the free words and tab 2 the JQL text, each with its own
    // message.
    const Case cases[] = {{0, "fill at least one field"}, {1, "Please, fill all required fields"}, {2, "Please, Enter JQL Statement"}};
    for (const Case &c : cases) {
        // load() has already sent requests, so they are cleared for the check below to count this
        // search alone.
        jira->clearRequests();
        // Tab 1 reads the second argument and tab 2 the third. The two spaces check that blank
        // words count as empty, not only a string of no length.
        send(SearchEvent{c.tab, QStringLiteral("  "), QString(), std::nullopt});
        ASSERT_TRUE(dialogs.isOpen()) << c.tab;
        EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
        EXPECT_EQ(dialogs.message(), QString::fromUtf8(c.message));
        // Closes the alert, so that isOpen() in the next round can only be true because of that
        // round's own alert.
        dialogs.submit();
        EXPECT_TRUE(jira->requests().isEmpty()) << c.tab;
        // One entry is the root page alone, so no result was opened.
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

    // Back to the single root entry. The typed key stays in the form, so the second search differs
    // from the first by the project alone.
    navigator.popToRoot();
    pick(data().projectField, "key", QStringLiteral("TRL"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    // The text condition is bracketed because its parts are joined by OR; without the brackets the
    // project would limit only the last of them.
    EXPECT_EQ(navigator.entries().last().arguments.value("jql").toString(),
              QStringLiteral("(summary ~ 'TRL-1' OR description ~ 'TRL-1' OR text ~ 'TRL-1') AND project in (\"TRL\")"));
    // Once per tap: an existing key logs no second search.
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_search_page_search_button_clicked")), 2);
}

// The key's details open only when nothing else is asked: an extra field
// with a value makes it a list search.
TEST_P(AdvanceSearchBlocTest, AKeyWithAFilledExtraFieldSearchesTheList)
{
    load();
    send(dueField());
    type(QStringLiteral("TRL-1"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    // The due date field is on the form but holds no value, so it adds no criterion and the key
    // still counts as typed alone.
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueDetails"));
    navigator.popToRoot();

    EXPECT_FALSE(dynamic_cast<CreateTextFieldModel &>(*data().otherFields).isNumber);
    // A number typed by hand takes digits only.
    send(AddNewField{"Story Points", std::nullopt, "cf[10010]", "cf[10010]", "java.lang.Number"});
    EXPECT_TRUE(dynamic_cast<CreateTextFieldModel &>(*data().otherFields).isNumber);
    // Removed, its text no longer counts: the key alone still opens its details.
    dynamic_cast<CreateTextFieldModel &>(*data().otherFields).setText(QStringLiteral("5"));
    send(RemoveSingleSavedEvent{"cf[10010]"});
    ASSERT_EQ(formValues(), QStringList{"Due date"});
    // Removing the last field must move otherFields back to the one before it, as the form's
    // current extra field.
    EXPECT_EQ(data().otherFields, data().otherFieldList.back());
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueDetails"));
    navigator.popToRoot();
    dynamic_cast<CreateTextFieldModel &>(*data().otherFields).setText(QStringLiteral(">= -7d"));
    // The Search button turns into the busy mark while the key is looked up, and back.
    QList<bool> searching;
    // The handler writes to a local list while the component outlives this block of checks, so it
    // is disconnected right after the search.
    const auto recording = QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(), [&] {
        // Each kind of state carries its own searching flag, so a generic visitor reads it
        // whichever one is current.
        searching << std::visit([](const auto &s) { return s.searching; }, bloc->state());
    });
    send(SearchEvent{0, {}, {}, std::nullopt});
    QObject::disconnect(recording);
    // Exactly two changes: one when the lookup starts and one when it ends. An extra state in
    // between would fail this too.
    EXPECT_EQ(searching, (QList<bool>{true, false}));
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    // The typed text follows the field's name as it stands, operator included: due and ">= -7d"
    // give "due >= -7d".
    EXPECT_EQ(navigator.entries().last().arguments.value("jql").toString().toStdString(),
              "(summary ~ 'TRL-1' OR description ~ 'TRL-1' OR text ~ 'TRL-1') AND due >= -7d");
}

// A list for text that names no issue starts again from the first page; one
// for an existing key with other criteria goes on top of what is open.
TEST_P(AdvanceSearchBlocTest, OnlyAListForTextThatIsNoIssueReturnsToTheFirstPage)
{
    load();
    pick(data().projectField, "key", QStringLiteral("TRL"));
    // Puts a page between the root and the result, which makes the two ways of opening a list tell
    // apart by the number of entries.
    navigator.push(QStringLiteral("settings"));
    type(QStringLiteral("TRL-1"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    // Root, settings and the list on top: the key exists, so the open page stays underneath.
    ASSERT_EQ(navigator.entries().size(), 3);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    EXPECT_EQ(navigator.entries().last().arguments.value("title"), QStringLiteral("Advanced Search"));

    type(QStringLiteral("printer"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    // From root, settings, list the stack is cut to the root before the new list is pushed, giving
    // 2 and not 4.
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
}

TEST_P(AdvanceSearchBlocTest, TextThatIsNoIssueSearchesItsJqlAsOneKeySegment)
{
    load();
    // What follows the last slash is looked up as an issue key, although it holds a question mark
    // and ampersands of its own.
    type(QStringLiteral("https://jira.example/secure/RapidBoard.jspa?rapidView=5&selectedIssue=TRL-9"));
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    QList<fake_jira::RecordedRequest> probes;
    // The list also holds the requests made by load(), so the lookup is picked out by its path.
    for (const fake_jira::RecordedRequest &request : jira->requests()) {
        if (request.path.contains(QStringLiteral("RapidBoard")))
            probes << request;
    }
    ASSERT_EQ(probes.size(), 1);
    EXPECT_TRUE(probes.front().path.startsWith(QStringLiteral("/rest/api/2/issue/RapidBoard.jspa")));
    EXPECT_TRUE(probes.front().rawQuery.startsWith("expand=renderedFields,names,schema,operations&fields=*all"));
    // The question mark of the typed text must be escaped into the path. Left as it is, it would
    // start the query, and rapidView would arrive as a parameter ahead of expand.
    EXPECT_TRUE(probes.front().queryValue(QStringLiteral("rapidView")).isNull());
    // One search, logged twice: text that turns out to name no issue is logged again, where an
    // existing key is logged once.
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
    // The third search comes from another tab, so the rule that one search runs at a time has to
    // hold across tabs and not just for repeated taps on one.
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
    // On Cloud, tab 1 sends its words to the AI service instead of searching them, which
    // CloudWordsTest covers.
    if (cloud())
        return;
    navigator.popToRoot();
    send(SearchEvent{1, QStringLiteral("status = Open"), {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().arguments.value("jql"), QStringLiteral("status = Open"));
    // Words searched directly as JQL are not remembered as an AI answer, so they do not lead the
    // builder's next search.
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
    // The alert must also end the search, or the button would stay busy and later searches would
    // be refused.
    EXPECT_FALSE(std::visit([](const auto &s) { return s.searching; }, bloc->state()));
}

TEST_P(AdvanceSearchBlocTest, OnALargeDesktopTheResultOpensBesideTheForm)
{
    load();
    bloc->setDesktopLarge(true);
    type(QStringLiteral("TRL-1"));
    // Each state the search goes through: its kind, whether it shows a result, whether it searches.
    QStringList steps;
    const auto recording = QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(), [&] {
        std::visit([&](const auto &s) {
            // The first number is the state's position in the variant, so reordering the state
            // types changes the expected strings below. 2 is AdvancedSearchDataLoaded.
            steps << QStringLiteral("%1 %2 %3").arg(bloc->state().index()).arg(s.resultView ? "result" : "none").arg(s.searching ? "searching" : "idle");
        }, bloc->state());
    });
    send(SearchEvent{0, {}, {}, std::nullopt});
    QObject::disconnect(recording);
    // The details come after the cleared pane and the loading state, all while searching.
    EXPECT_EQ(steps, (QStringList{"2 none searching", "4 none searching", "2 result searching", "2 result idle"}));
    const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&bloc->state());
    ASSERT_TRUE(loaded && loaded->resultView);
    EXPECT_EQ(loaded->resultView->screen, QStringLiteral("issueDetails"));
    EXPECT_FALSE(loaded->searching);
    EXPECT_EQ(navigator.entries().size(), 1);

    send(SearchEvent{2, {}, QStringLiteral("project = TRL"), std::nullopt});
    // Read again after the search, since the state may have been replaced and the earlier pointer
    // would then refer to an object that is gone.
    loaded = std::get_if<AdvancedSearchDataLoaded>(&bloc->state());
    ASSERT_TRUE(loaded && loaded->resultView);
    EXPECT_EQ(loaded->resultView->arguments.value("jql"), QStringLiteral("project = TRL"));
    // Beside the form the list comes alone, whatever the window.
    EXPECT_EQ(loaded->resultView->screen, QStringLiteral("issueList"));
    EXPECT_EQ(loaded->resultView->arguments.value("isAdvancedSearch"), true);
    EXPECT_FALSE(loaded->searching);
    EXPECT_EQ(navigator.entries().size(), 1);
}

TEST_P(AdvanceSearchBlocTest, ALaterLoadSupersedesAnEarlierOne)
{
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds only the first request for the projects, so the second load gets its answer at once
    // and overtakes the first.
    jira->addFault("GET", QStringLiteral("/rest/api/2/project"), fake_jira::Fault::normal().heldBy(hold).times(1));
    start(GetAllAdvancedSearchData{accountKey});
    // The first load's request must have reached the site before the second load starts, or the
    // second could be the one held.
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(QStringLiteral("/rest/api/2/project")).isEmpty(); }));
    int loadedStates = 0;
    QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(), [&] {
        loadedStates += std::holds_alternative<AdvancedSearchDataLoaded>(bloc->state());
    });
    start(GetAllAdvancedSearchData{accountKey});
    // One loaded state with one event still running means the second load has finished while the
    // first is waiting for its projects.
    ASSERT_TRUE(waitUntil([&] { return loadedStates == 1 && bloc->runningCount() == 1; }));
    const FieldModelPtr shown = data().projectField;
    EXPECT_TRUE(shown);
    // The first load's lists come late and show nothing.
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    EXPECT_EQ(loadedStates, 1);
    // Compares the pointers, so even an equal field rebuilt by the late load would fail.
    EXPECT_EQ(data().projectField, shown);
}

// The Cloud tab's socket against the fake AI backend.
class CloudWordsTest : public AdvanceSearchBlocTest
{
protected:
    void SetUp() override
    {
        // The base goes first, as cloud() and the component rely on what it sets up. On Data
        // Center the skip below ends the setup and the test body does not run.
        AdvanceSearchBlocTest::SetUp();
        if (!cloud())
            GTEST_SKIP() << "Data Center searches the words as JQL";
        // Must run before the next line, which builds the service's endpoint from the address the
        // host is listening on.
        ASSERT_TRUE(host.start());
        ai.emplace(clock, CommonFunctions::aiSocketEndpoint(host.host()), fake_jira::TestCertificates::clientConfiguration());
        user.authenticationType = QStringLiteral("generate_token");
        user.authentication = QStringLiteral("Basic ZGVtbzp0b2tlbg==");
        // Replaces the fixture's way of making a socket, so that renewAiService() connects to the
        // fake backend with this user's credentials.
        aiSocket = [this] { return std::shared_ptr<LumeqService>(CommonFunctions::getWebSocket(*ai, user)); };
    }

    /// The tab's new socket, open.
    void openSocket()
    {
        LumeqService *service = bloc->renewAiService();
        ASSERT_TRUE(service);
        // Opening takes a round trip, and a search made before the socket is open could not be
        // counted on to reach the backend.
        ASSERT_TRUE(waitUntil([&] { return service->status() == LumeqService::Status::Open; }));
    }

    fake_jira::AiSocketHost host;
    ManualClock clock;
    // Optional because the endpoint is known only once the host runs. Declared last, so it is
    // destroyed before the clock and host it was built from.
    std::optional<AIService> ai;
};

TEST_P(CloudWordsTest, TheAnswerIsSearchedAndLeadsTheNextBuilderSearch)
{
    load();
    // A fatal check inside a helper ends only the helper; this wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(openSocket());
    // The Search button is the busy mark while the answer is awaited, and back.
    QList<bool> searching;
    const auto recording = QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(), [&] {
        searching << std::visit([](const auto &s) { return s.searching; }, bloc->state());
    });
    send(SearchEvent{1, QStringLiteral("open issues of TRL"), {}, std::nullopt});
    QObject::disconnect(recording);
    // Fatal, since front() and back() of an empty list are invalid.
    ASSERT_FALSE(searching.isEmpty());
    EXPECT_TRUE(searching.front());
    EXPECT_FALSE(searching.back());
    ASSERT_EQ(host.prompts().size(), 1);
    // The backend receives one message: the marker, the fixed instruction, then the user's words
    // with a line break at the end.
    EXPECT_EQ(host.prompts().front(),
              QStringLiteral("newMessage: ") + SearchPrompts::naturalLanguageInstruction + QStringLiteral("open issues of TRL\n"));
    const QString answer = QString::fromLatin1(fake_jira::JqlPromptAnswer::kJql);
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().arguments.value("jql").toString(), answer);
    EXPECT_EQ(bloc->naturalLanguageJql(), answer);
    EXPECT_FALSE(std::visit([](const auto &s) { return s.searching; }, bloc->state()));
    navigator.popToRoot();

    // The builder's next search starts with the answer, its order kept last.
    ASSERT_FALSE(data().statusField->items.empty());
    const QString status = QString::fromStdString(std::string(data().statusField->items.front().at("name").as_string()));
    pick(data().statusField, "name", status);
    // Drops the requests of the load and the first search, so the check for issue lookups concerns
    // the builder's search alone.
    jira->clearRequests();
    send(SearchEvent{0, {}, {}, std::nullopt});
    ASSERT_EQ(navigator.entries().size(), 2);
    // The answer is split: its condition goes in brackets ahead of the form's own clause, and its
    // ordering moves behind them all, because JQL allows ORDER BY only at the end.
    EXPECT_EQ(navigator.entries().last().arguments.value("jql").toString(),
              QStringLiteral("(project = TRL) AND status in (\"") + status + QStringLiteral("\" ) ORDER BY created DESC"));
    // No text was typed, so no issue was asked for.
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/2/issue/")).isEmpty());

    // Free text replaces the answer.
    navigator.popToRoot();
    type(QStringLiteral("printer"));
    EXPECT_FALSE(bloc->getProjectJql().contains(QStringLiteral("project = TRL")));
}

TEST_P(CloudWordsTest, AFailedAnswerAlertsAndKeepsTheEarlierOne)
{
    load();
    ASSERT_NO_FATAL_FAILURE(openSocket());
    send(SearchEvent{1, QStringLiteral("open issues of TRL"), {}, std::nullopt});
    navigator.popToRoot();
    const QString earlier = bloc->naturalLanguageJql();
    // Without this check two empty strings would compare equal below and prove nothing about
    // keeping the answer.
    ASSERT_FALSE(earlier.isEmpty());

    // The backend answers with an error frame: the alert, nothing opened, the earlier answer kept.
    host.queueReply({fake_jira::AiSocketHost::text(R"({"error":"No GPT response found."})")});
    send(SearchEvent{1, QStringLiteral("closed bugs"), {}, std::nullopt});
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_TRUE(dialogs.message().startsWith(QStringLiteral("It seems like either the API key is missing")));
    EXPECT_EQ(navigator.entries().size(), 1);
    EXPECT_EQ(bloc->naturalLanguageJql(), earlier);
    dialogs.submit();

    // Without a socket (the tab never made one) the same alert, and nothing sent.
    makeComponent();
    load();
    send(SearchEvent{1, QStringLiteral("closed bugs"), {}, std::nullopt});
    ASSERT_TRUE(dialogs.isOpen());
    // The two prompts are the answered one and the one that failed; this third search added none.
    EXPECT_EQ(host.prompts().size(), 2);
    EXPECT_EQ(navigator.entries().size(), 1);
}

TEST_P(CloudWordsTest, MakingTheTabAgainClosesTheSocketItReplaces)
{
    ASSERT_NO_FATAL_FAILURE(openSocket());
    // The client may see its socket open before the host has counted it, so the host's side is
    // awaited too.
    ASSERT_TRUE(waitUntil([&] { return host.openConnections() == 1; }));
    ASSERT_NO_FATAL_FAILURE(openSocket());
    // Both conditions are needed: one open connection alone would also be true before the second
    // socket arrives, and two handshakes alone would not show that the first was closed.
    EXPECT_TRUE(waitUntil([&] { return host.openConnections() == 1 && host.handshakes().size() == 2; }));
}

// A suite derived from another does not share its instantiation, so it needs this line of its own.
// The Data Center runs are skipped in SetUp.
TRELLIQ_BOTH_DEPLOYMENTS(CloudWordsTest);

// A tap on a select field opens the single-select sheet over its list; a pick
// makes the item the field's one value and what it shows.
TEST_P(AdvanceSearchBlocTest, TheSelectFieldsPickOneItemFromTheirSheets)
{
    const AdvancedSearchData &loaded = load();
    std::optional<ArraySearchBottomSheetParams> opened;
    const auto tapOn = [&](const FieldModelPtr &field) {
        // Cleared before each tap, so that a filled value afterwards can only come from this one.
        opened.reset();
        auto &select = dynamic_cast<MultiSelectFieldModel &>(*field);
        ASSERT_TRUE(select.onWidgetTap);
        select.onWidgetTap();
    };
    // Without a screen to open it nothing opens.
    tapOn(loaded.projectField);
    EXPECT_FALSE(opened);
    bloc->setSheetOpener([&](ArraySearchBottomSheetParams params) { opened = std::move(params); });

    struct Case
    {
        FieldModelPtr AdvancedSearchData::*field;
        const char *hint;
        // Null means the first item of the list is picked, since only the project's key is fixed
        // by the expected JQL.
        const char *key;
        const char *clause;
        // Null means the field shows no icon, and "48x48" marks the project, whose picture lies
        // one level deeper under avatarUrls.
        const char *icon;
    };
    const Case cases[] = {{&AdvancedSearchData::projectField, "Select a project", "TRL", "project in (\"TRL\")", "48x48"},
                          {&AdvancedSearchData::typeField, "Select a type", nullptr, "issuetype in (", "iconUrl"},
                          {&AdvancedSearchData::statusField, "Select a status", nullptr, "status in (", "iconUrl"},
                          {&AdvancedSearchData::orderByField, "Select a field", nullptr, "ORDER BY ", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hint);
        const FieldModelPtr field = data().*(c.field);
        ASSERT_NO_FATAL_FAILURE(tapOn(field));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->hintText, QString::fromUtf8(c.hint));
        EXPECT_EQ(opened->searchArray.size(), field->items.size());
        // Passes when the option is unset or true; only an explicit false, which would turn the
        // local search off, fails.
        EXPECT_NE(opened->isLocalSearch, std::optional<bool>(false));
        // The project by its key, the others their first item; twice: the second replaces the first.
        const boost::json::value *item = &opened->searchArray.front();
        if (c.key) {
            for (const boost::json::value &candidate : opened->searchArray)
                if (candidate.at("key").as_string() == c.key)
                    item = &candidate;
        }
        const auto &select = dynamic_cast<const MultiSelectFieldModel &>(*field);
        // What is not a record picks nothing.
        opened->onClick(boost::json::value("TRL"));
        EXPECT_TRUE(select.selection.empty());
        // The last item is picked first so that a field which collected its picks would end up
        // with two.
        opened->onClick(opened->searchArray.back());
        opened->onClick(*item);
        ASSERT_EQ(select.selection.size(), 1u);
        ASSERT_TRUE(select.selectFieldParam);
        EXPECT_EQ(select.selectFieldParam->value, QString::fromStdString(std::string(item->at("name").as_string())));
        if (c.icon && std::string_view(c.icon) == "48x48")
            EXPECT_EQ(select.selectFieldParam->iconUrl, QString::fromStdString(std::string(item->at("avatarUrls").at("48x48").as_string())));
        else if (c.icon)
            EXPECT_EQ(select.selectFieldParam->iconUrl, QString::fromStdString(std::string(item->at(c.icon).as_string())));
        else
            EXPECT_EQ(select.selectFieldParam->iconUrl, QString());
        EXPECT_TRUE(bloc->getProjectJql().contains(QString::fromUtf8(c.clause))) << bloc->getProjectJql().toStdString();
    }
    // The clauses follow a fixed order rather than the order of picking: the type was picked
    // before the status, yet the status comes straight after the project.
    EXPECT_TRUE(bloc->getProjectJql().startsWith(QStringLiteral("project in (\"TRL\") AND status in (")))
        << bloc->getProjectJql().toStdString();
}

// A component closed while the site holds an answer ends once it comes, and
// shows nothing of it.
TEST_P(AdvanceSearchBlocTest, ClosingMidAnswerShowsNothing)
{
    load();
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1"), fake_jira::Fault::normal().heldBy(hold).times(1));
    type(QStringLiteral("TRL-1"));
    start(SearchEvent{0, {}, {}, std::nullopt});
    // Waits until the site really holds the request; closing any earlier would not test the middle
    // of an answer.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // A QPointer turns null when its object is destroyed, so it shows when the component really
    // ends without keeping it alive.
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    // Giving up the component does not destroy it at once: the running search still uses it, so it
    // lives until the answer is in.
    ASSERT_FALSE(closing.isNull());
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    // The key exists, so its details would have opened had the component not been closed.
    EXPECT_EQ(navigator.entries().size(), 1);

    // Mid-way through an extra field's suggestions: it ends, the field stored as picked.
    makeComponent();
    load();
    const auto suggestions = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"),
                   fake_jira::Fault::normal().heldBy(suggestions).times(1));
    start(labelsField());
    ASSERT_TRUE(waitUntil([&] { return suggestions->heldCount() == 1; }));
    closing = bloc.get();
    bloc.reset();
    suggestions->release();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    // Closing is not a failure: the suggestions did arrive, so the field is saved, whereas an add
    // whose request fails stores nothing.
    EXPECT_EQ(storedValues(), QStringList{"labels"});
}

TRELLIQ_BOTH_DEPLOYMENTS(AdvanceSearchBlocTest);

} // namespace
