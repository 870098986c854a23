#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "network/app_service/api_service.h"
#include "screens/comments_screen/comments_screens.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"

#include <QFont>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// The comments of an issue in the app's root view against the fake Data
// Center site at phone and tablet sizes, light and dark: loading, empty,
// failed, bodies with a table, a link, code and a quote, a row's menu, edit
// mode (in the composer's place on phones, in the row on tablets), the role
// list, the canned responses and the mention panel. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/comments_<case>_<mode>.png.
namespace {


using testing_support::waitUntil;

struct CommentsMode
{
    const char *name;
    bool dark;
    QSize size;
};

const char kRichHtml[] = R"(<p>Checked the <a href="https://status.example.com/incidents/42">status page</a> first.</p>
<table><tbody><tr><th>Step</th><th>Result</th></tr><tr><td>Sign in</td><td>Fails</td></tr><tr><td>Reset</td><td>Works</td></tr></tbody></table>
<div class="code panel"><div class="codeContent panelContent"><pre class="code-java">if (token.expired()) {
    refresh(token);
}</pre></div></div>
<blockquote><p>The login page hangs after the reset.</p></blockquote>
<p><b><font color="#172B4D">Fixed</font></b> in the next build.</p>
<p><font color="#172b4d">Sent from Trelliq</font></p>)";

class CommentsGallery : public testing::TestWithParam<CommentsMode>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        scope.theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == GetParam().dark; }));
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = site.login().username;
        me.authentication = QString::fromLatin1(site.basicAuthorization());
        me.authenticationType = QStringLiteral("Basic");
        me.jiraVersion = QStringLiteral("9.4.0");
        scope.app->session.currentUser = me;
        scope.app->api().resetSharedClient();
        scope.app->navigator().setWindowSize(GetParam().size);
        scope.app->navigator().reset(QStringLiteral("home"));
        scope.attach(engine);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(GetParam().size);
        ASSERT_TRUE(view->show());
    }

    /// Opens the comments of the issue; `ready` says when they show what the shot is of.
    void open(const QString &key, const QString &projectType, const std::function<bool()> &ready)
    {
        scope.app->navigator().push(commentsListScreen, {{QStringLiteral("issueKey"), key},
                                                         {QStringLiteral("projectTypeKey"), projectType}});
        ASSERT_TRUE(waitUntil(ready)) << "the comments never got there";
    }

    /// The first visible item of the name under `from`, depth first.
    static QQuickItem *visibleItem(QQuickItem *from, const QString &name)
    {
        if (!from || !from->isVisible())
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = visibleItem(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *shown(const QString &name) const { return visibleItem(view->window()->contentItem(), name); }
    bool waitForItem(const QString &name) const
    {
        return waitUntil([&] { return shown(name) != nullptr; });
    }

    /// Taps the item once it is shown, sized and still (a sheet sliding in moves it).
    void tap(const QString &name, QQuickItem *under = nullptr)
    {
        QQuickItem *item = nullptr;
        QPointF last(-1, -1);
        const bool settled = waitUntil([&] {
            item = under ? visibleItem(under, name) : shown(name);
            if (!item || !item->isEnabled() || item->width() <= 0)
                return false;
            const QPointF at = item->mapToScene(QPointF(0, 0));
            return std::exchange(last, at) == at;
        });
        ASSERT_TRUE(settled) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// A phone shows the composer's buttons while its editor has the focus.
    void focusComposer()
    {
        QQuickItem *page = shown(QStringLiteral("commentWritingPage"));
        ASSERT_TRUE(page);
        QObject *controller = page->property("controller").value<QObject *>();
        ASSERT_TRUE(controller);
        QMetaObject::invokeMethod(controller, "focusEditor");
    }

    /// Grabs a shot once a frame shows the window, checks the page and saves it;
    /// `overPage` is false where a sheet's backdrop covers the page.
    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("comments_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        QImage shot;
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(2, window.height() - 2)) : std::nullopt,
                                   testing_support::AllShotChecks, &shot);
        const QStringList faint = testing_support::faintRichTextWords(window, shot);
        EXPECT_TRUE(faint.isEmpty()) << file.toStdString() << ":\n" << faint.join(QLatin1Char('\n')).toStdString();
    }

    boost::json::array &storedComments(const QString &key)
    {
        return site.seed()->issue(key)->at("fields").at("comment").at("comments").as_array();
    }

    /// A comment as Jira renders a table, a link, code and a quote, newest on the issue.
    QString addRichComment(const QString &key)
    {
        boost::json::array &comments = storedComments(key);
        boost::json::object comment = comments.front().as_object();
        comment["id"] = "10900";
        comment["body"] = "The status page, a table, code and a quote.";
        comment["renderedBody"] = kRichHtml;
        comments.push_back(std::move(comment));
        return QStringLiteral("10900");
    }

    /// The name of the app's icon a button draws; empty for a text or glyph of the font.
    static QString iconOf(QQuickItem *button)
    {
        auto *icon = button ? button->property("contentItem").value<QQuickItem *>() : nullptr;
        return icon && icon->property("text").toString().isEmpty() ? icon->property("name").toString() : QString();
    }

    bool rowShown(const QString &id) const { return shown(QStringLiteral("commentRow:") + id) != nullptr; }
    QQuickItem *row(const QString &id) const { return shown(QStringLiteral("commentRow:") + id); }

    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    QStringList warnings;
    std::optional<LoadedView> view;
};

