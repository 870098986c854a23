/*
 * Builds the model of an Elements Connect field from its edit configuration, found by field id.
 * The widget type picks the branch: read-only text, table, multi-column select, autocomplete or
 * checkbox, with a plain single select for the rest. Read-only and multi-column fields ask the
 * add-on for their data while the model is being built, which is why building is a coroutine. The
 * other kinds receive the same request body as a template for their later searches. Single selects
 * are delegated to AddOnSelectBuilder, while multi-selects are assembled here because their
 * prefill and default have another shape.
 */
#include "core_widgets/fields/builders/element_connect_field.h"

#include "core_widgets/fields/builders/element_connect_multi_column.h"
#include "core_widgets/fields/builders/field_builders.h"
#include "core_widgets/fields/functions/dynamic_item_builder.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/element_connect_read_only_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"

#include "network/extensions/search/element_connect_api_calls.h"

#include <QRegularExpression>

#include <boost/json.hpp>

namespace json = boost::json;
using model::field_meta::SingleIssueField;

namespace {

// Anything but a JSON string, a missing value included, gives an empty text.
QString configText(const json::value *value)
{
    return value && value->is_string() ? QString::fromUtf8(value->get_string().c_str()) : QString();
}

// The value kind by the add-on's field type; `unplugged` is what its unplugged fields send.
std::optional<FieldValueTypeEnum> valueTypeOf(const QString &kind, FieldValueTypeEnum unplugged)
{
    // The whole schema key has to match, prefix included; a key that merely contains one of these
    // kinds falls through to none.
    const QString prefix = QStringLiteral("com.valiantys.jira.plugins.SQLFeed:");
    if (kind == prefix + QStringLiteral("com.valiantys.jira.plugins.sqlfeed.user.customfield.type"))
        return FieldValueTypeEnum::userNFeed;
    if (kind == prefix + QStringLiteral("nfeed-standard-customfield-type"))
        return FieldValueTypeEnum::NFeedStandard;
    if (kind == prefix + QStringLiteral("nfeed-unplugged-customfield-type"))
        return unplugged;
    // None leaves the fallback to the caller: the table branch uses ElementConnect, while the
    // multi-column branch passes the none on.
    return std::nullopt;
}

bool schemaTypeIs(const SingleIssueField &field, const char *type)
{
    return field.type == QLatin1String(type);
}

} // namespace

// The configurations, session, prefill and API calls are kept by reference and must live until the
// last building coroutine has finished. The field and both ids are the object's own.
ElementConnectField::ElementConnectField(const QHash<QString, model::element_connect::ConfigurationModel> &configurations, SingleIssueField field,
                                         const FieldSession &session, QString projectId, QString issueTypeId,
                                         const json::object &prefillValues, ElementConnectApiCalls &calls)
    : m_configurations(configurations)
    , m_field(std::move(field))
    , m_session(session)
    , m_projectId(std::move(projectId))
    , m_issueTypeId(std::move(issueTypeId))
    , m_prefill(prefillValues)
    , m_calls(calls)
    , m_select(session, prefillValues)
{
}

json::object ElementConnectField::optionsBody() const
{
    // Built anew on each call, so one user can move or fill in its body without touching
    // another's. The empty input and start index 0 ask for options from the beginning, unfiltered.
    return {{"customFieldId", FieldBuilders::fieldIdOf(m_field).toStdString()},
            {"userInput", ""},
            {"fieldContext", json::object{{"issueCreateProjectId", m_projectId.toStdString()},
                                          {"issueCreateIssueTypeId", m_issueTypeId.toStdString()}}},
            {"formData", json::object()},
            {"view", "EDIT"},
            {"startIndex", 0}};
}

