#include "../project_mode_view_screen/project_app_flow_test.h"

#include "support/await.h"
#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/discovery_routes.h"

#include "qml/loaded_view.h"
#include "screens/jira_product_discovery_screen/field_widget/jira_product_discovery_field_factory.h"

#include <boost/json.hpp>

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using testing_support::waitUntil;

namespace {

// The road by taps on the fake Cloud site: signed in, Projects, the discovery project PD,
// a view picked; the app started again opens PD on that view.
class DiscoveryFlowTest : public ProjectAppFlowTest
{
protected:
    DiscoveryFlowTest()
    {
        useCloud();
        windowSize = QSize(400, 800);
        project = fake_jira::DiscoveryRoutes::install(site, 40);
    }

    /// The PUT bodies the site received for the idea.
    QList<boost::json::value> edits(const QString &ideaKey) const
    {
        QList<boost::json::value> bodies;
        for (const auto &request : site.requestsTo(QStringLiteral("/rest/api/2/issue/") + ideaKey))
            if (request.method == "PUT")
                bodies << boost::json::parse(request.body.toStdString());
        return bodies;
    }

    /// The named item inside the card of the idea, once it stands still.
    QQuickItem *inCard(int card, const QString &name)
    {
        QQuickItem *shown = topStillItem(QStringLiteral("jpdCard_%1").arg(card));
        QQuickItem *found = shown ? findItem(shown, name) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }

    /// The row of the named entry in a list property of the screen's object of that name.
    int rowOf(const char *object, const char *list, const QString &name, const char *member = "name") const
    {
        QObject *found = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QString::fromLatin1(object));
        const QVariantList rows = found ? found->property(list).toList() : QVariantList();
        for (int row = 0; row < rows.size(); ++row)
            if (rows[row].toMap().value(QString::fromLatin1(member)).toString() == name)
                return row;
        return -1;
    }

    /// The keys of a member of the first view as the site holds it.
    QStringList storedKeys(const char *member) const
    {
        QStringList keys;
        const boost::json::value &stored = project->viewsets.at(0).at("views").at(0).at(member);
        for (const boost::json::value &entry : stored.is_array() ? stored.as_array() : boost::json::array{stored}) {
            const boost::json::value &field = entry.is_object() && entry.as_object().contains("field") ? entry.at("field") : entry;
            if (field.is_object())
                keys << QString::fromStdString(std::string(field.at("key").as_string()));
        }
        return keys;
    }

    /// Signed in, Projects, PD: its 35 ideas shown.
    void openDiscoveryProject()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
        tap(QStringLiteral("projectRow_others_PD"));
        ASSERT_TRUE(waitForItem(QStringLiteral("jpd")));
        ASSERT_TRUE(waitUntil([&] { return cardCount() == 35; })) << cardCount();
    }

    std::shared_ptr<fake_jira::DiscoveryProject> project;

    QString heading() const
    {
        QQuickItem *title = shownItem(QStringLiteral("jpdHeading"));
        return title ? title->property("text").toString() : QString();
    }

    /// Whether the idea details' panel has slid in all the way.
    bool detailsOpen() const
    {
        QObject *panel = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("ideaDetails"));
        return panel && panel->property("opened").toBool();
    }

    /// Whether the popup holding the item stands fully shown (its fade-in over).
    bool popupOpen(const QString &name) const
    {
        for (QQuickItem *item = shownItem(name); item; item = item->parentItem())
            if (item->inherits("QQuickPopupItem"))
                return item->opacity() == 1.0;
        return false;
    }

    /// The rows of the list shown; 0 when the view shows no idea.
    int cardCount() const
    {
        if (shownItem(QStringLiteral("jpdEmpty")))
            return 0;
        QQuickItem *cards = shownItem(QStringLiteral("jpdCards"));
        return cards ? cards->property("count").toInt() : -1;
    }

    /// The app as a person starts it again: the same stored account, preferences and database,
    /// a new engine and scope.
    void startAgain()
    {
        view.reset();
        mainApp.reset();
        AppStores kept = scope->stores;
        scope.reset();
        scope.emplace(QStringLiteral("Trelliq"), TileTemplates{}, kept);
        again.emplace();
        QObject::connect(&*again, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                qmlWarnings << warning.toString();
        });
        scope->attach(*again);
        mainApp = std::make_unique<MainApp>(FlavorConfig{QStringLiteral("trelliq")}, QStringLiteral("en"), *scope->app,
                                            scope->components->get<AppBloc>(),
                                            scope->components->get<LanguageBloc>(), scope->app->navigator(), [] {});
        view.emplace(*again, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(windowSize);
        ASSERT_TRUE(view->show());
        mainApp->initState();
    }

    void TearDown() override
    {
        AppFlowTest::TearDown();
        again.reset();
    }

    std::optional<QQmlEngine> again;
};

