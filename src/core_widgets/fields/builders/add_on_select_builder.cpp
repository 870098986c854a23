/*
 * Turns the metadata of an add-on object field into a single- or multi-select model. Both builders
 * copy the picker's search settings and then settle the starting value, where a prefill entry
 * under the field's id wins over any default. Such an entry is an object whose "value" is what is
 * shown and whose "wantedValue" is what is sent. The session and the prefill are held by
 * reference, so they must outlive the builder.
 */
#include "core_widgets/fields/builders/add_on_select_builder.h"

#include "core_widgets/fields/builders/field_builders.h"
#include "core_widgets/fields/functions/dynamic_item_builder.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"

#include <QRegularExpression>

namespace json = boost::json;
using model::field_meta::SingleIssueField;

namespace {

// Accepts a null map, so a lookup can follow another without a check in between.
const json::value *addOnEntry(const json::object *map, std::string_view key)
{
    return map ? map->if_contains(key) : nullptr;
}

// A missing entry and a JSON null both give an empty text and never reach ValueText.
QString addOnText(const json::value *value)
{
    return value && !value->is_null() ? ValueText::textOf(*value) : QString();
}

bool hasSchemaType(const SingleIssueField &field, const char *type)
{
    return field.type == QLatin1String(type);
}

} // namespace

AddOnSelectBuilder::AddOnSelectBuilder(const FieldSession &session, const json::object &prefillValues)
    : m_session(session)
    , m_prefill(prefillValues)
{
}

std::optional<QString> AddOnSelectBuilder::configId(const std::optional<QString> &editHtml, const QString &attribute)
{
    if (!editHtml || editHtml->isEmpty())
        return std::nullopt;
    // The attribute is escaped so that its characters match literally. With the attribute data-id,
    // data-id="42" gives 42; empty quotes also match and give an empty string, not none.
    const QRegularExpression pattern(QRegularExpression::escape(attribute) + QStringLiteral("=\"(\\d*)\""));
    const QRegularExpressionMatch match = pattern.match(*editHtml);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

const json::object *AddOnSelectBuilder::prefillOf(const QString &fieldId) const
{
    const json::value *found = m_prefill.if_contains(fieldId.toStdString());
    // An entry that is not an object counts as no prefill, so the default stays in force.
    return found && found->is_object() ? &found->get_object() : nullptr;
}

FieldModelPtr AddOnSelectBuilder::selectType(const SingleIssueField &field, const AddOnPicker &picker) const
{
    const QString id = FieldBuilders::fieldIdOf(field);
    SelectFieldSettings settings;
    settings.isRequired = field.required.value_or(false);
    settings.isLocalSearch = false;
    settings.references = picker.references;
    settings.autoCompleteUrl = picker.address;
    settings.valueType = picker.valueType;
    settings.apiParam = picker.apiParam;
    settings.apiCallOnInit = picker.apiCallOnInit;
    // A project field takes no default at all: it is left out here and again where the shown value
    // is set.
    if (!hasSchemaType(field, "project"))
        settings.defaultValue = FieldBuilders::defaultWhenItApplies(field);
    FieldBasics basics = FieldBuilders::basicsOf(field);
    basics.apiType = picker.source;
    basics.fieldType = FieldType::SelectField;
    auto model = std::make_shared<SelectFieldModel>(id, std::move(basics), std::move(settings), m_session);

    // The default supplies both the shown text and the value to send. A switch field gets its
    // default through the settings alone.
    if (!field.defaultValue.is_null() && !hasSchemaType(field, "switch") && !hasSchemaType(field, "project")) {
        const PickerItem byDefault(field.defaultValue);
        const json::value *icon = byDefault.entry("iconUrl");
        std::optional<PickerItem> iconItem = icon ? std::optional(PickerItem(*icon)) : std::nullopt;
        // An "iconUrl" entry always wins; without one the default stands in only if the picker
        // allows it, otherwise no icon item is passed on.
        if (!icon && picker.defaultIconFromItself)
            iconItem = byDefault;
        model->setDisplayValue({DynamicItemBuilder::checkTypeAndReturnName(byDefault),
                                DynamicItemBuilder::buildImageUrlBasedOnClassType(iconItem, m_session.baseUrl())});
        model->setServerValue(field.defaultValue);
    }
    // Runs after the default so that it overwrites both the shown and the sent value.
    if (const json::object *prefill = prefillOf(id)) {
        const json::value *value = addOnEntry(prefill, "value");
        // Only the first element of a list is shown, and an empty list shows nothing. For
        // [{"values": "Oslo"}, {"values": "Rome"}] the text is made from "Oslo"; an object without
        // "values" gives an empty text.
        if (value && value->is_array())
            value = value->get_array().empty() ? nullptr : &value->get_array().front();
        // An external-data option shows its column values.
        if (value && value->is_object())
            value = value->get_object().if_contains("values");
        model->setDisplayValue({addOnText(value), addOnText(addOnEntry(prefill, "image"))});
        const json::value *wanted = addOnEntry(prefill, "wantedValue");
        // A prefill without "wantedValue" clears the server value, so a default set above is not
        // sent in its place.
        model->setServerValue(wanted ? ServerValue(*wanted) : std::nullopt);
    }
    return model;
}

FieldModelPtr AddOnSelectBuilder::multiUserPickerType(const SingleIssueField &field, const AddOnPicker &picker,
                                                      const json::array &defaultObjects,
                                                      const QString &fieldConfigId) const
{
    const QString id = FieldBuilders::fieldIdOf(field);
    std::optional<json::array> chosen;
    if (const json::object *prefill = prefillOf(id)) {
        // The labels and the keys of the issue's current objects, pair by pair.
        const json::value *names = addOnEntry(prefill, "value");
        const json::value *wanted = addOnEntry(prefill, "wantedValue");
        // An empty list, unlike an unset one, records that the issue has a prefill without
        // objects; the defaults below are then not consulted.
        chosen.emplace();
        if (wanted && wanted->is_array()) {
            const json::array &keys = wanted->get_array();
            // The keys set the count and the names follow by index. Two keys with the single name
            // "A" give one pair named "A" and one whose name is null; surplus names are dropped.
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const json::value *name = names && names->is_array() && i < names->get_array().size()
                    ? &names->get_array()[i]
                    : nullptr;
                const json::value *key = keys[i].is_object() ? keys[i].get_object().if_contains("key") : nullptr;
                chosen->push_back(json::object{{"name", name ? *name : json::value(nullptr)},
                                               {"key", key ? *key : json::value(nullptr)}});
            }
        }
    } else if (field.hasDefaultValue.value_or(false)) {
        // The given default objects count only when the field says it has a default. If neither
        // source yields a list, chosen stays unset.
        if (!defaultObjects.empty())
            chosen = defaultObjects;
        else if (field.defaultValue.is_array())
            chosen = field.defaultValue.get_array();
    }
    MultiSelectFieldSettings settings;
    settings.valueType = picker.valueType;
    settings.isRequired = field.required.value_or(false);
    settings.isLocalSearch = false;
    settings.references = picker.references;
    settings.autoCompleteUrl = picker.address;
    settings.fieldConfigId = fieldConfigId;
    settings.defaultValues = std::move(chosen);
    FieldBasics basics = FieldBuilders::basicsOf(field);
    basics.apiType = picker.source;
    return std::make_shared<MultiSelectFieldModel>(id, std::move(basics), std::move(settings), m_session);
}
