// The Tempo frame on the fake site and the fake Tempo Cloud: the view restored per
// account, the Server user key fetched once, the token page's check and storing,
// and the menu's and the frame's taps.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/bloc/tempo_timesheets_screens_bloc.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/token/tempo_token_controller.h"
#include "screens/tempo_time_sheets_screen/view/tempo_menu_adapter.h"
#include "screens/tempo_time_sheets_screen/view/tempo_time_sheets_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <QPointer>

using fake_jira::AnswerHold;
using fake_jira::FakeTempoCloud;
using fake_jira::FakeResponse;
using fake_jira::Fault;
using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

// Runs on the deployment given as the test parameter, read through cloud(). The services read
// `user` through a callback at the moment they need it, so a test switches accounts just by
// assigning to `user`. The bloc works through its events later, so the tests wait for a state or a
// recorded request instead of looking straight after an add().
class TempoScreensTest : public TempoSite
{
protected:
    BlocPtr<TempoTimesheetsScreensBloc> openTimesheets()
    {
        // The opening event is added here, so it is queued ahead of whatever a test adds next. The
        // bloc is returned without waiting: a caller that needs the opening finished must wait for
        // it.
        auto bloc = makeBloc<TempoTimesheetsScreensBloc>(*services);
        bloc->add(GetInitialViewScreen{});
        return bloc;
    }

    static bool isBoard(const TempoTimesheetsScreensBloc &bloc)
    {
        return std::holds_alternative<TempoTimesheetsBoardViewState>(bloc.state());
    }

    /// Queues a switch to the board behind what the bloc is doing and waits for it:
    /// everything queued before has run.
    static bool drained(TempoTimesheetsScreensBloc &bloc)
    {
        // The board state serves as the marker, so the bloc must not show the board yet: with the
        // board already up, the wait would end at once and tell nothing about the queue.
        bloc.add(ShowTimesheetsBoardViewScreen{});
        return waitUntil([&] { return isBoard(bloc); });
    }

    QList<fake_jira::RecordedRequest> myselfRequests() const
    {
        // Cloud is asked through version 3 of the REST API and Data Center through version 2, so
        // the path to count follows the deployment.
        return jira->requestsTo(cloud() ? QStringLiteral("/rest/api/3/myself") : QStringLiteral("/rest/api/2/myself"));
    }
};

TEST_P(TempoScreensTest, TheViewIsRestoredPerAccountAfterARestart)
{
    // With the key already there, opening a frame has no reason to ask the site for it on either
    // deployment, which the last check of this test relies on.
    user->key = QStringLiteral("JIRAUSER10000");
    {
        auto bloc = openTimesheets();
        StateRecorder<TempoTimesheetsScreensBloc> states(*bloc);
        bloc->add(ShowTimesheetsBoardViewScreen{});
        ASSERT_TRUE(states.waitForCount(1));
        EXPECT_TRUE(isBoard(*bloc));
    }
    // A restart: a new frame over the same store.
    preferences.emplace(keyValues, clock, PreferenceSources{[this] { return user; }, {}, {}});
    {
        // No event asks this frame for the board. The preferences wrapper has just been built
        // anew, so the choice can only have come back through keyValues.
        auto bloc = openTimesheets();
        EXPECT_TRUE(waitUntil([&] { return isBoard(*bloc); }));
    }
    // Another account on the device remembers its own: the list.
    user = otherUser();
    {
        // The second account has user id 2 and has saved no view, so its frame starts on the list
        // although the first account's board is still in the same store.
        auto bloc = openTimesheets();
        StateRecorder<TempoTimesheetsScreensBloc> states(*bloc);
        bloc->add(ShowTimesheetsListViewScreen{});
        // The switch to the board is queued behind the switch to the list. Once the board shows,
        // the list event has been handled, and a recorded state count of 1 means that it emitted
        // nothing.
        ASSERT_TRUE(drained(*bloc));
        // The list again redrew nothing; only the board came.
        EXPECT_EQ(states.states().size(), 1u);
    }
    EXPECT_TRUE(myselfRequests().isEmpty()) << "an account with its key asks for nothing";
}

