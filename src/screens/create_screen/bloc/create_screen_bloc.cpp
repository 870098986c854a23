#include "screens/create_screen/bloc/create_screen_bloc.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/skeletons/field_basics.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_failure.h"
#include "network/app_service/api_service.h"
#include "network/extensions/create/create_api_calls.h"
#include "network/extensions/create/request_types_api_calls.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "network/extensions/server_info/server_info_api_calls.h"
#include "platform/crash_reporter.h"
#include "screens/create_screen/bloc/create_choices.h"
#include "screens/create_screen/bloc/create_meta_fields.h"
#include "screens/create_screen/bloc/quick_create_groups.h"
#include "screens/create_screen/create_screen_services.h"

#include <QDebug>
#include <QFuture>
#include <QCoroFuture>

#include <algorithm>
#include <exception>

#include <boost/json.hpp>

namespace {

namespace json = boost::json;
using model::project_picker::Issuetypes;
using model::project_picker::ProjectMetaData;

const QString className = QStringLiteral("CreateScreenBloc");
const QString serviceDesk = QStringLiteral("service_desk");

QString valueText(const ServerValue &value)
{
    return value ? CreateChoices::textOf(&*value) : QString();
}

// A long order's descriptions are read on workers while the form is built, the parts no worker has
// begun by then on the form's own thread: parts of a quarter of a millisecond keep a thread that
// takes the last one from holding up the rest.
constexpr qsizetype kDescriptionsPerWorker = 8;

/// The field order's answer, or none when it fails (the form then keeps the metadata's order),
/// with the descriptions its entries hold.
struct OrderReading
{
    std::optional<model::screen_order::ScreenFieldOrderResponse> order;
    /// Each description is an HTML document of its own: a long order's are read on workers from
    /// the moment the answer comes, while the metadata is awaited and the form built.
    std::optional<QuickCreateGroups::DescriptionReads> descriptions;
};

QCoro::Task<OrderReading> readFieldOrder(ApiService &api, QString projectId, QString issueTypeId, bool subTask,
                                         QString parentIssueId, std::shared_ptr<const QuickCreateGroups::DescriptionMemo> known)
{
    OrderReading reading;
    CreateApiCalls calls(api);
    try {
        reading.order = co_await calls.getCreateIssueFieldsOrder(projectId, issueTypeId, subTask, parentIssueId);
    } catch (const std::exception &) {
        co_return reading;
    }
    const std::size_t entries = reading.order->fields ? std::size_t(reading.order->fields->size()) : 0;
    // A short order's are all read on the form's thread once it is built: a hop to a worker would
    // cost more.
    const bool shortOrder = entries <= std::size_t(HandleFieldsScreen::kFieldsPerSlice);
    reading.descriptions.emplace(*reading.order, kDescriptionsPerWorker,
                                 shortOrder ? nullptr : QThreadPool::globalInstance(), 2, std::move(known));
    co_return reading;
}

/// The create metadata of one issue type, or none with what failed.
struct MetaReading
{
    std::optional<model::field_meta::ScreenMetaResponsePtr> meta;
    QString failure;
};

QCoro::Task<MetaReading> readCreateMeta(ApiService &api, QString projectKey, QString issueTypeId, bool version9)
{
    MetaReading reading;
    try {
        CreateApiCalls create(api);
        if (version9)
            reading.meta = co_await create.getCreateMetaDataV9(projectKey, issueTypeId);
        else
            reading.meta = co_await create.getCreateMetaData(projectKey, issueTypeId);
        // Checked as soon as it comes, while the rest of a start is often still on its way: up to
        // the builder's inline bound here, beyond it on a worker (the hop to a worker costs a
        // usual form more than the check).
        if (reading.meta && *reading.meta)
            co_await CreateMetaFields::dropUnreadable(*reading.meta, version9, HandleFieldsScreen::kFieldsReadInline);
    } catch (const std::exception &error) {
        reading.failure = QString::fromUtf8(error.what());
    }
    co_return reading;
}

/// A form's two answers: its create metadata and its field order, both asked at once.
struct FormReading
{
    MetaReading meta;
    OrderReading ordered;
};

QCoro::Task<FormReading> readForm(ApiService &api, QString projectId, QString projectKey, QString issueTypeId,
                                  bool version9, bool subTask, QString parentIssueId,
                                  std::shared_ptr<const QuickCreateGroups::DescriptionMemo> known)
{
    // The metadata first: the larger answer, and the form is built from it.
    auto metaTask = readCreateMeta(api, projectKey, issueTypeId, version9);
    FormReading reading;
    reading.ordered = co_await readFieldOrder(api, projectId, issueTypeId, subTask, parentIssueId, std::move(known));
    reading.meta = co_await std::move(metaTask);
    co_return reading;
}

/// The quick-create form's project groups in its edit HTML, or none when it fails.
QCoro::Task<std::optional<QString>> readProjectEditHtml(ApiService &api)
{
    try {
        ProjectsApiCalls projects(api);
        co_return co_await projects.getProjectEditHtml();
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

} // namespace

/// What a form load asks the site for; two loads that ask alike get the same answers.
struct CreateScreenBloc::FormAsk
{
    QString projectId;
    QString projectKey;
    QString issueTypeId;
    bool version9 = false;
    bool operator==(const FormAsk &) const = default;
};

/// The form a start asked for its stored project and type, for the next start of the account.
struct CreateScreenBloc::FormAsked
{
    QString account;
    QString project;
    QString issueType;
    FormAsk ask;
};

/// The stored type's form asked as soon as its id is known: the answers wait here for the load
/// that asks alike, which takes them in place of asking again.
struct CreateScreenBloc::FormAhead
{
    FormAsk ask;
    std::shared_ptr<std::optional<FormReading>> answer = std::make_shared<std::optional<FormReading>>();
    QCoro::Task<> asked;
};

/// The project list of a road and its groups, asked at once; the answers wait here for the start.
struct CreateScreenBloc::ProjectsAhead
{
    struct Answer
    {
        QList<ProjectMetaData> projects;
        std::exception_ptr failure;
        std::optional<QString> groupsHtml;
    };
    CreateRoads::Road road;
    std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    QCoro::Task<> asked;
    std::shared_ptr<TypesAhead> types;
    /// The form the account's last start asked, asked again with the version when the start stores
    /// the same project and type.
    std::shared_ptr<FormAhead> form;
};

/// One project's issue types asked ahead: the answer waits here for the start that needs it.
struct CreateScreenBloc::TypesAhead
{
    struct Answer
    {
        QList<Issuetypes> types;
        std::exception_ptr failure;
        /// The stored type's form, asked the moment the types name its id.
        std::shared_ptr<FormAhead> form;
    };
    QString projectId;
    std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    QCoro::Task<> asked;
};

/// The form host every form build reports to, one for the component's life: the field models it
/// builds report their changes through it for as long as they live, which may be many forms later
/// (a carried-over value), so it must outlive them all. A build's list is not handed on as it
/// comes: the build's own load takes it (take()) and hands it over once the form's descriptions
/// are read, and only while that load is the latest.
class CreateScreenBloc::BuildHost final : public FormHost
{
public:
    explicit BuildHost(CreateScreenBloc &bloc) : m_bloc(bloc) {}

    void fieldsBuilt(ScreensEnum, FieldModels models, const QList<model::screen_order::SortedTabs> &sortedTabs,
                     std::function<void()>) override
    {
        m_built = BuildFields{std::move(models), sortedTabs};
    }
    /// The list the build just finished: a build hands it over on its last step, and its await
    /// resumes on that same turn, before any other build can finish.
    std::optional<BuildFields> take() { return std::exchange(m_built, std::nullopt); }
    void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model) override
    {
        m_bloc.fieldUpdated(screen, index, std::move(model));
    }
    FieldModels formModels(ScreensEnum screen) const override { return m_bloc.formModels(screen); }
    void rebuildFields(ScreensEnum screen, FieldModels models) override { m_bloc.rebuildFields(screen, std::move(models)); }

private:
    CreateScreenBloc &m_bloc;
    std::optional<BuildFields> m_built;
};

CreateScreenBloc::CreateScreenBloc(CreateScreenServices &services)
    : Bloc(CreateScreenInitial{})
    , m_services(services)
    , m_buildHost(std::make_unique<BuildHost>(*this))
{
    m_projectField = selectField(QStringLiteral("project"), QString(), QString());
}

CreateScreenBloc::~CreateScreenBloc() = default;

QCoro::Task<> CreateScreenBloc::onEvent(CreateScreenEvent event)
{
    if (std::holds_alternative<InitCall>(event)) {
        initCall();
    } else if (auto *start = std::get_if<GetProjectsFromServer>(&event)) {
        co_await getProjectsFromServer(std::move(*start));
    } else if (auto *project = std::get_if<ProjectFieldTap>(&event)) {
        co_await projectFieldTap(std::move(project->project));
    } else if (auto *items = std::get_if<SetIssueFieldItems>(&event)) {
        setIssueFieldItems(items->issueTypes);
    } else if (auto *type = std::get_if<IssueFieldTap>(&event)) {
        issueFieldTap(type->issueType);
    } else if (auto *mode = std::get_if<UseRequestTypeFields>(&event)) {
        useRequestTypeFields(mode->useRequestTypeFields);
    } else if (auto *built = std::get_if<BuildFields>(&event)) {
        buildFields(std::move(*built));
    } else if (auto *update = std::get_if<UpdateField>(&event)) {
        co_await updateField(std::move(*update));
    } else if (std::holds_alternative<OnCreateIssue>(event)) {
        co_await onCreateIssue();
    } else if (std::holds_alternative<RetryUploadingFailedAttachments>(event)) {
        co_await retryUploads();
    } else if (std::holds_alternative<CreateAnotherIssue>(event)) {
        createAnother();
    }
}

void CreateScreenBloc::fieldsBuilt(ScreensEnum screen, FieldModels models,
                                   const QList<model::screen_order::SortedTabs> &sortedTabs, std::function<void()>)
{
    if (screen == ScreensEnum::CreateScreen)
        add(BuildFields{std::move(models), sortedTabs});
}

void CreateScreenBloc::fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model)
{
    if (screen == ScreensEnum::CreateScreen)
        add(UpdateField{index, std::move(model)});
}

