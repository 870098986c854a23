/*
 * Drives the app's transition and edit forms through real clicks and keys, then judges the outcome
 * from the requests the fake Jira site recorded, the site's own store and what the navigator
 * shows. FormScreensFlowTest holds the helpers; open() starts a screen as a coroutine and leaves
 * its closing value in closedWith, which the tests poll. TypedFormsFlowTest reruns the typing
 * cases in a phone-sized and a desktop-sized window. Sign-in comes before any screen is touched,
 * and since the interface changes asynchronously, steps wait on a condition rather than on a fixed
 * delay.
 */
#include "app/analytics/analytics_manager.h"
#include "core_widgets/fields/widgets/field_writing_tools.h"
#include "qml/app_flow_test.h"
#include "qml/still_item.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/transition_screen_routes.h"
#include "support/recording_analytics.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "model/field_meta/issue_types_fields.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in and reaches the transition and edit screens by taps on
// the fake Data Center site whose workflow has steps with a screen.
class FormScreensFlowTest : public AppFlowTest
{
protected:
    // Phone size by default. The constructor of TypedFormsFlowTest runs after this one and puts
    // its parameter in place of this value.
    FormScreensFlowTest() { windowSize = QSize(400, 800); }

    // Puts the transition-screen routes on the fake site. The tests look up their workflow step by
    // TransitionScreenRoutes::reviewId, so the picker rows they tap depend on this set-up.
    void prepare() override { fake_jira::TransitionScreenRoutes::install(site); }

    // Finds the data of the card an item sits in by climbing to the nearest ancestor with a valid
    // "card" property. With a null item, or no such ancestor, the result is an empty map, so a
    // missing card shows up as an empty "key".
    static QVariantMap cardOf(QQuickItem *item)
    {
        // The item itself is tested before its parents, so a card can be passed in directly. The
        // climb ends with null above the root.
        while (item && !item->property("card").isValid())
            item = item->parentItem();
        return item ? item->property("card").toMap() : QVariantMap();
    }

    // Reads the status from the site's store and not from the app, so a match proves that the
    // transition reached the site. The key must name a stored issue, because the lookup result is
    // dereferenced unchecked.
    QString statusIdOf(const QString &key)
    {
        return fake_jira::IssueJson::string(site.seed()->issue(key)->at("fields").at("status").as_object().if_contains("id"));
    }

    QList<fake_jira::RecordedRequest> requests(const QByteArray &method, const QString &path) const
    {
        // Narrows the site's record for one path to one method and keeps its order, which is why
        // callers can take last() as the latest such request. The result is a copy: call again to
        // see requests that came later.
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : site.requestsTo(path)) {
            if (request.method == method)
                found << request;
        }
        return found;
    }

    /// The reads of an issue's transitions, by its id or its key.
    qsizetype transitionReads() const
    {
        const auto &all = site.requests();
        // Only the two ends of the path are compared, so whatever stands between them, id or key,
        // is accepted and reads for different issues are added together. The POST that performs a
        // transition has the same path and is left out by its method.
        return std::count_if(all.cbegin(), all.cend(), [](const fake_jira::RecordedRequest &request) {
            return request.method == "GET" && request.path.startsWith(u"/rest/api/2/issue/")
                   && request.path.endsWith(u"/transitions");
        });
    }

    /// The row of a workflow step in the picker of an issue in `status`.
    int pickerRowOf(const QString &status, const char *transitionId)
    {
        // Only steps that can start from `status` advance the row. If the workflow lists steps A
        // (from 3), B (from 10000) and C (from 10000), then C for status 10000 is row 1: A is
        // skipped, B takes row 0. This holds as long as the picker keeps the workflow's order.
        int row = 0;
        for (const auto &step : site.seed()->workflow.at("transitions").as_array()) {
            const auto &from = step.at("from").as_array();
            // The status id is wrapped as a JSON string because a JSON string equals only another
            // string; a "from" list holding numbers would never match.
            if (std::find(from.begin(), from.end(), boost::json::value(status.toStdString())) == from.end())
                continue;
            if (fake_jira::IssueJson::string(step.as_object().if_contains("id")) == QLatin1String(transitionId))
                return row;
            ++row;
        }
        // No step with this id leaves the status. Callers assert that the row is at least 0 before
        // they build a "transition_N" name from it.
        return -1;
    }

    /// Opens a screen as its openers do and keeps what it closes with.
    void open(const QString &name, const QVariantMap &arguments)
    {
        // The lambda captures nothing and takes its data as parameters on purpose. A coroutine
        // copies its by-value parameters into its own frame, whereas captures would live in the
        // local `task` object, which is gone when open() returns while the screen is still up. The
        // navigator is held by reference and has to outlive the wait.
        auto task = [](Navigator &navigator, QString name, QVariantMap arguments,
                       std::shared_ptr<std::optional<QVariant>> into) -> QCoro::Task<> {
            const QVariant closed = co_await navigator.openScreen(name, arguments);
            *into = closed;
        };
        // Each call gets a new holder. A coroutine from an earlier open() keeps a share of its own
        // holder, so a late result can't be mistaken for that of the screen opened now.
        closedWith = std::make_shared<std::optional<QVariant>>();
        // Starts the coroutine and keeps its task in the fixture, in place of the one from an
        // earlier call. open() returns without waiting for the screen to appear, so callers wait
        // for one of its items next.
        pending.emplace(task(scope->app->navigator(), name, arguments, closedWith));
    }

    /// Drags the shown form down from its top, as a finger pulls to refresh.
    void pullDownTheForm()
    {
        QQuickItem *flick = nullptr;
        // A failed ASSERT leaves only the function it stands in. Callers therefore wrap this
        // helper in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(waitUntil([&] { return (flick = shownItem(QStringLiteral("fieldFormFlick"))) != nullptr; }));
        // Presses in the middle of the form, 20 below its top edge. The point is mapped to scene
        // coordinates because the mouse events go to the window, not to the item.
        const QPoint from = flick->mapToScene(QPointF(flick->width() / 2, 20)).toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from);
        // Moves in ten steps of 40, ending 400 below the press, so that the form sees a continuing
        // drag. A single jump from press to release would give it no movement to follow. The
        // release is at the same point as the last move.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(0, 40 * step));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(0, 400));
    }

    /// Types into the editor of the rich-text field, as the person does on this size; on a
    /// phone the page's send ends the typing unless `send` is false.
    void typeRichText(const QString &field, const QString &text, bool send = true)
    {
        // Finds the field's row, reaches its editor by whichever way this window offers, and sends
        // the text key by key. It holds ASSERTs, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        QQuickItem *row = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (row = shownItem(QStringLiteral("field_") + field)) != nullptr; }));
        QQuickItem *open = findItem(row, QStringLiteral("markdownOpen"));
        // The layout is told from what the row shows, a visible "markdownOpen", and not from the
        // window's width, so the helper follows the form if its breakpoint moves.
        const bool phone = open && open->isVisible();
        QQuickItem *editor = nullptr;
        if (phone) {
            tap(open);
            // The page and its editor can exist before they are laid out. An editor without width
            // has no area to tap, so the wait also asks for a width above 0.
            ASSERT_TRUE(waitUntil([&] {
                QQuickItem *page = shownItem(QStringLiteral("fieldWritingPage"));
                editor = page ? findItem(page, QStringLiteral("editorText")) : nullptr;
                return editor && editor->isVisible() && editor->width() > 0;
            })) << "the page holds the editor";
        } else {
            editor = findItem(row, QStringLiteral("editorText"));
            ASSERT_TRUE(editor && editor->isVisible()) << "the form holds the editor";
        }
        tap(editor);
        // Focus is forced after the tap so that the keys reach the editor even if the tap alone
        // didn't give it focus. Tests about the effect of the tap itself can't use this helper for
        // that reason and spell the steps out.
        editor->forceActiveFocus();
        // Each character is sent as a Latin-1 key, so `text` has to stay within Latin-1;
        // toLatin1() turns anything else into a null character.
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
        // With `send` false the writing page stays open and the caller has to close it before
        // using the form beneath. On a wide window there is no page to close, and `send` makes no
        // difference.
        if (phone && send) {
            tap(QStringLiteral("sendButton"));
            ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("fieldWritingPage")); })) << "the send closes the page";
        }
    }

    // Has three states: a null pointer before the first open(), an empty optional while the screen
    // is up, and a value once it has closed. That value may itself be an invalid QVariant, so
    // has_value() means "closed", not "closed with a result".
    std::shared_ptr<std::optional<QVariant>> closedWith;
    // Keeps the task of the latest open() beyond that call. It is optional because tests that
    // navigate by taps alone never start one.
    std::optional<QCoro::Task<>> pending;
};

