/*
 * Presents an Assets object's attributes as if they were issue fields, so that the issue details'
 * row builder can draw them. rowsOf walks the attributes, entryOf dresses each one as a field, and
 * detailRow makes the row. An attribute that yields nothing still takes a placeholder, so row n
 * belongs to attribute n.
 */
#include "screens/inisght_details_screen/insight_detail_rows.h"

#include <boost/json.hpp>

namespace insight_detail_rows {

std::optional<IssueFieldsWidget> entryOf(const model::assets::insight::Attribute &attribute, const model::IssuePtr &issue)
{
    const auto &definition = attribute.objectTypeAttribute;
    // Either type is enough: a reference has no default type but is still shown.
    if (!definition || (!definition->defaultType && !definition->referenceObjectType))
        return std::nullopt;
    model::InstanceField field;
    field.id = attribute.id ? std::optional<QString>(QString::number(*attribute.id)) : std::nullopt;
    field.name = definition->name;
    // The schema is created even when no type follows, and must exist before the type is written
    // through it.
    field.schema = model::InstanceFieldSchema{};
    if (definition->defaultType)
        field.schema->type = definition->defaultType->name;
    const auto &value = attribute.objectAttributeValues;
    if (value && value->displayValue)
        field.value = boost::json::string(value->displayValue->toStdString());
    field.isSelected = false;
    field.chosen = false;
    field.asc = false;
    IssueFieldsWidget entry;
    // The kind is worked out from the finished field, so this has to come before the field is
    // moved into the entry.
    entry.kind = getIssueFieldType(field);
    entry.field = std::move(field);
    entry.issue = issue;
    return entry;
}

QVariantList rowsOf(const model::assets::insight::InsightDetailsResponse &object, const FieldViewContext &context,
                    const FieldViewer &viewer, const FieldViewText &text)
{
    // All entries share this one blank issue, which only fills the entry's issue member.
    const auto issue = std::make_shared<model::Issue>();
    QVariantList rows;
    rows.reserve(object.attributes.size());
    for (const model::assets::insight::Attribute &attribute : object.attributes) {
        std::optional<QVariantMap> row;
        if (const std::optional<IssueFieldsWidget> entry = entryOf(attribute, issue))
            row = issue_card_fields::detailRow(*entry, context, viewer, text);
        if (row)
            row->insert(QStringLiteral("empty"), false);
        // The placeholder spells out its keys so that a delegate reading them finds a value of the
        // expected kind.
        rows.append(row ? *row
                        : QVariantMap{{QStringLiteral("empty"), true},
                                      {QStringLiteral("id"), QString()},
                                      {QStringLiteral("name"), QString()},
                                      {QStringLiteral("source"), QString()},
                                      {QStringLiteral("loading"), false}});
    }
    return rows;
}

} // namespace insight_detail_rows
