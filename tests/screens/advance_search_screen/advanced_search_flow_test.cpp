#include "qml/app_flow_test.h"
#include "app/analytics/analytics_manager.h"
#include "core/injections/component_scope.h"
#include "model/advanced_search/list_save_model.h"
#include "support/recording_analytics.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/jql_prompt_answer.h"
#include "screens/advance_search_screen/view/advanced_search_screen_adapter.h"
#include "support/await.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include <boost/json/parse.hpp>
#include "support/qml_warnings.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in to the fake Data Center site, opens Search from the home
// bar, builds a query from a project and a status, and searches.
class AdvancedSearchFlowTest : public testing_support::WithoutQmlWarnings<AppFlowTest>
{
protected:
    AdvancedSearchFlowTest() { windowSize = QSize(400, 800); }

    AdvancedSearchScreenAdapter *adapter() const
    {
        QQuickItem *screen = findItem(view->window()->contentItem(), QStringLiteral("advancedSearch"));
        return screen ? screen->findChild<AdvancedSearchScreenAdapter *>() : nullptr;
    }

    QQuickItem *fieldPart(const QString &field, const QString &part) const
    {
        QQuickItem *row = shownItem(QStringLiteral("field_") + field);
        return row ? findItem(row, part) : nullptr;
    }

    /// Opens the field's sheet, picks its first option, and the sheet closes.
    void pickFirst(const QString &field)
    {
        QQuickItem *card = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (card = fieldPart(field, QStringLiteral("multiFieldCard"))) != nullptr; }))
            << field.toStdString();
        tap(card);
        ASSERT_TRUE(waitForItem(QStringLiteral("searchSheet")));
        BaseSearchBottomSheet *sheet = adapter()->sheet();
        ASSERT_TRUE(sheet);
        // The first section that holds options.
        const QVariantList sections = sheet->sectionsForView();
        int section = 0;
        while (section < sections.size() && sections.at(section).toMap().value(QStringLiteral("rows")).toList().isEmpty())
            ++section;
        ASSERT_LT(section, sections.size());
        sheet->pick(section, 0);
        ASSERT_TRUE(waitUntil([&] { return adapter()->sheet() == nullptr && !shownItem(QStringLiteral("searchSheet")); }));
        // The row shows the one item picked.
        EXPECT_TRUE(waitUntil([&] { return fieldPart(field, QStringLiteral("chip0")) && !fieldPart(field, QStringLiteral("chip1")); }))
            << field.toStdString();
    }

    /// A shown card of an issue whose key starts so.
    static bool cardOf(QQuickItem *from, const QString &prefix)
    {
        if (from->isVisible() && from->objectName().startsWith(prefix))
            return true;
        const QList<QQuickItem *> children = from->childItems();
        return std::any_of(children.begin(), children.end(), [&](QQuickItem *child) { return cardOf(child, prefix); });
    }

    /// Every screen adapter under the item, through the item tree.
    static QList<AdvancedSearchScreenAdapter *> adaptersIn(QQuickItem *from)
    {
        QList<AdvancedSearchScreenAdapter *> found = from->findChildren<AdvancedSearchScreenAdapter *>(Qt::FindDirectChildrenOnly);
        for (QQuickItem *child : from->childItems())
            found << adaptersIn(child);
        return found;
    }

    QString builtJql() const { return scope->app->navigator().entries().last().arguments.value(QStringLiteral("jql")).toString(); }
};

