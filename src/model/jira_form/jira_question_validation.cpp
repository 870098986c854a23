/*
 * Reads a question's validation, of which just the rq flag is taken from the JSON.
 */
#include "model/jira_form/jira_question_validation.h"

#include "model/json_reader.h"

namespace model {

JiraQuestionValidation JiraQuestionValidation::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraQuestionValidation");
    return JiraQuestionValidation{r.flag("rq")};
}

} // namespace model
