#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/transition_screen_routes.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>

// The edit and transition screens in the signed-in app on the fake Data Center site at phone
// and tablet sizes, light and dark: loading, forms with and without tabs, a transition being
// applied, Jira's refusal in a dialog, the discard dialog and the page of an issue that cannot
// be loaded, each on the theme's page without QML warnings. With TRELLIQ_SCREENSHOTS=DIR each
// is also saved as DIR/forms_<case>_<mode>.png.
namespace {


using testing_support::waitUntil;

struct FormMode
{
    const char *name;
    bool dark;
    QSize size;
};

class FormScreensGallery : public AppFlowTest, public testing::WithParamInterface<FormMode>
{
protected:
    FormScreensGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        fake_jira::TransitionScreenRoutes::install(site);
        // The quick-edit form in two tabs once the test asks for them.
        site.route("GET", QStringLiteral("/secure/QuickEditIssue!default.jspa"),
                   [this](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                       const char *tabs = quickEditInTabs
                           ? R"([{"label":"Details","fields":[{"id":"summary"}]},{"label":"More","fields":[{"id":"description"}]}])"
                           : R"([{"label":"Details","fields":[{"id":"summary"},{"id":"description"}]}])";
                       return fake_jira::FakeResponse::json(QByteArray(R"({"fields":[
                         {"id":"summary","label":"Summary","required":true,"editHtml":""},
                         {"id":"description","label":"Description","required":false,"editHtml":""}],"sortedTabs":)")
                                                            + tabs + "}");
                   });
    }

    void SetUp() override
    {
        AppFlowTest::SetUp();
        if (HasFatalFailure())
            return;
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        // The details' AI tip is another gallery's: on a desktop the list's pane and an opened
        // issue would each read the preference while the other stores it.
        ASSERT_TRUE(testing_support::awaitDone(scope->app->preferences().setShowLumeqOnboardingTips()));
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        // What the sign-in road printed is not these screens' to answer for.
        warnings.clear();
    }

    /// Opens a screen as its openers do.
    void open(const QString &name, const QVariantMap &arguments)
    {
        auto task = [](Navigator &navigator, QString name, QVariantMap arguments) -> QCoro::Task<> {
            co_await navigator.openScreen(name, arguments);
        };
        opened.push_back(task(scope->app->navigator(), name, arguments));
    }

    /// Leaves the screen on top for the list, so the next one is the only one shown.
    void backHome()
    {
        Navigator &navigator = scope->app->navigator();
        navigator.pop();
        ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("home"); })) << navigator.currentName().toStdString();
    }

    /// Whether an item of this name is shown: hidden pages of the home shell hold items of the same names.
    bool shows(const QString &name) const { return shownAmong(view->window()->contentItem(), name); }

    static bool shownAmong(QQuickItem *from, const QString &name)
    {
        const QList<QQuickItem *> children = from->childItems();
        return std::any_of(children.begin(), children.end(), [&](QQuickItem *child) {
            return child->isVisible() && (child->objectName() == name || shownAmong(child, name));
        });
    }

    /// Grabs the window once a frame shows the state's own item, checks the page and saves it.
    void shoot(const char *name, const QString &stateItem, bool overPage = true)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(waitUntil([&] { return shows(stateItem); })) << stateItem.toStdString();
        const QString screenName = QLatin1String(name).startsWith(QLatin1String("edit_")) ? QStringLiteral("editScreen")
                                                                                         : QStringLiteral("transitionScreen");
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("forms_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        // Inside the screen's own bottom left corner (a tablet shows it as a dialog), unless a
        // dialog's backdrop darkens it.
        std::optional<QPoint> corner;
        if (overPage) {
            QQuickItem *screen = shownItem(screenName);
            ASSERT_TRUE(screen) << screenName.toStdString();
            corner = screen->mapToScene(QPointF(4, screen->height() - 4)).toPoint();
        }
        testing_support::checkShot(window, file, GetParam().dark, warnings, corner);
    }

    QStringList warnings;
    std::vector<QCoro::Task<>> opened;
    bool quickEditInTabs = false;
};

TEST_P(FormScreensGallery, EditLoadingFormsDiscardAndErrorPage)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1"), fake_jira::Fault::normal().heldBy(hold).times(1));
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(shoot("edit_loading", QStringLiteral("editLoading")));
    hold->release();
    ASSERT_NO_FATAL_FAILURE(shoot("edit_form", QStringLiteral("editSave")));

    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] {
        tap(QStringLiteral("editBack"));
        return dialogs.isOpen();
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("edit_discard_dialog", QStringLiteral("editSave"), false));
    dialogs.cancel();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen(); }));
    ASSERT_TRUE(waitForDialogGone());
    ASSERT_NO_FATAL_FAILURE(backHome());

    // The same issue again, its quick-edit form now in two tabs.
    quickEditInTabs = true;
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_NO_FATAL_FAILURE(shoot("edit_tabs", QStringLiteral("appBarTabs")));
    ASSERT_NO_FATAL_FAILURE(backHome());

    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-404")}});
    ASSERT_NO_FATAL_FAILURE(shoot("edit_error_page", QStringLiteral("editError")));
}

TEST_P(FormScreensGallery, TransitionLoadingFormApplyingAndRefusal)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-2"), fake_jira::Fault::normal().heldBy(hold).times(1));
    open(QStringLiteral("transitionScreen"), {{QStringLiteral("transitionName"), QStringLiteral("Review")},
                                              {QStringLiteral("issueKey"), QStringLiteral("TRL-2")},
                                              {QStringLiteral("transitionId"), QString::fromLatin1(fake_jira::TransitionScreenRoutes::reviewId)}});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(shoot("transition_loading", QStringLiteral("transitionLoading")));
    hold->release();
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("transition_form", QStringLiteral("transitionApply")));

    auto sending = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/api/2/issue/TRL-2/transitions"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("The issue is locked.")))
                      .heldBy(sending)
                      .times(1));
    tap(QStringLiteral("transitionApply"));
    ASSERT_TRUE(waitUntil([&] { return sending->heldCount() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("transitionApply"))->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("transition_applying", QStringLiteral("transitionApply")));
    sending->release();
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("The issue is locked."));
    ASSERT_NO_FATAL_FAILURE(shoot("transition_error_dialog", QStringLiteral("transitionApply"), false));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen(); }));
    ASSERT_TRUE(waitForDialogGone());
}

INSTANTIATE_TEST_SUITE_P(Modes, FormScreensGallery,
                         testing::Values(FormMode{"phone_light", false, {375, 812}},
                                         FormMode{"phone_dark", true, {375, 812}},
                                         FormMode{"tablet_light", false, {820, 1180}},
                                         FormMode{"tablet_dark", true, {820, 1180}},
                                         FormMode{"desktop_light", false, {1280, 800}},
                                         FormMode{"desktop_dark", true, {1280, 800}}),
                         [](const testing::TestParamInfo<FormMode> &info) { return std::string(info.param.name); });

} // namespace