TEST_P(CommentsGallery, LoadingEmptyAndFailed)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1/comment"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-1"), QStringLiteral("software"), [&] {
        return hold->heldCount() == 1 && shown(QStringLiteral("commentsLoading"));
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("commentRows")));

    scope.app->navigator().pop();
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-2"), QStringLiteral("software"), [&] {
        return shown(QStringLiteral("commentsEmpty")) != nullptr;
    }));
    // The empty state's picture: 40 % of the window's height each way in landscape, else its own 160.
    QQuickItem *picture = shown(QStringLiteral("commentsEmptyPicture"));
    ASSERT_TRUE(picture);
    ASSERT_TRUE(waitUntil([&] { return picture->property("status").toInt() == 1; })) << "the picture loads";
    const QSize window = GetParam().size;
    const qreal side = window.width() > window.height() ? window.height() * 0.4 : 160;
    EXPECT_EQ(picture->size(), QSizeF(side, side));
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));

    scope.app->navigator().pop();
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-3/comment"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Jira is down"))));
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-3"), QStringLiteral("software"), [&] {
        return shown(QStringLiteral("commentsFailed")) != nullptr;
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("error"));
}

TEST_P(CommentsGallery, BodiesTheMenuAndEditMode)
{
    const QString id = addRichComment(QStringLiteral("TRL-1"));
    // The rich comment is seen by one role only: its row carries the padlock, an open one none.
    const QString openId = QString::fromStdString(std::string(storedComments(QStringLiteral("TRL-1")).front().at("id").as_string()));
    storedComments(QStringLiteral("TRL-1")).back().as_object()["visibility"] = {{"type", "role"}, {"value", "Developers"}};
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-1"), QStringLiteral("software"), [&] { return rowShown(id); }));
    EXPECT_TRUE(visibleItem(row(id), QStringLiteral("commentLock")));
    if (QQuickItem *openRow = findItem(view->window()->contentItem(), QStringLiteral("commentRow:") + openId))
        EXPECT_FALSE(visibleItem(openRow, QStringLiteral("commentLock")));
    QQuickItem *body = visibleItem(row(id), QStringLiteral("commentBody"));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->property("html").toString().contains(u"<table>"));
    // The rich row is the newest, at the bottom where the list opens.
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("commentRows"))->property("atYEnd").toBool(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("bodies"));

    EXPECT_EQ(iconOf(visibleItem(row(id), QStringLiteral("commentMenuButton"))), QStringLiteral("more"));
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("commentMenuButton"), row(id)));
    ASSERT_TRUE(waitForItem(QStringLiteral("commentDelete")));
    EXPECT_TRUE(shown(QStringLiteral("commentEdit")));
    ASSERT_NO_FATAL_FAILURE(shoot("menu", false));

    // The entry's tap runs it and closes the sheet.
    QMetaObject::invokeMethod(shown(QStringLiteral("commentEdit")), "clicked");
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("commentDelete")); })) << "the sheet closed";
    const bool tablet = GetParam().size.width() > 600;
    // A phone edits in the composer's place, a tablet in the row.
    ASSERT_TRUE(waitForItem(tablet ? QStringLiteral("rowEditor") : QStringLiteral("phoneEditor")));
    EXPECT_EQ(shown(QStringLiteral("phoneEditor")) != nullptr, !tablet);
    EXPECT_EQ(shown(QStringLiteral("commentWritingPage")) != nullptr && !tablet, false)
        << "a phone's composer gives way to the edit view";
    QQuickItem *page = nullptr;
    if (tablet) {
        QQuickItem *editor = shown(QStringLiteral("rowEditor"));
        ASSERT_TRUE(waitUntil([&] {
            auto *framed = editor->property("item").value<QQuickItem *>();
            page = framed ? findItem(framed, QStringLiteral("commentEditPage")) : nullptr;
            return page && page->isVisible() && page->height() > 0;
        })) << "the row's own editor is made and laid out";
    } else {
        ASSERT_TRUE(waitForItem(QStringLiteral("commentEditPage")));
        page = shown(QStringLiteral("commentEditPage"));
    }
    // The code keeps its lines in the editor, so a save keeps them too.
    QObject *controller = page->property("controller").value<QObject *>();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->property("plainText").toString().contains(
        u"if (token.expired()) {\n    refresh(token);\n}"))
        << controller->property("plainText").toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(shoot("edit"));
}

