#pragma once

#include "core/bloc/bloc.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "model/field_meta/screen_meta_response.h"
#include "model/project_picker/project_meta_data.h"
#include "model/screen_order/screen_field_order_response.h"
#include "screens/create_screen/bloc/create_roads.h"
#include "screens/create_screen/bloc/create_screen_event.h"
#include "screens/create_screen/bloc/create_screen_state.h"
#include "screens/create_screen/bloc/quick_create_groups.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

struct CreateScreenServices;

/// The create form: loads the projects and issue types the account can
/// create in (by the site's kind and version), builds the chosen type's form
/// through the field system, carries values over between forms, checks and
/// sends the issue or service-desk request and runs its follow-ups (links,
/// uploads, the recent item, the success dialog).
///
/// A start and each form load take a generation: answers of a superseded
/// start or load change nothing. One create runs at a time.
class CreateScreenBloc : public Bloc<CreateScreenEvent, CreateScreenState>, public FormHost
{
public:
    explicit CreateScreenBloc(CreateScreenServices &services);

    /// Flags the screen reads when it draws; no state is emitted for them alone.
    bool showStackLoader() const { return m_showStackLoader; }
    /// The chosen type's form was built and holds no field the screen can draw.
    bool formHasNoFields() const { return m_builtEmpty && m_fieldsSection.empty(); }
    bool showLinearProgress() const { return m_showLinearProgress; }
    bool hasRequestTypeField() const { return m_hasRequestTypeField; }
    bool isSubTask() const { return m_isSubTask; }
    bool uploadsFailed() const { return m_uploadsFailed; }
    std::optional<QString> projectId() const { return m_projectId; }
    std::optional<QString> issueTypeId() const { return m_issueTypeId; }
    QString createdIssueKey() const { return m_createdIssueKey; }
    QString createdIssueId() const { return m_createdIssueId; }
    const QList<model::screen_order::SortedTabs> &tabs() const { return m_tabs; }
    /// The descriptions in the edit HTML of the form's field order, by field id.
    const QHash<QString, QString> &fieldDescriptions() const { return m_fieldDescriptions; }
    const QList<model::project_picker::ProjectMetaData> &projects() const { return m_projects; }
    const std::optional<QStringList> &projectSections() const { return m_projectSections; }
    /// The linked-issue key of the running form.
    std::optional<QString> linkedIssueKey() const { return m_linkedIssueKey; }

    // The field system's form host while the create screen is shown.
    void fieldsBuilt(ScreensEnum screen, FieldModels models, const QList<model::screen_order::SortedTabs> &sortedTabs,
                     std::function<void()> onAiEditDescription) override;
    void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model) override;
    FieldModels formModels(ScreensEnum screen) const override;
    void rebuildFields(ScreensEnum screen, FieldModels models) override;
    void retryFailedUploads(ScreensEnum screen, std::shared_ptr<AttachmentFieldModel> field) override;

protected:
    ~CreateScreenBloc() override;

    QCoro::Task<> onEvent(CreateScreenEvent event) override;

