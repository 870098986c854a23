// The Log Time form on the fake site and the fake Tempo Cloud: the component's
// load, and the adapter's fields, checks, submission and outcomes.
#include "tempo_site.h"

#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_forms.h"
#include "screens/tempo_time_sheets_screen/log_time/log_tempo_time_adapter.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_logtime_bloc.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/state_recorder.h"


#include <QSignalSpy>

#include <functional>

#include <boost/json.hpp>

using fake_jira::AnswerHold;
using fake_jira::Fault;
using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

// Every test here is a TEST_P that runs against either Tempo Cloud or Data Center. cloud() tells
// which, and the helpers below hide the difference in store, path and fault target. Tests reach
// the form through LogTempoTimeAdapter, or go one layer down and drive TempoLogtimeBloc directly.
class LogTempoTimeTest : public TempoSite
{
protected:
    // Picks the store that the deployment under test writes its worklogs to. It is returned by
    // reference, so a count taken before a submission and one taken after it read the same live
    // data.
    fake_jira::TempoStore &store()
    {
        return cloud() ? tempo->store() : fake_jira::TempoRoutes::installation(*jira).store;
    }

    // Properties go in before start(), so the first load already knows the issue or worklog the
    // form is opened for. The caller owns the adapter, and letting the pointer go out of scope is
    // how tests close the form.
    std::unique_ptr<LogTempoTimeAdapter> open(const QVariantMap &properties = {})
    {
        auto adapter = std::make_unique<LogTempoTimeAdapter>();
        for (auto it = properties.begin(); it != properties.end(); ++it)
            adapter->setProperty(it.key().toUtf8().constData(), it.value());
        adapter->start(*services);
        return adapter;
    }

    // Also true while an earlier load's result still stands. A test that waits for a second load
    // must therefore check the request count or the query as well.
    static bool loaded(const LogTempoTimeAdapter &adapter)
    {
        return adapter.kind() == QLatin1String("TempoLogtimeBlocLoaded");
    }

    static QVariantMap form(const LogTempoTimeAdapter &adapter) { return adapter.form().toMap(); }

    // Carries the id as well as the key, so a submission needs no lookup. The key goes in as
    // "issueKey" and the form hands it back as "key"; pickIssue() is given either spelling in
    // these tests.
    static QVariantMap issueTrl1()
    {
        return {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}, {QStringLiteral("summary"), QStringLiteral("Login")},
                {QStringLiteral("iconUrl"), QString()}, {QStringLiteral("issueId"), QStringLiteral("10001")}};
    }

    // The path to put a fault on. When Data Center requests are counted, the test appends a slash
    // to it, because the recorded request ends in one.
    QString configurationPath() const
    {
        return cloud() ? QStringLiteral("/4/globalconfiguration") : QStringLiteral("/rest/tempo-core/1/globalconfiguration");
    }

    // For GET requests to Tempo itself: on Cloud these go to Tempo's own API, on Data Center to
    // the Jira site. Permission reads and the user picker are on the Jira site for both
    // deployments, so tests put those faults on jira directly, and POST faults are added by hand.
    void addFault(const QString &path, Fault fault)
    {
        if (cloud())
            tempo->api().addFault("GET", path, std::move(fault));
        else
            jira->addFault("GET", path, std::move(fault));
    }
};

TEST_P(LogTempoTimeTest, TheComponentLoadsConfigurationPermissionAttributesAndSections)
{
    auto bloc = makeBloc<TempoLogtimeBloc>(*services);
    StateRecorder<TempoLogtimeBloc> states(*bloc);
    bloc->add(LoadTempoLogtimeRequest{QStringLiteral("TRL-1")});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoLogtimeBlocLoaded>(bloc->state()); }));
    const auto &done = std::get<TempoLogtimeBlocLoaded>(bloc->state());
    // at() throws when the key is absent, so a configuration without this permission fails the
    // test just as a false one does.
    EXPECT_EQ(done.configuration.at("userPermissionToLogWorkOnOthers"), boost::json::value(true));
    EXPECT_FALSE(done.workAttributes.empty());
    EXPECT_EQ(done.filters.size(), 4) << "the fake Data Center knows no watcher search";
    // The issue key given to the load has to arrive as a query value of the permission read,
    // because permissions are asked for that issue.
    const auto permissions = jira->requestsTo(QStringLiteral("/rest/api/2/mypermissions"));
    ASSERT_FALSE(permissions.isEmpty());
    EXPECT_EQ(permissions.last().queryValue(QStringLiteral("issueKey")), QStringLiteral("TRL-1"));
}

