// The active board on the fake Jira of each deployment: kanban, scrum and "simple" loads, the
// failing requests with their debug lines, the stored sprint and filters, boards and choices that
// overtake each other, and the card moves and actions read back from the site.
#include "../issues_list_screen/issue_list_site.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/state_recorder.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>

#include <boost/json.hpp>

using testing_support::awaitDone;
using testing_support::waitUntil;
using namespace model;
using namespace board;

namespace {

// A message handler is a plain function pointer and cannot capture the fixture, so the lines live
// in one static list shared by all tests. Whoever reads it has to clear it first, as SetUp does.
QStringList &debugLines()
{
    static QStringList lines;
    return lines;
}

// Keeps the lines of the board's logging category. Messages of other categories are dropped, not
// passed on to the previous handler, so they are not printed while this one is installed.
void collectBoardLines(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArrayView(context.category) == "trelliq.board")
        debugLines() << message;
}

// Drives a real BoardScreenBloc against the fake Jira. Tests add events through send(), then
// compare three things: the state it returns, the earlier states in the recorder, and the requests
// or seed data of the fake site. The parameter chooses the deployment, which cloud() reports.
class BoardScreenBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // Has to come first: the fake site and the api used below come from the base fixture.
        IssueListSite::SetUp();
        user.userId = 1;
        user.baseUrl = jira->baseUrl().toString();
        user.username = QStringLiteral("demo");
        user.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        user.isCloud = cloud();
        // The user is handed over as a function that reads the member, so the preferences see the
        // fixture's current user on each call instead of a copy made here.
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        // The function gives the current user's identity: the account id on Cloud and the user
        // name on Data Center.
        bloc = makeBloc<BoardScreenBloc>(BoardScreenBloc::Services{
            *api, *preferences, [this] { return cloud() ? *user.accountId : *user.username; }});
        // Attached before any event is added, so that the first loading state is recorded too.
        recorder = std::make_unique<testing_support::StateRecorder<BoardScreenBloc>>(*bloc);
        // Switches the category's debug level on, since the tests compare debug lines.
        QLoggingCategory::setFilterRules(QStringLiteral("trelliq.board.debug=true"));
        debugLines().clear();
        previousHandler = qInstallMessageHandler(&collectBoardLines);
    }

    // The order matters. The recorder goes before the bloc it listens to, and resetting the bloc
    // only starts its closing: the object lives on until its running handlers have ended. Waiting
    // for the QPointer to clear keeps it from outliving the preferences and the api it refers to.
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        recorder.reset();
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    static Board board(qint64 id, const char *type)
    {
        Board b;
        b.id = id;
        b.name = QStringLiteral("Board %1").arg(id);
        b.type = QString::fromLatin1(type);
        return b;
    }

    /// Sends the event and waits until every handler has ended; the last state, loaded.
    BoardScreenLoaded send(BoardScreenEvent event)
    {
        // The count is taken before the event is added, so a state left by an earlier event cannot
        // end the wait. This also means that send() suits only events that emit at least one
        // state; with any other the wait would run out and fail.
        const std::size_t before = recorder->states().size();
        bloc->add(std::move(event));
        EXPECT_TRUE(waitUntil([&] {
            return recorder->states().size() > before && bloc->runningCount() == 0
                   && !std::holds_alternative<BoardScreenLoading>(bloc->state());
        }));
        // The result is a copy of the state, but its issues are shared pointers. A test that needs
        // an old value after a later event should copy the value, not just keep the card.
        const auto *loaded = std::get_if<BoardScreenLoaded>(&bloc->state());
        EXPECT_TRUE(loaded) << "the last state is a loaded one";
        return loaded ? *loaded : BoardScreenLoaded{};
    }

    BoardScreenLoaded load(qint64 id, const char *type) { return send(GetBoardData{board(id, type)}); }

    // An unnamed column gives an empty name instead of being skipped, so positions in the list
    // match the columns.
    static QStringList namesOf(const BoardScreenLoaded &state)
    {
        QStringList names;
        for (const BoardColumn &column : state.columns)
            names << column.name.value_or(QString());
        return names;
    }

    // A column whose issue list is unset reads the same as one with no cards.
    static QStringList keysIn(const BoardColumn &column)
    {
        QStringList keys;
        for (const IssuePtr &issue : column.issues.value_or(QList<IssuePtr>()))
            keys << issue->key.value_or(QString());
        return keys;
    }

    // Counts places, not distinct issues: a card shown in two columns counts twice.
    static int placedCount(const BoardScreenLoaded &state)
    {
        int count = 0;
        for (const BoardColumn &column : state.columns)
            count += int(column.issues.value_or(QList<IssuePtr>()).size());
        return count;
    }

    // Returns the state's own issue object, from the first column that holds it, or null when no
    // column does. Tests use the null to show that a card is gone.
    static IssuePtr findCard(const BoardScreenLoaded &state, const QString &key)
    {
        for (const BoardColumn &column : state.columns)
            for (const IssuePtr &issue : column.issues.value_or(QList<IssuePtr>()))
                if (issue->key == key)
                    return issue;
        return nullptr;
    }

    /// The column holding the card, by name.
    static QString columnHolding(const BoardScreenLoaded &state, const QString &key)
    {
        // An empty result means that no column holds the card, or that the one holding it has no
        // name.
        for (const BoardColumn &column : state.columns)
            if (keysIn(column).contains(key))
                return column.name.value_or(QString());
        return QString();
    }

    /// The store's unresolved-or-not issues of the project in a status.
    int storeCount(const char *project, std::initializer_list<const char *> statuses)
    {
        // Counted from the seed data at the time of the call, so expected numbers follow the seed
        // and any change a test made to it. List each status once, because a repeated one would
        // count its issues again.
        int count = 0;
        for (const auto &issue : jira->seed()->issues) {
            const auto &fields = issue.at("fields");
            if (fields.at("project").at("key") != project)
                continue;
            for (const char *status : statuses)
                count += fields.at("status").at("id") == status ? 1 : 0;
        }
        return count;
    }

    QString lastJql(const QString &path) const
    {
        const auto requests = jira->requestsTo(path);
        return requests.isEmpty() ? QStringLiteral("<none>") : requests.constLast().queryValue(QStringLiteral("jql"));
    }

    // The members are declared in the order they depend on each other. Destruction runs in
    // reverse, so the recorder goes before the bloc, the bloc before the preferences, and those
    // before the store, clock and user they read from.
    User user;
    MemoryKeyValueStore store;
    ManualClock clock{5'000};
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    BlocPtr<BoardScreenBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<BoardScreenBloc>> recorder;
    QtMessageHandler previousHandler = nullptr;
};

