#pragma once

#include "network/extensions/response_or_failure.h"

#include <QString>

#include <functional>
#include <optional>

/// What a worklog change's answer says to the person: Jira's "timeLogged"
/// error, else its first message, else `fallback`.
QString worklogErrorText(const std::optional<ResponseOrFailure> &answer, const QString &fallback);

/// The status of a worklog change's answer; none without one.
std::optional<int> worklogStatus(const std::optional<ResponseOrFailure> &answer);