TEST_P(TempoScreensTest, AServerAccountFetchesItsKeyOnce)
{
    auto first = openTimesheets();
    if (cloud()) {
        // The absence of a request can only be checked after the opening event has run, so the
        // bloc is drained first.
        ASSERT_TRUE(drained(*first));
        EXPECT_TRUE(myselfRequests().isEmpty()) << "Cloud accounts need no key";
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return !updatedUsers.isEmpty(); }));
    ASSERT_EQ(updatedUsers.size(), 1);
    EXPECT_EQ(updatedUsers.first().key, QStringLiteral("JIRAUSER10000"));
    EXPECT_EQ(updatedUsers.first().userId, user->userId);
    EXPECT_EQ(updatedUsers.first().displayName, QStringLiteral("Demo User")) << "the rest of the account stays";
    // The update callback has put the fetched key into `user` as well, so this frame finds it
    // there. Draining the bloc first makes the count of 1 meaningful: a second request would have
    // had its chance to go out.
    auto second = openTimesheets();
    ASSERT_TRUE(drained(*second));
    EXPECT_EQ(myselfRequests().size(), 1);
    EXPECT_EQ(updatedUsers.size(), 1);
}

/// Only Server accounts ask for their key on opening.
class TempoServerScreensTest : public TempoScreensTest
{
};

TEST_P(TempoServerScreensTest, TheKeyGoesToTheAccountThatAsked)
{
    // The hold keeps the answer back, so that the account switch falls between question and
    // answer. Waiting for heldCount() to reach 1 proves that the question was asked while the
    // first account was still active.
    auto hold = std::make_shared<AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/myself"), Fault::normal().heldBy(hold));
    auto bloc = openTimesheets();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The id is copied before the switch, because `user` holds the other account from the next
    // line on.
    const qint64 asking = *user->userId;
    user = otherUser();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return !updatedUsers.isEmpty(); }));
    EXPECT_EQ(updatedUsers.first().userId, asking);
    // The fixture applies an update only when the ids match. The answer carries the first
    // account's id, so the second keeps the key that otherUser() gave it.
    EXPECT_EQ(user->key, QStringLiteral("JIRAUSER20000")) << "the active account was changed";
}

TEST_P(TempoServerScreensTest, TheFrameClosedWhileAnAnswerIsHeld)
{
    auto hold = std::make_shared<AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/myself"), Fault::normal().heldBy(hold));
    // A QPointer turns null when its object is destroyed, so it can watch the bloc without owning
    // it or keeping it alive.
    QPointer<QObject> closing;
    {
        // The inner scope destroys the adapter while its request is still unanswered. The answer
        // is released only afterwards, so it arrives for a frame that is gone, and the bloc must
        // still be deleted in the end.
        TempoTimeSheetsAdapter adapter(*services);
        adapter.start();
        closing = adapter.bloc();
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    }
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

TEST_P(TempoScreensTest, TheFrameShowsTheViewsAndOpensTheForms)
{
    user->key = QStringLiteral("JIRAUSER10000");
    const QUrl listSource(QStringLiteral("qrc:/list.qml"));
    // Registered before the frame starts, so that the list's name can be resolved to a source when
    // the frame's data is first read.
    navigator.registerScreen(tempo_screens::listView, listSource);
    TempoTimeSheetsAdapter frame(*services);
    frame.start();
    // Read without a wait: the list is the state the frame has from the start.
    EXPECT_EQ(frame.kind(), QStringLiteral("TempoTimesheetsListViewState"));
    EXPECT_EQ(frame.data().value(QStringLiteral("bodyName")).toString(), tempo_screens::listView);
    EXPECT_EQ(frame.data().value(QStringLiteral("body")).toUrl(), listSource) << "the view shown is the list's screen";

    frame.openAddSheet();
    EXPECT_TRUE(frame.addSheetOpen());
    frame.chooseLogTime();
    EXPECT_FALSE(frame.addSheetOpen());
    EXPECT_EQ(navigator.currentName(), tempo_screens::logTime);
    // Each form is popped again, so that the next look at currentName() tells about the next tap
    // and not about the form before it.
    navigator.pop();
    frame.openAddSheet();
    frame.choosePlanTime();
    EXPECT_FALSE(frame.addSheetOpen());
    EXPECT_EQ(navigator.currentName(), tempo_screens::planTime);
    navigator.pop();
    frame.openAddSheet();
    frame.closeAddSheet();
    EXPECT_FALSE(frame.addSheetOpen());
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    frame.openSubmit();
    EXPECT_EQ(navigator.currentName(), tempo_screens::submitTimesheets);
    frame.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);

    // Switching views goes through the bloc, so the new kind is waited for. The sheet and
    // navigation taps above take effect within the call and are checked at once.
    frame.showBoardView();
    ASSERT_TRUE(waitUntil([&] { return frame.kind() == QLatin1String("TempoTimesheetsBoardViewState"); }));
    EXPECT_EQ(frame.data().value(QStringLiteral("bodyName")).toString(), tempo_screens::boardView);
    frame.showListView();
    ASSERT_TRUE(waitUntil([&] { return frame.kind() == QLatin1String("TempoTimesheetsListViewState"); }));
}