TEST_P(BoardScreenBlocTest, KanbanLoadPlacesEveryIssueByStatusWithColoursAndDropsTheColumnWithoutStatuses)
{
    // The expected names have no entry for the configured column without statuses: it is dropped,
    // not shown empty.
    const BoardScreenLoaded loaded = load(2, "kanban");
    EXPECT_EQ(namesOf(loaded), (QStringList{"Selected", "Doing", "Done"}));
    // The limits of the columns come through from the configuration, a maximum on the first and a
    // minimum on the second.
    EXPECT_EQ(loaded.columns.at(0).max, 8);
    EXPECT_EQ(loaded.columns.at(1).min, 1);
    EXPECT_TRUE(loaded.sprints.isEmpty());
    // A kanban board does not even ask for sprints; an empty sprint list alone would not show
    // that.
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/2/sprint")).isEmpty());
    EXPECT_EQ(loaded.columns.at(0).issues->size(), storeCount("TRL", {"10000"}));
    EXPECT_EQ(loaded.columns.at(1).issues->size(), storeCount("TRL", {"3"}));
    EXPECT_EQ(loaded.columns.at(2).issues->size(), storeCount("TRL", {"10001"}));
    for (const BoardColumn &column : loaded.columns)
        for (const IssuePtr &issue : *column.issues)
            ASSERT_TRUE(issue->color && issue->color->startsWith(u'#')) << issue->key->toStdString();
    // The board's own quick filters, on Data Center from its configuration.
    ASSERT_EQ(loaded.quickFilters.size(), 3);
    EXPECT_EQ(loaded.quickFilters.at(0).query, QStringLiteral("type = Bug OR type = Task"));
    EXPECT_EQ(lastJql(QStringLiteral("/rest/agile/1.0/board/2/issue")), QString());
    EXPECT_TRUE(debugLines().contains(QStringLiteral("event.board : Board(id: 2, name: Board 2, type: kanban)")));
    // The load's first state is the loading one.
    ASSERT_GE(recorder->states().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<BoardScreenLoading>(recorder->states().front()));
}

TEST_P(BoardScreenBlocTest, ScrumLoadOffersTheActiveSprintsAfterAllSprintsAndShowsOpenSprintIssues)
{
    const BoardScreenLoaded loaded = load(1, "scrum");
    EXPECT_EQ(namesOf(loaded), (QStringList{"To Do", "In Progress", "Done"}));
    // One active sprint gives two entries, because the all-sprints choice is put in front of it.
    ASSERT_EQ(loaded.sprints.size(), 2);
    EXPECT_EQ(loaded.sprints.at(0).id, BoardScreenBloc::kAllSprints);
    EXPECT_EQ(loaded.sprints.at(0).name, QStringLiteral("allSprints"));
    EXPECT_EQ(loaded.sprints.at(1).id, 37);
    // Nothing is stored for the board yet, so the sprint is offered without being chosen.
    EXPECT_FALSE(loaded.sprints.at(1).isSelected);
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint")).constFirst().queryValue(QStringLiteral("state")),
              QStringLiteral("active"));
    EXPECT_EQ(lastJql(QStringLiteral("/rest/agile/1.0/board/1/issue")), QStringLiteral("sprint in openSprints()"));
    EXPECT_GT(placedCount(loaded), 0);
    // Guards against a card that was put in the wrong column, which the count above would not
    // notice.
    for (const BoardColumn &column : loaded.columns)
        for (const IssuePtr &issue : *column.issues)
            EXPECT_TRUE(column.holdsStatus(issue->fields->status->id));

    // Choosing the sprint shows progress, stores it under the board and shows that sprint's issues.
    const std::size_t before = recorder->states().size();
    const BoardScreenLoaded chosen = send(SelectSprint{loaded.sprints.at(1)});
    // `before` is the index of the first state the event emitted, so this looks at the state shown
    // while the request runs.
    EXPECT_TRUE(std::get<BoardScreenLoaded>(recorder->states().at(before)).isLoading);
    EXPECT_TRUE(chosen.sprints.at(1).isSelected);
    EXPECT_FALSE(chosen.isLoading);
    // The issues may arrive in several pages. The number of requests is remembered so that the
    // next load can be expected to double it, whatever the page size is.
    const auto sprintPages = jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue")).size();
    EXPECT_GE(sprintPages, 1);
    // The preferences keep the choice under the board's id as text.
    const auto kept = testing_support::await(preferences->getRecentSelectedSprint(QStringLiteral("1")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->id, 37);
    // The next load of the board marks it again and asks for its issues.
    const BoardScreenLoaded again = load(1, "scrum");
    EXPECT_TRUE(again.sprints.at(1).isSelected);
    // The second load fetches exactly the same pages once more: the stored sprint narrows it from
    // the start, without another tap.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue")).size(), 2 * sprintPages);
}

