/*
 * Drives the discovery page's adapter through renaming views, creating views and sections, and two
 * taps, then checks both what the adapter shows and what the fake site received. A test acts on
 * the adapter or the component, waits for idle(), and only then reads the recorded gateway
 * requests, because a request may not have been made before that. The requests are told apart by
 * operation name, so a test can also prove that an operation was not sent. The kind texts are
 * checked on their own, without the adapter.
 */
#include "discovery_adapter_fixture.h"

#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_view_kinds.h"

// Renaming and creating views from the discovery page's adapter on the fake Cloud site, and the
// taps that are only counted.
namespace view_editing_test {

namespace json = boost::json;

class ViewEditingTest : public DiscoveryAdapterTest
{
protected:
    /// The variables of each request of the gateway operation.
    QList<json::object> sent(const char *operation) const
    {
        // Kept in the order the requests are listed, so last() is the newest and front() the
        // oldest. An operation that was never sent gives an empty list.
        QList<json::object> found;
        for (const auto &request : jira->requestsTo(QStringLiteral("/gateway/api/graphql"))) {
            // Every gateway body must be JSON with an operationName; parse() and at() throw
            // otherwise, which fails the calling test instead of skipping the request.
            const json::value body = json::parse(request.body.toStdString());
            if (body.at("operationName") == json::value(operation))
                found.append(body.at("variables").as_object());
        }
        return found;
    }

    // The row must lie within views(); a row without an id gives an empty string.
    QString viewId(int row) const { return adapter->views().at(row).toMap().value(QStringLiteral("id")).toString(); }
    // Takes the first row flagged as current. An empty result means that no row is, so callers
    // assert on it before using it.
    QString currentViewId() const
    {
        for (const QVariant &row : adapter->views())
            if (row.toMap().value(QStringLiteral("current")).toBool())
                return row.toMap().value(QStringLiteral("id")).toString();
        return {};
    }
};

TEST_F(ViewEditingTest, RenamingTheShownViewSavesItWithItsChoicesAndTheHeadingFollows)
{
    const QString current = currentViewId();
    ASSERT_FALSE(current.isEmpty());
    // Counted first because the check is on growth: exactly one more update, whatever was sent
    // before the rename.
    const qsizetype before = updatesSent().size();
    adapter->renameView(current, QStringLiteral("Roadmap 2027"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->heading(), QStringLiteral("Roadmap 2027"));
    const QList<json::object> updates = updatesSent();
    ASSERT_EQ(updates.size(), before + 1);
    EXPECT_EQ(updates.last().at("name"), json::value("Roadmap 2027"));
    EXPECT_TRUE(updates.last().contains("fields")) << "the shown view's choices go with its name";
    // Read from the fake site's own store, so the rename is known to have been applied there as
    // well as sent.
    EXPECT_EQ(jira->discovery()->view(current)->at("name"), json::value("Roadmap 2027"));
}

TEST_F(ViewEditingTest, RenamingAnotherViewSendsItsNameAloneAndABlankNameNothing)
{
    // Picks the first row that isn't the shown view. This needs at least two views on the site,
    // which the assertion below checks.
    const QString current = currentViewId();
    QString other;
    for (int row = 0; row < adapter->views().size() && other.isEmpty(); ++row)
        if (viewId(row) != current)
            other = viewId(row);
    ASSERT_FALSE(other.isEmpty());
    const QString heading = adapter->heading();
    EXPECT_FALSE(adapter->canRename(QStringLiteral("   ")));
    // Spaces around a name don't block it; " a " still has a character to keep.
    EXPECT_TRUE(adapter->canRename(QStringLiteral(" a ")));
    adapter->renameView(other, QStringLiteral("  "));
    ASSERT_TRUE(idle());
    const qsizetype before = updatesSent().size();
    adapter->renameView(other, QStringLiteral("Later ideas"));
    ASSERT_TRUE(idle());
    ASSERT_EQ(updatesSent().size(), before + 1);
    // Compares the whole object, so any further key, such as the "fields" sent for the shown view,
    // would fail here.
    EXPECT_EQ(updatesSent().last(), (json::object{{"name", "Later ideas"}}));
    EXPECT_EQ(sent("jira_polaris_UpdateView").last().at("id"), json::value(other.toStdString()));
    // The heading belongs to the shown view, so renaming another one must leave it alone.
    EXPECT_EQ(adapter->heading(), heading);
    EXPECT_TRUE(names(adapter->views()).contains(QStringLiteral("Later ideas")));
}

// Pairs the kind text given to createView() with the type expected in the request, for example
// "board" with "BOARD".
struct KindCase
{
    const char *kind;
    const char *type;
};

class NewViewKinds : public ViewEditingTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(NewViewKinds, AChosenKindCreatesANewViewOfItsTypeInTheFirstViewSetAndThePickerListsIt)
{
    const qsizetype rows = adapter->views().size();
    // The empty second argument names no view set; the request is then expected to carry the first
    // one's id, as checked below.
    ASSERT_TRUE(adapter->createView(QString::fromLatin1(GetParam().kind), QString()));
    ASSERT_TRUE(idle());
    const QList<json::object> created = sent("jira_polaris_CreateView");
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.front().at("type"), json::value(GetParam().type));
    EXPECT_EQ(created.front().at("projectAri"), json::value(component().firstViewSetId()->toStdString()));
    EXPECT_EQ(adapter->views().size(), rows + 1);
    EXPECT_EQ(names(adapter->views()).count(QStringLiteral("New View")), 1);
}

// The kind text becomes the suffix of the test name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Kinds, NewViewKinds,
                         ::testing::Values(KindCase{"list", "TABLE"}, KindCase{"board", "BOARD"},
                                           KindCase{"matrix", "MATRIX"}, KindCase{"timeline", "TIMELINE"}),
                         [](const ::testing::TestParamInfo<KindCase> &info) { return std::string(info.param.kind); });

