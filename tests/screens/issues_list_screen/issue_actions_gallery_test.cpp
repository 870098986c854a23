#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/screenshots.h"

#include "core/navigation/navigator.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The issue's actions in the signed-in app against the fake Data Center site at phone and
// tablet sizes, light and dark: the details' action button with its menu and the remote link
// form, each with its own item shown, on the theme's colours and without QML warnings. With TRELLIQ_SCREENSHOTS=DIR each is also saved as
// DIR/issue_actions_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct ActionsMode
{
    const char *name;
    bool dark;
    QSize size;
};

class IssueActionsGallery : public AppFlowTest, public testing::WithParamInterface<ActionsMode>
{
protected:
    IssueActionsGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    /// Signs in and waits for the list's cards on the theme of the mode.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    }

    QString currentName() const { return scope->app->navigator().currentName(); }

    /// Grabs a shot once a frame shows `stateItem`, checks it and saves it. The colour inside
    /// the bottom left corner of `page` (the screen or sheet shown) is the theme's.
    void shoot(const char *name, const QString &stateItem, const QString &page)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(waitForItem(stateItem)) << stateItem.toStdString();
        ASSERT_TRUE(waitForItem(page)) << page.toStdString();
        QSignalSpy frames(view->window(), &QQuickWindow::frameSwapped);
        view->window()->update();
        ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        const QImage image = view->window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        QQuickItem *shown = shownItem(page);
        const QPointF corner = shown->mapToScene(QPointF(4, shown->height() - 4)) * image.devicePixelRatio();
        const QColor colour = image.pixelColor(corner.toPoint());
        EXPECT_EQ(colour.lightness() < 128, GetParam().dark) << colour.name().toStdString();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        warnings.clear();
        const QString file = QStringLiteral("issue_actions_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        EXPECT_TRUE(testing_support::saveScreenshot(image, file)) << file.toStdString();
    }

    QStringList warnings;
};

TEST_P(IssueActionsGallery, TheDetailsActionButtonAndTheRemoteLinkForm)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // A phone opens the details from the card; a tablet shows them beside the list.
    const bool wide = Navigator::isTablet(GetParam().size);
    if (!wide) {
        QQuickItem *card = shownItem(QStringLiteral("roomyCard"));
        ASSERT_TRUE(card);
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, card->mapToScene(QPointF(card->width() / 3, 20)).toPoint());
        ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issueDetails"); }));
    }
    const QString button = wide ? QStringLiteral("speedDialMenuButton") : QStringLiteral("speedDialButton");
    const QString more = wide ? QStringLiteral("speedDialMenu_more") : QStringLiteral("speedDial_more");
    ASSERT_TRUE(waitForItem(button)) << "the button shows once the issue is in";
    tap(button);
    // The phone's entries fan out over a dimmed tab: the corner read is the title bar's.
    ASSERT_NO_FATAL_FAILURE(shoot("action_button_menu", more, QStringLiteral("detailsToolBar")));
    tap(more);
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("remote"));
    tap(QStringLiteral("issueAction_addRemoteLink"));
    ASSERT_NO_FATAL_FAILURE(shoot("remote_link", QStringLiteral("remoteLinkUrl"), QStringLiteral("remoteLinkScreen")));
}

INSTANTIATE_TEST_SUITE_P(Modes, IssueActionsGallery,
                         testing::Values(ActionsMode{"phone_light", false, {375, 812}},
                                         ActionsMode{"phone_dark", true, {375, 812}},
                                         ActionsMode{"tablet_light", false, {820, 1180}},
                                         ActionsMode{"tablet_dark", true, {820, 1180}}),
                         [](const testing::TestParamInfo<ActionsMode> &info) { return std::string(info.param.name); });

} // namespace