TEST_P(BoardScreenBlocTest, SimpleBoardsBecomeScrumOnlyWhenTheyHaveSprints)
{
    // Board 4 has a future sprint: scrum, limited to open sprints, with no sprint to offer.
    const BoardScreenLoaded withSprints = load(4, "simple");
    EXPECT_EQ(namesOf(withSprints), (QStringList{"To Do", "Working"}));
    // The request for active sprints returns none for a future sprint. The all-sprints entry is
    // added only to a list that has something in it, so the list stays empty.
    EXPECT_TRUE(withSprints.sprints.isEmpty()) << "no all-sprints entry in an empty list";
    EXPECT_EQ(lastJql(QStringLiteral("/rest/agile/1.0/board/4/issue")), QStringLiteral("sprint in openSprints()"));
    // The first request finds out whether the board has sprints at all, the second asks for those
    // to offer.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/4/sprint")).size(), 2) << "the check, then the sprints";
    // Board 6 has none: its check fails and it stays simple.
    const BoardScreenLoaded without = load(6, "simple");
    EXPECT_EQ(namesOf(without), (QStringList{"Open", "Closed"}));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/6/sprint")).size(), 1) << "the check alone";
    // As the board stays simple, its issues are not limited to open sprints.
    EXPECT_EQ(lastJql(QStringLiteral("/rest/agile/1.0/board/6/issue")), QString());
    EXPECT_EQ(placedCount(without), storeCount("SD", {"10000", "3", "10001"}));
    // A board without an id is not checked.
    Board noId = board(0, "simple");
    noId.id.reset();
    send(GetBoardData{noId});
    // An id of -1 in the path would mean that a missing id had been sent to the site. The load
    // still has to end in a loaded state, which send() checks.
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/-1/sprint")).isEmpty());
}