TEST_P(TempoScreensTest, TheMenuKeepsTheTimesheetsAsHomeAndOpensItsEntries)
{
    TempoMenuAdapter menu(*services);
    menu.start();
    EXPECT_EQ(homePageRemembered, 1) << "shown once: the timesheets are the home page";
    menu.openMyWork();
    menu.openSubmitTimesheets();
    menu.openTracker();
    menu.openHomeSheet();
    // Four taps but three pages: the home sheet is counted in homeSheets and opens no home page.
    ASSERT_EQ(homePages.size(), 3);
    EXPECT_EQ(homePages[0].screen, tempo_screens::timesheets);
    EXPECT_EQ(homePages[1].screen, tempo_screens::submitTimesheets);
    EXPECT_EQ(homePages[2].screen, tempo_screens::tracker);
    // Two pages of the same screen are compared, one from the menu and one made here. They differ
    // in identity, so a page cannot be taken for an earlier one of the same name.
    EXPECT_NE(homePages[0].identity, HomePages::fresh(tempo_screens::timesheets).identity) << "a fresh frame each time";
    EXPECT_EQ(homeSheets, 1);
}

class TempoTokenTest : public TempoScreensTest
{
protected:
    void SetUp() override
    {
        // The base set-up must come first: it creates the services, resets the navigator to "home"
        // and gives a Cloud user the demo token. That token is then removed, so one found later
        // was stored by the page. The three pushes make the stack four deep: home, ownPage,
        // authenticate, generateToken.
        TempoScreensTest::SetUp();
        user->tempoCloudAuthenticationToken.reset();
        navigator.push(QStringLiteral("ownPage"));
        navigator.push(tempo_screens::authenticate);
        navigator.push(tempo_screens::generateToken);
        token.emplace(*services);
    }

    // Counts the requests by which the page tries out a token, as the fake recorded them.
    int checks() const { return int(tempo->api().requestsTo(QStringLiteral("/4/globalconfiguration")).size()); }

    std::optional<TempoTokenController> token;
};

TEST_P(TempoTokenTest, AnEmptyTokenChecksNothing)
{
    // Saves once with nothing typed and once after typing and clearing. Both calls must return
    // without starting a check, so checking() can be read directly after the second one.
    token->save();
    token->setToken(QStringLiteral("abc"));
    EXPECT_TRUE(token->canSave());
    token->clearToken();
    EXPECT_FALSE(token->canSave());
    token->save();
    EXPECT_FALSE(token->checking());
    EXPECT_EQ(checks(), 0);
    EXPECT_FALSE(dialogs.isOpen());
}

// A refused token is named as such; a check that reached no server says it could not connect.
TEST_P(TempoTokenTest, AFailedCheckSaysWhyAndKeepsTheText)
{
    struct Case
    {
        const char *name;
        // Without a fault the fake judges the wrong token itself, which gives the 401 row. The
        // other rows replace its answer.
        std::optional<Fault> fault;
        QString message;
    };
    const QString invalid = QStringLiteral("The token enterred is not valid.");
    const Case cases[] = {
        {"refused with 401", std::nullopt, invalid},
        {"refused with 403", Fault::answer(FakeResponse::json(R"({"errors":[{"message":"Forbidden"}]})", 403)), invalid},
        {"connection closed", Fault::drop(), QStringLiteral("Connection Error")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the fault of the row before, which would otherwise still answer: the 403 would
        // hide the dropped connection.
        tempo->api().clearFaults();
        if (c.fault)
            tempo->api().addFault("GET", QStringLiteral("/4/globalconfiguration"), *c.fault);
        token->setToken(QStringLiteral("wrong-token"));
        token->save();
        // The flag is up as soon as save() returns, before any answer has come.
        EXPECT_TRUE(token->checking());
        ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
        EXPECT_EQ(dialogs.title(), QStringLiteral("Error"));
        EXPECT_EQ(dialogs.message(), c.message);
        EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("ok")) << "its key, untranslated here";
        EXPECT_FALSE(token->checking());
        EXPECT_EQ(token->token(), QStringLiteral("wrong-token"));
        EXPECT_TRUE(updatedUsers.isEmpty());
        EXPECT_EQ(navigator.currentName(), tempo_screens::generateToken);
        // The dialog has to be gone before the next row starts, or that row's wait would be
        // satisfied by this one.
        dialogs.submit();
        ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen(); }));
    }
}

