/*
 * Opens ideas through the discovery page's adapter and reads the details object it gives out,
 * together with the requests the fake site has kept. An opening runs in steps: the tap is sent,
 * the details pointer appears, and loaded() turns true once the answers are in. Faults therefore
 * have to be registered before the opening they are meant for. Closing takes time as well, so a
 * test waits for the adapter's pointer and the component's detailsShown to clear before it opens
 * another idea.
 */
#include "discovery_adapter_fixture.h"

#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h"

#include "app/analytics/analytics_manager.h"
#include "support/fake_jira/fault.h"
#include "support/recording_analytics.h"

// An idea's details over the discovery page's adapter on the fake Cloud site: the five requests
// of one opening, what the header, the groups and each section show, a request failing, a
// field saved while they are open, and closing while answers are held.
namespace issue_details_test {

namespace json = boost::json;
using testing_support::waitUntil;

const QString demoAccount = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");

class IssueDetailsTest : public DiscoveryAdapterTest
{
protected:
    void SetUp() override
    {
        DiscoveryAdapterTest::SetUp();
        services->account = [] { return JpdAccount{demoAccount, QStringLiteral("https://avatars.example/me.png")}; };
        // The manager is given the address of recorded, and the services the address of the
        // manager, so both members must still exist while open details can log.
        analytics.configure({&recorded});
        services->analytics = &analytics;
    }

    void TearDown() override
    {
        // A test may have destroyed the adapter itself, as ClosedWithItsAnswersHeld does, or may
        // have no details open; both cases skip the close. It comes before the base TearDown,
        // while the adapter is still there.
        if (JPDIssueDetails *open = adapter ? adapter->details() : nullptr)
            open->close();
        DiscoveryAdapterTest::TearDown();
    }

    /// The idea's details, opened by a tap on its card and loaded.
    JPDIssueDetails *open(const QString &ideaKey)
    {
        adapter->openIdea(ideaKey);
        // openIdea only starts the opening, so the pointer has to be waited for before loaded()
        // can be asked. A timeout in either wait gives null, which is why callers assert on the
        // result first.
        if (!waitUntil([&] { return adapter->details() != nullptr; }))
            return nullptr;
        JPDIssueDetails *details = adapter->details();
        return waitUntil([&] { return details->loaded(); }) ? details : nullptr;
    }

    int requestsTo(const QString &path) const { return int(jira->requestsTo(path).size()); }

    json::value lastBody(const QString &path) const
    {
        // Takes the newest request to the path, so after several openings it is the last one's
        // body. With no request the result is a JSON null instead of a call to last() on an empty
        // list.
        const auto requests = jira->requestsTo(path);
        return requests.isEmpty() ? json::value() : json::parse(requests.last().body.toStdString());
    }

    // Declared before the manager that holds its address, so it is destroyed after it.
    RecordingAnalytics recorded;
    AnalyticsManager analytics;

    static QStringList groupNames(const QVariantMap &group)
    {
        QStringList names;
        // Each entry is a JPDFieldView inside a QVariant, and its fieldRef must point to a field.
        // A field without a name adds an empty string, so the list stays as long as the group.
        for (const QVariant &view : group.value("fields").toList())
            names << view.value<JPDFieldView>().fieldRef.field->name.value_or(QString());
        return names;
    }
};

TEST_F(IssueDetailsTest, OneOpeningAsksFiveThingsOnceAndShowsTheIdea)
{
    JPDIssueDetails *details = open(QStringLiteral("PD-38"));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->ideaKey(), QStringLiteral("PD-38"));
    EXPECT_EQ(adapter->openedIdeaKey(), QStringLiteral("PD-38"));
    EXPECT_EQ(details->section(), 0) << "a card opens the overview";
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_jpd_idea_details")});
    EXPECT_EQ(details->accountAvatar(), QStringLiteral("https://avatars.example/me.png"));
    // Both sides are parsed JSON, so key order and spacing do not matter, while an extra key, a
    // missing one or another order inside the fields array fails.
    EXPECT_EQ(lastBody(QStringLiteral("/rest/polaris/issues/get")),
              json::parse(R"({"projectId": 10010, "issueIdOrKey": "PD-38", "fields": ["description", "comment", "issuelinks"],
                              "includeAllFields": false, "includeProjectData": true})"));
    EXPECT_EQ(lastBody(QStringLiteral("/rest/gira/1/")).at("variables"),
              json::parse(R"({"issueKey": "PD-38", "startAt": 0, "maxResults": 100, "orderBy": "-created"})"));
    EXPECT_EQ(lastBody(QStringLiteral("/rest/polaris/delivery-data/data")).at("issueIds"), json::parse(R"(["20038"])"));
    int insightAsks = 0;
    // One GraphQL address can serve several operations, so the insights request is picked out by
    // its operation name, not its path.
    for (const auto &request : jira->requestsTo(QStringLiteral("/gateway/api/graphql"))) {
        const json::value body = json::parse(request.body.toStdString());
        if (body.at("operationName") == json::value("jira_polaris_ReadInsights")) {
            ++insightAsks;
            EXPECT_TRUE(body.at("variables").at("container").as_string().ends_with(":issue/20038"));
        }
    }
    EXPECT_EQ(insightAsks, 1);
    int watcherAsks = 0;
    for (const auto &request : jira->requests())
        watcherAsks += request.path.endsWith(QStringLiteral("/issue/PD-38/watchers"));
    EXPECT_EQ(watcherAsks, 1);