TEST_P(BoardScreenBlocTest, EachFailingRequestLeavesItsPartOutAndWritesItsDebugLine)
{
    // `pattern` is the path that fails, `line` the beginning of the debug line it must write, and
    // `check` looks at the part of the state that this request would have filled.
    struct Case
    {
        const char *pattern;
        const char *line;
        std::function<void(const BoardScreenLoaded &)> check;
    };
    // Each failure costs its own part and no more. Without the configuration there are no columns
    // to place cards in; without the board data the cards are still placed but have no colour.
    const Case cases[] = {
        {"/rest/agile/1.0/board/1/configuration", "e 1 : ",
         [](const BoardScreenLoaded &s) { EXPECT_TRUE(s.columns.isEmpty()); }},
        {"/rest/agile/1.0/board/1/sprint", "e 2 : ", [](const BoardScreenLoaded &s) { EXPECT_TRUE(s.sprints.isEmpty()); }},
        {"/rest/agile/1.0/board/1/quickfilter", "e 3 : ",
         [](const BoardScreenLoaded &s) { EXPECT_TRUE(s.quickFilters.isEmpty()); }},
        {"/rest/agile/1.0/board/1/issue", "e 5 : ", [](const BoardScreenLoaded &s) { EXPECT_EQ(placedCount(s), 0); }},
        {"/rest/greenhopper/1.0/xboard/work/allData.json", "e 6 : ",
         [](const BoardScreenLoaded &s) {
             EXPECT_GT(placedCount(s), 0);
             for (const BoardColumn &column : s.columns)
                 for (const IssuePtr &issue : *column.issues)
                     EXPECT_FALSE(issue->color);
         }},
    };
    for (const Case &c : cases) {
        // A fresh board component each time: colours are kept on the issues it holds.
        recorder.reset();
        bloc.reset();
        // No function for the current user is passed, as loading a board completes without one.
        bloc = makeBloc<BoardScreenBloc>(BoardScreenBloc::Services{*api, *preferences, {}});
        recorder = std::make_unique<testing_support::StateRecorder<BoardScreenBloc>>(*bloc);
        // Removes the fault of the previous case, so that exactly one request fails per load.
        jira->clearFaults();
        // Data Center serves the quick filters from the older board configuration.
        const QString pattern = !cloud() && QByteArrayView(c.line) == "e 3 : "
                                    ? QStringLiteral("/rest/greenhopper/1.0/xboard/config.json")
                                    : QString::fromLatin1(c.pattern);
        jira->addFault("GET", pattern,
                       fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Broken part"))));
        // The lines of the earlier cases would otherwise be counted in the check for a single
        // failure line.
        debugLines().clear();
        const BoardScreenLoaded loaded = load(1, "scrum");
        // One failure line: its text, then the error's message.
        const QStringList failures = debugLines().filter(QRegularExpression(QStringLiteral("^e \\d : ")));
        ASSERT_EQ(failures.size(), 1) << c.line << debugLines().join(u'|').toStdString();
        EXPECT_EQ(failures.constFirst(), QString::fromLatin1(c.line) + QStringLiteral("The request failed with status code 500"));
        c.check(loaded);
        // A failed part must not leave the board showing progress.
        EXPECT_FALSE(loaded.isLoading);
    }
}

TEST_P(BoardScreenBlocTest, AStoredSprintNoLongerOfferedFallsBackToAllSprints)
{
    // The stored sprint has been closed on the site since; sprint 38 is started in its place.
    ASSERT_TRUE(awaitDone(preferences->setRecentSelectedSprint(QStringLiteral("1"), stored::Sprint{37, true})));
    // Changes the seed directly, so the site answers differently without the bloc having been
    // told.
    for (auto &sprint : jira->seed()->agile.at("sprints").as_array()) {
        if (sprint.at("id") == 37)
            sprint.as_object()["state"] = "closed";
        if (sprint.at("id") == 38)
            sprint.as_object()["state"] = "active";
    }
    const BoardScreenLoaded loaded = load(1, "scrum");
    ASSERT_EQ(loaded.sprints.size(), 2);
    EXPECT_EQ(loaded.sprints.at(1).id, 38);
    // Not even the all-sprints entry is marked; an unmatched stored sprint leaves each entry
    // unselected.
    for (const Sprint &sprint : loaded.sprints)
        EXPECT_FALSE(sprint.isSelected);
    // The stored sprint must not be asked for behind the user's back while the list shows no
    // choice.
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue")).isEmpty());
    EXPECT_GT(placedCount(loaded), 0) << "the open sprints' issues";
}

TEST_P(BoardScreenBlocTest, StoredFiltersTheBoardLostNarrowNothingAndTwoTapsCombineBracketed)
{
    // Filter 99 is no longer on the board. If its jql were still applied, "key = NOPE-1" would
    // leave the board empty with no filter visible to switch off. Filter 22 is still offered and
    // must survive.
    ASSERT_TRUE(awaitDone(preferences->setActiveBoardsRecentSelectedFilter(
        QStringLiteral("2"), {stored::BoardQuickFilter{.id = 99, .jql = QStringLiteral("key = NOPE-1"), .isSelected = true},
                              stored::BoardQuickFilter{.id = 22, .jql = QStringLiteral("assignee = currentUser()"),
                                                       .isSelected = true}})));
    const BoardScreenLoaded loaded = load(2, "kanban");
    EXPECT_TRUE(loaded.quickFilters.at(1).isSelected);
    // Just the filter that is still offered goes into the query.
    EXPECT_EQ(lastJql(QStringLiteral("/rest/agile/1.0/board/2/issue")), QStringLiteral("(assignee = currentUser())"));
    EXPECT_GT(placedCount(loaded), 0);

    // Tapping the OR filter shows progress, combines it with the other, each in brackets, and
    // stores both.
    const std::size_t tapped = recorder->states().size();
    // The tapped filter comes first in the query although it was selected last: the query follows
    // the board's order, 21 and then 22, not the order of the taps.
    const BoardScreenLoaded first = send(SelectFilter{loaded.quickFilters.at(0)});
    EXPECT_TRUE(std::get<BoardScreenLoaded>(recorder->states().at(tapped)).isLoading);
    EXPECT_FALSE(first.isLoading);
    EXPECT_EQ(lastJql(QStringLiteral("/rest/agile/1.0/board/2/issue")),
              QStringLiteral("(type = Bug OR type = Task) and (assignee = currentUser())"));
    for (const BoardColumn &column : first.columns)
        for (const IssuePtr &issue : *column.issues)
            EXPECT_TRUE(issue->fields->assignee) << "assigned to the demo user";
    // The second tap takes the other away; the empty filter adds nothing.
    const BoardScreenLoaded second = send(SelectFilter{first.quickFilters.at(1)});
    EXPECT_FALSE(second.quickFilters.at(1).isSelected);
    // The third filter has an empty query. It can be selected and is stored like the others, but
    // the query stays as it was.
    send(SelectFilter{second.quickFilters.at(2)});
    EXPECT_EQ(lastJql(QStringLiteral("/rest/agile/1.0/board/2/issue")), QStringLiteral("(type = Bug OR type = Task)"));
    const auto kept = testing_support::await(preferences->getActiveBoardsRecentSelectedFilters(QStringLiteral("2")));
    ASSERT_TRUE(kept);
    // 21 and 23 are left: 22 was tapped off, and the lost 99 has been replaced along with the rest
    // of the stored list.
    ASSERT_EQ(kept->size(), 2);
    EXPECT_EQ(kept->at(0).id, 21);
    EXPECT_EQ(kept->at(1).id, 23);

    // A filter the board does not offer ends the progress at once.
    BoardQuickFilter unknown;
    unknown.id = 404;
    // The number of requests so far, to show that an unknown filter starts no reload. It still has
    // to emit a state, or send() would not return a finished one.
    const std::size_t before = jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/2/issue")).size();
    EXPECT_FALSE(send(SelectFilter{unknown}).isLoading);
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/2/issue")).size(), before);
}

// A reload for a quick filter or a sprint keeps each card's colour and extra fields (here its
// priority's line), a card that the stored filter had left out of the first list too.
TEST_P(BoardScreenBlocTest, ReloadedCardsKeepTheirColourAndExtraFields)
{
    // With filter 22 stored, the first load shows only the cards assigned to the user. The later
    // steps then bring in cards that were not in that list.
    ASSERT_TRUE(awaitDone(preferences->setActiveBoardsRecentSelectedFilter(
        QStringLiteral("2"), {stored::BoardQuickFilter{.id = 22, .jql = QStringLiteral("assignee = currentUser()"),
                                                       .isSelected = true}})));
    // Checks the colour and the one extra line on each card shown, and returns how many cards
    // there were, so callers can tell that the check was not run on an empty board.
    const auto expectCardValues = [](const BoardScreenLoaded &state) {
        int cards = 0;
        for (const BoardColumn &column : state.columns)
            for (const IssuePtr &issue : *column.issues) {
                ++cards;
                const std::string key = issue->key->toStdString();
                EXPECT_TRUE(issue->color && issue->color->startsWith(u'#')) << key;
                // Worked out first because the comparison below reads the priority and the first
                // extra field, which must both exist.
                const bool lined = issue->fields && issue->fields->priority && issue->extraFields
                                   && issue->extraFields->size() == 1;
                EXPECT_TRUE(lined) << key;
                if (lined)
                    EXPECT_EQ(issue->extraFields->constFirst().text, issue->fields->priority->name) << key;
            }
        return cards;
    };
    const BoardScreenLoaded loaded = load(2, "kanban");
    const int assigned = expectCardValues(loaded);
    ASSERT_GT(assigned, 0);
    // The selection goes from 22 to 21 and 22, back to 22, and then to none. The last step shows
    // cards that the first load never had, so their colours must have been kept for the whole
    // board and not just for the cards on display.
    const BoardScreenLoaded narrowed = send(SelectFilter{loaded.quickFilters.at(0)});
    expectCardValues(narrowed);
    const BoardScreenLoaded wide = send(SelectFilter{narrowed.quickFilters.at(0)});
    const BoardScreenLoaded all = send(SelectFilter{wide.quickFilters.at(1)});
    EXPECT_GT(expectCardValues(all), assigned) << "cards the stored filter left out";

    // A load whose issues and board data both failed keeps no colour of the earlier load.
    for (const char *part : {"/rest/agile/1.0/board/2/issue", "/rest/greenhopper/1.0/xboard/work/allData.json"})
        jira->addFault("GET", QString::fromLatin1(part),
                       fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Broken part"))));
    // Faults are set for both requests, so this load gets neither issues nor colours, and the
    // values of the load before it must not be carried over.
    const BoardScreenLoaded failed = load(2, "kanban");
    EXPECT_EQ(placedCount(failed), 0) << "no issue of the earlier load";
    jira->clearFaults();
    // Tapping a filter fetches the issues again but not the board data. The cards therefore return
    // without colours, which shows that the failed load had cleared the old ones.
    const BoardScreenLoaded after = send(SelectFilter{failed.quickFilters.at(0)});
    ASSERT_GT(placedCount(after), 0);
    for (const BoardColumn &column : after.columns)
        for (const IssuePtr &issue : *column.issues)
            EXPECT_FALSE(issue->color || issue->extraFields) << issue->key->toStdString();
}

TEST_P(BoardScreenBlocTest, ALaterBoardOvertakesAnEarlierOneWhoseAnswersComeLate)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds back just the issues of board 1; its other requests are answered as usual, so the load
    // is stopped near its end.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/issue"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(GetBoardData{board(1, "scrum")});
    // The second board is added only once the first load is really waiting for its answer. Added
    // earlier, it might overtake before that request was made.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc->add(GetBoardData{board(2, "kanban")});
    // The second board is shown while the first one's issues are still held.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 1 && std::holds_alternative<BoardScreenLoaded>(bloc->state()); }));
    EXPECT_EQ(namesOf(std::get<BoardScreenLoaded>(bloc->state())), (QStringList{"Selected", "Doing", "Done"}));
    const std::size_t before = recorder->states().size();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // Counting states catches even a late state that is replaced at once, which a look at the
    // final state would miss.
    EXPECT_EQ(recorder->states().size(), before) << "the earlier board's answers emit nothing";
    const auto &shown = std::get<BoardScreenLoaded>(bloc->state());
    EXPECT_EQ(namesOf(shown), (QStringList{"Selected", "Doing", "Done"}));
    EXPECT_TRUE(shown.sprints.isEmpty());
    EXPECT_EQ(placedCount(shown), storeCount("TRL", {"10000", "3", "10001"}));
}

TEST_P(BoardScreenBlocTest, ADirectTransitionMovesTheCardAndOneWithAViewWaitsForItsScreen)
{
    const BoardScreenLoaded loaded = load(2, "kanban");
    ASSERT_FALSE(loaded.columns.at(0).issues->isEmpty());
    // The top card of the first column is used because its column is known and the transitions of
    // its status lead to the other two.
    const IssuePtr moving = loaded.columns.at(0).issues->constFirst();
    const QString key = *moving->key;

    // Starting a drag asks the site for the card's transitions and marks the columns they lead to.
    // The returned state is the one with the targets.
    const BoardScreenLoaded dragging = send(StartDragging{moving});
    EXPECT_TRUE(dragging.isDragging);
    EXPECT_EQ(dragging.draggedIssue, moving);
    EXPECT_FALSE(dragging.columns.at(0).canAcceptDrop) << "its own column";
    ASSERT_TRUE(dragging.columns.at(1).canAcceptDrop);
    ASSERT_TRUE(dragging.columns.at(2).canAcceptDrop);
    const Transitions start = dragging.columns.at(1).transitions->constFirst();
    EXPECT_EQ(start.name, QStringLiteral("Start progress"));
    EXPECT_FALSE(start.hasTransitionView.value_or(false));
    // This transition is used again further down, after the card has already moved once.
    const Transitions done = dragging.columns.at(2).transitions->constFirst();
    EXPECT_TRUE(done.hasTransitionView.value_or(false)) << "the board's flag for a transition with a resolution";

    // Also the starting point of the scan for the pending transition below, so it must be taken
    // before the first drop.
    const std::size_t before = recorder->states().size();
    const BoardScreenLoaded moved = send(ApplyTransition{moving, start, dragging.columns.at(1)});
    // A moved card goes to the top of its new column.
    EXPECT_EQ(keysIn(moved.columns.at(1)).constFirst(), key);
    EXPECT_FALSE(keysIn(moved.columns.at(0)).contains(key));
    EXPECT_EQ(findCard(moved, key)->fields->status->id, QStringLiteral("3"));
    // The drop ends the drag, so no column may still look like a target.
    for (const BoardColumn &column : moved.columns)
        EXPECT_FALSE(column.canAcceptDrop);
    EXPECT_EQ(jira->seed()->issue(key)->at("fields").at("status").at("id"), "3") << "the site moved it too";
    EXPECT_TRUE(std::get<BoardScreenLoaded>(recorder->states().at(before)).isLoading);

    // The transition to Done has a screen: the card waits for it to report success.
    send(StartDragging{findCard(moved, key)});
    // The column comes from a state without drop targets. It is found all the same, as columns are
    // compared by name and statuses.
    const BoardScreenLoaded asked = send(ApplyTransition{findCard(moved, key), done, moved.columns.at(2)});
    EXPECT_EQ(columnHolding(asked, key), QStringLiteral("Doing"));
    bool sawTransition = false;
    // The state that carries the transition may already have been followed by another, so all
    // recorded states are searched and not just the last.
    for (std::size_t i = before; i < recorder->states().size(); ++i)
        if (const auto *state = std::get_if<BoardScreenLoaded>(&recorder->states().at(i)); state && state->transition)
            sawTransition = state->transition->id == done.id;
    EXPECT_TRUE(sawTransition);
    // The event carries no data: the bloc has to remember which card, transition and column are
    // waiting.
    const BoardScreenLoaded completed = send(CompleteTransition{});
    EXPECT_EQ(keysIn(completed.columns.at(2)).constFirst(), key);
    EXPECT_EQ(findCard(completed, key)->fields->status->id, QStringLiteral("10001"));
}

TEST_P(BoardScreenBlocTest, ADropOnAColumnThatIsGoneReloadsTheBoard)
{
    const BoardScreenLoaded loaded = load(2, "kanban");
    const IssuePtr moving = loaded.columns.at(0).issues->constFirst();
    const BoardScreenLoaded dragging = send(StartDragging{moving});
    // A changed name is enough to make the column one that the board does not have, as after a
    // change of its configuration.
    BoardColumn renamed = dragging.columns.at(1);
    renamed.name = QStringLiteral("Renamed meanwhile");
    const qsizetype loads = jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/2/configuration")).size();
    // Added directly instead of through send(), which could return in the gap between the end of
    // the drop and the start of the reload.
    bloc->add(ApplyTransition{moving, dragging.columns.at(1).transitions->constFirst(), renamed});
    // The reload is an event of its own, queued after the drop's last state.
    ASSERT_TRUE(waitUntil([&] {
        return jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/2/configuration")).size() == loads + 1
               && bloc->runningCount() == 0 && std::holds_alternative<BoardScreenLoaded>(bloc->state());
    }));
    const BoardScreenLoaded after = std::get<BoardScreenLoaded>(bloc->state());
    // The transition itself did reach the site, so the reloaded board shows the card in "Doing"
    // although the drop's column was not found.
    EXPECT_EQ(columnHolding(after, *moving->key), QStringLiteral("Doing")) << "placed as the site has it now";
}

TEST_P(BoardScreenBlocTest, ADragLetGoBeforeItsTargetsCameEndsTheDrag)
{
    const BoardScreenLoaded loaded = load(2, "kanban");
    const IssuePtr moving = loaded.columns.at(0).issues->constFirst();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds one answer only. The second drag further down asks again and must get its transitions
    // without delay.
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/{id}/transitions"), fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->add(StartDragging{moving});
    // Makes sure the drag is waiting for its transitions, so that the cancel falls between the
    // request and its answer.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The finger lifts where no target is shown yet: the frame cancels the drag,
    // and only then do the targets come (the cancel is queued before any answer).
    bloc->add(CancelDrag{});
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // Both handlers have ended by now, so a late answer that started the drag again would show
    // here.
    const auto &after = std::get<BoardScreenLoaded>(bloc->state());
    EXPECT_FALSE(after.isDragging) << "the late targets do not start the drag again";
    for (const BoardColumn &column : after.columns)
        EXPECT_FALSE(column.canAcceptDrop);

    // Let go once the targets show: the board leaves its drag and shows no target.
    ASSERT_TRUE(send(StartDragging{moving}).isDragging);
    const BoardScreenLoaded ended = send(CancelDrag{});
    EXPECT_FALSE(ended.isDragging);
    for (const BoardColumn &column : ended.columns)
        EXPECT_FALSE(column.canAcceptDrop);
}

TEST_P(BoardScreenBlocTest, RankFlagVoteWatchAndDeleteAreReadBackFromTheSite)
{
    const BoardScreenLoaded loaded = load(2, "kanban");
    const QList<IssuePtr> todo = *loaded.columns.at(0).issues;
    // Three cards are needed so that the last, the first and the one between them are different.
    ASSERT_GE(todo.size(), 3);
    const QString last = *todo.constLast()->key;

    // The last card to the top: ranked before the first, and so on the site.
    const BoardScreenLoaded ranked = send(ApplyRanking{nullptr, todo.constLast(), true, false});
    EXPECT_EQ(keysIn(ranked.columns.at(0)).constFirst(), last);
    // Ranking at the top is sent as "before the first card", with that card's key taken from the
    // list before the move.
    const auto rankBody = bodyOf(jira->requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).constLast());
    EXPECT_EQ(rankBody.at("rankBeforeIssue"), todo.constFirst()->key->toStdString().c_str());
    EXPECT_EQ(rankBody.at("rankCustomFieldId"), 10019) << "the configuration's rank field";
    // A fresh load takes its order from the site, so this cannot pass on a move made in the bloc
    // alone.
    EXPECT_EQ(keysIn(load(2, "kanban").columns.at(0)).constFirst(), last) << "read back";
    // An anchor outside the card's column moves nothing and sends nothing.
    const std::size_t ranks = jira->requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).size();
    // Loaded again so that the positions and cards used below are those of the current state.
    const BoardScreenLoaded current = load(2, "kanban");
    // It has a key and an id like any real card. Being absent from the column is the one thing
    // wrong with it.
    IssuePtr foreign = std::make_shared<Issue>();
    foreign->key = QStringLiteral("NOPE-1");
    foreign->id = QStringLiteral("1");
    const BoardScreenLoaded unmoved = send(ApplyRanking{foreign, current.columns.at(0).issues->at(1), false, false});
    EXPECT_EQ(keysIn(unmoved.columns.at(0)), keysIn(current.columns.at(0)));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).size(), ranks);
    EXPECT_FALSE(unmoved.isLoading);

    const IssuePtr card = current.columns.at(0).issues->at(1);
    const QString key = *card->key;
    EXPECT_FALSE(card->fields->flagged.value_or(false));
    // The flag is read from the state after the event, and then again from a new load.
    EXPECT_TRUE(findCard(send(AddOrRemoveFlag{card}), key)->fields->flagged.value_or(false));
    EXPECT_TRUE(findCard(load(2, "kanban"), key)->fields->flagged.value_or(false)) << "read back";

    // Someone else reported it: the demo user may vote.
    jira->seed()->issue(key)->at("fields").as_object()["reporter"] = nullptr;
    // Loaded after the seed was changed, as the card held so far still has its old reporter.
    const IssuePtr fresh = findCard(load(2, "kanban"), key);
    ASSERT_TRUE(fresh->fields->votes);
    ASSERT_FALSE(fresh->fields->votes->hasVoted.value_or(false));
    // Copied as a number before the vote, since the vote may change the same issue object.
    const qint64 votes = fresh->fields->votes->votes.value_or(0);
    const std::size_t beforeVote = recorder->states().size();
    const BoardScreenLoaded afterVote = send(VoteUnvoteIssue{fresh});
    EXPECT_TRUE(std::get<BoardScreenLoaded>(recorder->states().at(beforeVote)).isLoading) << "busy first";
    EXPECT_FALSE(afterVote.isLoading);
    EXPECT_EQ(findCard(afterVote, key)->fields->votes->hasVoted, true);
    EXPECT_EQ(findCard(afterVote, key)->fields->votes->votes, votes) << "the count stays";
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/issue/%1/votes").arg(key)).constLast().method, "POST");
    EXPECT_EQ(findCard(load(2, "kanban"), key)->fields->votes->hasVoted, true) << "read back";

    const IssuePtr watched = findCard(load(2, "kanban"), key);
    ASSERT_TRUE(watched->fields->watches);
    // Whether the user watches the card depends on the seed, so both directions are allowed for
    // and the expected method is derived from this value.
    const bool watching = watched->fields->watches->isWatching.value_or(false);
    // The watchers are changed through version 3 of the API on Cloud and version 2 on Data Center.
    const QString watchers = QStringLiteral("/rest/api/%1/issue/%2/watchers").arg(cloud() ? "3" : "2", key);
    const BoardScreenLoaded afterWatch = send(WatchUnWatchIssue{watched});
    ASSERT_EQ(jira->requestsTo(watchers).size(), 1);
    // Watching is ended with DELETE and begun with POST, so the method shows which direction the
    // bloc chose.
    EXPECT_EQ(jira->requestsTo(watchers).constFirst().method, watching ? QByteArray("DELETE") : QByteArray("POST"));
    EXPECT_EQ(findCard(afterWatch, key)->fields->watches->isWatching, !watching);
    EXPECT_EQ(findCard(load(2, "kanban"), key)->fields->watches->isWatching, !watching) << "read back";
    // The next tap undoes it.
    const BoardScreenLoaded unwatched = send(WatchUnWatchIssue{findCard(afterWatch, key)});
    EXPECT_EQ(jira->requestsTo(watchers).constLast().method, watching ? QByteArray("POST") : QByteArray("DELETE"));
    EXPECT_EQ(findCard(unwatched, key)->fields->watches->isWatching, watching);

    const BoardScreenLoaded deleted = send(DeleteIssue{findCard(load(2, "kanban"), key)});
    EXPECT_FALSE(findCard(deleted, key));
    EXPECT_FALSE(deleted.message);
    // Null from the seed means that the site has really removed the issue.
    EXPECT_FALSE(jira->seed()->issue(key));
    EXPECT_FALSE(findCard(load(2, "kanban"), key)) << "read back";
    // A failed delete shows the site's message and keeps the card.
    const IssuePtr other = load(2, "kanban").columns.at(0).issues->constFirst();
    // The fault names this one card's path, so no other request is affected.
    jira->addFault("DELETE", QStringLiteral("/rest/api/2/issue/%1").arg(*other->key),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No permission"))));
    const BoardScreenLoaded refused = send(DeleteIssue{other});
    // A successful delete leaves the message unset; here it is the site's own text.
    EXPECT_EQ(refused.message, QStringLiteral("No permission"));
    EXPECT_TRUE(findCard(refused, *other->key));
}

