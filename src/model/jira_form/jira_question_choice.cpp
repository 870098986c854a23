/*
 * Reads one choice of a question, filling the record by position in field order.
 */
#include "model/jira_form/jira_question_choice.h"

#include "model/json_reader.h"

namespace model {

JiraQuestionChoice JiraQuestionChoice::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraQuestionChoice");
    return JiraQuestionChoice{r.asText("id"), r.text("label"), r.flag("other")};
}

} // namespace model