TEST_F(FormScreensFlowTest, AStatusChipStepWithAScreenMovesTheIssueAndTheCardShowsItsNewStatus)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    QQuickItem *status = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (status = shownItem(QStringLiteral("cardStatus"))) != nullptr; }));
    const QString key = cardOf(status).value(QStringLiteral("key")).toString();
    ASSERT_FALSE(key.isEmpty());
    // Puts the issue at the start of a known workflow step directly in the store, whatever status
    // the seed gave it. The card on screen still has the data it read earlier, but the picker asks
    // the site for transitions once it is opened. Without this the wanted step might not be on
    // offer.
    site.seed()->issue(key)->at("fields").as_object()["status"] = *site.seed()->status(QStringLiteral("10000"));

    tap(status);
    // The row is worked out from the seed's workflow rather than written as a number, so adding a
    // step to the seed doesn't make the test tap another one.
    const int row = pickerRowOf(QStringLiteral("10000"), fake_jira::TransitionScreenRoutes::reviewId);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(waitForItem(QStringLiteral("transition_%1").arg(row)));
    tap(QStringLiteral("transition_%1").arg(row));

    // The button can be on screen before the form accepts it, so the wait asks for enabled as well
    // as shown.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("transitionScreen"));
    // The screen's form is built from the picker's read, which has the fields.
    EXPECT_EQ(transitionReads(), 1);
    tap(QStringLiteral("transitionApply"));

    // The store is checked first and the navigator second: the first shows that the site took the
    // transition, the second that the app closed the screen after it.
    ASSERT_TRUE(waitUntil([&] { return statusIdOf(key) == QStringLiteral("3"); }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    // The card gives the status name in capitals, so the site's name is raised to upper case
    // before the two are compared.
    const QString newName = fake_jira::IssueJson::string(site.seed()->status(QStringLiteral("3"))->if_contains("name")).toUpper();
    QVariantMap shown;
    EXPECT_TRUE(waitUntil([&] {
        // The chip is looked up anew on each pass, as the card may be rebuilt when the status
        // changes. The key is compared too, because the chip found may belong to another card.
        // `shown` lives outside the wait so that the failure message can tell what was last seen.
        QQuickItem *chip = shownItem(QStringLiteral("cardStatus"));
        shown = chip ? cardOf(chip) : QVariantMap();
        return shown.value(QStringLiteral("key")) == key && shown.value(QStringLiteral("statusName")).toString() == newName;
    })) << shown.value(QStringLiteral("key")).toString().toStdString() << " shows "
        << shown.value(QStringLiteral("statusName")).toString().toStdString() << ", not " << newName.toStdString();
}

TEST_F(FormScreensFlowTest, TheDetailsStatusStartsAStepWithAScreenAndTheDetailsAndCardShowTheNewStatus)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // The card is clicked below: wait until the list has stopped moving.
    QQuickItem *cardStatus = topStillItem(QStringLiteral("cardStatus"));
    ASSERT_TRUE(cardStatus);
    const QString key = cardOf(cardStatus).value(QStringLiteral("key")).toString();
    ASSERT_FALSE(key.isEmpty());
    // Set before the details are opened, so the details read the issue with this status and offer
    // the step that the test picks.
    site.seed()->issue(key)->at("fields").as_object()["status"] = *site.seed()->status(QStringLiteral("10000"));

    // The card's body, beside its status chip, opens the details.
    QQuickItem *card = cardStatus;
    // The same climb as in cardOf(), written out because the item itself is needed here for its
    // position, not just its map.
    while (card && !card->property("card").isValid())
        card = card->parentItem();
    ASSERT_TRUE(card);
    // Clicks the middle of the card, 20 below its top. A tap on the chip would open the transition
    // picker instead of the details.
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, card->mapToScene(QPointF(card->width() / 2, 20)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    QQuickItem *statusField = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (statusField = shownItem(QStringLiteral("field:status"))) != nullptr; }));
    QQuickItem *detailsStatus = findItem(statusField, QStringLiteral("statusChip"));
    ASSERT_TRUE(detailsStatus);
    tap(detailsStatus);

    const int row = pickerRowOf(QStringLiteral("10000"), fake_jira::TransitionScreenRoutes::reviewId);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(waitForItem(QStringLiteral("transition_%1").arg(row)));
    tap(QStringLiteral("transition_%1").arg(row));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("transitionScreen"));
    tap(QStringLiteral("transitionApply"));

    ASSERT_TRUE(waitUntil([&] { return statusIdOf(key) == QStringLiteral("3"); }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    // Kept in the site's own spelling, unlike in the card's test: the details are compared without
    // regard to case, and only the comparison with the card further down uses capitals.
    const QString newName = fake_jira::IssueJson::string(site.seed()->status(QStringLiteral("3"))->if_contains("name"));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *field = shownItem(QStringLiteral("field:status"));
        QQuickItem *name = field ? findItem(field, QStringLiteral("statusName")) : nullptr;
        return name && name->property("text").toString().compare(newName, Qt::CaseInsensitive) == 0;
    })) << "the details show " << newName.toStdString();

    // Goes back to the list to show that the change made from the details also reached the card,
    // which was on screen before the transition.
    tap(QStringLiteral("detailsBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    QVariantMap shown;
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *chip = shownItem(QStringLiteral("cardStatus"));
        shown = chip ? cardOf(chip) : QVariantMap();
        return shown.value(QStringLiteral("key")) == key && shown.value(QStringLiteral("statusName")).toString() == newName.toUpper();
    })) << shown.value(QStringLiteral("key")).toString().toStdString() << " shows "
        << shown.value(QStringLiteral("statusName")).toString().toStdString();
}