TEST_P(CommentsGallery, TheRoleListAndTheMentionPanel)
{
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-1"), QStringLiteral("software"), [&] {
        return shown(QStringLiteral("commentRows")) && shown(QStringLiteral("commentWritingPage"));
    }));
    // The padlock sits in the composer's action row, which a phone shows while the editor has the keyboard.
    ASSERT_NO_FATAL_FAILURE(focusComposer());
    ASSERT_TRUE(waitForItem(QStringLiteral("visibilityButton")));
    QObject *choices = shown(QStringLiteral("visibilityButton"))->property("choices").value<QObject *>();
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->property("tip").toString(), QStringLiteral("Insert Visibility"));
    EXPECT_EQ(choices->property("failedText").toString(), QStringLiteral("Error Loading Data"));
    const QString roles = QStringLiteral("/rest/projectconfig/latest/roles/TRL");
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", roles, fake_jira::Fault::normal().heldBy(hold).times(1));
    // Released however the test ends: a failure leaves no request waiting.
    const auto releaseRoles = qScopeGuard([hold] { hold->release(); });
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("visibilityButton")));
    QObject *popup = shown(QStringLiteral("visibilityButton"))->findChild<QObject *>(QStringLiteral("visibilityMenu"));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1 && shown(QStringLiteral("visibilityLoading")); }))
        << "a spinner while the roles come";
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return popup->property("opened").toBool() && shown(QStringLiteral("visibility:Developers")); }))
        << "the project's roles are listed";
    EXPECT_FALSE(shown(QStringLiteral("visibilityLoading")));
    EXPECT_FALSE(shown(QStringLiteral("visibilityFailed")));
    // Headings in bold above their roles, the roles in plain text, a thin divider between the sections.
    int headings = 0;
    int dividers = 0;
    for (QQuickItem *line : findItems(view->window()->contentItem(), QStringLiteral("visibility:"))) {
        const QFont font = line->property("font").value<QFont>();
        if (line->property("text").toString().isEmpty()) {
            ++dividers;
            EXPECT_EQ(line->height(), 9);
            continue;
        }
        ++headings;
        EXPECT_TRUE(font.bold()) << line->property("text").toString().toStdString();
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_FALSE(line->isEnabled()) << "a heading is not a choice";
    }
    // The list makes the lines it shows (and a few beyond): at least the first section's.
    EXPECT_GE(headings, 1) << "Project Roles";
    EXPECT_GE(dividers, 1);
    const QFont roleFont = shown(QStringLiteral("visibility:Developers"))->property("font").value<QFont>();
    EXPECT_FALSE(roleFont.bold());
    EXPECT_EQ(roleFont.pixelSize(), 14);
    ASSERT_NO_FATAL_FAILURE(shoot("roles", false));
    QMetaObject::invokeMethod(popup, "close");
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("visibility:Developers")); }));

    // Roles that do not come leave only the failure's line, and no choice.
    site.addFault("GET", roles, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "Down")).times(1));
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("visibilityButton")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("visibilityFailed")) != nullptr; }));
    EXPECT_FALSE(shown(QStringLiteral("visibility:Developers")));
    EXPECT_FALSE(shown(QStringLiteral("visibilityLoading")));
    QMetaObject::invokeMethod(popup, "close");
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("visibilityFailed")); }));

    // The "@" button asks for the users who may see the issue, half a second after the word changed.
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("mentionButton")));
    scope.clock.advanceMs(500);
    ASSERT_TRUE(waitForItem(QStringLiteral("mentionRow0")));
    EXPECT_TRUE(shown(QStringLiteral("mentionPanel")));
    ASSERT_NO_FATAL_FAILURE(shoot("mentions"));
}

TEST_P(CommentsGallery, TheCannedResponses)
{
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("SD-1"), QStringLiteral("service_desk"), [&] {
        return shown(QStringLiteral("commentWritingPage")) != nullptr;
    }));
    ASSERT_NO_FATAL_FAILURE(focusComposer());
    ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("cannedButton")));
    ASSERT_TRUE(waitForItem(QStringLiteral("cannedResponse0")));
    EXPECT_TRUE(shown(QStringLiteral("selectCannedDialog")));
    ASSERT_NO_FATAL_FAILURE(shoot("canned", false));

    // A search typed: its cross clears it.
    QQuickItem *search = shown(QStringLiteral("cannedSearch"));
    ASSERT_TRUE(search);
    search->forceActiveFocus();
    QTest::keyClick(view->window(), 'H');
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("cannedClear")) != nullptr; })) << search->property("text").toString().toStdString();
    EXPECT_EQ(iconOf(shown(QStringLiteral("cannedClear"))), QStringLiteral("close"));
    ASSERT_NO_FATAL_FAILURE(shoot("canned_search", false));
}

INSTANTIATE_TEST_SUITE_P(Modes, CommentsGallery,
                         testing::Values(CommentsMode{"phone_light", false, {375, 812}},
                                         CommentsMode{"phone_dark", true, {375, 812}},
                                         CommentsMode{"tablet_light", false, {820, 1180}},
                                         CommentsMode{"tablet_dark", true, {820, 1180}},
                                         CommentsMode{"desktop_light", false, {1280, 800}},
                                         CommentsMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
