/*
 * Turns Jira field metadata into form models, one builder call per field. A builder typically
 * works out the field's id, starts the model from the metadata's default, lets the prefill stored
 * under that id override it, and appends the model to a list shared with the caller. Call order
 * therefore decides the order of the models, and the assignee's action relies on its index in that
 * list. Location fields have to be set before the text builder runs, or a location field is built
 * as plain text or number input.
 */
#include "core_widgets/fields/builders/field_builders.h"

#include "core_widgets/fields/builders/linked_issue_integration.h"
#include "core_widgets/fields/builders/location_fields.h"
#include "core_widgets/fields/functions/dynamic_item_builder.h"
#include "core_widgets/fields/functions/field_functions.h"
#include "core_widgets/fields/functions/field_texts.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/cascade_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/models/linked_issue_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/models/multi_level_cascade_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/models/time_tracking_model.h"
#include "core_widgets/fields/skeletons/field_analytics.h"
#include "core_widgets/fields/skeletons/field_dates.h"
#include "core_widgets/fields/skeletons/field_session.h"

#include "core_widgets/rich_text/html_to_delta_converter.h"

#include "network/common/site_helpers.h"

namespace json = boost::json;
using model::field_meta::SingleIssueField;

namespace {

// Jira's built-in Medium priority; its name is translated on some instances.
constexpr std::string_view mediumPriorityId = "3";

// Accepts a null map, so the result of a failed prefill lookup can be passed straight in.
const json::value *entry(const json::object *map, std::string_view key)
{
    return map ? map->if_contains(key) : nullptr;
}

// Gives an empty text for a null pointer, a non-object, a missing key and a JSON null alike, so
// callers can't tell these cases apart.
QString textEntry(const json::value *map, std::string_view key)
{
    if (!map || !map->is_object())
        return {};
    const json::value *found = map->get_object().if_contains(key);
    return found && !found->is_null() ? ValueText::textOf(*found) : QString();
}

// A JSON null or any other non-string image counts as no image.
std::optional<QString> imageEntry(const json::object *prefill)
{
    const json::value *image = entry(prefill, "image");
    return image && image->is_string() ? std::optional(ValueText::textOf(*image)) : std::nullopt;
}

bool isSchemaType(const SingleIssueField &field, const char *type)
{
    return field.type == QLatin1String(type);
}

} // namespace

// The prefill map and the model list are held by reference, so both must outlive the builder,
// including any wait inside the issue links builder.
FieldBuilders::FieldBuilders(FieldContext context, const json::object &prefillValues, FieldModels &fieldModels,
                             QString projectId)
    : m_context(context)
    , m_prefill(prefillValues)
    , m_models(fieldModels)
    , m_projectId(std::move(projectId))
{
}

// The result is also the key under which the prefill is looked up. With no "fieldId" and no
// "system", a "customId" of 10010 gives customfield_10010.
QString FieldBuilders::fieldIdOf(const SingleIssueField &field)
{
    if (field.fieldId && !field.fieldId->isEmpty())
        return *field.fieldId;
    const QString system = textEntry(&field.schema(), "system");
    return !system.isEmpty() ? system : QStringLiteral("customfield_") + textEntry(&field.schema(), "customId");
}

// Both the flag and a non-null value are needed. Several builders also read the default directly
// and test only for null, so a default without the flag can still be shown there.
std::optional<json::value> FieldBuilders::defaultWhenItApplies(const SingleIssueField &field)
{
    if (!field.hasDefaultValue.value_or(false) || field.defaultValue.is_null())
        return std::nullopt;
    return field.defaultValue;
}

// An entry that isn't an object counts as no prefill. The cascade and time tracking builders read
// the map themselves because they take an entry of any JSON type.
const json::object *FieldBuilders::prefillOf(const QString &fieldId) const
{
    const json::value *found = m_prefill.if_contains(fieldId.toStdString());
    return found && found->is_object() ? &found->get_object() : nullptr;
}