    // The demo user watches PD-38, known by the account id in its address only.
    EXPECT_EQ(details->watcherCount(), 2);
    EXPECT_TRUE(details->watching());
    EXPECT_FALSE(details->summary().isEmpty());
    // The expected summary is looked up on the component's own card, so the test does not fix its
    // text. Without such a card the lambda gives an empty string, which cannot match after the
    // check above.
    EXPECT_EQ(details->summary(), component().cards.isEmpty() ? QString() : [&] {
        for (const auto &card : component().cards)
            if (card.key == QStringLiteral("PD-38"))
                return card.summary();
        return QString();
    }());
    // The header draws the idea's type from the card's value, in the details' form.
    const JPDFieldView type = details->issueType();
    ASSERT_FALSE(type.isEmpty());
    EXPECT_TRUE(type.isDetails);
    // Stays a JSON null when PD-38's card has no issuetype field, which the is_string assertion
    // then catches before the comparison.
    json::value typeIcon;
    for (const auto &card : component().cards)
        for (const JPDFieldWidget &field : card.fields)
            if (card.key == QStringLiteral("PD-38") && field.kind == model::jpd_fields::JiraProductDiscoveryFieldFactoryType::issuetype)
                typeIcon = field.value;
    ASSERT_TRUE(typeIcon.is_string());
    EXPECT_EQ(type.rawValue.json, typeIcon);

    // A panel 500 wide with a close button only above a shortest side of 600.
    EXPECT_FALSE(details->wide());
    // The property changes on the adapter while the details are already open, so wide() has to
    // follow it and not keep the value from the opening.
    adapter->setProperty("shortestSide", 600.0);
    EXPECT_FALSE(details->wide());
    adapter->setProperty("shortestSide", 601.0);
    EXPECT_TRUE(details->wide());

    const QVariantList groups = details->groups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).toMap().value("title"), QStringLiteral("Pinned fields"));
    EXPECT_EQ(groups.at(1).toMap().value("title"), QStringLiteral("Fields in this view"));
    EXPECT_EQ(groups.at(2).toMap().value("title"), QStringLiteral("Available fields"));
    // The check runs one way: a name shown in the first group must be among these, but one of
    // these may be missing from the group. The summary is left out because it has its own place.
    QStringList pinned;
    for (const auto &field : component().ideaViewFields)
        if (field->kind() != model::jpd_fields::JiraProductDiscoveryFieldFactoryType::summary)
            pinned << field->name.value_or(QString());
    for (const QString &name : groupNames(groups.at(0).toMap()))
        EXPECT_TRUE(pinned.contains(name)) << name.toStdString();
    EXPECT_FALSE(groupNames(groups.at(0).toMap()).isEmpty());
    // Filled group by group, so a name is tested against the groups before its own.
    QStringList all;
    for (const QVariant &group : groups) {
        const QStringList names = groupNames(group.toMap());
        for (const QString &name : names)
            EXPECT_FALSE(all.contains(name)) << name.toStdString() << " shows in one group only";
        all << names;
        for (const QVariant &view : group.toMap().value("fields").toList()) {
            EXPECT_TRUE(view.value<JPDFieldView>().isDetails);
            EXPECT_EQ(view.value<JPDFieldView>().ideaKey, QStringLiteral("PD-38"));
        }
    }
    EXPECT_FALSE(groupNames(groups.at(1).toMap()).contains(QStringLiteral("Summary"))) << "the summary stands under the header";
    EXPECT_FALSE(groupNames(groups.at(0).toMap()).contains(QStringLiteral("Summary")));

    EXPECT_TRUE(details->description().isEmpty()) << "PD-38 has no description";

    // The sections: comments newest first, delivery tickets, history; no insights on PD-38.
    const QVariantList comments = details->comments();
    ASSERT_EQ(comments.size(), 2);
    EXPECT_EQ(comments.at(0).toMap().value("body").toString().contains(QStringLiteral("Thought 2")), true);
    EXPECT_FALSE(details->noComments());
    EXPECT_EQ(details->delivery().value("tickets").toList().size(), 2);
    EXPECT_TRUE(details->insights().isEmpty());
    EXPECT_EQ(details->history().size(), 2);
    EXPECT_TRUE(details->history().first().toMap().value("text").toString().endsWith(QStringLiteral(" changed the Status ")));
}

