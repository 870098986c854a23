/*
 * Switches the timesheet page between list and board and remembers the choice in the preferences.
 * The initial event first fetches a missing user key for a Server account and then restores the
 * stored view; the two other events show their view and store it.
 */
#include "screens/tempo_time_sheets_screen/bloc/tempo_timesheets_screens_bloc.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

namespace {

constexpr qint64 listView = 0;
constexpr qint64 boardView = 1;

} // namespace

TempoTimesheetsScreensBloc::TempoTimesheetsScreensBloc(TempoServices &services)
    : Bloc(TempoTimesheetsListViewState{})
    , m_services(services)
{
}

QCoro::Task<> TempoTimesheetsScreensBloc::onEvent(TempoTimesheetsScreensEvent event)
{
    if (std::holds_alternative<GetInitialViewScreen>(event)) {
        co_await storeServerUserKey();
        co_await restoreLastView();
    } else if (std::holds_alternative<ShowTimesheetsListViewScreen>(event)) {
        // The state goes out before the write is awaited, so the view changes without waiting for
        // the preferences.
        emit(TempoTimesheetsListViewState{});
        co_await m_services.preferences.setLastTempoScreen(listView);
    } else {
        emit(TempoTimesheetsBoardViewState{});
        co_await m_services.preferences.setLastTempoScreen(boardView);
    }
}

QCoro::Task<> TempoTimesheetsScreensBloc::storeServerUserKey()
{
    // This copy is taken before the request, because the active account may change while the
    // answer is awaited.
    const std::optional<User> asking = m_services.currentUser();
    if (!asking || asking->isCloud || !asking->key.value_or(QString()).isEmpty())
        co_return;
    UsersApiCalls users(m_services.api);
    const auto answer = co_await users.getCurrentUserData(QStringLiteral("TempoTimeSheetScreenBloc"));
    // A failed request, another status or a body without a string key leaves the account
    // unchanged, so the next initial event asks again.
    const auto *response = answer ? std::get_if<ApiResponse>(&*answer) : nullptr;
    if (!response || response->statusCode != 200 || !response->json || !response->json->is_object())
        co_return;
    const auto *key = response->json->as_object().if_contains("key");
    if (!key || !key->is_string())
        co_return;
    // The key belongs to the account that asked, whichever is active now.
    User updated = *asking;
    updated.key = QString::fromUtf8(key->get_string().c_str());
    m_services.updateUser(std::move(updated));
}

QCoro::Task<> TempoTimesheetsScreensBloc::restoreLastView()
{
    qint64 mode = listView;
    // A failed read falls back to the list. Of the values read, only 0 means the list; any other
    // number shows the board.
    try {
        mode = co_await m_services.preferences.getLastTempoScreen();
    } catch (...) {
        mode = listView;
    }
    if (mode == listView)
        emit(TempoTimesheetsListViewState{});
    else
        emit(TempoTimesheetsBoardViewState{});
}
