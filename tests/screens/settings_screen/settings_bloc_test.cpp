/*
 * Drives SettingsBloc with events and checks the states it emits for the account details and the
 * second pane. The fixture owns the current account, which the component asks for through a
 * callback, so a test can change or clear it between events. Events go through statesOf, which
 * waits for the expected number of new states, and doneOf unwraps the successful ones. Failures
 * are read from the states and from the recording crash reporter.
 */
#include "screens/settings_screen/settings_bloc/settings_bloc.h"

#include "platform/crash_reporter.h"
#include "support/state_recorder.h"

#include <QStringList>

#include <gtest/gtest.h>

using testing_support::StateRecorder;

namespace {

// Keeps the reported reasons in place of sending them, so that a test can count the reports.
class RecordingCrashReporter final : public CrashReporter
{
public:
    void recordError(const QString &reason) override { reasons << reason; }
    QStringList reasons;
};

User settingsAccount()
{
    User user;
    user.userId = 4;
    user.displayName = QStringLiteral("Alex Doe");
    user.emailAddress = QStringLiteral("alex@example.com");
    user.baseUrl = QStringLiteral("https://jira.example.com");
    user.timeZone = QStringLiteral("Europe/Berlin");
    user.avatarURL = QStringLiteral("https://jira.example.com/avatar?size=xsmall");
    return user;
}

// The component over a current account that the test sets or clears.
class SettingsBlocTest : public ::testing::Test
{
protected:
    // The order of these members matters. The component uses user and crashes, and the recorder
    // listens to the component, so each is declared after what it needs and destroyed before it.
    std::optional<User> user = settingsAccount();
    RecordingCrashReporter crashes;
    BlocPtr<SettingsBloc> bloc =
        makeBloc<SettingsBloc>(SettingsBloc::Services{[this] { return user; }, crashes});
    StateRecorder<SettingsBloc> recorder{*bloc};

    /// Adds the event and answers the states it emitted.
    std::vector<SettingsState> statesOf(SettingsEvent event, std::size_t count)
    {
        // States from earlier events stay in the recorder, so the count is taken before adding and
        // only the later states are returned. With 2 states recorded and count 1, the wait is for
        // a total of 3. The count must match what the event emits: 2 for a refresh, 1 for a pane
        // event.
        const std::size_t before = recorder.states().size();
        bloc->add(std::move(event));
        EXPECT_TRUE(recorder.waitForCount(before + count));
        return {recorder.states().begin() + qsizetype(before), recorder.states().end()};
    }