FieldBasics FieldBuilders::basicsOf(const SingleIssueField &field)
{
    // Copied into the answer's own pool when it counts its holders (a pool the copies keep alive):
    // carved from its blocks, a form's hundreds of options cost a fraction of their heap copies,
    // and freeing them costs nothing until the answer's last value goes. The list is made in its
    // place: assigned, it would be copied again into the heap.
    const std::span<const json::value> options = field.allowedValues;
    // Left unset, the pointer stands for the default heap resource. The first option's storage is
    // taken for the whole list, and the emptiness test has to come before front() is read.
    json::storage_ptr pool;
    if (!options.empty() && options.front().storage().is_shared())
        pool = options.front().storage();
    return FieldBasics{field.name, std::nullopt, json::array(options.begin(), options.end(), std::move(pool)),
                       std::nullopt, std::nullopt};
}

void FieldBuilders::append(FieldModelPtr model)
{
    m_models.push_back(std::move(model));
}

// The id is searched through all options before any name is compared, so an option with id 3 wins
// over an earlier one merely named Medium. Without a match, five options give the one at index 2,
// and so do three to four options give index 1 and 2.
json::value FieldBuilders::getPriorityValue(const SingleIssueField &field)
{
    const std::span<const json::value> options = field.allowedValues;
    if (options.empty())
        return json::value("");
    for (const char *key : {"id", "name"}) {
        for (const json::value &option : options) {
            // Reading the id through data() works because the constant views a whole,
            // null-terminated literal.
            const QString wanted = key == std::string_view("id") ? QString::fromLatin1(mediumPriorityId.data())
                                                                 : QStringLiteral("Medium");
            if (option.is_object() && textEntry(&option, key) == wanted)
                return option;
        }
    }
    return options[options.size() / 2];
}

// Prefers "value" and falls back to "name": a list of {"value": "Red"} and {"value": "Blue"} gives
// Red. An empty list gives an empty text, and so does a plain string, since only objects have
// entries to read.
QString FieldBuilders::getSelectTypeDefaultValues(const json::value &defaultValue)
{
    const json::value *value = &defaultValue;
    if (value->is_array()) {
        if (value->get_array().empty())
            return {};
        value = &value->get_array().front();
    }
    const QString shown = textEntry(value, "value");
    return shown.isEmpty() ? textEntry(value, "name") : shown;
}

