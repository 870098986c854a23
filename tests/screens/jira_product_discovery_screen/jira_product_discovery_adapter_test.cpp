/*
 * Runs the discovery page's adapter against a fake site and checks what it offers the screen: the
 * kind of page, the heading, the view picker, the phone's rows and the wide table. make() builds
 * the services and the adapter and loads the project; close() destroys the adapter and waits for
 * its component to go. The project is read while loading, so a test that needs other data calls
 * close(), edits jira->discovery() and calls make() again. After an action that starts work,
 * idle() has to return before the results are read.
 */
#include "discovery_site.h"

#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include "support/await.h"
#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/fault.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

// Reads one entry of every row as text, so that a column can be compared with a list of strings. A
// bool becomes "true" or "false" and a missing entry an empty string, which keeps positions
// aligned with the rows.
QStringList field(const QVariantList &rows, const char *name)
{
    QStringList values;
    for (const QVariant &row : rows)
        values << row.toMap().value(QString::fromLatin1(name)).toString();
    return values;
}

// The discovery page's adapter over its own component on the fake Cloud site.
class JiraProductDiscoveryAdapterTest : public DiscoverySite
{
protected:
    void SetUp() override
    {
        DiscoverySite::SetUp();
        make();
    }

    // The adapter is built from the services, so they come first, and its properties are set
    // before start(), which loads by them. A failed assertion here returns from make() only; the
    // calling test goes on.
    void make(const QString &title = QStringLiteral("Product Ideas"))
    {
        services.emplace(JpdServices{*api, preferences, toasts, clock, nullptr, &dialogs});
        adapter.emplace(*services);
        adapter->setProperty("projectId", double(projectId));
        adapter->setProperty("title", title);
        adapter->start();
        ASSERT_TRUE(idle());
    }

    void TearDown() override { close(); }

    // The component can live on for a while after the adapter, so its pointer is taken before the
    // reset and awaited after it. Without an adapter the pointer is null and the wait ends at
    // once, so a second call does no harm.
    void close()
    {
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    bool idle()
    {
        // Lets an action that was just posted begin. Without this pass runningCount() could still
        // be 0 and the wait would end before the work had started.
        QCoreApplication::processEvents();
        return waitUntil([&] { return adapter->bloc()->runningCount() == 0; });
    }

    std::optional<JpdServices> services;
    std::optional<JiraProductDiscoveryAdapter> adapter;
};

TEST_F(JiraProductDiscoveryAdapterTest, ALoadedProjectShowsItsViewItsCardsAndThePicker)
{
    EXPECT_EQ(adapter->kind(), QStringLiteral("Loaded"));
    EXPECT_EQ(adapter->heading(), QStringLiteral("All ideas"));
    EXPECT_EQ(adapter->cards().size(), 35);
    EXPECT_EQ(adapter->cards().first().toMap(),
              (QVariantMap{{"key", "PD-39"}, {"summary", "Keyboard shortcuts (4)"}}))
        << "the view sorts by Impact, highest first";
    // Other tests rely on these positions: entry 1 is Roadmap, which cannot be opened, and entry 4
    // is Archived ideas, which can.
    const QVariantList views = adapter->views();
    EXPECT_EQ(field(views, "name"), QStringList({"All ideas", "Roadmap", "Impact vs effort", "Next up", "Archived ideas",
                                                 "Quarter timeline"}));
    EXPECT_EQ(field(views, "section"), QStringList({"Ideas", "Ideas", "Ideas", "Planning", "Planning", "Delivery"}));
    // Top-level views of other kinds are listed as coming; a section's open whatever their kind.
    EXPECT_EQ(field(views, "available"), QStringList({"true", "false", "false", "true", "true", "false"}));
    EXPECT_EQ(field(views, "current"), QStringList({"true", "false", "false", "false", "false", "false"}));
    // A list view's label keeps its blank; the other kinds are dimmed and say they are coming.
    EXPECT_EQ(field(views, "label"), QStringList({"All ideas ", "Roadmap (coming soon)", "Impact vs effort (coming soon)",
                                                  "Next up ", "Archived ideas ", "Quarter timeline (coming soon)"}));
    EXPECT_EQ(field(views, "dimmed"), QStringList({"false", "true", "true", "false", "false", "true"}));
    EXPECT_TRUE(adapter->message().isEmpty());
}

TEST_F(JiraProductDiscoveryAdapterTest, ASectionsViewsOpenWhateverTheirKind)
{
    close();
    // This is the second view of the first section, Archived ideas. In the picker's flat list it
    // is entry 4: three top-level views come first, then the section's Next up at 3.
    auto &section = jira->discovery()->viewsets.at(0).at("viewsets").at(0).at("views").at(1).as_object();
    section["visualizationType"] = "BOARD";
    make();
    EXPECT_EQ(field(adapter->views(), "available"), QStringList({"true", "false", "false", "true", "true", "false"}));
    EXPECT_EQ(field(adapter->views(), "dimmed").at(4), QStringLiteral("true")) << "dimmed, yet it opens";
    EXPECT_EQ(field(adapter->views(), "label").at(4), QStringLiteral("Archived ideas (coming soon)"));
    adapter->changeView(adapter->views().at(4).toMap().value("id").toString());
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->heading(), QStringLiteral("Archived ideas"));
}