TEST_F(FormScreensFlowTest, ACardsEditSavesAndTheScreenClosesWithSave)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    // The menu button is taken once the list has come to rest, since a tap is aimed at the item's
    // position at that moment. The key is read before the tap, while the item is known to belong
    // to this card.
    QQuickItem *menu = topStillItem(QStringLiteral("cardMenu"));
    const QString key = cardOf(menu).value(QStringLiteral("key")).toString();
    tap(menu);
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_edit")));
    tap(QStringLiteral("issueAction_edit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    // 60 is the bar's height without tabs; the test with two tabs expects 100.
    EXPECT_EQ(shownItem(QStringLiteral("editAppBar"))->height(), 60) << "one tab shows no tab bar";
    tap(QStringLiteral("editSave"));
    ASSERT_TRUE(waitUntil([&] { return !requests("PUT", QStringLiteral("/rest/api/2/issue/") + key).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));

    // Opened as the details open it, the page gives back {"result": "save"}.
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), key}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    tap(QStringLiteral("editSave"));
    // The first save's PUT is still in the site's record, so the second save is judged by its
    // closing value and not by looking for a request.
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));
    EXPECT_EQ(closedWith->value().toMap().value(QStringLiteral("result")).toString(), QStringLiteral("save"));
}

TEST_F(FormScreensFlowTest, TheDetailsEditBuildsItsFormFromTheIssueTheDetailsRead)
{
    RecordingAnalytics recorded;
    // The recorder is in place before sign-in, so the later count covers the whole run: exactly
    // one edit-page event, neither missing nor doubled.
    scope->app->analytics().configure({&recorded});
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    scope->app->navigator().push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("field:status")));
    // A lambda, so that each use counts afresh. The comparison with `before` needs the number at
    // that moment, not a stored one.
    const auto reads = [&] { return requests("GET", QStringLiteral("/rest/api/2/issue/TRL-2")).size(); };
    const qsizetype before = reads();
    // Makes sure that the details did read the issue. Otherwise the equal counts below would hold
    // without showing that the form reused that read.
    ASSERT_GE(before, 1);
    tap(QStringLiteral("detailsEdit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    ASSERT_TRUE(waitForItem(QStringLiteral("field_summary")));
    // Compared only once the summary field is shown, so the form has been built by now and did it
    // without a further read of the issue.
    EXPECT_EQ(reads(), before);
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_edit_page")), 1);

    // Pulled down, the form reads the issue afresh.
    ASSERT_NO_FATAL_FAILURE(pullDownTheForm());
    EXPECT_TRUE(waitUntil([&] { return reads() > before; }));
    scope->app->analytics().configure({});
}

TEST_F(FormScreensFlowTest, ADoubleTapOnTheActionSendsOnce)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("transitionScreen"), {{QStringLiteral("transitionName"), QStringLiteral("Start progress")},
                                              {QStringLiteral("issueKey"), QStringLiteral("TRL-2")},
                                              {QStringLiteral("transitionId"), 11}});
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    // The button is looked up once and tapped twice in a row, with no wait between, so the second
    // tap comes before the test has seen any outcome of the first.
    QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
    tap(apply);
    tap(apply);
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));
    // The transition screen closes with a number, here 204, the HTTP status for success without
    // content. The edit screen closes with the text "save" under the same "result" key.
    EXPECT_EQ(closedWith->value().toMap().value(QStringLiteral("result")).toInt(), 204);
    // The closing value would look the same after two sends, so the recorded requests are what
    // shows that the second tap sent nothing.
    EXPECT_EQ(requests("POST", QStringLiteral("/rest/api/2/issue/TRL-2/transitions")).size(), 1);
}