TEST_P(LogTempoTimeTest, ALoadOvertakenByALaterOneEmitsNothing)
{
    // The first load's configuration differs, so that a state of it would show.
    auto hold = std::make_shared<AnswerHold>();
    // times(1) spends the marked, held answer on the first load alone. The second load then gets
    // the ordinary configuration at once, and "first" can only come from the overtaken load.
    addFault(configurationPath(), Fault::answer(fake_jira::FakeResponse::json(R"({"first":true})")).heldBy(hold).times(1));
    auto bloc = makeBloc<TempoLogtimeBloc>(*services);
    StateRecorder<TempoLogtimeBloc> states(*bloc);
    bloc->add(LoadTempoLogtimeRequest{});
    // The second load may start only when the first is known to be held. Otherwise the second
    // could take the fault, and the test would check the wrong order.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc->add(LoadTempoLogtimeRequest{});
    // The later load finishes while the earlier one still waits for its configuration, so one load
    // doesn't block the next.
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoLogtimeBlocLoaded>(bloc->state()); }));
    hold->release();
    // A later load, queued behind what the first does once released.
    bloc->add(LoadTempoLogtimeRequest{QStringLiteral("marker")});
    ASSERT_TRUE(states.waitForCount(3));
    // Being loaded isn't enough here, since the second load already left that state. The last
    // permission query must also carry "marker", which proves the third load has run and anything
    // the released one did came before it.
    ASSERT_TRUE(waitUntil([&] {
        return std::holds_alternative<TempoLogtimeBlocLoaded>(bloc->state())
               && !jira->requestsTo(QStringLiteral("/rest/api/2/mypermissions")).isEmpty()
               && jira->requestsTo(QStringLiteral("/rest/api/2/mypermissions")).last().queryValue(QStringLiteral("issueKey"))
                      == QLatin1String("marker");
    }));
    for (const auto &state : states.states()) {
        // get_if gives null for the states that aren't loaded ones, and those are passed over.
        const auto *loaded = std::get_if<TempoLogtimeBlocLoaded>(&state);
        EXPECT_FALSE(loaded && loaded->configuration.contains("first")) << "the overtaken load filled the form";
    }
    // std::get throws unless the very first recorded state is a loaded one, so this also shows
    // that nothing else was emitted before the second load's result.
    EXPECT_EQ(std::get<TempoLogtimeBlocLoaded>(states.states()[0]).filters.size(), 4);
}

TEST_P(LogTempoTimeTest, AFailedPermissionOrAttributeReadMakesTempoUnavailable)
{
    // Each path is refused in a round of its own, so either failure must be enough to bring the
    // error state.
    for (const QString &path : {QStringLiteral("/rest/api/2/mypermissions"),
                                cloud() ? QStringLiteral("/4/work-attributes") : QStringLiteral("/rest/tempo-core/1/work-attribute")}) {
        // times(1) lets the fault be used up by its own round. If it stayed, the attribute round
        // would fail on permissions and prove nothing about attributes.
        const Fault refused = Fault::answer(fake_jira::FakeResponse::json("{}", 500)).times(1);
        // The permission path belongs to the Jira site on Cloud too, so only the "/4/" paths go to
        // Tempo's API.
        if (cloud() && path.startsWith(QLatin1String("/4/")))
            tempo->api().addFault("GET", path, refused);
        else
            jira->addFault("GET", path, refused);
        // A new bloc each round, so the error state of the round before can't satisfy the wait.
        auto bloc = makeBloc<TempoLogtimeBloc>(*services);
        bloc->add(LoadTempoLogtimeRequest{QStringLiteral("TRL-1")});
        EXPECT_TRUE(waitUntil([&] { return std::holds_alternative<TempoLogtimeBlocError>(bloc->state()); }))
            << path.toStdString();
    }
}

TEST_P(LogTempoTimeTest, TempoMissingShowsTheUnavailablePage)
{
    // Absence looks different on each side: Cloud answers the configuration read with 401, while
    // Data Center has the add-on switched off in the fake. Both must end in the same error state.
    if (cloud())
        tempo->api().addFault("GET", configurationPath(), Fault::answer(fake_jira::FakeResponse::json("{}", 401)));
    else
        fake_jira::TempoRoutes::installation(*jira).installed = false;
    auto adapter = open();
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("TempoLogtimeBlocError"); }));
    EXPECT_TRUE(tempo_item_forms::installPageUrl(user).endsWith(cloud() ? QStringLiteral("/jira/marketplace/discover/app/is.origo.jira.tempo-plugin")
                                                       : QStringLiteral("/plugins/servlet/upm/marketplace/search?q=tempo")));
}

