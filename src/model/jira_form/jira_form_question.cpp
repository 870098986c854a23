/*
 * Reads one question of a form's design from JSON. Its choices and validation are built by the
 * readers of their own types, while the other fields are plain texts taken by key.
 */
#include "model/jira_form/jira_form_question.h"

#include "model/lenient_reads.h"

namespace model {

JiraFormQuestion JiraFormQuestion::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormQuestion");
    JiraFormQuestion question;
    question.choices = objectElements<JiraQuestionChoice>(r, "choices");
    question.description = r.text("description");
    question.label = r.text("label");
    question.questionKey = r.text("questionKey");
    question.type = r.text("type");
    question.validation = objectRecord<JiraQuestionValidation>(r, "validation");
    question.jiraField = r.text("jiraField");
    return question;
}

} // namespace model
