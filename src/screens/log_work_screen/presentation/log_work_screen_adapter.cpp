#include "screens/log_work_screen/presentation/log_work_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/log_work_screen/log_work_services.h"
#include "screens/log_work_screen/presentation/log_work_bloc.h"
#include "screens/log_work_screen/presentation/log_work_form_controller.h"

#include <QQmlEngine>

#include <boost/json.hpp>

LogWorkScreenAdapter::LogWorkScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
    , m_form(new LogWorkFormController(this))
{
}

LogWorkScreenAdapter::LogWorkScreenAdapter(LogWorkServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
    , m_form(new LogWorkFormController(this))
{
}

LogWorkScreenAdapter::~LogWorkScreenAdapter() = default;

void LogWorkScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<LogWorkServices>().get();
    start();
}

void LogWorkScreenAdapter::start()
{
    if (m_started)
        return;
    m_started = true;
    m_bloc = &m_services->logWork();
    m_form->attach(m_services->clock, [this](AddLogWorkEvent event) { m_bloc->add(std::move(event)); });
    // The state on arrival is the last screen's: only this screen's own load counts.
    m_bloc->add(InitializeLogWorkEvent{m_issueKey});
    // The form is set before the view reads the state.
    connect(m_bloc, &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    follow(*m_bloc, [this](const LogWorkState &state) { return viewOf(state); });
}

StateView LogWorkScreenAdapter::viewOf(const LogWorkState &state) const
{
    static const char *const kinds[] = {"LogWorkInitial", "LogWorkLoading", "ErrorState", "LogWorkLoaded"};
    // Until this screen's own load has ended, what the last screen left shows as loading.
    if (!m_formShown && std::holds_alternative<LogWorkLoaded>(state))
        return {QStringLiteral("LogWorkLoading"), {}};
    return {QString::fromLatin1(kinds[state.index()]), {}};
}

void LogWorkScreenAdapter::react(const LogWorkState &state)
{
    const auto *loaded = std::get_if<LogWorkLoaded>(&state);
    if (!loaded) {
        m_formShown = false;
        return;
    }
    if (loaded->issueKey != m_issueKey)
        return;
    if (!m_formShown || loaded->isLogAdded) {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), m_services->zone());
        m_form->reset(loaded->issueKey, loaded->timeTracking, loaded->units, now);
        m_formShown = true;
    }
    m_form->setSubmitting(loaded->isSubmitting);
    if (loaded->isLogAdded)
        tell(QStringLiteral("success"), QStringLiteral("Success"), QStringLiteral("logTimeAddedSuccessfully"),
             QStringLiteral("Log time added successfully"));
    else if (loaded->isLogFailed)
        tell(QStringLiteral("error"), QStringLiteral("Error"), QStringLiteral("errorPleaseTryAgain"),
             QStringLiteral("Error! Please try again."));
}

void LogWorkScreenAdapter::tell(const QString &titleKey, const QString &title, const QString &messageKey,
                                const QString &message)
{
    const auto &text = m_services->translate;
    run(m_services->dialogs.alertDialog(text(titleKey, title), text(messageKey, message)), [](Dialogs::Answer) {});
}

void LogWorkScreenAdapter::refresh()
{
    m_bloc->add(InitializeLogWorkEvent{std::nullopt});
}

void LogWorkScreenAdapter::pulled(qreal overshoot)
{
    if (overshoot < -kPullDistance)
        refresh();
}

std::optional<QString> LogWorkScreenAdapter::resultJson() const
{
    if (!m_formShown || !m_form->shownTimeTracking())
        return std::nullopt;
    return QString::fromStdString(boost::json::serialize(m_form->shownTimeTracking()->toJson()));
}

void LogWorkScreenAdapter::back()
{
    const std::optional<QString> result = resultJson();
    m_services->navigator.pop(result ? QVariant(*result) : QVariant());
}

void LogWorkScreenAdapter::close()
{
    m_services->navigator.pop();
}