TEST_P(LogTempoTimeTest, InstallNowOpensTheAddOnsPageAndLoadsAgainAfter)
{
    // installTempo() opens its page by the name "webView", so that name has to be known to the
    // navigator first.
    navigator.registerScreen(QStringLiteral("webView"), QUrl(QStringLiteral("qrc:/web.qml")));
    auto adapter = open();
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    // Opening the form already caused requests, so the reload is measured as one more than these
    // counts and not as an absolute number.
    const qsizetype loads = cloud() ? tempo->api().requestsTo(configurationPath()).size()
                                    : jira->requestsTo(configurationPath() + QLatin1Char('/')).size();
    const qsizetype permissions = jira->requestsTo(QStringLiteral("/rest/api/2/mypermissions")).size();
    adapter->installTempo();
    ASSERT_EQ(navigator.currentName(), QStringLiteral("webView"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("url")).toString(), tempo_item_forms::installPageUrl(user));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")), QStringLiteral("Install Tempo"));
    // Closing the page is what sets off the second load; the test never calls reload() itself.
    navigator.pop();
    EXPECT_TRUE(waitUntil([&] {
        return (cloud() ? tempo->api().requestsTo(configurationPath()).size()
                        : jira->requestsTo(configurationPath() + QLatin1Char('/')).size()) == loads + 1;
    })) << "loaded again once the page closed";
    // The load runs to its end before the site goes.
    EXPECT_TRUE(waitUntil([&] {
        return loaded(*adapter) && jira->requestsTo(QStringLiteral("/rest/api/2/mypermissions")).size() == permissions + 1;
    }));
    // Gives back() an entry to pop, so that the depth afterwards shows it left exactly one screen.
    navigator.push(QStringLiteral("home"));
    adapter->back();
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_P(LogTempoTimeTest, AWorklogIsLoggedForTheIssueAndTheFormStays)
{
    auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    EXPECT_EQ(form(*adapter).value(QStringLiteral("issue")).toMap().value(QStringLiteral("key")), QStringLiteral("TRL-1"));
    // Opening the form reports one analytics event. The comparison is with the whole list, so a
    // second event would fail it too.
    EXPECT_EQ(events, QList<AnalyticsEventKey>{AnalyticsEventKey::tempoLogtime});
    EXPECT_TRUE(form(*adapter).value(QStringLiteral("showWorker")).toBool());
    adapter->setDescription(QStringLiteral("Pairing"));
    // The typed decimal is taken as hours and rewritten only by finishWorked(): "1.5" becomes "1h
    // 30m", which is later logged as 1.5 × 3600 = 5400 seconds.
    adapter->setWorked(QStringLiteral("1.5"));
    adapter->finishWorked();
    EXPECT_EQ(form(*adapter).value(QStringLiteral("worked")), QStringLiteral("1h 30m"));
    const qsizetype before = store().worklogs().size();
    // Created after the edits above, which emit formChanged themselves, so it counts what submit()
    // emits alone.
    QSignalSpy redrawn(adapter.get(), &LogTempoTimeAdapter::formChanged);
    adapter->submit();
    // Checked without waiting: submit() has to set the flag before it returns, or the wait below
    // could end before the submission had begun.
    EXPECT_TRUE(adapter->submitting());
    EXPECT_EQ(redrawn.count(), 1) << "the view shows the progress at once";
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    ASSERT_EQ(store().worklogs().size(), before + 1);
    const fake_jira::TempoStore::Worklog &made = store().worklogs().last();
    EXPECT_EQ(made.seconds, 5400);
    EXPECT_EQ(made.issueId, 10001);
    EXPECT_EQ(made.description, QStringLiteral("Pairing"));
    // The test sets no date, so this is the one the form fills in by itself.
    EXPECT_EQ(made.date, QDate(2024, 3, 11));
    // Cloud knows the worker by account id and Data Center by user key. The account id is
    // dereferenced without a check, so the Cloud user must have one.
    EXPECT_EQ(made.worker, cloud() ? *user->accountId : user->key.value_or(QString()));
    EXPECT_EQ(toasts.text(), QStringLiteral("Log time added successfully"));
    EXPECT_FALSE(dialogs.isOpen());
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "the form opened nothing";
}

TEST_P(LogTempoTimeTest, AFailedCheckAlertsAndSendsNothing)
{
    auto adapter = open();
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    const qsizetype before = store().worklogs().size();
    // Neither a ticket nor a time is set, yet the message speaks of the ticket: the issue is
    // checked before the time.
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Error"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Please choose a ticket."));
    // Closes the first alert. Left open, it would satisfy the next isOpen() wait before the second
    // check had run.
    dialogs.submit();
    adapter->pickIssue(issueTrl1());
    // Without the space the text is refused, although finishWorked() shows the same duration as
    // "1h 30m". The text goes to submit() as typed, with no finishWorked() in between.
    adapter->setWorked(QStringLiteral("1h30m"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Invalid time spent"));
    EXPECT_FALSE(adapter->submitting());
    // The count was taken before both attempts, so this covers the missing ticket and the bad time
    // together.
    EXPECT_EQ(store().worklogs().size(), before);
}

TEST_P(LogTempoTimeTest, AnIssueWithoutIdIsLookedUpAndAFailedLookupStops)
{
    auto adapter = open();
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    // Only a key and no id, which forces the adapter to ask the site for the id before it can log
    // anything.
    adapter->pickIssue({{QStringLiteral("key"), QStringLiteral("TRL-2")}});
    adapter->setWorked(QStringLiteral("2h"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    // Asserted before the store is read, so a refused submission fails with the alert's text and
    // not with a puzzling id.
    ASSERT_FALSE(dialogs.isOpen()) << dialogs.message().toStdString();
    EXPECT_EQ(store().worklogs().last().issueId, 10002);
    // The id found is written back into the form's values, so they now hold it along with the key.
    EXPECT_EQ(adapter->values().values().issue->id, QStringLiteral("10002")) << "the form keeps the id";

    const qsizetype before = store().worklogs().size();
    // The "2h" from before is still in the form, so the time check passes and the failure can only
    // come from looking up a key the site doesn't have.
    adapter->pickIssue({{QStringLiteral("key"), QStringLiteral("NOPE-1")}});
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Work log cannot be updated for some reason"));
    EXPECT_EQ(store().worklogs().size(), before) << "no worklog without an issue";
}

TEST_P(LogTempoTimeTest, TempoRefusingTheWorklogShowsItsErrorsAsText)
{
    const QString path = cloud() ? QStringLiteral("/4/worklogs") : QStringLiteral("/rest/tempo-timesheets/4/worklogs");
    // The message holds markup on purpose. It must reach the dialog character for character, tags
    // included, so that the user reads it as plain text.
    const fake_jira::FakeResponse refused =
        fake_jira::FakeResponse::json(R"({"errors":[{"message":"<b>Period closed</b>"}]})", 400);
    // These are POST faults, which the fixture's addFault() doesn't cover. They have no limit, so
    // each attempt to log is refused.
    if (cloud())
        tempo->api().addFault("POST", path, Fault::answer(refused));
    else
        jira->addFault("POST", path, Fault::answer(refused));
    auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    adapter->setWorked(QStringLiteral("1h"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("<b>Period closed</b>"));
    // A refusal must also clear the progress flag, or the form would stay busy after the alert.
    EXPECT_FALSE(adapter->submitting());
}

TEST_P(LogTempoTimeTest, AnEditedWorklogIsChanged)
{
    // A copy and not a reference, so its seconds stay the old ones when the store's entry is
    // changed further down.
    const fake_jira::TempoStore::Worklog first = store().worklogs().first();
    // The form takes the worklog as JSON text in the shape its deployment sends. The Cloud shape
    // is built with the API's address, the Data Center one without.
    const QString worklog = cloud() ? QString::fromStdString(boost::json::serialize(
                                          fake_jira::TempoStore::cloudWorklog(first, tempo->apiUrl().toString())))
                                    : QString::fromStdString(boost::json::serialize(fake_jira::TempoStore::serverWorklog(first)));
    auto adapter = open({{QStringLiteral("worklog"), worklog}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    EXPECT_EQ(form(*adapter).value(QStringLiteral("worked")), LogTempoTimeForm::displayOf(first.seconds));
    adapter->setWorked(QStringLiteral("3h"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("Log time edited successfully"));
    // 3h is 3 × 3600 = 10800 seconds. Reading first() again shows the existing entry was changed
    // in its place, where a new worklog would be found at the end of the list.
    EXPECT_EQ(store().worklogs().first().seconds, 10800);
}

TEST_P(LogTempoTimeTest, TheFormClosedWhileTheAddIsHeld)
{
    // Lives outside the inner block, so the answer can still be released once the adapter is gone.
    auto hold = std::make_shared<AnswerHold>();
    const QString path = cloud() ? QStringLiteral("/4/worklogs") : QStringLiteral("/rest/tempo-timesheets/4/worklogs");
    if (cloud())
        tempo->api().addFault("POST", path, Fault::normal().heldBy(hold));
    else
        jira->addFault("POST", path, Fault::normal().heldBy(hold));
    const qsizetype before = store().worklogs().size();
    {
        auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
        ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
        adapter->setWorked(QStringLiteral("1h"));
        adapter->submit();
        // The request must be under way before the block ends. Without this wait the adapter could
        // be destroyed before anything was sent.
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    }
    // From here on the adapter no longer exists. Whatever handles the answer may use the services,
    // but not the form.
    hold->release();
    // The answer still reaches the services: the worklog was logged.
    EXPECT_TRUE(waitUntil([&] { return toasts.text() == QLatin1String("Log time added successfully"); }));
    EXPECT_EQ(store().worklogs().size(), before + 1);
    EXPECT_FALSE(dialogs.isOpen());
}

TEST_P(LogTempoTimeTest, AnAttributesOwnAddressServesItsOptionsOnce)
{
    auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    const QVariantList attributes = form(*adapter).value(QStringLiteral("attributes")).toList();
    ASSERT_EQ(attributes.size(), 3);
    // The third attribute arrives without options, because they are to be fetched from an address
    // of its own when its list is opened.
    EXPECT_TRUE(attributes.at(2).toMap().value(QStringLiteral("options")).toStringList().isEmpty());
    const QString path = QStringLiteral("/rest/fake-lists/1/options");
    QSignalSpy ready(adapter.get(), &LogTempoTimeAdapter::externalListReady);
    adapter->openExternalList(2);
    // Called again before the first answer can arrive. It has to join the running fetch, not start
    // a second one.
    adapter->openExternalList(2);
    ASSERT_TRUE(ready.wait(5000));
    // The signal carries the attribute's index, so the view knows which list to open.
    EXPECT_EQ(ready.first().first().toInt(), 2);
    ASSERT_EQ(jira->requestsTo(path).size(), 1) << "one fetch at a time";
    // The form's issue goes along with the request, and the first option below, "TRL-1 support",
    // is built from it.
    EXPECT_EQ(jira->requestsTo(path).first().queryValue(QStringLiteral("issue")), QStringLiteral("TRL-1"));
    EXPECT_EQ(form(*adapter).value(QStringLiteral("attributes")).toList().at(2).toMap().value(QStringLiteral("options")).toStringList(),
              (QStringList{QStringLiteral("TRL-1 support"), QStringLiteral("Review")}));
    adapter->chooseAttribute(2, QStringLiteral("Review"));
    EXPECT_EQ(form(*adapter).value(QStringLiteral("attributes")).toList().at(2).toMap().value(QStringLiteral("value")), QStringLiteral("Review"));
    // An attribute without an address of its own asks nothing.
    adapter->openExternalList(0);
    // Index 7 lies beyond the three attributes and must be ignored without a request or an
    // out-of-range access.
    adapter->openExternalList(7);
    EXPECT_EQ(jira->requestsTo(path).size(), 1);
}

// The names of the sheet's rows, in their order.
QStringList sheetNames(const BaseSearchBottomSheet &sheet)
{
    QStringList names;
    // Sections are flattened into one list, so a test can compare names without knowing how the
    // rows are grouped.
    for (const QVariant &section : sheet.sectionsForView())
        for (const QVariant &row : section.toMap().value(QStringLiteral("rows")).toList())
            names << row.toMap().value(QStringLiteral("name")).toString();
    return names;
}

TEST_P(LogTempoTimeTest, TheWorkerIsSearchedOnTheSiteAndThePickedUserGetsTheTime)
{
    const QString path = QStringLiteral("/rest/api/2/user/picker");
    auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    EXPECT_EQ(form(*adapter).value(QStringLiteral("workerName")), user->displayName.value_or(QString()))
        << "the account's own name before a pick";
    // Both calls to openWorkerSearch() fall within this spy's life. The second returns to the open
    // sheet and emits nothing, hence a count of one.
    QSignalSpy sheets(adapter.get(), &LogTempoTimeAdapter::workerSheetChanged);
    adapter->openWorkerSearch();
    // A borrowed pointer: the adapter decides when the sheet goes. After the pick below
    // workerSheet() is null, and this pointer must not be used again.
    BaseSearchBottomSheet *sheet = adapter->workerSheet();
    ASSERT_TRUE(sheet);
    adapter->openWorkerSearch();
    EXPECT_EQ(adapter->workerSheet(), sheet) << "one search at a time";
    EXPECT_EQ(sheets.count(), 1);

    // The first load lists the site's users from the picker's "users": nobody matches a blank,
    // so the sheet tries "a".
    sheet->start();
    ASSERT_TRUE(waitUntil([&] { return !sheet->loading(); }));
    ASSERT_FALSE(jira->requestsTo(path).isEmpty());
    EXPECT_EQ(jira->requestsTo(path).first().queryValue(QStringLiteral("showAvatar")), QStringLiteral("true"));
    EXPECT_EQ(sheetNames(*sheet), QStringList{QStringLiteral("Alex Rivera")});

    // A typed name is sent once typing pauses.
    sheet->onTextChanged(QStringLiteral("Sam"));
    // Moves the injected clock past the debounce delay, so the search is sent without the test
    // waiting in real time.
    clock.advanceMs(BaseSearchBottomSheet::kDebounceMs);
    // Not loading is also true before the delayed search starts, so the last query must be "Sam"
    // as well. Otherwise the rows of the first load could be read by mistake.
    ASSERT_TRUE(waitUntil([&] {
        return !sheet->loading() && jira->requestsTo(path).last().queryValue(QStringLiteral("query")) == QLatin1String("Sam");
    }));
    EXPECT_EQ(sheetNames(*sheet), QStringList{QStringLiteral("Sam Okafor")});
    // Section 0, row 0: the only row after the search, as the line above made sure.
    sheet->pick(0, 0);
    EXPECT_EQ(adapter->workerSheet(), nullptr) << "the pick closes the search";
    EXPECT_EQ(form(*adapter).value(QStringLiteral("workerName")), QStringLiteral("Sam Okafor"));
    EXPECT_FALSE(form(*adapter).value(QStringLiteral("workerAvatar")).toString().isEmpty());

    adapter->setWorked(QStringLiteral("1h"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    ASSERT_FALSE(dialogs.isOpen()) << dialogs.message().toStdString();
    // The picked user's id is logged in place of the account's own, again as account id on Cloud
    // and user key on Data Center.
    EXPECT_EQ(store().worklogs().last().worker,
              cloud() ? QStringLiteral("5c2e8b1f0a4d7e3b9c6f1a20") : QStringLiteral("JIRAUSER10002"));
}

TEST_P(LogTempoTimeTest, TheWorkerSearchClosedOrTheFormGoneWhileTheSiteHoldsItsAnswer)
{
    auto hold = std::make_shared<AnswerHold>();
    // No times() limit, so each picker request is held. The rising heldCount() then tells that the
    // first, second and third searches have each reached the site.
    jira->addFault("GET", QStringLiteral("/rest/api/2/user/picker"), Fault::normal().heldBy(hold));
    // A form that stays open tells when the held answers have come.
    auto staying = open();
    ASSERT_TRUE(waitUntil([&] { return loaded(*staying); }));
    staying->openWorkerSearch();
    staying->workerSheet()->start();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    {
        auto adapter = open();
        ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
        adapter->openWorkerSearch();
        adapter->workerSheet()->start();
        // Closing the sheet only tests something while its request is outstanding, so the second
        // held request is awaited first.
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 2; }));
        // Closed, the search goes; a new one starts empty.
        adapter->workerSheet()->close();
        EXPECT_EQ(adapter->workerSheet(), nullptr);
        adapter->openWorkerSearch();
        ASSERT_TRUE(adapter->workerSheet());
        // The new sheet must not take over rows or a pending answer from the one just closed.
        EXPECT_TRUE(sheetNames(*adapter->workerSheet()).isEmpty());
        adapter->workerSheet()->start();
        // When the block ends, the adapter goes with two answers still held: one for the sheet
        // that was closed and one for the sheet still open.
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 3; }));
    }
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return !staying->workerSheet()->loading(); }));
    // The surviving form gets its own users, so the answers to sheets that no longer exist didn't
    // disturb it.
    EXPECT_FALSE(sheetNames(*staying->workerSheet()).isEmpty());
}