TEST_F(DiscoveryFlowTest, ProjectsOpenADiscoveryProjectThatReopensOnThePickedView)
{
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());
    EXPECT_EQ(heading(), QStringLiteral("All ideas"));

    tap(QStringLiteral("jpdViewsButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdViewRow_3")));
    // A board at the top of a set is not shown here yet: its row does nothing.
    EXPECT_FALSE(shownItem(QStringLiteral("jpdViewRow_1"))->isEnabled());
    tap(QStringLiteral("jpdViewRow_3"));
    ASSERT_TRUE(waitUntil([&] { return heading() == QStringLiteral("Next up"); })) << heading().toStdString();

    startAgain();
    ASSERT_TRUE(waitForItem(QStringLiteral("jpd")));
    ASSERT_TRUE(waitUntil([&] { return heading() == QStringLiteral("Next up"); })) << heading().toStdString();
    // The view's own filters: the roadmap's "Next" (n % 3 == 1, n % 5 != 0), Impact above 2.
    int nextUp = 0;
    for (int n = 1; n <= 40; ++n)
        nextUp += n % 8 != 0 && n % 3 == 1 && n % 5 >= 2;
    EXPECT_TRUE(waitUntil([&] { return cardCount() == nextUp; })) << cardCount();
}

// Projects, PD, the Filter chip, a field and one of its options, Done: the page shows only the
// ideas of that option; a rating filter by its radio buttons; Clear All and the close button.
TEST_F(DiscoveryFlowTest, TheFilterSheetNarrowsTheIdeasShown)
{
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());

    tap(QStringLiteral("jpdChip_filter"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterSheet")));
    // The sheet's scene once it stands open, not while it slides in.
    ASSERT_TRUE(topStillItem(QStringLiteral("filterSheetClose")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("filterSheet")); }));
    expectScene(QStringLiteral("filter-fields"));
    EXPECT_FALSE(shownItem(QStringLiteral("filterSheetTitle"))) << "a phone shows the close button alone";
    // The fields by name: Assignee, Creator, Effort, Goals, Impact, Labels, Reporter, Roadmap, ...
    tap(QStringLiteral("filterField_7"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterCheck_0")));
    tap(QStringLiteral("filterCheck_0"));
    tap(QStringLiteral("filterDone"));
    // Ideas on the roadmap's "Now": n % 3 == 0 and n % 5 != 0, archived ones (n % 8 == 0) aside.
    int now = 0;
    for (int n = 1; n <= 40; ++n)
        now += n % 3 == 0 && n % 5 != 0 && n % 8 != 0;
    ASSERT_TRUE(waitUntil([&] { return cardCount() == now; })) << cardCount();
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_0")));
    ASSERT_TRUE(topStillItem(QStringLiteral("filterRow_0")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("filterSheet")); }));
    expectScene(QStringLiteral("filter-chosen"));

    // A second filter by its radio buttons: Impact "greater than", then a tap on the row of
    // "is" (0, which no idea has), Done: nothing shows; Clear All shows every idea again.
    tap(QStringLiteral("filterField_4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRadio_2")));
    tap(QStringLiteral("filterRadio_2"));
    EXPECT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("filterRadio_2"))->property("checked").toBool(); }));
    tap(QStringLiteral("filterChoice_0"));
    EXPECT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("filterRadio_0"))->property("checked").toBool(); }));
    EXPECT_FALSE(shownItem(QStringLiteral("filterRadio_2"))->property("checked").toBool());
    tap(QStringLiteral("filterDone"));
    ASSERT_TRUE(waitUntil([&] { return cardCount() == 0; })) << cardCount();
    tap(QStringLiteral("filterClearAll"));
    ASSERT_TRUE(waitUntil([&] { return cardCount() == 35; })) << cardCount();
    tap(QStringLiteral("filterSheetClose"));
    EXPECT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("filterSheet")); }));
    EXPECT_EQ(cardCount(), 35);
}