TEST_F(AdvancedSearchFlowTest, PickAProjectAndAStatusAndSearch)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // The page is made when it is first shown: a person who never searches loads nothing for it.
    ASSERT_TRUE(waitForItem(QStringLiteral("barItem1")));
    EXPECT_TRUE(site.requestsTo(QStringLiteral("/rest/api/2/jql/autocompletedata")).isEmpty());
    EXPECT_FALSE(adapter());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchForm")));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    EXPECT_FALSE(site.requestsTo(QStringLiteral("/rest/api/2/jql/autocompletedata")).isEmpty());

    // A key alone opens its details.
    QQuickItem *input = fieldPart(QStringLiteral("Key, summary or description"), QStringLiteral("textFieldInput"));
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    for (const char c : std::string("TRL-1"))
        QTest::keyClick(view->window(), c);
    tap(QStringLiteral("searchButton"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")), QStringLiteral("TRL-1"));
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    tap(fieldPart(QStringLiteral("Key, summary or description"), QStringLiteral("textFieldClear")));
    ASSERT_TRUE(waitUntil([&] { return input->property("text").toString().isEmpty(); }));

    ASSERT_NO_FATAL_FAILURE(pickFirst(QStringLiteral("project")));
    ASSERT_NO_FATAL_FAILURE(pickFirst(QStringLiteral("status")));
    const QString expected = adapter()->bloc().getProjectJql();
    EXPECT_TRUE(expected.startsWith(QStringLiteral("project in (\""))) << expected.toStdString();
    EXPECT_TRUE(expected.contains(QStringLiteral(" AND status in (\""))) << expected.toStdString();

    site.clearRequests();
    tap(QStringLiteral("searchButton"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueList"); }));
    EXPECT_EQ(builtJql(), expected);
    // The list asks the site for that query, and shows the site's matches.
    ASSERT_TRUE(waitUntil([&] {
        const QList<fake_jira::RecordedRequest> searches = site.requestsTo(QStringLiteral("/rest/api/2/search"));
        return std::any_of(searches.begin(), searches.end(), [&](const fake_jira::RecordedRequest &request) {
            const boost::json::value body = boost::json::parse(request.body.toStdString());
            return body.is_object() && body.as_object().contains("jql")
                && QString::fromStdString(std::string(body.at("jql").as_string())) == expected;
        });
    }));
    EXPECT_TRUE(waitUntil([&] { return cardOf(view->window()->contentItem(), QStringLiteral("issueCard_TRL-")); }));
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));

    // The JQL tab shows the builder's query.
    QQuickItem *pages = shownItem(QStringLiteral("searchPages"));
    ASSERT_TRUE(pages);
    pages->setProperty("currentIndex", 2);
    ASSERT_TRUE(waitForItem(QStringLiteral("jqlField")));
    EXPECT_EQ(shownItem(QStringLiteral("jqlField"))->property("text").toString(), expected);
    // Shown again after an edit by hand, it holds the builder's query again.
    shownItem(QStringLiteral("jqlField"))->setProperty("text", QStringLiteral("project = OTHER"));
    pages->setProperty("currentIndex", 0);
    ASSERT_TRUE(waitForItem(QStringLiteral("searchForm")));
    pages->setProperty("currentIndex", 2);
    ASSERT_TRUE(waitForItem(QStringLiteral("jqlField")));
    EXPECT_EQ(shownItem(QStringLiteral("jqlField"))->property("text").toString(), expected);
}

// Pulled down past its top, the builder reads its lists again and shows them anew.
TEST_F(AdvancedSearchFlowTest, PullingTheFormDownReadsItsListsAgain)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchForm")));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    const auto reads = [&] { return site.requestsTo(QStringLiteral("/rest/api/2/project")).size(); };
    const auto before = reads();
    ASSERT_GT(before, 0);
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("fieldFormFlick"), 300, 200));
    EXPECT_TRUE(waitUntil([&] { return reads() > before; })) << "the lists are read again";
    EXPECT_TRUE(waitUntil([&] { return adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    EXPECT_TRUE(waitForItem(QStringLiteral("field_project")));
}

// Each input of the screen, on the app-wide component: the tabs' events and
// the JQL tab's text, the direction, the layout, the fields offered and added.
TEST_F(AdvancedSearchFlowTest, TheScreensInputsReachTheComponent)
{
    RecordingAnalytics recorded;
    scope->app->analytics().configure({&recorded});
    // A site whose autocomplete data names the assignee alone, which is never offered.
    site.addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::json(
                      R"({"visibleFieldNames":[{"value":"assignee","displayName":"assignee","types":["com.atlassian.jira.user.ApplicationUser"]}],"visibleFunctionNames":[],"jqlReservedWords":[]})")));
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    AdvancedSearchScreenAdapter &screen = *adapter();
    EXPECT_EQ(&screen.bloc(), &scope->components->get<AdvanceSearchBloc>());

    // The direction: the radio shows what the component sorts by.
    EXPECT_EQ(screen.sortOrder(), QStringLiteral("ASC"));
    tap(QStringLiteral("orderDESC"));
    ASSERT_TRUE(waitUntil([&] { return screen.bloc().sortOrder() == QStringLiteral("DESC"); }));
    EXPECT_TRUE(shownItem(QStringLiteral("orderDESC"))->property("checked").toBool());
    EXPECT_FALSE(shownItem(QStringLiteral("orderASC"))->property("checked").toBool());
    screen.chooseSortOrder(QStringLiteral("sideways"));
    EXPECT_EQ(screen.bloc().sortOrder(), QStringLiteral("DESC"));

    // The site's fields give the order-by row.
    EXPECT_TRUE(waitForItem(QStringLiteral("field_orderBy")));

    // Each tab logs its event; the JQL tab takes the builder's JQL.
    recorded.events.clear();
    screen.tabShown(1);
    screen.tabShown(2);
    screen.tabShown(0);
    EXPECT_EQ(recorded.names(), (QStringList{"trelliq_search_page_natural_language_tab", "trelliq_search_page_advanced_search_tab",
                                             "trelliq_search_page_issue_tab"}));
    ASSERT_NO_FATAL_FAILURE(pickFirst(QStringLiteral("project")));
    screen.tabShown(2);
    EXPECT_TRUE(screen.jqlText().startsWith(QStringLiteral("project in ("))) << screen.jqlText().toStdString();

    // The layout follows the width.
    screen.setWidth(700);
    EXPECT_TRUE(screen.isDesktopLarge());
    EXPECT_DOUBLE_EQ(screen.startShare(), 0.4);
    screen.setWidth(1000);
    EXPECT_TRUE(screen.isDesktopLarge());
    EXPECT_DOUBLE_EQ(screen.startShare(), 0.25);
    screen.setWidth(620);
    EXPECT_FALSE(screen.isDesktopLarge());
    EXPECT_DOUBLE_EQ(screen.startShare(), 1.0);

    // Only "assignee" is named, which is never offered: the button logs and opens nothing.
    recorded.events.clear();
    EXPECT_TRUE(screen.candidates().isEmpty()) << screen.candidates().join(u',').toStdString();
    EXPECT_FALSE(screen.addFieldTapped());
    EXPECT_EQ(recorded.names(), QStringList{"trelliq_search_page_add_another_field_button"});
    EXPECT_TRUE(shownItem(QStringLiteral("addAnotherField")));

    // A refresh loads again: the picked project is gone.
    site.clearRequests();
    screen.refresh();
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/api/2/project")).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return screen.kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    EXPECT_FALSE(screen.bloc().getProjectJql().startsWith(QStringLiteral("project in (")));
}

// The form's extra fields from the screen: offered, added, stored and removed;
// a builder search also fills the JQL tab; the fields that failed to load.
TEST_F(AdvancedSearchFlowTest, TheScreenAddsAndRemovesExtraFields)
{
    site.addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"visibleFieldNames":[
                      {"value":"assignee","displayName":"assignee","auto":"true","types":["java.lang.String"]},
                      {"value":"due","displayName":"Due","types":["java.util.Date"]}]})")));
    site.addFault("GET", QStringLiteral("/rest/api/2/status"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))));
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    AdvancedSearchScreenAdapter &screen = *adapter();
    EXPECT_EQ(screen.data().value(QStringLiteral("missing")).toStringList(), QStringList{"status"});
    // In the status field's place.
    EXPECT_TRUE(waitForItem(QStringLiteral("field_missing_status")));
    EXPECT_FALSE(screen.data().value(QStringLiteral("hasExtraFields")).toBool());

    EXPECT_EQ(screen.candidates(), QStringList{"Due"});
    // The offer opens as the search sheet; its pick adds the field.
    ASSERT_TRUE(screen.addFieldTapped());
    ASSERT_TRUE(waitForItem(QStringLiteral("searchSheet")));
    ASSERT_TRUE(screen.sheet());
    EXPECT_EQ(screen.sheet()->hintText(), QStringLiteral("Select a field"));
    // Its search filters the offer in place.
    const auto rowsShown = [&] {
        int rows = 0;
        for (const QVariant &section : screen.sheet()->sectionsForView())
            rows += int(section.toMap().value(QStringLiteral("rows")).toList().size());
        return rows;
    };
    screen.sheet()->onTextChanged(QStringLiteral("zz"));
    EXPECT_EQ(rowsShown(), 0);
    screen.sheet()->onTextChanged(QStringLiteral("du"));
    EXPECT_EQ(rowsShown(), 1);
    screen.sheet()->pick(0, 0);
    ASSERT_TRUE(waitUntil([&] { return screen.data().value(QStringLiteral("hasExtraFields")).toBool(); }));
    EXPECT_TRUE(screen.candidates().isEmpty()) << screen.candidates().join(u',').toStdString();
    EXPECT_FALSE(screen.addFieldTapped());
    const auto &added = std::get<AdvancedSearchDataLoaded>(screen.bloc().state()).data.otherFieldList;
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front()->fieldId, QStringLiteral("due"));
    ASSERT_TRUE(waitForItem(QStringLiteral("field_due")));
    // The section's link heads the added rows; the order, its direction and the add button
    // follow the last row in the same scrolling list.
    const auto top = [](QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).y(); };
    const auto bottom = [](QQuickItem *item) { return item->mapToScene(QPointF(0, item->height())).y(); };
    ASSERT_TRUE(waitForItem(QStringLiteral("removeSavedFields")));
    EXPECT_LE(bottom(shownItem(QStringLiteral("removeSavedFields"))), top(shownItem(QStringLiteral("field_due"))));
    QQuickItem *formList = shownItem(QStringLiteral("fieldFormFlick"));
    ASSERT_TRUE(formList);
    QMetaObject::invokeMethod(formList, "positionViewAtEnd");
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field_orderBy")) && shownItem(QStringLiteral("orderASC")); }));
    EXPECT_LE(bottom(shownItem(QStringLiteral("field_orderBy"))), top(shownItem(QStringLiteral("orderASC"))));
    EXPECT_LE(bottom(shownItem(QStringLiteral("orderASC"))), bottom(formList)) << "the direction scrolls into the list's view";
    const QString storeKey = site.baseUrl().toString() + QStringLiteral("_demo_saveFieldModel");
    EXPECT_TRUE(scope->app->keyValueStore()->value(storeKey).has_value());

    // A typed date searches as its clause, and the JQL tab shows it.
    dynamic_cast<CreateTextFieldModel &>(*added.front()).setText(QStringLiteral(">= -7d"));
    screen.search(0, QString(), QString());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueList"); }));
    EXPECT_EQ(builtJql(), QStringLiteral("due >= -7d"));
    EXPECT_EQ(screen.jqlText(), QStringLiteral("due >= -7d"));
    scope->app->navigator().pop();

    tap(QStringLiteral("removeSavedFields"));
    ASSERT_TRUE(waitUntil([&] { return !screen.data().value(QStringLiteral("hasExtraFields")).toBool(); }));
    EXPECT_FALSE(scope->app->keyValueStore()->value(storeKey).has_value());
    EXPECT_EQ(screen.candidates(), QStringList{"Due"});
}

