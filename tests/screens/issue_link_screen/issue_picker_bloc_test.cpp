#include "issue_list_site.h"

#include "screens/issue_picker/issue_picker_bloc.h"
#include "screens/issue_picker/issue_picker_selection.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/state_recorder.h"

#include <QCoreApplication>

using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

class IssuePickerBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<IssuePickerBloc>(*api, clock);
        recorder = std::make_unique<StateRecorder<IssuePickerBloc>>(*bloc);
    }
    void TearDown() override
    {
        recorder.reset();
        bloc.reset();
    }

    QList<fake_jira::RecordedRequest> pickerRequests() const
    {
        return jira->requestsTo(QStringLiteral("/rest/api/2/issue/picker"));
    }

    /// Sends the event and waits for the loaded state that answers it.
    void send(IssuePickerEvent event)
    {
        const std::size_t before = recorder->states().size();
        bloc->add(std::move(event));
        ASSERT_TRUE(waitUntil([&] {
            return recorder->states().size() > before && std::holds_alternative<IssuePickerLoaded>(bloc->state());
        }));
    }

    const model::IssuePicker &shown() const { return std::get<IssuePickerLoaded>(bloc->state()).picker; }

    /// The first ticket of a section with this key.
    model::IssuePickerTicket ticket(const QString &key) const
    {
        for (const auto &section : shown().sections) {
            for (const auto &each : section.issues) {
                if (each.key == key)
                    return each;
            }
        }
        ADD_FAILURE() << "no ticket " << key.toStdString();
        return {};
    }

    QStringList selectedKeys() const
    {
        QStringList keys;
        for (const auto &each : issue_picker::selectedTickets(shown()))
            keys << each.key.value_or(QString());
        return keys;
    }

    ManualClock clock;
    BlocPtr<IssuePickerBloc> bloc;
    std::unique_ptr<StateRecorder<IssuePickerBloc>> recorder;
};

TEST_P(IssuePickerBlocTest, LoadsTheSectionsAndShowsALaterLoadFromTheInitialState)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    ASSERT_EQ(recorder->states().size(), 1u) << "the first load starts from the initial state already";
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    ASSERT_EQ(recorder->states().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<IssuePickerInitial>(recorder->states().at(1)));
    ASSERT_EQ(shown().sections.size(), 2);
    EXPECT_EQ(shown().sections.at(0).label, QStringLiteral("History Search"));
    EXPECT_EQ(pickerRequests().last().queryValue(QStringLiteral("currentIssueKey")), QStringLiteral("TRL-1"));
    EXPECT_TRUE(selectedKeys().isEmpty());
}

TEST_P(IssuePickerBlocTest, ABurstOfTypingSendsOneSearchWithTheLastText)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    const qsizetype before = pickerRequests().size();
    // Each change is handled before the clock moves on.
    bloc->add(IssuePickerSearchChanged{QStringLiteral("TRL-1"), QStringLiteral("ab")});
    QCoreApplication::processEvents();
    clock.advanceMs(IssuePickerBloc::searchPauseMs - 1);
    bloc->add(IssuePickerSearchChanged{QStringLiteral("TRL-1"), QStringLiteral("sprint")});
    QCoreApplication::processEvents();
    clock.advanceMs(IssuePickerBloc::searchPauseMs - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(pickerRequests().size(), before) << "the pause has not passed since the last change";
    const std::size_t states = recorder->states().size();
    clock.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return recorder->states().size() >= states + 2; }));
    ASSERT_EQ(pickerRequests().size(), before + 1);
    EXPECT_EQ(pickerRequests().last().queryValue(QStringLiteral("query")), QStringLiteral("sprint"));
    EXPECT_EQ(shown().sections.at(0).issues.at(0).key, QStringLiteral("TRL-2"));
}

TEST_P(IssuePickerBlocTest, ASelectionSurvivesASearchThatFindsTheSameIssueAgain)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    send(SelectUnSelectTicket{ticket(QStringLiteral("TRL-2"))});
    EXPECT_EQ(selectedKeys(), QStringList{QStringLiteral("TRL-2")});

    send(LoadIssuePicker{QStringLiteral("TRL-1"), QStringLiteral("sprint")});
    EXPECT_EQ(selectedKeys(), QStringList{QStringLiteral("TRL-2")});

    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString(), true});
    EXPECT_TRUE(selectedKeys().isEmpty()) << "a reset load drops the selection";
}

TEST_P(IssuePickerBlocTest, UnselectingATicketTheAnswerNoLongerListsChangesNothing)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    model::IssuePickerTicket picked = ticket(QStringLiteral("TRL-3"));
    send(SelectUnSelectTicket{picked});
    picked.isSelected = true;
    send(SelectUnSelectTicket{picked});
    EXPECT_TRUE(selectedKeys().isEmpty());

    send(SelectUnSelectTicket{picked.copyWith(false, std::nullopt)});
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QStringLiteral("sprint goal on the board")});
    send(SelectUnSelectTicket{picked});
    EXPECT_TRUE(selectedKeys().isEmpty());
    ASSERT_EQ(shown().sections.at(0).issues.size(), 1);
}

TEST_P(IssuePickerBlocTest, AFailedLoadShowsNothingAndAToggleBeforeAnyAnswerShowsAnEmptyPicker)
{
    jira->addFault("GET", QStringLiteral("/rest/api/{version}/issue/picker"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    bloc->add(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    model::IssuePickerTicket stray;
    stray.key = QStringLiteral("TRL-2");
    send(SelectUnSelectTicket{stray});
    EXPECT_TRUE(shown().sections.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return pickerRequests().size() == 1; }));

    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    ASSERT_TRUE(waitUntil([&] { return pickerRequests().size() == 2 && !shown().sections.isEmpty(); }));
    // The failed answer emitted nothing: the toggle's picker, then the second load's two states.
    ASSERT_EQ(recorder->states().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<IssuePickerInitial>(recorder->states().at(1)));
    EXPECT_TRUE(bloc->picker().has_value());
}

TRELLIQ_BOTH_DEPLOYMENTS(IssuePickerBlocTest);

} // namespace
