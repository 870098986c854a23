#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "model/filters/dashboards_model.h"
#include "screens/dashboard_list_screen/bloc/dashboard_list_state.h"

#include <QQmlParserStatus>

struct DashboardListServices;

/// The dashboard list over the app-wide DashboardListBloc: the favourites and
/// the other dashboards, the search, the star and a row's tap that shows the
/// dashboard as the home content.
///
/// Kinds: "DashboardListLoading"; "DashboardListEmpty" (nothing to list);
/// "DashboardListLoaded" and "AddRemoveFavorite" with data "sections": per
/// non-empty section "name" ("favorites", "others"), "title" and "rows" (maps
/// of "name", "id", "busy", "favourite", "viewUrl"); and "alignRight" (the
/// headings' side, right to left).
class DashboardListAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    static inline const QString favoritesSection = QStringLiteral("favorites");
    static inline const QString othersSection = QStringLiteral("others");

    explicit DashboardListAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    DashboardListAdapter(DashboardListServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    /// Pull to refresh; the search field is emptied with the lists.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void searchOpened();
    /// The field's text after its pause.
    Q_INVOKABLE void searchChanged(const QString &text);
    /// The field closed: the search ends.
    Q_INVOKABLE void searchClosed();
    Q_INVOKABLE void tapStar(const QString &section, int row);
    /// Opens the row's dashboard as the home content.
    Q_INVOKABLE void open(const QString &section, int row);
    Q_INVOKABLE void openHomeSheet();

Q_SIGNALS:
    /// The search field should show no text.
    void searchCleared();

private:
    StateView viewOf(const dashboard_list::DashboardListState &state);
    const model::DashboardsModel *rowAt(const QString &section, int row) const;

    DashboardListServices *m_services = nullptr;
    QList<model::DashboardsModel> m_favourites;
    QList<model::DashboardsModel> m_others;
};
