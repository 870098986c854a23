#pragma once

#include <string>

namespace bench {

/// A search answer shaped like a busy Jira instance's: `issues` issues with users, attachments,
/// comments and links, each with `customFields` custom fields of the usual kinds.
std::string searchAnswer(int issues, int customFields = 150);

/// A search answer of `issues` issues with only what a list shows: key, summary, status, assignee.
std::string leanSearchAnswer(int issues);

} // namespace bench
