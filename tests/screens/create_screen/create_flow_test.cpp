#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/create_routes.h"
#include "support/fake_jira/seed_data.h"

#include "core/navigation/dialogs.h"

#include <QQuickItem>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in, opens Create from the home bar, picks a project and an issue type,
// types a summary and creates; the site holds the issue and "Open issue" shows it.
class CreateFlowTest : public AppFlowTest
{
protected:
    CreateFlowTest() { windowSize = QSize(400, 800); }

    void SetUp() override
    {
        AppFlowTest::SetUp();
        fake_jira::CreateRoutes::install(site);
    }

    /// The first shown item under `from` whose text is `text`.
    static QQuickItem *withText(QQuickItem *from, const QString &text)
    {
        if (!from || !from->isVisible())
            return nullptr;
        if (from->property("text").toString() == text)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = withText(child, text))
                return found;
        }
        return nullptr;
    }
    QQuickItem *shownText(const QString &text) const { return withText(view->window()->contentItem(), text); }

    QQuickItem *fieldPart(const QString &field, const QString &part) const
    {
        QQuickItem *row = shownItem(QStringLiteral("field_") + field);
        return row ? findItem(row, part) : nullptr;
    }
    /// Taps the shown text once it is laid out and still (a sheet slides in).
    void tapText(const QString &text)
    {
        QQuickItem *item = nullptr;
        QPointF last(-1, -1);
        ASSERT_TRUE(waitUntil([&] {
            item = shownText(text);
            if (!item || item->width() <= 0)
                return false;
            const QPointF at = item->mapToScene(QPointF(0, 0));
            return std::exchange(last, at) == at;
        })) << text.toStdString();
        tap(item);
    }
    /// Taps a part of a field once the form is laid out and still.
    void tapField(const QString &field, const QString &part)
    {
        QQuickItem *item = nullptr;
        QPointF last(-1, -1);
        ASSERT_TRUE(waitUntil([&] {
            item = fieldPart(field, part);
            if (!item || !item->isVisible() || item->width() <= 0)
                return false;
            const QPointF at = item->mapToScene(QPointF(0, 0));
            return std::exchange(last, at) == at;
        })) << field.toStdString();
        tap(item);
    }
};

TEST_F(CreateFlowTest, AnIssueIsCreatedFromTheHomeBarAndOpened)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("barItem2")));
    tap(QStringLiteral("barItem2"));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field_project")) != nullptr; }));
    EXPECT_FALSE(shownItem(QStringLiteral("field_summary"))) << "no form before a project and a type";
    ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("project"), QStringLiteral("fieldCard")));
    ASSERT_NO_FATAL_FAILURE(tapText(QStringLiteral("Trelliq Demo")));
    ASSERT_TRUE(waitUntil([&] { return !shownText(QStringLiteral("Select a project")); }));
    // The type's picker opens once the project's types are in: its arrow shows then.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *arrow = fieldPart(QStringLiteral("issueType"), QStringLiteral("fieldTrailing"));
        return !site.requestsTo(QStringLiteral("/rest/api/2/issue/createmeta/10000/issuetypes")).isEmpty() && arrow
            && arrow->isVisible();
    }));
    ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("issueType"), QStringLiteral("fieldCard")));
    ASSERT_NO_FATAL_FAILURE(tapText(QStringLiteral("Task")));
    ASSERT_TRUE(waitUntil([&] { return fieldPart(QStringLiteral("summary"), QStringLiteral("textFieldInput")) != nullptr; }))
        << "the type's form follows the selectors";

    QQuickItem *summary = fieldPart(QStringLiteral("summary"), QStringLiteral("textFieldInput"));
    summary->forceActiveFocus();
    for (const QChar c : QStringLiteral("Printer on fire"))
        QTest::keyClick(view->window(), c.toLatin1());
    const std::size_t before = site.seed()->issues.size();
    tap(QStringLiteral("appBarCreate"));
    ASSERT_TRUE(waitUntil([&] { return site.seed()->issues.size() == before + 1; })) << "the site holds the new issue";
    const boost::json::object &created = site.seed()->issues.back().as_object();
    EXPECT_EQ(created.at("fields").at("summary"), boost::json::value("Printer on fire"));
    const QString key = QString::fromStdString(std::string(created.at("key").as_string()));

    // "Open issue" in the success dialog shows the new issue's details.
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")).toString(), key);
}

// Pulling the form down past its top starts it again from the site's version and projects.
TEST_F(CreateFlowTest, PullingTheFormDownStartsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("barItem2")));
    tap(QStringLiteral("barItem2"));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field_project")) != nullptr; }));
    const QString serverInfo = QStringLiteral("/rest/api/2/serverInfo");
    const qsizetype starts = site.requestsTo(serverInfo).size();
    QQuickItem *flick = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (flick = shownItem(QStringLiteral("fieldFormFlick"))) != nullptr; }));

    // A short pull is no refresh; a long one is.
    const auto pull = [&](int distance) {
        const QPoint from = flick->mapToScene(QPointF(flick->width() / 2, 20)).toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(0, distance * step / 10));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(0, distance));
    };
    pull(30);
    ASSERT_TRUE(waitUntil([&] { return !flick->property("moving").toBool(); }));
    EXPECT_EQ(site.requestsTo(serverInfo).size(), starts);
    pull(400);
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(serverInfo).size() > starts; })) << "the form starts again";
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field_project")) != nullptr; }));
}

} // namespace
