#include "app/localization/app_texts.h"
#include "network/app_service/api_service.h"
#include "theme_manager/contrast.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/qml_warnings.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"
#include "support/view_probes.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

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

class IssueListGallery : public testing_support::WithoutQmlWarnings<testing::TestWithParam<ListMode>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        // The app's English texts, as a signed-in app has them: names from the site are text keys too.
        scope.app->texts().setLanguage(QStringLiteral("en"), false);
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
    void load(const QString &jql, const std::function<bool()> &ready, QVariantMap inputs = {})
    {
        inputs.insert(QStringLiteral("jql"), jql);
        inputs.insert(QStringLiteral("title"), QStringLiteral("assignedToMe"));
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListScreen.qml")), inputs,
                     LoadedView::Host::AppWindow);
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(GetParam().size);
        qobject_cast<QQuickItem *>(view->root())->setSize(GetParam().size);
        ASSERT_TRUE(view->show());
        ASSERT_TRUE(waitUntil(ready)) << "the list never got there: "
                                  << (listAdapter() ? listAdapter()->property("data").toMap().keys().join(QLatin1Char(',')).toStdString() + " "
                                          + listAdapter()->property("data").toMap().value(QStringLiteral("showQueueChip")).toString().toStdString()
                                                    : std::string("no list"))
                                  << (findItem(view->window()->contentItem(), QStringLiteral("issueListQueue")) ? " chip made" : " no chip");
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

    /// The buttons and fields of the page that are shown, each with the part of it that a
    /// clipping view around it (the list) lets show, in window coordinates.
    static void shownControls(QQuickItem *from, QRectF shownArea, QList<std::pair<QQuickItem *, QRectF>> &found)
    {
        if (!from->isVisible() || from->opacity() == 0 || from->width() <= 0 || from->height() <= 0)
            return;
        const QRectF box = from->mapRectToScene(from->boundingRect());
        if (from->inherits("QQuickAbstractButton") || from->inherits("QQuickTextField")) {
            found.append({from, box.intersected(shownArea)});
            return; // a control's own parts (the field's clear button) belong to it
        }
        if (from->clip())
            shownArea = shownArea.intersected(box);
        for (QQuickItem *child : from->childItems())
            shownControls(child, shownArea, found);
    }

    /// No shown control of the page covers another one, not even in part.
    void expectNoOverlap()
    {
        QList<std::pair<QQuickItem *, QRectF>> controls;
        shownControls(qobject_cast<QQuickItem *>(view->root()), QRectF(QPointF(0, 0), view->window()->size()), controls);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRectF both = controls[i].second.intersected(controls[j].second);
                EXPECT_FALSE(both.width() > 0.5 && both.height() > 0.5)
                    << controls[i].first->objectName().toStdString() << " and "
                    << controls[j].first->objectName().toStdString() << " overlap";
            }
        }
    }

    /// Grabs a shot once a frame shows the window, checks the page and saves it;
    /// `overPage` is false where a sheet's backdrop covers the page.
    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QStringList missing = testing_support::missingGlyphs(window.contentItem());
        EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
        if (overPage)
            expectNoOverlap();
        const QString file = QStringLiteral("issue_list_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings + m_qmlWarnings.list(),
                                   overPage ? std::optional(QPoint(4, window.height() - 4)) : std::nullopt);
    }

    QQuickItem *shownItem(const QString &name) const
    {
        QQuickItem *found = findItem(view->window()->contentItem(), name);
        return found && found->isVisible() ? found : nullptr;
    }

    void tap(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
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

    // The search field's hint and underline read on the page in both modes.
    QQuickItem *searchField = shownItem(QStringLiteral("issueListSearch"));
    QQuickItem *underline = shownItem(QStringLiteral("issueListSearchUnderline"));
    ASSERT_TRUE(searchField && underline);
    const QColor page = scope.theme().colors().Background;
    EXPECT_GE(Contrast::ratio(searchField->property("placeholderTextColor").value<QColor>(), page), Contrast::kReadable);
    EXPECT_GE(Contrast::ratio(underline->property("color").value<QColor>(), page), Contrast::kReadable);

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

// Roomy cards with fields chosen for them: a list, a date, people, a multi-select, the
// sprint, the priority, the status, versions, components, a number and the resolution, each in
// its card form.
TEST_P(IssueListGallery, RoomyCardsShowTheirChosenFields)
{
    const QStringList chosen{QStringLiteral("labels"), QStringLiteral("duedate"), QStringLiteral("customfield_10035"),
                             QStringLiteral("customfield_10033"), QStringLiteral("customfield_10020"),
                             QStringLiteral("priority"), QStringLiteral("status"), QStringLiteral("fixVersions"),
                             QStringLiteral("components"), QStringLiteral("customfield_10016"), QStringLiteral("resolution")};
    ASSERT_TRUE(testing_support::awaitDone(scope.app->preferences().setSelectedFields(chosen)));
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("project = TRL ORDER BY key DESC"), [&] {
        QQuickItem *fields = findItem(view->window()->contentItem(), QStringLiteral("cardField:labels"));
        return showsKind(QStringLiteral("IssuesLoaded")) && fields && fields->isVisible();
    }));
    QQuickItem *status = findItem(view->window()->contentItem(), QStringLiteral("cardField:status"));
    ASSERT_TRUE(status);
    EXPECT_EQ(findItem(status, QStringLiteral("fieldTitle"))->property("text").toString(), QStringLiteral("Status: "));
    EXPECT_FALSE(findItem(status, QStringLiteral("statusChip"))->isVisible()) << "a card's status is its name alone";
    ASSERT_NO_FATAL_FAILURE(shoot("chosen_fields"));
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

