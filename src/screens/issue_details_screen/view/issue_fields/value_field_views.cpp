/*
 * Builds the maps that single-value fields and the time tracking draw, straight from each field's
 * JSON and without keeping state. The single-value functions check the JSON type first and return
 * none on a mismatch, then pass their text through valueLook so that the view finds the same keys
 * each time. Time tracking instead builds a list of bars, whose lengths come from barDivisor and
 * barRatio. textForm and opensInWebPage are helpers that other code can call as well.
 */
#include "screens/issue_details_screen/view/issue_fields/value_field_views.h"

#include "model/instance_field.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"

#include <boost/json.hpp>

#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <algorithm>

namespace value_field_views {

namespace {

// All four keys are set on each call, with empty text or false standing for what a field does not
// use.
QVariantMap valueLook(const QString &text, const QString &icon = {}, bool small = false, const QString &tap = {})
{
    return {{QStringLiteral("text"), text},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("small"), small},
            {QStringLiteral("tap"), tap}};
}

// Shared by priority and issueType, which read the same two keys; a value that is not an object
// draws nothing.
std::optional<QVariantMap> withIcon(const model::InstanceField &field)
{
    if (!field.value.is_object())
        return std::nullopt;
    return valueLook(field_json::text(field.value, {"name"}), field_json::text(field.value, {"iconUrl"}));
}

// The colours are passed as Latin-1 literals, and an empty track means that none is given.
QVariantMap bar(const QString &label, const QString &value, double ratio, const char *fill, const char *track)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("ratio"), ratio},
            {QStringLiteral("fill"), QString::fromLatin1(fill)},
            {QStringLiteral("track"), QString::fromLatin1(track)}};
}

} // namespace

std::optional<QVariantMap> priority(const model::InstanceField &field)
{
    return withIcon(field);
}

std::optional<QVariantMap> issueType(const model::InstanceField &field)
{
    return withIcon(field);
}

std::optional<QVariantMap> named(const model::InstanceField &field)
{
    if (!field.value.is_object())
        return std::nullopt;
    return valueLook(field_json::text(field.value, {"name"}));
}

std::optional<QVariantMap> singleSelect(const model::InstanceField &field)
{
    if (!field.value.is_object())
        return std::nullopt;
    const QString value = field_json::text(field.value, {"value"});
    // The comparison is exact, so "no" or "NO" would still be shown.
    if (value == u"No")
        return std::nullopt;
    return valueLook(value);
}

std::optional<QVariantMap> optionWithChild(const model::InstanceField &field)
{
    if (!field.value.is_object())
        return std::nullopt;
    QString text = field_json::text(field.value, {"value"}) + QLatin1Char(' ');
    // A child that is missing or is not an object adds nothing, and the parent's value stands
    // alone.
    if (const auto &child = field_json::at(field.value, {"child"}); child.is_object())
        text += QStringLiteral(" - ") + field_json::text(child, {"value"});
    return valueLook(text);
}

std::optional<QVariantMap> tempoAccount(const model::InstanceField &field)
{
    if (!field.value.is_object())
        return std::nullopt;
    return valueLook(field_json::text(field.value, {"name"}), {}, true);
}

std::optional<QVariantMap> scriptRunner(const model::InstanceField &field)
{
    // Only null draws nothing: false shows as "false" and an empty list as "[]".
    if (field.value.is_null())
        return std::nullopt;
    return valueLook(textForm(field.value));
}

std::optional<QVariantMap> url(const model::InstanceField &field)
{
    if (!field.value.is_string())
        return std::nullopt;
    const QString address = field_json::text(field.value);
    // The address is shown either way; one that may not open just has no tap action.
    return valueLook(address, {}, false, opensInWebPage(address) ? QStringLiteral("openUrl") : QString());
}

QString textForm(const boost::json::value &value)
{
    // Nested values go through the same function, so {"a": [true, null]} becomes "{a: [true,
    // null]}". Entries keep the order in which the object holds them.
    if (const auto *object = value.if_object()) {
        QStringList entries;
        for (const auto &entry : *object)
            entries << QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())) + QStringLiteral(": ")
                           + textForm(entry.value());
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (const auto *array = value.if_array()) {
        QStringList items;
        for (const auto &item : *array)
            items << textForm(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.is_bool())
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.is_null())
        return QStringLiteral("null");
    // Only strings and numbers are left by now.
    return field_json::text(value);
}

bool opensInWebPage(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

double barRatio(std::optional<qint64> numerator, qint64 divisor)
{
    // This also keeps the division below from meeting a zero divisor.
    if (!numerator || divisor <= 0)
        return 0;
    // Both sides become doubles first, since whole-number division would turn 1800 / 3600 into 0
    // instead of 0.5. More work than estimated, such as 7200 / 3600, is held to a full bar.
    return std::clamp(double(*numerator) / double(divisor), 0.0, 1.0);
}

qint64 barDivisor(const boost::json::value &tracking)
{
    const std::optional<qint64> original = field_json::integer(tracking, {"originalEstimateSeconds"});
    // With the fallback of 1, any positive number of seconds fills its bar: 600 / 1 is held to
    // 1.0. A negative estimate is returned as it is, and barRatio then gives 0 for it.
    return original && *original != 0 ? *original : 1;
}

std::optional<QVariantMap> timeTracking(const model::InstanceField &field, bool loading, const FieldViewText &text)
{
    const boost::json::value &tracking = field.value;
    // An empty object counts as no tracking, the same as null.
    const bool present = tracking.is_object() && !tracking.get_object().empty();
    const auto original = field_json::integer(tracking, {"originalEstimateSeconds"});
    const auto remaining = field_json::integer(tracking, {"remainingEstimateSeconds"});
    const auto spent = field_json::integer(tracking, {"timeSpentSeconds"});
    // A tracking object with other content but none of the three numbers draws nothing at all. An
    // absent or empty one goes on, to show the empty text and the action.
    if (present && !original && !remaining && !spent)
        return std::nullopt;
    // Remaining and worked time are both measured against the original estimate: with 3600
    // estimated, 900 remaining gives 0.25 and 2700 worked gives 0.75.
    const qint64 divisor = barDivisor(tracking);
    QVariantList rows;
    // The estimate is the measure itself, so its bar is always full and needs no track colour. A
    // value of 0 seconds still gets its bar, as only an absent one is skipped.
    if (original)
        rows << bar(text(QStringLiteral("originalEstimate"), QStringLiteral("Original Estimate")),
                    field_json::text(tracking, {"originalEstimate"}), 1.0, "#616161", "");
    if (remaining)
        rows << bar(text(QStringLiteral("remainingEstimate"), QStringLiteral("Remaining Estimate")),
                    field_json::text(tracking, {"remainingEstimate"}), barRatio(remaining, divisor), "#4CAF50", "#EEEEEE");
    if (spent)
        rows << bar(text(QStringLiteral("worked"), QStringLiteral("Worked")), field_json::text(tracking, {"timeSpent"}),
                    barRatio(spent, divisor), "#FB8C00", "#EEEEEE");
    // The empty text is filled only when there is no tracking, which is also when the rows are
    // empty.
    return QVariantMap{
        {QStringLiteral("rows"), rows},
        {QStringLiteral("emptyText"), present ? QString() : text(QStringLiteral("noTimeTracking"), QStringLiteral("No time tracking"))},
        {QStringLiteral("action"), loading ? QString() : QStringLiteral("logTime")},
        {QStringLiteral("actionText"), loading ? QString() : text(QStringLiteral("logTime"), QStringLiteral("Log time"))}};
}

} // namespace value_field_views
