/*
 * Drives the form that creates or edits an Assets object, in a chain where the schema decides the
 * object types and the type decides the attribute fields. Each step loads in a coroutine and shows
 * its result through publish; choosing another schema or type throws away what depended on the old
 * one. Because answers can arrive late, m_form marks the current form and the two choice counters
 * mark the current load, and each load compares them after its await. m_busy counts the requests
 * under way, and send turns the fields into a body and reports an outcome.
 */
#include "screens/asset_management/object_create_screen/object_create_bloc.h"

#include "core_widgets/fields/configs/date_field_state.h"
#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "network/app_service/api_service.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/object_create_screen/object_create_fields.h"
#include "screens/asset_management/object_details_screen/failure_text.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace object_create;
using model::assets::ObjectSchema;
using model::assets::SchemaObjecttype;

namespace {

// The texts of the "errors" map of a refusing answer, joined; empty when it has none.
QString errorsOf(const std::optional<boost::json::value> &answer)
{
    QStringList texts;
    const boost::json::object *body = answer ? answer->if_object() : nullptr;
    const boost::json::value *errors = body ? body->if_contains("errors") : nullptr;
    if (errors && errors->is_object()) {
        for (const auto &entry : errors->get_object()) {
            // Entries that are not text or are empty are skipped: {"errors": {"a": "Required",
            // "b": ""}} gives "Required".
            if (entry.value().is_string() && !entry.value().get_string().empty())
                texts << QString::fromStdString(std::string(entry.value().get_string()));
        }
    }
    return texts.join(QStringLiteral(", "));
}

// Reads the message of a failed request as a JSON body. The error code form of parse keeps plain
// text from throwing; such a message gives none.
std::optional<boost::json::value> parsedMessage(const QString &message)
{
    boost::system::error_code failed;
    boost::json::value body = boost::json::parse(message.toStdString(), failed);
    return failed ? std::nullopt : std::optional(std::move(body));
}

// A cleared field, or a value without an "id", counts as no choice; chooseSchema and chooseType
// then reset instead of loading.
bool chosen(const ServerValue &value)
{
    return value && value->is_object() && value->get_object().contains("id");
}

// Only 200 and 201 count, so another status is reported as a failure even when the request itself
// raised no error.
bool succeeded(const Result<ApiResponse> &answer)
{
    return !answer.isError() && (answer.value().statusCode == 200 || answer.value().statusCode == 201);
}

} // namespace

ObjectCreateBloc::ObjectCreateBloc(ObjectCreateBlocServices services)
    : Bloc(ObjectCreateInitial{})
    , m_services(std::move(services))
{
}

QCoro::Task<> ObjectCreateBloc::onEvent(ObjectCreateEvent event)
{
    // The last branch takes whatever the five tests above did not match as the request to send, so
    // a new kind of event needs a branch of its own before it.
    if (auto *start = std::get_if<GetSchemas>(&event))
        co_await getSchemas(std::move(*start));
    else if (auto *types = std::get_if<GetObjectTypes>(&event))
        co_await getObjectTypes(std::move(types->schema));
    else if (auto *attributes = std::get_if<GetObjectTypeAttributes>(&event))
        co_await getAttributes(std::move(attributes->objectType));
    else if (auto *update = std::get_if<UpdateObjectCreateField>(&event))
        updateField(update->index, std::move(update->model));
    else if (auto *clear = std::get_if<ClearFields>(&event))
        clearFields(clear->clearValues);
    else
        co_await send();
}

// The order here sets the indexes the views report back: schema, type, then attributes when
// creating, attributes alone when editing. fieldUpdated undoes the same offset, so the two must
// change together.
FieldModels ObjectCreateBloc::shownFields() const
{
    FieldModels shown = m_isEdit ? FieldModels() : m_topFields;
    shown.insert(shown.end(), m_attributeFields.begin(), m_attributeFields.end());
    return shown;
}