// The sheet's pick adds the field tapped, even when an earlier add finishes
// while the sheet is open and the offer behind it shrinks.
TEST_F(AdvancedSearchFlowTest, ThePickedFieldIsAddedWhileAnEarlierAddLoads)
{
    site.addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"visibleFieldNames":[
                      {"value":"labels","displayName":"Labels","auto":"true","types":["java.lang.String"]},
                      {"value":"due","displayName":"Due","types":["java.util.Date"]},
                      {"value":"created","displayName":"Created","types":["java.util.Date"]}]})")));
    auto suggestions = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"), fake_jira::Fault::normal().heldBy(suggestions));
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    AdvancedSearchScreenAdapter &screen = *adapter();
    const auto rowNames = [&] {
        QStringList names;
        for (const QVariant &section : screen.sheet()->sectionsForView())
            for (const QVariant &row : section.toMap().value(QStringLiteral("rows")).toList())
                names << row.toMap().value(QStringLiteral("name")).toString();
        return names;
    };
    ASSERT_TRUE(screen.addFieldTapped());
    ASSERT_EQ(rowNames(), (QStringList{"Labels", "Due", "Created"}));
    screen.sheet()->pick(0, 0);
    ASSERT_TRUE(waitUntil([&] { return suggestions->heldCount() == 1 && !screen.sheet(); }));
    // Labels is still loading: it is offered again, and lands while the sheet is open.
    ASSERT_TRUE(screen.addFieldTapped());
    ASSERT_EQ(rowNames(), (QStringList{"Labels", "Due", "Created"}));
    suggestions->release();
    ASSERT_TRUE(waitUntil([&] { return screen.candidates() == QStringList({"Due", "Created"}); }));
    screen.sheet()->pick(0, 1);
    ASSERT_TRUE(waitUntil([&] { return screen.candidates() == QStringList{"Created"}; }));
    const auto &added = std::get<AdvancedSearchDataLoaded>(screen.bloc().state()).data.otherFieldList;
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added.back()->fieldId, QStringLiteral("due"));
    const QString stored =
        scope->app->keyValueStore()->value(site.baseUrl().toString() + QStringLiteral("_demo_saveFieldModel")).value_or(QVariant()).toString();
    EXPECT_TRUE(stored.contains(QStringLiteral("\"fieldName\":\"Due\""))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("Created"))) << stored.toStdString();
}

