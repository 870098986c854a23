/*
 * Connects the transition page to the app-wide TransitionBloc. Once QML has set the properties,
 * start joins the form host, builds the field view, listens to the component's state and then asks
 * for the load. State changes come back through react, which draws the form, shows notices or
 * closes the screen, while apply and retry send the user's actions the other way. react and back
 * share m_closed, so the screen is popped at most once.
 */
#include "screens/transition_screen/view/transition_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "model/field_meta/issue_types_fields.h"
#include "screens/transition_screen/bloc/transition_bloc.h"
#include "screens/transition_screen/transition_screen_services.h"

#include <QQmlEngine>

using namespace transition_events;

namespace {

// One dialog after the other, each closed before the next opens.
QCoro::Task<bool> showNotices(Dialogs &dialogs, TransitionNotice notice)
{
    const DialogButtons okOnly{QString(), QStringLiteral("ok")};
    // The notice is taken by value because the coroutine suspends at each dialog, and the state it
    // came from may have been replaced by then.
    for (const QString &text : notice.texts)
        co_await dialogs.alertDialog(notice.title, text, okOnly);
    co_return true;
}

} // namespace

TransitionScreenAdapter::TransitionScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

TransitionScreenAdapter::TransitionScreenAdapter(TransitionScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

TransitionScreenAdapter::~TransitionScreenAdapter()
{
    // m_bloc is null until start has run, so a screen that never started has no host to leave.
    if (m_bloc && m_services)
        m_services->form.host(ScreensEnum::TransitionFieldsScreens, *m_bloc, false);
}

void TransitionScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TransitionScreenServices>().get();
    // start dereferences m_services, so the engine's scope or the constructor must have supplied
    // it by now.
    start();
}

void TransitionScreenAdapter::start()
{
    m_bloc = &m_services->transitions();
    m_services->form.host(ScreensEnum::TransitionFieldsScreens, *m_bloc, true);
    FieldViewServices views =
        m_services->form.fieldViews(*m_bloc, ScreensEnum::TransitionFieldsScreens, FormSheetForm::projectKeyOf(m_issueKey));
    if (!m_projectTypeKey.isEmpty())
        views.projectTypeKey = m_projectTypeKey;
    if (!m_issueKey.isEmpty())
        views.issueKey = m_issueKey;
    m_form = new FieldFormView(std::move(views), this);
    Q_EMIT formChanged();
    if (m_services->form.logEvent)
        m_services->form.logEvent(AnalyticsEventKey::transitionPage);
    // What was on the form before this opening is not this screen's.
    m_shownSerial = 0;
    follow(*m_bloc, [this](const TransitionState &state) { return viewOf(state); });
    // Connected before load, so no state change the load causes is missed. react runs on changes
    // and is not called here for the state an earlier opening left behind.
    connect(m_bloc, &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    load();
}

void TransitionScreenAdapter::load()
{
    // 0 when the id is not a number.
    const qint64 transitionId = m_transitionId.toLongLong();
    // Fields handed over, even none, are the transition's: only an opener without them makes the component read them.
    std::optional<boost::json::object> fields;
    if (m_transitionFields.metaType() == QMetaType::fromType<model::field_meta::IssueTypesFieldsPtr>()) {
        const auto given = m_transitionFields.value<model::field_meta::IssueTypesFieldsPtr>();
        fields = given && given->fields ? *given->fields : boost::json::object();
    }
    // The braces fill LoadDetails by position. issueId and issueKey are both QString, so swapping
    // them would still compile.
    m_bloc->add(LoadDetails{transitionId, std::move(fields), m_issueId, m_issueKey, m_isCommentRequired});
}

StateView TransitionScreenAdapter::viewOf(const TransitionState &state) const
{
    // Indexed by the variant's position, so the names must keep the order of TransitionState:
    // index 2 is TransitionLoaded. A new alternative needs its name here, or the read goes past
    // the end.
    static const char *const kinds[] = {"TransitionInitial", "TransitionLoading",    "TransitionLoaded",
                                        "ApplyingTransition", "TransitionLoadFailed", "TransitionDone"};
    return {QString::fromLatin1(kinds[state.index()]), {}};
}

void TransitionScreenAdapter::react(const TransitionState &state)
{
    if (const auto *loaded = std::get_if<TransitionLoaded>(&state)) {
        // A state with the serial already drawn leaves the fields alone, yet its notice is still
        // shown.
        if (loaded->serial != m_shownSerial) {
            m_shownSerial = loaded->serial;
            m_form->show(loaded->fieldsSection);
        }
        if (loaded->notice)
            run(showNotices(m_services->form.dialogs, *loaded->notice), [](bool) {});
        return;
    }
    const auto *done = std::get_if<TransitionDone>(&state);
    // A transition that finishes after the user went back shows no toast and pops nothing.
    if (!done || m_closed)
        return;
    m_closed = true;
    QString text = QStringLiteral("Transition Done!");
    // Failed follow-ups A and B give "Transition Done! Not saved: A, B" in English, shown as an
    // error. The result below is still 204, because the transition itself was made.
    if (!done->failedFollowUps.isEmpty())
        text += QStringLiteral(" ") + m_services->form.translate(QStringLiteral("notSaved"), QStringLiteral("Not saved:"))
                + QStringLiteral(" ") + done->failedFollowUps.join(QStringLiteral(", "));
    m_services->form.toasts.show(text, done->failedFollowUps.isEmpty() ? Toasts::Kind::Info : Toasts::Kind::Error,
                                 Toasts::kLongMs);
    m_services->form.navigator.pop(QVariantMap{{QStringLiteral("result"), 204}});
}

void TransitionScreenAdapter::apply()
{
    // Ignores a press while a form is loading or being sent. A TransitionLoaded state is required,
    // and m_form exists whenever m_bloc is set and start has returned.
    if (!m_bloc || !std::holds_alternative<TransitionLoaded>(m_bloc->state()))
        return;
    // The comment typed and not yet saved goes with the transition.
    m_form->commitEditors();
    m_bloc->add(BuildTransitionJson{});
}

void TransitionScreenAdapter::retry()
{
    load();
}

void TransitionScreenAdapter::back()
{
    if (!m_closed) {
        m_closed = true;
        m_services->form.navigator.pop();
    }
}
