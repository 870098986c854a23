/*
 * Runs the app offscreen and reaches the object screen as a user does, by tapping the Assets chip
 * of an issue. The tests then check the texts of the rows, the error shown after a refused read,
 * the reload by a pull, and one page event per opening. The number of requests at the object's
 * path tells a fresh read from a reused one. Each test runs once per deployment, and the
 * constructor picks the deployment before the app starts.
 */
#include "insight_details_app_site.h"

#include "core/navigation/navigator.h"
#include "app/analytics/analytics_manager.h"
#include "support/fake_jira/fault.h"
#include "support/recording_analytics.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// An issue's Assets chip opens the object: its key as the title, a row per attribute in the
// view of its type, the first of several values, nothing for an attribute without a type; a
// refused read says so and a pull asks again.
class InsightDetailsFlowTest : public InsightDetailsAppSite, public ::testing::WithParamInterface<bool>
{
public:
    static std::string deploymentName(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "Cloud" : "DataCenter";
    }

protected:
    // Window size and site are settled in the constructor, which the test framework runs before
    // SetUp.
    InsightDetailsFlowTest()
    {
        windowSize = QSize(400, 900);
        useSite(GetParam());
    }
    // The analytics manager gets a pointer to the recorder, which stays owned by the test.
    void prepare() override { scope->app->analytics().configure({&recorded}); }

    // A row that is not shown gives an empty text, just like a shown row without text. That is why
    // the empty rows are also looked up by findItem() below.
    QString rowText(int index) const
    {
        QQuickItem *row = shownItem(QStringLiteral("insightRow_%1").arg(index));
        return row ? rowTexts(row).join(QLatin1Char('|')) : QString();
    }
    // Walks the item tree depth first, parent before children, so the parts come in tree order: a
    // name and its value are joined to "Name|MacBook Pro 12". Items without a text property add
    // nothing themselves, but their children are still visited.
    static QStringList rowTexts(QQuickItem *item)
    {
        QStringList texts;
        if (item->isVisible() && item->property("text").isValid() && !item->property("text").toString().isEmpty())
            texts << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            texts << rowTexts(child);
        return texts;
    }

    RecordingAnalytics recorded;
};

TEST_P(InsightDetailsFlowTest, TheChipOpensTheObjectsRows)
{
    ASSERT_NO_FATAL_FAILURE(openObjectFromTheIssue());
    // On Cloud the chip knows only the object's id, so the title is 12 and not the key.
    const QString title = cloud() ? QStringLiteral("12") : QStringLiteral("ITSM-12");
    QQuickItem *shownTitle = shownItem(QStringLiteral("insightDetailsTitle"));
    ASSERT_TRUE(shownTitle);
    EXPECT_EQ(shownTitle->property("text").toString(), title) << "the key the chip was given";
    ASSERT_TRUE(waitForItem(QStringLiteral("insightRow_0")));
    EXPECT_EQ(site.requestsTo(objectPath()).size(), 1);
    // A row can be shown before its texts are filled in, so the first one is waited for.
    ASSERT_TRUE(waitUntil([&] { return rowText(0) == QStringLiteral("Name|MacBook Pro 12"); })) << rowText(0).toStdString();
    EXPECT_EQ(rowText(1), QStringLiteral("Serial number|4711"));
    EXPECT_TRUE(rowText(3).startsWith(QStringLiteral("Purchased|"))) << rowText(3).toStdString();
    EXPECT_EQ(rowText(5), QStringLiteral("Owner|Alex Rivera")) << "a reference as text";
    EXPECT_EQ(rowText(6), QStringLiteral("Colour|Silver")) << "the first value only";
    EXPECT_EQ(rowText(7), QString()) << "no definition, nothing shown";
    EXPECT_EQ(rowText(8), QString()) << "no type, nothing shown";
    for (const int empty : {7, 8}) {
        // Searches the whole window, because shownItem() would not tell a row of no height from a
        // missing one.
        QQuickItem *row = findItem(view->window()->contentItem(), QStringLiteral("insightRow_%1").arg(empty));
        ASSERT_TRUE(row) << empty;
        EXPECT_EQ(row->height(), 0) << "row " << empty << " keeps its place with no height";
    }
    expectScene(QStringLiteral("rows"));

    tap(QStringLiteral("insightDetailsBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
}

TEST_P(InsightDetailsFlowTest, ARefusedReadSaysSoAndAPullAsksAgain)
{
    // times(1) limits the refusal to the first read, so the pull later in the test gets the real
    // object.
    site.addFault("GET", objectPath(),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No access"))).times(1));
    // The helper's assertions end only the helper; this wrapper stops the test as well, before it
    // touches a screen that did not open.
    ASSERT_NO_FATAL_FAILURE(openObjectFromTheIssue());
    ASSERT_TRUE(waitForItem(QStringLiteral("insightDetailsError")));
    EXPECT_FALSE(shownItem(QStringLiteral("insightDetailsRows")));
    expectScene(QStringLiteral("error"));
    // A pull that stops at the threshold asks nothing; the finger's pull beyond it asks again.
    QQuickItem *screen = shownItem(QStringLiteral("insightDetailsScreen"));
    ASSERT_TRUE(screen);
    QObject *adapter = screen->findChild<QObject *>(QStringLiteral("insightDetailsAdapter"));
    ASSERT_TRUE(adapter);
    // Calls the adapter directly to hit the threshold of -60 exactly, which a simulated drag could
    // not promise. The unchanged count of 1 shows that the pull must go past it.
    ASSERT_TRUE(QMetaObject::invokeMethod(adapter, "pulled", Q_ARG(qreal, -60)));
    QCoreApplication::processEvents();
    EXPECT_EQ(site.requestsTo(objectPath()).size(), 1);
    dragBy(QStringLiteral("insightDetailsError"), 300);
    ASSERT_TRUE(waitForItem(QStringLiteral("insightRow_0")));
    EXPECT_EQ(site.requestsTo(objectPath()).size(), 2);
    EXPECT_FALSE(shownItem(QStringLiteral("insightDetailsError")));
}

TEST_P(InsightDetailsFlowTest, EachOpeningLoadsAfreshAndLogsThePage)
{
    ASSERT_NO_FATAL_FAILURE(openObjectFromTheIssue());
    ASSERT_TRUE(waitForItem(QStringLiteral("insightRow_0")));
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_insight_details_page")), 1);
    tap(QStringLiteral("insightDetailsBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("insightDetailsScreen")); }));
    tap(topStillItem(QStringLiteral("assetChip")));
    // The loading sign may be gone before it is looked for when the site answers quickly, so a row
    // that is already there is accepted too.
    ASSERT_TRUE(waitForItem(QStringLiteral("insightDetailsLoading")) || waitForItem(QStringLiteral("insightRow_0")));
    ASSERT_TRUE(waitForItem(QStringLiteral("insightRow_0")));
    EXPECT_EQ(site.requestsTo(objectPath()).size(), 2) << "a fresh component reads again";
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_insight_details_page")), 2);
}

// Bool() supplies false and true, and deploymentName turns them into DataCenter and Cloud in the
// test names.
INSTANTIATE_TEST_SUITE_P(BothDeployments, InsightDetailsFlowTest, ::testing::Bool(), InsightDetailsFlowTest::deploymentName);

} // namespace