// The share screen's search has a component of its own, and its lists carry the files.
TEST_F(AdvancedSearchFlowTest, TheShareScreensSearchHasItsOwnComponent)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // The home shell is up with its own search page.
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    scope->app->navigator().push(QStringLiteral("advancedSearch"), {{QStringLiteral("attachments"), QVariantList{QStringLiteral("/tmp/a.png")}}});
    AdvancedSearchScreenAdapter *shared = nullptr;
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("advancedSearch"); }));
    ASSERT_TRUE(waitUntil([&] {
        shared = nullptr;
        for (AdvancedSearchScreenAdapter *found : adaptersIn(view->window()->contentItem()))
            if (!found->property("attachments").toList().isEmpty())
                shared = found;
        return shared && shared->kind() == QStringLiteral("AdvancedSearchDataLoaded");
    }));
    EXPECT_NE(&shared->bloc(), &scope->components->get<AdvanceSearchBloc>());
    shared->search(2, QString(), QStringLiteral("project = TRL"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueList"); }));
    EXPECT_EQ(builtJql(), QStringLiteral("project = TRL"));
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("title")), QStringLiteral("Advanced Search"));
}

// On Data Center the natural-language tab asks the add-on's servlet: "Generate
// JQL" turns the typed question into the answer, which Search then runs.
TEST_F(AdvancedSearchFlowTest, GenerateJqlFillsTheQuestionAndSearchRunsIt)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    site.clearRequests();
    shownItem(QStringLiteral("searchPages"))->setProperty("currentIndex", 1);
    ASSERT_TRUE(waitForItem(QStringLiteral("generateJql")));
    // The button draws its own label: it reads what the button says.
    auto *label = shownItem(QStringLiteral("generateJql"))->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Generate JQL"));
    QQuickItem *question = shownItem(QStringLiteral("naturalLanguageField"));
    ASSERT_TRUE(question);
    question->forceActiveFocus();
    for (const char c : std::string("open bugs"))
        QTest::keyClick(view->window(), c);
    ASSERT_TRUE(waitUntil([&] { return question->property("text").toString() == QStringLiteral("open bugs"); }));
    tap(QStringLiteral("generateJql"));
    const QString answer = QString::fromLatin1(fake_jira::JqlPromptAnswer::kJql);
    ASSERT_TRUE(waitUntil([&] { return question->property("text").toString() == answer; }));
    // The probe, then the prompt that ends with the question.
    const QList<fake_jira::RecordedRequest> posts = site.requestsTo(QStringLiteral("/plugins/servlet/lumeq/ai-response"));
    ASSERT_EQ(posts.size(), 2);
    const boost::json::value prompt = boost::json::parse(posts.last().body.toStdString());
    EXPECT_TRUE(QString::fromStdString(std::string(prompt.at("userInput").as_string())).contains(QStringLiteral("\"open bugs\"")));

    tap(QStringLiteral("searchButton"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueList"); }));
    EXPECT_EQ(builtJql(), answer);
}

// The share screen's search closed while the site holds the answer to its
// key: the component ends once the answer comes and opens nothing.
TEST_F(AdvancedSearchFlowTest, ClosedWhileTheSiteHoldsAnAnswer)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    scope->app->navigator().push(QStringLiteral("advancedSearch"), {{QStringLiteral("attachments"), QVariantList{QStringLiteral("/tmp/a.png")}}});
    AdvancedSearchScreenAdapter *shared = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        shared = nullptr;
        for (AdvancedSearchScreenAdapter *found : adaptersIn(view->window()->contentItem()))
            if (!found->property("attachments").toList().isEmpty())
                shared = found;
        return shared && shared->kind() == QStringLiteral("AdvancedSearchDataLoaded");
    }));
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1"), fake_jira::Fault::normal().heldBy(hold).times(1));
    const auto &loaded = std::get<AdvancedSearchDataLoaded>(shared->bloc().state());
    dynamic_cast<CreateTextFieldModel &>(*loaded.data.containTextModel).setText(QStringLiteral("TRL-1"));
    shared->search(0, QString(), QString());
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    QPointer<QObject> component(&shared->bloc());
    QPointer<QObject> screen(shared);
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return screen.isNull(); }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    ASSERT_FALSE(component.isNull());
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return component.isNull(); }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
    EXPECT_EQ(scope->app->navigator().entries().size(), 1);
}

