#pragma once

#include "model/issue_picker/issue_picker_section.h"

namespace model {

/// The issue picker's answer: the offered issues in sections.
struct IssuePicker
{
    QList<IssuePickerSection> sections;

    static IssuePicker fromJson(const boost::json::value &json);
    /// A picker whose section equal to `section` (same id) is replaced by it.
    IssuePicker copyWith(const IssuePickerSection &section) const;
};

} // namespace model