TEST_P(LogTempoTimeTest, AReloadAsksTempoAgainAndKeepsWhatWasTyped)
{
    auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    adapter->setDescription(QStringLiteral("Pairing"));
    adapter->chooseAttribute(0, QStringLiteral("chosen"));
    adapter->pickIssue({{QStringLiteral("key"), QStringLiteral("TRL-2")}});
    // Both ids are given, so the same pick serves either deployment.
    adapter->pickWorker({{QStringLiteral("accountId"), QStringLiteral("5c2e8b1f0a4d7e3b9c6f1a20")},
                         {QStringLiteral("key"), QStringLiteral("JIRAUSER10002")},
                         {QStringLiteral("displayName"), QStringLiteral("Sam Okafor")}});
    const QString permissions = QStringLiteral("/rest/api/2/mypermissions");
    const qsizetype asked = jira->requestsTo(permissions).size();
    adapter->reload();
    // The form is already loaded when reload() is called, so the extra permission request is what
    // shows that a second load took place.
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(permissions).size() == asked + 1 && loaded(*adapter); }));
    // The picked issue is TRL-2 by now, yet the load still asks about TRL-1: picking an issue
    // changes the form's values and not the key that loads use.
    EXPECT_EQ(jira->requestsTo(permissions).last().queryValue(QStringLiteral("issueKey")), QStringLiteral("TRL-1"))
        << "the key the form was opened with";
    const QVariantMap shown = form(*adapter);
    EXPECT_EQ(shown.value(QStringLiteral("description")), QStringLiteral("Pairing"));
    EXPECT_EQ(shown.value(QStringLiteral("issue")).toMap().value(QStringLiteral("key")), QStringLiteral("TRL-2"));
    EXPECT_EQ(shown.value(QStringLiteral("workerName")), QStringLiteral("Sam Okafor"));
    // The attributes are read again on a reload, so the choice has to be carried over onto the new
    // list.
    EXPECT_EQ(shown.value(QStringLiteral("attributes")).toList().at(0).toMap().value(QStringLiteral("value")), QStringLiteral("chosen"));
}