void ObjectCreateBloc::fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model)
{
    if (screen != ScreensEnum::ObjectCreateScreen)
        return;
    // The views count the shown top fields too; the schema and type report through their rules.
    const int attribute = index - (m_isEdit ? 0 : int(m_topFields.size()));
    // With both top fields shown, index 3 becomes attribute 1, while index 1 becomes -1 and is
    // dropped. In an edit, index 3 stays 3.
    if (attribute >= 0)
        add(UpdateObjectCreateField{attribute, std::move(model)});
}

FieldModels ObjectCreateBloc::formModels(ScreensEnum screen) const
{
    return screen == ScreensEnum::ObjectCreateScreen ? shownFields() : FieldModels();
}

// Reads the account, workspace and schema as they are at the call, so getAttributes asks for it
// only after its answer has arrived and passed the checks. Without an account the site counts as
// not cloud.
SearchSite ObjectCreateBloc::searchSite() const
{
    const std::optional<ApiAccount> account = m_services.api.currentAccount();
    return SearchSite{m_services.api.currentBaseUrl(),
                      account && account->isCloud,
                      account ? account->authenticationType : QString(),
                      m_services.origins,
                      m_workspaceId,
                      m_schema ? m_schema->id.value_or(QString()) : QString()};
}

// Emits the form as it stands now. The serial rises only with a new outcome, so the same refusal
// twice in a row carries two different numbers, while a plain refresh repeats the previous outcome
// under its old number. Coming from a loading or error state there is no previous outcome to
// repeat.
void ObjectCreateBloc::publish(std::optional<SendOutcome> outcome)
{
    if (outcome)
        ++m_serial;
    const auto *shown = std::get_if<ObjectCreateLoaded>(&state());
    emit(ObjectCreateLoaded{m_topFields, m_attributeFields, m_busy > 0,
                            outcome ? outcome : (shown ? shown->outcome : std::nullopt), m_serial});
}

// Replaces the loaded state, so send does nothing until a later publish brings the form back.
void ObjectCreateBloc::failed(const QString &message)
{
    emit(ObjectCreateLoadingError{message});
}

// Builds the schema or the type field. Both are required and search their items locally; kind
// decides whether a new value goes to chooseSchema or to chooseType.
std::shared_ptr<SelectFieldModel> ObjectCreateBloc::topField(const QString &id, const QString &labelKey,
                                                            const QString &label, boost::json::array items,
                                                            FieldValueTypeEnum kind)
{
    SelectFieldSettings settings;
    settings.isRequired = true;
    settings.isLocalSearch = true;
    settings.updateBlock = false;
    settings.valueType = kind;
    // The emitted states share the field, so it can outlive the bloc; the guarded pointer turns a
    // late callback into a no-op.
    const QPointer<ObjectCreateBloc> self(this);
    settings.onSetServerValue = [self, kind](const ServerValue &value) {
        if (!self)
            return;
        if (kind == FieldValueTypeEnum::ObjectSchema)
            self->chooseSchema(value);
        else
            self->chooseType(value);
    };
    auto field = std::make_shared<SelectFieldModel>(
        id, FieldBasics::labelled(m_services.text(labelKey, label), std::move(items)), std::move(settings),
        m_services.fieldContext().session);
    field->screensType = ScreensEnum::ObjectCreateScreen;
    return field;
}