TEST_F(JiraProductDiscoveryAdapterTest, APickerEntryShowsItsEmojiWhenItReadsAsOne)
{
    close();
    auto &views = jira->discovery()->viewsets.at(0).at("views").as_array();
    // The text is read as a hexadecimal code point, so 1f680 becomes U+1F680. The next entry's zz
    // is no such number and gives an empty string, not an error.
    views.at(0).as_object()["emoji"] = "1f680";
    views.at(1).as_object()["emoji"] = "zz";
    make();
    EXPECT_EQ(field(adapter->views(), "emoji").mid(0, 3), QStringList({QString::fromUtf8("\U0001F680"), "", ""}));
}

TEST_F(JiraProductDiscoveryAdapterTest, PickingAViewShowsItAndAnUnavailableOneDoesNothing)
{
    adapter->changeView(adapter->views().at(1).toMap().value("id").toString());
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->heading(), QStringLiteral("All ideas"));
    // Two optionals are nested: the outer is empty when the wait gives no result, the inner when
    // no view is stored. value_or makes them one, and it must be empty, as a view that did not
    // open may not be remembered.
    EXPECT_FALSE(testing_support::await(preferences.getJpdSelectedView(projectId)).value_or(std::nullopt));

    const QString archived = adapter->views().at(4).toMap().value("id").toString();
    adapter->changeView(archived);
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->heading(), QStringLiteral("Archived ideas"));
    EXPECT_EQ(field(adapter->cards(), "key"), QStringList({"PD-8", "PD-16", "PD-24", "PD-32", "PD-40"}));
    // indexOf gives the first match, so 4 also shows that no earlier entry is still marked as
    // current.
    EXPECT_EQ(field(adapter->views(), "current").indexOf("true"), 4);
    EXPECT_EQ(testing_support::await(preferences.getJpdSelectedView(projectId)).value_or(std::nullopt),
              std::optional<QString>(archived));
}