TEST_F(ViewEditingTest, TheMenuOffersFourKindsAndWithoutAViewSetNothingIsSent)
{
    EXPECT_EQ(names(adapter->newViewKinds(), "label"),
              QStringList({"Create a new list", "Create a new board", "Create a new matrix", "Create a new timeline"}));
    EXPECT_EQ(names(adapter->newViewKinds(), "icon"),
              QStringList({"jpd-view-table", "jpd-view-board", "jpd-view-matrix", "jpd-view-timeline"}));
    // Without the configuration there is no view set to create in, so createView() returns false
    // and no request follows.
    component().projectConfiguration.reset();
    EXPECT_FALSE(adapter->createView(QStringLiteral("board"), QString()));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(sent("jira_polaris_CreateView").isEmpty());
}

TEST_F(ViewEditingTest, ARefusedCreationToastsAndListsNothingNew)
{
    const qsizetype rows = adapter->views().size();
    // The call still returns true, since a view set id was given and the request goes out. The
    // refusal comes with the answer, and shows as a toast and an unchanged list.
    ASSERT_TRUE(adapter->createView(QStringLiteral("board"), QStringLiteral("ari:cloud:jira:none:viewset/1/999")));
    ASSERT_TRUE(idle());
    EXPECT_EQ(sent("jira_polaris_CreateView").size(), 1);
    EXPECT_EQ(toasts.text(), JiraProductDiscoveryBloc::viewNotCreatedMessage);
    EXPECT_EQ(adapter->views().size(), rows);
}

TEST_F(ViewEditingTest, ASectionIsCreatedInTheViewSetAndThePickerReadsTheNewTreeWithoutTheShimmer)
{
    // Collects the adapter's kind at each change, because a passing "Initial" would be gone by the
    // time idle() returns.
    QStringList kinds;
    QObject::connect(&*adapter, &BlocAdapter::changed, [&] { kinds << adapter->kind(); });
    const QString set = *component().firstViewSetId();
    // A section goes out as CreateViewSet, not CreateView, with the parent view set's id in
    // projectAri.
    component().add(jpd::CreateNewView{jpd::JiraProductDiscoveryViewEnum::section, set});
    ASSERT_TRUE(idle());
    const QList<json::object> created = sent("jira_polaris_CreateViewSet");
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.front().at("projectAri"), json::value(set.toStdString()));
    EXPECT_TRUE(sent("jira_polaris_CreateView").isEmpty());
    EXPECT_FALSE(kinds.contains(QStringLiteral("Initial"))) << kinds.join(',').toStdString();
    EXPECT_EQ(adapter->kind(), QStringLiteral("Loaded"));
    QStringList sections;
    for (const auto &section : component().viewSets()->front().viewsets.value_or(QList<model::jpd_views::ViewSetsViewsets>()))
        sections << section.name.value_or(QString());
    EXPECT_TRUE(sections.contains(QStringLiteral("New Section"))) << sections.join(',').toStdString();
}

TEST(ViewKinds, KindTextsReadInEitherCaseAndGiveTheirTypeAndDrawing)
{
    using jpd::JiraProductDiscoveryViewEnum;
    // One kind text with the enum value, type and icon expected for it. Case doesn't matter, and
    // an unknown text such as "gantt" reads as a table.
    struct Row
    {
        const char *text;
        JiraProductDiscoveryViewEnum kind;
        const char *type;
        const char *icon;
    };
    const Row rows[] = {
        {"list", JiraProductDiscoveryViewEnum::table, "TABLE", "jpd-view-table"},
        {"TABLE", JiraProductDiscoveryViewEnum::table, "TABLE", "jpd-view-table"},
        {"BOARD", JiraProductDiscoveryViewEnum::board, "BOARD", "jpd-view-board"},
        {"matrix", JiraProductDiscoveryViewEnum::matrix, "MATRIX", "jpd-view-matrix"},
        {"TIMELINE", JiraProductDiscoveryViewEnum::timeline, "TIMELINE", "jpd-view-timeline"},
        // A section is no view: created as one it would be a table.
        {"SECTION", JiraProductDiscoveryViewEnum::section, "TABLE", "jpd-view-section"},
        {"gantt", JiraProductDiscoveryViewEnum::table, "TABLE", "jpd-view-table"},
    };
    for (const Row &row : rows) {
        // Names the failing row's text, since all rows share the same three checks.
        SCOPED_TRACE(row.text);
        const JiraProductDiscoveryViewEnum kind = jpd_view_kinds::fromStringToJiraProductDiscoveryViewEnum(QString::fromLatin1(row.text));
        EXPECT_EQ(kind, row.kind);
        EXPECT_EQ(jpd_view_kinds::visualizationType(kind), QString::fromLatin1(row.type));
        EXPECT_EQ(jpd_view_kinds::fromJiraProductDiscoveryViewEnumToIcon(kind), QString::fromLatin1(row.icon));
    }
}

TEST_F(ViewEditingTest, StatusAndCardOptionTapsAreCounted)
{
    adapter->editStatus(QStringLiteral("PD-1"));
    adapter->showCardOptions(QStringLiteral("PD-1"));
    ASSERT_TRUE(idle());
    // Compares the full list, so the order counts and no other event may be recorded.
    EXPECT_EQ(recorded.names(), QStringList({"trelliq_jpd_edit_status", "trelliq_jpd_card_options"}));
}

} // namespace view_editing_test