QCoro::Task<FieldModelPtr> ElementConnectField::getElementConnectField()
{
    const QString id = FieldBuilders::fieldIdOf(m_field);
    const auto found = m_configurations.constFind(id);
    if (found == m_configurations.constEnd())
        co_return FieldModelPtr();
    // A reference into the shared hash that the multi-column branch still reads after its request,
    // so the hash must not change while this coroutine is suspended.
    const model::element_connect::ConfigurationModel &configuration = *found;
    const auto &widget = configuration.widgetConfiguration;
    // A configuration without a widget gives an empty type, which matches no branch and ends in
    // the plain select at the bottom.
    const QString widgetType = widget ? widget->widgetType.value_or(QString()) : QString();
    const QStringList parentIds = configuration.directParentIds.value_or(QStringList());
    const QString url = m_field.autoCompleteUrl.value_or(QString());
    // The last two values are apiCallOnInit, off until the autocomplete branch decides, and
    // defaultIconFromItself, on, so that a default without "iconUrl" serves as its own icon
    // source.
    AddOnPicker picker{FieldApiTypeEnum::GetElementConnect, FieldValueTypeEnum::ElementConnect, url, {},
                       json::value(optionsBody()), false, true};

    if (widgetType == QLatin1String("READONLY")) {
        json::object body = optionsBody();
        const QString caller = QStringLiteral("ElementConnectField");
        QCoro::Task<std::optional<json::object>> request = m_calls.getOptions(std::move(body), caller);
        const std::optional<json::object> answer = co_await std::move(request);
        // No answer, or one without this entry, still gives a read-only model, with an empty text.
        const json::value *display = answer ? answer->if_contains("readonlyDisplay") : nullptr;
        const QString text = configText(display);
        // One pair of angle brackets with something between them marks the text as HTML; "5 < 6"
        // has no closing bracket and stays plain.
        static const QRegularExpression tag(QStringLiteral("<([^>]+)>"));
        co_return readOnlyType(tag.match(text).hasMatch(), !parentIds.isEmpty(), parentIds, text);
    }
    if (widgetType == QLatin1String("TABLE")) {
        // Here the add-on's unplugged fields send a stringArray; the multi-column branch gives
        // them NFeedString instead.
        const std::optional<FieldValueTypeEnum> valueType =
            valueTypeOf(m_field.schemaKey.value_or(QString()), FieldValueTypeEnum::stringArray);
        // A table without the multiple flag holds one value, under its own field id.
        if (configuration.isMultiple.value_or(false))
            co_return multiUserPickerType(valueType.value_or(FieldValueTypeEnum::ElementConnect), false);
        picker.source = FieldApiTypeEnum::GetTableElementConnect;
        // An unknown schema key leaves the picker's ElementConnect value type in place.
        if (valueType)
            picker.valueType = *valueType;
        co_return m_select.selectType(m_field, picker);
    }
    // A missing column count is read as 0. SELECT with 3 columns becomes a multi-column field;
    // with 1 or none it falls through to the plain select.
    const model::OptInt columns = widget ? widget->nbColumns : std::nullopt;
    if (widgetType == QLatin1String("SELECT") && columns.value_or(0) > 1) {
        FieldModelPtr multiColumn = co_await multiColumnType(configuration, *columns);
        co_return multiColumn;
    }
    if (widgetType == QLatin1String("AUTOCOMPLETE")) {
        picker.references = parentIds;
        // The presence of an entry is enough to request the load; its content is not looked at
        // here.
        picker.apiCallOnInit = m_prefill.contains(id.toStdString());
        co_return m_select.selectType(m_field, picker);
    }
    if (widgetType == QLatin1String("CHECKBOX"))
        co_return multiUserPickerType(FieldValueTypeEnum::ElementConnect, true);
    // Reached by a SELECT of at most one column, by an unknown widget type and by a configuration
    // without a widget.
    co_return m_select.selectType(m_field, picker);
}

QCoro::Task<FieldModelPtr> ElementConnectField::multiColumnType(
    const model::element_connect::ConfigurationModel &configuration, int columns) const
{
    json::object body = optionsBody();
    const QString caller = QStringLiteral("ElementConnectField");
    QCoro::Task<std::optional<json::object>> request = m_calls.getOptions(std::move(body), caller);
    const std::optional<json::object> answer = co_await std::move(request);
    const json::value *options = answer ? answer->if_contains("options") : nullptr;
    // Without its options the field has nothing to offer and stays off the form.
    if (!options || !options->is_array())
        co_return FieldModelPtr();
    const QString id = FieldBuilders::fieldIdOf(m_field);
    const json::value *prefill = m_prefill.if_contains(id.toStdString());
    MultiColumnInput input;
    input.fieldId = id;
    input.labelText = m_field.name;
    input.columns = columns;
    // A missing flag means several values here, whereas the table branch reads it as a single one.
    input.multiple = configuration.isMultiple.value_or(true);
    input.valueType = valueTypeOf(m_field.schemaKey.value_or(QString()), FieldValueTypeEnum::NFeedString);
    input.options = options->get_array();
    // Points into the shared prefill object without copying it; null when the entry is missing or
    // not an object.
    input.prefill = prefill && prefill->is_object() ? &prefill->get_object() : nullptr;
    co_return ElementConnectMultiColumn::build(input, m_session);
}