TEST_P(LogTempoTimeTest, EachAttributeShowsByItsType)
{
    // Cloud names a type by its text, Data Center by an object holding it under "value".
    const auto typed = [&](const char *type) {
        return cloud() ? boost::json::value(type) : boost::json::value(boost::json::object{{"name", "x"}, {"value", type}});
    };
    // Only Paid states "required"; the others leave it out and must count as optional. The two
    // lists keep their choices under different keys, "staticListValues" and "values", and Kind
    // mixes an object with a name and a bare string. Both forms must come out as plain names.
    boost::json::array attributes{
        boost::json::object{{"key", "_Paid_"}, {"name", "Paid"}, {"type", typed("CHECKBOX")}, {"required", true}},
        boost::json::object{{"key", "_Units_"}, {"name", "Units"}, {"type", typed("INPUT_NUMERIC")}},
        boost::json::object{{"key", "_Note_"}, {"name", "Note"}, {"type", typed("INPUT_FIELD")}},
        boost::json::object{{"key", "_Kind_"}, {"name", "Kind"}, {"type", typed("STATIC_LIST")},
                            {"staticListValues", boost::json::array{boost::json::object{{"name", "Billable"}}, "Internal"}}},
        boost::json::object{{"key", "_Team_"}, {"name", "Team"}, {"type", typed("STATIC_LIST")},
                            {"values", boost::json::array{"Red", "Blue"}}}};
    // Cloud wraps the list in an object under "results", while Data Center answers with the bare
    // array.
    const QByteArray answer = QByteArray::fromStdString(boost::json::serialize(
        cloud() ? boost::json::value(boost::json::object{{"results", attributes}}) : boost::json::value(attributes)));
    addFault(cloud() ? QStringLiteral("/4/work-attributes") : QStringLiteral("/rest/tempo-core/1/work-attribute"),
             Fault::answer(fake_jira::FakeResponse::json(answer)));
    auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    const QVariantList shown = form(*adapter).value(QStringLiteral("attributes")).toList();
    ASSERT_EQ(shown.size(), 5);
    const struct
    {
        const char *name;
        const char *kind;
        bool required;
        QStringList options;
    } expected[] = {{"Paid", "checkbox", true, {}},
                    {"Units", "number", false, {}},
                    {"Note", "text", false, {}},
                    {"Kind", "list", false, {QStringLiteral("Billable"), QStringLiteral("Internal")}},
                    {"Team", "list", false, {QStringLiteral("Red"), QStringLiteral("Blue")}}};
    // Compared index by index, so the attributes must also keep the order Tempo sent them in.
    for (int i = 0; i < 5; ++i) {
        const QVariantMap attribute = shown.at(i).toMap();
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(attribute.value(QStringLiteral("name")), QLatin1String(expected[i].name));
        EXPECT_EQ(attribute.value(QStringLiteral("kind")), QLatin1String(expected[i].kind));
        EXPECT_EQ(attribute.value(QStringLiteral("required")).toBool(), expected[i].required);
        EXPECT_EQ(attribute.value(QStringLiteral("options")).toStringList(), expected[i].options);
    }
    // A ticked checkbox shows ticked; a typed text shows as the value.
    adapter->chooseAttribute(0, true);
    adapter->chooseAttribute(2, QStringLiteral("Pairing"));
    const QVariantList chosen = form(*adapter).value(QStringLiteral("attributes")).toList();
    EXPECT_TRUE(chosen.at(0).toMap().value(QStringLiteral("checked")).toBool());
    EXPECT_EQ(chosen.at(2).toMap().value(QStringLiteral("value")), QStringLiteral("Pairing"));
    // Clearing a checkbox unticks it, and "checked" reads false again.
    adapter->clearAttribute(0);
    EXPECT_FALSE(form(*adapter).value(QStringLiteral("attributes")).toList().at(0).toMap().value(QStringLiteral("checked")).toBool());
}

