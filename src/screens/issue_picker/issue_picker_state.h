#pragma once

#include "model/issue_picker/issue_picker.h"

#include <QString>

#include <variant>

namespace issue_picker {
/// Pickers compare by their sections and every ticket with its marks, which the
/// tickets' own equality leaves out.
bool samePicker(const model::IssuePicker &a, const model::IssuePicker &b);
} // namespace issue_picker

/// Before the first answer, and while a load or a toggle is under way.
struct IssuePickerInitial
{
    bool operator==(const IssuePickerInitial &) const = default;
};

struct IssuePickerLoaded
{
    model::IssuePicker picker;
    bool operator==(const IssuePickerLoaded &other) const { return issue_picker::samePicker(picker, other.picker); }
};

/// The last load failed: why, for the sheet to offer a retry.
struct IssuePickerFailed
{
    QString message;
    bool operator==(const IssuePickerFailed &) const = default;
};

using IssuePickerState = std::variant<IssuePickerInitial, IssuePickerLoaded, IssuePickerFailed>;
