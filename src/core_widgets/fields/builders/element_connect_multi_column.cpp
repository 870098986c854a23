/*
 * Turns one external-data field into a row of select models, one per column, all cut from the same
 * option list. The build first resolves the prefill to whole options, then walks the columns,
 * giving each the distinct texts at its position and, when the prefill resolved, the picked
 * option's text there. The finished columns go into one parent model together with the full
 * options. Options found on the way are pointers into the input's list, so they hold only while
 * that list stays unchanged.
 */
#include "core_widgets/fields/builders/element_connect_multi_column.h"

#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

// Null maps and missing keys both give null, so lookups chain without checks in between.
const json::value *entryOf(const json::object *map, const char *key)
{
    return map ? map->if_contains(key) : nullptr;
}

const json::value *firstOf(const json::value *list)
{
    return list && list->is_array() && !list->get_array().empty() ? &list->get_array().front() : nullptr;
}

// The prefilled option of a single-choice field; none when it is gone from the options.
const json::value *prefilledOption(const MultiColumnInput &input)
{
    // Only the first id in "value" counts for a single choice; later ones are ignored.
    const json::value *id = firstOf(entryOf(input.prefill, "value"));
    return id ? ElementConnectMultiColumn::optionWithId(input.options, *id) : nullptr;
}

// The options of the prefilled ids, in their order; none unless every id still has one.
std::optional<std::vector<const json::value *>> prefilledOptions(const MultiColumnInput &input)
{
    const json::value *wanted = entryOf(input.prefill, "wantedValue");
    // An empty array passes this test and gives an empty list, which is not the same as none: the
    // columns then start with an empty selection.
    if (!wanted || !wanted->is_array())
        return std::nullopt;
    std::vector<const json::value *> found;
    for (const json::value &id : wanted->get_array()) {
        const json::value *option = ElementConnectMultiColumn::optionWithId(input.options, id);
        if (!option)
            return std::nullopt;
        found.push_back(option);
    }
    return found;
}

// Only the first column carries the field's label; the others get an empty text rather than no
// label.
std::optional<QString> columnLabel(const MultiColumnInput &input, int column)
{
    return column == 0 ? input.labelText : std::optional<QString>(QString());
}

} // namespace

QString ElementConnectMultiColumn::textAt(const json::value &option, std::size_t column)
{
    const json::value *values = option.is_object() ? option.get_object().if_contains("values") : nullptr;
    if (!values || !values->is_array() || column >= values->get_array().size())
        return {};
    return ValueText::textOf(values->get_array()[column]);
}

// Options with values [A, x], [A, y] and [B, x] give A, B for column 0 and x, y for column 1.
// Empty texts are skipped, so a short "values" list adds no blank choice.
json::array ElementConnectMultiColumn::distinctTexts(const json::array &options, std::size_t column)
{
    json::array texts;
    QStringList seen;
    for (const json::value &option : options) {
        const QString text = textAt(option, column);
        if (text.isEmpty() || seen.contains(text))
            continue;
        seen << text;
        texts.push_back(json::string(text.toStdString()));
    }
    return texts;
}

// Ids are compared by their text, not their JSON type. The result points into `options`.
const json::value *ElementConnectMultiColumn::optionWithId(const json::array &options, const json::value &id)
{
    const QString wanted = ValueText::textOf(id);
    for (const json::value &option : options) {
        const json::value *own = option.is_object() ? option.get_object().if_contains("id") : nullptr;
        if (own && ValueText::textOf(*own) == wanted)
            return &option;
    }
    return nullptr;
}

FieldModelPtr ElementConnectMultiColumn::build(const MultiColumnInput &input, const FieldSession &session)
{
    FieldModels columns;
    // A prefill whose options are gone leaves the columns on their placeholders.
    const json::value *picked = input.multiple || !input.prefill ? nullptr : prefilledOption(input);
    // At most one of the two picks is set, depending on `multiple`.
    const auto pickedMany = input.multiple && input.prefill ? prefilledOptions(input) : std::nullopt;
    for (int column = 0; column < input.columns; ++column) {
        const auto position = std::size_t(column);
        const FieldBasics basics = FieldBasics::labelled(columnLabel(input, column),
                                                         distinctTexts(input.options, position));
        if (input.multiple) {
            MultiSelectFieldSettings settings;
            settings.valueType = input.valueType;
            settings.isLocalSearch = true;
            if (pickedMany) {
                // The list must exist before the loop pushes into it, and it must exist even when
                // nothing was picked.
                settings.defaultValues.emplace();
                for (const json::value *option : *pickedMany)
                    settings.defaultValues->push_back(json::string(textAt(*option, position).toStdString()));
            }
            columns.push_back(std::make_shared<MultiSelectFieldModel>(QString(), basics, settings, session));
            continue;
        }
        SelectFieldSettings settings;
        settings.valueType = input.valueType;
        settings.isLocalSearch = true;
        // The column reports through the field it belongs to.
        settings.updateBlock = false;
        // With three columns, the first two show the filter text and the third asks for the
        // selection.
        settings.defaultSelectFieldParam =
            SelectFieldParam{column + 1 == input.columns ? lastPlaceholder() : filterPlaceholder(), QString()};
        if (picked)
            settings.selectFieldParam = SelectFieldParam{textAt(*picked, position), QString()};
        auto model = std::make_shared<SelectFieldModel>(QString(), basics, settings, session);
        if (picked) {
            // The option was found through "value", so "wantedValue" may still be missing. Each
            // column receives it whole, not a part for its own position.
            const json::value *wanted = entryOf(input.prefill, "wantedValue");
            model->setServerValue(wanted ? std::optional(*wanted) : std::nullopt);
        }
        columns.push_back(std::move(model));
    }
    // The columns know only texts; the parent gets the options with their ids as well.
    return std::make_shared<ElementConnectFieldModel>(input.multiple ? QStringLiteral("MULTI") : QStringLiteral("SELECT"),
                                                      std::move(columns), input.fieldId, input.labelText,
                                                      input.options);
}
