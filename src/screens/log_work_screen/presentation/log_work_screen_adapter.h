#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/log_work_screen/presentation/log_work_state.h"

#include <QQmlParserStatus>

#include <optional>

class LogWorkBloc;
class LogWorkFormController;
struct LogWorkServices;

/// The Log Work screen over the app-wide LogWorkBloc: opens the issue, keeps
/// one form that starts afresh for each load and after a worklog was added
/// (a failed add keeps what was typed), tells how an add went, and closes
/// with the time tracking the form shows.
class LogWorkScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(LogWorkFormController *form READ form CONSTANT)
public:
    explicit LogWorkScreenAdapter(QObject *parent = nullptr);
    explicit LogWorkScreenAdapter(LogWorkServices &services, QObject *parent = nullptr);
    ~LogWorkScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    LogWorkFormController *form() const { return m_form; }

    /// How far beyond its top the form or the error page is pulled before it loads again.
    static constexpr qreal kPullDistance = 60;

    /// Pull to refresh: the same issue again.
    Q_INVOKABLE void refresh();
    /// The form or the error page let go `overshoot` beyond its top (negative): pulled further
    /// than kPullDistance, the same issue again.
    Q_INVOKABLE void pulled(qreal overshoot);
    /// The form's back arrow: closes with the shown time tracking as JSON.
    Q_INVOKABLE void back();
    /// The error page's back arrow and the system back: closes with nothing.
    Q_INVOKABLE void close();

    /// The time tracking the form shows, as the openers read it; none before a form.
    std::optional<QString> resultJson() const;

Q_SIGNALS:
    void inputsChanged();

private:
    StateView viewOf(const LogWorkState &state) const;
    void react(const LogWorkState &state);
    void tell(const QString &titleKey, const QString &title, const QString &messageKey, const QString &message);

    LogWorkServices *m_services = nullptr;
    LogWorkBloc *m_bloc = nullptr;
    LogWorkFormController *m_form = nullptr;
    QString m_issueKey;
    bool m_formShown = false;
    bool m_started = false;
};
