#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/log_work_history_screen/log_work_history_state.h"

#include <QQmlParserStatus>
#include <QVariantList>

class LogWorkHistoryBloc;
struct LogWorkHistoryServices;

/// The work-log history of one issue over its own LogWorkHistoryBloc: a
/// header row per day and a row per worklog, the add button, a swipe to
/// edit or delete, the one-time tip, and the close with {"result": flag}.
class LogWorkHistoryScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(bool result MEMBER m_result NOTIFY inputsChanged)
    Q_PROPERTY(bool tipShown READ tipShown NOTIFY tipChanged)
public:
    /// A swipe past this share of the row's width starts its action.
    static constexpr double kSwipeThreshold = 0.4;
    /// How far beyond its top the list or the empty page is pulled before it loads again.
    static constexpr qreal kPullDistance = 60;

    explicit LogWorkHistoryScreenAdapter(QObject *parent = nullptr);
    explicit LogWorkHistoryScreenAdapter(LogWorkHistoryServices &services, QObject *parent = nullptr);
    ~LogWorkHistoryScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    bool tipShown() const { return m_tipShown; }

    Q_INVOKABLE void refresh();
    /// The list or the empty page let go `overshoot` beyond its top (negative): pulled further
    /// than kPullDistance, the history loads again.
    Q_INVOKABLE void pulled(qreal overshoot);
    /// The add button: the Log Work screen, then the history again.
    Q_INVOKABLE void addWork();
    /// A swipe released `offset` points to the right (negative: to the left) on a row `width` wide.
    Q_INVOKABLE void swipeEnded(int row, double offset, double width);
    Q_INVOKABLE void editWorklog(int row);
    Q_INVOKABLE void deleteWorklog(int row);
    Q_INVOKABLE void dismissTip();
    /// Back arrow and system back: closes with {"result": the flag given}.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();
    void tipChanged();

private:
    StateView viewOf(const LogWorkHistoryState &state);
    void react(const LogWorkHistoryState &state);
    const model::WorklogItem *worklogAt(int row) const;
    void openAndReload(const QString &screen, const QVariantMap &arguments);

    LogWorkHistoryServices *m_services = nullptr;
    BlocPtr<LogWorkHistoryBloc> m_bloc;
    QString m_issueKey;
    bool m_result = false;
    bool m_tipShown = false;
    /// Which worklog each row shows; -1 for a day's header.
    QList<std::pair<qsizetype, qsizetype>> m_rows;
};
