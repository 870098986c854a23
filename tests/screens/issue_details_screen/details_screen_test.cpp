/*
 * Drives the issue details screen, and the screens and sheets reached from it, through the app's
 * root view while a fake Jira answers. A test shapes the fake's seed or adds a fault, opens a
 * screen through the navigator, finds items by object name and acts on them; it then compares what
 * the items show, what the navigator holds and what the fake received. Seed changes come before
 * the screen opens, so that its first load carries them. Answers arrive through the event loop, so
 * their effects are polled with waitUntil(), and items are often looked up again because rows can
 * be rebuilt. The fixture's scope, engine and view are shared by the helpers and the test body.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_details_screen/view/issue_fields/epic_field_views.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include "model/issue.h"

#include "app/app_issue_details.h"
#include "app_util/attachment_download.h"
#include "app_util/transition_picker.h"
#include "core_widgets/attachments/issue_attachment_tile.h"
#include "core_widgets/fields/widgets/markdown_row.h"
#include "core_widgets/fields/widgets/rich_text_field_editor.h"
#include "core_widgets/fields/widgets/text_editor_session.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/await.h"
#include "support/recording_url_opener.h"
#include "support/fake_jira/attachment_seed.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/field_view_seeds.h"
#include "support/fake_jira/issue_json.h"
#include "support/recording_file_opener.h"
#include "support/scoped_env.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using testing_support::waitUntil;

namespace {

// The details screen opened by name through the app's navigator, in the app's root view,
// against the fake Jira.
class DetailsScreenTest : public IssueListSite
{
protected:
    // The base class comes first because the fake's address is read from `jira` right after it.
    // The gateway variables, the signed-in user and the "home" entry are in place before Main.qml
    // is loaded, so the view starts with them. A failed ASSERT here keeps GoogleTest from running
    // the test body, so the tests can use `view` without checking it.
    void SetUp() override
    {
        IssueListSite::SetUp();
        // Jira forms and Assets objects come from the fake's own hosts, never from the real ones.
        const QByteArray site = jira->baseUrl().toString().toUtf8();
        formsGateway.emplace("TRELLIQ_FORMS_GATEWAY_URL", site + "/gateway");
        assetsGateway.emplace("TRELLIQ_ASSETS_GATEWAY_URL", site + "/gateway/api");
        assetsMedia.emplace("TRELLIQ_ASSETS_MEDIA_URL", site + "/media");
        scope.app->session.currentUser = signedInUser();
        scope.app->api().resetSharedClient();
        scope.app->navigator().reset(QStringLiteral("home"));
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
    }

    // These are optionals because their values hold the fake's base URL, which is known only once
    // SetUp() has run; they cannot be built together with the fixture.
    std::optional<testing_support::ScopedEnv> formsGateway;
    std::optional<testing_support::ScopedEnv> assetsGateway;
    std::optional<testing_support::ScopedEnv> assetsMedia;

    // Gives the first match in the whole window, whichever page it lies on, and null when there is
    // none. Pages under the top one stay in the tree, so with two details screens open this may
    // find an item of the lower one; tests that stack screens use shownItem() or compare all
    // matches instead.
    QQuickItem *item(const QString &name) const { return findItem(view->window()->contentItem(), name); }
    /// The first shown item of that name (hidden copies stay in the pages under the top one).
    QQuickItem *shownItem(const QString &name) const
    {
        // isVisible() is the effective visibility: an item whose own flag is set still reads as
        // hidden when a parent is hidden. That is what passes over the copies on covered pages.
        for (QQuickItem *found : findItems(view->window()->contentItem(), name))
            if (found->isVisible())
                return found;
        return nullptr;
    }
    /// A finger's tap in the middle of the item.
    void tapOn(QQuickItem *target) const
    {
        // A failed ASSERT leaves this helper, not the test that called it: the test records the
        // failure and runs on with its next line. A null target is therefore reported here and no
        // click is sent.
        ASSERT_TRUE(target);
        // The click takes window coordinates, while the item knows its own: for an item of 40 by
        // 20 at (100, 50) in the scene, the point (20, 10) becomes (120, 60). The event goes
        // through the window, so whatever lies on top at that point receives it, as with a real
        // finger.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    bool shown(const QString &name) const
    {
        // A missing item and a hidden one both count as not shown, so waiting for !shown() ends in
        // either case. The answer is about the first item of that name; a visible second copy does
        // not change it.
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

    /// The screen's adapter: a child of one of the items under the window.
    QObject *adapter() const { return adapterUnder(view->window()->contentItem()); }
    static QObject *adapterUnder(QQuickItem *from)
    {
        // The adapter is not an item, so it cannot be found among the child items. findChild()
        // follows QObject ownership and childItems() follows the visual tree; the two can differ
        // in Qt Quick, so the search asks for the object at each item and then goes down the
        // visual children. With two details screens open the first one in tree order wins.
        if (QObject *found = from->findChild<QObject *>(QStringLiteral("detailsAdapter")))
            return found;
        for (QQuickItem *child : from->childItems()) {
            if (QObject *found = adapterUnder(child))
                return found;
        }
        return nullptr;
    }

    /// Opens the screen as an issue card does and waits for its fields.
    void openIssue(const QString &key)
    {
        // Use this with no other details screen in the tree: a summary field left over from an
        // earlier screen would satisfy the wait below before the new issue has loaded. Only the
        // summary is waited for, so rows that come with later answers need a wait of their own.
        scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), key}});
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("field:summary")); })) << "the fields never showed";
    }

    // The order of these three matters at the end of a test. Members are destroyed in reverse, so
    // the view goes before the engine that made its items, and the engine before the scope that
    // was attached to it.
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    std::optional<LoadedView> view;
};

TEST_P(DetailsScreenTest, OpensByNameAndShowsTheFieldsUnderTheKey)
{
    openIssue(QStringLiteral("TRL-1"));
    EXPECT_EQ(item(QStringLiteral("detailsTitle"))->property("text").toString(), QStringLiteral("TRL-1"));
    QQuickItem *summary = item(QStringLiteral("field:summary"));
    // The body is searched for under the summary's own row, because the name "fieldBody" is not
    // tied to one field. A search from the window could give another row's body.
    QQuickItem *body = findItem(summary, QStringLiteral("fieldBody"));
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->property("text").toString().isEmpty()) << "a text field shows its body";
}

TEST_P(DetailsScreenTest, NarrowAtSixHundredWideAboveIt)
{
    struct Case
    {
        int width;
        bool wide;
    };
    // The issue is opened once and the window resized afterwards, so the same screen has to change
    // its tabs while it is open, not just choose them when it is built.
    openIssue(QStringLiteral("TRL-1"));
    // The two widths sit on both sides of the limit: at 600 the narrow tabs show and the wide ones
    // do not, and at 601 it is the reverse. A limit written as "less than 600" would fail the
    // first row.
    for (const Case row : {Case{600, false}, Case{601, true}}) {
        view->window()->setWidth(row.width);
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("wideTabs")) == row.wide; })) << row.width;
        EXPECT_EQ(shown(QStringLiteral("narrowTabs")), !row.wide) << row.width;
    }
}

/// Drags the finger by `dy` from the middle of `item`, then rests before lifting it,
/// so that the list follows the finger and is not flung on.
// The deepest visible item under the point of `item`.
QQuickItem *deepestAt(QQuickItem *item, QPointF point)
{
    // childAt() looks one level down, so the loop repeats it until no child lies under the point.
    // Where nothing is under the point at all, the item passed in is returned, so the result is
    // not null for a non-null item.
    for (QQuickItem *child = item->childAt(point.x(), point.y()); child;
         child = child->childAt(point.x(), point.y())) {
        // The point is mapped while `item` is still the parent, since childAt() of the next round
        // expects it in the child's own coordinates. Swapping these two lines would map from the
        // child to itself and leave the point unchanged.
        point = item->mapToItem(child, point);
        item = child;
    }
    return item;
}

// A finger's drag on the list: it starts on no selectable text (a mouse drag
// there selects the text, as on a desktop, instead of moving the list).
void dragBy(QQuickWindow *window, QQuickItem *item, int dy)
{
    // The middle is kept as the starting point if none of the twenty tries below finds a place
    // free of text.
    QPointF start(item->width() / 2, item->height() / 2);
    for (int step = 0; step < 20; ++step) {
        // The tries go outwards from the middle in turns: step 0 gives 0, step 1 gives -20, step 2
        // gives +20, step 3 gives -40, step 4 gives +40, and so on to -200 at step 19. The halves
        // are integer division, which is why two neighbouring steps share a distance.
        const QPointF tried(item->width() / 2, item->height() / 2 + (step % 2 ? -1 : 1) * 20 * ((step + 1) / 2));
        // The type is asked for by its name because the class behind a QML TextEdit is private to
        // Qt Quick. inherits() also accepts types derived from it.
        if (!deepestAt(item, tried)->inherits("QQuickTextEdit")) {
            start = tried;
            break;
        }
    }
    const QPoint from = item->mapToScene(start).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // The finger moves in ten steps, so the list sees a drag and not one jump: for `dy` -200 the
    // offsets are -20, -40 and on to -200. Multiplying before dividing keeps the last step exactly
    // on `dy`; for 35 the steps are 3, 7, 10 and so on up to 35.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from + QPoint(0, dy * step / 10));
    // The pause is in the events' own time stamps: nothing waits.
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, dy), 1000);
}

TEST_P(DetailsScreenTest, TabBarHidesAndReturns)
{
    // 400 is under the limit of 600, so the narrow tab bar is the one in use, and the low height
    // leaves the list something to scroll.
    view->window()->resize(400, 700);
    openIssue(QStringLiteral("TRL-1"));
    QQuickItem *bar = item(QStringLiteral("narrowTabs"));
    QQuickItem *fields = item(QStringLiteral("detailsFields"));
    ASSERT_TRUE(bar && fields);
    // The list's values are read as named properties, since its C++ type is private to Qt Quick.
    // Each call reads afresh, so the same lambda serves before and after a drag.
    const auto number = [&](const char *name) { return fields->property(name).toReal(); };
    // On Cloud the attached forms join the list after its first loaded state, which
    // starts the list afresh: the drags begin once they are in.
    if (cloud()) {
        ASSERT_TRUE(waitUntil([&] {
            const QVariantList rows = adapter()->property("data").toMap().value(QStringLiteral("fields")).toList();
            // A form's row is told by its empty id, so an empty id on the last row means the forms
            // have arrived in the data. The count is compared as well because the data can be
            // ahead of the view: a drag begun in between would be undone when the list starts
            // afresh.
            return !rows.isEmpty() && rows.last().toMap().value(QStringLiteral("id")).toString().isEmpty()
                && fields->property("count").toInt() == rows.size();
        })) << "the forms never came";
    }
    // The two downward legs at the start move the content by up to 200 + 60 = 260, and the margin
    // of 300 keeps them clear of the list's end. At the end the list would stop following the
    // finger and the direction check would fail.
    ASSERT_TRUE(waitUntil([&] { return number("contentHeight") > fields->height() + 300; })) << "a list to scroll";
    // Taken once before the first drag and compared after each one. The bar has to slide over the
    // list; if hiding it resized or moved the list, the rectangle would change.
    const QRectF listArea = fields->mapRectToScene(fields->boundingRect());
    // The bar has two resting places, 0 and minus its own height, and both are compared exactly. A
    // bar left halfway counts as neither shown nor hidden and fails either way.
    const auto barShown = [&] { return bar->y() == 0; };
    const auto barHidden = [&] { return bar->y() == -bar->height(); };
    ASSERT_TRUE(barShown());

    // Each leg runs on from where the last one ended; the bar follows the direction. The
    // last goes back to about the start (less far past it than a pull that reloads).
    struct Leg
    {
        // The distance in pixels, negative when the finger goes up. Zero stands for a distance
        // that is worked out when the leg starts, as the way back to the top depends on where the
        // earlier legs ended.
        int dy;
        bool shown;
    };
    for (const Leg leg : {Leg{-200, false}, Leg{-60, false}, Leg{80, true}, Leg{-80, false}, Leg{0, true}}) {
        // The way back is what has been scrolled so far plus 30: a list 250 below its start is
        // dragged by 280. `originY` is subtracted because a ListView can shift its origin while it
        // builds rows, so its start need not be at 0.
        const int dy = leg.dy != 0 ? leg.dy : int(number("contentY") - number("originY")) + 30;
        SCOPED_TRACE(dy);
        const qreal before = number("contentY");
        dragBy(view->window(), fields, dy);
        // A finger going up makes `contentY` grow, hence the comparison with a negative `dy`.
        // Comparing the two truth values covers both directions in one line.
        EXPECT_EQ(number("contentY") > before, dy < 0) << "the list moved with the finger";
        // The bar is checked as soon as the finger lifts and again once the list has come to rest,
        // so a bar that changes its mind while the list settles is caught too.
        EXPECT_TRUE(leg.shown ? barShown() : barHidden()) << bar->y();
        EXPECT_EQ(fields->mapRectToScene(fields->boundingRect()), listArea) << "the list keeps its place and size";
        // The list settles where the finger left it, the bar with it.
        ASSERT_TRUE(waitUntil([&] { return !fields->property("moving").toBool(); }));
        EXPECT_TRUE(leg.shown ? barShown() : barHidden()) << bar->y();
    }
    EXPECT_EQ(adapter()->property("kind").toString(), QStringLiteral("Loaded")) << "no reload";
}

// Every item under `from` of that name; defined with the tests of links below.
QList<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name);

// The remote-link form's comment is written in the rich-text editor; an add with an empty
// editor sends the link alone.
TEST_P(DetailsScreenTest, ARemoteLinkWithAnEmptyEditorSendsTheLinkAlone)
{
    // Pushed straight onto "home" without a details screen under it, so the item names of the form
    // are found just once in the window.
    scope.app->navigator().push(remoteLinkScreen,
                                {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")},
                                 {QStringLiteral("projectTypeKey"), QStringLiteral("software")}});
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("remoteLinkComment")); }));
    // The Add action is drawn in the accent colour.
    const auto *addText = item(QStringLiteral("remoteLinkAdd"))->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(addText);
    EXPECT_EQ(addText->property("color").value<QColor>().name(), scope.theme().colors().AccentColor.name());
    const QString links = QStringLiteral("/rest/api/2/issue/TRL-1/remotelink");
    // The text is set as a property and not typed, so no focus or key events are involved; the
    // form reads the same property when Add is pressed.
    item(QStringLiteral("remoteLinkUrl"))->setProperty("text", QStringLiteral("https://example.com/doc"));
    // Invoking "clicked" emits the button's signal and runs its handler at once, with no pointer
    // event. It works wherever the button lies in the window, but it does not show that a finger
    // could reach it; tapOn() is for that.
    ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("remoteLinkAdd")), "clicked"));
    // The toast and the empty request list are read with no wait between, so the check of the
    // required fields has to happen within the click itself. The URL is filled in and the text is
    // not, which is the one thing missing here.
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Please, fill all required fields")) << "a link needs its text";
    EXPECT_TRUE(jira->requestsTo(links).isEmpty());
    item(QStringLiteral("remoteLinkText"))->setProperty("text", QStringLiteral("Docs"));
    ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("remoteLinkAdd")), "clicked"));
    // The success toast is the signal that the whole add is over, so the comment path can then be
    // checked for silence. Checking it earlier would pass even if a comment were still to be sent.
    ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().text() == QStringLiteral("Remote link added successfully"); }));
    EXPECT_EQ(jira->requestsTo(links).size(), 1);
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/comment")).isEmpty())
        << "an empty editor sends no comment";
    scope.app->navigator().pop();
}

// The comment's editor is the software composer with its padlock, on a phone in a page of its
// own and on a wide window in the form: a role picked there restricts the comment posted after
// the link, and a comment written without a pick carries no restriction.
TEST_P(DetailsScreenTest, ARemoteLinksCommentCarriesTheRolePickedInItsEditor)
{
    struct Case
    {
        const char *name;
        QSize window;
    };
    for (const Case size : {Case{"phone", {400, 700}}, Case{"tablet", {1024, 768}}}) {
        SCOPED_TRACE(size.name);
        // The window and the navigator are given the size separately, and both are needed before
        // the form is pushed. The assertion on embedded() below confirms that the form took it:
        // 400 gives a page of its own, 1024 an editor inside the form.
        view->window()->resize(size.window);
        scope.app->navigator().setWindowSize(QSizeF(size.window));
        scope.app->navigator().push(remoteLinkScreen,
                                    {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")},
                                     {QStringLiteral("projectTypeKey"), QStringLiteral("software")}});
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("remoteLinkComment")); }));
        // The row hands out its C++ object through the "markdown" property. qobject_cast gives
        // null if the property holds something else, which the next line turns into a clear
        // failure.
        auto *row = qobject_cast<MarkdownRow *>(item(QStringLiteral("remoteLinkComment"))->property("markdown").value<QObject *>());
        ASSERT_TRUE(row);
        ASSERT_EQ(row->embedded(), size.window.width() > 600);
        item(QStringLiteral("remoteLinkUrl"))->setProperty("text", QStringLiteral("https://example.com/doc"));
        item(QStringLiteral("remoteLinkText"))->setProperty("text", QStringLiteral("Docs"));

        // Writes the comment in the editor the screen shows, picking `role` with its padlock
        // unless none is given, and adds the link; returns the comment Jira received.
        const QString comments = QStringLiteral("/rest/api/2/issue/TRL-1/comment");
        // Returns a value, so it cannot use ASSERT macros, which return nothing; it uses EXPECT
        // and leaves by hand with an empty object. On that empty object the caller's at("body")
        // throws, so the test does not go on with a made-up comment.
        const auto addWith = [&](const QString &text, const std::optional<QString> &role) -> boost::json::object {
            // The count is taken before anything is written, because the lambda runs twice on one
            // form and the earlier comment is still in the fake's list. The wait at the end is for
            // one more than this.
            const qsizetype before = jira->requestsTo(comments).size();
            if (!row->embedded())
                row->openPage();
            // The two layouts hand out their editor in different places: the phone's exists only
            // while its page is open, so openPage() has to come first, while the tablet's belongs
            // to the form from the start.
            TextEditorSession *session = row->embedded() ? row->embeddedEditor() : row->openEditor();
            EXPECT_TRUE(session);
            if (!session)
                return {};
            auto *rich = qobject_cast<RichTextFieldEditor *>(session->editorObject());
            EditorController &document = rich->controller()->editor();
            // Replaces the whole document except its last character, which stays as it is. On the
            // second call this also removes the first comment's text, so each comment begins with
            // its own words; the callers compare the beginning and not the whole body.
            document.replaceText(0, document.documentLength() - 1, text, int(text.size()));
            // A phone's page shows its action row while the editor has the keyboard.
            QMetaObject::invokeMethod(rich->controller(), "focusEditor");
            QQuickItem *padlock = nullptr;
            // The assignment inside the condition is meant: the poll ends with the button found
            // and keeps it for the tap. shownItem() is used because on a phone the form lies under
            // the editor's page.
            EXPECT_TRUE(waitUntil([&] { return (padlock = shownItem(QStringLiteral("visibilityButton"))); }))
                << "the composer offers the padlock";
            // With no role the padlock is seen but not touched, which is the case that must send
            // no restriction. With a role the pick is a real tap on the padlock and then on the
            // entry named after the role.
            if (role) {
                tapOn(padlock);
                QQuickItem *entry = nullptr;
                EXPECT_TRUE(waitUntil([&] { return (entry = shownItem(QStringLiteral("visibility:") + *role)); }))
                    << "the project's roles are listed";
                if (!entry)
                    return {};
                tapOn(entry);
                // The role's name has to appear in the composer before the comment is sent; this
                // also gives the pick time to reach the editor.
                EXPECT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("restrictionName")) != nullptr; }));
                EXPECT_EQ(shownItem(QStringLiteral("restrictionName"))->property("text").toString(), *role);
            }
            // Only the phone has a page to leave. Its send button hands the text back to the form
            // and closes the editor, and nothing is posted until Add is pressed on the form. The
            // tablet goes straight to Add.
            if (!row->embedded()) {
                tapOn(shownItem(QStringLiteral("sendButton")));
                EXPECT_TRUE(waitUntil([&] { return !row->openEditor(); })) << "the page's send closes it";
            }
            EXPECT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("remoteLinkAdd")), "clicked"));
            EXPECT_TRUE(waitUntil([&] { return jira->requestsTo(comments).size() == before + 1; }));
            // The same condition as the line above, since an EXPECT does not stop the lambda.
            // Without it last() could return the previous comment, or be called on an empty list.
            if (jira->requestsTo(comments).size() != before + 1)
                return {};
            return boost::json::parse(jira->requestsTo(comments).last().body.toStdString()).as_object();
        };

        // The comment without a pick goes first, so no earlier role on this form can be behind its
        // result. In the tablet round it also shows that the role picked in the phone round is not
        // carried into a new form.
        const boost::json::object open = addWith(QStringLiteral("For everyone"), std::nullopt);
        EXPECT_TRUE(QString::fromStdString(std::string(open.at("body").as_string())).startsWith(u"For everyone"));
        EXPECT_FALSE(open.contains("visibility")) << "no pick, no restriction";
        const boost::json::object restricted = addWith(QStringLiteral("For the admins"), QStringLiteral("Administrators"));
        EXPECT_TRUE(QString::fromStdString(std::string(restricted.at("body").as_string())).startsWith(u"For the admins"));
        // The whole object is compared, so an additional member would fail as well. The order of
        // the members does not matter in a comparison of JSON objects.
        EXPECT_EQ(restricted.at("visibility"), (boost::json::object{{"type", "role"}, {"value", "Administrators"}}));
        scope.app->navigator().pop();
        // The next round pushes the same screen again. If the old one were still in the tree,
        // item() could find its fields and the text would be written into a form that is going
        // away.
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("remoteLinkScreen")); }));
    }
}

// On a wide window the editor sits in the form and stores what was typed a second after the
// last key: an Add before that still sends the last keystrokes.
TEST_P(DetailsScreenTest, AWideRemoteLinkFormSendsTheEditorsLastKeystrokes)
{
    // Wide enough for the editor to be part of the form, which the assertion on embedded() checks.
    // On a phone the editor's page is sent by its own button, so the case of this test does not
    // arise there.
    view->window()->resize(1024, 768);
    scope.app->navigator().setWindowSize(QSizeF(1024, 768));
    scope.app->navigator().push(remoteLinkScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("remoteLinkComment")); }));
    auto *row = qobject_cast<MarkdownRow *>(item(QStringLiteral("remoteLinkComment"))->property("markdown").value<QObject *>());
    ASSERT_TRUE(row && row->embedded()) << "the editor is part of the form";
    item(QStringLiteral("remoteLinkUrl"))->setProperty("text", QStringLiteral("https://example.com/doc"));
    item(QStringLiteral("remoteLinkText"))->setProperty("text", QStringLiteral("Docs"));
    auto *typed = qobject_cast<RichTextFieldEditor *>(row->embeddedEditor()->editorObject());
    ASSERT_TRUE(typed);
    EditorController &document = typed->controller()->editor();
    // The 10 is the length of "Typed last", as text.size() is in the test above.
    document.replaceText(0, document.documentLength() - 1, QStringLiteral("Typed last"), 10);
    // Add follows the typing with no wait between, so the editor's one-second store has not run
    // yet. A wait placed here would let the store happen and the test would no longer show
    // anything.
    ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("remoteLinkAdd")), "clicked"));
    const QString comments = QStringLiteral("/rest/api/2/issue/TRL-1/comment");
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(comments).isEmpty(); }));
    const boost::json::value sent = boost::json::parse(jira->requestsTo(comments).last().body.toStdString());
    // The spaces and line ends around the text are cut off before comparing, as the editor's
    // closing line may come with it; the words themselves have to match exactly.
    EXPECT_EQ(QString::fromStdString(std::string(sent.at("body").as_string())).trimmed(), QStringLiteral("Typed last"));
    scope.app->navigator().pop();
}

// A link the site refuses says so in the site's words, and the form keeps what was typed.
TEST_P(DetailsScreenTest, ARefusedRemoteLinkShowsTheSitesWords)
{
    // The key names an issue the fake does not have, so the refusal is the fake site's own answer
    // and no fault is needed.
    scope.app->navigator().push(remoteLinkScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-99999")}});
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("remoteLinkComment")); }));
    item(QStringLiteral("remoteLinkUrl"))->setProperty("text", QStringLiteral("https://example.com/doc"));
    item(QStringLiteral("remoteLinkText"))->setProperty("text", QStringLiteral("Docs"));
    ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("remoteLinkAdd")), "clicked"));
    // The request is waited for before the toast. That tells the site's refusal apart from the
    // form's own message about missing fields, which would show a toast without sending anything.
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-99999/remotelink")).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().isVisible(); }));
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Issue does not exist or you do not have permission to see it."));
    EXPECT_EQ(item(QStringLiteral("remoteLinkUrl"))->property("text").toString(), QStringLiteral("https://example.com/doc"));
    scope.app->navigator().pop();
}

// A field no view takes (the rank, a request's SLA record) shows no bare title among the rows.
TEST_P(DetailsScreenTest, FieldsNoViewTakesLeaveNoBareTitle)
{
    // The reference leads into the fake's own data, so the two values are written in place. It has
    // to be done before the issue is opened, as the screen shows what it loaded.
    boost::json::object &fields = jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").as_object();
    fields["customfield_10019"] = "0|i0000f:";
    fields["customfield_10011"] = boost::json::object{{"id", "1"}, {"name", "Time to resolution"}, {"completedCycles", boost::json::array()}};
    openIssue(QStringLiteral("TRL-1"));
    QStringList ids;
    // The rows are read from the model and not from the drawn items. The list builds only the rows
    // near the visible part, so a missing item would not prove that a row is absent.
    auto *rows = qobject_cast<QAbstractItemModel *>(adapter()->property("rows").value<QObject *>());
    ASSERT_TRUE(rows);
    for (int i = 0; i < rows->rowCount(); ++i)
        ids << rows->index(i, 0).data(Qt::UserRole + 1).toMap().value(QStringLiteral("id")).toString();
    // The check that "summary" is there gives the two after it their worth: if the role or the map
    // key were wrong, each id would be empty and both negative checks would still pass.
    EXPECT_TRUE(ids.contains(QStringLiteral("summary"))) << ids.join(u',').toStdString();
    EXPECT_FALSE(ids.contains(QStringLiteral("customfield_10019"))) << ids.join(u',').toStdString();
    EXPECT_FALSE(ids.contains(QStringLiteral("customfield_10011"))) << ids.join(u',').toStdString();
    scope.app->navigator().pop();
}

TEST_P(DetailsScreenTest, AskingAiAboutAnIssueWithoutADescriptionOpensTheChatWithNone)
{
    // The member is erased, not set to null or to an empty text, so the issue arrives with no
    // description at all.
    jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").as_object().erase("description");
    openIssue(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("detailsAi")); }));
    ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("detailsAi")), "clicked"));
    ASSERT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == QStringLiteral("chatWithAi"); }));
    const QVariantMap arguments = scope.app->navigator().entries().last().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-1"));
    // A missing key and an invalid value both read as not valid here, while an empty string would
    // be valid. So the chat must be given no description, which is different from an empty one.
    EXPECT_FALSE(arguments.value(QStringLiteral("description")).isValid());
    scope.app->navigator().pop();
}

TEST_P(DetailsScreenTest, TheAiTipShowsOnceAndIsNotOfferedAgain)
{
    // Counts the visible tips over all pages in the window. A covered page keeps its own copy in
    // the tree, so the number of items found says nothing about what is on the screen.
    const auto tipsOpen = [&] {
        const auto tips = itemsNamed(view->window()->contentItem(), QStringLiteral("aiTip"));
        return std::count_if(tips.begin(), tips.end(), [](QQuickItem *tip) { return tip->isVisible(); });
    };
    openIssue(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return tipsOpen() == 1; })) << "the first loaded issue points at the AI action";
    EXPECT_TRUE(shown(QStringLiteral("detailsAi")));
    // The preference is written apart from the tip's appearance, so it is read again on each poll
    // until it says false. The second half of the test depends on it, because the next screen
    // decides by this stored value.
    EXPECT_TRUE(waitUntil([&] { return testing_support::await(scope.app->preferences().getShowLumeqOnboardingTips()) == false; }))
        << "stored as shown";
    QQuickItem *tip = item(QStringLiteral("aiTip"));
    ASSERT_TRUE(tip);
    // It lies over none of the bar's actions, which stay tappable.
    const auto sceneRect = [](QQuickItem *of) { return of->mapRectToScene(QRectF(0, 0, of->width(), of->height())); };
    // Both rectangles are taken to scene coordinates first, since the tip and the buttons have
    // different parents. Rectangles that only touch at an edge do not count as overlapping.
    for (const char *action : {"detailsEdit", "detailsAi"}) {
        QQuickItem *button = item(QString::fromLatin1(action));
        ASSERT_TRUE(button) << action;
        EXPECT_FALSE(sceneRect(tip).intersects(sceneRect(button))) << action;
    }
    // A real click in the tip's middle has to close it, which also shows that the tip, and not
    // something above it, receives the tap.
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, tip->mapToScene(QPointF(tip->width() / 2, tip->height() / 2)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return tipsOpen() == 0; }));

    // Later states of the same screen still carry the tip's flag; the screen does not repeat it.
    QSignalSpy states(adapter(), SIGNAL(changed()));
    // The spy is attached before the vote is cast, so a state that changes at once is recorded
    // too. A vote is used because it makes a new state on the same screen without leaving it.
    ASSERT_TRUE(QMetaObject::invokeMethod(adapter(), "vote"));
    ASSERT_TRUE(waitUntil([&] { return !states.isEmpty() && !adapter()->property("data").toMap().value(QStringLiteral("isLoading")).toBool(); }));
    EXPECT_EQ(tipsOpen(), 0);

    scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    // The second screen is pushed over the first and both stay in the tree, so adapter() could
    // give the lower one. Each screen's own adapter is asked instead, and both must be loaded
    // before the count of tips means anything: a tip could otherwise still be on its way.
    ASSERT_TRUE(waitUntil([&] {
        const auto screens = itemsNamed(view->window()->contentItem(), QStringLiteral("issueDetails"));
        return screens.size() == 2 && std::all_of(screens.begin(), screens.end(), [](QQuickItem *screen) {
                   QObject *details = screen->findChild<QObject *>(QStringLiteral("detailsAdapter"));
                   return details && details->property("kind").toString() == QStringLiteral("Loaded");
               });
    }));
    EXPECT_EQ(tipsOpen(), 0) << "a later screen reads the stored choice";
}

// A tappable value or chip starts its content at its own left edge, never left of it.
TEST_P(DetailsScreenTest, TappableValuesDrawTheirWholeFirstLetter)
{
    openIssue(QStringLiteral("TRL-1"));
    // A ListView builds only the rows in sight and those within `cacheBuffer` pixels of it. The
    // large value has the rest built as well, so that items far down the list can be found by name
    // without scrolling. The other tests that look below the first rows set it for the same
    // reason.
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    QList<QQuickItem *> buttons;
    ASSERT_TRUE(waitUntil([&] {
        // The list is collected anew on each poll, because rows are rebuilt as answers come in and
        // pointers from an earlier poll may be stale. At least three are asked for, so the loop
        // below cannot pass on an empty list.
        buttons = itemsNamed(view->window()->contentItem(), QStringLiteral("fieldValue"))
                  + itemsNamed(view->window()->contentItem(), QStringLiteral("userChip"));
        return buttons.size() >= 3;
    }));
    for (QQuickItem *button : buttons) {
        QQuickItem *content = button->property("contentItem").value<QQuickItem *>();
        ASSERT_TRUE(content) << button->objectName().toStdString();
        // A content item with a negative x begins left of its button, where the first letter may
        // be cut off.
        EXPECT_GE(content->x(), 0) << button->objectName().toStdString();
    }
}

// A change made in place (a vote, a watch, an assignment) leaves the list where the person was.
TEST_P(DetailsScreenTest, AnUpdateInPlaceKeepsTheListWhereItWas)
{
    view->window()->resize(400, 700);
    openIssue(QStringLiteral("TRL-1"));
    QQuickItem *fields = item(QStringLiteral("detailsFields"));
    ASSERT_TRUE(fields);
    const auto rowsNow = [&] { return adapter()->property("data").toMap().value(QStringLiteral("fields")).toList(); };
    // On Cloud the forms join the list after its first loaded state.
    if (cloud()) {
        // As in the test of the tab bar, an empty id on the last row means the forms are in. A
        // scroll position set before that would be lost when they join the list.
        ASSERT_TRUE(waitUntil([&] {
            const QVariantList rows = rowsNow();
            return !rows.isEmpty() && rows.last().toMap().value(QStringLiteral("id")).toString().isEmpty();
        }));
    }
    ASSERT_TRUE(waitUntil([&] { return fields->property("contentHeight").toReal() > fields->height() + 300; }));
    // The position is counted from `originY`, the list's real start, and 250 lies within the 300
    // that the wait above guarantees. The ASSERT after it makes sure the list took the value as it
    // is.
    const qreal down = fields->property("originY").toReal() + 250;
    fields->setProperty("contentY", down);
    ASSERT_EQ(fields->property("contentY").toReal(), down);
    const auto votes = [&] { return jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/votes")).size(); };
    const qsizetype before = votes();
    // The rows are copied before the vote, so that the wait can tell the updated data from the
    // old. The request alone would not do: it is seen by the fake before its answer has reached
    // the list.
    const QVariantList rowsBefore = rowsNow();
    ASSERT_TRUE(QMetaObject::invokeMethod(adapter(), "vote"));
    ASSERT_TRUE(waitUntil([&] {
        // Three things have to hold together: the vote was sent, the rows differ from the copy and
        // nothing is loading any more. Only then has the list been given its last update, and its
        // position can be compared.
        return votes() > before && rowsNow() != rowsBefore
            && !adapter()->property("data").toMap().value(QStringLiteral("isLoading")).toBool();
    }));
    ASSERT_TRUE(waitUntil([&] { return !fields->property("moving").toBool(); }));
    EXPECT_EQ(fields->property("contentY").toReal(), down) << "the list did not jump back to its start";
    // The view's count is compared with the data's, so the list kept its place with the new rows
    // in it and not because it missed the update.
    EXPECT_EQ(fields->property("count").toInt(), rowsNow().size());
}

TEST_P(DetailsScreenTest, AFailedIssueOffersRetry)
{
    // The fault answers one request and is then used up, so the first load fails and the one
    // behind Retry succeeds.
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-2"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, "down")).times(1));
    // openIssue() is of no use here, as it waits for the fields that this first load must not
    // show.
    scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("detailsRetry")); }));
    EXPECT_FALSE(shown(QStringLiteral("detailsLoading")));
    QMetaObject::invokeMethod(item(QStringLiteral("detailsRetry")), "clicked");
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("field:summary")); }));
}

TEST_P(DetailsScreenTest, BackReturnsTheLoadedIssue)
{
    // pushForResult() is used in place of push() because the value the screen closes with is what
    // the test is about. The result is waited for only after Back is pressed; until then it is not
    // there.
    auto result = scope.app->navigator().pushForResult(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-3")}});
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("field:summary")); }));
    QMetaObject::invokeMethod(item(QStringLiteral("detailsBack")), "clicked");
    const auto closed = testing_support::await(std::move(result));
    ASSERT_TRUE(closed);
    const auto issue = closed->value<model::IssuePtr>();
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->key, QStringLiteral("TRL-3"));
    // A bare record made from the key alone would pass the check above. The id can come only from
    // Jira's answer, since the caller passed nothing but the key.
    EXPECT_TRUE(issue->id) << "the loaded record, not the bare key";
    EXPECT_EQ(scope.app->navigator().currentName(), QStringLiteral("home"));
}

TEST_P(DetailsScreenTest, AFailedVoteShowsAToast)
{
    openIssue(QStringLiteral("TRL-1"));
    // The fault is added after the issue has loaded, and for POST alone, so that reading the votes
    // is not touched.
    jira->addFault("POST", QStringLiteral("/rest/api/2/issue/TRL-1/votes"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(404, "Voting is off")));
    ASSERT_TRUE(QMetaObject::invokeMethod(adapter(), "vote"));
    EXPECT_TRUE(waitUntil([&] { return scope.app->toasts().isVisible(); }));
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Voting is off"));
}

TEST_P(DetailsScreenTest, TheListDimsWhileFormsLoad)
{
    if (!cloud())
        GTEST_SKIP() << "forms are a Cloud feature";
    // The form's answer is held back until release() is called. Without it the busy state could
    // begin and end between two polls and the test would fail by chance. The hold is shared: the
    // fault waits on the same object that the test releases.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/gateway/jira/forms/cloud/{cloud}/issue/TRL-1/form/f-9"),
                   fake_jira::Fault::normal().heldBy(hold));
    openIssue(QStringLiteral("TRL-1"));
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("detailsBusy")); }))
        << adapter()->property("kind").toString().toStdString() << " "
        << adapter()->property("data").toMap().value(QStringLiteral("isLoading")).toString().toStdString() << " "
        << jira->requests().last().path.toStdString();
    // The held answer is an ordinary one, so after the release the loading ends in the normal way
    // and the list is no longer dimmed.
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("detailsBusy")); }));
}

TEST_P(DetailsScreenTest, PeopleViewsShowTheirValuesAndTheirTapsAct)
{
    openIssue(QStringLiteral("TRL-1"));
    // Every row built at once, wherever it lies in the list.
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("field:votes")) && shown(QStringLiteral("field:reporter")); }));

    // The demo user is TRL-1's assignee: the chip names them and "Assign to me" stays away.
    QQuickItem *assignee = item(QStringLiteral("field:assignee"));
    // The row is looked up once the votes and the reporter show, and then used through this
    // pointer for the checks that follow; nothing between them changes the issue.
    ASSERT_TRUE(assignee);
    EXPECT_EQ(findItem(assignee, QStringLiteral("userName"))->property("text"), QStringLiteral("Demo User"));
    EXPECT_FALSE(findItem(assignee, QStringLiteral("fieldAction"))->isVisible());
    // The chip's fill holds its avatar whole: none of the avatar sticks out above or below it.
    QQuickItem *chip = findItem(assignee, QStringLiteral("userChip"));
    ASSERT_TRUE(chip);
    auto *fill = chip->property("background").value<QQuickItem *>();
    auto *content = chip->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(fill && content);
    // The fill and the content are brought to scene coordinates, so their edges can be compared
    // directly. In the scene y grows downwards: the fill's top has to be the smaller or equal
    // number and its bottom the larger or equal one.
    const QRectF fillRect = fill->mapRectToScene(QRectF(0, 0, fill->width(), fill->height()));
    const QRectF contentRect = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
    EXPECT_LE(fillRect.top(), contentRect.top());
    EXPECT_GE(fillRect.bottom(), contentRect.bottom());
    EXPECT_LE(fillRect.left(), contentRect.left());

    // The vote action casts the vote on Jira and then offers to withdraw it.
    const auto voteAction = [&] { return findItem(item(QStringLiteral("field:votes")), QStringLiteral("fieldAction")); };
    ASSERT_TRUE(voteAction());
    EXPECT_EQ(voteAction()->property("text"), QStringLiteral("Add Vote"));
    QMetaObject::invokeMethod(voteAction(), "clicked");
    const QString votes = QStringLiteral("/rest/api/2/issue/TRL-1/votes");
    ASSERT_TRUE(waitUntil([&] { return voteAction() && voteAction()->property("text") == QStringLiteral("Remove Vote"); }));
    ASSERT_FALSE(jira->requestsTo(votes).isEmpty());
    EXPECT_EQ(jira->requestsTo(votes).last().method, "POST");

    // The reporter's chip opens the list of the issues they reported, by their identity, newest first.
    QQuickItem *reporterChip = findItem(item(QStringLiteral("field:reporter")), QStringLiteral("userChip"));
    ASSERT_TRUE(reporterChip);
    QMetaObject::invokeMethod(reporterChip, "clicked");
    Navigator &navigator = scope.app->navigator();
    // The list screen depends on the navigator's state, so its name is asked for at each poll with
    // the same function the app offers for it, and is not written out here.
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == issue_list_screens::listScreenFor(navigator); }));
    const QVariantMap arguments = navigator.entries().last().arguments;
    // The query names the person as the deployment does: by account id on Cloud and by user name
    // on Data Center. The title is the display name in both cases.
    EXPECT_EQ(arguments.value(QStringLiteral("jql")).toString(),
              cloud() ? QStringLiteral("reporter = \"5b109f2e9729b51b54dc274d\" order by created DESC")
                      : QStringLiteral("reporter = \"alex\" order by created DESC"));
    EXPECT_EQ(arguments.value(QStringLiteral("title")), QStringLiteral("Alex Rivera"));
}

// Every item of the name under the root, in tree order.
QList<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name)
{
    // Parents come before their children, and siblings in the order of childItems(); tests that
    // compare lists of texts or take the first match rely on this. Hidden items are included. A
    // null start gives an empty list, so a lookup that failed can be passed in as it is.
    QList<QQuickItem *> found;
    if (!from)
        return found;
    if (from->objectName() == name)
        found << from;
    for (QQuickItem *child : from->childItems())
        found << itemsNamed(child, name);
    return found;
}

QStringList textsOf(const QList<QQuickItem *> &items)
{
    // An item without a "text" property adds an empty string instead of being left out, so the
    // list keeps one entry for each item.
    QStringList texts;
    for (QQuickItem *item : items)
        texts << item->property("text").toString();
    return texts;
}

TEST_P(DetailsScreenTest, LinksShowBothWaysAndADeletedOneLeaves)
{
    // TRL-1 blocks TRL-2 and is blocked by TRL-3.
    const auto brief = [&](const char *key) {
        // Builds the short form in which a link carries the other issue: id, key, summary and
        // status, copied from the fake's own record so that the card and the issue agree.
        const boost::json::object &issue = *jira->seed()->issue(QString::fromLatin1(key));
        return boost::json::object{{"id", issue.at("id")}, {"key", issue.at("key")},
                                   {"fields", {{"summary", issue.at("fields").at("summary")},
                                               {"status", issue.at("fields").at("status")}}}};
    };
    const boost::json::object blocks{{"id", "10000"}, {"name", "Blocks"}, {"inward", "is blocked by"}, {"outward", "blocks"}};
    // The member used decides the direction: "outwardIssue" makes TRL-1 the one that blocks, and
    // "inwardIssue" the one that is blocked. Both links share one type, and the view takes
    // "blocks" or "is blocked by" from it accordingly.
    jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").as_object()["issuelinks"] = boost::json::array{
        boost::json::object{{"id", "501"}, {"type", blocks}, {"outwardIssue", brief("TRL-2")}},
        boost::json::object{{"id", "502"}, {"type", blocks}, {"inwardIssue", brief("TRL-3")}}};
    openIssue(QStringLiteral("TRL-1"));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto links = [&] { return item(QStringLiteral("field:issuelinks")); };
    ASSERT_TRUE(waitUntil([&] { return links() && itemsNamed(links(), QStringLiteral("linkGroup")).size() == 2; }));
    EXPECT_EQ(textsOf(itemsNamed(links(), QStringLiteral("linkGroup"))),
              QStringList({QStringLiteral("blocks"), QStringLiteral("is blocked by")}));
    EXPECT_EQ(textsOf(itemsNamed(links(), QStringLiteral("cardKey"))), QStringList({QStringLiteral("TRL-2"), QStringLiteral("TRL-3")}));

    // The trash icon asks first; "Yes" deletes the link on Jira and the view drops it.
    QQuickItem *remove = itemsNamed(links(), QStringLiteral("cardDelete")).value(0);
    ASSERT_TRUE(remove);
    QMetaObject::invokeMethod(remove, "clicked");
    Dialogs &dialogs = scope.app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete Issue Link"));
    dialogs.submit();
    // Both groups held one link, so a group has to vanish with its last card. The wait is for one
    // group left, and the key below shows that it is the right one.
    ASSERT_TRUE(waitUntil([&] { return links() && itemsNamed(links(), QStringLiteral("linkGroup")).size() == 1; }));
    EXPECT_EQ(textsOf(itemsNamed(links(), QStringLiteral("cardKey"))), QStringList({QStringLiteral("TRL-3")}));
    ASSERT_FALSE(jira->requestsTo(QStringLiteral("/rest/api/2/issueLink/501")).isEmpty());
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/issueLink/501")).last().method, "DELETE");
}

TEST_P(DetailsScreenTest, ATilesDeleteMarkAsksAndYesDeletesTheAttachment)
{
    // The attachments are added to the fake before the issue is opened. The seed names its issue
    // itself, so the test takes the key from there.
    fake_jira::AttachmentSeed::add(*jira->seed());
    openIssue(fake_jira::AttachmentSeed::issueKey);
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto field = [&] { return item(QStringLiteral("field:attachment")); };
    ASSERT_TRUE(waitUntil([&] { return field() && itemsNamed(field(), QStringLiteral("detailsAttachment")).size() == 8; }));
    // The id of the first attachment in the record, which the test pairs with the first tile; the
    // request path below would differ if the tiles were drawn in another order.
    const QString id = jira->seed()->issue(fake_jira::AttachmentSeed::issueKey)->at("fields").at("attachment").at(0).at("id").as_string().c_str();
    const QString path = QStringLiteral("/rest/api/2/attachment/") + id;

    // A real tap on the first tile's mark (the tile's own open area lies under it).
    QQuickItem *mark = findItem(itemsNamed(field(), QStringLiteral("detailsAttachment")).at(0), QStringLiteral("detailsAttachmentDelete"));
    ASSERT_TRUE(mark && mark->isVisible());
    QQuickItem *list = item(QStringLiteral("detailsFields"));
    // How far the mark lies below the first third of the list. With a list 600 high and the mark
    // at 1000, this gives 800, and scrolling by 800 puts the mark at 200. The far rows are built
    // but out of sight, and a click there would miss the window.
    const qreal below = mark->mapToItem(list, QPointF(0, 0)).y() - list->height() / 3;
    list->setProperty("contentY", list->property("contentY").toReal() + below);
    // The mark has to lie in the list from its top to its bottom edge before it is clicked, since
    // the click goes to a point of the window and not to the item.
    ASSERT_TRUE(waitUntil([&] {
        const qreal y = mark->mapToItem(list, QPointF(0, 0)).y();
        return y >= 0 && y + mark->height() <= list->height();
    })) << "the tile is scrolled into sight";
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, mark->mapToScene(QPointF(mark->width() / 2, mark->height() / 2)).toPoint());
    Dialogs &dialogs = scope.app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete Attachment"));
    // Read while the dialog is open and unanswered: the tap alone must send nothing. The same path
    // is then waited for after submit().
    EXPECT_TRUE(jira->requestsTo(path).isEmpty()) << "nothing is deleted before the answer";
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(path).isEmpty(); }));
    EXPECT_EQ(jira->requestsTo(path).last().method, "DELETE");
}

TEST_P(DetailsScreenTest, TableGridFieldsShowEachStoredShapeAsATable)
{
    fake_jira::TableGridSeed::add(*jira->seed());
    openIssue(fake_jira::TableGridSeed::issueKey);
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    struct Shape
    {
        QString fieldId;
        qsizetype rows;
        QStringList headings;
    };
    const QStringList listHeadings{QStringLiteral("part"), QStringLiteral("count"), QStringLiteral("tags"), QStringLiteral("ok")};
    // Each entry pairs a field of the seed with the rows and headings its table must have. The
    // first and the third are stored in different shapes but have to come out as the same table,
    // so they share one list of headings.
    const Shape shapes[] = {
        {fake_jira::TableGridSeed::fieldIds[0], 2, listHeadings},
        {fake_jira::TableGridSeed::fieldIds[1], 3, {QStringLiteral("item"), QStringLiteral("owner"), QStringLiteral("amount")}},
        {fake_jira::TableGridSeed::fieldIds[2], 2, listHeadings},
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.fieldId.toStdString());
        const auto field = [&] { return item(QStringLiteral("field:") + shape.fieldId); };
        // The number of rows is waited for and not just the field, as the field's item may be
        // there before its table is filled.
        ASSERT_TRUE(waitUntil([&] { return field() && itemsNamed(field(), QStringLiteral("stagilRow")).size() == shape.rows; }));
        EXPECT_EQ(textsOf(itemsNamed(field(), QStringLiteral("stagilHeading"))), shape.headings);
    }
    QQuickItem *list = item(QStringLiteral("field:") + fake_jira::TableGridSeed::fieldIds[0]);
    // Two rows with one such column each make two cells. The kind of a cell is part of its name,
    // so this also shows that the columns kept their types.
    EXPECT_EQ(itemsNamed(list, QStringLiteral("stagilCell:multiselect")).size(), 2);
    EXPECT_EQ(itemsNamed(list, QStringLiteral("stagilCell:checkbox")).size(), 2);
    // The first row's cell has more tags than it draws, and the chip counts the rest: "+3" stands
    // for three tags left out.
    QQuickItem *more = findItem(itemsNamed(list, QStringLiteral("stagilCell:multiselect")).value(0), QStringLiteral("stagilMore"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->property("title").toString(), QStringLiteral("+3"));
    EXPECT_TRUE(more->isVisible());
    // The chip draws its value, not only holds it.
    const QList<QQuickItem *> drawn = more->childItems();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](QQuickItem *label) { return label->property("text").toString() == u"+3"; }));
}

// Three or more values of a feed field wait behind "Click to preview", which opens them on a
// page titled with the field.
TEST_P(DetailsScreenTest, AFeedsPreviewOpensAPageTitledWithTheField)
{
    // The same id is used for the field's definition and for the value in the issue. The value
    // alone has no name, so the title "Feed values" checked at the end can come only from the
    // definition.
    const std::string id = "customfield_10990";
    jira->seed()->fields.push_back(boost::json::object{
        {"id", id}, {"key", id}, {"name", "Feed values"}, {"custom", true}, {"orderable", true}, {"navigable", true},
        {"searchable", false}, {"clauseNames", boost::json::array{"cf[10990]"}},
        {"schema", boost::json::object{{"type", "array"}, {"items", "string"},
                                       {"custom", "com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type"},
                                       {"customId", 10990}}}});
    // Three values are the fewest that wait behind the preview, so this is the edge of the rule.
    jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").as_object()[id] = boost::json::array{"a", "b", "c"};
    openIssue(QStringLiteral("TRL-1"));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    QQuickItem *preview = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The row and its preview are looked up on each poll, and the pointer that is kept belongs
        // to the poll that succeeded.
        QQuickItem *field = item(QStringLiteral("field:customfield_10990"));
        preview = field ? findItem(field, QStringLiteral("feedPreview")) : nullptr;
        return preview && preview->isVisible();
    }));
    // The values' own item exists in the row but stays hidden: the preview stands in its place and
    // not beside it.
    EXPECT_FALSE(findItem(item(QStringLiteral("field:customfield_10990")), QStringLiteral("feedHtml"))->isVisible());
    QMetaObject::invokeMethod(preview, "clicked");
    Navigator &navigator = scope.app->navigator();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == htmlPreviewScreen; }));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")), QStringLiteral("Feed values"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("htmlPreviewTitle")); }));
    EXPECT_EQ(item(QStringLiteral("htmlPreviewTitle"))->property("text"), QStringLiteral("Feed values"));
}

TEST_P(DetailsScreenTest, ALabelOpensTheIssuesWithIt)
{
    openIssue(QStringLiteral("TRL-1"));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto labels = [&] { return item(QStringLiteral("field:labels")); };
    ASSERT_TRUE(waitUntil([&] { return labels() && !itemsNamed(labels(), QStringLiteral("fieldChip")).isEmpty(); }))
        << [&] {
               // This lambda runs only if the wait above has failed, as GoogleTest evaluates the
               // message on a failure. It lists the rows as id:view:source, which tells a field
               // that never came from one that was given another view.
               QStringList rows;
               for (const QVariant &row : adapter()->property("data").toMap().value(QStringLiteral("fields")).toList())
                   rows << row.toMap().value(QStringLiteral("id")).toString() + QLatin1Char(':') + row.toMap().value(QStringLiteral("view")).toString()
                               + QLatin1Char(':') + row.toMap().value(QStringLiteral("source")).toString();
               return rows.join(QLatin1Char(' ')).toStdString();
           }();
    EXPECT_EQ(textsOf(itemsNamed(labels(), QStringLiteral("chipLabel"))),
              QStringList({QStringLiteral("login"), QStringLiteral("regression")}));
    // The second chip is tapped, so a handler that used the first label by mistake would give
    // "login" in the query below.
    QMetaObject::invokeMethod(itemsNamed(labels(), QStringLiteral("fieldChip")).value(1), "clicked");
    Navigator &navigator = scope.app->navigator();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == issue_list_screens::listScreenFor(navigator); }));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("jql")).toString(), QStringLiteral("labels = \"regression\""));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")).toString(), QStringLiteral("regression"));
}

// A sub-task names its parent as Jira's "issuelink"; the parent's card shows it and opens it.
TEST_P(DetailsScreenTest, ASubtaskShowsItsParentWhoseCardOpensIt)
{
    openIssue(QStringLiteral("TRL-12"));
    // A lambda and not a pointer, because the parent's row may be rebuilt while the sub-task's
    // other answers come in.
    const auto parent = [&] { return item(QStringLiteral("field:parent")); };
    ASSERT_TRUE(waitUntil([&] { return parent() && !itemsNamed(parent(), QStringLiteral("issueCard")).isEmpty(); }))
        << "the sub-task's parent never showed";
    EXPECT_EQ(textsOf(itemsNamed(parent(), QStringLiteral("cardKey"))), QStringList{QStringLiteral("TRL-11")});
    EXPECT_EQ(itemsNamed(parent(), QStringLiteral("cardStatus")).value(0)->property("status").toString(), QStringLiteral("In Progress"));

    QMetaObject::invokeMethod(itemsNamed(parent(), QStringLiteral("issueCard")).first(), "clicked");
    ASSERT_TRUE(waitUntil([&] {
        // The sub-task's page stays under the new one with a title of the same name, so the first
        // match may be the covered one. All titles are looked through for one that is visible and
        // names the parent.
        for (QQuickItem *title : itemsNamed(view->window()->contentItem(), QStringLiteral("detailsTitle"))) {
            if (title->isVisible() && title->property("text").toString() == u"TRL-11")
                return true;
        }
        return false;
    })) << "the parent's own details never showed";
    EXPECT_EQ(scope.app->navigator().currentName(), issueDetailsScreen);
}

// The parent card's status chip moves the parent through its transitions, not the sub-task;
// the card then shows the parent's new status.
TEST_P(DetailsScreenTest, TheParentsStatusChipMovesTheParent)
{
    openIssue(QStringLiteral("TRL-12"));
    const auto parent = [&] { return item(QStringLiteral("field:parent")); };
    // value(0) gives null on an empty list, so the lambda can be polled before the row or its card
    // exists.
    const auto chip = [&]() -> QQuickItem * {
        const QList<QQuickItem *> chips = parent() ? itemsNamed(parent(), QStringLiteral("cardStatus")) : QList<QQuickItem *>();
        return chips.value(0);
    };
    ASSERT_TRUE(waitUntil([&] { return chip() != nullptr; })) << "the sub-task's parent never showed";
    // Reads the status from the fake's own record and not from the screen. That separates the two
    // questions of this test: which issue Jira moved, and what the card shows afterwards.
    const auto statusOf = [&](const char *key, const char *member) {
        return fake_jira::IssueJson::string(jira->seed()->issue(QLatin1String(key))->at("fields").at("status").as_object().if_contains(member));
    };
    const QString parentBefore = statusOf("TRL-11", "id");
    const QString subtaskBefore = statusOf("TRL-12", "id");

    QMetaObject::invokeMethod(chip(), "clicked");
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("transition_0")); })) << "the parent's transitions never showed";
    QMetaObject::invokeMethod(item(QStringLiteral("transition_0")), "clicked");
    // The fake's record has to change before the new name is read below. Read too early, the name
    // would be the old one, and the card would match it without having been updated.
    ASSERT_TRUE(waitUntil([&] { return statusOf("TRL-11", "id") != parentBefore; })) << "the parent did not move";
    // The chip sits on the sub-task's page, so the open issue is the likely wrong target; its
    // status is compared with the one read before the tap.
    EXPECT_EQ(statusOf("TRL-12", "id"), subtaskBefore) << "the sub-task moved";
    const QString moved = statusOf("TRL-11", "name");
    EXPECT_TRUE(waitUntil([&] { return chip() && chip()->property("status").toString() == moved; }))
        << "the card shows " << moved.toStdString();
}

// A sub-task's chip moves the sub-task, under the open issue's project type (the
// sub-task's own record names no project); a move Jira refused shows no new status.
TEST_P(DetailsScreenTest, ASubtasksChipMovesItUnderTheOpenIssuesProjectTypeAndARefusedMoveChangesNothing)
{
    openIssue(QStringLiteral("TRL-11"));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto chip = [&]() -> QQuickItem * {
        QQuickItem *subtasks = item(QStringLiteral("field:subtasks"));
        return subtasks ? itemsNamed(subtasks, QStringLiteral("cardStatus")).value(0) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return chip() != nullptr; })) << "the sub-tasks never showed";
    const auto statusOf = [&](const char *key, const char *member) {
        return fake_jira::IssueJson::string(jira->seed()->issue(QLatin1String(key))->at("fields").at("status").as_object().if_contains(member));
    };
    const QString before = statusOf("TRL-12", "name");
    const QString parentBefore = statusOf("TRL-11", "id");
    EXPECT_EQ(chip()->property("status").toString(), before);
    Navigator &navigator = scope.app->navigator();
    // Taps the chip and waits for the picker, whose object is found in the arguments of the
    // navigator's newest entry. The pointer is set again at each poll, so the entry that was on
    // top before the tap gives null and does not count. It returns null when the wait fails, and
    // the callers assert on the result.
    const auto openPicker = [&]() -> TransitionPicker * {
        QMetaObject::invokeMethod(chip(), "clicked");
        TransitionPicker *picker = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            picker = qobject_cast<TransitionPicker *>(
                navigator.entries().constLast().arguments.value(QStringLiteral("picker")).value<QObject *>());
            return picker && shown(QStringLiteral("transition_0"));
        })) << "the sub-task's transitions never showed";
        return picker;
    };

    const QString moves = QStringLiteral("/rest/api/2/issue/TRL-12/transitions");
    // Refuses the first move only, so the second try on the same card goes through and one test
    // covers both outcomes.
    jira->addFault("POST", moves, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "Workflow busy")).times(1));
    TransitionPicker *picker = openPicker();
    ASSERT_TRUE(picker);
    // Asks the picker for the arguments it hands on. The key must be the sub-task's, and the
    // project type the open issue's.
    const QVariantMap target = picker->screenArguments(false);
    EXPECT_EQ(target.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-12"));
    EXPECT_EQ(target.value(QStringLiteral("projectTypeKey")).toString(), QStringLiteral("software"));
    QMetaObject::invokeMethod(item(QStringLiteral("transition_0")), "clicked");
    ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().text() == QStringLiteral("Workflow busy"); }))
        << scope.app->toasts().text().toStdString();
    // The picker has to be gone before the chip is tapped again. Otherwise the second openPicker()
    // could find the first picker still on top and return it.
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == issueDetailsScreen; }));
    EXPECT_EQ(statusOf("TRL-12", "name"), before);
    EXPECT_EQ(chip()->property("status").toString(), before) << "a refused move shows no new status";

    ASSERT_TRUE(openPicker());
    QMetaObject::invokeMethod(item(QStringLiteral("transition_0")), "clicked");
    // The wait compares with the name read at the start, which the refused move must have left in
    // place; the check after the refusal makes sure of that.
    ASSERT_TRUE(waitUntil([&] { return statusOf("TRL-12", "name") != before; })) << "the sub-task did not move";
    EXPECT_EQ(statusOf("TRL-11", "id"), parentBefore) << "the open issue moved";
    const QString moved = statusOf("TRL-12", "name");
    EXPECT_TRUE(waitUntil([&] { return chip() && chip()->property("status").toString() == moved; }))
        << "the card shows " << chip()->property("status").toString().toStdString();
}

// "Assign to me" on an issue someone else holds: Jira is told the signed-in
// account, and the chip then names it without the action.
TEST_P(DetailsScreenTest, AssignToMeTakesAnIssueFromItsAssignee)
{
    boost::json::object &fields = jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").as_object();
    // Takes the first user of the seed who is not the signed-in one, so the test does not depend
    // on a certain name. The ASSERT after it guards the dereference below.
    const auto other = std::find_if(jira->seed()->users.begin(), jira->seed()->users.end(), [](const boost::json::value &user) {
        return user.at("displayName") != "Demo User";
    });
    ASSERT_NE(other, jira->seed()->users.end());
    // The user's record is copied into the issue, so the issue arrives already assigned to someone
    // else. This has to come before openIssue().
    fields["assignee"] = *other;
    const QString otherName = QString::fromUtf8(other->at("displayName").as_string().c_str());
    openIssue(QStringLiteral("TRL-1"));
    const auto assignee = [&] { return item(QStringLiteral("field:assignee")); };
    ASSERT_TRUE(waitUntil([&] { return assignee() && findItem(assignee(), QStringLiteral("userName")); }));
    EXPECT_EQ(findItem(assignee(), QStringLiteral("userName"))->property("text").toString(), otherName);
    QQuickItem *action = findItem(assignee(), QStringLiteral("fieldAction"));
    ASSERT_TRUE(action && action->isVisible());
    EXPECT_EQ(action->property("text").toString(), QStringLiteral("Assign to me"));
    QMetaObject::invokeMethod(action, "clicked");

    // Cloud is asked through version 3 of the API and Data Center through version 2, so the path
    // to look for differs as well.
    const QString path = QStringLiteral("/rest/api/%1/issue/TRL-1/assignee").arg(cloud() ? 3 : 2);
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(path).isEmpty(); }));
    const boost::json::value body = bodyOf(jira->requestsTo(path).constLast());
    EXPECT_EQ(jira->requestsTo(path).constLast().method, "PUT");
    // The two deployments name an account differently in the body: Cloud by "accountId" and Data
    // Center by "name".
    if (cloud())
        EXPECT_EQ(body.at("accountId"), "5b10ac8d82e05b22cc7d4ef5");
    else
        EXPECT_EQ(body.at("name"), "demo");
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *name = assignee() ? findItem(assignee(), QStringLiteral("userName")) : nullptr;
        // The action stays in the row and is hidden, so the check is for an item that exists and
        // is not visible. A row caught while it is being rebuilt has no action yet and does not
        // pass.
        QQuickItem *offered = assignee() ? findItem(assignee(), QStringLiteral("fieldAction")) : nullptr;
        return name && name->property("text").toString() == QStringLiteral("Demo User") && offered && !offered->isVisible();
    }));
}

// The assignee's chip opens the picker; the person picked is Jira's assignee and the field's
// at once, without the issue being read again.
TEST_P(DetailsScreenTest, TheAssigneesChipPicksAnotherAssignee)
{
    openIssue(QStringLiteral("TRL-1"));
    const auto assignee = [&] { return item(QStringLiteral("field:assignee")); };
    // Gives an empty string while the row or its name is missing, so it can be polled and compared
    // without a null check.
    const auto assigneeName = [&] {
        QQuickItem *name = assignee() ? findItem(assignee(), QStringLiteral("userName")) : nullptr;
        return name ? name->property("text").toString() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return assigneeName() == QStringLiteral("Demo User"); }));
    QMetaObject::invokeMethod(findItem(assignee(), QStringLiteral("userChip")), "clicked");

    QQuickItem *picked = nullptr;
    QString pickedName;
    ASSERT_TRUE(waitUntil([&] {
        // Row 0 is passed over and rows 1 to 7 are tried in order, until one is shown whose name
        // is not the present assignee's. The loop runs again on each poll, as the rows come with
        // the picker's answer.
        for (int row = 1; row < 8 && !picked; ++row) {
            QQuickItem *candidate = shownItem(QStringLiteral("assignee_%1").arg(row));
            QQuickItem *name = candidate ? findItem(candidate, QStringLiteral("assigneeName")) : nullptr;
            if (name && name->property("text").toString() != QStringLiteral("Demo User")) {
                picked = candidate;
                pickedName = name->property("text").toString();
            }
        }
        return picked != nullptr;
    })) << "the picker offers someone else";
    const QString issuePath = QStringLiteral("/rest/api/%1/issue/TRL-1").arg(cloud() ? 3 : 2);
    // Counted after the picker is filled and just before the tap, so reads made by opening the
    // issue or the picker are left out. The comparison at the end shows that the pick caused no
    // further one.
    const qsizetype reads = jira->requestsTo(issuePath).size();
    tapOn(picked);

    const QString path = issuePath + QStringLiteral("/assignee");
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(path).isEmpty(); }));
    EXPECT_EQ(jira->requestsTo(path).constLast().method, "PUT");
    // The new name is waited for before the reads are compared; by then the field has been
    // updated, and a read needed for that would be in the count.
    EXPECT_TRUE(waitUntil([&] { return assigneeName() == pickedName; })) << assigneeName().toStdString();
    EXPECT_EQ(jira->requestsTo(issuePath).size(), reads) << "the field took the pick itself";
}

// The watchers' action opens the watchers screen; who was added there is in the field once
// the screen closes.
TEST_P(DetailsScreenTest, TheWatchersActionAddsAWatcherTheFieldThenShows)
{
    openIssue(QStringLiteral("TRL-1"));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto watchers = [&] { return item(QStringLiteral("field:watches")); };
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *action = watchers() ? findItem(watchers(), QStringLiteral("fieldAction")) : nullptr;
        return action && action->property("text") == QStringLiteral("Add Watchers");
    }));
    // The labels come from the data behind each chip, not from a drawn text, so a shortened name
    // is compared in full.
    const auto chipLabels = [&] {
        QStringList labels;
        for (QQuickItem *chip : itemsNamed(watchers(), QStringLiteral("fieldChip")))
            labels << chip->property("modelData").toMap().value(QStringLiteral("label")).toString();
        return labels;
    };
    const QStringList before = chipLabels();
    QMetaObject::invokeMethod(findItem(watchers(), QStringLiteral("fieldAction")), "clicked");

    Navigator &navigator = scope.app->navigator();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("watchersScreen"); }));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("watcherRow_0")) != nullptr; }));
    // Goes down the rows until the next one is not shown and stays at the last one. With rows 0 to
    // 4 shown it ends at 4. The wait above guarantees that row 0 is there.
    int last = 0;
    while (shownItem(QStringLiteral("watcherRow_%1").arg(last + 1)))
        ++last;
    const QVariantMap user = shownItem(QStringLiteral("watcherRow_%1").arg(last))->property("modelData").toMap();
    // The test needs someone who is not a watcher yet, because a tap on the eye of one who is
    // would take them off. Both this row's flag and the field's labels are checked first.
    ASSERT_FALSE(user.value(QStringLiteral("watching")).toBool()) << "the last row does not watch yet";
    const QString name = user.value(QStringLiteral("name")).toString();
    ASSERT_FALSE(before.contains(name));
    tapOn(shownItem(QStringLiteral("watcherEye_%1").arg(last)));
    // The toast is waited for before the screen is closed, so the watcher is stored by then. The
    // field takes the change when the screen closes, and leaving earlier could miss it.
    ASSERT_TRUE(waitUntil([&] { return scope.app->toasts().text().startsWith(QStringLiteral("Success, ") + name); }))
        << "Jira took the watcher";
    tapOn(shownItem(QStringLiteral("watchersBack")));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() != QStringLiteral("watchersScreen"); }));

    EXPECT_TRUE(waitUntil([&] { return watchers() && chipLabels().contains(name); }))
        << chipLabels().join(QStringLiteral(", ")).toStdString();
}

TEST_P(DetailsScreenTest, AnEpicShowsFiveChildrenThenAll)
{
    // Six children are one more than the field shows at first, which is the smallest number that
    // brings up the action to see them all.
    fake_jira::EpicSeed::add(*jira->seed(), 6);
    openIssue(fake_jira::EpicSeed::epicKey);
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto epic = [&] { return item(QStringLiteral("field:issues_in_epic")); };
    // Counts only the visible cards, since a card past the fifth may exist and be hidden.
    const auto visibleCards = [&] {
        int count = 0;
        for (QQuickItem *card : itemsNamed(epic(), QStringLiteral("issueCard")))
            count += card->isVisible() ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(waitUntil([&] { return epic() && visibleCards() > 0; }))
        << [&] {
               QStringList rows;
               for (const QVariant &row : adapter()->property("data").toMap().value(QStringLiteral("fields")).toList())
                   rows << row.toMap().value(QStringLiteral("id")).toString() + QLatin1Char(':') + row.toMap().value(QStringLiteral("view")).toString();
               return rows.join(QLatin1Char(' ')).toStdString();
           }();
    EXPECT_EQ(visibleCards(), 5);
    QQuickItem *viewAll = findItem(epic(), QStringLiteral("fieldAction"));
    ASSERT_TRUE(viewAll && viewAll->isVisible());
    QMetaObject::invokeMethod(viewAll, "clicked");
    ASSERT_TRUE(waitUntil([&] { return visibleCards() == 6; }));
    EXPECT_FALSE(viewAll->isVisible());
    // An epic's children are found through their parent on Cloud and through the epic link field
    // on Data Center, so each deployment has its own query.
    const QString childrenJql = cloud() ? QStringLiteral("parent = \"TRL-9000\"") : QStringLiteral("cf[10014] = \"TRL-9000\"");
    bool searched = false;
    // The app may search for other things too, so the loop looks for one search with this query
    // among all of them and does not demand that it be the last.
    for (const auto &request : searches())
        searched |= bodyOf(request).as_object().at("jql").as_string() == childrenJql.toStdString();
    EXPECT_TRUE(searched) << childrenJql.toStdString();
}

// A child moved from the epic's card shows its new status there.
TEST_P(DetailsScreenTest, AnEpicsChildMovedFromItsCardShowsItsNewStatus)
{
    fake_jira::EpicSeed::add(*jira->seed(), 1);
    openIssue(fake_jira::EpicSeed::epicKey);
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    // Looks for the first status chip that can be seen, and gives null while the epic's row is not
    // built, so that it can be polled.
    const auto chip = [&]() -> QQuickItem * {
        QQuickItem *epic = item(QStringLiteral("field:issues_in_epic"));
        for (QQuickItem *status : epic ? itemsNamed(epic, QStringLiteral("cardStatus")) : QList<QQuickItem *>())
            if (status->isVisible())
                return status;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return chip() != nullptr; })) << "the epic's child never showed";
    const auto statusOf = [&](const char *member) {
        // With one child asked for, the seed's child is TRL-9001; its status is read from the
        // fake's record.
        return fake_jira::IssueJson::string(jira->seed()->issue(QStringLiteral("TRL-9001"))->at("fields").at("status").as_object().if_contains(member));
    };
    const QString before = statusOf("name");
    EXPECT_EQ(chip()->property("status").toString(), before);
    QMetaObject::invokeMethod(chip(), "clicked");
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("transition_0")); })) << "the child's transitions never showed";
    QMetaObject::invokeMethod(item(QStringLiteral("transition_0")), "clicked");
    // As in the tests above, Jira's record has to move first; the new name is read from it and
    // only then expected on the card.
    ASSERT_TRUE(waitUntil([&] { return statusOf("name") != before; })) << "the child did not move";
    const QString moved = statusOf("name");
    EXPECT_TRUE(waitUntil([&] { return chip() && chip()->property("status").toString() == moved; }))
        << "the card shows " << (chip() ? chip()->property("status").toString().toStdString() : std::string("nothing"));
}

// The epic's own colour field shows Jira's colour it names, not the name ("ghx-label-4").
TEST_P(DetailsScreenTest, AnEpicsColourFieldShowsTheColour)
{
    fake_jira::EpicSeed::add(*jira->seed(), 1);
    openIssue(fake_jira::EpicSeed::epicKey);
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    // The field has a different id on each deployment, so the row's name is put together here.
    const QString field = QStringLiteral("field:") + (cloud() ? QStringLiteral("customfield_10013") : QStringLiteral("customfield_10104"));
    QQuickItem *swatch = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        swatch = item(field) ? findItem(item(field), QStringLiteral("epicColorSwatch")) : nullptr;
        return swatch && swatch->isVisible();
    }));
    // The number is alpha, red, green and blue with two digits each: FF is fully opaque and the
    // colour is 2A53CC. It is written out here, so a change in the app's own table of colours
    // would be noticed.
    EXPECT_EQ(swatch->property("color").value<QColor>().rgba(), 0xFF2A53CCu);
    // A std::function and not `auto`, because the lambda calls itself and needs a name whose type
    // is already known. It looks through the whole row, so the raw name is found wherever it might
    // be drawn.
    const std::function<bool(QQuickItem *)> showsName = [&](QQuickItem *from) {
        if (from->isVisible() && from->property("text").toString() == u"ghx-label-4")
            return true;
        const QList<QQuickItem *> children = from->childItems();
        return std::any_of(children.begin(), children.end(), showsName);
    };
    EXPECT_FALSE(showsName(item(field)));
}

TEST_P(DetailsScreenTest, AnEpicLinkIsAChipOfTheEpicInItsColourThatOpensIt)
{
    if (cloud())
        GTEST_SKIP() << "a Cloud issue names its epic as its parent, not by an epic link";
    fake_jira::EpicSeed::add(*jira->seed(), 1);
    openIssue(QStringLiteral("TRL-9001"));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    // Looks under the link's own row and gives null while that is missing, which lets the wait
    // below poll it.
    const auto chip = [&] {
        QQuickItem *link = item(QStringLiteral("field:customfield_10014"));
        return link ? findItem(link, QStringLiteral("epicChip")) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return chip() && chip()->isVisible(); })) << "the epic's chip never showed";
    EXPECT_EQ(findItem(chip(), QStringLiteral("epicSummary"))->property("text").toString(), QStringLiteral("Checkout revamp"));
    const auto *background = chip()->property("background").value<QQuickItem *>();
    ASSERT_TRUE(background);
    // The expected colour is taken from the app's own function, so this checks that the chip uses
    // it for the epic's colour name. The test before this one compares the colour field of such an
    // epic with a fixed value.
    EXPECT_EQ(background->property("color").value<QColor>(), epic_views::stringToColor(QStringLiteral("ghx-label-4")));

    QMetaObject::invokeMethod(chip(), "clicked");
    Navigator &navigator = scope.app->navigator();
    ASSERT_TRUE(waitUntil([&] {
        // The name alone proves nothing, since the screen under it has the same one. The issue key
        // in the newest entry tells the epic's screen from the child's.
        return navigator.currentName() == issueDetailsScreen
               && navigator.entries().last().arguments.value(QStringLiteral("issueKey")).toString() == fake_jira::EpicSeed::epicKey;
    })) << navigator.currentName().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *title : itemsNamed(view->window()->contentItem(), QStringLiteral("detailsTitle"))) {
            if (title->isVisible() && title->property("text").toString() == fake_jira::EpicSeed::epicKey)
                return true;
        }
        return false;
    })) << "the epic's own details never showed";
}

TEST_P(DetailsScreenTest, ARequestShowsItsSlasSharesAnArticleAndOpensTheCustomerApp)
{
    auto urls = std::make_shared<RecordingUrlOpener>();
    // The opener registered before is taken out and the recorder put in before the screen is
    // opened, so a link goes into a list and no program is started.
    scope.services.unregister<UrlOpener>();
    scope.services.registerSingleton<UrlOpener>(urls);
    scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("SD-1")}});
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("field:summary")); }));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    // Finds all rows of a name within one field. A field that is not built yet gives an empty
    // list, so the sizes can be polled straight away.
    const auto rows = [&](const char *field, const char *row) { return itemsNamed(item(QString::fromLatin1(field)), QString::fromLatin1(row)); };
    ASSERT_TRUE(waitUntil([&] { return rows("field:slas", "slaRow").size() == 1 && rows("field:related_articles", "articleRow").size() == 1; }));

    // The article goes to the issue as a public comment of its wiki link.
    const int before = int(jira->requestsTo(QStringLiteral("/rest/api/2/issue/SD-1/comment")).size());
    QMetaObject::invokeMethod(rows("field:related_articles", "articleMenu").value(0), "clicked");
    QQuickItem *share = nullptr;
    // The menu's entry exists only once the menu has opened, and it is looked for in the whole
    // window because a menu need not lie inside the row that opened it.
    ASSERT_TRUE(waitUntil([&] { return (share = item(QStringLiteral("shareArticle"))) && share->isVisible(); }));
    QMetaObject::invokeMethod(share, "clicked");
    const auto posts = [&] { return jira->requestsTo(QStringLiteral("/rest/api/2/issue/SD-1/comment")); };
    ASSERT_TRUE(waitUntil([&] { return int(posts().size()) > before; }));
    QObject *actions = item(QStringLiteral("issueDetails"))->findChild<QObject *>(QStringLiteral("fieldActions"));
    ASSERT_TRUE(actions);
    // The comment's arrival at the fake does not mean that the app is done with the answer. The
    // count starts at -1, so a call that could not be made does not read as "nothing pending".
    ASSERT_TRUE(waitUntil([&] {
        int pending = -1;
        QMetaObject::invokeMethod(actions, "pendingCount", Q_RETURN_ARG(int, pending));
        return pending == 0;
    })) << "the share ends within the test";
    // The comment holds the article as wiki markup, its title and address divided by "|" within
    // square brackets. The address is built from the site's base URL.
    const QString body = QString::fromUtf8(posts().last().body);
    EXPECT_TRUE(body.contains(QStringLiteral("[Resetting a password| ") + jira->baseUrl().toString()
                              + QStringLiteral("/wiki/spaces/KB/pages/98305]"))) << body.toStdString();

    // The customer app is handed the request, every value encoded.
    QQuickItem *request = findItem(item(QStringLiteral("field:customfield_10010")), QStringLiteral("viewCustomerRequest"));
    ASSERT_TRUE(request);
    EXPECT_EQ(findItem(item(QStringLiteral("field:customfield_10010")), QStringLiteral("customerStatus"))->property("text"),
              QStringLiteral("Waiting for support"));
    QMetaObject::invokeMethod(request, "clicked");
    // Checked without a wait: the link is handed over within the click, and just once.
    ASSERT_EQ(urls->opened.size(), 1);
    // Asked for in its fully encoded form, because the default text of a QUrl undoes part of the
    // encoding, and the encoding is what the next checks look at.
    const QString link = urls->opened.last().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(link.startsWith(QStringLiteral("vantry://vantry_url_scheme/details?baseurl=")
                                + QString::fromLatin1(QUrl::toPercentEncoding(jira->baseUrl().toString()))))
        << link.toStdString();
    const boost::json::object &stored = *jira->seed()->issue(QStringLiteral("SD-1"));
    EXPECT_TRUE(link.contains(QStringLiteral("&issueKey=SD-1&issueId=") + QString::fromStdString(std::string(stored.at("id").as_string()))))
        << link.toStdString();
    // On Cloud the user name is left empty, which gives "&username=&portalid="; on Data Center it
    // is "&username=demo&portalid=". The parameter after it is part of the text searched for, so a
    // name where none is due would be found out.
    EXPECT_TRUE(link.contains(QStringLiteral("&username=") + (cloud() ? QString() : QStringLiteral("demo")) + QStringLiteral("&portalid=")))
        << link.toStdString();
}

TEST_P(DetailsScreenTest, TheRequestTypeSheetListsTheIssuesTypesAndAPickSwitchesTheRequest)
{
    // Without its Assets object, whose Cloud chip asks the public gateway beyond the fake.
    jira->seed()->issue(QStringLiteral("SD-1"))->at("fields").as_object().erase("customfield_10040");
    openIssue(QStringLiteral("SD-1"));
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto field = [&] { return item(QStringLiteral("field:customfield_10010")); };
    // The chip is waited for as well as the field, since the row can be there before the request's
    // type has been drawn in it.
    ASSERT_TRUE(waitUntil([&] { return field() && findItem(field(), QStringLiteral("requestTypeChip")); }));
    QMetaObject::invokeMethod(findItem(field(), QStringLiteral("requestTypeChip")), "clicked");
    const auto rows = [&] { return itemsNamed(view->window()->contentItem(), QStringLiteral("requestTypeRow")); };
    // Cloud lists the issue's own service desk (two pages); Data Center the issue's valid types.
    ASSERT_TRUE(waitUntil([&] { return rows().size() == (cloud() ? 2 : 1); })) << rows().size();
    QStringList names;
    for (QQuickItem *row : rows())
        names << findItem(row, QStringLiteral("requestTypeName"))->property("text").toString();
    const QStringList expected = cloud() ? QStringList{QStringLiteral("Get IT help"), QStringLiteral("Request new hardware")}
                                         : QStringList{QStringLiteral("Get IT help")};
    EXPECT_EQ(names, expected);
    // The sheet might get the same names from the list of the whole site, so the right names alone
    // do not show where they came from; the absence of this request does.
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/servicedeskapi/requesttype")).isEmpty())
        << "the site's every request type is not what the issue may take";

    const QString id = QString::fromStdString(std::string(jira->seed()->issue(QStringLiteral("SD-1"))->at("id").as_string()));
    // The path holds the issue's id and not its key, which is why the id is read from the record
    // first.
    const QString switchPath = QStringLiteral("/rest/servicedesk/1/servicedesk/request/") + id + QStringLiteral("/request-types");
    // The last row is a different type on each deployment: the second of two on Cloud, with the id
    // 2, and the single one on Data Center, with the id 25. The body checked below follows from
    // that.
    QMetaObject::invokeMethod(rows().last(), "clicked");
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(switchPath).isEmpty(); }));
    const QString body = QString::fromUtf8(jira->requestsTo(switchPath).last().body);
    EXPECT_TRUE(body.contains(cloud() ? QStringLiteral("\"rtId\":\"2\"") : QStringLiteral("\"rtId\":\"25\"")))
        << body.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("customerRequestScreen")); }));
    // The field shows the request as the service desk answered the switch.
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *status = field() ? findItem(field(), QStringLiteral("customerStatus")) : nullptr;
        QQuickItem *name = field() ? findItem(field(), QStringLiteral("requestTypeName")) : nullptr;
        return status && name && name->property("text").toString() == u"Get IT help";
    }));
}

TEST_P(DetailsScreenTest, ADescriptionLinkDownloadsItsFileOnceAndPagesOpenWithTheirOwnCredentials)
{
    fake_jira::AttachmentSeed::add(*jira->seed());
    boost::json::object &issue = *jira->seed()->issue(fake_jira::AttachmentSeed::issueKey);
    const boost::json::object &first = issue.at("fields").at("attachment").as_array().front().as_object();
    const std::string attachmentId = std::string(first.at("id").as_string());
    // The link is written as a path on the site, with the id of an attachment the issue really
    // has. That is how the screen can tell a file from a page.
    const std::string filePath = "/secure/attachment/" + attachmentId + "/image.png";
    // The description links the issue's first picture, a page of the site and a page elsewhere.
    const auto link = [](const char *text, const std::string &href) {
        // Makes one piece of text in Jira's document format that carries a link mark; the
        // description below strings three of them together with plain words between.
        return boost::json::object{{"type", "text"}, {"text", text},
                                   {"marks", boost::json::array{boost::json::object{{"type", "link"}, {"attrs", {{"href", href}}}}}}};
    };
    issue["fields"].as_object()["description"] = boost::json::object{
        {"type", "doc"}, {"version", 1},
        {"content", boost::json::array{boost::json::object{
                        {"type", "paragraph"},
                        {"content", boost::json::array{link("the picture", filePath), {{"type", "text"}, {"text", " and "}},
                                                       link("the board", "/secure/RapidBoard.jspa"), {{"type", "text"}, {"text", " or "}},
                                                       link("elsewhere", "https://elsewhere.example.com/page")}}}}}};
    QTemporaryDir documents;
    // The recorder keeps the path of each file it is asked to open, and its `failure` can be set
    // later to make it refuse. The downloads go to a temporary directory, so the first tap cannot
    // find a file kept from another run.
    RecordingFileOpener opener;
    scope.services.unregister<AttachmentDownload>();
    scope.services.registerSingleton<AttachmentDownload>(std::make_shared<AttachmentDownload>(
        scope.app->api(), scope.app->dialogs(), opener, QDir(documents.path()).filePath(QStringLiteral("downloads"))));
    // Pages open in a stand-in here: the entry's arguments say what the web view is given.
    scope.app->navigator().registerScreen(QStringLiteral("webView"), QUrl(QStringLiteral("qrc:/Trelliq/App/qml/EmptyScreen.qml")));
    openIssue(fake_jira::AttachmentSeed::issueKey);
    // The rows are built again as the issue's other answers come: the text is looked up at each tap.
    const auto markdown = [&]() -> QQuickItem * {
        QQuickItem *description = item(QStringLiteral("field:description"));
        return description ? findItem(description, QStringLiteral("renderedMarkdown")) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return markdown() != nullptr; })) << "the description was not drawn with its links";
    // Emits the text's own signal with the link's words and address, in place of a tap on the
    // exact spot where the link is drawn. Being a lambda without a result it may use ASSERT, which
    // on a failure leaves the lambda and not the test.
    const auto tap = [&](const char *text, const std::string &href) {
        QQuickItem *links = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (links = markdown()) != nullptr; }));
        QMetaObject::invokeMethod(links, "linkTapped", Q_ARG(QString, QString::fromLatin1(text)),
                                  Q_ARG(QString, QString::fromStdString(href)), Q_ARG(QString, QString()));
    };
    const QString file = QString::fromStdString(filePath);
    // Two taps while the file comes: one request.
    tap("the picture", filePath);
    // Comes straight after the first, while the download is still running. It has to be dropped:
    // neither a second request nor a second opening may follow from it.
    tap("the picture", filePath);
    ASSERT_TRUE(waitUntil([&] { return opener.opened.size() == 1; }));
    EXPECT_EQ(jira->requestsTo(file).size(), 1);
    QObject *actions = item(QStringLiteral("issueDetails"))->findChild<QObject *>(QStringLiteral("fieldActions"));
    ASSERT_TRUE(actions);
    // The next tap has to wait until the download is marked as over; before that it would be
    // dropped just as the second one was.
    ASSERT_TRUE(waitUntil([&] { return !actions->property("downloadingLink").toBool(); }));
    // A later tap opens the kept file.
    tap("the picture", filePath);
    ASSERT_TRUE(waitUntil([&] { return opener.opened.size() == 2; }));
    EXPECT_EQ(jira->requestsTo(file).size(), 1);
    // The same path both times, and still one request: the second opening uses the file on disk
    // and not a new copy under another name.
    EXPECT_EQ(opener.opened.at(0), opener.opened.at(1));
    // A file the desktop cannot open is named in a toast, with where it was saved.
    opener.failure = QStringLiteral("No application opens the picture");
    tap("the picture", filePath);
    // The recorder notes the file even when it refuses to open it, so the third entry gives the
    // path that the toast has to name.
    ASSERT_TRUE(waitUntil([&] { return opener.opened.size() == 3; }));
    ASSERT_TRUE(waitUntil([&] { return !scope.app->toasts().text().isEmpty(); }));
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("No application opens the picture. It is saved as ") + opener.opened.at(2));
    opener.failure.reset();

    struct PageCase
    {
        const char *text;
        std::string href;
        QString url;
        bool withAuthHeader;
    };
    // The first address is only a path, so it has to be joined to the site's base URL, and it
    // opens with the sign-in header. The second is complete, has to stay as written, and opens
    // without the header, because that belongs to the site and not to another host.
    const PageCase pages[] = {
        {"the board", "/secure/RapidBoard.jspa", jira->baseUrl().toString() + QStringLiteral("/secure/RapidBoard.jspa"), true},
        {"elsewhere", "https://elsewhere.example.com/page", QStringLiteral("https://elsewhere.example.com/page"), false},
    };
    for (const PageCase &page : pages) {
        tap(page.text, page.href);
        ASSERT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == u"webView"; })) << page.text;
        const QVariantMap arguments = scope.app->navigator().entries().last().arguments;
        EXPECT_EQ(arguments.value(QStringLiteral("url")).toString(), page.url) << page.text;
        EXPECT_EQ(arguments.value(QStringLiteral("withAuthHeader")).toBool(), page.withAuthHeader) << page.text;
        EXPECT_EQ(arguments.value(QStringLiteral("title")).toString(), QString::fromLatin1(page.text));
        scope.app->navigator().pop();
        // The details screen has to be on top again before the next link is tapped, since the
        // description belongs to it.
        ASSERT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == issueDetailsScreen; }));
    }
}

TEST_P(DetailsScreenTest, AConfiguredCoordinateIsAPinThatOpensTheIssuesOwnPosition)
{
    struct Case
    {
        const char *name;
        std::optional<std::string> longitude;
        bool opens;
    };
    // The position needs both numbers. The second case leaves the longitude out: the pin still
    // shows the latitude, but a tap must open nothing.
    const Case cases[] = {{"both coordinates", std::string("13.405"), true}, {"no longitude", std::nullopt, false}};
    auto urls = std::make_shared<RecordingUrlOpener>();
    scope.services.unregister<UrlOpener>();
    scope.services.registerSingleton<UrlOpener>(urls);
    // Two number fields of the site (story points and budget) hold its latitude and longitude.
    scope.app->preferences().setLocationFields({boost::json::parse(
        R"({"latitudeFieldId":"customfield_10016","longitudeFieldId":"customfield_10031","isGpsEnabled":true})").as_object()});
    for (const Case &row : cases) {
        boost::json::object &issue = *jira->seed()->issue(QStringLiteral("TRL-1"));
        boost::json::object &fields = issue["fields"].as_object();
        fields["customfield_10016"] = 52.52;
        // The fake's record is the same one in both rounds, so the second has to erase the
        // longitude that the first wrote there.
        if (row.longitude)
            fields["customfield_10031"] = std::stod(*row.longitude);
        else
            fields.erase("customfield_10031");
        // The recorder lives through both rounds; without this the address from the first would be
        // counted in the second.
        urls->opened.clear();
        openIssue(QStringLiteral("TRL-1"));
        item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
        QQuickItem *pin = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *field = item(QStringLiteral("field:customfield_10016"));
            pin = field ? findItem(field, QStringLiteral("gpsPin")) : nullptr;
            return pin && pin->isVisible();
        })) << row.name;
        EXPECT_EQ(findItem(pin, QStringLiteral("rowLabel"))->property("text").toString(), QStringLiteral("52.52"));
        QObject *actions = item(QStringLiteral("issueDetails"))->findChild<QObject *>(QStringLiteral("fieldActions"));
        QMetaObject::invokeMethod(actions, "tap", Q_ARG(QString, QStringLiteral("customfield_10016")), Q_ARG(QString, QStringLiteral("openMap")),
                                  Q_ARG(int, -1));
        // In the second case nothing is opened, so there is no event to wait for. The count of
        // pending actions falling to 0 says that the tap has been dealt with, and the number of
        // opened addresses can then be checked for both cases.
        ASSERT_TRUE(waitUntil([&] {
            int pending = -1;
            QMetaObject::invokeMethod(actions, "pendingCount", Q_RETURN_ARG(int, pending));
            return pending == 0;
        }));
        ASSERT_EQ(urls->opened.size(), row.opens ? 1 : 0) << row.name;
        if (row.opens) {
            // The address has six decimals for each number, so 52.52 becomes 52.520000 and 13.405
            // becomes 13.405000. The position comes twice, first as the place and then as the
            // query.
            EXPECT_EQ(urls->opened.first().toString(), QStringLiteral("geo:52.520000,13.405000?q=52.520000,13.405000")) << row.name;
        }
        scope.app->navigator().pop();
        // openIssue() in the next round waits for a summary field, and the one of this round would
        // satisfy it at once if the screen were still there.
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("issueDetails")); }));
    }
}

TEST_P(DetailsScreenTest, ThePaneShowsThePlaceholderUntilAnIssueIsChosen)
{
    // The pane is loaded as a view of its own with the fixture's engine, so it shares the app but
    // not the main window. item() looks in that window, hence the searches below start from the
    // pane's root.
    LoadedView pane(engine, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/IssueDetailsPane.qml")));
    ASSERT_TRUE(pane.error().isEmpty()) << pane.error().toStdString();
    ASSERT_TRUE(pane.show());
    auto *root = qobject_cast<QQuickItem *>(pane.root());
    ASSERT_TRUE(root);
    EXPECT_TRUE(findItem(root, QStringLiteral("detailsLoading")));
    EXPECT_FALSE(findItem(root, QStringLiteral("issueDetails")));
    // Choosing an issue is just setting this property; the pane then has to build the details by
    // itself, with no navigator involved.
    root->setProperty("issueKey", QStringLiteral("TRL-2"));
    EXPECT_TRUE(waitUntil([&] { return findItem(root, QStringLiteral("field:summary")) != nullptr; }));
    EXPECT_EQ(findItem(root, QStringLiteral("detailsTitle"))->property("text").toString(), QStringLiteral("TRL-2"));
}

TEST_P(DetailsScreenTest, TheAttachmentsPageOpensFromTheFieldAndItsVideoGivesAFrame)
{
    fake_jira::AttachmentSeed::add(*jira->seed());
    // Files open in a recorder here, not in the desktop's applications.
    QTemporaryDir documents;
    RecordingFileOpener opener;
    scope.services.unregister<AttachmentDownload>();
    scope.services.registerSingleton<AttachmentDownload>(std::make_shared<AttachmentDownload>(
        scope.app->api(), scope.app->dialogs(), opener, QDir(documents.path()).filePath(QStringLiteral("downloads"))));
    openIssue(fake_jira::AttachmentSeed::issueKey);
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto field = [&] { return item(QStringLiteral("field:attachment")); };
    ASSERT_TRUE(waitUntil([&] { return field() && findItem(field(), QStringLiteral("attachmentsMore")); }));
    // The field draws eight tiles at most here and the page opened from it all ten of the seed,
    // which is why there is something behind the "more" action.
    EXPECT_EQ(itemsNamed(field(), QStringLiteral("detailsAttachment")).size(), 8);
    QQuickItem *more = findItem(field(), QStringLiteral("attachmentsMore"));
    QMetaObject::invokeMethod(more, "clicked");
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("attachmentsScreen")); }));
    const auto tiles = [&] { return itemsNamed(item(QStringLiteral("attachmentsScreen")), QStringLiteral("issueAttachmentTile")); };
    ASSERT_TRUE(waitUntil([&] { return tiles().size() == 10; }));
    // The third tile is the video, and the check of its file name below makes sure of it. The C++
    // tile is found as a child of the drawn one.
    auto *clip = tiles().at(2)->findChild<IssueAttachmentTile *>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->fileName(), QStringLiteral("clip.mp4"));
    // The frame is taken from the video after the file has come, so the picture's address stays
    // empty for a while and has to be polled.
    ASSERT_TRUE(waitUntil([&] { return !clip->localPicture().isEmpty(); })) << "the video gave no frame";
    // The address is a file URL, which QImage does not take, so it is turned into a local path
    // first. An image that is not null has really been read from the disk, which a filled address
    // alone would not show.
    EXPECT_FALSE(QImage(QUrl(clip->localPicture()).toLocalFile()).isNull());
    QQuickItem *frame = findItem(tiles().at(2), QStringLiteral("issueAttachmentLocalPicture"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    clip->open();
    ASSERT_TRUE(waitUntil([&] { return opener.opened.size() == 1; }));
    EXPECT_TRUE(opener.opened.first().endsWith(QStringLiteral(".mp4")));

    // Its paper clip opens the attachment sheet itself.
    QMetaObject::invokeMethod(item(QStringLiteral("attachmentsAttach")), "clicked");
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("attachmentChoiceIcon:attachFile")); })) << "the sheet shows";
    // The sheet is an entry of the navigator, so pop() closes it and leaves the attachments page.
    // It has to be gone before Back is pressed, as it lies over the page.
    ASSERT_TRUE(scope.app->navigator().pop());
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("attachmentChoiceIcon:attachFile")); }));
    QMetaObject::invokeMethod(item(QStringLiteral("attachmentsBack")), "clicked");
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("attachmentsScreen")); }));
}

// A file no application of the desktop opens is not lost silently: the tile's tap says so and
// where the file was saved.
TEST_P(DetailsScreenTest, AnAttachmentNothingOpensSaysWhereItWasSaved)
{
    fake_jira::AttachmentSeed::add(*jira->seed());
    QTemporaryDir documents;
    RecordingFileOpener opener;
    // The refusal is set before the tile is tapped, so the first opening already fails.
    opener.failure = QStringLiteral("No application opens notes.txt");
    scope.services.unregister<AttachmentDownload>();
    auto download = std::make_shared<AttachmentDownload>(scope.app->api(), scope.app->dialogs(), opener,
                                                         QDir(documents.path()).filePath(QStringLiteral("downloads")));
    scope.services.registerSingleton<AttachmentDownload>(download);
    openIssue(fake_jira::AttachmentSeed::issueKey);
    item(QStringLiteral("detailsFields"))->setProperty("cacheBuffer", 100000);
    const auto field = [&] { return item(QStringLiteral("field:attachment")); };
    ASSERT_TRUE(waitUntil([&] { return field() && !itemsNamed(field(), QStringLiteral("detailsAttachment")).isEmpty(); }));
    IssueAttachmentTile *tile = nullptr;
    // Tiles that are marked as hidden are passed over, and the first of the others is taken. If
    // there is none the pointer stays null and the ASSERT below reports it.
    for (QQuickItem *shown : itemsNamed(field(), QStringLiteral("detailsAttachment"))) {
        auto *candidate = shown->findChild<IssueAttachmentTile *>();
        if (candidate && !candidate->hidden()) {
            tile = candidate;
            break;
        }
    }
    ASSERT_TRUE(tile);
    tile->open();
    ASSERT_TRUE(waitUntil([&] { return opener.opened.size() == 1; }));
    // The path the opener was given. That the file exists there shows that it was saved before the
    // opening was tried and kept after it failed; the toast has to end with this same path.
    const QString kept = opener.opened.first();
    EXPECT_TRUE(QFileInfo::exists(kept));
    ASSERT_TRUE(waitUntil([&] { return !scope.app->toasts().text().isEmpty(); })) << "the tap shows nothing";
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("No application opens notes.txt. It is saved as ") + kept);
}

// GoogleTest runs the bodies above only through an instantiation of their suite, and this line
// supplies it. The fixture is the same for both deployments; where the two differ, a test asks
// cloud() and chooses its path, its expected value or a skip.
TRELLIQ_BOTH_DEPLOYMENTS(DetailsScreenTest);

} // namespace