private:
    class BuildHost;
    struct FormAsk;
    struct FormAhead;
    struct FormAsked;
    struct TypesAhead;
    struct ProjectsAhead;
    /// The road a start of an account took, for the next start of the same account.
    struct RoadTaken
    {
        QString account;
        CreateRoads::Road road;
    };
    enum class RequestTypeFollow { AlwaysReload, OnlyInRequestMode };

    void initCall();
    QCoro::Task<> getProjectsFromServer(GetProjectsFromServer event);
    QCoro::Task<> loadProjects(quint64 start, std::shared_ptr<ProjectsAhead> ahead);
    /// The road the account took on its last start, asked beside the version; none when no start
    /// of this account has read its version yet, or when a wrong guess would cost the site dearly.
    std::shared_ptr<ProjectsAhead> askProjectsAhead();
    /// The road's project list and groups asked at once, and the stored project's types with them;
    /// `early` is the stored type's form when it is asked already.
    std::shared_ptr<ProjectsAhead> askProjects(const CreateRoads::Road &road, std::shared_ptr<FormAhead> early);
    /// The project groups of the quick-create form's edit HTML, when it came.
    void readQuickCreateGroups(const std::optional<QString> &html);
    QCoro::Task<> readCloudTypes(quint64 start);
    /// The stored project's issue types, asked beside the project list when its id is known
    /// already (a sub-task's parent project, or the last list of the same account); none else.
    /// The stored type's form follows them unless `early` asked it alike already.
    std::shared_ptr<TypesAhead> askTypesAhead(const CreateRoads::Road &road, std::shared_ptr<FormAhead> early);
    /// A plain form's two answers asked now, for the load that asks alike.
    std::shared_ptr<FormAhead> askForm(const FormAsk &ask);
    /// The active account as the remembered list names it (its site and sign-in).
    QString accountOfList() const;
    /// Keeps the listed projects' ids by key for the next start of this account.
    void rememberListedIds();
    QCoro::Task<> buildProjectsAndIssueFields(quint64 start, std::shared_ptr<TypesAhead> ahead,
                                              std::shared_ptr<FormAhead> formAhead);
    QCoro::Task<> projectFieldTap(model::project_picker::ProjectMetaData project);
    void setIssueFieldItems(const QList<model::project_picker::Issuetypes> &types);
    void issueFieldTap(const model::project_picker::Issuetypes &type);
    void useRequestTypeFields(bool on);
    void buildFields(BuildFields event);
    QCoro::Task<> updateField(UpdateField event);
    QCoro::Task<> onCreateIssue();
    QCoro::Task<> retryUploads();
    void createAnother();

    /// Loads the form of the type in the current or given mode; a newer load supersedes it. A form
    /// asked ahead that asked alike gives its answers in place of asking again.
    void startFormLoad(QString issueTypeId, QString projectId, QString projectKey, bool requestMode,
                       std::shared_ptr<FormAhead> ahead = nullptr);
    QCoro::Task<> getCreateScreenFields(QString issueTypeId, QString projectId, QString projectKey, bool requestMode,
                                        quint64 load, std::shared_ptr<FormAhead> ahead);
    QCoro::Task<QList<model::project_picker::Issuetypes>> projectIssueTypes(QString projectId);

    std::shared_ptr<SelectFieldModel> selectField(QString fieldId, QString label, QString hint);
    void showItem(SelectFieldModel &field, const QString &name, const QString &icon);
    void resetDisplayItem(SelectFieldModel &field);
    void showProject(const model::project_picker::ProjectMetaData &project);
    void showIssueType(const model::project_picker::Issuetypes &type);
    void setIssueTypesLoading(bool loading);
    void giveIssueTypeItems(const QList<model::project_picker::Issuetypes> &types);
    void buildRequestTypeField(RequestTypeFollow follow);
    void preselectRequestType(const QString &issueTypeId);
    void requestTypeChosen(const ServerValue &value, RequestTypeFollow follow);
    void dropRequestTypeSelector();
    std::optional<model::project_picker::ProjectMetaData> projectFor(const QString &idOrKey, bool byId) const;
    QString projectKey() const;
    QString projectTypeOf(const QString &projectId) const;
    /// The kept lists as a fresh loaded state.
    void emitLoaded();
    /// The current loaded state again with these members replaced.
    void emitLoadedCopy(std::optional<FieldModels> fields, std::optional<FieldModels> first,
                        std::optional<bool> requestMode);
    void fail(const QString &key, const QString &english, const QString &error);
    QString text(const QString &key, const QString &english) const;
    void recordError(const QString &error);

    // Sending and follow-ups.
    QCoro::Task<> createIssue(boost::json::object body, std::optional<int> attachmentIndex, bool isRequest,
                              std::optional<boost::json::value> linkedIssues);
    QCoro::Task<int> linkIssues(boost::json::value linkedIssues);
    QCoro::Task<> uploadAttachments(int fieldIndex, bool failedOnly);
    QCoro::Task<> storeRecentItem();
    QCoro::Task<> showSuccess(QString linksNote);
    int attachmentIndex() const;
    /// The attachment field's files that the new issue holds.
    QStringList uploadedFiles() const;
    /// The id of the create metadata's service-desk request-type field.
    std::optional<QString> requestTypeFieldInMeta() const;

    CreateScreenServices &m_services;
    quint64 m_start = 0;
    quint64 m_formLoad = 0;
    std::unique_ptr<BuildHost> m_buildHost;

    QList<model::project_picker::ProjectMetaData> m_projects;
    std::optional<QStringList> m_projectSections;
    QHash<QString, QString> m_projectTypes;
    FieldModels m_firstSection;
    std::optional<QString> m_projectId;
    std::optional<QString> m_parentIssueKey;
    std::optional<QString> m_parentIssueId;
    std::optional<QString> m_preselectedProjectKey;
    bool m_isSubTask = false;
    QString m_presetProject;
    QString m_presetIssueType;
    std::optional<QString> m_projectLabel;
    bool m_showStackLoader = false;
    bool m_builtEmpty = false;
    bool m_showLinearProgress = false;
    std::shared_ptr<SelectFieldModel> m_projectField;
    std::shared_ptr<SelectFieldModel> m_issueTypeField;
    std::shared_ptr<SelectFieldModel> m_requestTypeField;
    QList<model::project_picker::Issuetypes> m_offeredIssueTypes;
    std::optional<QString> m_issueTypeId;
    std::optional<QString> m_linkedIssueKey;
    FieldModels m_fieldsSection;
    FieldModels m_previousFields;
    CreateRoads::ServerGeneration m_generation;
    std::optional<RoadTaken> m_roadTaken;
    std::unique_ptr<FormAsked> m_formAsked;
    bool m_isCloud = false;
    std::optional<model::field_meta::ScreenMetaResponsePtr> m_createMeta;
    std::optional<model::screen_order::ScreenFieldOrderResponse> m_fieldOrder;
    QHash<QString, QString> m_fieldDescriptions;
    /// The last form's descriptions by their edit HTML.
    std::shared_ptr<const QuickCreateGroups::DescriptionMemo> m_descriptionMemo;
    QList<model::screen_order::SortedTabs> m_tabs;
    std::optional<QList<PickedAttachment>> m_attachments;
    QString m_createdIssueKey;
    QString m_createdIssueId;
    std::optional<boost::json::array> m_requestTypes;
    bool m_hasRequestTypeField = false;
    bool m_useRequestTypeFields = false;
    std::optional<QString> m_requestTypeFieldId;
    bool m_creating = false;
    bool m_uploadsFailed = false;
    /// The account the last project list was read for, and its projects' ids by key.
    QString m_listedFor;
    QHash<QString, QString> m_listedIds;
};
