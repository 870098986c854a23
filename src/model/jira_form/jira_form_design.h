#pragma once

#include "model/jira_form/adf_doc.h"
#include "model/jira_form/form_reads.h"
#include "model/jira_form/jira_form_question.h"
#include "model/jira_form/jira_form_section.h"
#include "model/jira_form/jira_form_settings.h"

namespace model {

/// A form's design: its layout, questions and sections; value-equal on all its fields.
struct JiraFormDesign
{
    /// The form's conditions as they were read.
    JsonObjectPtr conditions;
    std::optional<QList<AdfDoc>> layout;
    std::optional<FormMap<JiraFormQuestion>> questions;
    std::optional<FormMap<JiraFormSection>> sections;
    std::optional<JiraFormSettings> settings;

    static JiraFormDesign fromJson(const boost::json::value &json);
    bool operator==(const JiraFormDesign &other) const;
};

} // namespace model
