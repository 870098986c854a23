#pragma once

#include "app/analytics/analytics_event_key.h"
#include "core/bloc/bloc.h"
#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "screens/pending_changes/pending_changes.h"
#include "screens/transition_screen/bloc/transition_event.h"
#include "screens/transition_screen/bloc/transition_state.h"

#include <functional>

class ApiService;

/// What the transition component works with.
struct TransitionServices
{
    ApiService &api;
    /// The field system's services for one form build.
    std::function<FieldContext()> fieldContext;
    /// The signed-in user's comment signature.
    std::function<QString()> signature;
    std::function<void(AnalyticsEventKey key)> logEvent;
};

/// The form of one workflow transition: its screen fields prefilled from the
/// issue and a comment, checked and sent; then, only once Jira made the
/// transition, the links, files, service-desk comment, epic, sprint and
/// request type, each in its own request. One for the whole app, serving one
/// transition at a time; a newer load replaces an older one, which then
/// shows nothing, and its pending changes never carry over.
class TransitionBloc : public Bloc<TransitionEvent, TransitionState>, public FormHost
{
public:
    static const QString className;

    explicit TransitionBloc(TransitionServices services);

    void fieldsBuilt(ScreensEnum screen, FieldModels models, const QList<model::screen_order::SortedTabs> &sortedTabs,
                     std::function<void()> onAiEditDescription) override;
    void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model) override;
    FieldModels formModels(ScreensEnum screen) const override;
    void rebuildFields(ScreensEnum screen, FieldModels models) override;

    const PendingChanges &pendingChanges() const { return m_pending; }
    const QString &issueKey() const { return m_issueKey; }

protected:
    ~TransitionBloc() override = default;

    QCoro::Task<> onEvent(TransitionEvent event) override;

private:
    QCoro::Task<> load(transition_events::LoadDetails event);
    /// The transition's screen fields, read with the issue's transitions; none when it has none.
    QCoro::Task<std::optional<boost::json::object>> transitionFieldsOf(QString issueKey, qint64 transitionId);
    QCoro::Task<> buildForm(boost::json::object transitionFields, quint64 generation);
    void takeFields(FieldModels fields);
    void showForm(std::optional<TransitionNotice> notice = std::nullopt);
    void send();
    QCoro::Task<> apply(TransitionRequest request);
    /// The links, files, comment and pending changes after Jira made the transition.
    QCoro::Task<QStringList> followUps(TransitionRequest request);

    TransitionServices m_services;
    FieldModels m_formFields;
    PendingChanges m_pending;
    qint64 m_transitionId = 0;
    QString m_issueId;
    QString m_issueKey;
    std::optional<bool> m_isCommentRequired;
    bool m_isServiceDesk = false;
    bool m_applying = false;
    quint64 m_generation = 0;
    quint64 m_serial = 0;
    /// What the builder handed over during the running build.
    std::optional<FieldModels> m_built;
};