// Starts the form afresh and loads the schemas. When the event brings a schema, and perhaps a
// type, the same coroutine goes on through getObjectTypes and getAttributes, so a preset form
// fills itself without further events.
QCoro::Task<> ObjectCreateBloc::getSchemas(GetSchemas event)
{
    // A new start: whatever an older one still waits for lands nowhere.
    const quint64 form = ++m_form;
    ++m_typesChoice;
    ++m_attributesChoice;
    // Zero is right even with requests still waiting: their coroutines see the changed m_form and
    // return before lowering the count.
    m_busy = 0;
    emit(ObjectCreateLoading{});
    m_object = std::move(event.object);
    m_isEdit = event.isEdit;
    m_currentValues.clear();
    for (const model::assets::details::Attributes &current : event.attributeValues) {
        // The id inside the nested attribute wins over the flat one; a value with neither is left
        // out, as no field could be matched to it.
        const std::optional<QString> id =
            current.objectTypeAttribute && current.objectTypeAttribute->id ? current.objectTypeAttribute->id
                                                                           : current.objectTypeAttributeId;
        if (id)
            m_currentValues.insert(*id, current);
    }
    m_workspaceId = std::move(event.workspaceId);
    m_topFields.clear();
    m_attributeFields.clear();
    m_loaded.clear();
    m_schema = std::move(event.schema);
    m_objectType = std::move(event.objectType);

    AssetApiCalls calls(m_services.api, m_services.origins);
    const Result<QList<ObjectSchema>> schemas = co_await calls.getListOfObjectSchemas(QStringLiteral("ObjectCreateBloc"), m_workspaceId);
    // A newer start has already reset the members, so writing this answer would mix two forms.
    if (form != m_form)
        co_return;
    if (schemas.isError()) {
        failed(failureText(schemas.error()));
        co_return;
    }
    m_schemas = schemas.value();
    boost::json::array items;
    for (const ObjectSchema &schema : m_schemas)
        items.push_back(boost::json::parse(schema.toJson().toStdString()));
    m_schemaField = topField(QStringLiteral("schema"), QStringLiteral("schema"), QStringLiteral("Schema"), std::move(items),
                             FieldValueTypeEnum::ObjectSchema);
    // A schema known only by its id, as schemaWithId makes them, is swapped for the listed one so
    // that the field can show a name. One that is not in the list keeps only its id.
    if (m_schema && m_schema->id && !m_schema->name)
        m_schema = asset_pages::schemaWithId(m_schemas, m_schema->id);
    if (m_schema) {
        m_schemaField->setDisplayValue(SelectFieldParam{m_schema->name.value_or(QString()), QString()});
        m_schemaField->setServerValue(boost::json::parse(m_schema->toJson().toStdString()));
    }
    m_topFields = {m_schemaField};
    publish();
    if (m_schema)
        co_await getObjectTypes(*m_schema);
}

// Loads the types of a schema and adds the type field below the schema field. It is reached from
// getSchemas for a preset schema and through an event after chooseSchema.
QCoro::Task<> ObjectCreateBloc::getObjectTypes(ObjectSchema schema)
{
    const quint64 form = m_form;
    // Taking a new number makes an earlier load still waiting out of date. If two loads overlap,
    // m_busy reaches 2 and each answer lowers it by one, so progress ends with the last.
    const quint64 choice = ++m_typesChoice;
    ++m_busy;
    publish();
    AssetApiCalls calls(m_services.api, m_services.origins);
    const auto types = co_await calls.getObjectTypesExecludesAbstracts(schema.id.value_or(QString()), m_workspaceId);
    // Returns without lowering m_busy, because the newer form has set it back to zero.
    if (form != m_form)
        co_return;
    --m_busy;
    if (choice != m_typesChoice) {
        // A newer choice took over; only the progress it counted ends here.
        publish();
        co_return;
    }
    if (types.isError()) {
        failed(failureText(types.error()));
        co_return;
    }
    boost::json::array items;
    for (const SchemaObjecttype &type : types.value().value_or(QList<SchemaObjecttype>()))
        items.push_back(type.toJson());
    m_typeField = topField(QStringLiteral("objectType"), QStringLiteral("objectType"), QStringLiteral("Object Type"),
                           std::move(items), FieldValueTypeEnum::ObjectType);
    // A type is preset only when the form was opened with one: chooseSchema clears it, so the
    // types of another schema start without a choice.
    if (m_objectType) {
        const QString icon = m_objectType->icon ? m_objectType->icon->url48.value_or(QString()) : QString();
        m_typeField->setDisplayValue(SelectFieldParam{m_objectType->name.value_or(QString()), icon});
        m_typeField->setServerValue(boost::json::value(m_objectType->toJson()));
    }
    // The schema stays first and the type second; updateField relies on these places.
    m_topFields = {m_schemaField, m_typeField};
    publish();
    if (m_objectType)
        co_await getAttributes(*m_objectType);
}

