/*
 * Opens one idea's details over the discovery screen and feeds their views until they close.
 * showIssueDetails finds the idea and its card, creates the object as a child of the adapter and
 * waits on the m_closed future, which close() finishes, called by the view or by the destructor.
 * The constructor groups the card's fields, then load() starts the requests, whose handlers each
 * store a result and count down through answered(). A change signalled by the adapter refreshes
 * the card and its groups. The other getters build their rows from the stored answers at each
 * call, so only the groups are cached.
 */
#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h"

#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details_sections.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "network/extensions/issues/watches_api_calls.h"

#include <QCoroFuture>

#include <algorithm>

namespace {

using DetailsKind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;

// The calls' object stays while its request runs, whatever becomes of the details.
template<typename Calls, typename T>
QCoro::Task<T> keptWhile(std::shared_ptr<Calls> calls, QCoro::Task<T> task)
{
    // The parameter lives in the coroutine's frame, so holding it by value is enough to keep the
    // object alive until the awaited task has ended.
    Q_UNUSED(calls);
    co_return co_await std::move(task);
}

// Turns a response body into a record. A missing body and a fromJson that throws both give
// nullopt, so a handler has one failure case and no exception leaves it.
template<typename Record>
std::optional<Record> readDetailsBody(const std::optional<boost::json::value> &body)
{
    if (!body)
        return std::nullopt;
    try {
        return Record::fromJson(*body);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// The pointer leads into the component's own lists, so it holds only until they change; callers
// copy the card instead of keeping the pointer. `cards` is searched first and wins when both lists
// hold the key.
const JiraProductDiscoveryCard *detailsCardOf(const JiraProductDiscoveryBloc &bloc, const QString &ideaKey)
{
    for (const QList<JiraProductDiscoveryCard> *list : {&bloc.cards, &bloc.allCards})
        for (const JiraProductDiscoveryCard &card : *list)
            if (card.key == ideaKey)
                return &card;
    return nullptr;
}

// Pinned means that the field's key is among the component's ideaViewFields. A field without a key
// is never pinned, which also stops two missing keys from comparing as equal.
bool isPinnedField(const JiraProductDiscoveryBloc &bloc, const model::jpd_fields::FieldPtr &field)
{
    return field && field->key && std::any_of(bloc.ideaViewFields.begin(), bloc.ideaViewFields.end(),
                                              [&](const auto &shown) { return shown && shown->key == field->key; });
}

} // namespace

QCoro::Task<> JPDIssueDetails::showIssueDetails(JiraProductDiscoveryBloc &bloc, const QString &ideaKey,
                                                QObject *screenContext, bool openInsights)
{
    // The screen can go away during the wait below, so it is held by a QPointer. A context that is
    // no adapter gives null, and nothing opens.
    QPointer<JiraProductDiscoveryAdapter> adapter = qobject_cast<JiraProductDiscoveryAdapter *>(screenContext);
    if (AnalyticsManager *analytics = adapter && adapter->services() ? adapter->services()->analytics : nullptr)
        analytics->logEvent(AnalyticsEventKey::jpdIdeaDetails);
    const auto idea = std::find_if(bloc.ideas.begin(), bloc.ideas.end(),
                                   [&](const auto &one) { return one.key.value_or(QString()) == ideaKey; });
    const JiraProductDiscoveryCard *card = detailsCardOf(bloc, ideaKey);
    // Both lookups must succeed: the idea supplies the numeric id for the requests, the card
    // supplies the fields to show.
    if (!adapter || idea == bloc.ideas.end() || !card)
        co_return;
    bloc.openedIdeaKey = ideaKey;
    bloc.redraw();
    // An idea without an id passes an empty string on as its id. The last argument is the starting
    // section, 2 for insights and 0 for the overview.
    auto *details = new JPDIssueDetails(bloc, *adapter, ideaKey, idea->id ? QString::number(*idea->id) : QString(), *card,
                                        openInsights ? 2 : 0);
    QPointer<JPDIssueDetails> shown = details;
    // The future is taken before the details are shown, so a close that comes at once is still
    // seen by the wait.
    QFuture<void> closed = details->m_closed.future();
    adapter->showDetails(details);
    co_await closed;
    // Either object may have been destroyed during the wait. Only the QPointers are used from here
    // on, because the reference parameters need not outlive the suspension.
    if (adapter && shown)
        adapter->showDetails(nullptr);
}

// Does nothing when no details are open or when they belong to another idea; it never opens any
// itself.
void JPDIssueDetails::showInsightsOfOpen(QObject *screenContext, const QString &ideaKey)
{
    auto *adapter = qobject_cast<JiraProductDiscoveryAdapter *>(screenContext);
    if (JPDIssueDetails *open = adapter ? adapter->details() : nullptr; open && open->ideaKey() == ideaKey)
        open->selectSection(2);
}

JPDIssueDetails::JPDIssueDetails(JiraProductDiscoveryBloc &bloc, JiraProductDiscoveryAdapter &adapter, QString ideaKey,
                                 QString ideaId, JiraProductDiscoveryCard card, int section)
    : QObject(&adapter)
    , m_bloc(bloc)
    , m_adapter(&adapter)
    , m_ideaKey(std::move(ideaKey))
    , m_ideaId(std::move(ideaId))
    , m_card(std::move(card))
    , m_section(section)
{
    // The promise is started before anything can wait on its future or finish it.
    m_closed.start();
    // The groups are built from the given card before the first answer arrives, so they do not
    // depend on the requests.
    rebuildGroups();
    connect(&adapter, &BlocAdapter::changed, this, &JPDIssueDetails::followComponent);
    load();
}

JPDIssueDetails::~JPDIssueDetails()
{
    // Details destroyed without a tap on close, for example along with their parent adapter, must
    // still release the coroutine waiting in showIssueDetails.
    close();
}

// Each handler must call answered() exactly once, whether or not its answer was readable, and the
// number of requests must match the initial value of m_pending. With a sixth request and the count
// left at 5, loaded() would turn true one answer early and then false again.
void JPDIssueDetails::load()
{
    ApiService &api = m_bloc.api();
    // Four requests share this object, and keptWhile gives each its own reference, so it is freed
    // only after the last of them is done.
    auto calls = std::make_shared<JpdApiCalls>(api);
    auto watches = std::make_shared<WatchesApiCalls>(api);
    const qint64 project = m_bloc.projectId;
    m_tasks.run(keptWhile(calls, calls->getJPDIssue(m_ideaKey, project)), [this](JpdApiCalls::Body body) {
        m_details = readDetailsBody<model::jpd_details::JPDIssueDetailsResponse>(body);
        answered();
    });
    m_tasks.run(keptWhile(calls, calls->getJPDIssueHistory(m_ideaKey)), [this](JpdApiCalls::Body body) {
        m_history = readDetailsBody<model::jpd_details::JPDHistoryResponse>(body);
        answered();
    });
    m_tasks.run(keptWhile(calls, calls->getIssueInsights(m_ideaId, m_bloc.cloudAri, project)), [this](JpdApiCalls::Body body) {
        m_insights = readDetailsBody<model::jpd_details::JPDIssueInsights>(body);
        answered();
    });
    m_tasks.run(keptWhile(watches, watches->fetchWatchers(m_ideaKey)), [this](Result<model::WatchersResponse> answer) {
        // A failed request gives an empty list, which reads as no watchers and not watching.
        m_watchers = answer.hasValue() ? answer.value().watchers : QList<model::Watcher>();
        answered();
    });
    m_tasks.run(keptWhile(calls, calls->getPolarisDeliveryData(project, QStringList{m_ideaId})),
                [this](JpdApiCalls::Response answer) {
                    // An unreadable answer leaves the delivery part empty.
                    m_delivery = answer ? readDetailsBody<model::jpd_delivery::PolarisDeliveryData>(answer->bodyValue())
                                        : std::nullopt;
                    answered();
                });
}

void JPDIssueDetails::answered()
{
    // The count drops before the signal, so a view that reads loaded() in response sees the new
    // value. The signal follows every answer, not just the fifth.
    --m_pending;
    Q_EMIT changed();
}

bool JPDIssueDetails::wide() const
{
    return m_adapter && m_adapter->shortestSide() > 600;
}

QVariantList JPDIssueDetails::sections() const
{
    // The order is the section numbering: selectSection and the opening code use these positions,
    // so moving "insights" from index 2 would open the wrong section.
    static const std::pair<const char *, const char *> names[] = {
        {"overview", "Overview"}, {"comments", "Comments"}, {"insights", "Insights"},
        {"delivery", "Delivery"}, {"history", "History"}};
    QVariantList row;
    for (const auto &[key, english] : names)
        row.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                               {QStringLiteral("text"), text(QString::fromLatin1(key), QString::fromLatin1(english))}});
    return row;
}

