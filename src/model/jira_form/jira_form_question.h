#pragma once

#include "model/jira_form/jira_question_choice.h"
#include "model/jira_form/jira_question_validation.h"

#include <QList>

namespace model {

/// One question of a form's design; value-equal on all its fields in order.
struct JiraFormQuestion
{
    std::optional<QList<JiraQuestionChoice>> choices;
    OptString description;
    OptString label;
    OptString questionKey;
    /// The question type code ("cd", "da", "dt", "rt", "at", ...).
    OptString type;
    std::optional<JiraQuestionValidation> validation;
    /// The Jira field the question is linked to.
    OptString jiraField;

    static JiraFormQuestion fromJson(const boost::json::value &json);
    auto props() const { return std::tie(choices, description, label, questionKey, type, validation, jiraField); }
    bool operator==(const JiraFormQuestion &other) const { return props() == other.props(); }
};

} // namespace model