// A value taken away is drawn no more: a status chip tapped away, a text erased by its keys,
// an extra field's text cleared by its cross, and that field added again after "Remove saved
// fields" starts empty.
TEST_F(AdvancedSearchFlowTest, ARemovedValueIsDrawnNoMore)
{
    site.addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::json(
                      R"({"visibleFieldNames":[{"value":"labels","displayName":"Labels","types":["java.lang.String"]}]})")));
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    AdvancedSearchScreenAdapter &screen = *adapter();
    ASSERT_NO_FATAL_FAILURE(pickFirst(QStringLiteral("status")));
    tap(fieldPart(QStringLiteral("status"), QStringLiteral("chip0")));
    EXPECT_TRUE(waitUntil([&] { return !fieldPart(QStringLiteral("status"), QStringLiteral("chip0")); }));
    EXPECT_FALSE(screen.bloc().getProjectJql().contains(QStringLiteral("status"))) << screen.bloc().getProjectJql().toStdString();

    const auto typeInto = [&](QQuickItem *input, const char *text) {
        input->forceActiveFocus();
        for (const char c : std::string(text))
            QTest::keyClick(view->window(), c);
    };
    QQuickItem *words = fieldPart(QStringLiteral("Key, summary or description"), QStringLiteral("textFieldInput"));
    ASSERT_TRUE(words);
    typeInto(words, "abc");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view->window(), Qt::Key_Backspace);
    EXPECT_EQ(words->property("text").toString(), QString());
    EXPECT_EQ(screen.bloc().getProjectJql(), QString());

    const auto addLabels = [&] {
        ASSERT_TRUE(screen.addFieldTapped());
        ASSERT_TRUE(waitForItem(QStringLiteral("searchSheet")));
        screen.sheet()->pick(0, 0);
        ASSERT_TRUE(waitForItem(QStringLiteral("field_labels")));
    };
    ASSERT_NO_FATAL_FAILURE(addLabels());
    QQuickItem *labels = fieldPart(QStringLiteral("labels"), QStringLiteral("textFieldInput"));
    ASSERT_TRUE(labels);
    typeInto(labels, "xyz");
    tap(QStringLiteral("textFieldClear"));
    EXPECT_TRUE(waitUntil([&] { return labels->property("text").toString().isEmpty(); }));
    typeInto(labels, "xyz");
    tap(QStringLiteral("removeSavedFields"));
    ASSERT_TRUE(waitUntil([&] { return !screen.data().value(QStringLiteral("hasExtraFields")).toBool(); }));
    ASSERT_NO_FATAL_FAILURE(addLabels());
    QCoreApplication::processEvents();
    labels = fieldPart(QStringLiteral("labels"), QStringLiteral("textFieldInput"));
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->property("text").toString(), QString());
}

