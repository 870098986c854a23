#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// One issue offered by the issue picker. Tickets are the same issue when their
/// texts are equal: the selection and the link outcome are marks on it, so a
/// selected ticket still finds itself in a fresh answer.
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
    auto props() const { return std::tie(key, keyHtml, img, summary, summaryText); }
    bool operator==(const IssuePickerTicket &other) const { return props() == other.props(); }
};

} // namespace model