// Starting values are applied in layers, each overwriting the one before: the current user for
// reporter-like fields, then the metadata's default or the chosen priority, then the prefill.
// Moving one of these blocks changes which value wins.
void FieldBuilders::selectType(const SingleIssueField &field, ChoiceOptions options)
{
    const QString id = fieldIdOf(field);
    const QString baseUrl = m_context.session.baseUrl();
    SelectFieldSettings settings;
    settings.isLocalSearch = options.localSearch;
    settings.autoCompleteUrl = options.url;
    settings.valueType = options.valueType;
    settings.isNeedActionLabel = options.needActionLabel;
    settings.actionLabelText = options.actionLabelText;
    settings.isRequired = field.required.value_or(false);
    // Priority and project fields get no default through the settings; a priority's starting
    // option is worked out further down.
    if (field.schemaKey != QLatin1String("priority") && !isSchemaType(field, "project"))
        settings.defaultValue = defaultWhenItApplies(field);
    FieldBasics basics = basicsOf(field);
    basics.apiType = options.apiType;
    basics.fieldType = options.fieldType;
    auto model = std::make_shared<SelectFieldModel>(id, std::move(basics), std::move(settings), m_context.session);

    // The pick of "me" outlives the build: it keeps the services and the
    // model's position in the built list, never the builder.
    const FieldSession &session = m_context.session;
    const auto takeCurrentUser = [&session](SelectFieldModel &into) {
        const FieldUser user = session.currentUser();
        into.setDisplayValue({user.displayName, user.avatarUrl});
        // Jira Cloud identifies users by account id, Jira Server by user name, so the key sent
        // depends on the site.
        into.setServerValue(session.isCloud() ? json::object{{"accountId", user.accountId.toStdString()}}
                                              : json::object{{"name", user.name.toStdString()}});
    };
    // Without a project id these fields don't start on the current user.
    if ((field.schemaKey == QLatin1String("reporter") || field.schemaKey == QLatin1String("raiseOnBehalfOf"))
        && !m_projectId.isEmpty())
        takeCurrentUser(*model);
    if (field.schemaKey == QLatin1String("assignee")) {
        // The model owns this callback. A shared pointer captured in it would make the model own
        // itself and never be freed.
        std::weak_ptr<SelectFieldModel> weak = model;
        FormHost &host = m_context.host;
        // Taken before the model is appended, so the current size is the index it will get: with
        // four models in the list, position 4. Appending anything else before this model would
        // make the callback update the wrong row.
        const int position = int(m_models.size());
        model->onActionLabelClick = [weak, takeCurrentUser, &host, position] {
            if (const auto assignee = weak.lock()) {
                takeCurrentUser(*assignee);
                FieldFunctions::updateUi(host, assignee, position);
            }
        };
    }

    // Switch and project fields count as having no default even when the metadata carries one.
    const bool noDefault = field.defaultValue.is_null() || isSchemaType(field, "switch") || isSchemaType(field, "project");
    if (noDefault) {
        const json::value priority =
            field.schemaKey == QLatin1String("priority") ? getPriorityValue(field) : json::value(nullptr);
        // Fields other than priority have a null here, and a priority without options has an empty
        // string; both fail the test and leave the model as it is.
        if (priority.is_object() && !priority.get_object().empty()) {
            model->setDisplayValue({textEntry(&priority, "name"), SiteHelpers::getImageUrl(textEntry(&priority, "iconUrl"))});
            // Only the id is sent for a priority picked here, whereas a default from the metadata
            // is sent whole.
            model->setServerValue(json::object{{"id", textEntry(&priority, "id").toStdString()}});
        }
    } else {
        const PickerItem defaultItem(field.defaultValue);
        const QString name = DynamicItemBuilder::checkTypeAndReturnName(defaultItem);
        // The name "-1" skips the default, so a value set earlier, such as the current user, stays
        // in place.
        if (name != QLatin1String("-1")) {
            model->setDisplayValue({name, DynamicItemBuilder::buildImageUrlBasedOnClassType(defaultItem, baseUrl)});
            model->setServerValue(field.defaultValue);
        }
    }

    // A prefill replaces both the shown and the sent value even when its entries are missing:
    // without "wantedValue" the server value is cleared, not left on the default. The shown text
    // is the "name" of an object value, or the text of any other value.
    if (const json::object *prefill = prefillOf(id)) {
        const json::value *value = entry(prefill, "value");
        const QString shown = value && value->is_object() ? textEntry(value, "name")
                                                          : (value ? ValueText::textOf(*value) : QString());
        model->setDisplayValue({shown, imageEntry(prefill).value_or(QString())});
        const json::value *wanted = entry(prefill, "wantedValue");
        model->setServerValue(wanted ? ServerValue(*wanted) : std::nullopt);
    }
    append(model);
}

// The mere presence of a prefill rules out Jira's default. If its "wantedValue" isn't a list, the
// field starts with no chosen values instead of falling back.
void FieldBuilders::multiSelectType(const SingleIssueField &field, ChoiceOptions options)
{
    const QString id = fieldIdOf(field);
    std::optional<json::array> chosen;
    if (const json::object *prefill = prefillOf(id)) {
        const json::value *wanted = entry(prefill, "wantedValue");
        if (wanted && wanted->is_array()) {
            chosen = wanted->get_array();
            // Prefilled labels are wrapped into marked entries, so "ui" becomes {"label": "ui",
            // "isSelected": true}.
            if (options.valueType == FieldValueTypeEnum::Labels)
                for (json::value &label : *chosen)
                    label = json::object{{"label", label}, {"isSelected", true}};
        }
    } else if (const auto byDefault = defaultWhenItApplies(field); byDefault && byDefault->is_array()) {
        chosen = byDefault->get_array();
    }
    MultiSelectFieldSettings settings;
    settings.valueType = options.valueType;
    settings.isLocalSearch = options.localSearch;
    settings.autoCompleteUrl = options.url;
    settings.isRequired = field.required.value_or(false);
    settings.defaultValues = std::move(chosen);
    FieldBasics basics = basicsOf(field);
    basics.apiType = options.apiType;
    basics.fieldType = options.fieldType;
    append(std::make_shared<MultiSelectFieldModel>(id, std::move(basics), std::move(settings), m_context.session));
}