JPDFieldView JPDIssueDetails::issueType() const
{
    static const auto noField = std::make_shared<model::jpd_fields::JiraProductDiscoveryField>();
    // Starts from an empty value and a blank field, so a card without an issue type still yields a
    // view. If the card holds several such fields, the last one's value is used.
    JPDFieldWidget type{m_ideaKey, DetailsKind::issuetype, boost::json::value(""), noField, true};
    for (const JPDFieldWidget &field : m_card.fields)
        if (field.kind == DetailsKind::issuetype)
            type.value = field.value;
    return type.build();
}

bool JPDIssueDetails::watching() const
{
    const JpdServices *services = m_adapter ? m_adapter->services() : nullptr;
    // With no account known the id stays empty, which isWatching answers with false.
    const QString account = services && services->account ? services->account().accountId : QString();
    return jpd_details_sections::isWatching(m_watchers, account);
}

QString JPDIssueDetails::accountAvatar() const
{
    const JpdServices *services = m_adapter ? m_adapter->services() : nullptr;
    return services && services->account ? services->account().avatarUrl : QString();
}

QString JPDIssueDetails::description() const
{
    if (!m_details)
        return QString();
    const boost::json::value &document = m_details->description;
    // A plain string is returned as its own text, without JSON quotes; an object is serialized,
    // and any other kind of value gives an empty text.
    if (document.is_string())
        return QString::fromUtf8(document.get_string().data(), qsizetype(document.get_string().size()));
    return document.is_object() ? QString::fromStdString(boost::json::serialize(document)) : QString();
}

