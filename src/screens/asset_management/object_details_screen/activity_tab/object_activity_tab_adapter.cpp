/*
 * Connects the activity tab's QML to an ObjectActivityBloc: user actions become events, and the
 * bloc's states come back through viewOf as a kind name with a map of data. start() has to run
 * first, since it stores the services and makes the bloc that the other methods use;
 * componentComplete calls it when the component belongs to a QML engine. Composer, scroll, filter
 * and time-display state live here, not in the bloc's states. Posting a comment also runs here,
 * and the bloc only receives the comment that the site returned.
 */
#include "screens/asset_management/object_details_screen/activity_tab/object_activity_tab_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/time_ago.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/markdown/link_taps.h"
#include "network/app_service/api_service.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/object_details_screen/failure_text.h"
#include "screens/asset_management/object_details_screen/activity_tab/object_activity_bloc.h"
#include "screens/asset_management/object_details_screen/object_details_screen_adapter.h"
#include "screens/asset_management/object_details_screen/object_details_services.h"
#include "screens/asset_management/object_details_screen/object_json.h"

#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

using model::assets::response::CommentActivity;

// The comment as the site took it; the calls live in this frame until the answer.
QCoro::Task<Result<std::optional<CommentActivity>>> postComment(ApiService &api, AssetOrigins origins, QString text,
                                                                QString objectId, QString workspaceId)
{
    AssetApiCalls calls(api, std::move(origins));
    // The text becomes one text node in one paragraph, so line breaks in it do not start new
    // paragraphs. "Hi" is sent as a doc whose content is a paragraph holding the text node "Hi".
    const boost::json::object document{
        {"version", 1},
        {"type", "doc"},
        {"content", boost::json::array{boost::json::object{
                        {"type", "paragraph"},
                        {"content", boost::json::array{boost::json::object{{"type", "text"}, {"text", text.toStdString()}}}}}}}};
    co_return co_await calls.addCommentToObject(document, objectId, workspaceId);
}

} // namespace

ObjectActivityTabAdapter::ObjectActivityTabAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ObjectActivityTabAdapter::~ObjectActivityTabAdapter() = default;

void ObjectActivityTabAdapter::componentComplete()
{
    // By now QML has assigned the initial properties, so the first load sees workspaceId and
    // object. Without an engine nothing starts, and start() must be called directly.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<ObjectDetailsServices>());
}

void ObjectActivityTabAdapter::start(ObjectDetailsServices &services)
{
    // Only the pointer is kept, so the services must outlive their use by this adapter. It is set
    // before follow() because viewOf reads the clock and texts through it.
    m_services = &services;
    m_bloc = makeBloc<ObjectActivityBloc>(services.api, services.origins, services.clock, services.text,
                                          services.zone ? services.zone() : QTimeZone::systemTimeZone());
    follow(*m_bloc, [this](const ObjectActivityState &state) { return viewOf(state); });
    // canComment depends on the services too; the signal makes QML read it again now that they are
    // set.
    Q_EMIT inputsChanged();
    refresh();
}

void ObjectActivityTabAdapter::setScreen(ObjectDetailsScreenAdapter *screen)
{
    if (screen == m_screen)
        return;
    // The old screen is cut off first, or its filter action would still open this tab's sheet. The
    // QPointer is null if that screen has already been destroyed.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (m_screen) {
        connect(m_screen, &ObjectDetailsScreenAdapter::activityFiltersRequested, this, &ObjectActivityTabAdapter::filtersRequested);
        m_screen->offerActivityFilters();
    }
    Q_EMIT inputsChanged();
}

bool ObjectActivityTabAdapter::canComment() const
{
    // False before start(), without a current account, and for an account that is not Cloud.
    const std::optional<ApiAccount> account = m_services ? m_services->api.currentAccount() : std::nullopt;
    return account && account->isCloud;
}

void ObjectActivityTabAdapter::setComposerText(const QString &text)
{
    // Equal text raises no signal, which ends the round trip when a text field both writes this
    // property and follows it.
    if (text == m_composerText)
        return;
    m_composerText = text;
    Q_EMIT composerChanged();
}

void ObjectActivityTabAdapter::refresh()
{
    if (!m_bloc)
        return;
    // The set holds places in the list, and after a reload another entry may stand at the same
    // place.
    m_absoluteTimes.clear();
    Q_EMIT timesChanged();
    m_bloc->add(GetObjectActivity{m_workspaceId, object_json::assetObjectOf(m_objectJson)});
}

void ObjectActivityTabAdapter::scrolled(qreal position, qreal extent)
{
    // A list that cannot scroll has extent 0 and would pass 0 >= 0, hence the first test. With an
    // extent of 1000 the events start at position 500; the bloc turns away those it has no page
    // for.
    if (m_bloc && extent > 0 && position >= extent / 2)
        m_bloc->add(GetMoreActivities{});
    const bool show = position >= kScrollDownFrom;
    // Scrolling reports many positions, so the signal is raised only when the button has to appear
    // or go.
    if (show != m_showScrollDown) {
        m_showScrollDown = show;
        Q_EMIT scrollChanged();
    }
}