// Fills two things side by side: the list of chosen values in the settings, and the model's shown
// text with its server value. Both follow the same precedence, prefill before default, but each is
// decided separately.
void FieldBuilders::multiUserPickerType(FieldApiTypeEnum source, const SingleIssueField &field, const QString &url,
                                        FieldValueTypeEnum valueType)
{
    const QString id = fieldIdOf(field);
    const json::object *prefill = prefillOf(id);
    std::optional<json::array> chosen;
    // May be null with or without a prefill; the default is considered only when there is no
    // prefill at all.
    const json::value *wanted = entry(prefill, "wantedValue");
    if (wanted && wanted->is_array())
        chosen = wanted->get_array();
    else if (const auto byDefault = defaultWhenItApplies(field); !prefill && byDefault && byDefault->is_array())
        chosen = byDefault->get_array();
    MultiSelectFieldSettings settings;
    settings.valueType = valueType;
    settings.isLocalSearch = false;
    settings.autoCompleteUrl = url;
    settings.isRequired = field.required.value_or(false);
    settings.defaultValues = std::move(chosen);
    FieldBasics basics = basicsOf(field);
    basics.apiType = source;
    auto model = std::make_shared<MultiSelectFieldModel>(id, std::move(basics), std::move(settings), m_context.session);
    if (!field.defaultValue.is_null()) {
        // A default may be a list or a single value; the icon comes from the first element or from
        // the value itself.
        const json::value &first = field.defaultValue.is_array() && !field.defaultValue.get_array().empty()
            ? field.defaultValue.get_array().front()
            : field.defaultValue;
        model->selectFieldParam = SelectFieldParam{getSelectTypeDefaultValues(field.defaultValue),
                                                   SiteHelpers::getImageUrl(textEntry(&first, "iconUrl"))};
        model->setServerValue(field.defaultValue);
    }
    // Comes after the default so that the prefill overwrites it. A prefill without "wantedValue"
    // clears the server value.
    if (prefill) {
        const json::value *value = entry(prefill, "value");
        model->selectFieldParam = SelectFieldParam{value ? ValueText::textOf(*value) : QString(), QString()};
        model->setServerValue(wanted ? ServerValue(*wanted) : std::nullopt);
    }
    append(model);
}

// A location field overrides the caller's number flags: it is treated as a float and its typing is
// disabled, whatever was asked for.
void FieldBuilders::stringType(const SingleIssueField &field, bool isNumber, bool isFloat)
{
    const QString id = fieldIdOf(field);
    const bool isLocation = m_location && m_location->isLocationField(id);
    CreateTextFieldSettings settings;
    settings.context = &m_context.session;
    settings.isNumber = isNumber && !isLocation;
    settings.isFloat = isFloat || isLocation;
    settings.disableTextField = isLocation;
    settings.isEpicColor = field.schemaKey == QLatin1String("com.pyxis.greenhopper.jira:gh-epic-color");
    settings.isRequired = field.required.value_or(false);
    settings.defaultValue = defaultWhenItApplies(field);
    // A location field has a line for what its position could not be had; others have none.
    if (isLocation)
        settings.errorMessages = QStringList{QString()};
    // The settings are copied, not moved, because their number flag is read again for the prefill.
    auto model = std::make_shared<CreateTextFieldModel>(id, basicsOf(field), settings);
    model->fieldType = isLocation ? std::optional(FieldType::LocationFields) : std::nullopt;
    model->onWidgetTap = [] {};
    const json::object *prefill = prefillOf(id);
    if (prefill) {
        const json::value *value = entry(prefill, "value");
        const json::value *wanted = entry(prefill, "wantedValue");
        // Location fields take the other branch, since their number flag was cleared above.
        if (settings.isNumber) {
            QString shown = value ? ValueText::textOf(*value) : QString();
            const qsizetype point = shown.indexOf(QLatin1Char('.'));
            // Only a fraction of exactly one zero is dropped: 5.0 is shown as 5, while 5.25 and
            // 5.00 stay as they are.
            if (point >= 0 && shown.mid(point + 1) == QLatin1String("0"))
                shown.truncate(point);
            model->setText(shown);
            // A number's wanted value is stored as text, whereas the other branch keeps its JSON
            // type.
            model->setServerValue(wanted ? ServerValue(json::value(ValueText::textOf(*wanted).toStdString()))
                                         : std::nullopt);
        } else {
            // A value that isn't a string leaves the text empty, though the wanted value is still
            // kept.
            model->setText(value && value->is_string() ? ValueText::textOf(*value) : QString());
            model->setServerValue(wanted ? ServerValue(*wanted) : std::nullopt);
        }
    }
    // Handed over after the prefill has been applied, with a flag telling whether there was one.
    if (isLocation)
        m_location->adopt(model, prefill != nullptr);
    append(model);
}