// Loads the editable attributes of a type and builds one field for each that fieldFor can show,
// filled from the object's current values in an edit.
QCoro::Task<> ObjectCreateBloc::getAttributes(SchemaObjecttype objectType)
{
    const quint64 form = m_form;
    const quint64 choice = ++m_attributesChoice;
    ++m_busy;
    publish();
    AssetApiCalls calls(m_services.api, m_services.origins);
    const auto attributes = co_await calls.getObjectTypeAttributesOnlyEditable(objectType.id.value_or(QString()), m_workspaceId);
    if (form != m_form)
        co_return;
    --m_busy;
    if (choice != m_attributesChoice) {
        // A newer choice took over; only the progress it counted ends here.
        publish();
        co_return;
    }
    if (attributes.isError()) {
        failed(failureText(attributes.error()));
        co_return;
    }
    const FieldContext context = m_services.fieldContext();
    const SearchSite site = searchSite();
    m_attributes.clear();
    m_attributeFields.clear();
    m_loaded.clear();
    for (const model::assets::ObjectSchemaAttribute &attribute : attributes.value().value_or(QList<model::assets::ObjectSchemaAttribute>())) {
        const QString id = attribute.id.value_or(QString());
        // Recorded before the field is made, so m_attributes also holds the attributes that get no
        // field.
        m_attributes.insert(id, attribute);
        const auto current = m_currentValues.constFind(id);
        const bool prefilled = m_isEdit && current != m_currentValues.cend();
        FieldModelPtr field = fieldFor(attribute, prefilled ? &*current : nullptr, site, context.session);
        if (!field)
            continue;
        field->screensType = ScreensEnum::ObjectCreateScreen;
        // The defaults as the views will start them, so that what the form opened with is known.
        if (auto *multi = dynamic_cast<MultiSelectFieldModel *>(field.get()))
            MultiSelectValueRule::start(*multi, context.session.isCloud());
        else if (auto *date = dynamic_cast<DateTimeFieldModel *>(field.get()))
            DateFieldState::applyDefault(*date, context.dates);
        // Must follow the defaults above, or a default would be missing from the opening values
        // that send passes to buildBody. A field for which valuesOf gives nothing has no entry.
        if (const std::optional<boost::json::array> values = valuesOf(*field))
            m_loaded.insert(id, *values);
        m_attributeFields.push_back(std::move(field));
    }
    publish();
}

void ObjectCreateBloc::chooseSchema(const ServerValue &value)
{
    // Another schema's types differ: the chosen type and its fields go with the old schema.
    ++m_typesChoice;
    // Raised here and not only when the new load begins, so an answer arriving in between is
    // already out of date.
    ++m_attributesChoice;
    m_objectType.reset();
    m_typeField.reset();
    m_attributeFields.clear();
    m_loaded.clear();
    m_topFields = {m_schemaField};
    if (!chosen(value)) {
        m_schema.reset();
        publish();
        return;
    }
    m_schema = ObjectSchema::fromMap(*value);
    publish();
    // The load goes through an event because this runs inside a field's plain callback, which
    // cannot await it.
    add(GetObjectTypes{*m_schema});
}

// The schema and the list of types stay; only the attribute fields depend on the type. A waiting
// attribute load becomes out of date at once and then does no more than lower m_busy.
void ObjectCreateBloc::chooseType(const ServerValue &value)
{
    ++m_attributesChoice;
    m_attributeFields.clear();
    m_loaded.clear();
    if (!chosen(value)) {
        m_objectType.reset();
        publish();
        return;
    }
    m_objectType = SchemaObjecttype::fromJson(*value);
    publish();
    add(GetObjectTypeAttributes{*m_objectType});
}

// Counts attributes from 0, with -1 for the schema field and -2 for the type field, which must
// exist. An index outside these changes nothing and emits nothing.
void ObjectCreateBloc::updateField(int index, FieldModelPtr model)
{
    if (index >= 0 && std::size_t(index) < m_attributeFields.size())
        m_attributeFields[std::size_t(index)] = std::move(model);
    else if (index == -1 && !m_topFields.empty())
        m_topFields[0] = std::move(model);
    else if (index == -2 && m_topFields.size() == 2)
        m_topFields[1] = std::move(model);
    else
        return;
    publish();
}

