#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "core/clock/clock.h"
#include "screens/issue_watchers_screen/watchers_state.h"

#include <QQmlParserStatus>

#include <optional>

class WatchersBloc;
struct IssueWatchersServices;

/// The watchers screen over the app-wide WatchersBloc: opens the issue, sends
/// the search a second after the typing stops, the next page near the end
/// (once per list), and the eye taps; tells how an add or remove went; and
/// closes with the watchers of the last list shown.
class WatchersScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
public:
    static constexpr qint64 kTypingPauseMs = 1000;

    explicit WatchersScreenAdapter(QObject *parent = nullptr);
    explicit WatchersScreenAdapter(IssueWatchersServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    Q_INVOKABLE void searchChanged(const QString &text);
    /// The search field's close: the same issue with no search text.
    Q_INVOKABLE void clearSearch();
    /// Pull to refresh: the same issue and, on a list, the same search.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void nearEnd();
    Q_INVOKABLE void toggle(int row);
    /// The back button: closes with the watchers as JSON, or nothing before any list.
    Q_INVOKABLE void back();

    /// The watchers of the last list shown, as the issue actions read them.
    std::optional<QString> resultJson() const;

Q_SIGNALS:
    void inputsChanged();

private:
    StateView viewOf(const WatchersState &state) const;
    void react(const WatchersState &state);

    IssueWatchersServices *m_services = nullptr;
    WatchersBloc *m_bloc = nullptr;
    ScheduledCall m_search;
    QString m_issueKey;
    std::optional<QList<model::Watcher>> m_shownWatchers;
    bool m_askedMore = false;
};