void FieldBuilders::dateType(const SingleIssueField &field, bool isDateTime)
{
    const QString id = fieldIdOf(field);
    auto model = std::make_shared<DateTimeFieldModel>(id, isDateTime, field.required.value_or(false), basicsOf(field),
                                                      defaultWhenItApplies(field),
                                                      isDateTime ? FieldType::DateTimeField : FieldType::DateField);
    if (const json::object *prefill = prefillOf(id)) {
        const json::value *wanted = entry(prefill, "wantedValue");
        QString dateText;
        // An integer is read as milliseconds since the epoch and turned into ISO text in the
        // configured time zone, so that both forms share one formatter. 86400000 is midnight of 2
        // January 1970 in UTC.
        if (wanted && (wanted->is_int64() || wanted->is_uint64()))
            dateText = QDateTime::fromMSecsSinceEpoch(wanted->to_number<qint64>(), m_context.dates.timeZone())
                           .toString(Qt::ISODateWithMs);
        else if (wanted && wanted->is_string())
            dateText = ValueText::textOf(*wanted);
        const json::value *value = entry(prefill, "value");
        // The wanted date is preferred for display, and the text of "value" is used only when no
        // date text came out of it. The server value below stays in its original form, number or
        // string.
        model->selectFieldParam.value = !dateText.isEmpty() ? m_context.dates.formatCommonDate(dateText, isDateTime)
                                                            : (value ? ValueText::textOf(*value) : QString());
        model->setServerValue(wanted ? ServerValue(*wanted) : std::nullopt);
    }
    append(model);
}

// The editor needs plain text and a document. A string value serves as both, while an object
// supplies the text from "message" and the document's HTML from "markdownValue".
void FieldBuilders::markdownType(const SingleIssueField &field)
{
    const QString id = fieldIdOf(field);
    auto model = std::make_shared<MarkdownFieldModel>(id, field.name, defaultWhenItApplies(field),
                                                      field.required.value_or(false));
    if (const json::object *prefill = prefillOf(id)) {
        const json::value *value = entry(prefill, "value");
        QString html;
        if (value && value->is_string()) {
            model->text = ValueText::textOf(*value);
            html = model->text;
        } else if (value && value->is_object()) {
            model->text = textEntry(value, "message");
            html = textEntry(value, "markdownValue");
        }
        const HtmlSite site{m_context.session.isCloud(), m_context.session.baseUrl()};
        // Runs for every prefill, also with empty HTML when "value" is missing or of another type.
        model->document = HtmlToDeltaConverter::htmlToDelta(html, site, m_context.clock);
        const json::value *wanted = entry(prefill, "wantedValue");
        model->setServerValue(wanted ? ServerValue(*wanted) : std::nullopt);
    }
    append(model);
}

// The prefill is handed over whole, in whatever JSON type it has, and wins over the default. With
// neither, the model gets no starting value.
void FieldBuilders::cascadeSelectType(const SingleIssueField &field)
{
    const QString id = fieldIdOf(field);
    const json::value *prefill = m_prefill.if_contains(id.toStdString());
    std::optional<json::value> start;
    if (prefill)
        start = *prefill;
    else if (!field.defaultValue.is_null())
        start = field.defaultValue;
    append(std::make_shared<CascadeFieldModel>(std::move(start), id, field.required.value_or(false),
                                               basicsOf(field).items, field.name));
}

