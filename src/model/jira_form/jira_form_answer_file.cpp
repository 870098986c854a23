/*
 * Reads one file of a form answer. Creation date and size both go through truncatedNumber, so a
 * size of 12.7 is kept as 12.
 */
#include "model/jira_form/jira_form_answer_file.h"

#include "model/lenient_reads.h"

namespace model {

JiraFormAnswerFile JiraFormAnswerFile::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormAnswerFile");
    JiraFormAnswerFile file;
    file.id = r.text("id");
    file.name = r.text("name");
    file.creationDate = truncatedNumber(r, "creationDate", false);
    file.size = truncatedNumber(r, "size", false);
    file.type = r.text("type");
    return file;
}

} // namespace model
