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

// The first visible item under `from` whose text is `text`.
QQuickItem *shownWithText(QQuickItem *from, const QString &text)
{
    if (!from || !from->isVisible())
        return nullptr;
    if (from->property("text").toString() == text)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = shownWithText(child, text))
            return found;
    }
    return nullptr;
}

// A person signs in, opens Create from the home bar, chooses the project and
// the issue type in their pickers, types a summary and creates; the issue is
// on the site and "Open issue" shows it.
class CreateFlowTest : public AppFlowTest
{
protected:
    CreateFlowTest() { windowSize = QSize(400, 800); }

    void prepare() override { fake_jira::CreateRoutes::install(site); }

    QQuickItem *inField(const QString &field, const QString &part) const
    {
        QQuickItem *row = shownItem(QStringLiteral("field_") + field);
        return row ? findItem(row, part) : nullptr;
    }

    void pick(const QString &field, const QString &option)
    {
        ASSERT_TRUE(waitUntil([&] { return inField(field, QStringLiteral("fieldCard")) != nullptr; })) << field.toStdString();
        tap(inField(field, QStringLiteral("fieldCard")));
        QQuickItem *row = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (row = shownWithText(view->window()->contentItem(), option)) != nullptr; }))
            << option.toStdString();
        tap(row);
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("fieldSheetPopup")); }));
    }
};

TEST_F(CreateFlowTest, ChooseTypeASummaryCreateAndOpenTheIssue)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("barItem2")));
    tap(QStringLiteral("barItem2"));
    ASSERT_TRUE(waitForItem(QStringLiteral("createScreen")));

    ASSERT_NO_FATAL_FAILURE(pick(QStringLiteral("project"), QStringLiteral("Trelliq")));
    ASSERT_NO_FATAL_FAILURE(pick(QStringLiteral("issueType"), QStringLiteral("Task")));
    QQuickItem *summary = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (summary = inField(QStringLiteral("summary"), QStringLiteral("textFieldInput"))); }));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("createStackLoader")); }));
    summary->forceActiveFocus();
    for (const QChar c : QStringLiteral("Printer on fire"))
        QTest::keyClick(view->window(), c.toLatin1());

    ASSERT_TRUE(waitForItem(QStringLiteral("appBarCreate")));
    tap(QStringLiteral("appBarCreate"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));

    QString key;
    for (const auto &issue : site.seed()->issues) {
        const auto &fields = issue.at("fields").as_object();
        if (fields.at("summary") == boost::json::value("Printer on fire"))
            key = QString::fromStdString(std::string(issue.at("key").as_string()));
    }
    ASSERT_FALSE(key.isEmpty()) << "the site holds the new issue";
    EXPECT_TRUE(scope->app->dialogs().title().contains(key));

    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")).toString(), key);
    ASSERT_TRUE(waitForItem(QStringLiteral("detailsTitle")));
    EXPECT_EQ(shownItem(QStringLiteral("detailsTitle"))->property("text").toString(), key);
}

} // namespace
