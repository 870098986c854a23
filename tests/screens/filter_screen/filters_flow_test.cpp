#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/saved_filters.h"
#include "support/fake_jira/seed_data.h"
#include "support/qml_warnings.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in to the fake Data Center site, picks the saved filters, opens
// one and comes back, stars one, and renames one through a swipe.
class FiltersFlowTest : public testing_support::WithoutQmlWarnings<AppFlowTest>
{
protected:
    FiltersFlowTest() { windowSize = QSize(400, 800); }

    /// Drags an item from its left part to the right, as a finger swipes.
    void swipeRight(const QString &name)
    {
        QQuickItem *item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = shownItem(name)) != nullptr; })) << name.toStdString();
        const QPoint from = item->mapToScene(QPointF(20, item->height() / 2)).toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(view->window(), from + QPoint(step * 25, 0), 16);
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(300, 0), 16);
    }

    QString storedName(const QString &id)
    {
        const boost::json::object *filter = site.seed()->savedFilters->filter(id);
        return filter ? QString::fromStdString(std::string(filter->at("name").as_string())) : QString();
    }
};

TEST_F(FiltersFlowTest, OpenStarAndRenameASavedFilter)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:filtersSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_others_0")));
    EXPECT_TRUE(shownItem(QStringLiteral("filtersHeading_default")));
    EXPECT_TRUE(shownItem(QStringLiteral("filtersHeading_favorites")));

    // A saved filter opens its issues; Back returns to the filters.
    tap(QStringLiteral("filterRow_others_0"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueList"); }));
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("jql")), QStringLiteral("filter = 10001"));
    tap(QStringLiteral("issueListBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() != QStringLiteral("issueList"); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_others_0")));

    // The star of "Bugs this week" makes it a favourite, at the front.
    QQuickItem *row = shownItem(QStringLiteral("filterRow_others_0"));
    QQuickItem *star = row ? row->findChild<QQuickItem *>(QStringLiteral("filterStar")) : nullptr;
    ASSERT_TRUE(star);
    tap(star);
    ASSERT_TRUE(waitUntil([&] { return site.seed()->savedFilters->favouriteFilters.value(QStringLiteral("demo")).contains(QStringLiteral("10001")); }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *first = shownItem(QStringLiteral("filterRow_favorites_0"));
        QQuickItem *second = shownItem(QStringLiteral("filterRow_favorites_1"));
        return first && second && !shownItem(QStringLiteral("filterRow_favorites_0"))->property("row").toMap().value(QStringLiteral("isLoading")).toBool()
               && first->property("row").toMap().value(QStringLiteral("title")) == QStringLiteral("Bugs this week");
    }));

    // A swipe from the start opens the edit screen; a new name saved is what the site holds.
    ASSERT_NO_FATAL_FAILURE(swipeRight(QStringLiteral("filterRow_favorites_0")));
    ASSERT_TRUE(waitForItem(QStringLiteral("nameTextInputField")));
    QQuickItem *name = shownItem(QStringLiteral("nameTextInputField"));
    ASSERT_TRUE(waitUntil([&] { return name->property("text").toString() == QStringLiteral("Bugs this week"); }));
    // Pulled down, the form reads the filter again.
    const qsizetype reads = site.requestsTo(QStringLiteral("/rest/api/2/filter/10001")).size();
    dragBy(QStringLiteral("editFilterFields"), 300);
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(QStringLiteral("/rest/api/2/filter/10001")).size() > reads; }));
    ASSERT_TRUE(waitUntil([&] { return name->property("text").toString() == QStringLiteral("Bugs this week"); }));
    tap(QStringLiteral("nameTextInputField"));
    QTest::keyClick(view->window(), Qt::Key_End);
    for (const char c : std::string(" and last"))
        QTest::keyClick(view->window(), c);
    tap(QStringLiteral("editFilterSave"));
    ASSERT_TRUE(waitUntil([&] { return storedName(QStringLiteral("10001")) == QStringLiteral("Bugs this week and last"); }))
        << storedName(QStringLiteral("10001")).toStdString();
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *first = shownItem(QStringLiteral("filterRow_favorites_0"));
        return first && first->property("row").toMap().value(QStringLiteral("title")) == QStringLiteral("Bugs this week and last");
    }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
}

// A search that finds nothing is pulled down to read the lists again.
TEST_F(FiltersFlowTest, AnEmptySearchIsPulledToReadTheListsAgain)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:filtersSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_others_0")));
    tap(QStringLiteral("filtersSearch"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchBarField")));
    type(QStringLiteral("searchBarField"), QStringLiteral("nothing like it"));
    ASSERT_TRUE(waitUntil([&] {
        scope->clock.advanceMs(500);
        return shownItem(QStringLiteral("filtersEmpty")) != nullptr;
    }));
    const qsizetype reads = site.requestsTo(QStringLiteral("/rest/api/2/filter/favourite")).size();
    dragBy(QStringLiteral("filtersEmpty"), 300);
    EXPECT_TRUE(waitUntil([&] { return site.requestsTo(QStringLiteral("/rest/api/2/filter/favourite")).size() > reads; }));
}

} // namespace
