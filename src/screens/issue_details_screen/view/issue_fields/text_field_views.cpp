/*
 * Turns string and number field values, and the stored GPS settings, into the maps the text view
 * draws. Both paths rest on two readers: valueText gives the text form, and numberOf gives a
 * double from a number or from numeric text. In text the checks run in a fixed order, description
 * first, then empty values, GPS coordinates, the epic colour and at last plain text, so an earlier
 * form wins over a later one. No state is kept between calls.
 */
#include "screens/issue_details_screen/view/issue_fields/text_field_views.h"

#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"
#include "theme/epic_colors.h"

#include <boost/json.hpp>

namespace text_field_views {

namespace {

QString jsonText(const boost::json::string &text)
{
    // The size is passed along, so a text with a null character inside is not cut short there.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString storedText(const boost::json::object &entry, const char *key)
{
    const auto *value = entry.if_contains(key);
    return value && value->is_string() ? jsonText(value->get_string()) : QString();
}

/// The value read as a number, as the pin prints it; none when it is not one.
std::optional<double> numberOf(const boost::json::value &value)
{
    // A JSON integer is converted too, so 52 reads as 52.0.
    if (value.is_number())
        return value.to_number<double>();
    // Text counts when all of it is a number once trimmed: " 13.4 " gives 13.4, while "13.4 N"
    // gives none. Objects, lists, booleans and null have an empty text form, which does not parse
    // either.
    bool ok = false;
    const double parsed = valueText(value).trimmed().toDouble(&ok);
    return ok ? std::optional(parsed) : std::nullopt;
}

} // namespace

QString valueText(const boost::json::value &value)
{
    if (value.is_string())
        return jsonText(value.get_string());
    if (value.is_int64())
        return QString::number(value.get_int64());
    if (value.is_uint64())
        return QString::number(value.get_uint64());
    // The default format keeps six significant digits, so 52.520008 prints as "52.52"; the GPS
    // form prints from the number itself for this reason.
    if (value.is_double())
        return QString::number(value.get_double());
    return {};
}

std::optional<GpsFields> gpsFieldsOf(const std::vector<boost::json::object> &stored)
{
    if (stored.empty())
        return std::nullopt;
    const boost::json::object &first = stored.front();
    GpsFields gps;
    gps.latitudeFieldId = storedText(first, "latitudeFieldId");
    gps.longitudeFieldId = storedText(first, "longitudeFieldId");
    // A flag that is missing or is not a boolean, such as the text "true", leaves GPS off.
    const auto *enabled = first.if_contains("isGpsEnabled");
    gps.enabled = enabled && enabled->is_bool() && enabled->get_bool();
    return gps;
}

bool isGpsField(const QString &fieldId, const std::optional<GpsFields> &gps)
{
    // A coordinate id that was not configured is empty, so without the isEmpty check a field
    // without an id would match it.
    return gps && gps->enabled && !fieldId.isEmpty()
           && (fieldId == gps->latitudeFieldId || fieldId == gps->longitudeFieldId);
}

std::optional<QVariantMap> text(const IssueFieldsWidget &entry, const FieldViewer &viewer, const FieldViewText &text)
{
    const model::InstanceField &field = entry.field;
    const QString shown = valueText(field.value);
    if (field.schema && field.schema->system == u"description") {
        const QString html = field.renderedValue.is_string() ? valueText(field.renderedValue) : QString();
        if (!html.isEmpty())
            return QVariantMap{{QStringLiteral("form"), QStringLiteral("rendered")},
                               {QStringLiteral("html"), html},
                               {QStringLiteral("baseUrl"), viewer.baseUrl}};
        // A rendered value that is an empty string settles it as no description, even when the raw
        // value has text. Only a raw text without any rendered string goes on to the forms below.
        if (field.value.is_null() || shown.isEmpty() || field.renderedValue.is_string())
            return QVariantMap{{QStringLiteral("form"), QStringLiteral("noDescription")},
                               {QStringLiteral("noDescription"), text(QStringLiteral("noDescription"), QStringLiteral("No Description"))}};
    }
    // Only a missing or empty value takes no room: 0 and 0.0 are values too.
    if (shown.isEmpty())
        return std::nullopt;
    if (isGpsField(field.id.value_or(QString()), viewer.gps)) {
        const std::optional<double> number = numberOf(field.value);
        // Fifteen digits keep a coordinate's decimals. A non-empty text that is not a number still
        // takes the GPS form, with "0" as its body.
        return QVariantMap{{QStringLiteral("form"), QStringLiteral("gps")},
                           {QStringLiteral("body"), number ? QString::number(*number, 'g', 15) : QStringLiteral("0")}};
    }
    // Jira Software's epic colour is a colour name ("ghx-label-4"): it shows as the colour.
    if (field.schema && field.schema->custom == u"com.pyxis.greenhopper.jira:gh-epic-color")
        return QVariantMap{{QStringLiteral("form"), QStringLiteral("epicColor")},
                           {QStringLiteral("color"), getColorFromKey(epicColorKeyOf(shown))}};
    return QVariantMap{{QStringLiteral("form"), QStringLiteral("plain")}, {QStringLiteral("body"), shown}};
}

std::optional<std::pair<double, double>> mapPoint(const GpsFields &gps,
                                                  const std::function<boost::json::value(const QString &fieldId)> &valueOf)
{
    // An id that is not configured ends it here, before valueOf is asked for anything.
    if (!gps.enabled || gps.latitudeFieldId.isEmpty() || gps.longitudeFieldId.isEmpty())
        return std::nullopt;
    const std::optional<double> latitude = numberOf(valueOf(gps.latitudeFieldId));
    const std::optional<double> longitude = numberOf(valueOf(gps.longitudeFieldId));
    if (!latitude || !longitude)
        return std::nullopt;
    return std::pair(*latitude, *longitude);
}

} // namespace text_field_views