// The "transitionFields" argument is present but holds a default-constructed pointer. The other
// tests that open this screen directly leave the argument out, so this one covers "known to have
// no fields" as opposed to "not yet known".
TEST_F(FormScreensFlowTest, ATransitionHandedNoFieldsShowsTheCommentAloneWithoutAskingTheSite)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    // What the picker hands over for a transition that Jira listed without a screen.
    open(QStringLiteral("transitionScreen"),
         {{QStringLiteral("transitionName"), QStringLiteral("Start progress")},
          {QStringLiteral("issueKey"), QStringLiteral("TRL-2")},
          {QStringLiteral("transitionId"), 11},
          {QStringLiteral("transitionFields"), QVariant::fromValue(model::field_meta::IssueTypesFieldsPtr())}});
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    EXPECT_TRUE(shownItem(QStringLiteral("field_comment")));
    // Checked after the button is enabled, when the form is complete. Nothing else in this test
    // opens a picker, so any read counted here would come from the screen.
    EXPECT_EQ(transitionReads(), 0);
}

TEST_F(FormScreensFlowTest, AnIssueThatCannotBeLoadedSaysSoOnBothScreens)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("transitionScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-404")},
                                              {QStringLiteral("transitionId"), 11}});
    ASSERT_TRUE(waitForItem(QStringLiteral("transitionLoadFailed")));
    ASSERT_TRUE(waitForItem(QStringLiteral("transitionRetry")));
    // Leaves the failed screen by its back arrow and waits for it to close, so that the edit
    // screen is opened from the list and not on top of it.
    tap(QStringLiteral("transitionBack"));
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));

    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-404")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editError")));
    EXPECT_TRUE(waitUntil([&] {
        return scope->app->toasts().text() == QStringLiteral("The issue could not be loaded.");
    }));
    // Retry, and a pull on the error, each read the issue again.
    const auto reads = [&] {
        // Matches the key anywhere in the path, so any GET for this issue counts, whichever of its
        // resources the form asks for first.
        const QList<fake_jira::RecordedRequest> &all = site.requests();
        return std::count_if(all.cbegin(), all.cend(), [](const fake_jira::RecordedRequest &request) {
            return request.method == "GET" && request.path.contains(u"TRL-404");
        });
    };
    // Taken after the error is shown, so the reads of the first attempt are already in the number
    // and a rise can be put down to Retry.
    const auto before = reads();
    ASSERT_GT(before, 0);
    // The toast stands over the button until its time is up.
    scope->app->toasts().hide();
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("toastBar")); }));
    tap(QStringLiteral("editRetry"));
    ASSERT_TRUE(waitUntil([&] { return reads() > before; })) << "Retry reads the issue again";
    // Failed again: the toast says so once the read has ended.
    ASSERT_TRUE(waitForItem(QStringLiteral("toastBar")));
    // Waits for Retry to have failed completely before the next count is taken. A read still on
    // its way would otherwise be credited to the pull.
    ASSERT_TRUE(waitForItem(QStringLiteral("editError")));
    scope->app->toasts().hide();
    const auto retried = reads();
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("editError"), 300, 200));
    EXPECT_TRUE(waitUntil([&] { return reads() > retried; })) << "a pull reads the issue again";
}

TEST_F(FormScreensFlowTest, TwoQuickTapsOnTheTransitionsBackArrowCloseItAlone)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    // A page under it, which a second pop would take.
    scope->app->navigator().push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("detailsBack")));
    // Measured with the details on the stack and before the transition screen is added, so it is
    // the depth that closing just that screen must bring back.
    const int below = scope->app->navigator().depth();
    open(QStringLiteral("transitionScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")},
                                              {QStringLiteral("transitionId"), 11}});
    ASSERT_TRUE(waitForItem(QStringLiteral("transitionBack")));
    QQuickItem *back = shownItem(QStringLiteral("transitionBack"));
    // The second lands while the screen slides out, on the arrow it still shows.
    ASSERT_TRUE(QMetaObject::invokeMethod(back, "clicked"));
    // The signal is raised on the item directly, with no lookup and no wait between the two calls,
    // so the second arrives before the test lets the closing go on.
    ASSERT_TRUE(QMetaObject::invokeMethod(back, "clicked"));
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));
    // A second pop would leave the depth at below - 1 with the details gone. Both depth and name
    // are checked, so neither a lost page nor a different one passes.
    EXPECT_EQ(scope->app->navigator().depth(), below);
    EXPECT_EQ(scope->app->navigator().currentName().toStdString(), "issueDetails");
}

TEST_F(FormScreensFlowTest, TheBackArrowAsksBeforeDiscardingAndTwoTabsKeepTheTallBar)
{
    // The quick-edit form of this site has two tabs.
    site.route("GET", QStringLiteral("/secure/QuickEditIssue!default.jspa"), [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
        // Two sorted tabs with one field each: the summary is on tab 0 and the description on tab
        // 1, which the checks on the tab bar rely on. The route is set before sign-in, ahead of
        // any request for the form.
        return fake_jira::FakeResponse::json(R"({"fields":[
          {"id":"summary","label":"Summary","required":true,"editHtml":""},
          {"id":"description","label":"Description","required":false,"editHtml":""}],
          "sortedTabs":[{"label":"One","fields":[{"id":"summary"}]},{"label":"Two","fields":[{"id":"description"}]}]})");
    });
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    // 100 is the height of the bar with its tabs; with a single tab it is 60.
    EXPECT_EQ(shownItem(QStringLiteral("editAppBar"))->height(), 100);
    ASSERT_TRUE(waitForItem(QStringLiteral("appBarTabs")));
    EXPECT_TRUE(waitForItem(QStringLiteral("field_summary"))) << "the first tab shows its field";
    // The second tab shows its own field in place of the first's.
    tap(QStringLiteral("appBarTab_1"));
    EXPECT_TRUE(waitUntil([&] {
        // Both halves are needed. Looking only for the new field would also pass if the two tabs'
        // fields were shown together.
        return shownItem(QStringLiteral("field_description")) && !shownItem(QStringLiteral("field_summary"));
    }));
    tap(QStringLiteral("appBarTab_0"));
    EXPECT_TRUE(waitUntil([&] {
        return shownItem(QStringLiteral("field_summary")) && !shownItem(QStringLiteral("field_description"));
    }));

    Dialogs &dialogs = scope->app->dialogs();
    tap(QStringLiteral("editBack"));
    // Nothing has been typed into the form by now, only tabs switched, and the back arrow is still
    // expected to ask.
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.cancel();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen(); }));
    // Cancelling the dialog must leave the screen open, so the coroutine in open() is still
    // waiting and no value has arrived.
    EXPECT_FALSE(closedWith->has_value());
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("editScreen"));
    EXPECT_EQ(shownItem(QStringLiteral("editAppBar"))->height(), 100);

    // The closing dialog's frame may still take the first press.
    ASSERT_TRUE(waitUntil([&] {
        // The tap is part of the condition and so is repeated until the dialog opens, which gets
        // past a press that is swallowed.
        tap(QStringLiteral("editBack"));
        return dialogs.isOpen();
    }));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));
    // The screen has closed, yet the value inside is an invalid QVariant. That is how a discarded
    // edit differs from a saved one, which gives back a map with "result".
    EXPECT_FALSE(closedWith->value().isValid());
}