// At 1000 wide the result opens beside the form.
class WideAdvancedSearchFlowTest : public AdvancedSearchFlowTest
{
protected:
    WideAdvancedSearchFlowTest() { windowSize = QSize(1000, 800); }
};

TEST_F(WideAdvancedSearchFlowTest, TheResultOpensBesideTheForm)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("railItem1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchForm")));
    ASSERT_TRUE(waitUntil([&] { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }));
    EXPECT_TRUE(adapter()->isDesktopLarge());
    ASSERT_NO_FATAL_FAILURE(pickFirst(QStringLiteral("project")));
    tap(QStringLiteral("searchButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchResultPane")));
    QQuickItem *result = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        result = shownItem(QStringLiteral("searchResult"));
        return result && !result->childItems().isEmpty();
    }));
    // The form keeps a quarter of the screen, the result the rest beside it.
    QQuickItem *screen = shownItem(QStringLiteral("advancedSearch"));
    ASSERT_TRUE(screen);
    const QRectF screenRect = screen->mapRectToScene(QRectF(0, 0, screen->width(), screen->height()));
    const QRectF resultRect = result->mapRectToScene(QRectF(0, 0, result->width(), result->height()));
    EXPECT_NEAR(resultRect.left() - screenRect.left(), screen->width() * 0.25, 2);
    EXPECT_NEAR(resultRect.right(), screenRect.right(), 2);
    EXPECT_EQ(adapter()->startShare(), 0.25);
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
}

} // namespace
