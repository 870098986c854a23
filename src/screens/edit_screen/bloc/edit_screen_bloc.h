#pragma once

#include "core/bloc/bloc.h"
#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "screens/edit_screen/bloc/edit_screen_event.h"
#include "screens/edit_screen/bloc/edit_screen_state.h"
#include "screens/pending_changes/pending_changes.h"

#include <functional>

class ApiService;

/// What the edit component works with.
struct EditServices
{
    ApiService &api;
    std::function<FieldContext()> fieldContext;
    /// Shows a message over the app; `error` for a failure.
    std::function<void(const QString &text, bool error)> toast;
};

/// The edit of one issue's fields: the edit metadata and the quick-edit
/// order read together, the form built and prefilled, and a save that sends
/// only what the person changed, then (once Jira took the edit) the new
/// links, the files, the epic, sprint and request type one after the other.
/// One for the whole app; the AI chat saves a description through it.
class EditScreenBloc : public Bloc<EditScreenEvent, EditScreenState>, public FormHost
{
public:
    static const QString className;

    explicit EditScreenBloc(EditServices services);

    void fieldsBuilt(ScreensEnum screen, FieldModels models, const QList<model::screen_order::SortedTabs> &sortedTabs,
                     std::function<void()> onAiEditDescription) override;
    void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model) override;
    FieldModels formModels(ScreensEnum screen) const override;
    void rebuildFields(ScreensEnum screen, FieldModels models) override;

    const QString &issueKey() const { return m_issueKey; }
    bool isSaving() const { return m_saving; }
    const PendingChanges &pendingChanges() const { return m_pending; }

protected:
    ~EditScreenBloc() override = default;

    QCoro::Task<> onEvent(EditScreenEvent event) override;

private:
    QCoro::Task<> load(edit_events::LoadIssueDetails event);
    void takeFields(edit_events::BuildEditFields event);
    void showForm();
    void save(edit_events::BuildEditJson event);
    void send(EditRequest request, PendingChanges pending, std::function<void()> onSaved);
    QCoro::Task<> editIssue(edit_events::EditIssue event);
    QCoro::Task<QStringList> followUps(edit_events::EditIssue &event);

    EditServices m_services;
    QString m_issueKey;
    QString m_issueId;
    std::optional<model::IssuesDetailsResponse> m_givenDetails;
    std::optional<QString> m_issueTypeId;
    std::optional<QString> m_projectId;
    FieldModels m_fields;
    QList<model::screen_order::SortedTabs> m_tabs;
    edit_body::Snapshot m_shown;
    PendingChanges m_pending;
    bool m_saving = false;
    quint64 m_generation = 0;
    quint64 m_serial = 0;
    /// The AI road's description and completion, for the form being built.
    std::optional<QString> m_newDescription;
    std::function<void()> m_onSaved;
    /// What the builder handed over during the running build.
    std::optional<std::pair<FieldModels, QList<model::screen_order::SortedTabs>>> m_built;
};