TEST_P(BoardScreenBlocTest, ARankWhoseEntryFailedIsNoSuccess)
{
    const BoardScreenLoaded loaded = load(2, "kanban");
    const QList<IssuePtr> todo = *loaded.columns.at(0).issues;
    ASSERT_GE(todo.size(), 2);
    // The card was deleted on the site meanwhile: its entry of the 207 answer failed.
    const QString gone = *todo.constLast()->key;
    // Only the site loses the card. The bloc still shows it and can therefore still be asked to
    // rank it.
    auto &issues = jira->seed()->issues;
    issues.erase(std::remove_if(issues.begin(), issues.end(), [&](const auto &issue) {
                     return issue.at("key") == gone.toStdString().c_str();
                 }),
                 issues.end());
    // The rank request as a whole is answered with 207, which is a success code. Whether the card
    // was ranked can be told only from its entry in the body.
    const BoardScreenLoaded after = send(ApplyRanking{nullptr, todo.constLast(), true, false});
    // Compared with the order before the attempt: moving the card first and asking later would
    // leave it on top here.
    EXPECT_EQ(keysIn(after.columns.at(0)), keysIn(loaded.columns.at(0))) << "nothing moved";
    EXPECT_FALSE(after.isLoading);
}

TEST_P(BoardScreenBlocTest, ARefreshedCardTakesTheSitesValuesAndGoesToItsNewStatussColumn)
{
    const BoardScreenLoaded loaded = load(2, "kanban");
    const IssuePtr card = loaded.columns.at(0).issues->constFirst();
    const QString key = *card->key;
    // Changed elsewhere: a new summary, flagged, in progress.
    auto &fields = jira->seed()->issue(key)->at("fields").as_object();
    fields["summary"] = "Edited elsewhere";
    fields["flagged"] = true;
    fields["status"] = *jira->seed()->status(QStringLiteral("3"));
    // The event carries the card as it was shown; its values and its column are expected to come
    // from the site.
    const BoardScreenLoaded refreshed = send(EditIssue{card});
    EXPECT_EQ(columnHolding(refreshed, key), QStringLiteral("Doing"));
    const IssuePtr shown = findCard(refreshed, key);
    EXPECT_EQ(shown->fields->summary, QStringLiteral("Edited elsewhere"));
    EXPECT_TRUE(shown->fields->flagged.value_or(false)) << "the flag of the board data";
    // The search result replaces the card, so the colour has to be put back on it from the board
    // data.
    EXPECT_TRUE(shown->color) << "the colour of the board data";
    // The `this->` is needed because the local variable already hides the method of the same name
    // in its own initialiser.
    const auto searches = this->searches();
    ASSERT_FALSE(searches.isEmpty());
    const auto body = bodyOf(searches.constLast());
    // The search may carry its jql in a JSON body or in the query of the address, so both places
    // are looked at.
    const QString jql = body.is_object() && body.as_object().contains("jql")
                            ? QString::fromStdString(std::string(body.at("jql").as_string()))
                            : searches.constLast().queryValue(QStringLiteral("jql"));
    // One card is refreshed by a search for its key alone, not by reloading the board.
    EXPECT_EQ(jql, QStringLiteral("key in (\"%1\")").arg(key));
}

