#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/notification_screen/notification_state.h"

#include <QQmlParserStatus>

struct NotificationScreenServices;

/// The notifications page over the app-wide NotificationBloc: the three day
/// sections as rows, the selection and the second pane of a wide layout,
/// paging and the row taps.
class NotificationAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The shell's large layout; sent with every first page.
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY wideChanged)
    /// The share of the window's width a row's issue summary may take.
    Q_PROPERTY(qreal summaryWidthShare READ summaryWidthShare NOTIFY wideChanged)
public:
    explicit NotificationAdapter(QObject *parent = nullptr);
    NotificationAdapter(NotificationScreenServices &services, bool wide, QObject *parent = nullptr);
    ~NotificationAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    bool wide() const { return m_wide; }
    void setWide(bool wide);
    /// A fifth on a large screen, three fifths on a phone.
    qreal summaryWidthShare() const { return m_wide ? 0.2 : 0.6; }

    /// The first page: at the start and on pull to refresh.
    Q_INVOKABLE void loadNotifications();
    /// A drag of the list or the empty view ended `overshoot` past its top (negative): further
    /// than kPullDistance, the first page loads again.
    Q_INVOKABLE void pulled(qreal overshoot);
    static constexpr qreal kPullDistance = 80;
    /// The next page, once per rebuild of the list.
    Q_INVOKABLE void loadMoreNotifications();
    /// A tap on a row of a section ("today", "yesterday", "earlier"); on a
    /// layout wider than 640 its issue goes beside the list.
    Q_INVOKABLE void tapRow(const QString &section, int row, bool wideRow);

Q_SIGNALS:
    void wideChanged();

private:
    void start(NotificationScreenServices &services);
    void followBloc();
    StateView viewOf(const NotificationState &state) const;
    /// The rows of one section; `selectedRow` is the section's highlighted row, -1 for none.
    QVariantList rowsOf(const QList<model::SingleNotification> &entries, int selectedRow) const;
    /// The highlighted row of a wide layout as (section, row): the tapped one while it still
    /// holds the selection, else the first row that does. Rows may share a moment and a text.
    std::pair<QString, int> selectedRow(const NotificationLoaded &loaded) const;
    const QList<model::SingleNotification> *section(const QString &name) const;

    NotificationScreenServices *m_services = nullptr;
    bool m_wide = false;
    bool m_moreAsked = false;
    /// The row last tapped on a wide layout, as (section, row).
    std::optional<std::pair<QString, int>> m_tapped;
};