TEST_F(JiraProductDiscoveryAdapterTest, SearchNarrowsTheCardsAndAnEmptyViewIsItsOwnKind)
{
    adapter->search(QStringLiteral("offline"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(field(adapter->cards(), "key"), QStringList({"PD-31", "PD-21", "PD-11", "PD-1"}))
        << "equal Impact: the later rank first, as the view sorts descending";
    adapter->search(QStringLiteral("nothing like this"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->kind(), QStringLiteral("Empty"));
    EXPECT_TRUE(adapter->cards().isEmpty());
}

TEST_F(JiraProductDiscoveryAdapterTest, AFailureSaysSoAndRetryLoads)
{
    close();
    jira->discovery()->failingOperations << QStringLiteral("jira_polaris_ProjectQuery_reduced");
    make();
    EXPECT_EQ(adapter->kind(), QStringLiteral("Failed"));
    EXPECT_EQ(adapter->message(), JiraProductDiscoveryBloc::loadFailedMessage);
    // The heading is the view's name, else the title, else the product's name. No view has loaded
    // here, so the title given by make() shows; the next test leaves the title empty too.
    EXPECT_EQ(adapter->heading(), QStringLiteral("Product Ideas"));
    EXPECT_TRUE(adapter->views().isEmpty());
    // The operation fails for as long as it is listed, so the list must be cleared before retry()
    // for the second load to succeed.
    jira->discovery()->failingOperations.clear();
    adapter->retry();
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->kind(), QStringLiteral("Loaded"));
    EXPECT_EQ(adapter->heading(), QStringLiteral("All ideas"));
}

TEST_F(JiraProductDiscoveryAdapterTest, WithoutTitleOrViewTheHeadingIsTheProductsName)
{
    close();
    jira->discovery()->failingOperations << QStringLiteral("jira_polaris_ProjectQuery_reduced");
    make(QString());
    EXPECT_EQ(adapter->heading(), QStringLiteral("Jira Product Discovery"));
}

/// Groups the first view ("All ideas") by the Roadmap field before the project loads.
void groupFirstViewByRoadmap(fake_jira::DiscoveryProject &project)
{
    // Changes the fake project in place, so it has to run between close() and make(); a project
    // already loaded would not show it.
    auto &view = project.viewsets.at(0).at("views").at(0).as_object();
    view["verticalGroupBy"] = boost::json::object{{"key", "customfield_10103"}, {"__typename", "PolarisIdeaField"}};
}

QStringList kinds(const QVariantList &rows)
{
    return field(rows, "kind");
}

TEST_F(JiraProductDiscoveryAdapterTest, WithoutLanesThePhoneListsTheCardsAndTheCounterCountsThem)
{
    EXPECT_EQ(adapter->rows().size(), 35);
    EXPECT_EQ(kinds(adapter->rows()).count("card"), 35);
    const QVariantMap first = adapter->rows().first().toMap();
    EXPECT_EQ(first.value("key"), QStringLiteral("PD-39"));
    // -1 marks a row that belongs to no lane; with lanes, the rows carry the lane's index, counted
    // from 0.
    EXPECT_EQ(first.value("lane"), -1);
    EXPECT_EQ(first.value("toggleText"), QStringLiteral("More"));
    EXPECT_EQ(adapter->itemCount(), 35);
    EXPECT_EQ(adapter->counterText(), QStringLiteral("1 of 35"));
    // The report is an index from 0 and the counter a position from 1, so row 9 reads as 10 of 35.
    adapter->reportLowestVisibleRow(9);
    EXPECT_EQ(adapter->counterText(), QStringLiteral("10 of 35"));
    adapter->reportLowestVisibleRow(-1);
    EXPECT_EQ(adapter->counterText(), QStringLiteral("10 of 35")) << "no report keeps the index";

    // A card's fields are those of the view, each drawn by the view of its kind.
    QStringList names;
    for (const QVariant &view : first.value("fields").toList())
        names << view.value<JPDFieldView>().viewName;
    EXPECT_FALSE(names.isEmpty());
    EXPECT_TRUE(names.contains("JPDSummaryFieldWidget")) << names.join(",").toStdString();

    EXPECT_EQ(first.value("pinned").toInt(), 3) << "the project's cards pin three fields";
    EXPECT_EQ(names.size(), 3) << "only the pinned fields while collapsed";
    adapter->toggleCard("PD-39");
    EXPECT_TRUE(adapter->rows().first().toMap().value("expanded").toBool());
    EXPECT_EQ(adapter->rows().first().toMap().value("toggleText"), QStringLiteral("Less"));
    EXPECT_EQ(adapter->rows().first().toMap().value("fields").toList().size(), adapter->bloc()->viewFields.size())
        << "every field of the view once expanded";
    adapter->toggleCard("PD-39");
    EXPECT_FALSE(adapter->rows().first().toMap().value("expanded").toBool());
}

TEST_F(JiraProductDiscoveryAdapterTest, LanesListHeadingsWithTheirCardsInRankOrderAndFold)
{
    close();
    groupFirstViewByRoadmap(*jira->discovery());
    make();
    ASSERT_EQ(adapter->kind(), QStringLiteral("Loaded"));
    const QVariantList rows = adapter->rows();
    ASSERT_EQ(rows.first().toMap().value("kind"), QStringLiteral("lane"));
    const int lanes = int(kinds(rows).count("lane"));
    EXPECT_GT(lanes, 1);
    EXPECT_EQ(adapter->itemCount(), adapter->bloc()->swimlanes.size()) << "the counter counts lanes";
    // Each lane's cards stand in rank order, and the component's lane holds the same order.
    for (qsizetype lane = 0; lane < adapter->bloc()->swimlanes.size(); ++lane) {
        const auto &cards = adapter->bloc()->swimlanes[lane].cards;
        // Starts at the second card and compares it with the one before. A result of 0 passes, so
        // equal ranks are allowed, and a lane with fewer than two cards has nothing to compare.
        for (qsizetype n = 1; n < cards.size(); ++n)
            EXPECT_LE(JPDUtilities::customRankComparator(cards[n - 1].rank, cards[n].rank), 0) << lane << " " << n;
    }
    const QVariantMap heading = rows.first().toMap();
    const int firstLaneCards = int(adapter->bloc()->swimlanes.first().cards.size());
    // The singular holds for anything below two, so an empty lane would read "0 idea", one card "1
    // idea" and two cards "2 ideas".
    EXPECT_EQ(heading.value("countText"),
              QString::number(firstLaneCards) + (firstLaneCards < 2 ? QStringLiteral(" idea") : QStringLiteral(" ideas")));
    EXPECT_EQ(rows.at(1).toMap().value("lane"), 0);

    // A lane's card row counts as its lane.
    adapter->reportLowestVisibleRow(int(rows.size()) - 1);
    // The last row belongs to the last lane, so its position equals the number of lanes. arg()
    // fills both places of %1 with that one number.
    EXPECT_EQ(adapter->counterText(), QStringLiteral("%1 of %1").arg(adapter->itemCount()));

    adapter->toggleLane(0);
    // A fold removes the lane's cards but keeps its heading, so the list shrinks by exactly the
    // number of cards.
    EXPECT_EQ(adapter->rows().size(), rows.size() - firstLaneCards);
    EXPECT_FALSE(adapter->rows().first().toMap().value("expanded").toBool());
    // The fold stays while the view is evaluated again.
    adapter->search(QString());
    ASSERT_TRUE(idle());
    EXPECT_FALSE(adapter->rows().first().toMap().value("expanded").toBool());
    adapter->toggleLane(0);
    EXPECT_EQ(adapter->rows().size(), rows.size());
}

TEST_F(JiraProductDiscoveryAdapterTest, EmptyLanesShowOnlyWithShowEmptyGroups)
{
    close();
    groupFirstViewByRoadmap(*jira->discovery());
    make();
    adapter->search(QStringLiteral("offline"));
    ASSERT_TRUE(idle());
    const qsizetype all = adapter->bloc()->swimlanes.size();
    qsizetype filled = 0;
    for (const auto &lane : adapter->bloc()->swimlanes)
        filled += !lane.cards.isEmpty();
    // If every lane had a card, both settings would give the same number of headings and the test
    // could not tell them apart.
    ASSERT_LT(filled, all) << "the search leaves some lanes empty";
    EXPECT_EQ(kinds(adapter->rows()).count("lane"), all) << "the project's cards show empty groups";
    // The setting is written straight into the component, so the same search runs again to have
    // the rows built with it.
    adapter->bloc()->cardConfiguration["showEmptyGroups"] = false;
    adapter->search(QStringLiteral("offline"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(kinds(adapter->rows()).count("lane"), filled);
}

// The wide table's cells follow the columns' field keys, empty where the idea has none.
TEST_F(JiraProductDiscoveryAdapterTest, TheWideTableFollowsTheColumnsFieldKeys)
{
    adapter->setProperty("shortestSide", 820.0);
    EXPECT_TRUE(adapter->wide());
    const QVariantList columns = adapter->columns();
    ASSERT_EQ(columns.size(), adapter->bloc()->viewFields.size());
    JpdTableModel &table = *adapter->table();
    ASSERT_EQ(table.rowCount(), 35);
    ASSERT_EQ(table.columnCount(), columns.size());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < columns.size(); ++column) {
            const JPDFieldView view = table.fieldViewAt(row, column);
            const QString key = columns.at(column).toMap().value("key").toString();
            // A cell either holds a field, which must be its column's own, or has no field and
            // must then give an empty view. A row shifted by one cell fails the first check.
            if (table.kindAt(row, column) == u"field")
                EXPECT_EQ(view.fieldRef.key(), key) << row << " " << column;
            else
                EXPECT_TRUE(view.isEmpty());
        }
    // An idea without the column's field leaves its cell empty rather than shifting the row.
    const QString ideaKey = adapter->bloc()->cards.first().key;
    const QString dropped = columns.at(0).toMap().value("key").toString();
    // The field is taken out of all three lists, since a card left whole in one of them could
    // bring it back when the view is evaluated again.
    for (auto *list : {&adapter->bloc()->allCards, &adapter->bloc()->searchedCards, &adapter->bloc()->cards})
        for (JiraProductDiscoveryCard &card : *list)
            if (card.key == ideaKey)
                card.fields.removeIf([&](const JPDFieldWidget &widget) { return widget.field && widget.field->key == dropped; });
    // An empty search narrows nothing; it serves to have the view evaluated with the changed
    // cards.
    adapter->search(QString());
    ASSERT_TRUE(idle());
    // The idea may stand in another row after the evaluation, so it is looked up again. Column 1
    // is asked because the cell in column 0 is now empty and cannot name its idea. -1 means not
    // found.
    const int row = [&] {
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.fieldViewAt(r, 1).ideaKey == ideaKey)
                return r;
        return -1;
    }();
    ASSERT_GE(row, 0);
    EXPECT_EQ(table.kindAt(row, 0), QStringLiteral("empty"));
    EXPECT_EQ(table.fieldViewAt(row, 1).fieldRef.key(), columns.at(1).toMap().value("key").toString());
    EXPECT_EQ(table.data(table.index(row, 1), JpdTableModel::KindRole), QStringLiteral("field"));
}

TEST_F(JiraProductDiscoveryAdapterTest, TheWideTableListsLaneHeadingsAndTheirOpenRows)
{
    close();
    groupFirstViewByRoadmap(*jira->discovery());
    make();
    adapter->setProperty("shortestSide", 820.0);
    JpdTableModel &table = *adapter->table();
    EXPECT_EQ(table.kindAt(0, 0), QStringLiteral("heading"));
    EXPECT_EQ(table.kindAt(0, 1), QStringLiteral("lane"));
    EXPECT_EQ(table.data(table.index(0, 0), JpdTableModel::HeadingRole).toMap().value("lane"), 0);
    const int rows = table.rowCount();
    // Both spies have to be connected before the fold. One signal of each kind is expected, as the
    // fold is announced as a single reset of the model and not as removed rows.
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    QSignalSpy resetting(&table, &QAbstractItemModel::modelAboutToBeReset);
    adapter->toggleLane(0);
    EXPECT_EQ(resetting.count(), 1) << "the table tells its view before and after it changes";
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(table.rowCount(), rows - int(adapter->bloc()->swimlanes.first().cards.size()));
    EXPECT_EQ(table.data(table.index(0, 0), JpdTableModel::HeadingRole).toMap().value("expanded"), false);
}

TEST_F(JiraProductDiscoveryAdapterTest, ATapOnACardOpensItsIdeaOnceAndMarksIt)
{
    adapter->openIdea(QStringLiteral("PD-39"));
    ASSERT_TRUE(waitUntil([&] { return adapter->details() != nullptr; }));
    EXPECT_EQ(adapter->details()->ideaKey(), QStringLiteral("PD-39"));
    EXPECT_EQ(adapter->details()->summary(), QStringLiteral("Keyboard shortcuts (4)"));
    EXPECT_EQ(adapter->openedIdeaKey(), QStringLiteral("PD-39"));
    // PD-39 is the first card of this view, so row 0 must carry the mark, and row 1 shows that it
    // does not spread to other ideas.
    EXPECT_TRUE(adapter->rows().first().toMap().value("opened").toBool());
    EXPECT_FALSE(adapter->rows().at(1).toMap().value("opened").toBool());
    // A second tap while the details are open does nothing.
    adapter->openIdea(QStringLiteral("PD-1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(adapter->details()->ideaKey(), QStringLiteral("PD-39"));
    adapter->details()->close();
    ASSERT_TRUE(waitUntil([&] { return !adapter->bloc()->detailsShown && !adapter->details(); }));
    adapter->openIdea(QStringLiteral("PD-1"));
    ASSERT_TRUE(waitUntil([&] { return adapter->details() && adapter->details()->ideaKey() == QStringLiteral("PD-1"); }));
    EXPECT_EQ(adapter->openedIdeaKey(), QStringLiteral("PD-1"));
    adapter->details()->close();
    ASSERT_TRUE(waitUntil([&] { return !adapter->details(); }));
}

// Only ideas on the Roadmap's first decorated option carry a stripe, in that decoration's colour.
TEST_F(JiraProductDiscoveryAdapterTest, ACardsStripeMarksTheRoadmapsFirstOption)
{
    close();
    namespace json = boost::json;
    // Two options get a decoration, so ideas on the second one prove that having a decoration is
    // not enough for a stripe. The fields are changed before make(), which loads them.
    for (json::value &field : jira->discovery()->fields)
        if (field.at("key") == "customfield_10103")
            field.as_object()["configuration"] = json::object{
                {"valueDecorations", json::array{json::object{{"backgroundColor", "#1F845A"}, {"logic", {{"==", {10210}}}}},
                                                 json::object{{"backgroundColor", "#CE2E1C"}, {"logic", {{"==", {10211}}}}}}}};
    make();
    const auto &roadmap = adapter->bloc()->roadmapField;
    ASSERT_TRUE(roadmap && roadmap->configuration && roadmap->configuration->valueDecorations);
    const auto &first = roadmap->configuration->valueDecorations->first();
    // The option and its colour are read back from the loaded field, the same data the component
    // holds. A missing colour makes an invalid QColor, which the assertion below stops.
    const QString firstOption = first.matchingValue().value_or(QString());
    const QColor colour(first.backgroundColor.value_or(QString()));
    ASSERT_TRUE(colour.isValid());
    int striped = 0;
    int plain = 0;
    for (const QVariant &entry : adapter->rows()) {
        const QVariantMap row = entry.toMap();
        // A row does not tell its option here, so the idea is found by the row's key and its
        // Roadmap value read. It stays empty for an idea without that value.
        QString option;
        for (const auto &idea : adapter->bloc()->ideas)
            if (idea.key == row.value("key").toString() && idea.fields)
                if (const auto *value = idea.fields->if_contains(roadmap->key->toStdString()))
                    option = card_values::idText(*value).value_or(QString());
        SCOPED_TRACE(row.value("key").toString().toStdString());
        if (option == firstOption) {
            EXPECT_EQ(row.value("stripe").value<QColor>(), colour);
            ++striped;
        } else {
            EXPECT_FALSE(row.value("stripe").isValid());
            ++plain;
        }
    }
    // Both kinds must have occurred; if all rows were of one kind, the loop would pass with half
    // of the rule untested.
    EXPECT_GT(striped, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(JiraProductDiscoveryAdapterTest, AMissingProjectSendsNothingAndKeepsNoHomePage)
{
    close();
    // Counted after close(), so that any increase can only come from the adapter made below.
    const int before = int(jira->requests().size());
    const auto home = testing_support::await(preferences.getHomePageSelection());
    // make() is not used because it sets projectId; this adapter has to start without one.
    services.emplace(JpdServices{*api, preferences, toasts, clock, nullptr, &dialogs});
    adapter.emplace(*services);
    adapter->start();
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->kind(), QStringLiteral("Failed"));
    EXPECT_EQ(int(jira->requests().size()), before);
    EXPECT_EQ(testing_support::await(preferences.getHomePageSelection()), home) << "the home page stays the project's";
}

} // namespace