// Builds a single select for the first level and wraps it in the cascade model. The select and the
// wrapper share the same id, and the default and prefill go into the select.
void FieldBuilders::multiLevelCascadeType(const SingleIssueField &field)
{
    const QString id = fieldIdOf(field);
    SelectFieldSettings settings;
    settings.updateBlock = false;
    settings.isRequired = field.required.value_or(false);
    if (!isSchemaType(field, "project"))
        settings.defaultValue = defaultWhenItApplies(field);
    FieldBasics basics = basicsOf(field);
    basics.fieldType = FieldType::MultiLevelCascade;
    auto level = std::make_shared<SelectFieldModel>(id, std::move(basics), std::move(settings), m_context.session);
    if (!field.defaultValue.is_null() && !isSchemaType(field, "switch") && !isSchemaType(field, "project")) {
        const PickerItem defaultItem(field.defaultValue);
        level->setDisplayValue({DynamicItemBuilder::checkTypeAndReturnName(defaultItem),
                                DynamicItemBuilder::buildImageUrlBasedOnClassType(defaultItem,
                                                                                  m_context.session.baseUrl())});
        level->setServerValue(field.defaultValue);
    }
    if (const json::object *prefill = prefillOf(id)) {
        const json::value *value = entry(prefill, "value");
        QString shown;
        // Only the first entry of the list is shown: an object gives its "values" text, anything
        // else its own text. An empty list or another type shows nothing.
        if (value && value->is_array() && !value->get_array().empty()) {
            const json::value &first = value->get_array().front();
            shown = first.is_object() ? textEntry(&first, "values") : ValueText::textOf(first);
        }
        level->setDisplayValue({shown, imageEntry(prefill).value_or(QString())});
        const json::value *wanted = entry(prefill, "wantedValue");
        level->setServerValue(wanted ? ServerValue(*wanted) : std::nullopt);
    }
    append(std::make_shared<MultiLevelCascadeFieldModel>(id, field.name,
                                                         std::vector<std::shared_ptr<SelectFieldModel>>{level}));
}

void FieldBuilders::timeTrackingField(const SingleIssueField &field)
{
    // The schema isn't consulted here; a field without an id gets the fixed one, which is also its
    // prefill key.
    const QString id = field.fieldId && !field.fieldId->isEmpty() ? *field.fieldId : QStringLiteral("timetracking");
    const json::value *prefill = m_prefill.if_contains(id.toStdString());
    append(std::make_shared<TimeTrackingModel>(prefill ? std::optional(*prefill) : std::nullopt, id,
                                               field.name.value_or(QStringLiteral("Time Tracking")),
                                               m_context.session.isCloud()));
}

// Neither a default nor a prefill is read, so the model is given only its id, options and required
// flag.
void FieldBuilders::buildAttachmentField(const SingleIssueField &field)
{
    append(std::make_shared<AttachmentFieldModel>(fieldIdOf(field), basicsOf(field), field.required.value_or(false)));
}

// The field is taken by value because the coroutine changes its default and still reads it after
// the wait, when a caller's reference might be gone.
QCoro::Task<> FieldBuilders::issueLinksField(SingleIssueField field)
{
    m_context.analytics.logEvent(QStringLiteral("linkedIssuesCreatePageField"));
    const json::value *preset = m_prefill.if_contains("createLinkedIssue");
    // The preset issue is stored under its own key, not the field's id, and becomes a list of one.
    // Without a preset the metadata's default is dropped.
    field.defaultValue = preset ? json::value(json::array{*preset}) : json::value(nullptr);
    LinkedIssueIntegration integration(field, m_context.session, m_context.issueLinks);
    co_await integration.buildFields();
    const QString id = field.fieldId && !field.fieldId->isEmpty() ? *field.fieldId : textEntry(&field.schema(), "system");
    const std::optional<QString> presetKey = preset ? std::optional(ValueText::textOf(*preset)) : std::nullopt;
    // Appended only after the wait, so the model's place in the list depends on what was added
    // meanwhile. A caller that needs a fixed order has to await this before building the next
    // field.
    append(std::make_shared<LinkedIssueFieldModel>(presetKey, id, integration.linkTypeModel, integration.issuesModel));
}
