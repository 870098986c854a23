/*
 * Turns raw JSON values, together with the field's configuration and the screen's measures, into
 * small structs of text, colours and widths for the views to draw. The functions share no state.
 * Ids and decoration operands are compared as text, in the form JsonReader::textForm gives, and
 * searches through options, decorations, statuses and users stop at the first match. Values that
 * do not fit give an empty text, a default look or none instead of an error.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_simple_field_views.h"

#include "screens/jira_product_discovery_screen/constants/jpd_constants.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace jpd_field_views {

namespace {

/// A value given as the text itself or as an object that carries it under `member`.
QString idOf(const boost::json::value &value, std::string_view member)
{
    // An object without the member, or with a null one, gives the same empty text as a null value,
    // so callers need to test only for emptiness.
    if (const boost::json::object *object = value.if_object()) {
        const boost::json::value *id = object->if_contains(member);
        return id && !id->is_null() ? JsonReader::textForm(*id) : QString();
    }
    return value.is_null() ? QString() : JsonReader::textForm(value);
}

/// The first operand of a decoration's comparison, as text; none without it.
std::optional<QString> firstOperand(const model::jpd_fields::ValueDecoration &decoration, std::string_view comparison)
{
    // The logic maps a comparison such as "==" to an array of operands; an absent entry, a
    // non-array and an empty array all count as no operand.
    const boost::json::value *entry = decoration.logic ? decoration.logic->if_contains(comparison) : nullptr;
    const boost::json::array *operands = entry ? entry->if_array() : nullptr;
    if (!operands || operands->empty())
        return std::nullopt;
    return JsonReader::textForm(operands->front());
}

} // namespace

QList<model::jpd_fields::ValueDecoration> decorationsOf(const model::jpd_fields::JiraProductDiscoveryField &field)
{
    return field.configuration ? field.configuration->valueDecorations.value_or(QList<model::jpd_fields::ValueDecoration>())
                               : QList<model::jpd_fields::ValueDecoration>();
}

std::optional<double> numberOf(const boost::json::value &value)
{
    // Boost.JSON stores a parsed integer as int64, as uint64 when it is too large for that, and
    // other numbers as double, so each kind is asked for.
    if (value.is_int64())
        return double(value.as_int64());
    if (value.is_uint64())
        return double(value.as_uint64());
    if (value.is_double())
        return value.as_double();
    return std::nullopt;
}

QColor ratingColor(const QString &colorText)
{
    // Read behind an "FF" byte: six digits are opaque, the four of the fallback fully transparent.
    const QString text = colorText.isEmpty() ? QStringLiteral("FFFFF") : colorText;
    bool ok = false;
    // Dropping the first character turns "#1F845A" into "FF1F845A", alpha FF. The fallback becomes
    // "FFFFFF", which reads as 0x00FFFFFF, alpha 0. Text that is not hexadecimal ends as
    // transparent.
    const uint rgba = (QStringLiteral("FF") + text.mid(1)).toUInt(&ok, 16);
    return ok ? QColor::fromRgba(rgba) : QColor(Qt::transparent);
}

int filledPositions(double rating)
{
    int filled = 0;
    // A fraction fills its position: 3 fills positions 0 to 2, while 3.5 also fills position 3 and
    // gives 4. Ratings above 5 stay at 5, and zero or less gives 0.
    for (int position = 0; position < 5; ++position)
        if (position < rating)
            ++filled;
    return filled;
}

QString wholeNumberText(const boost::json::value &value)
{
    const std::optional<double> number = numberOf(value);
    // Infinity and NaN have to be caught before the cast, which is undefined for them. Truncation
    // goes towards zero, so -7.9 gives "-7".
    if (!number || !std::isfinite(*number))
        return QStringLiteral("0");
    return QString::number(qint64(std::trunc(*number)));
}

QString textOf(const boost::json::value &value)
{
    return value.is_string() ? JsonReader::toQString(value.get_string()) : QString();
}

QString issueTypeIconUrl(const boost::json::value &value)
{
    const QString address = textOf(value);
    if (address.isEmpty())
        return {};
    QUrl url(address);
    // Starts from the address's own query so that its items survive: "?size=small" becomes
    // "?size=small&format=png".
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("png"));
    url.setQuery(query);
    return url.toString();
}

SummaryLook summaryLook(const JpdViewScreen &screen)
{
    SummaryLook look;
    // A shortest side below 600 gives a share of the screen and no upper limit, so a width of 400
    // yields 296. Otherwise the text is 240 wide when grouped, or left to the row, with a limit of
    // 640.
    if (screen.shortestSide < 600) {
        look.width = screen.width * 0.74;
    } else {
        look.width = screen.grouped ? 240 : -1;
        look.maxWidth = 640;
    }
    look.maxLines = screen.tablet() ? 1 : 5;
    look.expandButton = screen.tablet();
    return look;
}

QString dateTimeText(const boost::json::value &value, const QTimeZone &zone)
{
    QDateTime time;
    // Milliseconds denote an instant and need only the zone for display. An ISO text is parsed
    // first and then converted; without an offset, Qt reads it as local time.
    if (const OptInt ms = JsonReader::wholeNumber(value))
        time = QDateTime::fromMSecsSinceEpoch(*ms, zone);
    else if (value.is_string())
        time = QDateTime::fromString(textOf(value), Qt::ISODateWithMs).toTimeZone(zone);
    if (!time.isValid())
        return {};
    return QLocale::c().toString(time, QStringLiteral("MMM dd, yyyy h:mm AP"));
}

std::optional<ChipLook> selectLook(const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field,
                                   const JpdViewScreen &screen)
{
    if (value.is_null())
        return std::nullopt;
    ChipLook look;
    const QString valueId = idOf(value, "id");
    // Stays empty when no option has the value's id. The chip is still returned then, with empty
    // text and default colours, because none is reserved for a null value.
    QString optionId;
    if (field.options)
        for (const model::jpd_fields::Option &option : *field.options)
            if (!option.id.is_null() && JsonReader::textForm(option.id) == valueId) {
                optionId = valueId;
                look.text = option.value.value_or(QString());
                break;
            }
    for (const model::jpd_fields::ValueDecoration &decoration : decorationsOf(field))
        if (!optionId.isEmpty() && firstOperand(decoration, "==") == optionId) {
            // The first matching decoration ends the search even if its colour does not resolve,
            // in which case the default colours remain.
            if (const auto shade = JPDConstants::resolve(decoration.backgroundColor.value_or(QString()))) {
                look.background = shade->background;
                look.foreground = shade->foreground;
            }
            break;
        }
    // The chip's share of the screen width: on a tablet 1000 wide it may take 110 when grouped and
    // the full 1000 otherwise.
    const double factor = screen.tablet() ? (screen.grouped ? 0.11 : 1.0) : (screen.grouped ? 0.3 : 0.42);
    look.maxWidth = screen.width * factor;
    return look;
}

std::optional<StatusLook> statusLook(const boost::json::value &value, const QList<model::jpd_search::JPDStatus> &statuses,
                                     const JpdViewScreen &screen)
{
    const QString id = idOf(value, "id");
    // Without this test, a value with no id could match a status whose id is empty.
    if (id.isEmpty())
        return std::nullopt;
    for (const model::jpd_search::JPDStatus &status : statuses)
        if (status.id == id) {
            StatusLook look;
            look.text = status.name.value_or(QString()).toUpper();
            look.category = status.statusCategory && status.statusCategory->id ? int(*status.statusCategory->id) : -1;
            look.maxWidth = screen.shortestSide < 600 ? screen.width / 2 : 140;
            return look;
        }
    return std::nullopt;
}

QString accountIdOf(const boost::json::value &value)
{
    return idOf(value, "accountId");
}

std::optional<UserLook> userLook(const boost::json::value &value,
                                 const QList<std::optional<model::jpd_search::JPDUsers>> &users)
{
    const QString accountId = accountIdOf(value);
    if (accountId.isEmpty())
        return std::nullopt;
    // The list may hold empty entries, which are skipped. A person without a 48-pixel avatar or a
    // name is still found, with empty texts in their place.
    for (const auto &user : users)
        if (user && user->accountId == accountId)
            return UserLook{user->avatarUrls.x48.value_or(QString()), user->displayName.value_or(QString())};
    return std::nullopt;
}

RatingLook ratingLook(const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field)
{
    RatingLook look;
    const std::optional<double> rating = numberOf(value);
    // The whole part only picks the colour and decides whether there is a rating: 0.5 counts as 0
    // and returns the empty look.
    const qint64 whole = rating && std::isfinite(*rating) ? qint64(std::trunc(*rating)) : 0;
    if (whole == 0)
        return look;
    QString colorText;
    // The operand is matched by equal text, not by size: a rating of 3.7 looks for the decoration
    // whose "<=" operand reads "3".
    for (const model::jpd_fields::ValueDecoration &decoration : decorationsOf(field))
        if (firstOperand(decoration, "<=").value_or(QStringLiteral("-1")) == QString::number(whole)) {
            colorText = decoration.backgroundColor.value_or(QString());
            break;
        }
    look.color = ratingColor(colorText);
    // Uses the untruncated rating, so 3.7 takes the colour of 3 but fills four positions.
    look.filled = filledPositions(*rating);
    return look;
}

} // namespace jpd_field_views
