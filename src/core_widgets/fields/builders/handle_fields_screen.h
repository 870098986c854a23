#pragma once

#include "core_widgets/fields/builders/field_builders.h"

#include "model/element_connect/configuration_model.h"
#include "model/field_meta/screen_meta_response.h"
#include "model/screen_order/screen_field_order_response.h"

#include <QHash>
#include <optional>

#include <QCoroTask>

/// What one form build is made with.
struct FieldsScreenInput
{
    /// The create or edit metadata; the first project's first issue type is used.
    model::field_meta::ScreenMetaResponsePtr createMeta;
    /// The issue's current values by field id (edit and transition).
    boost::json::object prefillValues;
    bool isSubTask = false;
    /// Data Center 9 and later list the metadata fields in a paged "values" list.
    bool isVersion9OrUp = false;
    QString issueTypeId;
    std::optional<model::screen_order::ScreenFieldOrderResponse> fieldOrder;
    /// The transition screen's order, whose entries the add-on fields read first.
    std::optional<model::screen_order::ScreenFieldOrderResponse> transitionFieldOrderResponse;
    QString projectId;
    QString projectKey;
    ScreensEnum screensType = ScreensEnum::CreateScreen;
    /// The create form shows its own request-type choice.
    bool hasRequestTypes = false;
    /// The edit form's AI description step, handed back with the built list.
    std::function<void()> onAiEditDescription;
};

/// Turns a project's and issue type's field metadata into the ordered field
/// models of a form and hands them to the form in one event.
class HandleFieldsScreen
{
public:
    HandleFieldsScreen(FieldsScreenInput input, FieldContext context);
    ~HandleFieldsScreen();
    HandleFieldsScreen(const HandleFieldsScreen &) = delete;
    HandleFieldsScreen &operator=(const HandleFieldsScreen &) = delete;

    /// Builds the whole list once, in the screen's order when one is known,
    /// one field after the other, kFieldsPerSlice fields on each turn of the
    /// event loop.
    QCoro::Task<> showScreenFields();

    static constexpr int kFieldsPerSlice = 100;
    /// Up to this many entries of the metadata are read on the form's own turn: reading one in
    /// place takes about a microsecond, a worker's round trip more than a few hundred of them.
    static constexpr int kFieldsReadInline = 1000;

    /// The models built so far, in build order.
    const FieldModels &fieldModels() const { return m_fieldModels; }

private:
    using Builder = std::function<void(HandleFieldsScreen &, const model::field_meta::SingleIssueField &)>;
    /// The builder of each schema key; keys not listed build nothing.
    static const QHash<QString, Builder> &dispatchTable();

    /// Reads the location configuration; when it is on, the location fields
    /// are made and the service is asked for without waiting.
    QCoro::Task<> prepareLocationFields();
    QCoro::Task<> getJiraFields(QList<model::screen_order::Fields> sortedFields,
                                QList<model::screen_order::SortedTabs> sortedTabs);
    QCoro::Task<QList<model::field_meta::SingleIssueField>> metadataFields() const;
    /// The linked-issues field a form opened to make a linked issue starts with.
    model::field_meta::SingleIssueField linkedIssuePresetField() const;
    QCoro::Task<> getField(model::field_meta::SingleIssueField field);
    QCoro::Task<> buildFields(model::field_meta::SingleIssueField field);
    enum class AddOnKind {
        None,
        VlinksSingle,
        VlinksMulti,
        AssetsCloud,
        AssetsReferenceMulti,
        /// Data Center objects searched under "default" or "reference".
        AssetsObject,
        /// Data Center objects searched under "deprecated".
        AssetsDeprecatedObject,
    };
    static const QHash<QString, AddOnKind> &addOnKinds();
    static bool isElementConnectKind(const QString &schemaKey);
    /// Fetches the edit configurations of the metadata's Elements Connect fields.
    QCoro::Task<> loadElementConnectConfigurations(const QList<model::field_meta::SingleIssueField> &fields);
    /// A field of one of the Assets and vLinks kinds.
    QCoro::Task<> buildAddOnField(model::field_meta::SingleIssueField field, AddOnKind kind);
    /// The edit HTML of the field's entry in the transition order, else in the screen order.
    std::optional<QString> orderEntryHtml(const QString &fieldId) const;
    void appendBuilt(FieldModelPtr model);
    QString baseUrl() const;
    /// The group picker for the form's project and issue type.
    QString groupPickerUrl(const std::optional<QString> &fieldId) const;

    FieldsScreenInput m_input;
    FieldContext m_context;
    FieldModels m_fieldModels;
    FieldBuilders m_builders;
    /// The Elements Connect edit configurations by field id.
    QHash<QString, model::element_connect::ConfigurationModel> m_elementConnectConfigurations;
    /// Outlives the build through the location models' actions.
    std::shared_ptr<LocationFields> m_locationFields;
};
