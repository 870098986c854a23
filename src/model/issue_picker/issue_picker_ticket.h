#pragma once

#include "model/json_types.h"

namespace model {

/// One issue offered by the issue picker; value-equal on all its fields.
struct IssuePickerTicket
{
    OptString key;
    OptString keyHtml;
    /// The issue type icon's path below the site's base URL.
    OptString img;
    OptString summary;
    OptString summaryText;
    /// Not in the answer: false when read.
    bool isSelected = false;
    /// Not in the answer: set once linking the issue succeeded or failed.
    OptBool isUploadedSuccessfully;

    static IssuePickerTicket fromJson(const boost::json::value &json);
    IssuePickerTicket copyWith(std::optional<bool> isSelected, std::optional<bool> isUploadedSuccessfully) const;
    bool operator==(const IssuePickerTicket &other) const = default;
};

} // namespace model