// Projects, PD, a view picked, a card tapped: the idea opens over the screen with its key and
// summary; closing it leaves the card marked as the opened one.
TEST_F(DiscoveryFlowTest, ATappedCardOpensItsIdeaAndClosesBackToTheList)
{
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());
    tap(QStringLiteral("jpdViewsButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdViewRow_3")));
    tap(QStringLiteral("jpdViewRow_3"));
    ASSERT_TRUE(waitUntil([&] { return heading() == QStringLiteral("Next up"); })) << heading().toStdString();
    ASSERT_TRUE(waitUntil([&] { return cardCount() > 0; }));
    QObject *picker = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdViewPicker"));
    ASSERT_TRUE(picker);
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); })) << "the picker has closed";
    expectScene(QStringLiteral("next-up"));

    // Outside the fields' own taps: the card's stripe.
    QQuickItem *card = topStillItem(QStringLiteral("jpdCard_0"));
    ASSERT_TRUE(card);
    tap(findItem(card, QStringLiteral("cardStripe")));
    ASSERT_TRUE(waitForItem(QStringLiteral("ideaGroup_2")));
    ASSERT_TRUE(waitUntil([&] { return detailsOpen(); }));
    QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
    ASSERT_TRUE(adapter);
    const QString opened = adapter->property("openedIdeaKey").toString();
    EXPECT_TRUE(opened.startsWith(QStringLiteral("PD-"))) << opened.toStdString();
    EXPECT_EQ(shownItem(QStringLiteral("ideaDetailsKey"))->property("text").toString(), opened);
    EXPECT_FALSE(shownItem(QStringLiteral("ideaDetailsSummary"))->property("text").toString().isEmpty()) << "the idea's summary";
    EXPECT_FALSE(shownItem(QStringLiteral("ideaDetailsClose"))) << "a phone closes by its back arrow";
    expectScene(QStringLiteral("idea-open"));
    tap(QStringLiteral("ideaDetailsBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("ideaDetails")); }));
    EXPECT_TRUE(shownItem(QStringLiteral("jpdCards")));
    EXPECT_TRUE(adapter->property("rows").toList().first().toMap().value(QStringLiteral("opened")).toBool());
}

// The road by taps: a card opens its idea; a yes/no field toggled in the details saves on the
// site and shows its new value there; a group folds; Insights shows the idea's insights; back.
TEST_F(DiscoveryFlowTest, AnIdeasDetailsEditAFieldFoldAGroupAndShowItsInsights)
{
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());
    QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
    ASSERT_TRUE(adapter);
    QQuickItem *card = topStillItem(QStringLiteral("jpdCard_0"));
    ASSERT_TRUE(card);
    tap(findItem(card, QStringLiteral("cardStripe")));
    ASSERT_TRUE(waitForItem(QStringLiteral("ideaGroup_2")));
    ASSERT_TRUE(waitUntil([&] { return detailsOpen(); }));
    const QString idea = adapter->property("openedIdeaKey").toString();
    boost::json::value *stored = nullptr;
    for (auto &entry : project->ideas)
        if (entry.at("key") == boost::json::value(idea.toStdString()))
            stored = &entry.as_object()["fields"].as_object()["customfield_10108"];
    ASSERT_TRUE(stored && stored->is_bool());
    const bool before = stored->as_bool();

    QObject *details = adapter->property("details").value<QObject *>();
    ASSERT_TRUE(details);

    // The first group folds at a tap on its header.
    QQuickItem *pinned = topStillItem(QStringLiteral("ideaGroup_0"));
    ASSERT_TRUE(pinned);
    const qreal open = pinned->height();
    tap(findItem(pinned, QStringLiteral("ideaGroupChevron")));
    ASSERT_TRUE(waitUntil([&] { return pinned->height() < open; }));
    EXPECT_FALSE(details->property("expanded").toList().at(0).toBool());

    // The yes/no field stands among the available fields, further down the details.
    for (int drag = 0; drag < 10 && !topShownItem(QStringLiteral("jpdBooleanBox")); ++drag)
        dragBy(QStringLiteral("ideaDetailsBody"), -250, 200);
    QQuickItem *box = topStillItem(QStringLiteral("jpdBooleanBox"));
    ASSERT_TRUE(box);
    tap(box);
    ASSERT_TRUE(waitUntil([&] { return edits(idea).size() == 1; }));
    EXPECT_EQ(edits(idea).first(), boost::json::parse(before ? R"({"fields":{"customfield_10108":0}})"
                                                             : R"({"fields":{"customfield_10108":1}})"));
    EXPECT_FALSE(stored->is_bool() && stored->as_bool() == before) << "the site holds the change";
    EXPECT_TRUE(waitUntil([&] {
        for (const QVariant &view : details->property("groups").toList().at(2).toMap().value(QStringLiteral("fields")).toList())
            if (view.value<JPDFieldView>().fieldRef.field->key == QStringLiteral("customfield_10108"))
                return view.value<JPDFieldView>().rawValue.json.is_number()
                       && view.value<JPDFieldView>().rawValue.json.to_number<double>() == (before ? 0 : 1);
        return false;
    })) << "the details show the saved value";

    tap(QStringLiteral("ideaSection_insights"));
    ASSERT_TRUE(waitUntil([&] { return details->property("section").toInt() == 2; }));
    const int insights = details->property("insights").toList().size();
    ASSERT_TRUE(waitForItem(insights > 0 ? QStringLiteral("ideaInsight_0") : QStringLiteral("ideaInsightsEmpty")));
    tap(QStringLiteral("ideaDetailsBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("ideaDetails")); }));
    EXPECT_TRUE(shownItem(QStringLiteral("jpdCards")));
}

// The first view shows the yes/no and interval fields too: on a card, More, the box tapped saves
// the flipped value, the interval's day picked saves it, and neither opens the idea.
TEST_F(DiscoveryFlowTest, ACardsYesNoAndIntervalFieldsSaveOnTheSite)
{
    auto &fields = project->viewsets.at(0).at("views").at(0).as_object()["fields"].as_array();
    for (const char *key : {"customfield_10108", "customfield_10107"})
        fields.push_back(boost::json::object{{"key", key}, {"__typename", "PolarisIdeaField"}});
    // The day picker opens on today's month.
    scope->clock.setNowMs(QDateTime(QDate(2024, 3, 10), QTime(12, 0)).toMSecsSinceEpoch());
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());
    QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
    ASSERT_TRUE(adapter);
    const QString idea = adapter->property("rows").toList().first().toMap().value(QStringLiteral("key")).toString();
    const boost::json::value *stored = nullptr;
    for (const auto &entry : project->ideas)
        if (entry.at("key") == boost::json::value(idea.toStdString()))
            stored = &entry.at("fields").at("customfield_10108");
    ASSERT_TRUE(stored && stored->is_bool());
    const bool before = stored->as_bool();

    tap(QStringLiteral("cardToggle_") + idea);
    ASSERT_TRUE(waitUntil([&] { return inCard(0, QStringLiteral("jpdBooleanBox")) != nullptr; }));
    tap(inCard(0, QStringLiteral("jpdBooleanBox")));
    ASSERT_TRUE(waitUntil([&] { return edits(idea).size() == 1; }));
    EXPECT_EQ(edits(idea).first(), boost::json::parse(before ? R"({"fields":{"customfield_10108":0}})"
                                                             : R"({"fields":{"customfield_10108":1}})"));
    ASSERT_TRUE(waitUntil([&] { return inCard(0, QStringLiteral("jpdBooleanBox")) != nullptr; }));
    EXPECT_TRUE(adapter->property("openedIdeaKey").toString().isEmpty()) << "the field's tap is not the card's";

    tap(inCard(0, QStringLiteral("jpdIntervalButton")));
    const QString today = QDateTime::fromMSecsSinceEpoch(scope->clock.nowMs()).date().toString(Qt::ISODate);
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdDay_") + today));
    // A redraw while it is open (an emptied search remakes the cards) leaves the dialog open.
    QPointer<QQuickItem> card = topStillItem(QStringLiteral("jpdCard_0"));
    ASSERT_TRUE(card);
    ASSERT_TRUE(QMetaObject::invokeMethod(adapter, "search", Q_ARG(QString, QString())));
    ASSERT_TRUE(waitUntil([&] { return card.isNull(); })) << "the cards were remade";
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdDay_") + today));
    tap(topStillItem(QStringLiteral("jpdDay_") + today));
    tap(QStringLiteral("jpdIntervalOk"));
    ASSERT_TRUE(waitUntil([&] { return edits(idea).size() == 2; }));
    const boost::json::value sent = edits(idea).last().at("fields").at("customfield_10107");
    ASSERT_TRUE(sent.is_string());
    EXPECT_EQ(boost::json::parse(sent.get_string()),
              (boost::json::object{{"start", today.toStdString()}, {"end", today.toStdString()}}));
    EXPECT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("jpdIntervalDialog")); }));
    EXPECT_TRUE(adapter->property("openedIdeaKey").toString().isEmpty());
    EXPECT_FALSE(shownItem(QStringLiteral("dialogSubmit")));
}

