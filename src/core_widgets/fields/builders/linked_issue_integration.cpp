/*
 * Builds two models from one field: a single choice of link type and a multiple choice of issues,
 * both under the same field id. buildFields fetches the link types first and then makes the issue
 * model, which needs only the field's metadata and the session. Both public pointers are therefore
 * null until the task has got that far, and callers should await it before using them.
 */
#include "core_widgets/fields/builders/linked_issue_integration.h"

#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"

#include "network/extensions/attachments/issue_links_api_calls.h"

#include <boost/json.hpp>

namespace json = boost::json;

// The field is owned, while the session and the calls object are references that must stay valid
// until buildFields has finished.
LinkedIssueIntegration::LinkedIssueIntegration(model::field_meta::SingleIssueField field, const FieldSession &session,
                                               IssueLinksApiCalls &issueLinks)
    : m_field(std::move(field))
    , m_session(session)
    , m_issueLinks(issueLinks)
{
}

QCoro::Task<> LinkedIssueIntegration::buildFields()
{
    co_await buildIssueLinksField();
    buildIssueField();
}

QCoro::Task<> LinkedIssueIntegration::buildIssueLinksField()
{
    const std::optional<QList<model::IssueLinkTypeResponse>> fetched = co_await m_issueLinks.fetchIssueLinkTypes();
    // A fetch that returns nothing is treated like an empty list, so the link type model is still
    // created, just without items.
    const QList<model::IssueLinkTypeResponse> entries = fetched.value_or(QList<model::IssueLinkTypeResponse>());
    FieldBasics basics;
    basics.labelText = m_field.name;
    for (const model::IssueLinkTypeResponse &entry : entries)
        basics.items.push_back(entry.toJson());
    SelectFieldSettings settings;
    settings.valueType = FieldValueTypeEnum::LinkedIssues;
    settings.isRequired = m_field.required.value_or(false);
    settings.updateBlock = false;
    settings.showClearButton = false;
    linkTypeModel = std::make_shared<SelectFieldModel>(m_field.fieldId.value_or(QString()), std::move(basics),
                                                       std::move(settings), m_session);
    // Without any link direction the choice stays on its placeholder and links nothing.
    if (entries.isEmpty())
        co_return;
    // The first type becomes both the shown text and the value to send. A type with id 10000 and
    // no inward flag gives {"id": "10000", "inward": false}.
    const model::IssueLinkTypeResponse &first = entries.front();
    linkTypeModel->setDisplayValue({first.name.value_or(QString()), QString()});
    linkTypeModel->setServerValue(json::object{{"id", first.id.value_or(QString()).toStdString()},
                                               {"inward", first.inWard.value_or(false)}});
}

void LinkedIssueIntegration::buildIssueField()
{
    // Default keys are wrapped as objects for the model's settings: ["ABC-1", "ABC-2"] becomes
    // [{"key": "ABC-1"}, {"key": "ABC-2"}]. A default that is not an array leaves the setting
    // unset.
    std::optional<json::array> defaults;
    if (m_field.defaultValue.is_array()) {
        defaults.emplace();
        for (const json::value &key : m_field.defaultValue.get_array())
            defaults->push_back(json::object{{"key", key}});
    }
    MultiSelectFieldSettings settings;
    settings.valueType = FieldValueTypeEnum::LinkedIssues;
    settings.isLocalSearch = false;
    settings.autoCompleteUrl = m_field.autoCompleteUrl.value_or(QString());
    settings.isRequired = m_field.required.value_or(false);
    settings.defaultValues = defaults;
    FieldBasics basics;
    basics.labelText = m_session.translate(QStringLiteral("issue")).value_or(QStringLiteral("Issue"));
    issuesModel = std::make_shared<MultiSelectFieldModel>(m_field.fieldId.value_or(QString()), std::move(basics),
                                                          std::move(settings), m_session);
    // The server value takes the plain key array, not the wrapped objects made above. An empty
    // array sets no value.
    if (m_field.defaultValue.is_array() && !m_field.defaultValue.get_array().empty())
        issuesModel->setServerValue(m_field.defaultValue);
}