void ObjectActivityTabAdapter::scrollDownPressed()
{
    m_services->analytics.logEvent(AnalyticsEventKey::assetsActivitiesScrollDownButton);
    Q_EMIT scrollToNewest();
}

void ObjectActivityTabAdapter::sendComment()
{
    // One send at a time; a server takes no comments, so nothing is sent there.
    if (!m_bloc || m_sending || !canComment())
        return;
    m_services->analytics.logEvent(AnalyticsEventKey::assetsAddComment);
    // Set before the request starts, so that a second tap during the wait returns at the guard
    // above.
    m_sending = true;
    Q_EMIT composerChanged();
    m_services->navigator.showTransparentLoadingIndicator();
    const model::assets::AssetObject object = object_json::assetObjectOf(m_objectJson);
    // The coroutine takes text and ids by value, so later changes to the composer or the object do
    // not reach the request under way.
    run(postComment(m_services->api, m_services->origins, m_composerText, object.id.value_or(QString()), m_workspaceId),
        [this](const Result<std::optional<CommentActivity>> &sent) {
            // Takes down the loading indicator shown before the send, whether the send worked or
            // failed, and before any toast.
            m_services->navigator.pop();
            m_sending = false;
            if (sent.isError()) {
                // The text stays, so that it can be sent again.
                m_services->toasts.show(failureText(sent.error()), Toasts::Kind::Error);
            } else {
                m_composerText.clear();
                // A success may carry no comment. The composer is still cleared, but the list does
                // not change until it is loaded again.
                if (sent.value())
                    m_bloc->add(AddCommentToList{*sent.value()});
            }
            Q_EMIT composerChanged();
        });
}

void ObjectActivityTabAdapter::applyFilters(bool comments, bool history)
{
    m_showComments = comments;
    m_showHistory = history;
    Q_EMIT filterChanged();
    // Filtering changes which entry stands at each place, so the marked places no longer hold.
    m_absoluteTimes.clear();
    Q_EMIT timesChanged();
    m_bloc->add(FilterActivities{comments, history});
    // The badge counts hidden kinds: comments only gives 0 + 1 = 1, both kinds give 0, and neither
    // gives 2.
    if (m_screen)
        m_screen->setHiddenActivityKinds(int(!comments) + int(!history));
}

void ObjectActivityTabAdapter::toggleTime(int index)
{
    // remove() returns false when the place was not in the set, and only then is it inserted; that
    // makes the call a toggle.
    if (!m_absoluteTimes.remove(index))
        m_absoluteTimes.insert(index);
    Q_EMIT timesChanged();
}

QVariant ObjectActivityTabAdapter::absoluteTimes() const
{
    QVariantList shown;
    // QSet has no fixed order, so a reader should test whether a place is in the list and not rely
    // on its position there.
    for (const int index : m_absoluteTimes)
        shown.append(index);
    return shown;
}

void ObjectActivityTabAdapter::openLink(const QString &link, const QString &text)
{
    const std::optional<ApiAccount> account = m_services->api.currentAccount();
    // Without an account the base URL is empty, and the link is judged against that.
    const LinkAction action = link_taps::actionFor(link, account ? account->baseUrl : QString(), text);
    // Only a page of the account's own site gets its header; attachments are not comment links here.
    if (action.kind != LinkAction::Kind::OpenPage)
        return;
    m_services->navigator.push(QStringLiteral("webView"), {{QStringLiteral("url"), action.url},
                                                         {QStringLiteral("title"), text},
                                                         {QStringLiteral("withAuthHeader"), action.sendsCredentials}});
}

StateView ObjectActivityTabAdapter::viewOf(const ObjectActivityState &state) const
{
    // Indexed by state.index() below, so the names must keep the order of the alternatives in
    // ObjectActivityState: index 2 is ObjectActivityLoaded.
    static const char *const kinds[] = {"ObjectActivityInitial", "ObjectActivityLoading", "ObjectActivityLoaded",
                                        "ObjectActivityLoadingError"};
    // Stays empty for the initial and loading states, which have only their kind name to give.
    QVariantMap data;
    if (const auto *loaded = std::get_if<ObjectActivityLoaded>(&state)) {
        QVariantList entries;
        for (const ActivityEntryView &entry : loaded->entries) {
            // A history entry's relative time is taken at each redraw, a comment's when it came.
            const QString timeAgo = entry.kind == QLatin1String("history")
                                        ? calculateTimeAgo(entry.createdAt, m_services->clock.nowMs(), m_services->text)
                                        : entry.timeAgo;
            entries.append(QVariantMap{{QStringLiteral("kind"), entry.kind},
                                       {QStringLiteral("actorName"), entry.actorName},
                                       {QStringLiteral("avatarUrl"), entry.avatarUrl},
                                       {QStringLiteral("text"), entry.text},
                                       {QStringLiteral("timeAgo"), timeAgo},
                                       {QStringLiteral("createdText"), entry.createdText}});
        }
        data.insert(QStringLiteral("entries"), entries);
        data.insert(QStringLiteral("loadingMore"), loaded->loadingMore);
    } else if (const auto *failed = std::get_if<ObjectActivityLoadingError>(&state)) {
        data.insert(QStringLiteral("message"), failed->message);
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}
