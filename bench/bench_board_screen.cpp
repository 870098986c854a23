// The active board component fed a board of 500 issues in 6 columns by the fake Data Center site
// (the configuration, the quick filters, the issue pages of 200 and the whole-board data), from
// its load event to the loaded board, against the bare parse of the same answers, medians of
// alternating rounds in the same run.

#include "core/clock/clock.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"

#include "board_answers.h"
#include "support/fake_jira/fake_jira.h"
#include "local_data/preferences/key_value_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::kBoardColumns;
using bench::kBoardIssues;

// An odd count gives the median a true middle round: with 5 values it is the third smallest, so
// one slow round at either end doesn't move it.
constexpr int kRounds = 5;

// Preferences held in memory: the bench stores nothing.
class MemoryStore final : public KeyValueStore
{
public:
    // An absent key gives nullopt, so a caller can tell it from a key stored with an invalid
    // QVariant.
    std::optional<QVariant> value(const QString &key) const override
    {
        return m_values.contains(key) ? std::optional<QVariant>(m_values.value(key)) : std::nullopt;
    }
    void setValue(const QString &key, const QVariant &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }
    // The keys come in QHash's unspecified order, so callers can't rely on it.
    QStringList keysStartingWith(const QString &prefix) const override
    {
        QStringList keys;
        for (auto it = m_values.begin(); it != m_values.end(); ++it)
            if (it.key().startsWith(prefix))
                keys << it.key();
        return keys;
    }

private:
    QHash<QString, QVariant> m_values;
};

// Sorts its own copy, so the caller's rounds keep their order. The list must not be empty: index
// size / 2 has to exist, as index 2 does for 5 values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the event loop on this thread until the condition holds, which lets the fake site and the
// component take turns. The condition is tested before the clock, so one already true succeeds
// even with a limit of 0; the limit is only looked at between passes, so a long handler can
// overrun it.
bool spinUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

// The exit code tells what failed: 1 the site's start, 2 a load that ran out of time, 3 a parse
// that yielded no members, 4 a wrong number of placed issues.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const bench::BoardAnswers answers;
    fake_jira::FakeJira::Options options;
    options.deployment = fake_jira::FakeJira::Deployment::DataCenter;
    fake_jira::FakeJira site(options);
    if (!site.start())
        return 1;
    bench::serveBoard(site, answers);

    QTemporaryDir logs;
    ApiServiceSettings settings;
    ApiAccount account;
    account.baseUrl = site.baseUrl().toString();
    account.authenticationType = QStringLiteral("Basic");
    account.authentication = QString::fromLatin1(site.basicAuthorization());
    account.jiraVersion = QStringLiteral("9.4.0");
    // The account is captured by value, so later changes to the local one don't reach the service.
    settings.account = [account] { return std::optional<ApiAccount>(account); };
    settings.log = {{}, [&logs] { return logs.path(); }, [] { return QStringLiteral("Trelliq"); },
                    std::make_shared<MemoryStore>()};
    ApiService api(settings);
    api.resetSharedClient();
    MemoryStore store;
    SystemClock clock;
    User user;
    user.userId = 1;
    user.baseUrl = account.baseUrl;
    user.username = QStringLiteral("demo");
    SharedPreferenceWrapper preferences(store, clock, PreferenceSources{[&user] { return std::optional<User>(user); }, {}, {}});
    auto bloc = makeBloc<BoardScreenBloc>(BoardScreenBloc::Services{api, preferences, {}});

    model::Board board;
    board.id = 1;
    board.type = QStringLiteral("kanban");
    std::vector<double> loads;
    std::vector<double> parses;
    int placed = 0;
    bool loadingSeen = false;
    // Latches that a loading state went by, since the state may have moved on by the time the wait
    // looks at it.
    QObject::connect(bloc.get(), &BlocBase::stateChanged, [&] {
        loadingSeen = loadingSeen || std::holds_alternative<BoardScreenLoading>(bloc->state());
    });
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Cleared before the event is added, so that a loading state emitted at once still counts.
        loadingSeen = false;
        bloc->add(board::GetBoardData{board});
        const bool loaded = spinUntil(
            [&] {
                const auto *state = std::get_if<BoardScreenLoaded>(&bloc->state());
                // From the second round on, the previous round's loaded board is still the state
                // when the wait begins; without loadingSeen it could pass for the new one and end
                // the timing early.
                return loadingSeen && state && bloc->runningCount() == 0 && !state->isLoading
                       && state->columns.size() == kBoardColumns;
            },
            60000);
        loads.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!loaded)
            return 2;
        // Reset each round, so the total at the end is the last round's alone and not five boards'
        // worth.
        placed = 0;
        for (const auto &column : std::get<BoardScreenLoaded>(bloc->state()).columns)
            placed += int(column.issues->size());
        timer.restart();
        const std::size_t members = answers.bareParse();
        parses.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (members == 0)
            return 3;
    }
    std::printf("board component, %d issues in %d columns (%d placed), load to BoardScreenLoaded: %.1f ms; "
                "bare parse of the same answers: %.2f ms; %.1fx (medians of %d)\n",
                kBoardIssues, kBoardColumns, placed, median(loads), median(parses), median(loads) / median(parses), kRounds);
    // Fast timings don't count as success if issues were lost or doubled on the way into the
    // columns.
    return placed == kBoardIssues ? 0 : 4;
}