// The chips' sheets change the view on the site: Sort adds Status, turns it and clears all, Group by makes lanes of the
// Roadmap, Fields switches Effort on and drags it up; the app started again shows that view.
TEST_F(DiscoveryFlowTest, TheSortGroupByAndFieldsSheetsSaveTheView)
{
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());

    tap(QStringLiteral("jpdChip_sort"));
    ASSERT_TRUE(waitForItem(QStringLiteral("sorterName_0")));
    ASSERT_TRUE(topStillItem(QStringLiteral("sortSheetSearchMore")));
    type(QStringLiteral("sortSheetSearchMore"), QStringLiteral("status"));
    ASSERT_TRUE(waitUntil([&] { return rowOf("sortController", "fields", QStringLiteral("Status")) == 0; }));
    tap(topStillItem(QStringLiteral("sortField_0")));
    ASSERT_TRUE(waitUntil([&] { return storedKeys("sort") == QStringList({"customfield_10100", "status"}); }))
        << storedKeys("sort").join(',').toStdString();
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("sorterName_1")); }));
    expectScene(QStringLiteral("sort-chosen"));
    // Status turned descending.
    tap(QStringLiteral("sorterDirection_1"));
    ASSERT_TRUE(waitUntil([&] {
        const auto &sort = project->viewsets.at(0).at("views").at(0).at("sort").as_array();
        return sort.size() == 2 && sort.at(1).at("order") == boost::json::value("DESC");
    }));
    // Clear All: no sorter, the sheet back to its first look.
    tap(QStringLiteral("sortClearAll"));
    ASSERT_TRUE(waitUntil([&] { return storedKeys("sort").isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("sorterName_0")); }));
    expectScene(QStringLiteral("sort-cleared"));
    tap(QStringLiteral("jpdSheetClose"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("sortSheetSearch")); }));

    tap(QStringLiteral("jpdChip_groupBy"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByField_0")));
    ASSERT_TRUE(topStillItem(QStringLiteral("groupBySheetSearch")));
    type(QStringLiteral("groupBySheetSearch"), QStringLiteral("roadmap"));
    ASSERT_TRUE(waitUntil([&] { return rowOf("groupByController", "fields", QStringLiteral("Roadmap")) == 0; }));
    tap(topStillItem(QStringLiteral("groupByField_0")));
    ASSERT_TRUE(waitUntil([&] { return storedKeys("verticalGroupBy") == QStringList({"customfield_10103"}); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByChosen")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("groupByChosen")); }));
    expectScene(QStringLiteral("group-by-chosen"));
    tap(QStringLiteral("jpdSheetClose"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("groupByChosen")); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdLane_0")));

    tap(QStringLiteral("jpdChip_fields"));
    ASSERT_TRUE(waitForItem(QStringLiteral("fieldsViewRow_4")));
    ASSERT_TRUE(topStillItem(QStringLiteral("fieldsSheetSearch")));
    type(QStringLiteral("fieldsSheetSearch"), QStringLiteral("effort"));
    ASSERT_TRUE(waitUntil([&] { return rowOf("fieldsController", "availableRows", QStringLiteral("Effort")) == 0; }));
    tap(topStillItem(QStringLiteral("fieldsAvailableSwitch_0")));
    ASSERT_TRUE(waitUntil([&] { return storedKeys("fields").size() == 6; }));
    // While the search stands the switched row keeps its place, showing its new state.
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("fieldsAvailableSwitch_0"))->property("checked").toBool(); }));
    expectScene(QStringLiteral("fields-searched"));
    shownItem(QStringLiteral("fieldsSheetSearch"))->forceActiveFocus();
    for (int n = 0; n < 6; ++n)
        QTest::keyClick(view->window(), Qt::Key_Backspace);
    ASSERT_TRUE(waitForItem(QStringLiteral("fieldsDragHandle_5")));
    ASSERT_TRUE(topStillItem(QStringLiteral("fieldsDragHandle_5")));
    // Up by three rows: Effort between Status and Impact.
    dragBy(QStringLiteral("fieldsDragHandle_5"), -150);
    const QStringList dragged{"summary", "status", "customfield_10101", "customfield_10100", "customfield_10103", "labels"};
    ASSERT_TRUE(waitUntil([&] { return storedKeys("fields") == dragged; })) << storedKeys("fields").join(',').toStdString();
    ASSERT_TRUE(topStillItem(QStringLiteral("fieldsDragHandle_2")));
    expectScene(QStringLiteral("fields-dragged"));
    tap(QStringLiteral("jpdSheetClose"));

    startAgain();
    ASSERT_TRUE(waitForItem(QStringLiteral("jpd")));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdLane_0")));
    QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
    ASSERT_TRUE(adapter);
    QStringList chips;
    for (const QVariant &chip : adapter->property("chips").toList())
        chips << chip.toMap().value(QStringLiteral("label")).toString() + QLatin1Char('/') +
                     chip.toMap().value(QStringLiteral("count")).toString();
    EXPECT_EQ(chips, QStringList({"Filter/0", "Sort/0", "Fields/6", "Group by Roadmap/0"}));
}

} // namespace

