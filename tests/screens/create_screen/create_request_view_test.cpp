/*
 * Opens the create screen of a service-desk project in the app's real root view, against a fake
 * Cloud site, and checks that the request switch swaps the form's fields both ways. SetUp prepares
 * the site, the session and the navigator before it loads the root QML, and the test then acts as
 * a person would, by clicking at window coordinates. Since the screen changes asynchronously, each
 * step is polled for, by what the window shows, by the rows the screen's adapter holds and by the
 * requests the fake site has received.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "core/navigation/navigator.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "screens/create_screen/widgets/create_screen_adapter.h"
#include "support/await.h"
#include "support/fake_jira/create_routes.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

using testing_support::waitUntil;

namespace {

// The create screen of a Cloud service-desk project in the app's root view: the switch the
// view shows once a request type is chosen changes the form to the request type's own fields
// and back.
class CreateRequestViewTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        fake_jira::CreateRoutes::install(*jira);
        scope.app->session.currentUser = signedInUser();
        scope.app->api().resetSharedClient();
        scope.app->navigator().reset(QStringLiteral("home"));
        scope.attach(engine);
        // The view comes last: the user, the navigator at "home" and the attached engine are all
        // in place before the root QML is created.
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
    }

    // Several items can carry one name, so the first that is visible and has a width is taken.
    // Null means only that nothing shows yet, which is why the test calls this inside waitUntil.
    QQuickItem *shown(const QString &name) const
    {
        for (QQuickItem *found : findItems(view->window()->contentItem(), name))
            if (found->isVisible() && found->width() > 0)
                return found;
        return nullptr;
    }
    // Clicks the window at the item's centre, so a 40 by 20 item is hit at its own (20, 10). The
    // item must be non-null and laid out, and anything lying over it would get the click instead.
    void tap(QQuickItem *target) const
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    /// Whether the form's pages hold a row of the field.
    bool formHolds(const QString &fieldId) const
    {
        // Asks the adapter, not the visible items, so a row on a page that is not in front counts
        // too. With no screen or adapter the answer is false, so a false alone does not prove that
        // a form has loaded.
        QQuickItem *screen = shown(QStringLiteral("createScreen"));
        auto *adapter = screen ? screen->findChild<CreateScreenAdapter *>() : nullptr;
        for (const QVariant &page : adapter ? adapter->pages() : QVariantList()) {
            for (QObject *field : qobject_cast<FieldFormView *>(page.value<QObject *>())->fields())
                if (field->property("fieldId").toString() == fieldId)
                    return true;
        }
        return false;
    }
    qsizetype requestFieldReads() const
    {
        return jira->requestsTo(QStringLiteral("/rest/servicedeskapi/servicedesk/2/requesttype/1/field")).size();
    }

    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    // Declared last so that it is destroyed first, while the engine and the scope it was built on
    // still exist. Optional because it can only be built in SetUp.
    std::optional<LoadedView> view;
};

TEST_P(CreateRequestViewTest, TheRequestSwitchChangesTheFormToTheRequestTypesFieldsAndBack)
{
    // Kept until the test ends but never awaited; the polling below tells when the screen is
    // ready.
    [[maybe_unused]] auto opened = scope.app->navigator().openScreen(
        QStringLiteral("createScreen"),
        {{QStringLiteral("selectedProjectId"), QStringLiteral("SD")}, {QStringLiteral("selectedIssueTypeId"), QStringLiteral("Task")}});
    QQuickItem *toggle = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (toggle = shown(QStringLiteral("createRequestSwitch"))) && shown(QStringLiteral("field_summary")); }))
        << "the chosen request type's switch never showed";
    EXPECT_FALSE(toggle->property("checked").toBool());
    // The switch says what it changes.
    QQuickItem *row = shown(QStringLiteral("createRequestSwitchRow"));
    ASSERT_TRUE(row);
    const QList<QQuickItem *> parts = row->childItems();
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](const QQuickItem *part) {
        return part->inherits("QQuickText") && part->property("text").toString() == QStringLiteral("Use request type fields");
    }));
    EXPECT_FALSE(formHolds(QStringLiteral("raiseOnBehalfOf")));
    // Taken before the click, so reads made while the screen opened do not count towards the one
    // expected next.
    const qsizetype reads = requestFieldReads();

    tap(toggle);
    ASSERT_TRUE(waitUntil([&] { return requestFieldReads() == reads + 1; })) << "the request type's fields were not asked for";
    // The switch is looked up afresh in every poll, because a change of form may replace the item
    // and leave the old pointer dangling.
    ASSERT_TRUE(waitUntil([&] {
        toggle = shown(QStringLiteral("createRequestSwitch"));
        return toggle && toggle->property("checked").toBool() && formHolds(QStringLiteral("raiseOnBehalfOf"));
    })) << "the form never showed the request type's fields";

    tap(toggle);
    // The missing request field alone would also hold for a form with no rows, so the summary row
    // must be back as well.
    ASSERT_TRUE(waitUntil([&] {
        toggle = shown(QStringLiteral("createRequestSwitch"));
        return toggle && !toggle->property("checked").toBool() && formHolds(QStringLiteral("summary"))
               && !formHolds(QStringLiteral("raiseOnBehalfOf"));
    })) << "the form never went back to the issue type's fields";
}

INSTANTIATE_TEST_SUITE_P(Cloud, CreateRequestViewTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
