/*
 * Builds a disabled row from a label and a fixed text; the "missing_" prefix keeps its name apart
 * from the bare field name.
 */
#include "screens/advance_search_screen/view/missing_field_model.h"

MissingFieldModel::MissingFieldModel(const QString &name, QString label, QString shownText)
    : MainFieldsInterface(QStringLiteral("missing_") + name, FieldBasics::labelled(std::move(label)), std::nullopt, std::nullopt)
    , m_shownText(std::move(shownText))
{
    isDisabled = true;
}

std::optional<RowPart> MissingFieldModel::getMiddleWidget()
{
    return RowPart{RowPart::Kind::Text, m_shownText, QString(), true};
}
