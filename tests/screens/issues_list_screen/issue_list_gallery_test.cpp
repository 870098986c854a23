#include "network/app_service/api_service.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/screenshots.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The issue list against the fake Data Center site at phone and tablet sizes,
// light and dark: loading, the three card layouts, empty, failed and every
// sheet, each on the theme's page without QML warnings. With
// TRELLIQ_SCREENSHOTS=DIR each is also saved as DIR/issue_list_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct ListMode
{
    const char *name;
    bool dark;
    QSize size;
};

class IssueListGallery : public testing::TestWithParam<ListMode>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        scope.theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == GetParam().dark; }));
        User me;
        me.baseUrl = site.baseUrl().toString();
        me.username = site.login().username;
        me.authentication = QString::fromLatin1(site.basicAuthorization());
        me.authenticationType = QStringLiteral("Basic");
        me.jiraVersion = QStringLiteral("9.4.0");
        scope.app->session.currentUser = me;
        scope.app->api().resetSharedClient();
        scope.app->navigator().setWindowSize(GetParam().size);
        scope.attach(engine);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    /// Loads the list for the JQL; `ready` says when it shows what the shot is of.
    void load(const QString &jql, const std::function<bool()> &ready)
    {
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListScreen.qml")),
                     QVariantMap{{QStringLiteral("jql"), jql}, {QStringLiteral("title"), QStringLiteral("assignedToMe")}});
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(GetParam().size);
        qobject_cast<QQuickItem *>(view->root())->setSize(GetParam().size);
        ASSERT_TRUE(view->show());
        ASSERT_TRUE(waitUntil(ready)) << "the list never got there";
    }

    bool showsKind(const QString &kind) const
    {
        QObject *list = listAdapter();
        return list && list->property("kind").toString() == kind;
    }

    /// The screen's view model, wherever the page keeps it.
    QObject *listAdapter() const
    {
        for (QObject *child : view->root()->findChildren<QObject *>())
            if (child->property("kind").isValid() && child->property("cards").isValid())
                return child;
        return nullptr;
    }

    /// Grabs a shot once a frame shows the view, checks the page and saves it.
    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QSignalSpy frames(view->window(), &QQuickWindow::frameSwapped);
        view->window()->update();
        ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        const QImage image = view->window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        // The page's own corner, unless a sheet's backdrop darkens it.
        if (overPage) {
            const QColor corner = image.pixelColor(QPoint(4, image.height() - 4));
            EXPECT_EQ(corner.lightness() < 128, GetParam().dark) << corner.name().toStdString();
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        const QString file = QStringLiteral("issue_list_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        EXPECT_TRUE(testing_support::saveScreenshot(image, file)) << file.toStdString();
    }

    void openSheet(const char *objectName)
    {
        QObject *sheet = view->root()->findChild<QObject *>(QLatin1String(objectName));
        ASSERT_TRUE(sheet) << objectName;
        QMetaObject::invokeMethod(sheet, "open");
        ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    }

    void closeSheet(const char *objectName)
    {
        QObject *sheet = view->root()->findChild<QObject *>(QLatin1String(objectName));
        QMetaObject::invokeMethod(sheet, "close");
        ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    }

    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    QStringList warnings;
    std::optional<LoadedView> view;
};

TEST_P(IssueListGallery, LoadingEveryLayoutAndEverySheet)
{
    const QString search = QStringLiteral("/rest/api/2/search");
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", search, fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("ORDER BY key"), [&] { return hold->heldCount() == 1; }));
    ASSERT_TRUE(showsKind(QStringLiteral("IssuesInitial")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return showsKind(QStringLiteral("IssuesLoaded")); }));

    QObject *list = listAdapter();
    ASSERT_TRUE(list);
    for (const char *mode : {"roomy", "cozy", "compact"}) {
        QMetaObject::invokeMethod(list, "changeView", Q_ARG(QString, QLatin1String(mode)));
        ASSERT_TRUE(waitUntil([&] {
            return list->property("data").toMap().value(QStringLiteral("viewType")) == QLatin1String(mode);
        }));
        ASSERT_NO_FATAL_FAILURE(shoot(mode));
    }
    // The sort sheet shows the list's fields as the sort button opens it.
    QMetaObject::invokeMethod(list, "openSorters");
    for (const char *sheet : {"sortSheet", "listMenuSheet", "fieldsSheet", "viewModeSheet", "saveFilterSheet"}) {
        ASSERT_NO_FATAL_FAILURE(openSheet(sheet));
        ASSERT_NO_FATAL_FAILURE(shoot(sheet, false));
        ASSERT_NO_FATAL_FAILURE(closeSheet(sheet));
    }
}

TEST_P(IssueListGallery, EmptyAndFailed)
{
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("project = OPS AND project = TRL"), [&] {
        return showsKind(QStringLiteral("IssuesLoaded"));
    }));
    ASSERT_TRUE(findItem(view->window()->contentItem(), QStringLiteral("issueListEmpty"))->isVisible());
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));

    view.reset();
    site.addFault("POST", QStringLiteral("/rest/api/2/search"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Jira is down"))));
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("project = DEMO"), [&] { return showsKind(QStringLiteral("IssuesError")); }));
    ASSERT_TRUE(findItem(view->window()->contentItem(), QStringLiteral("issueListError"))->isVisible());
    ASSERT_NO_FATAL_FAILURE(shoot("error"));
}

INSTANTIATE_TEST_SUITE_P(Modes, IssueListGallery,
                         testing::Values(ListMode{"phone_light", false, {375, 812}},
                                         ListMode{"phone_dark", true, {375, 812}},
                                         ListMode{"tablet_light", false, {820, 1180}},
                                         ListMode{"tablet_dark", true, {820, 1180}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
