/*
 * Builds the clause from the account id on Cloud or the user name on Data Center; when that one
 * value is missing there is no clause, and the other is not tried.
 */
#include "screens/issues_list_screen/issue_card_actions.h"

#include "app_util/common_functions.h"
#include "network/extensions/jql.h"

namespace issue_card_actions {

std::optional<QString> reportedIssuesJql(const model::JiraUser &reporter, bool cloud)
{
    const QString value = cloud ? CommonFunctions::accountIdOfSelf(reporter.self) : reporter.name.value_or(QString());
    if (value.isEmpty())
        return std::nullopt;
    return QStringLiteral("reporter = ") + Jql::quote(value);
}

} // namespace issue_card_actions
