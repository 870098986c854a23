#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/bloc/bloc_base.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "toolbar_swipe.h"
#include "support/fake_jira/seed_data.h"

#include <QJSValue>

#include <functional>
#include <QQuickItem>

#include <boost/json.hpp>

using testing_support::waitUntil;
namespace json = boost::json;

namespace {

// The road by taps on the fake Cloud site: signed in, Projects, the business
// project BP, its List tab; then the avatar filter and the grouping.
class CloudIssueListFlowTest : public ProjectAppFlowTest
{
protected:
    CloudIssueListFlowTest()
    {
        useCloud();
        windowSize = QSize(400, 800);
    }

    void prepare() override
    {
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    void TearDown() override
    {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        AppFlowTest::TearDown();
    }

    void openList()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
        tap(QStringLiteral("projectRow_others_BP"));
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
        ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));
    }

    /// The gateway requests of one operation, oldest first.
    QList<fake_jira::RecordedRequest> gateway(const char *operation) const
    {
        QList<fake_jira::RecordedRequest> matching;
        for (const auto &request : site.requestsTo(QStringLiteral("/rest/gira/1/")))
            if (request.queryValue(QStringLiteral("operation")) == QLatin1String(operation))
                matching << request;
        return matching;
    }

    QString lastListJql() const
    {
        const auto pages = gateway("JWMListViewItems");
        if (pages.isEmpty())
            return {};
        const QByteArray body = pages.last().body;
        const json::value parsed = json::parse(std::string_view(body.constData(), size_t(body.size())));
        return QString::fromStdString(std::string(parsed.at("variables").at("jql").as_string()));
    }

    QString shownText(const QString &name) const
    {
        QQuickItem *item = shownItem(name);
        return item ? item->property("text").toString() : QString();
    }

    /// A property as plain variants: a view's var holds a script value.
    static QVariant plain(const QVariant &value)
    {
        return value.canConvert<QJSValue>() && value.userType() == qMetaTypeId<QJSValue>()
                   ? value.value<QJSValue>().toVariant()
                   : value;
    }

    /// Swipes the toolbar to the chip of this name and taps it.
    void tapChip(const char *name)
    {
        QQuickItem *toolbar = shownItem(QStringLiteral("cloudIssueListToolbar"));
        QQuickItem *chip = shownItem(QString::fromLatin1(name));
        ASSERT_TRUE(toolbar && chip) << name;
        ASSERT_TRUE(swipeToolbarTo(*view->window(), *toolbar, *chip)) << name;
        tap(QString::fromLatin1(name));
    }

    QStringList warnings;
};

TEST_F(CloudIssueListFlowTest, TheListFiltersByAnAvatarAndGroupsByStatus)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    // The columns chosen on an earlier visit, the summary among the card's first five.
    [[maybe_unused]] auto stored = scope->app->preferences().setCloudProjectFields(
        {QStringLiteral("10003"), QStringLiteral("BP")},
        {"issuekey", "summary", "status", "assignee", "priority", "labels"});
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));
    EXPECT_TRUE(lastListJql().contains(QStringLiteral("standardIssueTypes()"))) << lastListJql().toStdString();
    EXPECT_EQ(shownItem(QStringLiteral("cloudIssueListFields"))->property("count").toInt(), 6);

    // The avatar toggles its user as the assignee filter; the list reloads 300 ms later.
    const qsizetype loads = gateway("JWMListViewItems").size();
    tap(QStringLiteral("cloudIssueListAvatar_0"));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("cloudIssueListAvatar_0")) != nullptr; }));
    EXPECT_EQ(gateway("JWMListViewItems").size(), loads) << "nothing before the delay";
    scope->clock.advanceMs(300);
    ASSERT_TRUE(waitUntil([&] { return lastListJql().contains(QStringLiteral("assignee IN (")); }))
        << lastListJql().toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListToolbar")));

    // Grouping by status: the sheet's row checks, and the groups show when it closes.
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupBy_status")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroups")));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroupTitle_0")));
    // Again, to list the rows as cards.
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("groupByCheck")); }));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));

    // Six columns: the card shows five and "More".
    QQuickItem *card = shownItem(QStringLiteral("cloudIssueCard_0"));
    ASSERT_TRUE(card);
    EXPECT_EQ(plain(card->property("cardFields")).toList().size(), 6) << "the key, five columns and no rank";

}

TEST_F(CloudIssueListFlowTest, ClosingTheTabWithAPageHeldEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/gira/1/"), fake_jira::Fault::normal().heldBy(hold));
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListLoading")));
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() >= 1; }));
    tap(QStringLiteral("projectBack"));
    const bool back = waitForItem(QStringLiteral("projectRow_recent_BP"));
    hold->release();
    site.clearFaults();
    ASSERT_TRUE(back);
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

} // namespace