    // For another state it records a failure and answers an empty one, so the caller can go on
    // without a null check. The reference points into the state passed in and is valid only as
    // long as that state lives.
    static const RefreshSettingsDone &doneOf(const SettingsState &state)
    {
        static const RefreshSettingsDone none;
        const auto *done = std::get_if<RefreshSettingsDone>(&state);
        EXPECT_NE(done, nullptr);
        return done ? *done : none;
    }
};

const SettingsPane kLanguagesPane{QStringLiteral("languages"), {{QStringLiteral("isTablet"), true}}};

TEST_F(SettingsBlocTest, StartsInitialAndARefreshReadsTheAccountWithAnEmptyPane)
{
    EXPECT_TRUE(std::holds_alternative<SettingsInitial>(bloc->state()));
    // Changed after the component was built, which works because the callback reads the fixture's
    // user at each call.
    user->cloudCustomDomainUrl = QStringLiteral("https://work.example.com");
    const std::vector<SettingsState> states = statesOf(settings::RefreshLocalDataBase{}, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<SettingsInitial>(states[0]));
    const RefreshSettingsDone &done = doneOf(states[1]);
    EXPECT_EQ(done.displayName, QStringLiteral("Alex Doe"));
    EXPECT_EQ(done.emailAddress, QStringLiteral("alex@example.com"));
    EXPECT_EQ(done.baseUrl, QStringLiteral("https://jira.example.com"));
    EXPECT_EQ(done.timeZone, QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(done.avatarUrl, QStringLiteral("https://jira.example.com/avatar?size=xsmall"));
    EXPECT_EQ(done.cloudCustomDomainUrl, QStringLiteral("https://work.example.com"));
    EXPECT_FALSE(done.secondPane.has_value());
    EXPECT_TRUE(crashes.reasons.isEmpty());
}

TEST_F(SettingsBlocTest, AnAccountWithoutTextsGivesEmptyTexts)
{
    // An account whose fields are empty is a success; only a missing account, as after
    // user.reset(), is an error.
    user = User{};
    // Copied rather than bound by reference, because the vector that holds the state is a
    // temporary and ends with this statement.
    const RefreshSettingsDone done = doneOf(statesOf(settings::RefreshLocalDataBase{}, 2).back());
    EXPECT_TRUE(done.displayName.isEmpty());
    EXPECT_TRUE(done.cloudCustomDomainUrl.isEmpty());
    EXPECT_TRUE(done.avatarUrl.isEmpty());
}

TEST_F(SettingsBlocTest, ThePaneHoldsOneScreenAtATimeAndEachStateIsDelivered)
{
    statesOf(settings::RefreshLocalDataBase{}, 2);
    EXPECT_EQ(doneOf(statesOf(settings::SetSecondPane{kLanguagesPane}, 1).back()).secondPane, kLanguagesPane);
    // The same screen again is delivered again: the tab builds it afresh.
    EXPECT_EQ(doneOf(statesOf(settings::SetSecondPane{kLanguagesPane}, 1).back()).secondPane, kLanguagesPane);
    const SettingsPane about{QStringLiteral("about"), {{QStringLiteral("isTablet"), true}}};
    EXPECT_EQ(doneOf(statesOf(settings::SetSecondPane{about}, 1).back()).secondPane, about);
    EXPECT_FALSE(doneOf(statesOf(settings::HideSecondPane{}, 1).back()).secondPane.has_value());
    // Hiding an empty pane still answers.
    EXPECT_FALSE(doneOf(statesOf(settings::HideSecondPane{}, 1).back()).secondPane.has_value());
    // A new visit clears the pane.
    statesOf(settings::SetSecondPane{about}, 1);
    EXPECT_FALSE(doneOf(statesOf(settings::RefreshLocalDataBase{}, 2).back()).secondPane.has_value());
}

TEST_F(SettingsBlocTest, ThePaneStateReadsTheAccountAgain)
{
    statesOf(settings::RefreshLocalDataBase{}, 2);
    user->displayName = QStringLiteral("Alex Renamed");
    // No refresh comes between the rename and this event, so the new name shows that a pane event
    // does not reuse the details of the previous state.
    EXPECT_EQ(doneOf(statesOf(settings::SetSecondPane{kLanguagesPane}, 1).back()).displayName, QStringLiteral("Alex Renamed"));
}

TEST_F(SettingsBlocTest, WithoutACurrentAccountEveryEventFailsAndIsReported)
{
    user.reset();
    const std::vector<SettingsState> refreshed = statesOf(settings::RefreshLocalDataBase{}, 2);
    EXPECT_TRUE(std::holds_alternative<SettingsInitial>(refreshed.front()));
    EXPECT_TRUE(std::holds_alternative<ErrorRefreshingSettings>(refreshed.back()));
    EXPECT_TRUE(std::holds_alternative<ErrorRefreshingSettings>(statesOf(settings::SetSecondPane{kLanguagesPane}, 1).back()));
    EXPECT_TRUE(std::holds_alternative<ErrorRefreshingSettings>(statesOf(settings::HideSecondPane{}, 1).back()));
    // Refreshing, setting the pane and hiding it each add one report, which makes 3.
    EXPECT_EQ(crashes.reasons.size(), 3);
}

} // namespace