// Serves tables that hold several values and checkboxes. Unlike its namesake in
// AddOnSelectBuilder, it takes "wantedValue" over unchanged and does not pair keys with names.
FieldModelPtr ElementConnectField::multiUserPickerType(FieldValueTypeEnum valueType, bool isHtml) const
{
    const QString id = FieldBuilders::fieldIdOf(m_field);
    std::optional<json::array> chosen;
    const json::value *prefill = m_prefill.if_contains(id.toStdString());
    const json::value *wanted = prefill && prefill->is_object() ? prefill->get_object().if_contains("wantedValue")
                                                                 : nullptr;
    // Any prefill entry rules out the default, even one without a usable "wantedValue" list; in
    // that case chosen stays unset.
    if (prefill) {
        if (wanted && wanted->is_array())
            chosen = wanted->get_array();
    } else if (m_field.hasDefaultValue.value_or(false)) {
        const json::value &byDefault = m_field.defaultValue;
        // The default may be a bare list or an object holding one: ["1", "2"] and {"keys": ["1",
        // "2"]} both start with the same two values. Any other shape leaves chosen unset.
        const json::value *keys = byDefault.is_object() ? byDefault.get_object().if_contains("keys") : nullptr;
        if (byDefault.is_array())
            chosen = byDefault.get_array();
        else if (keys && keys->is_array())
            chosen = keys->get_array();
    }
    MultiSelectFieldSettings settings;
    settings.valueType = valueType;
    settings.apiParam = json::value(optionsBody());
    settings.isHtml = isHtml;
    settings.isRequired = m_field.required.value_or(false);
    settings.isLocalSearch = false;
    settings.defaultValues = std::move(chosen);
    FieldBasics basics = FieldBuilders::basicsOf(m_field);
    basics.apiType = FieldApiTypeEnum::GetElementConnect;
    return std::make_shared<MultiSelectFieldModel>(id, std::move(basics), std::move(settings), m_session);
}

// Starts from the field's default alone; the prefill is not consulted for a read-only field.
FieldModelPtr ElementConnectField::readOnlyType(bool isHtml, bool hasParents, QStringList parentIds,
                                                QString readonlyDisplay) const
{
    ElementConnectReadOnlySettings settings;
    settings.isHtml = isHtml;
    settings.hasParents = hasParents;
    settings.isRequired = m_field.required.value_or(false);
    settings.directParentIds = std::move(parentIds);
    settings.readonlyDisplay = std::move(readonlyDisplay);
    // This blank entry remains when the field has no default to show; otherwise the one set on the
    // model below replaces it.
    settings.selectFieldParam = SelectFieldParam{};
    if (!schemaTypeIs(m_field, "project"))
        settings.defaultValue = FieldBuilders::defaultWhenItApplies(m_field);
    auto model = std::make_shared<ElementConnectReadOnlyModel>(FieldBuilders::fieldIdOf(m_field),
                                                               FieldBuilders::basicsOf(m_field), settings, m_session);
    // Switch and project fields show no default here, and a project field has none in its settings
    // either.
    if (!m_field.defaultValue.is_null() && !schemaTypeIs(m_field, "switch") && !schemaTypeIs(m_field, "project")) {
        const PickerItem byDefault(m_field.defaultValue);
        const json::value *icon = byDefault.entry("iconUrl");
        // Falls back to the default itself without a picker flag, so an icon item is always passed
        // on.
        const std::optional<PickerItem> iconItem = icon ? std::optional(PickerItem(*icon)) : std::optional(byDefault);
        model->selectFieldParam = SelectFieldParam{DynamicItemBuilder::checkTypeAndReturnName(byDefault),
                                                   DynamicItemBuilder::buildImageUrlBasedOnClassType(iconItem,
                                                                                                      m_session.baseUrl())};
        // The default is also what the model holds as its server value, not just what it shows.
        model->setServerValue(m_field.defaultValue);
    }
    return model;
}