// While the save runs the page waits under the loading overlay; it goes with the page.
TEST_F(FormScreensFlowTest, TheSaveShowsTheLoadingOverlayUntilItEnds)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    // Shared between the test and the fault: the fault holds the site's answer back and the test
    // lets it go with release().
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds one PUT for this issue and otherwise answers as normal, so the save succeeds after the
    // release. It is set before the screen opens and stays idle until the save is sent.
    site.addFault("PUT", QStringLiteral("/rest/api/2/issue/TRL-2"), fake_jira::Fault::normal().heldBy(hold).times(1));
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    Navigator &navigator = scope->app->navigator();
    tap(QStringLiteral("editSave"));
    // One held answer means that the PUT has arrived at the site and the save is still running.
    // Only in that state is it meaningful to look for the overlay.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_FALSE(navigator.entries().isEmpty());
    EXPECT_EQ(navigator.entries().last().presentation, ScreenPresentation::LoadingIndicator);
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));
    EXPECT_EQ(closedWith->value().toMap().value(QStringLiteral("result")).toString(), QStringLiteral("save"));
    // Goes through every entry rather than the last one, as an overlay left lower in the stack
    // would otherwise go unseen.
    for (const ScreenEntry &entry : navigator.entries())
        EXPECT_NE(entry.presentation, ScreenPresentation::LoadingIndicator) << "the overlay is gone";
}

// Pulled down past its top, the edit form reads the issue again.
TEST_F(FormScreensFlowTest, PullingTheEditFormDownLoadsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    // Counts reads of the edit metadata, where the test of the details' edit counts reads of the
    // issue itself. A pull is expected to cause both.
    const QString editMeta = QStringLiteral("/rest/api/2/issue/TRL-2/editmeta");
    const qsizetype reads = requests("GET", editMeta).size();
    ASSERT_GT(reads, 0);
    ASSERT_NO_FATAL_FAILURE(pullDownTheForm());
    EXPECT_TRUE(waitUntil([&] { return requests("GET", editMeta).size() > reads; })) << "the edit starts again";
}

// What a person types into a form's rich-text field with the keys reaches the site: on a
// phone in the editor's page and its send, on a desktop in the editor within the form.
class TypedFormsFlowTest : public FormScreensFlowTest, public testing::WithParamInterface<QSize>
{
protected:
    // The base constructor has already set the phone size; this assignment comes later and wins.
    // googletest makes the parameter available in the constructor, so GetParam() may be used here.
    TypedFormsFlowTest() { windowSize = GetParam(); }
};

TEST_P(TypedFormsFlowTest, ADescriptionTypedOnEditIsSaved)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    ASSERT_NO_FATAL_FAILURE(typeRichText(QStringLiteral("description"), QStringLiteral("Typed steps")));
    tap(QStringLiteral("editSave"));
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));
    const auto puts = requests("PUT", QStringLiteral("/rest/api/2/issue/TRL-2"));
    ASSERT_FALSE(puts.isEmpty());
    const boost::json::value sent = boost::json::parse(puts.last().body.toStdString());
    // if_contains() gives null if the save left the field out, so a missing description fails with
    // the body in the message instead of throwing.
    const auto *description = sent.at("fields").as_object().if_contains("description");
    ASSERT_TRUE(description && description->is_string()) << puts.last().body.toStdString();
    // Looks for the typed words within the description rather than for equality, because text that
    // the issue already had may be sent along with them.
    EXPECT_TRUE(QString::fromStdString(std::string(description->get_string())).contains(QStringLiteral("Typed steps")))
        << puts.last().body.toStdString();
}

// A mention typed into the edit form's description asks for the users of the issue's project.
TEST_P(TypedFormsFlowTest, AMentionTypedOnEditSearchesTheUsersOfTheIssuesProject)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    const QString users = QStringLiteral("/rest/api/2/user/viewissue/search");
    const qsizetype before = requests("GET", users).size();
    // The leading space keeps the "@" apart from any text already in the field. The page is left
    // open (`false`), so the search is seen while the person is still typing.
    ASSERT_NO_FATAL_FAILURE(typeRichText(QStringLiteral("description"), QStringLiteral(" @al"), false));
    // Moves the test's clock on by the pause that follows typing, so the search becomes due
    // without the test really waiting for it.
    scope->clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    ASSERT_TRUE(waitUntil([&] { return requests("GET", users).size() > before; })) << "the mention searches";
    // The last search is the one for the full text: "username" must be "al", without the "@". The
    // project key "TRL" is the part of TRL-2 before the dash.
    const fake_jira::RecordedRequest search = requests("GET", users).last();
    EXPECT_EQ(search.queryValue(QStringLiteral("projectKey")), QStringLiteral("TRL"));
    EXPECT_EQ(search.queryValue(QStringLiteral("username")), QStringLiteral("al"));
    // A phone's writing page is left by its send, as a person leaves it.
    if (shownItem(QStringLiteral("fieldWritingPage")) && shownItem(QStringLiteral("sendButton"))) {
        // The phone case left its page open above, so it is closed here. On a wide window the page
        // isn't shown and this step is skipped.
        tap(QStringLiteral("sendButton"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("fieldWritingPage")); }));
    }
}