TEST_F(IssueDetailsTest, TheSectionRowChangesOnlyTheSectionAndGroupsFold)
{
    JPDIssueDetails *details = open(QStringLiteral("PD-39"));
    ASSERT_TRUE(details);
    QStringList keys;
    for (const QVariant &section : details->sections())
        keys << section.toMap().value("key").toString();
    EXPECT_EQ(keys, QStringList({"overview", "comments", "insights", "delivery", "history"}));
    EXPECT_EQ(names(details->sections(), "text"), QStringList({"Overview", "Comments", "Insights", "Delivery", "History"}));
    const int asked = requestsTo(QStringLiteral("/rest/polaris/issues/get"));
    // Ends on 0 so that the two calls after it start from a known section: 5 is one past the last
    // index and -1 one below the first, and both must leave 0 in place.
    for (int section : {1, 2, 3, 4, 0}) {
        details->selectSection(section);
        EXPECT_EQ(details->section(), section);
    }
    details->selectSection(5);
    details->selectSection(-1);
    EXPECT_EQ(details->section(), 0);
    EXPECT_EQ(requestsTo(QStringLiteral("/rest/polaris/issues/get")), asked) << "a section asks nothing again";

    // PD-39: its description, two insights, three comments, not watched by the demo user, no tickets.
    EXPECT_EQ(json::parse(details->description().toStdString()).at("content").at(0).at("content").at(0).at("text"),
              json::value("Why idea 39 matters."));
    EXPECT_EQ(details->insights().size(), 2);
    EXPECT_EQ(details->insights().first().toMap().value("name"), QStringLiteral("Demo User"));
    EXPECT_EQ(details->comments().size(), 3);
    EXPECT_EQ(details->watcherCount(), 1);
    EXPECT_FALSE(details->watching());
    EXPECT_TRUE(details->delivery().value("tickets").toList().isEmpty());

    EXPECT_EQ(details->expanded(), QVariantList({true, true, true}));
    const QVariantList groups = details->groups();
    details->toggleGroup(1);
    EXPECT_EQ(details->expanded(), QVariantList({true, false, true}));
    EXPECT_EQ(details->groups(), groups) << "folding keeps the groups' views";
    details->toggleGroup(1);
    details->toggleGroup(3);
    details->toggleGroup(-1);
    EXPECT_EQ(details->expanded(), QVariantList({true, true, true}));
}

