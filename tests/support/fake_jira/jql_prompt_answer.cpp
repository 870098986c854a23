/*
 * Recognises a request for JQL by how the trimmed prompt opens and answers it with the fixed
 * query, else with nullopt. The comparison is case-sensitive, so an opening must match to the
 * letter.
 */
#include "support/fake_jira/jql_prompt_answer.h"

namespace fake_jira {

std::optional<QString> JqlPromptAnswer::to(const QString &prompt)
{
    static const QLatin1String openings[] = {
        QLatin1String("Act as Jira expert and convert this natural language into precise and accurate JQL query"),
        QLatin1String("You are an expert Jira Query Language (JQL) generator."),
    };
    const QString asked = prompt.trimmed();
    for (const QLatin1String &opening : openings) {
        if (asked.startsWith(opening))
            return QString::fromLatin1(kJql);
    }
    return std::nullopt;
}

} // namespace fake_jira
