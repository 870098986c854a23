/*
 * Loads an object's activity page by page and turns its entries into the views the list shows. Raw
 * entries stay in m_held and the views that pass the filter in m_prepared, so a filter change
 * rebuilds the views without a new request. The held count is also the offset of the next page,
 * and is compared with m_total to see whether one is left. Each first-page load raises m_load, and
 * a load that resumes from its request under an older serial stops without touching the lists.
 */
#include "screens/asset_management/object_details_screen/activity_tab/object_activity_bloc.h"

#include "app_util/time_ago.h"
#include "core/clock/clock.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/object_details_screen/failure_text.h"

using model::assets::response::Activities;
using model::assets::response::CommentActivity;
using model::assets::response::HistoryActivity;

ObjectActivityBloc::ObjectActivityBloc(ApiService &api, AssetOrigins origins, Clock &clock,
                                       activity_entry_text::Text text, QTimeZone zone)
    : Bloc(ObjectActivityInitial{})
    , m_api(api)
    , m_origins(std::move(origins))
    , m_clock(clock)
    , m_text(std::move(text))
    , m_zone(std::move(zone))
{
}

QCoro::Task<> ObjectActivityBloc::onEvent(ObjectActivityEvent event)
{
    if (auto *first = std::get_if<GetObjectActivity>(&event))
        co_await loadFirst(std::move(*first));
    else if (std::holds_alternative<GetMoreActivities>(event))
        co_await loadMore();
    else if (const auto *filtered = std::get_if<FilterActivities>(&event))
        filter(*filtered);
    else
        addComment(std::get<AddCommentToList>(event).comment);
}

bool ObjectActivityBloc::passes(const Activities &entry) const
{
    // activityType is optional: an entry without one, or of another kind, equals neither name and
    // stays hidden whatever the filter.
    return (entry.activityType == QStringLiteral("comment") && m_showComments) ||
           (entry.activityType == QStringLiteral("history") && m_showHistory);
}

void ObjectActivityBloc::createActivitiesWidgets(const Activities &entry)
{
    if (passes(entry))
        m_prepared.append(getAcitivityWidget(entry));
}

ActivityEntryView ObjectActivityBloc::getAcitivityWidget(const Activities &entry) const
{
    using namespace activity_entry_text;
    ActivityEntryView view;
    view.kind = entry.activityType.value_or(QString());
    view.createdAt = createdOf(entry);
    std::optional<model::assets::response::Actor> actor;
    // The alternative held in the variant picks the text, not the kind string; with neither of
    // these two the text, timeAgo, createdText and actor stay empty.
    if (const auto *comment = std::get_if<CommentActivity>(&entry.activity)) {
        actor = comment->actor;
        view.text = parseCommentActivity(entry);
        view.timeAgo = calculateTimeAgo(view.createdAt, m_clock.nowMs(), m_text);
        view.createdText = getCommentBottom(entry, m_text, m_zone);
    } else if (const auto *history = std::get_if<HistoryActivity>(&entry.activity)) {
        actor = history->actor;
        view.text = parseHistoryActivity(entry, m_text);
        view.createdText = historyBottom(entry, m_text, m_zone);
    }
    view.actorName = actor ? actor->displayName.value_or(QString()) : QString();
    view.avatarUrl = actor ? actor->avatarUrl.value_or(QString()) : QString();
    return view;
}

QCoro::Task<> ObjectActivityBloc::loadFirst(GetObjectActivity event)
{
    const quint64 load = ++m_load;
    // The filter flags are not reset here, so a reload keeps the kinds chosen before it.
    m_prepared.clear();
    m_workspaceId = std::move(event.workspaceId);
    m_object = std::move(event.object);
    m_held.clear();
    m_total.reset();
    emit(ObjectActivityLoading{});
    AssetApiCalls calls(m_api, m_origins);
    const auto page = co_await calls.getAssetActivity(m_workspaceId, m_object.id.value_or(QString()), 0);
    if (load != m_load)
        co_return;
    if (page.isError()) {
        emit(ObjectActivityLoadingError{failureText(page.error())});
        co_return;
    }
    // An answer without a list is shown as an error, while a list that is present but empty goes
    // on to an empty Loaded state.
    if (!page.value() || !page.value()->values) {
        emit(ObjectActivityLoadingError{m_text(QStringLiteral("noActivities"), QStringLiteral("No activities"))});
        co_return;
    }
    m_held = *page.value()->values;
    // Without a total the first page counts as the whole activity, so loadMore asks for nothing
    // further.
    m_total = page.value()->total.value_or(m_held.size());
    for (const Activities &entry : std::as_const(m_held))
        createActivitiesWidgets(entry);
    emit(ObjectActivityLoaded{m_prepared, false});
}

QCoro::Task<> ObjectActivityBloc::loadMore()
{
    const auto *loaded = std::get_if<ObjectActivityLoaded>(&state());
    // With 25 entries held of 60 the load goes on; at 60 of 60 it returns before any state is
    // emitted.
    if (!loaded || loaded->loadingMore || !m_total || m_held.size() >= *m_total)
        co_return;
    const quint64 load = m_load;
    emit(ObjectActivityLoaded{m_prepared, true});
    AssetApiCalls calls(m_api, m_origins);
    // The offset counts held entries, hidden ones too: with 25 held and 3 shown the page starts at
    // 25, not at 3.
    const auto page = co_await calls.getAssetActivity(m_workspaceId, m_object.id.value_or(QString()), m_held.size());
    if (load != m_load)
        co_return;
    // A failed or empty page keeps the list; an empty one also ends the paging.
    if (!page.isError() && page.value() && page.value()->values) {
        const QList<Activities> &values = *page.value()->values;
        if (values.isEmpty())
            m_total = m_held.size();
        for (const Activities &entry : values) {
            m_held.append(entry);
            createActivitiesWidgets(entry);
        }
    }
    emit(ObjectActivityLoaded{m_prepared, false});
}

void ObjectActivityBloc::filter(const FilterActivities &event)
{
    m_showComments = event.showComments;
    m_showHistory = event.showHistory;
    m_prepared.clear();
    // The views are made afresh, so the comments' relative times are taken anew as well.
    for (const Activities &entry : std::as_const(m_held))
        createActivitiesWidgets(entry);
    emit(ObjectActivityLoaded{m_prepared, false});
}

void ObjectActivityBloc::addComment(const CommentActivity &comment)
{
    emit(ObjectActivityLoaded{m_prepared, true});
    Activities entry;
    entry.activityType = QStringLiteral("comment");
    entry.activity = comment;
    m_held.prepend(entry);
    // The new comment shows whatever the filter; the next filter or reload applies it.
    m_prepared.prepend(getAcitivityWidget(entry));
    // The comment counts on both sides: 25 held of 60 becomes 26 of 61, and the next page starts
    // at 26 because the older entries moved down by one.
    if (m_total)
        ++*m_total;
    emit(ObjectActivityLoaded{m_prepared, false});
}
