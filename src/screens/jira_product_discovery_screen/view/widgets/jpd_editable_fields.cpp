/*
 * Text, number and rating rules for the edit sheet's fields, written as plain functions and
 * offered to QML by a stateless singleton. A rating passes from a QVariant to an optional double,
 * is matched against the field's decorations, and goes back as a map with the filled count and
 * colour. Undefined and null ratings take the same path as no rating at all.
 */
#include "screens/jira_product_discovery_screen/view/widgets/jpd_editable_fields.h"

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_simple_field_views.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

#include <cmath>

namespace jpd_editors {

QString singleLine(const QString &text)
{
    QString line = text;
    // The pair goes first: "a\r\nb" must give one blank, and replacing the characters singly would
    // give two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar breaking : {QChar(u'\n'), QChar(u'\r'), QChar(0x2028), QChar(0x2029)})
        line.replace(breaking, QLatin1Char(' '));
    return line;
}

RatingEditorLook ratingEditorLook(std::optional<double> rating, const model::jpd_fields::JiraProductDiscoveryField &field)
{
    RatingEditorLook look;
    // The fraction is cut, not rounded, so 3.7 looks up the colour of 3. Missing, infinite and NaN
    // ratings count as 0.
    const qint64 whole = rating && std::isfinite(*rating) ? qint64(std::trunc(*rating)) : 0;
    QString colorText;
    for (const model::jpd_fields::ValueDecoration &decoration : jpd_field_views::decorationsOf(field)) {
        // A decoration without logic stands for 0, so it matches an unrated field and ratings
        // below 1.
        QString operand = QStringLiteral("0");
        if (decoration.logic) {
            const boost::json::value *atMost = decoration.logic->if_contains("<=");
            const boost::json::array *operands = atMost ? atMost->if_array() : nullptr;
            // A decoration of another comparison ends the search.
            if (!operands)
                break;
            operand = operands->empty() ? QString() : JsonReader::textForm(operands->front());
        }
        if (operand == QString::number(whole)) {
            colorText = decoration.backgroundColor.value_or(QString());
            break;
        }
    }
    look.color = jpd_field_views::ratingColor(colorText);
    // A non-zero whole part proves that the rating is present and finite, which makes the
    // dereference valid. The uncut rating is passed on, fraction included.
    if (whole != 0)
        look.filled = jpd_field_views::filledPositions(*rating);
    return look;
}

} // namespace jpd_editors

QVariant JpdEditorRules::number(const JpdValue &value) const
{
    const std::optional<double> number = jpd_field_views::numberOf(value.json);
    return number ? QVariant(*number) : QVariant();
}

QString JpdEditorRules::text(const JpdValue &value) const
{
    return jpd_field_views::textOf(value.json);
}

QVariantMap JpdEditorRules::rating(const QVariant &rating, const JpdFieldRef &field) const
{
    const std::optional<double> given = rating.isValid() && !rating.isNull() ? std::optional<double>(rating.toDouble()) : std::nullopt;
    const jpd_editors::RatingEditorLook look =
        field.field ? jpd_editors::ratingEditorLook(given, *field.field) : jpd_editors::RatingEditorLook{};
    return {{QStringLiteral("filled"), look.filled}, {QStringLiteral("color"), look.color}};
}

QString JpdEditorRules::wholePart(double value) const
{
    return std::isfinite(value) ? QString::number(qint64(std::trunc(value))) : QStringLiteral("0");
}
