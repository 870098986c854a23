/*
 * Checks that the dashboard bloc goes from its initial to its loaded state once, even when the
 * event is added twice, and that the adapter gives the view a matching kind name and overlay
 * value.
 */
#include "screens/dashboard_screen/bloc/dashboard_screen_bloc.h"
#include "screens/dashboard_screen/view/dashboard_screen_adapter.h"

#include "support/await.h"
#include "support/state_recorder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace dashboard_screen;
using testing_support::StateRecorder;

namespace {

TEST(DashboardScreenBloc, StartsInitialAndTurnsLoadedOnceOnItsEvent)
{
    BlocPtr<DashboardScreenBloc> bloc = makeBloc<DashboardScreenBloc>();
    EXPECT_EQ(bloc->state(), DashboardScreenState(DashboardScreenInitial{}));
    StateRecorder<DashboardScreenBloc> recorder(*bloc);

    bloc->add(EmitLoadedState{});
    bloc->add(EmitLoadedState{});
    // Waiting for one state can't rule out a second still on its way, so posted events are
    // delivered before the whole list is compared.
    ASSERT_TRUE(recorder.waitForCount(1));
    // The second event finds the state it would emit: nothing more is emitted.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(recorder.states(), std::vector<DashboardScreenState>{DashboardScreenLoaded{}});
}

TEST(DashboardScreenAdapter, DrawsNothingOverThePageUntilItsBlocIsLoadedThenAnEmptyBox)
{
    DashboardScreenAdapter adapter;
    EXPECT_EQ(adapter.kind(), QStringLiteral("DashboardScreenInitial"));
    EXPECT_EQ(adapter.data().value(QStringLiteral("overlay")), QStringLiteral("none"));

    // The spy is attached before the event is added, so a change signalled at once is counted too.
    QSignalSpy changed(&adapter, &BlocAdapter::changed);
    adapter.bloc().add(EmitLoadedState{});
    ASSERT_TRUE(testing_support::waitUntil([&] { return changed.count() > 0; }));
    EXPECT_EQ(adapter.kind(), QStringLiteral("DashboardScreenLoaded"));
    EXPECT_EQ(adapter.data().value(QStringLiteral("overlay")), QStringLiteral("box"));
}

} // namespace
