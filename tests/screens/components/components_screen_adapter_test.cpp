// The components tab's adapter over its own component on the fake Cloud site, on a
// navigator and dialogs of its own: the cards, the search, each tap and sheet.
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/components/bloc/components_bloc.h"
#include "screens/components/components_screens.h"
#include "screens/components/components_services.h"
#include "screens/components/view/component_editor.h"
#include "screens/components/view/component_issues_page.h"
#include "screens/components/view/components_screen_adapter.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/recording_analytics.h"

#include <QPointer>

#include <boost/json.hpp>

#include <algorithm>

using testing_support::waitUntil;

namespace {

// Drives a ComponentsScreenAdapter by direct calls in place of taps and checks the outcome where
// it lands: the cards, the navigator's top entry, the open dialog, the recorded events and the
// requests at the fake site. The services tie these together, so the adapter and the checks look
// at the same navigator, dialogs and analytics. Tests that need a loaded list begin with open(),
// then wait after each change that goes to the site. The adapter must go before the objects its
// services were built from, while its bloc may outlive it until a held answer comes.
class ComponentsScreenAdapterTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        analytics.configure({&recorded});
        issue_list_screens::registerScreens(navigator);
        components_screens::registerScreens(navigator);
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        // With home as the bottom entry, top() has something to read and closing a page or sheet
        // leaves a stack behind.
        navigator.reset(QStringLiteral("home"));
        navigator.setWindowSize(QSizeF(400, 800));
        // The last function returns the English text it is given, so tests can compare labels such
        // as Add component directly.
        services.emplace(ComponentsServices{*api, navigator, dialogs, analytics, [] { return true; },
                                            [](const QString &, const QString &english) { return english; }});
    }

    // The bloc is reached through the adapter, so the pointer to it is taken before the reset.
    // Waiting for it to turn null keeps the navigator and the other members in place while
    // handlers end. If a test has already reset the adapter, the pointer starts null and the wait
    // ends at once.
    void TearDown() override
    {
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    // Project and width are set before start(), which begins the load. A width of 400 is below the
    // 900 from which panes show, so a test starts with no component selected. The check is an
    // EXPECT because an ASSERT cannot stand in a function that returns a value. The reference
    // holds until the adapter is reset or built again.
    ComponentsScreenAdapter &open()
    {
        adapter.emplace(*services);
        adapter->setProperty("project", QVariantMap{{"id", "10000"}, {"key", "TRL"}, {"name", "Trelliq Demo"}});
        adapter->setWindowWidth(400);
        adapter->start();
        EXPECT_TRUE(settled());
        return *adapter;
    }

    // Both halves are needed. An edit shows its list before the site has answered, so the kind
    // alone can come too early, and no handler runs either before a load starts or after one has
    // failed. In the error state the wait runs out and gives false.
    bool settled()
    {
        return waitUntil([&] { return adapter->kind() == u"ComponentsLoaded" && adapter->bloc()->runningCount() == 0; });
    }

    // Reads the cards after the search has narrowed them, not the bloc's whole list.
    QStringList cardNames() const
    {
        QStringList names;
        for (const QVariant &card : adapter->cards())
            names << card.toMap().value(QStringLiteral("name")).toString();
        return names;
    }

    // A row out of range gives an empty map, so a wait may poll this while the list is being
    // reloaded.
    QVariantMap card(int row) const { return adapter->cards().value(row).toMap(); }
    const ScreenEntry &top() const { return navigator.entries().last(); }
    // Null when the top entry carries no editor, so tests assert the pointer before using it.
    ComponentEditor *editor() const { return top().arguments.value(QStringLiteral("editor")).value<ComponentEditor *>(); }

    // Searches from the newest event back, since one name can be recorded several times in a test,
    // as the refresh event is. With no match the map is empty.
    QVariantMap lastEvent(const QString &name) const
    {
        for (auto it = recorded.events.crbegin(); it != recorded.events.crend(); ++it)
            if (it->first == name)
                return it->second;
        return {};
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // adapter goes before the services, and those before the navigator, dialogs and analytics they
    // were built from. The analytics are given a pointer to the recording and so come after it.
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    std::optional<ComponentsServices> services;
    std::optional<ComponentsScreenAdapter> adapter;
};

TEST_P(ComponentsScreenAdapterTest, CardsShowTheLeadTheStatusAndTheCountAndTheSearchNarrowsThem)
{
    open();
    EXPECT_EQ(cardNames(), (QStringList{"Backend", "Mobile"}));
    EXPECT_TRUE(card(0).value("avatar").toString().contains(QStringLiteral("/secure/useravatar?avatarId=10122")))
        << card(0).value("avatar").toString().toStdString();
    EXPECT_EQ(card(1).value("avatar"), QString()) << "no lead: the person icon";
    EXPECT_EQ(card(0).value("statusLabel"), QStringLiteral("Active"));
    EXPECT_EQ(card(0).value("description"), QStringLiteral("Server side"));
    EXPECT_GE(card(0).value("count").toLongLong(), 0);
    EXPECT_EQ(lastEvent("trelliq_components_screen_viewed").value("projectKey"), QStringLiteral("TRL"));
    EXPECT_EQ(lastEvent("trelliq_components_screen_viewed").value("isCloud"), true);

    // Trimmed and compared without case, the text is found in Server side.
    adapter->search(QStringLiteral("  SERVER "));
    EXPECT_EQ(cardNames(), QStringList{"Backend"}) << "its description";
    EXPECT_TRUE(adapter->searching());
    adapter->clearSearch();
    EXPECT_EQ(cardNames(), (QStringList{"Backend", "Mobile"}));

    // A pull on the list refreshes, counts included; a pull on the empty list loads.
    jira->addFault("GET", QStringLiteral("/rest/api/{version}/component/{id}/relatedIssueCounts"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"issueCount": 42})")));
    // The fault has no limit on its number of uses, so the counts keep answering 42 until
    // clearFaults() below.
    adapter->refresh();
    EXPECT_TRUE(waitUntil([&] { return card(0).value("count").toLongLong() == 42; })) << "the counts are asked again";
    ASSERT_TRUE(settled());
    jira->clearFaults();
    EXPECT_EQ(lastEvent("trelliq_components_list_refreshed").value("source"), QStringLiteral("list"));
    // No card matches, so the same refresh() call now stands for a pull on the empty list and
    // reports another source.
    adapter->search(QStringLiteral("nothing"));
    // Counts reads of the list alone: the issue counts have paths of their own, and the method
    // check leaves out other requests to this path.
    const auto listReads = [&] {
        return std::count_if(jira->requests().begin(), jira->requests().end(), [](const fake_jira::RecordedRequest &request) {
            return request.method == "GET" && request.path == u"/rest/api/3/project/TRL/components";
        });
    };
    const auto readsBefore = listReads();
    adapter->refresh();
    EXPECT_TRUE(waitUntil([&] { return listReads() == readsBefore + 1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastEvent("trelliq_components_list_refreshed").value("source"), QStringLiteral("no_results"));
}

TEST_P(ComponentsScreenAdapterTest, ACardOpensItsIssuesAsAPageOrFromNineHundredWideBeside)
{
    open();
    EXPECT_FALSE(adapter->wide());
    EXPECT_EQ(adapter->selectedComponentId(), QString());
    adapter->tapComponent(1);
    EXPECT_EQ(top().name, components_screens::issuesScreenName);
    EXPECT_EQ(top().arguments.value("componentName"), QStringLiteral("Mobile"));
    EXPECT_EQ(top().arguments.value("projectKey"), QStringLiteral("TRL"));
    EXPECT_EQ(top().arguments.value("projectId"), QStringLiteral("10000"));
    EXPECT_EQ(lastEvent("trelliq_components_item_selected").value("isTablet"), false);
    EXPECT_EQ(lastEvent("trelliq_components_item_selected").value("componentId"), QStringLiteral("10101"));
    EXPECT_EQ(lastEvent("trelliq_components_item_selected").value("archived"), false);

    // Built directly, without a view, and given the same three arguments that the tap passed to
    // the page's entry. The name has a space to show that it reaches the query whole.
    ComponentIssuesPage page(*services);
    page.setProperty("componentName", QStringLiteral("Mobile App"));
    page.setProperty("projectKey", QStringLiteral("TRL"));
    page.setProperty("projectId", QStringLiteral("10000"));
    EXPECT_EQ(page.bodySource(), navigator.screenSource(issue_list_screens::screenName));
    EXPECT_EQ(page.bodyProperties().value("jql"), QStringLiteral(R"(project = "TRL" AND component = "Mobile App")"));
    // The list belongs to its project.
    EXPECT_EQ(page.bodyProperties().value("projectId"), QStringLiteral("10000"));
    navigator.pop();

    // At 900 wide the first component is chosen without a tap.
    adapter->setWindowWidth(899);
    EXPECT_EQ(adapter->selectedComponentId(), QString());
    adapter->setWindowWidth(900);
    EXPECT_TRUE(adapter->wide());
    // The tap made at 400 wide left no choice behind: the first component is taken here, not
    // Mobile.
    EXPECT_EQ(adapter->selectedComponentId(), QStringLiteral("10100"));
    EXPECT_EQ(card(0).value("selected"), true);
    EXPECT_EQ(adapter->paneSource(), navigator.screenSource(issue_list_screens::listAndDetailsScreenName));
    EXPECT_EQ(adapter->paneProperties().value("jql"), QStringLiteral(R"(project = "TRL" AND component = "Backend")"));
    EXPECT_EQ(adapter->paneProperties().value("placeholder"), QStringLiteral("Select an issue"));
    EXPECT_EQ(adapter->paneProperties().value("title"), QStringLiteral("Backend"));
    EXPECT_EQ(adapter->paneProperties().value("isEmbedded"), true);
    const int depth = navigator.depth();
    // From 900 wide a tap moves the selection and leaves the stack alone, where the same call
    // pushed a page before.
    adapter->tapComponent(1);
    EXPECT_EQ(navigator.depth(), depth);
    EXPECT_EQ(adapter->selectedComponentId(), QStringLiteral("10101"));
    EXPECT_EQ(card(1).value("selected"), true);
    EXPECT_EQ(card(0).value("selected"), false);
    EXPECT_EQ(lastEvent("trelliq_components_item_selected").value("componentName"), QStringLiteral("Mobile"));
}

TEST_P(ComponentsScreenAdapterTest, TheEditorAddsAndChangesOnceAndADeleteNeedsItsConfirmation)
{
    open();
    adapter->openCreate();
    EXPECT_EQ(top().name, components_screens::editorSheetName);
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_components_create_pressed")), 1);
    ComponentEditor *add = editor();
    ASSERT_TRUE(add);
    EXPECT_EQ(add->property("title"), QStringLiteral("Add component"));
    const int depth = navigator.depth();
    // A name of spaces is refused and the sheet stays open, so the depth does not change.
    EXPECT_FALSE(add->submit(QStringLiteral("  "), QString()));
    EXPECT_EQ(navigator.depth(), depth);
    EXPECT_TRUE(add->submit(QStringLiteral(" Web "), QStringLiteral(" client ")));
    // Once a submit has been accepted a second one is refused, as after a double tap. That is why
    // a single POST is expected below.
    EXPECT_FALSE(add->submit(QStringLiteral("Web"), QString()));
    // One less for the accepted submit; the refused ones close nothing.
    EXPECT_EQ(navigator.depth(), depth - 1);
    ASSERT_TRUE(waitUntil([&] { return cardNames().contains("Web") && adapter->bloc()->runningCount() == 0; }));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/component")).size(), 1);
    EXPECT_EQ(bodyOf(jira->requestsTo(QStringLiteral("/rest/api/3/component")).last()),
              boost::json::parse(R"({"name":"Web","project":"TRL","description":"client"})"));

    // A row that is not listed has no actions.
    const int listed = navigator.depth();
    // The rows just outside the list: -1 before the first and, with Backend, Mobile and Web
    // listed, 3 after the last.
    adapter->openActions(-1);
    adapter->openActions(int(cardNames().size()));
    EXPECT_EQ(navigator.depth(), listed);
    adapter->openActions(0);
    EXPECT_EQ(top().name, components_screens::actionsSheetName);
    // Popping with a value stands for the choice made in the sheet. The events are run next so
    // that the editor is open when editor() looks at the top entry.
    navigator.pop(QStringLiteral("edit"));
    QCoreApplication::processEvents();
    ComponentEditor *edit = editor();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->property("initialName"), QStringLiteral("Backend"));
    EXPECT_EQ(edit->property("submitLabel"), QStringLiteral("Save changes"));
    EXPECT_TRUE(edit->submit(QStringLiteral("Server"), QString()));
    ASSERT_TRUE(waitUntil([&] { return cardNames().first() == u"Server" && adapter->bloc()->runningCount() == 0; }));
    // An edit sends an empty description as an empty string, where a create leaves it out of the
    // body.
    EXPECT_EQ(bodyOf(jira->requestsTo(QStringLiteral("/rest/api/3/component/10100")).last()).at("description"), "");

    adapter->openActions(0);
    navigator.pop(QStringLiteral("delete"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("deleteComponent"));
    EXPECT_TRUE(dialogs.submitDestructive()) << "the deletion's button is drawn red";
    dialogs.dismiss();
    // A load queued behind whatever the dismissal sent: once it has ended, that has run too.
    const qsizetype loads = jira->requestsTo(QStringLiteral("/rest/api/3/project/TRL/components")).size();
    adapter->bloc()->add(LoadComponents{QStringLiteral("TRL")});
    // settled() alone could pass at once on the list already shown. The larger number of list
    // requests shows that this load has reached the site.
    ASSERT_TRUE(waitUntil([&] {
        return jira->requestsTo(QStringLiteral("/rest/api/3/project/TRL/components")).size() > loads && settled();
    }));
    EXPECT_EQ(cardNames().first(), QStringLiteral("Server"));
    // The earlier edit went to this same path, so the methods are checked instead of expecting no
    // request.
    for (const auto &sent : jira->requestsTo(QStringLiteral("/rest/api/3/component/10100")))
        EXPECT_NE(sent.method, "DELETE") << "a dismissed dialog deletes nothing";
    adapter->openActions(0);
    navigator.pop(QStringLiteral("delete"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    // The card may leave the list before the site has answered, so the wait also asks that no
    // handler is running before the request is checked.
    ASSERT_TRUE(waitUntil([&] { return !cardNames().contains("Server") && adapter->bloc()->runningCount() == 0; }));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/component/10100")).last().method, "DELETE");
}

TEST_P(ComponentsScreenAdapterTest, ClosedWhileItsLoadIsHeldTheComponentEndsWithTheAnswer)
{
    auto held = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/3/project/TRL/components"), fake_jira::Fault::normal().heldBy(held));
    // open() is not used here, as it would wait for a load that cannot end while its answer is
    // held.
    adapter.emplace(*services);
    adapter->setProperty("project", QVariantMap{{"key", "TRL"}});
    adapter->start();
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    QPointer<QObject> component(adapter->bloc());
    adapter.reset();
    // The adapter is already gone when the answer comes. The bloc's load ends with it, and the
    // bloc can then go too.
    held->release();
    EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
}

// Each test runs once, for the Cloud site, and deploymentName supplies the last part of its name.
INSTANTIATE_TEST_SUITE_P(Cloud, ComponentsScreenAdapterTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