TEST_F(IssueDetailsTest, InsightsOpenOnTheirSectionAndTurnOpenDetailsToIt)
{
    component().add(jpd::OpenIssueDetails{QStringLiteral("PD-39"), true});
    ASSERT_TRUE(waitUntil([&] { return adapter->details() != nullptr; }));
    EXPECT_EQ(adapter->details()->section(), 2);
    // Moves away from insights first, so a later 2 can only come from the second event.
    adapter->details()->selectSection(0);
    // The insights view of a field inside the open details: the same details turn to insights.
    component().add(jpd::OpenIssueDetails{QStringLiteral("PD-39"), true});
    ASSERT_TRUE(waitUntil([&] { return adapter->details()->section() == 2; }));
    JPDIssueDetails *first = adapter->details();
    component().add(jpd::OpenIssueDetails{QStringLiteral("PD-1"), true});
    // Nothing should change here, so there is no condition to wait for. One pass over the queue
    // gives the event its chance to act before the pointer is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(adapter->details(), first) << "another idea's tap waits for these to close";
    EXPECT_EQ(first->ideaKey(), QStringLiteral("PD-39"));

    first->close();
    ASSERT_TRUE(waitUntil([&] { return adapter->details() == nullptr && !component().detailsShown; }));
    EXPECT_EQ(adapter->openedIdeaKey(), QStringLiteral("PD-39")) << "the opened idea stays marked";
    adapter->openIdea(QStringLiteral("PD-1"));
    ASSERT_TRUE(waitUntil([&] { return adapter->details() != nullptr; }));
    EXPECT_EQ(adapter->details()->ideaKey(), QStringLiteral("PD-1"));
    EXPECT_EQ(adapter->details()->section(), 0);
}

TEST_F(IssueDetailsTest, AnIdeaTheComponentLacksOpensNothing)
{
    adapter->openIdea(QStringLiteral("PD-999"));
    // detailsShown may be false before the tap has been handled at all, so the recorded event is
    // what shows that the handling took place.
    ASSERT_TRUE(waitUntil([&] { return !recorded.events.isEmpty() && !component().detailsShown; }));
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_jpd_idea_details")}) << "logged all the same";
    EXPECT_EQ(adapter->details(), nullptr);
    EXPECT_EQ(requestsTo(QStringLiteral("/rest/polaris/issues/get")), 0);
}

// Each request failing leaves its own part empty; the others show and the details still load.
TEST_F(IssueDetailsTest, ARequestThatFailsLeavesItsPartEmpty)
{
    // Pairs one request to fail with what the details must show without it. check gets details
    // that have loaded, so a failed request may not hold loaded() back.
    struct Case
    {
        const char *method;
        const char *path;
        std::function<void(JPDIssueDetails &)> check;
    };
    const Case cases[] = {
        {"POST", "/rest/polaris/issues/get",
         [](JPDIssueDetails &details) {
             EXPECT_TRUE(details.description().isEmpty());
             EXPECT_TRUE(details.comments().isEmpty());
             EXPECT_TRUE(details.noComments());
             // The tickets go missing with this request, while a failed delivery-data request, the
             // last case, takes only the parts and leaves both tickets.
             EXPECT_TRUE(details.delivery().value("tickets").toList().isEmpty());
             EXPECT_FALSE(details.groups().at(0).toMap().value("fields").toList().isEmpty()) << "the card's fields stay";
             EXPECT_EQ(details.history().size(), 2);
         }},
        {"POST", "/rest/gira/1/",
         [](JPDIssueDetails &details) {
             EXPECT_TRUE(details.history().isEmpty());
             EXPECT_EQ(details.comments().size(), 2);
         }},
        {"POST", "/gateway/api/graphql",
         [](JPDIssueDetails &details) {
             EXPECT_TRUE(details.insights().isEmpty());
             EXPECT_EQ(details.watcherCount(), 2);
         }},
        {"GET", "/rest/api/{version}/issue/PD-38/watchers",
         [](JPDIssueDetails &details) {
             EXPECT_EQ(details.watcherCount(), 0);
             EXPECT_FALSE(details.watching());
             EXPECT_EQ(details.comments().size(), 2);
         }},
        {"POST", "/rest/polaris/delivery-data/data",
         [](JPDIssueDetails &details) {
             EXPECT_TRUE(details.delivery().value("parts").toList().isEmpty());
             EXPECT_EQ(details.delivery().value("tickets").toList().size(), 2);
         }},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.path);
        // The fault lasts for one request, so it is used up by this opening and the next case
        // starts with the site answering normally.
        jira->addFault(one.method, QString::fromLatin1(one.path),
                       fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Internal error"))).times(1));
        JPDIssueDetails *details = open(QStringLiteral("PD-38"));
        ASSERT_TRUE(details);
        one.check(*details);
        details->close();
        // Every case opens the same idea on the same adapter. If the old details were still there,
        // open() would find their pointer at once and check the wrong object.
        ASSERT_TRUE(waitUntil([&] { return adapter->details() == nullptr && !component().detailsShown; }));
    }
}

