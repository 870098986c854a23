#pragma once

#include "model/jira_form/adf_doc.h"
#include "model/jira_form/jira_form_answer_file.h"

namespace model {

/// One answer of a form; value-equal on all its fields in order.
struct JiraFormAnswer
{
    std::optional<AdfDoc> adf;
    OptString date;
    OptString time;
    OptString text;
    /// The chosen choice ids, each in its text form, nulls dropped.
    std::optional<QList<QString>> choices;
    std::optional<QList<JiraFormAnswerFile>> files;

    static JiraFormAnswer fromJson(const boost::json::value &json);
    auto props() const { return std::tie(adf, date, time, text, choices, files); }
    bool operator==(const JiraFormAnswer &other) const { return props() == other.props(); }
};

} // namespace model
