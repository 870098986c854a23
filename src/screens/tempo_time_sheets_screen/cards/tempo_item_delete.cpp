/*
 * Asks the user to confirm, sends one delete request for a plan or a worklog, and turns the HTTP
 * status into a toast and a bool. The loading indicator is pushed just before the request and
 * popped just after it, so the sending helper reports an exception as an empty answer instead of
 * letting it skip the pop. The services reference is used after each wait and must outlive the
 * coroutine.
 */
#include "screens/tempo_time_sheets_screen/cards/tempo_item_delete.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

namespace tempo_item_delete {

namespace {

// Takes the id by value, so that the coroutine frame owns the text while the request is pending.
QCoro::Task<TempoAnswer> send(TempoServices &services, Kind kind, QString id)
{
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    try {
        co_return co_await (kind == Kind::Plan ? tempo.deleteTempoPlan(id) : tempo.deleteTempoWorkLog(id));
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

} // namespace

QCoro::Task<bool> confirmAndDelete(TempoServices &services, Kind kind, qint64 id)
{
    const bool plan = kind == Kind::Plan;
    const auto text = [&services](const char *key, const char *english) {
        return services.translate(QString::fromLatin1(key), QString::fromUtf8(english));
    };
    const QString title = plan ? text("deletePlanAlertTitle", "Delete Plan") : text("deleteLogworkAlertTitle", "Delete Logwork");
    const QString message = plan ? text("deletePlanAlertContent", "Are you sure you want to delete this plan?")
                                 : text("deleteLogworkAlertContent", "Are you sure you want to delete this logwork?");
    // The dialog answers once: one request however often Delete is tapped.
    const Dialogs::Answer answer = co_await services.dialogs.alertDialog(
        title, message, DialogButtons{QStringLiteral("cancel"), QStringLiteral("delete"), true});
    // Any other answer ends here, before the indicator, the request or a toast.
    if (answer != Dialogs::Answer::Submitted)
        co_return false;
    services.navigator.showTransparentLoadingIndicator();
    const TempoAnswer sent = co_await send(services, kind, QString::number(id));
    services.navigator.pop();
    // No answer and an answer without a status both become nullopt. That equals none of the codes
    // below, so it ends in the failure toast.
    const std::optional<int> status = sent ? sent->statusCode : std::nullopt;
    // A 401 returns false without a toast from here, unlike the other failures.
    if (status == 401)
        co_return false;
    if (status == 204 || status == 200) {
        services.toasts.show(plan ? text("planDeletedSuccessfully", "Plan deleted succesfully.")
                                  : text("worklogDeletedSuccessfully", "Worklog has been deleted successfully"));
        co_return true;
    }
    services.toasts.show(plan ? text("failedToDeletePlan", "Failed to delete plan.")
                              : text("failedToDeleteWorklog", "Failed to delete worklog."));
    co_return false;
}

} // namespace tempo_item_delete
