#pragma once

#include "core/bloc/bloc.h"
#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "network/extensions/assets/asset_endpoints.h"
#include "screens/asset_management/object_create_screen/object_create_body.h"
#include "screens/asset_management/object_create_screen/object_create_event.h"
#include "screens/asset_management/object_create_screen/object_create_fields.h"
#include "screens/asset_management/object_create_screen/object_create_state.h"

#include <QHash>

#include <functional>
#include <memory>

class ApiService;
class SelectFieldModel;

/// What the Assets form's component works with.
struct ObjectCreateBlocServices
{
    ApiService &api;
    AssetOrigins origins;
    std::function<FieldContext()> fieldContext;
    object_create::Translate text;
};

/// The Assets form that creates an object or edits one: the workspace's schemas, the
/// schema's types, the type's editable attributes as fields (the current values as
/// defaults when editing), the checks, and the create or edit request, one at a time.
/// A newer choice of schema or type drops the older one's late answers. One per form.
class ObjectCreateBloc : public Bloc<ObjectCreateEvent, ObjectCreateState>, public FormHost
{
public:
    explicit ObjectCreateBloc(ObjectCreateBlocServices services);

    bool isEdit() const { return m_isEdit; }
    /// The fields in the order the form shows them: in create mode the schema and type first.
    FieldModels shownFields() const;

    void fieldsBuilt(ScreensEnum, FieldModels, const QList<model::screen_order::SortedTabs> &,
                     std::function<void()>) override {}
    /// A shown field's view changed it; the position is the one in shownFields().
    void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model) override;
    FieldModels formModels(ScreensEnum screen) const override;
    void rebuildFields(ScreensEnum, FieldModels) override {}

protected:
    ~ObjectCreateBloc() override = default;

    QCoro::Task<> onEvent(ObjectCreateEvent event) override;

private:
    QCoro::Task<> getSchemas(object_create::GetSchemas event);
    QCoro::Task<> getObjectTypes(model::assets::ObjectSchema schema);
    QCoro::Task<> getAttributes(model::assets::SchemaObjecttype objectType);
    void updateField(int index, FieldModelPtr model);
    void clearFields(bool clearValues);
    QCoro::Task<> send();
    /// Emits the form as it stands (with the outcome of a send, once).
    void publish(std::optional<object_create::SendOutcome> outcome = std::nullopt);
    void failed(const QString &message);
    void chooseSchema(const ServerValue &value);
    void chooseType(const ServerValue &value);
    std::shared_ptr<SelectFieldModel> topField(const QString &id, const QString &labelKey, const QString &label,
                                               boost::json::array items, FieldValueTypeEnum kind);
    object_create::SearchSite searchSite() const;

    ObjectCreateBlocServices m_services;
    QString m_workspaceId;
    bool m_isEdit = false;
    std::optional<model::assets::AssetObject> m_object;
    QHash<QString, model::assets::details::Attributes> m_currentValues;
    QList<model::assets::ObjectSchema> m_schemas;
    std::optional<model::assets::ObjectSchema> m_schema;
    std::optional<model::assets::SchemaObjecttype> m_objectType;
    QHash<QString, model::assets::ObjectSchemaAttribute> m_attributes;
    /// Each attribute field's values as it was built, for an edit to send only changes.
    QHash<QString, boost::json::array> m_loaded;
    std::shared_ptr<SelectFieldModel> m_schemaField;
    std::shared_ptr<SelectFieldModel> m_typeField;
    FieldModels m_topFields;
    FieldModels m_attributeFields;
    /// Loads of types and attributes, and a send, under way.
    int m_busy = 0;
    bool m_sending = false;
    /// Bumped by every start, schema choice and type choice: an older answer finds it moved on.
    quint64 m_form = 0;
    quint64 m_typesChoice = 0;
    quint64 m_attributesChoice = 0;
    quint64 m_serial = 0;
};