// A card's Roadmap chip opens the field's edit sheet; "Later" chosen and Done: the site holds it,
// the sheet closes and the card shows the new option.
TEST_F(DiscoveryFlowTest, AnIdeasFieldIsEditedInItsSheetAndTheCardShowsTheSavedValue)
{
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());
    QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
    ASSERT_TRUE(adapter);
    const QString idea = adapter->property("rows").toList().first().toMap().value(QStringLiteral("key")).toString();
    // The Roadmap is not pinned: the card shows it once opened.
    tap(QStringLiteral("cardToggle_") + idea);
    ASSERT_TRUE(waitUntil([&] {
        return inCard(0, QStringLiteral("jpdSelectChip")) != nullptr || inCard(0, QStringLiteral("jpdSelectEmpty")) != nullptr;
    }));
    QQuickItem *chip = inCard(0, QStringLiteral("jpdSelectChip"));
    tap(chip ? chip : inCard(0, QStringLiteral("jpdSelectEmpty")));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdEditRows")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("jpdEditRows")); }));
    EXPECT_EQ(shownItem(QStringLiteral("jpdEditTitle"))->property("text").toString(), QStringLiteral("UPDATE Roadmap for ") + idea);
    expectScene(QStringLiteral("edit-select"));
    const int later = rowOf("editController", "rows", QStringLiteral("Later"), "text");
    ASSERT_GE(later, 0);
    tap(topStillItem(QStringLiteral("jpdEditRow_%1").arg(later)));
    tap(QStringLiteral("jpdEditDone"));
    ASSERT_TRUE(waitUntil([&] { return edits(idea).size() == 1; }));
    EXPECT_EQ(edits(idea).first(), boost::json::parse(R"({"fields":{"customfield_10103":{"id":"10212","value":"Later"}}})"));
    EXPECT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("jpdEditRows")); }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *shown = inCard(0, QStringLiteral("jpdSelectChip"));
        return shown && shown->property("text").toString() == QStringLiteral("Later");
    }));
    EXPECT_TRUE(adapter->property("openedIdeaKey").toString().isEmpty()) << "the field's tap is not the card's";
}

