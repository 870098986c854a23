/*
 * Keeps the select models of a cascade in the given order and builds the middle of the row from
 * one text of its own, not from the levels.
 */
#include "core_widgets/fields/models/multi_level_cascade_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"

MultiLevelCascadeFieldModel::MultiLevelCascadeFieldModel(QString fieldId, std::optional<QString> label,
                                                         std::vector<std::shared_ptr<SelectFieldModel>> levels_)
    : MainFieldsInterface(std::move(fieldId), FieldBasics::labelled(std::move(label)),
                          FieldType::CascadeField, emptyMap())
    , levels(std::move(levels_))
    , selectFieldParam{FieldTexts::cascadePlaceholder(), QString()}
{
}

std::optional<RowPart> MultiLevelCascadeFieldModel::getMiddleWidget()
{
    // An empty text is replaced before the test below, so the row shows a marked hint instead of a
    // blank.
    const QString text = selectFieldParam.value.isEmpty() ? QStringLiteral("Select a value") : selectFieldParam.value;
    // Only the first comparison ignores case, so "Select a Value" counts as well; the other two
    // need the exact spelling.
    const bool hint = text.toLower() == QLatin1String("select a value") || text == QLatin1String("Select a Project")
        || text == QLatin1String("Select an IssueType");
    return RowPart{RowPart::Kind::Text, text, QString(), hint};
}