TEST_P(TempoTokenTest, TheRightTokenIsStoredAndBothTokenPagesGo)
{
    token->setToken(FakeTempoCloud::demoToken);
    token->save();
    // The first check is still running here, so the second save() is ignored.
    token->save();
    ASSERT_TRUE(waitUntil([&] { return !updatedUsers.isEmpty(); }));
    EXPECT_EQ(checks(), 1) << "two taps, one check";
    EXPECT_EQ(updatedUsers.first().tempoCloudAuthenticationToken, FakeTempoCloud::demoToken);
    EXPECT_EQ(updatedUsers.first().displayName, QStringLiteral("Demo User"));
    EXPECT_EQ(toasts.text(), QStringLiteral("Token saved successfully"));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("ownPage")) << "the page whose request failed stays";
    // The stack was four deep. Both token pages are gone, which leaves home and ownPage.
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_P(TempoTokenTest, TheTokenGoesToTheAccountItWasTypedFor)
{
    auto hold = std::make_shared<AnswerHold>();
    tempo->api().addFault("GET", QStringLiteral("/4/globalconfiguration"), Fault::normal().heldBy(hold));
    token->setToken(FakeTempoCloud::demoToken);
    token->save();
    // From here the token is on its way for the first account, so the switch below comes too late
    // to change whom it belongs to.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    const qint64 typedFor = *user->userId;
    user = otherUser();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return !updatedUsers.isEmpty(); }));
    EXPECT_EQ(updatedUsers.first().userId, typedFor);
    EXPECT_FALSE(user->tempoCloudAuthenticationToken) << "the active account got the token";
}

TEST_P(TempoTokenTest, ThePageClosedWhileTheCheckIsHeld)
{
    auto hold = std::make_shared<AnswerHold>();
    tempo->api().addFault("GET", QStringLiteral("/4/globalconfiguration"), Fault::normal().heldBy(hold));
    token->setToken(QStringLiteral("wrong-token"));
    token->save();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Destroys the controller while its check is pending. The answer is let go afterwards and must
    // find nobody to open a dialog.
    token.reset();
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return tempo->api().requests().size() == 1 && !hold->heldCount(); }));
    EXPECT_FALSE(dialogs.isOpen()) << "a closed page says nothing";
}

TEST_P(TempoTokenTest, TheIntegrationPageOfTheAccountsSite)
{
    token->openGenerateToken();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("webView"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("url")).toString(),
              jira->baseUrl().toString()
                  + QStringLiteral("/plugins/servlet/ac/io.tempo.jira/tempo-app#!/configuration/api-integration"));
    // The custom domain ends in a slash and the path begins with one. The expected address has a
    // single slash where they meet.
    user->cloudCustomDomainUrl = QStringLiteral("https://time.acme.test/");
    EXPECT_EQ(token->integrationPageUrl(),
              QStringLiteral("https://time.acme.test/plugins/servlet/ac/io.tempo.jira/tempo-app#!/configuration/api-integration"));
    // A null string as the custom domain counts as none, and the site's base address is used
    // again.
    user->cloudCustomDomainUrl = QString();
    EXPECT_TRUE(token->integrationPageUrl().startsWith(jira->baseUrl().toString()));
}

TRELLIQ_BOTH_DEPLOYMENTS(TempoScreensTest);
// GoogleTest registers parameterised tests by suite name, so a derived fixture needs its own
// instantiation and does not run the tests of its base again. Data Center alone is given here,
// since these tests hold the version 2 path that Cloud does not use.
INSTANTIATE_TEST_SUITE_P(DataCenter, TempoServerScreensTest,
                         ::testing::Values(fake_jira::FakeJira::Deployment::DataCenter), IssueListSite::deploymentName);
// The token page belongs to Tempo Cloud.
INSTANTIATE_TEST_SUITE_P(Cloud, TempoTokenTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
