#pragma once

#include "screens/tempo_time_sheets_screen/log_time/tempo_worklog_body.h"

#include <QString>

#include <QCoroTask>

struct ApiResponse;
struct TempoServices;

/// How the Tempo forms tell what went wrong.
namespace tempo_form_alerts {

/// Tempo's "errors" as one plain text; the body's text without them.
QString errorsText(const ApiResponse &answer);
/// The form's alert: a server's text as it is, else the message in the app's language.
QCoro::Task<> show(TempoServices &services, TempoFormAlert alert);

} // namespace tempo_form_alerts