TEST_P(TypedFormsFlowTest, ACommentTypedOnATransitionGoesWithIt)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("transitionScreen"), {{QStringLiteral("transitionName"), QStringLiteral("Start progress")},
                                              {QStringLiteral("issueKey"), QStringLiteral("TRL-2")},
                                              {QStringLiteral("projectTypeKey"), QStringLiteral("software")},
                                              {QStringLiteral("transitionId"), 11}});
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    ASSERT_NO_FATAL_FAILURE(typeRichText(QStringLiteral("comment"), QStringLiteral("Moving on")));
    tap(QStringLiteral("transitionApply"));
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); }));
    EXPECT_EQ(closedWith->value().toMap().value(QStringLiteral("result")), QVariant(204));
    EXPECT_EQ(scope->app->toasts().text(), QStringLiteral("Transition Done!"));
    const auto posts = requests("POST", QStringLiteral("/rest/api/2/issue/TRL-2/transitions"));
    // Exactly one POST, so the comment travels with the transition itself and the transition isn't
    // sent again for it.
    ASSERT_EQ(posts.size(), 1);
    EXPECT_TRUE(posts.last().body.contains("Moving on")) << posts.last().body.toStdString();
    const auto *issue = site.seed()->issue(QStringLiteral("TRL-2"));
    ASSERT_TRUE(issue);
    // The comment field is turned back into text and searched as a whole, so the check doesn't
    // depend on how the site nests its comments.
    EXPECT_TRUE(QByteArray::fromStdString(boost::json::serialize(issue->at("fields").at("comment"))).contains("Moving on"))
        << "the site holds the comment";
}

// A comment typed on a transition's screen opened from the details counts in their Comments
// badge, without the Comments tab having been opened.
TEST_F(FormScreensFlowTest, ACommentTypedOnTheDetailsTransitionCountsInTheCommentsBadge)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // The card is clicked below: wait until the list has stopped moving.
    QQuickItem *cardStatus = topStillItem(QStringLiteral("cardStatus"));
    ASSERT_TRUE(cardStatus);
    const QString key = cardOf(cardStatus).value(QStringLiteral("key")).toString();
    ASSERT_FALSE(key.isEmpty());
    site.seed()->issue(key)->at("fields").as_object()["status"] = *site.seed()->status(QStringLiteral("10000"));
    QQuickItem *card = cardStatus;
    while (card && !card->property("card").isValid())
        card = card->parentItem();
    ASSERT_TRUE(card);
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, card->mapToScene(QPointF(card->width() / 2, 20)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    const auto badge = [&] {
        // Reads the badge from the data behind the tabs, where index 1 is Comments. It is empty
        // while the details aren't shown or have fewer than two tabs, so the waits below simply go
        // on.
        QQuickItem *details = shownItem(QStringLiteral("issueDetails"));
        const QVariantList tabs = details ? details->property("tabs").toList() : QVariantList();
        return tabs.size() > 1 ? tabs.at(1).toMap().value(QStringLiteral("badge")).toString() : QString();
    };
    QString before;
    // The assignment is part of the condition: the wait ends with the first badge that isn't
    // empty, and `before` keeps it as the number to compare with.
    ASSERT_TRUE(waitUntil([&] { return !(before = badge()).isEmpty(); }));
    QQuickItem *statusField = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (statusField = shownItem(QStringLiteral("field:status"))) != nullptr; }));
    tap(findItem(statusField, QStringLiteral("statusChip")));
    const int row = pickerRowOf(QStringLiteral("10000"), fake_jira::TransitionScreenRoutes::reviewId);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(waitForItem(QStringLiteral("transition_%1").arg(row)));
    tap(QStringLiteral("transition_%1").arg(row));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    // This fixture's window is phone-sized, so the comment goes through the writing page and its
    // send before the step is applied.
    ASSERT_NO_FATAL_FAILURE(typeRichText(QStringLiteral("comment"), QStringLiteral("Sent for review")));
    tap(QStringLiteral("transitionApply"));

    ASSERT_TRUE(waitUntil([&] { return statusIdOf(key) == QStringLiteral("3"); }));
    ASSERT_TRUE(QByteArray::fromStdString(boost::json::serialize(site.seed()->issue(key)->at("fields").at("comment")))
                    .contains("Sent for review"))
        << "the site holds the comment";
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    // The badge is text, so the old one is read as a number, raised by one and turned back: "2"
    // has to become "3". The new count must appear without the Comments tab being tapped.
    EXPECT_TRUE(waitUntil([&] { return badge() == QString::number(before.toInt() + 1); }))
        << "the badge reads " << badge().toStdString() << ", was " << before.toStdString();
}

// On a service desk's issue the comment's writing page is the service desk's, with its reply
// and internal note, so that an agent's note never reaches the customer unasked.
TEST_P(TypedFormsFlowTest, AServiceDeskTransitionsCommentOffersTheReplyAndTheNote)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("transitionScreen"), {{QStringLiteral("transitionName"), QStringLiteral("Start progress")},
                                              {QStringLiteral("issueKey"), QStringLiteral("TRL-2")},
                                              {QStringLiteral("projectTypeKey"), QStringLiteral("service_desk")},
                                              {QStringLiteral("transitionId"), 11}});
    QQuickItem *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = shownItem(QStringLiteral("field_comment"))) != nullptr; }));
    // From here on the local `open` hides the fixture's open(), so the screen has to be opened
    // above this line.
    QQuickItem *open = findItem(row, QStringLiteral("markdownOpen"));
    if (open && open->isVisible())
        tap(open);
    QQuickItem *page = nullptr;
    // The tap above is conditional but this wait isn't: in both window sizes the writing page must
    // come up.
    ASSERT_TRUE(waitUntil([&] { return (page = shownItem(QStringLiteral("fieldWritingPage"))) != nullptr; }));
    // What is checked is the project type handed to the page, which would differ if the argument
    // were lost on the way through the form.
    EXPECT_EQ(page->property("projectTypeKey").toString(), QStringLiteral("service_desk"));
}

