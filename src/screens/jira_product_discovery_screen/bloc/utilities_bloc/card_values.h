#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <boost/json/value.hpp>

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

/// Readings of a card's field values. The site sends options, users and statuses as objects,
/// stored values come as bare ids: both read the same, and a value of another form reads as none.
namespace card_values {

/// The card's first field value for the field key; null when the card has none.
const JPDFieldWidget *widgetFor(const JiraProductDiscoveryCard &card, const QString &fieldKey);
/// The card's first field value of the kind; null when none.
const JPDFieldWidget *widgetOfKind(const JiraProductDiscoveryCard &card,
                                   model::jpd_fields::JiraProductDiscoveryFieldFactoryType kind);

/// Null, a missing value and the empty text are none.
bool isNone(const boost::json::value &value);
/// An id as text: an object's "id" (an account's "accountId"), else the scalar's text form.
std::optional<QString> idText(const boost::json::value &value);

/// A value's id read once to be compared with many texts: a JSON string id is compared in
/// place, with no text made for it (these comparisons run per card and per choice).
class IdMatcher
{
public:
    explicit IdMatcher(const boost::json::value &value);
    /// Whether idText of the value is the id (both none included).
    bool is(const std::optional<QString> &id) const;
    /// Whether the value has no id.
    bool none() const { return !m_utf8 && !m_text; }

private:
    std::optional<std::string_view> m_utf8;
    std::optional<QString> m_text;
};

/// A number: numbers as they are, true 1 and false 0, a numeric text read; none otherwise.
std::optional<double> number(const boost::json::value &value);
/// The id texts of a list value (labels are their own ids); a value that is no list is empty.
QStringList idTexts(const boost::json::value &value);
/// The JSON object of an interval value, sent as an object or as its text; none otherwise.
std::optional<boost::json::object> intervalObject(const boost::json::value &value);

} // namespace card_values