// An unreadable delivery answer leaves its part empty rather than the details loading for ever.
TEST_F(IssueDetailsTest, AnUnreadableDeliveryAnswerStillLoads)
{
    // The answer is well-formed JSON of the wrong shape, so the failure comes while reading it and
    // not from the request, as in the cases above.
    jira->addFault("POST", QStringLiteral("/rest/polaris/delivery-data/data"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json("[1, 2]")).times(1));
    JPDIssueDetails *details = open(QStringLiteral("PD-35"));
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->delivery().value("parts").toList().isEmpty());
}

// A field saved while the details are open shows its new value there once the component has it.
TEST_F(IssueDetailsTest, TheOverviewFollowsTheComponentsCard)
{
    JPDIssueDetails *details = open(QStringLiteral("PD-38"));
    ASSERT_TRUE(details);
    // Goes through groups() anew on each call, so a wait on it sees rebuilt views. The word
    // "absent" tells a field shown in no group from one whose value is null.
    const auto fieldValue = [&](const QString &key) -> json::value {
        for (const QVariant &group : details->groups())
            for (const QVariant &view : group.toMap().value("fields").toList())
                if (view.value<JPDFieldView>().fieldRef.field->key == key)
                    return view.value<JPDFieldView>().rawValue.json;
        return json::value("absent");
    };
    model::jpd_fields::FieldPtr effort;
    for (const auto &field : component().projectFields)
        if (field->name == QStringLiteral("Effort"))
            effort = field;
    ASSERT_TRUE(effort);
    const QString key = effort->key.value_or(QString());
    ASSERT_NE(fieldValue(key), json::value("absent"));
    component().applySavedValue(QStringLiteral("PD-38"), effort, json::value(4.5));
    component().redraw();
    ASSERT_TRUE(waitUntil([&] { return fieldValue(key) == json::value(4.5); }));

    // A card gone from the shown cards is still found among all of them.
    adapter->search(QStringLiteral("zzz"));
    // With no card shown, the next value can reach the details only by way of the full list. It is
    // 2 and not 4.5 again, so the old value cannot end the wait.
    ASSERT_TRUE(waitUntil([&] { return component().cards.isEmpty(); }));
    component().applySavedValue(QStringLiteral("PD-38"), effort, json::value(2));
    component().redraw();
    ASSERT_TRUE(waitUntil([&] { return fieldValue(key) == json::value(2); }));
}

// The screen closes while every answer is held: the late answers touch nothing.
TEST_F(IssueDetailsTest, ClosedWithItsAnswersHeld)
{
    // All five faults share this hold, so one release() lets every answer go. The answers
    // themselves are the normal ones; only their time changes.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    for (const char *path : {"/rest/polaris/issues/get", "/rest/gira/1/", "/gateway/api/graphql", "/rest/polaris/delivery-data/data"})
        jira->addFault("POST", QString::fromLatin1(path), fake_jira::Fault::normal().heldBy(hold).times(1));
    jira->addFault("GET", QStringLiteral("/rest/api/{version}/issue/PD-38/watchers"), fake_jira::Fault::normal().heldBy(hold).times(1));
    // open() would not do here: it waits for loaded(), which cannot turn true while the answers
    // are held.
    adapter->openIdea(QStringLiteral("PD-38"));
    ASSERT_TRUE(waitUntil([&] { return adapter->details() != nullptr; }));
    QPointer<JPDIssueDetails> details = adapter->details();
    EXPECT_FALSE(details->loaded());
    EXPECT_EQ(details->watcherCount(), 0) << "no watchers while loading";
    EXPECT_FALSE(details->watching());
    // Makes sure a request has reached the site before the adapter goes; otherwise the test could
    // close with no answer held.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/rest/polaris/delivery-data/data")) > 0; }));
    // The component may outlive the adapter until the held answers are in, so it is watched on its
    // own and its end is awaited only after the release. The local name hides the fixture's
    // component().
    QPointer<QObject> component(adapter->bloc());
    adapter.reset();
    EXPECT_TRUE(details.isNull());
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    // Runs whatever is still queued, so that a late answer acting on a destroyed object would do
    // so within this test.
    QCoreApplication::processEvents();
}

} // namespace issue_details_test
