#pragma once

#include "core_widgets/fields/models/linked_issue_field_model.h"

#include <functional>

/// Keeps the linked-issues value in step with its link direction and issues.
class LinkedIssueFieldState
{
public:
    /// Listens to both parts; `changed` tells the form of each new value. A
    /// field opened to link a given issue holds its value at once.
    LinkedIssueFieldState(LinkedIssueFieldModel &model, std::function<void()> changed);
    ~LinkedIssueFieldState();
    LinkedIssueFieldState(const LinkedIssueFieldState &) = delete;
    LinkedIssueFieldState &operator=(const LinkedIssueFieldState &) = delete;

    /// The value from both parts: empty until the issues have a value of their
    /// own and while there is no link direction to link by.
    void setServerValue();

private:
    void partChanged();

    LinkedIssueFieldModel &m_model;
    std::function<void()> m_changed;
};
