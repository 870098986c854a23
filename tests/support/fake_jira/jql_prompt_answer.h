#pragma once

#include <QString>

#include <optional>

namespace fake_jira {

/// The AI add-on's answer to a request for JQL: the app asks Cloud's socket with one fixed
/// instruction before the question, and the Data Center servlet with a prompt that opens by
/// naming the task. Either gets one set query that the site's own search runs.
struct JqlPromptAnswer
{
    static constexpr const char *kJql = "project = TRL ORDER BY created DESC";

    /// kJql when the prompt asks for JQL, else none.
    static std::optional<QString> to(const QString &prompt);
};

} // namespace fake_jira