// The list of a service desk inside its project screen: the queue chip opens
// the queue sheet, and a queue tapped there becomes the list.
TEST_P(IssueListGallery, AServiceDeskListPicksItsQueueFromTheSheet)
{
    QObject *list = nullptr;
    const auto chip = [&] { return shownItem(QStringLiteral("issueListQueue")); };
    ASSERT_NO_FATAL_FAILURE(load(QStringLiteral("project = SD"), [&] { return (list = listAdapter()) && chip(); },
                                 {{QStringLiteral("isEmbedded"), true}, {QStringLiteral("projectId"), QStringLiteral("10002")}}));
    // The all-tickets queue stands selected until another is picked, named in the app's texts.
    const QString shownQueue = chip()->property("text").toString();
    EXPECT_TRUE(shownQueue.startsWith(QStringLiteral("All tickets"))) << shownQueue.toStdString();
    // The chip and the buttons beside it sit in the row, none over another.
    QList<QRectF> inRow;
    for (const char *name : {"issueListSearch", "issueListQueue", "issueListSort", "issueListSaveFilter", "issueListMenu"}) {
        QQuickItem *control = findItem(chip()->parentItem(), QLatin1String(name));
        ASSERT_TRUE(control && control->isVisible()) << name;
        const QRectF area = control->mapRectToScene(control->boundingRect());
        for (const QRectF &before : inRow)
            EXPECT_LE(before.right(), area.left()) << name << " overlaps the control before it";
        inRow << area;
    }
    ASSERT_NO_FATAL_FAILURE(shoot("queue_chip"));

    ASSERT_NO_FATAL_FAILURE(tap(chip()));
    QObject *sheet = view->root()->findChild<QObject *>(QStringLiteral("queuesSheet"));
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool() && shownItem(QStringLiteral("queuesRow_2")); }));
    ASSERT_NO_FATAL_FAILURE(shoot("queuesSheet", false));

    const qsizetype before = site.requestsTo(QStringLiteral("/rest/api/2/search")).size();
    ASSERT_NO_FATAL_FAILURE(tap(shownItem(QStringLiteral("queuesRow_2"))));
    ASSERT_TRUE(waitUntil([&] {
        return !sheet->property("visible").toBool() && showsKind(QStringLiteral("IssuesLoaded"))
            && list->property("data").toMap().value(QStringLiteral("queue")) == QLatin1String("All open");
    }));
    const QList<fake_jira::RecordedRequest> searches = site.requestsTo(QStringLiteral("/rest/api/2/search"));
    ASSERT_GT(searches.size(), before);
    EXPECT_TRUE(searches.last().body.contains("resolution = Unresolved")) << searches.last().body.toStdString();
    EXPECT_TRUE(chip()->property("text").toString().startsWith(QStringLiteral("All open")));
}

INSTANTIATE_TEST_SUITE_P(Modes, IssueListGallery,
                         testing::Values(ListMode{"phone_light", false, {375, 812}},
                                         ListMode{"phone_dark", true, {375, 812}},
                                         ListMode{"tablet_light", false, {820, 1180}},
                                         ListMode{"tablet_dark", true, {820, 1180}},
                                         ListMode{"desktop_light", false, {1280, 800}},
                                         ListMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