// A person taps into a text, types with real keys and taps another control once: that first
// tap, the one that takes the focus from the text, does what it is on (another field, the
// save, the step's apply), on a phone and on a wide window.
TEST_P(TypedFormsFlowTest, TheFirstTapAfterTypingInTheEditFormSavesIt)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("editScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    QQuickItem *summary = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = shownItem(QStringLiteral("field_summary"));
        summary = row ? findItem(row, QStringLiteral("textFieldInput")) : nullptr;
        return summary && summary->width() > 0;
    }));
    // No forced focus here, unlike in typeRichText(): whether a plain tap moves the focus is what
    // this test is about.
    tap(summary);
    ASSERT_TRUE(waitUntil([&] { return summary->hasActiveFocus(); })) << "the tap gives the text the focus";
    for (const char c : std::string(" now"))
        QTest::keyClick(view->window(), c);
    // The description's tap: its page on a phone, its editor in the form on a wide window.
    QQuickItem *description = shownItem(QStringLiteral("field_description"));
    ASSERT_TRUE(description);
    QQuickItem *open = findItem(description, QStringLiteral("markdownOpen"));
    if (open && open->isVisible()) {
        tap(open);
        QQuickItem *editor = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *page = shownItem(QStringLiteral("fieldWritingPage"));
            editor = page ? findItem(page, QStringLiteral("editorText")) : nullptr;
            return editor && editor->isVisible() && editor->width() > 0;
        })) << "one tap opens the page";
        // The page may still be moving when its editor gets a width. The tap waits until the
        // editor stays in place, since a position taken in motion could miss it.
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] { return still.still(editor); }));
        tap(editor);
        ASSERT_TRUE(waitUntil([&] { return editor->hasActiveFocus(); }));
        // The description is opened and sent back without typing. The step is there to take the
        // focus from the summary, whose text must survive it.
        tap(QStringLiteral("sendButton"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("fieldWritingPage")); }));
    } else {
        QQuickItem *editor = findItem(description, QStringLiteral("editorText"));
        ASSERT_TRUE(editor && editor->isVisible());
        tap(editor);
        EXPECT_TRUE(waitUntil([&] { return editor->hasActiveFocus(); })) << "one tap moves the focus into the editor";
        // The summary has to lose the focus as the editor gains it; the save must then still
        // include what was typed there.
        EXPECT_FALSE(summary->hasActiveFocus());
    }
    // One tap only, with no retry: a press used up merely to end the editing would leave the
    // screen open and fail the wait below.
    tap(QStringLiteral("editSave"));
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); })) << "one tap saves";
    const auto puts = requests("PUT", QStringLiteral("/rest/api/2/issue/TRL-2"));
    // One PUT, so neither leaving the text nor the single tap caused a second save.
    ASSERT_EQ(puts.size(), 1);
    const boost::json::value sent = boost::json::parse(puts.last().body.toStdString());
    // The keys went where the tap put the caret.
    EXPECT_TRUE(QString::fromStdString(std::string(sent.at("fields").at("summary").as_string())).contains(QStringLiteral(" now")))
        << puts.last().body.toStdString();
}

TEST_P(TypedFormsFlowTest, TheFirstTapAfterTypingATransitionsCommentAppliesIt)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    open(QStringLiteral("transitionScreen"), {{QStringLiteral("transitionName"), QStringLiteral("Start progress")},
                                              {QStringLiteral("issueKey"), QStringLiteral("TRL-2")},
                                              {QStringLiteral("projectTypeKey"), QStringLiteral("software")},
                                              {QStringLiteral("transitionId"), 11}});
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *apply = shownItem(QStringLiteral("transitionApply"));
        return apply && apply->isEnabled();
    }));
    QQuickItem *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = shownItem(QStringLiteral("field_comment"))) != nullptr; }));
    QQuickItem *open = findItem(row, QStringLiteral("markdownOpen"));
    // The same choice between page and form as in typeRichText(), written out because that helper
    // forces the focus and would hide a tap that fails to give it.
    const bool phone = open && open->isVisible();
    QQuickItem *editor = nullptr;
    if (phone) {
        tap(open);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *page = shownItem(QStringLiteral("fieldWritingPage"));
            editor = page ? findItem(page, QStringLiteral("editorText")) : nullptr;
            return editor && editor->isVisible() && editor->width() > 0;
        }));
    } else {
        editor = findItem(row, QStringLiteral("editorText"));
        ASSERT_TRUE(editor && editor->isVisible());
    }
    // Both layouts pass through this wait, as the editor may still be shifting into place in the
    // page or in the form.
    testing_support::StillItem still;
    ASSERT_TRUE(waitUntil([&] { return still.still(editor); }));
    tap(editor);
    ASSERT_TRUE(waitUntil([&] { return editor->hasActiveFocus(); })) << "the tap gives the editor the focus";
    for (const char c : std::string("Moving on"))
        QTest::keyClick(view->window(), c);
    if (phone) {
        tap(QStringLiteral("sendButton"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("fieldWritingPage")); })) << "one tap sends the page";
    }
    // On a wide window the comment's editor still has the focus at this point, so this tap has to
    // end the typing and apply the step in one go.
    tap(QStringLiteral("transitionApply"));
    ASSERT_TRUE(waitUntil([&] { return closedWith->has_value(); })) << "one tap applies the step";
    const auto posts = requests("POST", QStringLiteral("/rest/api/2/issue/TRL-2/transitions"));
    ASSERT_EQ(posts.size(), 1);
    EXPECT_TRUE(posts.last().body.contains("Moving on")) << posts.last().body.toStdString();
}

// The shown items of this name under `from`, in the order they are drawn.
void collectShown(QQuickItem *from, const QString &name, QList<QQuickItem *> &into)
{
    // Walks depth first, adding a match before looking inside it. `into` is appended to and never
    // cleared here, so callers who search again must empty it themselves. `from` itself isn't
    // tested and must not be null.
    for (QQuickItem *child : from->childItems()) {
        // A hidden item is passed over together with everything beneath it.
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            into << child;
        collectShown(child, name, into);
    }
}

