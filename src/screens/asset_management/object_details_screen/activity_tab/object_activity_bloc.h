#pragma once

#include "core/bloc/bloc.h"
#include "model/assets/response/activities.h"
#include "network/extensions/assets/asset_endpoints.h"
#include "screens/asset_management/object_details_screen/activity_tab/activity_entry_text.h"
#include "screens/asset_management/object_details_screen/activity_tab/object_activity_event.h"
#include "screens/asset_management/object_details_screen/activity_tab/object_activity_state.h"

class ApiService;
class Clock;

/// The activity tab of one Assets object: its comments and history in pages of the site's
/// order (newest first), filtered by kind. Comments show and history is hidden at first.
class ObjectActivityBloc : public Bloc<ObjectActivityEvent, ObjectActivityState>
{
public:
    ObjectActivityBloc(ApiService &api, AssetOrigins origins, Clock &clock, activity_entry_text::Text text,
                       QTimeZone zone);

    bool showComments() const { return m_showComments; }
    bool showHistory() const { return m_showHistory; }

    /// The entry as the list shows it.
    ActivityEntryView getAcitivityWidget(const model::assets::response::Activities &entry) const;

protected:
    ~ObjectActivityBloc() override = default;

    QCoro::Task<> onEvent(ObjectActivityEvent event) override;

private:
    QCoro::Task<> loadFirst(GetObjectActivity event);
    QCoro::Task<> loadMore();
    void filter(const FilterActivities &event);
    void addComment(const model::assets::response::CommentActivity &comment);
    /// Appends the entry's view when its kind is shown.
    void createActivitiesWidgets(const model::assets::response::Activities &entry);
    bool passes(const model::assets::response::Activities &entry) const;

    ApiService &m_api;
    AssetOrigins m_origins;
    Clock &m_clock;
    activity_entry_text::Text m_text;
    QTimeZone m_zone;
    /// The serial of the newest first page; pages of an older one are dropped.
    quint64 m_load = 0;
    bool m_showComments = true;
    bool m_showHistory = false;
    QString m_workspaceId;
    model::assets::AssetObject m_object;
    QList<model::assets::response::Activities> m_held;
    QList<ActivityEntryView> m_prepared;
    /// The first page's total, raised by each added comment; none before a first page.
    std::optional<qint64> m_total;
};
