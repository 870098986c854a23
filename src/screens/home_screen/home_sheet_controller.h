#pragma once

#include "core/bloc/owned_tasks.h"
#include "local_data/records/home_page_selection.h"
#include "local_data/records/recently_viewed.h"
#include "screens/home_screen/home_sheet_slide.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

struct HomeSheetServices;
template<typename Row>
class WatchedQuery;

/// The home sheet's content: the newest recent issues, the predefined filters
/// with the other recent items, and the home page choices. Both recent lists
/// are live. Made with the sheet and gone with it; a row first collapses the
/// sheet, waits for that, closes it and then acts.
class HomeSheetController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Rows of {title, type, iconUrl}.
    Q_PROPERTY(QVariantList recentIssues READ recentIssues NOTIFY recentChanged)
    Q_PROPERTY(QVariantList recentItems READ recentItems NOTIFY recentChanged)
    /// Rows of {title}: the four fixed filters.
    Q_PROPERTY(QVariantList predefinedFilters READ predefinedFilters CONSTANT)
    /// Rows of {title, kind}: the brand's home page choices.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY recentChanged)
    /// Where the sheet stands; its view slides it.
    Q_PROPERTY(HomeSheetSlide *slide READ slide CONSTANT)
public:
    explicit HomeSheetController(QObject *parent = nullptr);
    explicit HomeSheetController(HomeSheetServices &services, QObject *parent = nullptr);
    ~HomeSheetController() override;

    void classBegin() override {}
    void componentComplete() override;

    QVariantList recentIssues() const { return rowsOf(m_recentIssues); }
    QVariantList recentItems() const { return rowsOf(m_recentItems); }
    QVariantList predefinedFilters() const;
    QVariantList choices() const;
    HomeSheetSlide *slide() { return &m_slide; }

    /// Each closes the sheet first.
    Q_INVOKABLE void tapPredefinedFilter(int row);
    Q_INVOKABLE void tapChoice(int row);
    Q_INVOKABLE void tapRecentIssue(int row);
    Q_INVOKABLE void tapRecentItem(int row);
    /// Opens the QR scanner and follows the link it reads.
    Q_INVOKABLE void tapScanQr();
    /// A tap beside the sheet, back, or a drag down: collapses and closes it.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void recentChanged();

private:
    void start(HomeSheetServices &services);
    void tapRecent(const QList<RecentlyViewed> &items, int row);
    /// Collapses the sheet, closes it, then runs `next` (which must not reach
    /// the controller: it has gone by then). Taps while closing are ignored.
    void closeThen(std::function<void()> next);
    static QVariantList rowsOf(const QList<RecentlyViewed> &items);
    /// The component's home page choices whose screens can be shown, in its order.
    QList<HomePageSelection> offeredKinds() const;

    HomeSheetServices *m_services = nullptr;
    std::unique_ptr<WatchedQuery<RecentlyViewed>> m_issuesQuery;
    std::unique_ptr<WatchedQuery<RecentlyViewed>> m_itemsQuery;
    QList<RecentlyViewed> m_recentIssues;
    QList<RecentlyViewed> m_recentItems;
    HomeSheetSlide m_slide;
    bool m_closing = false;
    OwnedTasks m_tasks;
};
