/*
 * Reads one form answer from JSON. Each kind of value has a field of its own, so the filled field
 * tells what was answered.
 */
#include "model/jira_form/jira_form_answer.h"

#include "model/jira_form/form_reads.h"

namespace model {

JiraFormAnswer JiraFormAnswer::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormAnswer");
    JiraFormAnswer answer;
    answer.adf = objectRecord<AdfDoc>(r, "adf");
    answer.date = r.text("date");
    answer.time = r.text("time");
    answer.text = r.text("text");
    answer.choices = formTexts(r, "choices");
    answer.files = objectElements<JiraFormAnswerFile>(r, "files");
    return answer;
}

} // namespace model