TEST_P(LogTempoTimeTest, EveryEditRedrawsTheFormAndTheTimesShowTheirHoursAndMinutes)
{
    auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    // The edits run in this order on one form, so each finish call follows the set call whose text
    // it tidies, and each clear follows a pick. A new edit of the adapter belongs in this table.
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"description", [&] { adapter->setDescription(QStringLiteral("a")); }},
        {"worked", [&] { adapter->setWorked(QStringLiteral("1")); }},
        {"worked done", [&] { adapter->finishWorked(); }},
        {"billable", [&] { adapter->setBillable(QStringLiteral("1")); }},
        {"billable done", [&] { adapter->finishBillable(); }},
        {"remaining", [&] { adapter->setRemainingEstimate(QStringLiteral("1")); }},
        {"remaining done", [&] { adapter->finishRemainingEstimate(); }},
        {"date", [&] { adapter->setDate(QStringLiteral("2024-03-12")); }},
        {"end date", [&] { adapter->setEndDate(QStringLiteral("2024-03-13")); }},
        {"period", [&] { adapter->setPeriod(true); }},
        {"from", [&] { adapter->pickFrom(8, 0); }},
        {"to", [&] { adapter->pickTo(10, 0); }},
        {"from cleared", [&] { adapter->clearFrom(); }},
        {"to cleared", [&] { adapter->clearTo(); }},
        {"issue", [&] { adapter->pickIssue(issueTrl1()); }},
        {"issue cleared", [&] { adapter->clearIssue(); }},
        {"attribute", [&] { adapter->chooseAttribute(1, QStringLiteral("Billable")); }},
        {"attribute cleared", [&] { adapter->clearAttribute(1); }}};
    for (const auto &[name, edit] : edits) {
        // A fresh spy for each edit, so the count is that edit's own. Zero would leave the view
        // stale, and two would mean a needless redraw.
        QSignalSpy redrawn(adapter.get(), &LogTempoTimeAdapter::formChanged);
        edit();
        EXPECT_EQ(redrawn.count(), 1) << name;
    }
    // The end follows from the start and the time worked: 12:00 is picked first, but 9:15 plus 2h
    // moves To to 11:15.
    adapter->pickTo(12, 0);
    adapter->pickFrom(9, 15);
    adapter->setWorked(QStringLiteral("2h"));
    const QVariantMap shown = form(*adapter);
    EXPECT_EQ(shown.value(QStringLiteral("fromHour")), 9);
    EXPECT_EQ(shown.value(QStringLiteral("fromMinute")), 15);
    EXPECT_EQ(shown.value(QStringLiteral("toHour")), 11);
    EXPECT_EQ(shown.value(QStringLiteral("toMinute")), 15);
    EXPECT_EQ(shown.value(QStringLiteral("from")), QStringLiteral("9:15 AM"));
    EXPECT_EQ(shown.value(QStringLiteral("to")), QStringLiteral("11:15 AM"));
    // Cleared, From and To take the time of now, whole minutes of the injected clock.
    adapter->pickFrom(8, 7);
    adapter->clearFrom();
    adapter->pickTo(12, 13);
    adapter->clearTo();
    const QVariantMap cleared = form(*adapter);
    EXPECT_NE(cleared.value(QStringLiteral("fromMinute")), 7);
    EXPECT_NE(cleared.value(QStringLiteral("toMinute")), 13);
    // Both fields were cleared without moving the clock, so they must show the same time.
    EXPECT_EQ(cleared.value(QStringLiteral("from")), cleared.value(QStringLiteral("to")));
}

// Instantiates the suite; without it the TEST_P bodies above would be compiled but not run.
TRELLIQ_BOTH_DEPLOYMENTS(LogTempoTimeTest);

} // namespace