void ObjectCreateBloc::clearFields(bool clearValues)
{
    // Clearing values keeps the fields and leaves m_loaded alone, so buildBody still gets what the
    // form opened with. Otherwise the fields go too, and their opening values with them.
    if (clearValues) {
        for (const FieldModelPtr &field : m_attributeFields)
            field->clearValue();
    } else {
        m_attributeFields.clear();
        m_loaded.clear();
    }
    publish();
}

// Checks the form, sends it as an edit or a creation, and publishes exactly one outcome for each
// request. Problems found by buildBody are published before any request is made.
QCoro::Task<> ObjectCreateBloc::send()
{
    // One request at a time, and only from a loaded form with a type chosen; a second tap while
    // the first is waiting ends here.
    if (m_sending || !m_objectType || !std::holds_alternative<ObjectCreateLoaded>(state()))
        co_return;
    const Sending sending =
        buildBody(m_objectType->id.value_or(QString()), m_attributeFields, m_attributes, m_loaded, m_isEdit, m_services.text);
    if (!sending.problems.isEmpty()) {
        publish(SendOutcome{SendOutcome::Kind::Problems, sending.problems.join(QStringLiteral(", ")), std::nullopt, {}, {}});
        co_return;
    }
    m_sending = true;
    const quint64 form = m_form;
    ++m_busy;
    publish();
    AssetApiCalls calls(m_services.api, m_services.origins);
    const Result<ApiResponse> answer = m_isEdit
        ? co_await calls.editObject(m_object ? m_object->id.value_or(QString()) : QString(), sending.body, m_workspaceId)
        : co_await calls.createObject(sending.body, m_workspaceId);
    // Lowered whatever form is current, since getSchemas does not reset it; otherwise a form
    // opened during the request could never send.
    m_sending = false;
    // A newer form has put m_busy back to zero, and lowering it again would make it -1 and hide
    // the progress of the next load.
    if (form == m_form)
        --m_busy;
    // A refusal may come as an error with the body in its message, or as an answer with another
    // status and its JSON; both end in data, so errorsOf reads them alike.
    const std::optional<boost::json::value> data =
        answer.isError() ? parsedMessage(answer.error().message) : answer.value().json;
    if (m_isEdit) {
        if (succeeded(answer)) {
            publish(SendOutcome{SendOutcome::Kind::Edited, m_services.text(QStringLiteral("objectEditedSuccessfully"),
                                                                            QStringLiteral("Object edited successfully")),
                                std::nullopt, {}, {}});
            co_return;
        }
        // The edit stays for the person to mend what the site refused.
        const QString refused = errorsOf(data);
        publish(SendOutcome{SendOutcome::Kind::Failed,
                            refused.isEmpty() ? m_services.text(QStringLiteral("cannotEditObject"), QStringLiteral("Cannot Edit object"))
                                              : refused,
                            std::nullopt, {}, {}});
        co_return;
    }
    // As in an edit, the site's own texts are preferred and the general one is used only when
    // there are none. The fields keep their values for another try.
    if (!succeeded(answer)) {
        const QString refused = errorsOf(data);
        publish(SendOutcome{SendOutcome::Kind::Failed,
                            refused.isEmpty() ? m_services.text(QStringLiteral("createObjectError"), QStringLiteral("Cannot create object"))
                                              : refused,
                            std::nullopt, {}, {}});
        co_return;
    }
    // After a creation the fields are emptied but stay, with schema and type still chosen, ready
    // for another object of the same type.
    for (const FieldModelPtr &field : m_attributeFields)
        field->clearValue();
    const bool cloud = m_services.fieldContext().session.isCloud();
    model::assets::AssetObject made;
    QString workspace;
    try {
        if (data && data->is_object())
            made = model::assets::AssetObject::fromJson(*data);
    } catch (const std::exception &) {
        // An answer that is no object opens nothing more than its empty record.
    }
    // Only a cloud site gets a workspace here: the form's own if it has one, else the one the new
    // object names. Elsewhere it stays empty.
    if (cloud)
        workspace = !m_workspaceId.isEmpty() ? m_workspaceId : made.workspaceId.value_or(QString());
    publish(SendOutcome{SendOutcome::Kind::Created, QString(), made, m_schema.value_or(ObjectSchema()), workspace});
}
