#include "screens/create_screen/widgets/create_screen_adapter.h"

#include "core/bloc_adapter/delete_after_views.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/widgets/field_row.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "screens/create_screen/bloc/create_screen_bloc.h"
#include "screens/create_screen/create_screen_services.h"

#include <QFileInfo>
#include <QHash>
#include <QQmlEngine>

#include <algorithm>

#include <boost/json.hpp>

namespace {

std::optional<QString> given(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

CreateScreenAdapter::CreateScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

CreateScreenAdapter::CreateScreenAdapter(CreateScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

CreateScreenAdapter::~CreateScreenAdapter()
{
    if (!m_attached || !m_services || !m_bloc)
        return;
    // The app-wide form stays for the next opening with what was typed in it.
    if (!m_own) {
        for (const auto &page : m_pages)
            page->commitEditors();
    }
    m_services->detachForm(*m_bloc);
}

void CreateScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<CreateScreenServices>().get();
    start();
}

void CreateScreenAdapter::start()
{
    // Shown as the top entry's dialog (the home shell's create on wide windows), not as a page of the shell.
    const QList<ScreenEntry> &entries = m_services->navigator.entries();
    m_inDialog = !entries.isEmpty() && entries.last().presentation == ScreenPresentation::Dialog;
    Q_EMIT inputsChanged();
    if (ownsComponent())
        m_own = makeBloc<CreateScreenBloc>(*m_services);
    m_bloc = m_own ? m_own.get() : &m_services->bloc();
    m_services->attachForm(*m_bloc);
    m_attached = true;
    // The pages are drawn before the view of the same state tells QML of it.
    connect(m_bloc, &BlocBase::stateChanged, this, &CreateScreenAdapter::react);
    react();
    follow(*m_bloc, [this](const CreateScreenState &state) { return viewOf(state); });
}

StateView CreateScreenAdapter::viewOf(const CreateScreenState &state) const
{
    static const char *const kinds[] = {"CreateScreenInitial",      "CreateScreenLoading",  "CreateScreenProjectsLoaded",
                                        "CreateScreenLoaded",       "CreateScreenLoadingError", "CreateGetFieldsError"};
    QVariantMap data;
    if (const auto *error = std::get_if<CreateGetFieldsError>(&state))
        data.insert(QStringLiteral("message"), error->message);
    if (const auto *loaded = std::get_if<CreateScreenLoaded>(&state)) {
        data.insert(QStringLiteral("createShown"), !loaded->fieldsSection.empty());
        // A type whose form holds nothing drawable says so instead of showing an empty form.
        if (m_bloc && m_bloc->formHasNoFields())
            data.insert(QStringLiteral("noFieldsMessage"),
                        m_services->translate(QStringLiteral("noFieldsToCreate"),
                                              QStringLiteral("This issue type has no fields the app can show.")));
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

void CreateScreenAdapter::react()
{
    const CreateScreenState &state = m_bloc->state();
    if (const auto *loaded = std::get_if<CreateScreenLoaded>(&state)) {
        showForm(*loaded);
        return;
    }
    // The screen shows a form in the loaded state only: the last one's pages go now, while the
    // next form is asked for, and are not freed while it is drawn.
    retirePages();
    if (std::holds_alternative<CreateScreenInitial>(state))
        sendStart();
}

void CreateScreenAdapter::retirePages()
{
    m_shown.clear();
    m_tabList.clear();
    m_pageList.clear();
    // The delegates QML drops once told read the old views until they go.
    QList<QObject *> retired;
    for (auto &view : m_pages)
        retired << view.release();
    m_pages.clear();
    if (!retired.isEmpty())
        deleteAfterViews(retired);
}

void CreateScreenAdapter::sendStart()
{
    GetProjectsFromServer start;
    start.selectedIssueTypeId = given(m_selectedIssueTypeId);
    start.selectedProjectId = given(m_selectedProjectId);
    start.linkedIssueKey = given(m_linkedIssueKey);
    start.isSubTask = m_isSubTask;
    start.subTaskProjectId = given(m_subTaskProjectId);
    start.subTaskIssueKey = given(m_subTaskIssueKey);
    start.subTaskIssueId = given(m_subTaskIssueId);
    if (!m_attachments.isEmpty()) {
        QList<PickedAttachment> files;
        for (const QVariant &file : m_attachments) {
            const QVariantMap entry = file.toMap();
            PickedAttachment picked;
            picked.file = entry.isEmpty() ? file.toString() : entry.value(QStringLiteral("data")).toString();
            picked.name = QFileInfo(picked.file).fileName();
            picked.key = int(files.size()) + 1;
            files << picked;
        }
        start.attachments = std::move(files);
    }
    m_bloc->add(std::move(start));
}

FieldModelPtr CreateScreenAdapter::unlistedLinkRow(const CreateScreenLoaded &loaded, const QString &linkedIssueKey)
{
    const QString links = QStringLiteral("issuelinks");
    if (linkedIssueKey.isEmpty())
        return {};
    if (loaded.fieldOrder && loaded.fieldOrder->fields) {
        for (const auto &field : *loaded.fieldOrder->fields) {
            if (field.id == links)
                return {};
        }
    }
    const auto found = std::find_if(loaded.fieldsSection.begin(), loaded.fieldsSection.end(),
                                    [&links](const FieldModelPtr &model) { return model->fieldId == links; });
    return found == loaded.fieldsSection.end() ? FieldModelPtr() : *found;
}

void CreateScreenAdapter::showForm(const CreateScreenLoaded &loaded)
{
    FieldModels all = loaded.firstSection;
    all.insert(all.end(), loaded.fieldsSection.begin(), loaded.fieldsSection.end());
    if (all == m_shown) {
        // The same models changed in place (a selector's choice or reset, an upload's progress):
        // their rows read them again.
        for (const auto &page : m_pages) {
            for (QObject *field : page->fields()) {
                if (auto *row = qobject_cast<FieldRow *>(field))
                    row->refresh();
            }
        }
        return;
    }
    retirePages();
    m_shown = all;
    for (const FieldModelPtr &model : loaded.fieldsSection)
        model->screensType = ScreensEnum::CreateScreen;
    // Each field takes the description its entry of the order holds, read by the component.
    if (loaded.fieldOrder && !loaded.useRequestTypeFields) {
        const QHash<QString, QString> &descriptions = m_bloc->fieldDescriptions();
        for (const FieldModelPtr &model : loaded.fieldsSection) {
            if (const auto found = descriptions.constFind(model->fieldId); found != descriptions.constEnd())
                model->description = *found;
        }
    }
    for (const FieldModelPtr &model : loaded.firstSection)
        model->screensType = ScreensEnum::CreateScreen;

    // Pages: one without tabs, else one per tab of the order in its listed fields.
    QList<FieldModels> pages;
    const auto &tabs = m_bloc->tabs();
    if (tabs.size() >= 2) {
        const FieldModelPtr link = unlistedLinkRow(loaded, m_linkedIssueKey);
        // A tab lists a field by id; of models of one id the last is shown.
        QHash<QString, FieldModelPtr> byId;
        for (const FieldModelPtr &model : loaded.fieldsSection)
            byId.insert(model->fieldId, model);
        for (const auto &tab : tabs) {
            m_tabList << QVariantMap{{QStringLiteral("label"), tab.label.value_or(QString())}};
            FieldModels page = pages.isEmpty() ? loaded.firstSection : FieldModels{};
            if (pages.isEmpty() && link)
                page.push_back(link);
            for (const auto &listed : tab.fields.value_or(QList<model::screen_order::SortedFields>())) {
                if (const FieldModelPtr match = listed.id ? byId.value(*listed.id) : FieldModelPtr())
                    page.push_back(match);
            }
            pages << page;
        }
    } else {
        pages << all;
    }

    FieldContext context = m_services->fieldContext();
    // The rich-text fields search the chosen project's users by its key.
    std::optional<QString> projectKey;
    for (const model::project_picker::ProjectMetaData &project : m_bloc->projects()) {
        if (m_bloc->projectId() && project.id == m_bloc->projectId())
            projectKey = project.key;
    }
    auto sheetForm = std::make_shared<FormSheetForm>(context.host, ScreensEnum::CreateScreen, m_bloc->projectId(),
                                                     m_bloc->issueTypeId(), projectKey);
    for (const FieldModels &page : pages) {
        auto view = std::make_unique<FieldFormView>(m_services->fieldViews(sheetForm));
        view->show(page);
        m_pageList << QVariant::fromValue(static_cast<QObject *>(view.get()));
        m_pages.push_back(std::move(view));
    }
}

bool CreateScreenAdapter::showStackLoader() const
{
    return m_bloc && m_bloc->showStackLoader();
}

bool CreateScreenAdapter::showLinearProgress() const
{
    return m_bloc && m_bloc->showLinearProgress();
}

bool CreateScreenAdapter::requestSwitchShown() const
{
    if (!m_bloc || !m_bloc->hasRequestTypeField())
        return false;
    const auto *loaded = std::get_if<CreateScreenLoaded>(&m_bloc->state());
    if (!loaded || loaded->firstSection.size() < 3)
        return false;
    return !MainFieldsInterface::isEmptyValue(loaded->firstSection[2]->getServerValue());
}

bool CreateScreenAdapter::useRequestTypeFields() const
{
    const auto *loaded = m_bloc ? std::get_if<CreateScreenLoaded>(&m_bloc->state()) : nullptr;
    return loaded && loaded->useRequestTypeFields;
}

bool CreateScreenAdapter::hasBack() const
{
    // Every page and dialog of the form can be left; only the home shell's own create page has none.
    return ownsComponent() || m_inDialog;
}

bool CreateScreenAdapter::ownsComponent() const
{
    return !m_attachments.isEmpty() || !m_selectedProjectId.isEmpty() || !m_linkedIssueKey.isEmpty() || m_isSubTask;
}

void CreateScreenAdapter::retry()
{
    sendStart();
}

void CreateScreenAdapter::refresh()
{
    m_bloc->add(InitCall{});
}

void CreateScreenAdapter::create()
{
    // A description typed and not yet saved goes with the issue.
    for (const auto &page : m_pages)
        page->commitEditors();
    m_bloc->add(OnCreateIssue{});
}

void CreateScreenAdapter::setUseRequestTypeFields(bool on)
{
    m_bloc->add(UseRequestTypeFields{on});
}

void CreateScreenAdapter::retryUploads()
{
    m_bloc->add(RetryUploadingFailedAttachments{});
}
