#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/bloc/bloc_base.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QJSValue>
#include <QQuickItem>

#include <boost/json.hpp>

using testing_support::waitUntil;
namespace json = boost::json;

namespace {

// The road by taps on the fake Cloud site: signed in, Projects, the business
// project BP, its List tab; then the avatar filter, grouping, an inline edit
// and a quick create, each read back from the site.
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

    QStringList warnings;
};

TEST_F(CloudIssueListFlowTest, TheListFiltersGroupsEditsAndCreatesOnTheSite)
{
    ASSERT_NO_FATAL_FAILURE(openList());
    EXPECT_TRUE(lastListJql().contains(QStringLiteral("standardIssueTypes()"))) << lastListJql().toStdString();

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
    tap(QStringLiteral("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupBy_status")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroups")));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroupTitle_0")));
    // Again, to list the rows as cards.
    tap(QStringLiteral("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("groupByCheck")); }));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueCard_0")));

    // The first card's summary edited in place.
    QQuickItem *card = shownItem(QStringLiteral("cloudIssueCard_0"));
    ASSERT_TRUE(card);
    QList<QQuickItem *> taps;
    for (QQuickItem *item : card->findChildren<QQuickItem *>(QStringLiteral("cellTap")))
        if (item->isVisible() && item->isEnabled())
            taps << item;
    ASSERT_FALSE(taps.isEmpty());
    QString key;
    for (const QVariant &field : plain(card->property("cardFields")).toList())
        if (field.toMap().value("fieldId") == QStringLiteral("issuekey"))
            key = field.toMap().value("text").toString();
    ASSERT_FALSE(key.isEmpty());
    QQuickItem *summaryTap = nullptr;
    for (QQuickItem *item : taps) {
        QQuickItem *cell = item->parentItem();
        if (plain(cell->property("value")).toMap().value("tap") == QStringLiteral("summary"))
            summaryTap = item;
    }
    ASSERT_TRUE(summaryTap);
    tap(summaryTap);
    ASSERT_TRUE(waitForItem(QStringLiteral("editSummaryField")));
    QQuickItem *field = shownItem(QStringLiteral("editSummaryField"));
    field->setProperty("text", QString());
    type(QStringLiteral("editSummaryField"), QStringLiteral("Renamed in place"));
    tap(QStringLiteral("editDone"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("editSummaryField")); }));
    EXPECT_EQ(site.seed()->issue(key)->at("fields").at("summary"), json::value("Renamed in place"));

    // Quick create: a blank summary sends nothing; a typed one makes one issue.
    tap(QStringLiteral("cloudIssueListCreate"));
    ASSERT_TRUE(waitForItem(QStringLiteral("createSummary")));
    tap(QStringLiteral("createSend"));
    EXPECT_TRUE(site.requestsTo(QStringLiteral("/rest/api/3/issue")).isEmpty());
    type(QStringLiteral("createSummary"), QStringLiteral("Quick one"));
    tap(QStringLiteral("createSend"));
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/api/3/issue")).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    EXPECT_EQ(scope->app->dialogs().title(), QStringLiteral("Success"));
    EXPECT_EQ(scope->app->dialogs().message(), QStringLiteral("Ticket created successfully"));
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/api/3/issue")).size(), 1);
    scope->app->dialogs().submit();
    EXPECT_TRUE(shownItem(QStringLiteral("createSummary"))) << "the sheet stays open";
    bool made = false;
    for (const json::value &issue : site.seed()->issues)
        made = made || issue.at("fields").at("summary") == json::value("Quick one");
    EXPECT_TRUE(made);
}

TEST_F(CloudIssueListFlowTest, ClosingTheTabWithAPageHeldEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(openList());
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/gira/1/"), fake_jira::Fault::normal().heldBy(hold));
    tap(QStringLiteral("cloudIssueListFilters"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filtersClear")));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() >= 1; }));
    tap(QStringLiteral("projectBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_recent_BP")));
    hold->release();
    site.clearFaults();
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

} // namespace
