/*
 * Answers the picker sheets' questions about the form from the models its host holds for one
 * screen. The models are asked anew on each call, so a sheet sees the values as they are at that
 * moment. The host is kept by reference and must outlive this object.
 */
#include "core_widgets/fields/widgets/form_sheet_form.h"

#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/skeletons/form_host.h"

FormSheetForm::FormSheetForm(FormHost &host, ScreensEnum screen, std::optional<QString> projectId,
                             std::optional<QString> issueTypeId, std::optional<QString> projectKey)
    : m_host(host)
    , m_screen(screen)
    , m_projectId(std::move(projectId))
    , m_issueTypeId(std::move(issueTypeId))
    , m_projectKey(std::move(projectKey))
{
}

std::optional<boost::json::value> FormSheetForm::serverValueOf(const QString &fieldId) const
{
    for (const FieldModelPtr &model : m_host.formModels(m_screen)) {
        if (model && model->fieldId == fieldId) {
            // A field without a value is there, holding nothing to send.
            return model->getServerValue().value_or(boost::json::value());
        }
    }
    // None means the form has no such field, unlike the null value returned for a field left
    // blank.
    return std::nullopt;
}

boost::json::object FormSheetForm::fieldValueMap() const
{
    boost::json::object out;
    for (const FieldModelPtr &model : m_host.formModels(m_screen)) {
        // A null model yields no value and must count as empty, since the insertion below reads
        // both the model and the value.
        const ServerValue value = model ? model->getServerValue() : std::nullopt;
        if (!MainFieldsInterface::isEmptyValue(value))
            out[model->fieldId.toStdString()] = ValueText::textOf(*value).toStdString();
    }
    return out;
}

std::optional<QString> FormSheetForm::projectKeyOf(const QString &issueKey)
{
    // A project key holds no dash; the issue's number follows the last one.
    const qsizetype dash = issueKey.lastIndexOf(QLatin1Char('-'));
    // "AB-12" gives "AB"; "AB", "-12" and "AB-" give none, as the dash is absent, first or last.
    if (dash <= 0 || dash == issueKey.size() - 1)
        return std::nullopt;
    return issueKey.left(dash);
}