FieldModels CreateScreenBloc::formModels(ScreensEnum screen) const
{
    return screen == ScreensEnum::CreateScreen ? m_fieldsSection : FieldModels{};
}

void CreateScreenBloc::retryFailedUploads(ScreensEnum screen, std::shared_ptr<AttachmentFieldModel>)
{
    if (screen == ScreensEnum::CreateScreen)
        add(RetryUploadingFailedAttachments{});
}

void CreateScreenBloc::rebuildFields(ScreensEnum screen, FieldModels models)
{
    if (screen != ScreensEnum::CreateScreen)
        return;
    m_fieldsSection = std::move(models);
    emitLoadedCopy(m_fieldsSection, std::nullopt, std::nullopt);
}

// ---- Start ----

void CreateScreenBloc::initCall()
{
    // A running start or form load is superseded: its answers change nothing.
    ++m_start;
    ++m_formLoad;
    m_showStackLoader = false;
    m_builtEmpty = false;
    m_requestTypeFieldId.reset();
    m_showLinearProgress = false;
    m_createMeta.reset();
    m_fieldOrder.reset();
    m_tabs.clear();
    m_fieldsSection.clear();
    m_previousFields.clear();
    emit(CreateScreenInitial{});
}

QCoro::Task<> CreateScreenBloc::getProjectsFromServer(GetProjectsFromServer event)
{
    const quint64 start = ++m_start;
    ++m_formLoad;
    m_hasRequestTypeField = false;
    m_useRequestTypeFields = false;
    m_requestTypeField.reset();
    m_fieldsSection.clear();
    m_isSubTask = event.isSubTask;
    m_attachments = std::move(event.attachments);
    m_linkedIssueKey = event.linkedIssueKey;
    emit(CreateScreenLoading{});

    // Without a signed-in account nothing is stored to preselect.
    QString recentProject;
    QString recentIssueType;
    try {
        recentProject = co_await m_services.preferences.getRecentProject();
        recentIssueType = co_await m_services.preferences.getRecentIssueType();
    } catch (const std::exception &) {
        recentProject.clear();
        recentIssueType.clear();
    }
    if (start != m_start)
        co_return;
    m_presetProject = recentProject;
    m_presetIssueType = recentIssueType;
    if (event.selectedIssueTypeId)
        m_presetIssueType = *event.selectedIssueTypeId;
    if (event.selectedProjectId)
        m_presetProject = *event.selectedProjectId;
    if (m_isSubTask) {
        m_presetProject = event.subTaskProjectId.value_or(QString());
        m_parentIssueKey = event.subTaskIssueKey;
        m_parentIssueId = event.subTaskIssueId;
        m_presetIssueType.clear();
    }
    // Each start reads its own lists: nothing of an earlier account stays.
    m_requestTypes.reset();
    m_projectTypes.clear();
    m_projectSections.reset();
    m_projectLabel.reset();
    m_isCloud = m_services.api.currentEnvironment() == EnvironmentType::cloud;

    QString failure;
    try {
        // What the last start's road asked goes out before the version that decides on it: the
        // form among it is the longest answer of a start.
        std::shared_ptr<ProjectsAhead> ahead = askProjectsAhead();
        ServerInfoApiCalls serverInfo(m_services.api);
        QList<qint64> versions = co_await serverInfo.getJiraVersion(className);
        if (start != m_start)
            co_return;
        m_generation = CreateRoads::generationOf(m_isCloud, versions);
        m_roadTaken = RoadTaken{accountOfList(), CreateRoads::roadFor(m_isCloud, m_generation)};
        co_await loadProjects(start, std::move(ahead));
        co_return;
    } catch (const ApiException &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (start != m_start)
        co_return;
    qWarning().noquote() << "CreateScreenBloc: the start failed:" << failure;
    recordError(failure);
    CreateGetFieldsError state;
    state.message = QStringLiteral("Cannot get project or issue types fields");
    emit(std::move(state));
}

QCoro::Task<> CreateScreenBloc::loadProjects(quint64 start, std::shared_ptr<ProjectsAhead> ahead)
{
    const CreateRoads::Road road = CreateRoads::roadFor(m_isCloud, m_generation);
    // Requests asked ahead on another road than the version names are left to end unread.
    if (!ahead || ahead->road != road)
        ahead = askProjects(road, nullptr);
    co_await std::move(ahead->asked);
    ProjectsAhead::Answer &answer = *ahead->answer;
    if (answer.failure)
        std::rethrow_exception(answer.failure);
    if (start != m_start)
        co_return;
    m_projects = std::move(answer.projects);
    rememberListedIds();
    if (road.then == CreateRoads::FollowUp::QuickCreateGroups)
        readQuickCreateGroups(answer.groupsHtml);
    else if (road.then == CreateRoads::FollowUp::CloudTypes)
        co_await readCloudTypes(start);
    if (start != m_start)
        co_return;
    emit(CreateScreenProjectsLoaded{});
    co_await buildProjectsAndIssueFields(start, ahead->types, ahead->form);
}

std::shared_ptr<CreateScreenBloc::ProjectsAhead> CreateScreenBloc::askProjectsAhead()
{
    const QString account = accountOfList();
    if (!m_roadTaken || account.isEmpty() || m_roadTaken->account != account)
        return nullptr;
    // The metadata of every project is a heavy list for a server: it is asked on a guess only
    // where the road never changes (Cloud's does not follow the version).
    const CreateRoads::Road &road = m_roadTaken->road;
    if (!m_isCloud && road.projects != CreateRoads::ProjectSource::ProjectList)
        return nullptr;
    // The form the last start asked for the same stored project and type goes first: the
    // largest answers, which the start would otherwise ask last.
    std::shared_ptr<FormAhead> form;
    if (m_formAsked && m_formAsked->account == account && m_formAsked->project == m_presetProject
        && m_formAsked->issueType == m_presetIssueType && !m_isSubTask)
        form = askForm(m_formAsked->ask);
    return askProjects(road, std::move(form));
}

std::shared_ptr<CreateScreenBloc::ProjectsAhead> CreateScreenBloc::askProjects(const CreateRoads::Road &road,
                                                                             std::shared_ptr<FormAhead> early)
{
    auto ahead = std::make_shared<ProjectsAhead>();
    ahead->road = road;
    ahead->form = early;
    // The types go first: the stored type's form waits on them, the longest wait of a start.
    ahead->types = askTypesAhead(road, std::move(early));
    ahead->asked = run([this, road, answer = ahead->answer]() -> QCoro::Task<> {
        // The groups do not depend on the list: both are asked for at once.
        std::optional<QCoro::Task<std::optional<QString>>> groups;
        if (road.then == CreateRoads::FollowUp::QuickCreateGroups)
            groups.emplace(readProjectEditHtml(m_services.api));
        try {
            if (road.projects == CreateRoads::ProjectSource::ProjectList) {
                ProjectsApiCalls projects(m_services.api);
                answer->projects = co_await projects.getProjectsTypesMetaDataV9();
            } else {
                CreateApiCalls create(m_services.api);
                std::optional<QList<ProjectMetaData>> listed = co_await create.getProjectsTypesMetaData();
                answer->projects = listed.value_or(QList<ProjectMetaData>());
            }
        } catch (...) {
            answer->failure = std::current_exception();
        }
        // Awaited even when the list failed: the request never outlives the component's await.
        if (groups)
            answer->groupsHtml = co_await std::move(*groups);
    });
    return ahead;
}

std::shared_ptr<CreateScreenBloc::TypesAhead> CreateScreenBloc::askTypesAhead(const CreateRoads::Road &road,
                                                                           std::shared_ptr<FormAhead> early)
{
    // Only the plain project list leaves the types to a request of their own, and only a form
    // that preselects its type reads them before a tap.
    if (road.projects != CreateRoads::ProjectSource::ProjectList || (m_presetIssueType.isEmpty() && !m_isSubTask))
        return nullptr;
    // A sub-task names its project by id; a stored project is a key of the last list. No
    // stored project, no id.
    const QString id = m_isSubTask ? m_presetProject
                       : m_listedFor == accountOfList() ? m_listedIds.value(m_presetProject)
                                                        : QString();
    if (id.isEmpty())
        return nullptr;
    auto ahead = std::make_shared<TypesAhead>();
    ahead->projectId = id;
    // The form of a stored type goes to the site beside the rest of the start, not after it: a
    // project key and type name stored, the types answer names the type's id. A sub-task's type
    // is chosen otherwise, so only a plain form is asked ahead.
    const QString key = m_isSubTask ? QString() : m_presetProject;
    const QString typeName = m_presetIssueType;
    const bool version9 = m_generation.isVersion9OrUp;
    ahead->asked = run([this, id, key, typeName, version9, early, answer = ahead->answer]() -> QCoro::Task<> {
        try {
            answer->types = co_await projectIssueTypes(id);
        } catch (...) {
            answer->failure = std::current_exception();
            co_return;
        }
        const std::optional<Issuetypes> type = CreateChoices::preset(CreateChoices::offered(answer->types, false), typeName);
        if (key.isEmpty() || !type || !type->id)
            co_return;
        const FormAsk ask{id, key, *type->id, version9};
        answer->form = early && early->ask == ask ? early : askForm(ask);
    });
    return ahead;
}

std::shared_ptr<CreateScreenBloc::FormAhead> CreateScreenBloc::askForm(const FormAsk &ask)
{
    auto form = std::make_shared<FormAhead>();
    form->ask = ask;
    form->asked = run([api = &m_services.api, ask, reading = form->answer, known = m_descriptionMemo]() -> QCoro::Task<> {
        *reading =
            co_await readForm(*api, ask.projectId, ask.projectKey, ask.issueTypeId, ask.version9, false, QString(), known);
    });
    return form;
}

QString CreateScreenBloc::accountOfList() const
{
    const std::optional<ApiAccount> account = m_services.api.currentAccount();
    return account ? account->baseUrl + QLatin1Char(' ') + QString::number(account->generation) : QString();
}

void CreateScreenBloc::rememberListedIds()
{
    m_listedFor = accountOfList();
    m_listedIds.clear();
    for (const ProjectMetaData &project : m_projects) {
        if (project.key)
            m_listedIds.insert(*project.key, project.id.value_or(QString()));
    }
}

void CreateScreenBloc::readQuickCreateGroups(const std::optional<QString> &html)
{
    if (!html)
        return;
    const QuickCreateGroups::Reading reading = QuickCreateGroups::read(*html);
    m_projectLabel = reading.projectLabel;
    if (!reading.groups)
        return;
    QStringList sections;
    for (const QuickCreateGroups::Group &group : *reading.groups)
        sections << group.label;
    m_projectSections = sections;
    m_projects = QuickCreateGroups::grouped(m_projects, *reading.groups);
}

QCoro::Task<> CreateScreenBloc::readCloudTypes(quint64 start)
{
    ProjectsApiCalls projects(m_services.api);
    Result<QList<model::Project>> listed = co_await projects.getProjects();
    if (start != m_start)
        co_return;
    if (!listed.isError()) {
        // A project the list lacks has no type; the others keep theirs.
        for (const model::Project &project : listed.value()) {
            if (project.id && project.projectTypeKey)
                m_projectTypes.insert(*project.id, *project.projectTypeKey);
        }
    }
    try {
        RequestTypesApiCalls requestTypes(m_services.api);
        std::optional<json::value> types = co_await requestTypes.getCloudRequestTypes();
        if (start != m_start)
            co_return;
        if (types && types->is_array())
            m_requestTypes = types->get_array();
    } catch (const std::exception &error) {
        recordError(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> CreateScreenBloc::buildProjectsAndIssueFields(quint64 start, std::shared_ptr<TypesAhead> ahead,
                                                             std::shared_ptr<FormAhead> formAhead)
{
    if (!std::holds_alternative<CreateScreenProjectsLoaded>(state()) || m_projects.isEmpty()) {
        fail(QStringLiteral("getCreateProjectsError"), QStringLiteral("Error loading projects or issue types"),
             QStringLiteral("no projects"));
        co_return;
    }
    m_projectField = selectField(QStringLiteral("project"),
                                 m_projectLabel && !m_projectLabel->isEmpty() ? *m_projectLabel
                                                                              : text(QStringLiteral("project"), QStringLiteral("Project")),
                                 text(QStringLiteral("selectAProject"), QStringLiteral("Select a project")));
    for (const ProjectMetaData &project : m_projects)
        m_projectField->items.push_back(CreateChoices::pickerItem(project));
    m_projectField->sections = m_projectSections.value_or(QStringList());

    QList<Issuetypes> offered;
    const bool preselect = !m_presetProject.isEmpty() && (!m_presetIssueType.isEmpty() || m_isSubTask);
    if (preselect) {
        const std::optional<ProjectMetaData> project = projectFor(m_presetProject, m_isSubTask);
        if (project) {
            m_preselectedProjectKey = project->key;
            showProject(*project);
            if (m_generation.isVersion9OrUp) {
                QString id = project->id.value_or(QString());
                try {
                    QList<Issuetypes> types;
                    if (ahead && ahead->projectId == id) {
                        co_await std::move(ahead->asked);
                        if (ahead->answer->failure)
                            std::rethrow_exception(ahead->answer->failure);
                        types = std::move(ahead->answer->types);
                        if (ahead->answer->form)
                            formAhead = std::move(ahead->answer->form);
                    } else {
                        types = co_await projectIssueTypes(id);
                    }
                    offered = CreateChoices::offered(types, m_isSubTask);
                } catch (const std::exception &error) {
                    emit(CreateScreenLoadingError{});
                    recordError(QString::fromUtf8(error.what()));
                }
                if (start != m_start)
                    co_return;
            } else {
                offered = CreateChoices::offered(project->issuetypes.value_or(QList<Issuetypes>()), m_isSubTask);
            }
        } else {
            // The stored project is gone for this account: later visits start without it.
            m_presetProject.clear();
            m_presetIssueType.clear();
            QString empty;
            co_await m_services.preferences.setRecentProject(empty);
            co_await m_services.preferences.setRecentIssueType(empty);
            m_services.navigator.pop();
            m_services.toasts.show(text(QStringLiteral("createPermissionError"),
                                        QStringLiteral("You don't have the needed permission to view this project")),
                                   Toasts::Kind::Error);
            recordError(QStringLiteral("the preselected project is not offered"));
            if (start != m_start)
                co_return;
        }
    }
    m_issueTypeField = selectField(QStringLiteral("issueType"), text(QStringLiteral("issueType"), QStringLiteral("Issue Type")),
                                   text(QStringLiteral("issueTypeHint"), QStringLiteral("Select an IssueType")));
    m_offeredIssueTypes = offered;
    for (const Issuetypes &type : offered)
        m_issueTypeField->items.push_back(CreateChoices::pickerItem(type));

    if (!m_presetProject.isEmpty() && !offered.isEmpty() && !m_presetIssueType.isEmpty()) {
        giveIssueTypeItems(offered);
        const Issuetypes type = *CreateChoices::preset(offered, m_presetIssueType);
        m_issueTypeId = type.id;
        showIssueType(type);
        if (m_isCloud && projectTypeOf(m_projectId.value_or(QString())) == serviceDesk && m_requestTypes) {
            m_hasRequestTypeField = true;
            buildRequestTypeField(RequestTypeFollow::OnlyInRequestMode);
            preselectRequestType(m_issueTypeId.value_or(QString()));
        }
        if (!m_isSubTask)
            m_formAsked = std::make_unique<FormAsked>(
                FormAsked{accountOfList(), m_presetProject, m_presetIssueType,
                           FormAsk{m_projectId.value_or(QString()), projectKey(), m_issueTypeId.value_or(QString()),
                                   m_generation.isVersion9OrUp}});
        startFormLoad(m_issueTypeId.value_or(QString()), m_projectId.value_or(QString()), projectKey(), false,
                      std::move(formAhead));
    } else if (m_isSubTask && !m_presetProject.isEmpty() && offered.size() == 1) {
        giveIssueTypeItems(offered);
        m_issueTypeId = offered.first().id;
        showIssueType(offered.first());
        startFormLoad(m_issueTypeId.value_or(QString()), m_projectId.value_or(QString()), projectKey(), false);
        m_presetIssueType.clear();
        m_presetProject.clear();
    } else if (m_isSubTask) {
        giveIssueTypeItems(offered);
    }

    if (m_isSubTask)
        m_firstSection = {m_issueTypeField};
    else
        m_firstSection = {m_projectField, m_issueTypeField};
    if (m_hasRequestTypeField && !m_isSubTask)
        m_firstSection.push_back(m_requestTypeField);
    emitLoaded();
}

QCoro::Task<QList<Issuetypes>> CreateScreenBloc::projectIssueTypes(QString projectId)
{
    ProjectsApiCalls projects(m_services.api);
    co_return co_await projects.getProjectIssueTypes(projectId);
}

// ---- Selectors ----

QCoro::Task<> CreateScreenBloc::projectFieldTap(ProjectMetaData project)
{
    if (!m_isSubTask) {
        QString key = project.key.value_or(QString());
        co_await m_services.preferences.setRecentProject(key);
    }
    // The type chosen before: the new project's type of the same name takes its place.
    std::optional<Issuetypes> chosenBefore;
    for (const Issuetypes &type : m_offeredIssueTypes) {
        if (m_issueTypeId && type.id == m_issueTypeId)
            chosenBefore = type;
    }
    // The earlier choice's form, if still loading, is not shown.
    ++m_formLoad;
    m_showStackLoader = false;
    m_builtEmpty = false;
    if (!m_fieldsSection.empty())
        m_previousFields = m_fieldsSection;
    m_fieldsSection.clear();
    m_tabs.clear();
    dropRequestTypeSelector();
    m_createMeta.reset();
    m_fieldOrder.reset();
    showProject(project);
    // The type of another project never stays chosen.
    if (m_issueTypeField) {
        m_issueTypeField->clearValue();
        resetDisplayItem(*m_issueTypeField);
    }
    m_issueTypeId.reset();

    QList<Issuetypes> offered;
    if (m_generation.isVersion9OrUp) {
        // The type's picker stays shut until the project's types are in: opened before, it would list none.
        giveIssueTypeItems({});
        setIssueTypesLoading(true);
        emitLoaded();
        const quint64 load = m_formLoad;
        QString id = project.id.value_or(QString());
        QList<Issuetypes> types = co_await projectIssueTypes(id);
        if (load != m_formLoad)
            co_return;
        setIssueTypesLoading(false);
        offered = CreateChoices::offered(types, m_isSubTask);
    } else {
        offered = CreateChoices::offered(project.issuetypes.value_or(QList<Issuetypes>()), m_isSubTask);
    }
    giveIssueTypeItems(offered);

    if (!m_presetIssueType.isEmpty() && !m_presetProject.isEmpty()) {
        for (const Issuetypes &type : offered) {
            if (type.id == m_presetIssueType) {
                issueFieldTap(type);
                co_return;
            }
        }
    }
    // A Cloud service desk offers its request types beside the type, also when the type carries over.
    if (m_isCloud && projectTypeOf(m_projectId.value_or(QString())) == serviceDesk && m_requestTypes && !m_isSubTask) {
        m_hasRequestTypeField = true;
        buildRequestTypeField(RequestTypeFollow::AlwaysReload);
        m_firstSection.push_back(m_requestTypeField);
    }
    // A project change keeps the form alive: the same type in the new project, the values carried over by field id.
    if (auto same = CreateChoices::sameType(offered, chosenBefore)) {
        issueFieldTap(*same);
        co_return;
    }
    emitLoaded();
}

void CreateScreenBloc::setIssueFieldItems(const QList<Issuetypes> &types)
{
    giveIssueTypeItems(types);
    emitLoaded();
}

void CreateScreenBloc::issueFieldTap(const Issuetypes &type)
{
    if (!m_isSubTask) {
        QString key = projectKey();
        QString name = type.name.value_or(QString());
        [[maybe_unused]] auto stored = run([this, key, name]() -> QCoro::Task<> {
            co_await m_services.preferences.setRecentProject(key);
            co_await m_services.preferences.setRecentIssueType(name);
        });
    }
    m_issueTypeId = type.id;
    if (!m_fieldsSection.empty())
        m_previousFields = m_fieldsSection;
    m_fieldsSection.clear();
    m_createMeta.reset();
    m_fieldOrder.reset();
    m_tabs.clear();
    showIssueType(type);
    if (m_hasRequestTypeField && m_firstSection.size() == 3)
        preselectRequestType(type.id.value_or(QString()));
    m_showStackLoader = true;
    emitLoaded();
    startFormLoad(type.id.value_or(QString()), m_projectId.value_or(QString()), projectKey(), m_useRequestTypeFields);
}

void CreateScreenBloc::useRequestTypeFields(bool on)
{
    m_useRequestTypeFields = on;
    if (!m_fieldsSection.empty())
        m_previousFields = m_fieldsSection;
    startFormLoad(m_issueTypeId.value_or(QString()), m_projectId.value_or(QString()), projectKey(), on);
    if (std::holds_alternative<CreateScreenLoaded>(state()))
        emitLoadedCopy(std::nullopt, std::nullopt, on);
}

void CreateScreenBloc::buildFields(BuildFields event)
{
    m_fieldsSection = std::move(event.fields);
    m_tabs = std::move(event.sortedTabs);
    m_requestTypeFieldId.reset();
    if (m_hasRequestTypeField && !m_useRequestTypeFields) {
        for (auto it = m_fieldsSection.begin(); it != m_fieldsSection.end(); ++it) {
            if ((*it)->apiType == FieldApiTypeEnum::GetRequestType) {
                m_requestTypeFieldId = (*it)->fieldId;
                m_fieldsSection.erase(it);
                break;
            }
        }
    }
    // The field builder leaves the form's own request-type field out beside the selector;
    // the created issue still names the chosen type in it.
    if (m_hasRequestTypeField && !m_useRequestTypeFields && !m_requestTypeFieldId)
        m_requestTypeFieldId = requestTypeFieldInMeta();
    if (m_attachments && !m_attachments->empty()) {
        const int index = attachmentIndex();
        if (index < 0) {
            const QString title = text(QStringLiteral("alert"), QStringLiteral("Alert"));
            const QString message = text(QStringLiteral("alertIssueWithNotAttachmentField"), QStringLiteral("Alert"));
            [[maybe_unused]] auto shown = run([this, title, message]() -> QCoro::Task<> {
                DialogButtons buttons{QString(), QStringLiteral("ok")};
                co_await m_services.dialogs.alertDialog(title, message, buttons);
            });
        } else {
            auto field = std::dynamic_pointer_cast<AttachmentFieldModel>(m_fieldsSection[std::size_t(index)]);
            if (field)
                field->entries = *m_attachments;
            m_services.toasts.show(QStringLiteral("Your selected attachments are added to the attachment field"));
        }
    }
    // A field of the last form with the same id keeps its model and value.
    for (FieldModelPtr &field : m_fieldsSection) {
        for (const FieldModelPtr &previous : m_previousFields) {
            if (previous->fieldId == field->fieldId && field->fieldId != QLatin1String("attachment"))
                field = previous;
        }
    }
    m_builtEmpty = m_fieldsSection.empty();
    emitLoaded();
}

QCoro::Task<> CreateScreenBloc::updateField(UpdateField event)
{
    if (!event.field)
        co_return;
    const bool selector = event.field == m_projectField || event.field == m_issueTypeField
                          || (m_requestTypeField && event.field == m_requestTypeField);
    if (!selector) {
        // A view reports its own model, wherever the screen drew it; a new model takes the given place.
        const auto shown = std::find(m_fieldsSection.begin(), m_fieldsSection.end(), event.field);
        if (shown == m_fieldsSection.end() && event.index >= 0 && std::size_t(event.index) < m_fieldsSection.size())
            m_fieldsSection[std::size_t(event.index)] = event.field;
        if (std::holds_alternative<CreateScreenLoaded>(state()))
            emitLoadedCopy(m_fieldsSection, std::nullopt, std::nullopt);
        co_return;
    }
    const ServerValue value = event.field->getServerValue();
    const bool chosen = !MainFieldsInterface::isEmptyValue(value);
    // A pick in a selector's sheet is a choice of project or issue type.
    if (chosen && event.field == m_projectField) {
        const QString picked = CreateChoices::entryOf(value, "id");
        if (auto project = projectFor(picked.isEmpty() ? valueText(value) : picked, !picked.isEmpty()))
            co_await projectFieldTap(*project);
        co_return;
    }
    if (chosen && event.field == m_issueTypeField) {
        const QString picked = CreateChoices::entryOf(value, "id").isEmpty() ? valueText(value) : CreateChoices::entryOf(value, "id");
        for (const Issuetypes &type : m_offeredIssueTypes) {
            if (type.id == picked) {
                issueFieldTap(type);
                co_return;
            }
        }
        co_return;
    }
    if (event.field == m_requestTypeField) {
        if (m_useRequestTypeFields)
            co_return;
        if (m_firstSection.size() >= 3)
            m_firstSection[2] = event.field;
        if (std::holds_alternative<CreateScreenLoaded>(state()))
            emitLoadedCopy(std::nullopt, m_firstSection, std::nullopt);
        co_return;
    }
    // A selector cleared.
    if (event.field == m_projectField) {
        if (m_issueTypeField) {
            m_issueTypeField->clearValue();
            resetDisplayItem(*m_issueTypeField);
            m_issueTypeField->items.clear();
        }
        m_offeredIssueTypes.clear();
        m_issueTypeId.reset();
        dropRequestTypeSelector();
    } else if (event.field == m_issueTypeField && m_hasRequestTypeField && m_requestTypeField) {
        showItem(*m_requestTypeField, QStringLiteral("Select a value"), QString());
        m_requestTypeField->setServerValue(std::nullopt);
    }
    if (!chosen) {
        QString empty;
        co_await m_services.preferences.setRecentProject(empty);
        co_await m_services.preferences.setRecentIssueType(empty);
    }
    // The form of the cleared choice goes; a load still running for it is not shown.
    ++m_formLoad;
    m_showStackLoader = false;
    m_builtEmpty = false;
    if (!m_fieldsSection.empty())
        m_previousFields = m_fieldsSection;
    m_fieldsSection.clear();
    m_tabs.clear();
    if (std::holds_alternative<CreateScreenLoaded>(state()))
        emitLoadedCopy(FieldModels{}, m_firstSection, std::nullopt);
}

// ---- Form loads ----

void CreateScreenBloc::startFormLoad(QString issueTypeId, QString projectId, QString projectKey, bool requestMode,
                                     std::shared_ptr<FormAhead> ahead)
{
    m_showStackLoader = true;
    m_builtEmpty = false;
    const quint64 load = ++m_formLoad;
    [[maybe_unused]] auto loading = run([this, issueTypeId, projectId, projectKey, requestMode, load, ahead] {
        return getCreateScreenFields(issueTypeId, projectId, projectKey, requestMode, load, ahead);
    });
}

QCoro::Task<> CreateScreenBloc::getCreateScreenFields(QString issueTypeId, QString projectId, QString projectKey,
                                                      bool requestMode, quint64 load, std::shared_ptr<FormAhead> ahead)
{
    std::optional<model::field_meta::ScreenMetaResponsePtr> meta;
    OrderReading ordered;
    QString failure;
    if (requestMode) {
        const ServerValue value = m_requestTypeField ? m_requestTypeField->getServerValue() : std::nullopt;
        QString deskId = CreateChoices::entryOf(value, "serviceDeskId");
        QString requestTypeId = CreateChoices::entryOf(value, "requestTypeId");
        QString typeId = m_issueTypeId.value_or(QString());
        if (deskId.isEmpty() || requestTypeId.isEmpty()) {
            failure = QStringLiteral("the request type names no service desk or request type");
        } else {
            try {
                RequestTypesApiCalls requestTypes(m_services.api);
                meta = co_await requestTypes.getRequestFields(projectKey, typeId, deskId, requestTypeId);
            } catch (const std::exception &error) {
                failure = QString::fromUtf8(error.what());
            }
        }
    } else {
        const FormAsk ask{projectId, projectKey, issueTypeId, m_generation.isVersion9OrUp};
        std::optional<FormReading> reading;
        if (ahead && ahead->ask == ask && !m_isSubTask) {
            co_await std::move(ahead->asked);
            reading = std::move(*ahead->answer);
        }
        if (!reading) {
            QString parent = m_isSubTask ? m_parentIssueId.value_or(QString()) : QString();
            reading = co_await readForm(m_services.api, projectId, projectKey, issueTypeId, ask.version9, m_isSubTask,
                                        parent, m_descriptionMemo);
        }
        meta = std::move(reading->meta.meta);
        failure = std::move(reading->meta.failure);
        ordered = std::move(reading->ordered);
    }
    const std::optional<model::screen_order::ScreenFieldOrderResponse> &order = ordered.order;
    if (load != m_formLoad)
        co_return;
    if (!meta || !*meta) {
        m_showStackLoader = false;
        fail(QStringLiteral("getCreateProjectsError"), QStringLiteral("Error loading projects or issue types"),
             failure.isEmpty() ? QStringLiteral("no create metadata") : failure);
        co_return;
    }
    const bool version9 = m_generation.isVersion9OrUp && !requestMode;
    // A request type's fields are checked here; a plain form's were checked as their answer came.
    if (requestMode) {
        co_await CreateMetaFields::dropUnreadable(*meta, false, HandleFieldsScreen::kFieldsReadInline);
        if (load != m_formLoad)
            co_return;
    }
    m_createMeta = meta;
    m_fieldOrder = requestMode ? std::nullopt : order;

    FieldsScreenInput input;
    input.createMeta = *meta;
    if (m_linkedIssueKey)
        input.prefillValues["createLinkedIssue"] = m_linkedIssueKey->toStdString();
    input.isSubTask = m_isSubTask;
    input.isVersion9OrUp = version9;
    input.issueTypeId = issueTypeId;
    input.fieldOrder = m_fieldOrder;
    input.projectId = projectId;
    input.projectKey = projectKey;
    input.screensType = ScreensEnum::CreateScreen;
    input.hasRequestTypes = m_hasRequestTypeField;
    BuildHost &host = *m_buildHost;
    const FieldContext app = m_services.fieldContext();
    const FieldContext context{app.session, app.dates,          app.analytics, host,
                               app.searches, app.issueLinks, app.elementConnect, app.clock, app.location};
    HandleFieldsScreen builder(std::move(input), context);
    co_await builder.showScreenFields();
    // An overtaken form's list goes with this frame, and it reads none of its descriptions here.
    std::optional<BuildFields> built = host.take();
    if (load != m_formLoad)
        co_return;
    // The built form waits for the descriptions, and reads those no worker has begun.
    QHash<QString, QString> descriptions;
    if (!requestMode && order) {
        ordered.descriptions->readRest();
        descriptions = co_await ordered.descriptions->result();
        // The next form, often this one opened again, reads only the HTML that changed.
        if (auto memo = ordered.descriptions->memo())
            m_descriptionMemo = std::move(memo);
    }
    if (load != m_formLoad)
        co_return;
    m_fieldDescriptions = std::move(descriptions);
    m_showStackLoader = false;
    if (built)
        buildFields(std::move(*built));
}

// ---- Small routines ----

std::shared_ptr<SelectFieldModel> CreateScreenBloc::selectField(QString fieldId, QString label, QString hint)
{
    FieldBasics basics;
    basics.labelText = std::move(label);
    basics.fieldType = FieldType::SelectField;
    SelectFieldSettings settings;
    settings.isRequired = true;
    settings.defaultSelectFieldParam = SelectFieldParam{hint, QString()};
    settings.selectFieldParam = SelectFieldParam{hint, QString()};
    auto field = std::make_shared<SelectFieldModel>(std::move(fieldId), std::move(basics), std::move(settings),
                                                    m_services.fieldContext().session);
    field->screensType = ScreensEnum::CreateScreen;
    return field;
}

void CreateScreenBloc::showItem(SelectFieldModel &field, const QString &name, const QString &icon)
{
    field.setDisplayValue(SelectFieldParam{name, icon});
}

void CreateScreenBloc::resetDisplayItem(SelectFieldModel &field)
{
    if (field.defaultSelectFieldParam)
        field.setDisplayValue(*field.defaultSelectFieldParam);
}

void CreateScreenBloc::showProject(const ProjectMetaData &project)
{
    const QString icon = project.avatarUrls ? project.avatarUrls->x48.value_or(QString()) : QString();
    showItem(*m_projectField, project.name.value_or(QString()), icon);
    m_projectField->setServerValue(json::value(project.key.value_or(QString()).toStdString()));
    m_projectId = project.id;
}

void CreateScreenBloc::showIssueType(const Issuetypes &type)
{
    showItem(*m_issueTypeField, type.name.value_or(QString()), type.iconUrl.value_or(QString()));
    m_issueTypeField->setServerValue(json::value(type.id.value_or(QString()).toStdString()));
}

void CreateScreenBloc::setIssueTypesLoading(bool loading)
{
    if (m_issueTypeField)
        m_issueTypeField->isDisabled = loading;
}

void CreateScreenBloc::giveIssueTypeItems(const QList<Issuetypes> &types)
{
    m_offeredIssueTypes = types;
    if (!m_issueTypeField)
        return;
    m_issueTypeField->items.clear();
    for (const Issuetypes &type : types)
        m_issueTypeField->items.push_back(CreateChoices::pickerItem(type));
}

void CreateScreenBloc::buildRequestTypeField(RequestTypeFollow follow)
{
    m_requestTypeField = selectField(QStringLiteral("requesttype"), text(QStringLiteral("requestType"), QStringLiteral("Request type")),
                                     QStringLiteral("Select a value"));
    m_requestTypeField->isRequired = false;
    for (const json::value &type : m_requestTypes.value_or(json::array()))
        m_requestTypeField->items.push_back(type);
    // A pick gives the type's id; the selector keeps the type's value map.
    std::weak_ptr<SelectFieldModel> weak = m_requestTypeField;
    m_requestTypeField->onSetServerValue = [this, weak, follow](const ServerValue &picked) {
        auto field = weak.lock();
        if (!field)
            return;
        const QString id = CreateChoices::entryOf(picked, "id").isEmpty() ? CreateChoices::entryOf(picked, "requestTypeId") : CreateChoices::entryOf(picked, "id");
        ServerValue value;
        for (const json::value &type : m_requestTypes.value_or(json::array())) {
            if (type.is_object() && CreateChoices::textOf(type.as_object().if_contains("id")) == id && !id.isEmpty()) {
                value = json::value(CreateChoices::requestTypeValue(type.as_object()));
                showItem(*field, CreateChoices::textOf(type.as_object().if_contains("name")), CreateChoices::requestTypeIcon(type.as_object()));
            }
        }
        field->setServerValue(value);
        requestTypeChosen(value, follow);
    };
}

void CreateScreenBloc::preselectRequestType(const QString &issueTypeId)
{
    if (!m_requestTypeField)
        return;
    if (CreateChoices::entryOf(m_requestTypeField->getServerValue(), "issueTypeId") == issueTypeId && !issueTypeId.isEmpty())
        return;
    for (const json::value &type : m_requestTypes.value_or(json::array())) {
        if (type.is_object() && CreateChoices::textOf(type.as_object().if_contains("issueTypeId")) == issueTypeId) {
            showItem(*m_requestTypeField, CreateChoices::textOf(type.as_object().if_contains("name")),
                     CreateChoices::requestTypeIcon(type.as_object()));
            m_requestTypeField->setServerValue(json::value(CreateChoices::requestTypeValue(type.as_object())));
            return;
        }
    }
    showItem(*m_requestTypeField, QStringLiteral("Select a value"), QString());
    m_requestTypeField->setServerValue(std::nullopt);
}

void CreateScreenBloc::requestTypeChosen(const ServerValue &value, RequestTypeFollow follow)
{
    const bool present = !MainFieldsInterface::isEmptyValue(value);
    if (present) {
        const QString typeId = CreateChoices::entryOf(value, "issueTypeId");
        for (const Issuetypes &type : m_offeredIssueTypes) {
            if (type.id == typeId)
                showIssueType(type);
        }
    }
    if (follow == RequestTypeFollow::OnlyInRequestMode && !m_useRequestTypeFields)
        return;
    if (!present)
        m_useRequestTypeFields = false;
    startFormLoad(m_issueTypeId.value_or(QString()), m_projectId.value_or(QString()), projectKey(), m_useRequestTypeFields);
}

void CreateScreenBloc::dropRequestTypeSelector()
{
    if (m_firstSection.size() == 3)
        m_firstSection.pop_back();
    m_hasRequestTypeField = false;
}

std::optional<ProjectMetaData> CreateScreenBloc::projectFor(const QString &idOrKey, bool byId) const
{
    for (const ProjectMetaData &project : m_projects) {
        if ((byId ? project.id : project.key) == idOrKey)
            return project;
    }
    return std::nullopt;
}

QString CreateScreenBloc::projectKey() const
{
    return valueText(m_projectField->getServerValue());
}

QString CreateScreenBloc::projectTypeOf(const QString &projectId) const
{
    return m_projectTypes.value(projectId);
}

void CreateScreenBloc::emitLoaded()
{
    CreateScreenLoaded loaded;
    loaded.fieldsSection = m_fieldsSection;
    loaded.firstSection = m_firstSection;
    loaded.fieldOrder = m_useRequestTypeFields ? std::nullopt : m_fieldOrder;
    loaded.useRequestTypeFields = m_useRequestTypeFields;
    emit(std::move(loaded));
}

void CreateScreenBloc::emitLoadedCopy(std::optional<FieldModels> fields, std::optional<FieldModels> first,
                                      std::optional<bool> requestMode)
{
    const auto *current = std::get_if<CreateScreenLoaded>(&state());
    if (!current)
        return;
    CreateScreenLoaded copy;
    copy.fieldsSection = fields ? *fields : current->fieldsSection;
    copy.firstSection = first ? *first : current->firstSection;
    copy.fieldOrder = current->fieldOrder;
    copy.useRequestTypeFields = requestMode ? *requestMode : current->useRequestTypeFields;
    emit(std::move(copy));
}

void CreateScreenBloc::fail(const QString &key, const QString &english, const QString &error)
{
    recordError(error);
    CreateGetFieldsError state;
    state.message = text(key, english);
    emit(std::move(state));
}

QString CreateScreenBloc::text(const QString &key, const QString &english) const
{
    return m_services.translate ? m_services.translate(key, english) : english;
}

void CreateScreenBloc::recordError(const QString &error)
{
    m_services.crashes.recordError(className + QStringLiteral(": ") + error);
}

std::optional<QString> CreateScreenBloc::requestTypeFieldInMeta() const
{
    const model::field_meta::ScreenMetaResponsePtr meta = m_createMeta ? *m_createMeta : nullptr;
    const auto &projects = meta ? meta->projects : std::nullopt;
    if (!projects || projects->isEmpty() || !projects->front()->issuetypes || projects->front()->issuetypes->isEmpty())
        return std::nullopt;
    const auto &fields = projects->front()->issuetypes->front()->fields;
    if (!fields)
        return std::nullopt;
    for (const auto &field : m_generation.isVersion9OrUp ? fields->toListV9() : fields->toList()) {
        if (field.schemaKey == QLatin1String("com.atlassian.servicedesk:vp-origin"))
            return FieldBuilders::fieldIdOf(field);
    }
    return std::nullopt;
}

int CreateScreenBloc::attachmentIndex() const
{
    for (std::size_t i = 0; i < m_fieldsSection.size(); ++i) {
        if (m_fieldsSection[i]->fieldId == QLatin1String("attachment"))
            return int(i);
    }
    return -1;
}

QStringList CreateScreenBloc::uploadedFiles() const
{
    const int index = attachmentIndex();
    const auto field = index >= 0 ? std::dynamic_pointer_cast<AttachmentFieldModel>(m_fieldsSection[std::size_t(index)]) : nullptr;
    QStringList files;
    for (const PickedAttachment &entry : field ? field->entries : QList<PickedAttachment>())
        if (entry.isUploaded())
            files << entry.file;
    return files;
}
