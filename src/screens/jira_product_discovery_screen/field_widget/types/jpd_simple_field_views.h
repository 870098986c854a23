#pragma once

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"

#include "model/jira_product_discovery/jpd_search_records.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// What the simple field views draw from an idea's value: the idea key, type icon, summary, text,
// slider, date, linked issues, select, status, person and rating.
namespace jpd_field_views {

/// The field's value decorations in their order; none without a configuration.
QList<model::jpd_fields::ValueDecoration> decorationsOf(const model::jpd_fields::JiraProductDiscoveryField &field);
/// A number value; none for anything else.
std::optional<double> numberOf(const boost::json::value &value);
/// A rating's colour from a decoration's "#" and six hex digits; the empty text (no decoration)
/// gives a fully transparent white.
QColor ratingColor(const QString &colorText);
/// How many of a rating's five positions are filled: those below the rating.
int filledPositions(double rating);

/// A number's whole part as text ("7" for 7.9, "0" for none or anything else).
QString wholeNumberText(const boost::json::value &value);
/// A text value; the empty text for none or anything else.
QString textOf(const boost::json::value &value);

/// The type icon's address with "format=png" added as a query item; empty for none.
QString issueTypeIconUrl(const boost::json::value &value);

struct SummaryLook
{
    int maxLines = 5;
    /// The text's width; below 0 leaves it to the row.
    double width = -1;
    /// At most this wide; below 0 for no limit.
    double maxWidth = -1;
    bool expandButton = false;
};
SummaryLook summaryLook(const JpdViewScreen &screen);

/// A created or updated time in the zone, as "MMM dd, yyyy h:mm a"; empty for a value that is
/// no time (milliseconds since 1970, or an ISO 8601 date-time text).
QString dateTimeText(const boost::json::value &value, const QTimeZone &zone = QTimeZone::systemTimeZone());

struct ChipLook
{
    QString text;
    /// None for the chip's default colours.
    std::optional<QColor> background;
    std::optional<QColor> foreground;
    double maxWidth = 0;
};
/// A select value's chip; none when the idea has no value.
std::optional<ChipLook> selectLook(const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field,
                                   const JpdViewScreen &screen);

struct StatusLook
{
    QString text;
    /// The status category number that picks the chip's colours; -1 for none.
    int category = -1;
    double maxWidth = 0;
};
/// The status chip; none for a value the project's statuses lack, so that the caption stands alone.
std::optional<StatusLook> statusLook(const boost::json::value &value, const QList<model::jpd_search::JPDStatus> &statuses,
                                     const JpdViewScreen &screen);

struct UserLook
{
    QString avatarUrl;
    QString displayName;
};
/// The account id of a people value (the id, or an object carrying "accountId"); empty for none.
QString accountIdOf(const boost::json::value &value);
/// The person of a value; none for a value whose person the project lacks.
std::optional<UserLook> userLook(const boost::json::value &value,
                                 const QList<std::optional<model::jpd_search::JPDUsers>> &users);

struct RatingLook
{
    /// How many of the five positions are filled; 0 draws five empty marks.
    int filled = 0;
    QColor color;
};
RatingLook ratingLook(const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field);

} // namespace jpd_field_views