TEST_P(BoardScreenBlocTest, TheShownBoardIsTheOneOfTheLastLoad)
{
    // Before the first load there is no board to report.
    EXPECT_FALSE(bloc->shownBoard());
    load(2, "kanban");
    ASSERT_TRUE(bloc->shownBoard());
    EXPECT_EQ(bloc->shownBoard()->id, 2);
    // Replaces the board without closing the bloc, so a value kept from the first load would show.
    load(1, "scrum");
    EXPECT_EQ(bloc->shownBoard()->id, 1);
    EXPECT_EQ(bloc->shownBoard()->type, QStringLiteral("scrum"));
}

TEST_P(BoardScreenBlocTest, SearchAndSecondPane)
{
    const BoardScreenLoaded loaded = load(2, "kanban");
    const IssuePtr card = loaded.columns.at(0).issues->constFirst();
    // The search looks for the text anywhere in a key or summary, so a key such as "TRL-1" may
    // also find "TRL-12". For that reason the test does not expect exactly one card.
    const BoardScreenLoaded found = send(SearchText{*card->key});
    EXPECT_TRUE(keysIn(found.columns.at(0)).contains(*card->key));
    // The summary is read from the full board loaded earlier, which holds each card that the
    // search can return.
    for (const BoardColumn &column : found.columns)
        for (const QString &key : keysIn(column))
            EXPECT_TRUE(key.startsWith(*card->key) || findCard(loaded, key)->fields->summary->contains(*card->key));
    EXPECT_EQ(placedCount(send(SearchText{card->key->toLower()})), 0) << "case matters";
    // An empty text ends the search. All cards return, which means the search hides cards without
    // dropping them.
    EXPECT_EQ(placedCount(send(SearchText{QString()})), placedCount(loaded));
    const BoardScreenLoaded pane = send(SetSecondPane{*card->key});
    EXPECT_TRUE(pane.hasSecondPane);
    EXPECT_EQ(pane.secondPaneIssueKey, *card->key);
    // The second pane belongs to the one state that asked for it and is not carried over, so an
    // event that has nothing to do with it closes it as well.
    EXPECT_FALSE(send(CancelDrag{}).hasSecondPane) << "any later state closes it";
    EXPECT_FALSE(send(HideSecondPane{}).hasSecondPane);
}

TEST_P(BoardScreenBlocTest, ClosedWhileTheSiteHoldsAnAnswerThenReleased)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds the board data, so the load is still running when the bloc is closed.
    jira->addFault("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/work/allData.json"),
                   fake_jira::Fault::normal().heldBy(hold));
    bloc->add(GetBoardData{board(1, "scrum")});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Released before the bloc, as in TearDown, because it listens to it.
    recorder.reset();
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    // The running handler keeps the object alive until its answer has come. Deleting it at once
    // would leave that handler working on a destroyed object.
    EXPECT_FALSE(closing.isNull()) << "it waits for its request";
    hold->release();
    // The object goes away by itself once the answer is in. TearDown then finds the recorder and
    // the bloc already empty, and its own wait ends at once.
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

// Creates the parameterised tests for both deployments; without an instantiation, none of the
// TEST_P cases above would run.
TRELLIQ_BOTH_DEPLOYMENTS(BoardScreenBlocTest);

} // namespace