QVariantList JPDIssueDetails::comments() const
{
    // The date comes from the component's clock in local time and serves only as the fallback for
    // comments whose time cannot be read.
    return jpd_details_sections::commentRows(m_details, m_bloc.users,
                                             QDateTime::fromMSecsSinceEpoch(m_bloc.clock().nowMs()).date());
}

QVariantList JPDIssueDetails::insights() const
{
    return jpd_details_sections::insightRows(m_insights, QDateTime::fromMSecsSinceEpoch(m_bloc.clock().nowMs()).date());
}

QVariantMap JPDIssueDetails::delivery() const
{
    return jpd_details_sections::delivery(m_details, m_delivery, m_ideaId);
}

QVariantList JPDIssueDetails::history() const
{
    return jpd_details_sections::historyRows(m_history, m_bloc.clock().nowMs(),
                                             [this](const QString &key, const QString &fallback) { return text(key, fallback); });
}

QString JPDIssueDetails::text(const QString &key, const QString &fallback) const
{
    // After the adapter is gone the English fallback is returned, so callers need no check of
    // their own.
    return m_adapter ? m_adapter->translate(key, fallback) : fallback;
}

void JPDIssueDetails::selectSection(int section)
{
    // The bounds match the five entries of sections(). Choosing the current section again returns
    // early and sends no signal.
    if (section < 0 || section > 4 || section == m_section)
        return;
    m_section = section;
    Q_EMIT changed();
}

void JPDIssueDetails::toggleGroup(int group)
{
    if (group < 0 || group >= m_expanded.size())
        return;
    // The open flags are kept apart from the groups, so regrouping the fields does not reopen a
    // group the user closed.
    m_expanded[group] = !m_expanded[group];
    Q_EMIT expandedChanged();
}

void JPDIssueDetails::close()
{
    // May be called repeatedly, as the destructor calls it again after a tap on close; the promise
    // is finished only once.
    if (!m_closed.future().isFinished())
        m_closed.finish();
}

QVariantList JPDIssueDetails::expanded() const
{
    QVariantList flags;
    for (bool open : m_expanded)
        flags.append(open);
    return flags;
}

void JPDIssueDetails::followComponent()
{
    // When neither list holds the card any more, the last copy stays and the details keep showing
    // it.
    if (const JiraProductDiscoveryCard *card = detailsCardOf(m_bloc, m_ideaKey))
        m_card = *card;
    rebuildGroups();
}

void JPDIssueDetails::rebuildGroups()
{
    QVariantList grouped[3];
    // Each field is copied, because the key and the details flag set below are for these views
    // only and must not change the stored card.
    for (JPDFieldWidget field : m_card.fields) {
        const bool isPinned = isPinnedField(m_bloc, field.field);
        const bool inView = field.field && field.field->isInView;
        // A field joins at most one group, and -1 means none. One that is both pinned and in view
        // goes to group 0 only, while a summary that is pinned or in view stays at -1, since the
        // summary is shown on its own. A field without a definition counts as neither pinned nor
        // in view.
        int group = -1;
        if (isPinned && field.kind != DetailsKind::summary)
            group = 0;
        else if (inView && !isPinned && field.kind != DetailsKind::summary)
            group = 1;
        else if (!inView && !isPinned && field.kind != DetailsKind::issuetype)
            group = 2;
        if (group < 0)
            continue;
        field.ideaKey = m_ideaKey;
        field.isDetails = true;
        // A kind that draws nothing takes no row.
        if (const JPDFieldView view = field.build(); !view.isEmpty())
            grouped[group].append(QVariant::fromValue(view));
    }
    // The titles are matched to the groups by index, as are the flags in m_expanded. All three
    // groups are listed even when empty, so these positions stay fixed.
    static const std::pair<const char *, const char *> titles[] = {
        {"pinnedFields", "Pinned fields"}, {"fieldsInThisView", "Fields in this view"}, {"availableFields", "Available fields"}};
    QVariantList groups;
    for (int group = 0; group < 3; ++group)
        groups.append(QVariantMap{
            {QStringLiteral("title"), text(QString::fromLatin1(titles[group].first), QString::fromLatin1(titles[group].second))},
            {QStringLiteral("fields"), grouped[group]}});
    // A state that leaves the card as it was keeps the groups' views.
    if (groups == m_groups)
        return;
    m_groups = groups;
    Q_EMIT groupsChanged();
}
