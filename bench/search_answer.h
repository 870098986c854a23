#pragma once

#include <string>

namespace bench {

/// A search answer shaped like a busy Jira instance's: `issues` issues with users, attachments,
/// comments and links, each with `customFields` custom fields of the usual kinds. Its links and
/// pictures point at `site`: a bench that shows the answer passes its fake site, so that no
/// picture is asked of a host outside the machine.
std::string searchAnswer(int issues, int customFields = 150, const std::string &site = "https://jira.example.com");

/// A search answer of `issues` issues with only what a list shows: key, summary, status, assignee.
std::string leanSearchAnswer(int issues, const std::string &site = "https://jira.example.com");

} // namespace bench