// The shown text under `from` that reads `text`.
QQuickItem *shownText(QQuickItem *from, const QString &text)
{
    // Returns the first exact match, testing each item before its descendants, or null if there is
    // none. Items without a "text" property read as an empty string, so a search for empty text
    // would match the first visible one of them.
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = shownText(child, text))
            return found;
    }
    return nullptr;
}

// From the details an Operations issue's Location, a cascading select, is set to a region
// and a city and then cleared: the save clears the field on the site, sending no placeholder.
TEST_F(FormScreensFlowTest, ACascadeSetAndClearedOnEditIsSavedAsNull)
{
    // The issue is picked from the seed instead of being named. Its Location must be an object,
    // that is, have a value, so that the null at the end is a real change and not what was there
    // from the start.
    QString key;
    for (const auto &stored : site.seed()->issues) {
        const auto &fields = stored.at("fields").as_object();
        const auto *location = fields.if_contains("customfield_10034");
        if (location && location->is_object() && fields.at("project").at("key") == "OPS") {
            key = fake_jira::IssueJson::string(stored.as_object().if_contains("key"));
            break;
        }
    }
    ASSERT_FALSE(key.isEmpty()) << "the store has an Operations issue with a Location";
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    scope->app->navigator().push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), key}});
    ASSERT_TRUE(waitForItem(QStringLiteral("field:summary")));
    tap(QStringLiteral("detailsEdit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("editSave")));
    // The field's rows are made again each time the form redraws: found afresh each time.
    QQuickItem *cascade = nullptr;
    // Index 0 is the parent list's row and index 1 the child's; choose() takes its `level` as an
    // index into this list.
    QList<QQuickItem *> cards;
    const auto findRows = [&] {
        return waitUntil([&] {
            // Each attempt starts from an empty list, since collectShown() only adds. Both
            // `cascade` and `cards` are refreshed together, and exactly two rows are awaited, so a
            // half-redrawn field isn't accepted.
            cards.clear();
            if ((cascade = shownItem(QStringLiteral("field_customfield_10034"))))
                collectShown(cascade, QStringLiteral("fieldCard"), cards);
            return cards.size() == 2;
        });
    };
    ASSERT_TRUE(findRows()) << "the edit form shows the Location's parent and child lists";
    // Options are searched from the window's root because the list that a row opens isn't inside
    // the field.
    QQuickItem *window = view->window()->contentItem();
    // Picks the option that reads `option` from the list the row opens.
    const auto choose = [&](int level, const QString &option) {
        // A redraw after the previous choice makes old row pointers stale, so the rows are found
        // again before one is tapped. ASSERTs in this lambda leave only the lambda, hence the
        // wrapped calls below.
        ASSERT_TRUE(findRows());
        tap(cards[level]);
        QQuickItem *row = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (row = shownText(window, option)) != nullptr; })) << option.toStdString();
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] { return still.still(row); }));
        tap(row);
        // The list closes first and the field is checked second; otherwise the option's text might
        // be looked for while the list still covers the form.
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("editScreen"); }));
        ASSERT_TRUE(waitUntil([&] {
            return (cascade = shownItem(QStringLiteral("field_customfield_10034"))) && shownText(cascade, option);
        })) << "the field shows " << option.toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(choose(0, QStringLiteral("Americas")));
    // The parent goes first, as the cities on offer depend on the region chosen.
    ASSERT_NO_FATAL_FAILURE(choose(1, QStringLiteral("New York")));

    // The choice of the city redrew the field, so `cascade` and `cards` are found once more before
    // the clear button is looked up.
    ASSERT_TRUE(findRows());
    QList<QQuickItem *> clears;
    collectShown(cascade, QStringLiteral("selectFieldClear"), clears);
    ASSERT_FALSE(clears.isEmpty()) << "the parent list offers its clear button";
    // Compares the top edges in scene coordinates: a clear button that starts above the child's
    // row belongs to the parent's row. Clearing the child alone would not empty the whole field.
    ASSERT_LT(clears.first()->mapToScene(QPointF()).y(), cards[1]->mapToScene(QPointF()).y()) << "the first is the parent's";
    tap(clears.first());
    ASSERT_TRUE(waitUntil([&] {
        cascade = shownItem(QStringLiteral("field_customfield_10034"));
        // Only the parent's button was tapped, so the city going as well shows that clearing the
        // parent clears the child with it.
        return cascade && !shownText(cascade, QStringLiteral("Americas")) && !shownText(cascade, QStringLiteral("New York"));
    })) << "both lists are cleared";

    tap(QStringLiteral("editSave"));
    const QString path = QStringLiteral("/rest/api/2/issue/") + key;
    ASSERT_TRUE(waitUntil([&] { return !requests("PUT", path).isEmpty(); }));
    const QByteArray body = requests("PUT", path).last().body;
    const boost::json::value sent = boost::json::parse(body.toStdString());
    const auto *location = sent.at("fields").as_object().if_contains("customfield_10034");
    // The field has to be in the body and be null. If it were left out, the site would have
    // nothing telling it to clear the value.
    ASSERT_TRUE(location) << body.toStdString();
    EXPECT_TRUE(location->is_null()) << body.toStdString();
    EXPECT_FALSE(body.contains("Select a")) << "no placeholder is sent: " << body.toStdString();
    // The request shows what was sent; the store shows that the site acted on it, so both are
    // checked.
    ASSERT_TRUE(waitUntil([&] { return site.seed()->issue(key)->at("fields").at("customfield_10034").is_null(); }))
        << "the site cleared the field";
}

// Runs each TEST_P once per size. Tests written with TEST_F on the base fixture keep its phone
// size and aren't repeated.
INSTANTIATE_TEST_SUITE_P(Sizes, TypedFormsFlowTest, testing::Values(QSize(400, 800), QSize(1280, 800)),
                         [](const testing::TestParamInfo<QSize> &info) {
                             // Only names the runs: 400 gives "phone" and 1280 gives "desktop".
                             // googletest requires these names to be unique, so another size on
                             // the same side of 600 would need a name of its own.
                             return info.param.width() < 600 ? std::string("phone") : std::string("desktop");
                         });

} // namespace
