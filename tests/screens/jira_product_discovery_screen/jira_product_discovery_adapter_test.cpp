#include "discovery_site.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include "support/await.h"
#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/fault.h"

#include <QCoreApplication>
#include <QPointer>

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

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

    void make(const QString &title = QStringLiteral("Product Ideas"))
    {
        services.emplace(JpdServices{*api, preferences, toasts, clock, nullptr});
        adapter.emplace(*services);
        adapter->setProperty("projectId", double(projectId));
        adapter->setProperty("title", title);
        adapter->start();
        ASSERT_TRUE(idle());
    }

    void TearDown() override { close(); }

    void close()
    {
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    bool idle()
    {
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
    const QVariantList views = adapter->views();
    EXPECT_EQ(field(views, "name"), QStringList({"All ideas", "Roadmap", "Impact vs effort", "Next up", "Archived ideas",
                                                 "Quarter timeline"}));
    EXPECT_EQ(field(views, "section"), QStringList({"Ideas", "Ideas", "Ideas", "Planning", "Planning", "Delivery"}));
    // Top-level views of other kinds are listed as coming; a section's open whatever their kind.
    EXPECT_EQ(field(views, "available"), QStringList({"true", "false", "false", "true", "true", "false"}));
    EXPECT_EQ(field(views, "current"), QStringList({"true", "false", "false", "false", "false", "false"}));
    EXPECT_TRUE(adapter->message().isEmpty());
}

TEST_F(JiraProductDiscoveryAdapterTest, ASectionsViewsOpenWhateverTheirKind)
{
    close();
    auto &section = jira->discovery()->viewsets.at(0).at("viewsets").at(0).at("views").at(1).as_object();
    section["visualizationType"] = "BOARD";
    make();
    EXPECT_EQ(field(adapter->views(), "available"), QStringList({"true", "false", "false", "true", "true", "false"}));
    adapter->changeView(adapter->views().at(4).toMap().value("id").toString());
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->heading(), QStringLiteral("Archived ideas"));
}

TEST_F(JiraProductDiscoveryAdapterTest, PickingAViewShowsItAndAnUnavailableOneDoesNothing)
{
    adapter->changeView(adapter->views().at(1).toMap().value("id").toString());
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->heading(), QStringLiteral("All ideas"));
    EXPECT_FALSE(testing_support::await(preferences.getJpdSelectedView(projectId)).value_or(std::nullopt));

    const QString archived = adapter->views().at(4).toMap().value("id").toString();
    adapter->changeView(archived);
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->heading(), QStringLiteral("Archived ideas"));
    EXPECT_EQ(field(adapter->cards(), "key"), QStringList({"PD-8", "PD-16", "PD-24", "PD-32", "PD-40"}));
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
    EXPECT_EQ(adapter->heading(), QStringLiteral("Product Ideas"));
    EXPECT_TRUE(adapter->views().isEmpty());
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

} // namespace