// The view picker's pencil renames the shown view on the site; its "Create a view" menu makes a
// board, which the picker then lists.
TEST_F(DiscoveryFlowTest, ThePickerRenamesTheShownViewAndCreatesABoard)
{
    ASSERT_NO_FATAL_FAILURE(openDiscoveryProject());
    tap(QStringLiteral("jpdViewsButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdViewRename_0")));
    tap(topStillItem(QStringLiteral("jpdViewRename_0")));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdRenameInput")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("jpdRenameInput")); }));
    EXPECT_EQ(shownItem(QStringLiteral("jpdRenameInput"))->property("text").toString(), QStringLiteral("All ideas"));
    QObject *picker = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdViewPicker"));
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); })) << "the picker has closed";
    expectScene(QStringLiteral("rename"));
    shownItem(QStringLiteral("jpdRenameInput"))->setProperty("text", QString());
    EXPECT_FALSE(shownItem(QStringLiteral("jpdRenameUpdate"))->isEnabled()) << "no blank name";
    type(QStringLiteral("jpdRenameInput"), QStringLiteral("Every idea"));
    tap(QStringLiteral("jpdRenameUpdate"));
    ASSERT_TRUE(waitUntil([&] { return heading() == QStringLiteral("Every idea"); })) << heading().toStdString();
    ASSERT_TRUE(waitUntil([&] { return project->viewsets.at(0).at("views").at(0).at("name") == boost::json::value("Every idea"); }));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("jpdRenameInput")); })) << "the sheet has closed";

    tap(QStringLiteral("jpdViewsButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdCreateView")));
    tap(topStillItem(QStringLiteral("jpdCreateView")));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdNewView_board")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("jpdNewView_board")); }));
    expectScene(QStringLiteral("new-view-menu"));
    tap(topStillItem(QStringLiteral("jpdNewView_board")));
    ASSERT_TRUE(waitUntil([&] { return rowOf("jpdAdapter", "views", QStringLiteral("New View")) >= 0; }));
    const auto &views = project->viewsets.at(0).at("views").as_array();
    EXPECT_EQ(views.back().at("name"), boost::json::value("New View"));
    EXPECT_EQ(views.back().at("visualizationType"), boost::json::value("BOARD"));
}
