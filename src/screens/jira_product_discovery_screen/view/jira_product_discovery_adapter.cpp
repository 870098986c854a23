/*
 * Stands between the discovery component and its QML screen: calls from QML become events, and the
 * component's states become rows, headings and texts. `start` wires this up once the services are
 * set; from then on `changed` and `inputsChanged` run `rebuild`, which refills the list and table
 * rows. Folded lanes, expanded cards and the counter position are screen state kept here, outside
 * the component. `views`, `columns` and `chips` read the component at each call and give empty
 * lists until it exists.
 */
#include "jira_product_discovery_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_chips.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <QQmlEngine>

using namespace jpd;

namespace {

// The comparison ignores case, and a view without a type counts as not shown.
bool isShownKind(const model::jpd_views::Views &view)
{
    const QString kind = view.visualizationType.value_or(QString()).toLower();
    return kind == u"table" || kind == u"list";
}

QVariantMap viewRow(const model::jpd_views::Views &view, const QString &section, const model::jpd_views::ViewPtr &current,
                    const QString &comingSoon)
{
    // Kinds not shown here are dimmed and say so; a list view's label keeps its blank.
    const bool shown = isShownKind(view);
    // A shown view "Ideas" gets the label "Ideas " and any other kind "Ideas (coming soon)".
    // `available` starts out equal to `shown`, but `views` may raise it later while `dimmed`
    // stays.
    return {{QStringLiteral("id"), view.id.value_or(QString())},
            {QStringLiteral("name"), view.name.value_or(QString())},
            {QStringLiteral("label"), view.name.value_or(QString()) + QLatin1Char(' ') +
                                          (shown ? QString() : QLatin1Char('(') + comingSoon + QLatin1Char(')'))},
            {QStringLiteral("emoji"), GroupByFunctionality::emojiPrefix(view.emoji).trimmed()},
            {QStringLiteral("dimmed"), !shown},
            {QStringLiteral("section"), section},
            {QStringLiteral("current"), current && current->id == view.id},
            {QStringLiteral("available"), shown}};
}

QVariantList cardRows(const QList<JiraProductDiscoveryCard> &cards)
{
    QVariantList rows;
    for (const JiraProductDiscoveryCard &card : cards)
        rows.append(QVariantMap{{QStringLiteral("key"), card.key}, {QStringLiteral("summary"), card.summary()}});
    return rows;
}

} // namespace

JiraProductDiscoveryAdapter::JiraProductDiscoveryAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

// Only stores the address of the services, so they must outlive the adapter. Nothing is started
// here; `start` has to follow.
JiraProductDiscoveryAdapter::JiraProductDiscoveryAdapter(JpdServices &services, QObject *parent)
    : JiraProductDiscoveryAdapter(parent)
{
    m_services = &services;
}

JiraProductDiscoveryAdapter::~JiraProductDiscoveryAdapter() = default;

void JiraProductDiscoveryAdapter::componentComplete()
{
    // With an engine, its scope supplies the services, replacing those a constructor may have set.
    // Without one the earlier services stay, and `start` needs them to be there.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<JpdServices>().get();
    start();
}

void JiraProductDiscoveryAdapter::start()
{
    m_bloc = makeBloc<JiraProductDiscoveryBloc>(JiraProductDiscoveryBloc::Services{m_services->api, m_services->preferences,
                                                                                 m_services->toasts, m_services->clock,
                                                                                 m_services->analytics});
    // The context, the dialogs and the connections are all in place before `load` adds the first
    // event, so no result of it can arrive ahead of them.
    m_bloc->context = this;
    m_bloc->dialogs = m_services->dialogs;
    connect(this, &BlocAdapter::changed, this, &JiraProductDiscoveryAdapter::rebuild);
    connect(this, &JiraProductDiscoveryAdapter::inputsChanged, this, &JiraProductDiscoveryAdapter::rebuild);
    follow(*m_bloc, [](const JiraProductDiscoveryState &state) {
        // A loaded state counts as empty only when it has neither cards nor swimlanes. The
        // revision goes along so that a new evaluation yields a different view even under the same
        // state name.
        if (const auto *shown = std::get_if<JiraProductDiscoveryLoadedState>(&state))
            return StateView{shown->cards.isEmpty() && shown->swimlanes.isEmpty() ? QStringLiteral("Empty")
                                                                                  : QStringLiteral("Loaded"),
                             {{QStringLiteral("revision"), shown->revision}}};
        if (const auto *failed = std::get_if<JiraProductDiscoveryFailed>(&state))
            return StateView{QStringLiteral("Failed"), {{QStringLiteral("message"), failed->message}}};
        return StateView{QStringLiteral("Initial"), {}};
    });
    load();
}

void JiraProductDiscoveryAdapter::load()
{
    // An empty title is sent as no title at all. `retry` comes through here too and so repeats the
    // same request.
    m_bloc->add(LoadJiraProductDiscovery{qint64(m_projectId), m_title.isEmpty() ? std::nullopt : std::optional<QString>(m_title),
                                         false, std::nullopt});
}

QString JiraProductDiscoveryAdapter::heading() const
{
    // The view's name takes over once there is a current view; until then the given title stands
    // in, or the default one if that is empty.
    if (m_bloc && m_bloc->currentView)
        return m_bloc->viewName;
    return m_title.isEmpty() ? JiraProductDiscoveryBloc::defaultTitle : m_title;
}

QVariantList JiraProductDiscoveryAdapter::cards() const
{
    // Cards exist in the loaded state alone; a missing component and any other state give an empty
    // list.
    const auto *shown = m_bloc ? std::get_if<JiraProductDiscoveryLoadedState>(&m_bloc->state()) : nullptr;
    return shown ? cardRows(shown->cards) : QVariantList();
}

Navigator *JiraProductDiscoveryAdapter::navigator() const
{
    return m_services ? m_services->navigator : nullptr;
}

QString JiraProductDiscoveryAdapter::translate(const QString &key, const QString &fallback) const
{
    // The fallback is used both without services and when the services hold no translate function,
    // so texts can be read before `start`.
    return m_services && m_services->translate ? m_services->translate(key, fallback) : fallback;
}

QVariantList JiraProductDiscoveryAdapter::views() const
{
    QVariantList rows;
    QList<model::jpd_views::Viewsets> *sets = m_bloc ? m_bloc->viewSets() : nullptr;
    if (!sets)
        return rows;
    const QString comingSoon = translate(QStringLiteral("comingSoon"), QStringLiteral("coming soon"));
    // The views directly in a set come first, then those of its sections, so rows of one section
    // stand next to each other. The heading pass below depends on that.
    for (const auto &set : *sets) {
        for (const auto &view : set.views.value_or(QList<model::jpd_views::ViewPtr>()))
            rows.append(viewRow(*view, set.name.value_or(QString()), m_bloc->currentView, comingSoon));
        for (const auto &section : set.viewsets.value_or(QList<model::jpd_views::ViewSetsViewsets>()))
            for (const auto &view : section.views.value_or(QList<model::jpd_views::ViewPtr>())) {
                // Within a section every view opens, whatever its kind.
                QVariantMap row = viewRow(*view, section.name.value_or(QString()), m_bloc->currentView, comingSoon);
                // Only `available` changes: a section's view of another kind can be opened but
                // still looks dimmed and keeps its "coming soon" label.
                row[QStringLiteral("available")] = true;
                rows.append(row);
            }
    }
    // A heading stands above the first row of each set or section.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // `toMap` returns a copy, so the changed row has to be written back into the list.
        QVariantMap row = rows.at(i).toMap();
        // Each row is compared with the one before it: sections A, A, B give true, false, true.
        row[QStringLiteral("sectionStart")] =
            i == 0 || row.value(QStringLiteral("section")) != rows.at(i - 1).toMap().value(QStringLiteral("section"));
        rows[i] = row;
    }
    return rows;
}

QString JiraProductDiscoveryAdapter::message() const
{
    const auto *failed = m_bloc ? std::get_if<JiraProductDiscoveryFailed>(&m_bloc->state()) : nullptr;
    return failed ? failed->message : QString();
}

void JiraProductDiscoveryAdapter::retry()
{
    load();
}

// Looks the id up in the same rows the screen shows, so an unknown id or an unavailable view is
// ignored. An unavailable row does not end the search, since the same view may stand again in a
// section, where it can be opened.
void JiraProductDiscoveryAdapter::changeView(const QString &viewId)
{
    for (const QVariant &row : views()) {
        const QVariantMap entry = row.toMap();
        if (entry.value(QStringLiteral("id")).toString() == viewId && entry.value(QStringLiteral("available")).toBool()) {
            m_bloc->add(ChangeView{viewId});
            return;
        }
    }
}

void JiraProductDiscoveryAdapter::search(const QString &text)
{
    m_bloc->add(SearchForIdea{text});
}

void JiraProductDiscoveryAdapter::openIdea(const QString &ideaKey)
{
    // While details are showing, a further tap adds no event.
    if (!m_bloc->detailsShown)
        m_bloc->add(OpenIssueDetails{ideaKey, false});
}

// The flags go by the lane's position in the drawn order, the same order as `m_lanes`. An index
// outside it is ignored.
void JiraProductDiscoveryAdapter::toggleLane(int lane)
{
    if (lane < 0 || lane >= m_laneExpanded.size())
        return;
    m_laneExpanded[lane] = !m_laneExpanded[lane];
    rebuild();
}

void JiraProductDiscoveryAdapter::toggleCard(const QString &ideaKey)
{
    // `remove` reports whether the key was there, so one call both tests and clears; only a card
    // that was not expanded is inserted. Going by key keeps a card expanded when its position
    // changes.
    if (!m_expandedCards.remove(ideaKey))
        m_expandedCards.insert(ideaKey);
    rebuild();
}

void JiraProductDiscoveryAdapter::reportLowestVisibleRow(int row)
{
    if (row < 0 || row >= m_listRows.size())
        return;
    // List rows include lane headings as well as cards, so the row is first mapped to an item.
    // Scrolling within the same item sends no signal.
    const int index = jpd_screen_rows::itemOfRow(m_listRows[row]);
    if (index == m_counterIndex)
        return;
    m_counterIndex = index;
    Q_EMIT counterChanged();
}

int JiraProductDiscoveryAdapter::itemCount() const
{
    return int(jpd_screen_rows::itemCount(m_lanes.size(), m_cards.size()));
}

QString JiraProductDiscoveryAdapter::counterText() const
{
    return jpd_screen_rows::counterText(m_counterIndex, itemCount(),
                                        [this](const QString &key, const QString &fallback) { return translate(key, fallback); });
}

QString JiraProductDiscoveryAdapter::emptyText() const
{
    return translate(QStringLiteral("noIdeasToShow"), QStringLiteral("No ideas to show")) + QLatin1Char('\n') +
           translate(QStringLiteral("someIdeasMightNotBeVisibleDueToFilters"),
                     QStringLiteral("Some ideas might not be visible due to filters"));
}

QVariantList JiraProductDiscoveryAdapter::chips() const
{
    QVariantList rows;
    if (!m_bloc)
        return rows;
    // The create-idea and card settings sheets are not part of this screen yet.
    static const QStringList opened{QStringLiteral("filter"), QStringLiteral("sort"), QStringLiteral("fields"),
                                    QStringLiteral("groupBy")};
    const bool loading = std::holds_alternative<JiraProductDiscoveryInitial>(m_bloc->state());
    // Chips are made for everything the component offers and then cut down to those whose sheet is
    // in the list above, keeping their order.
    for (const JPDUtilities::JpdChipRecord &chip :
         JPDUtilities::getChips(*m_bloc, [this](const QString &key, const QString &fallback) { return translate(key, fallback); },
                                loading))
        if (opened.contains(chip.sheet))
            rows.append(chip.toVariant());
    return rows;
}

QString JiraProductDiscoveryAdapter::openedIdeaKey() const
{
    return m_bloc ? m_bloc->openedIdeaKey.value_or(QString()) : QString();
}

QVariantList JiraProductDiscoveryAdapter::columns() const
{
    QVariantList columns;
    if (!m_bloc)
        return columns;
    // Null fields are left out. `rebuild` takes the table's keys from this result, which keeps the
    // column headings and the cells in step.
    for (const auto &field : m_bloc->viewFields)
        if (field)
            columns.append(QVariantMap{{QStringLiteral("key"), field->key.value_or(QString())},
                                       {QStringLiteral("name"), field->name.value_or(QString())},
                                       {QStringLiteral("icon"), JPDUtilities::getIconOfField(*field)}});
    return columns;
}

// The lane must be a valid index into `m_lanes`; it is not tested. The fold flag is read with a
// default, so a lane without one counts as expanded.
QVariantMap JiraProductDiscoveryAdapter::laneHeading(int lane) const
{
    const GroupByContainer &shown = m_lanes[lane];
    const LaneHeading &heading = shown.heading;
    // The unassigned lane gets its text here and not from the heading, because the translation
    // comes from this adapter's services.
    const QString text = heading.unassigned ? translate(QStringLiteral("unassigned"), QStringLiteral("Unassigned")) : heading.text;
    return {{QStringLiteral("kind"), QStringLiteral("lane")},
            {QStringLiteral("lane"), lane},
            {QStringLiteral("text"), text},
            {QStringLiteral("emoji"), heading.emojiPrefix},
            {QStringLiteral("color"), shown.color ? QVariant(*shown.color) : QVariant()},
            {QStringLiteral("onLight"), heading.onLight},
            {QStringLiteral("countText"),
             jpd_screen_rows::countText(shown.cards.size(), [this](const QString &key, const QString &fallback) {
                 return translate(key, fallback);
             })},
            {QStringLiteral("expanded"), m_laneExpanded.value(lane, true)}};
}

// Needs the component, for the configuration, the stripe and the opened idea. A negative lane
// stands for a card of the flat list.
QVariantMap JiraProductDiscoveryAdapter::cardRow(const JiraProductDiscoveryCard &card, int lane) const
{
    const QList<JPDFieldWidget> shown = jpd_screen_rows::shownFields(card);
    const int pinned = jpd_screen_rows::pinnedCount(m_bloc->cardConfiguration, shown.size());
    const bool expanded = m_expandedCards.contains(card.key);
    // The pinned fields always, the others while the card is expanded.
    QVariantList fields;
    // With five shown fields and two pinned, a collapsed card builds the first two and an expanded
    // one all five.
    for (qsizetype n = 0; n < (expanded ? shown.size() : pinned); ++n)
        fields.append(QVariant::fromValue(shown[n].build()));
    const std::optional<QColor> stripe = jpd_screen_rows::stripeColor(*m_bloc, card.key);
    return {{QStringLiteral("kind"), QStringLiteral("card")},
            {QStringLiteral("key"), card.key},
            {QStringLiteral("summary"), card.summary()},
            {QStringLiteral("lane"), lane},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("pinned"), pinned},
            {QStringLiteral("stripe"), stripe ? QVariant(*stripe) : QVariant()},
            {QStringLiteral("expanded"), expanded},
            {QStringLiteral("toggleText"), expanded
                                               ? translate(QStringLiteral("less"), QStringLiteral("Less"))
                                               : translate(QStringLiteral("more"), QStringLiteral("More"))},
            {QStringLiteral("opened"), m_bloc->openedIdeaKey == card.key}};
}

// Three cases: without a loaded state the lanes and cards are emptied, a new revision takes them
// over from the state, and an unchanged revision keeps them. The last is what folding a lane or
// expanding a card uses, so only the rows are made again.
void JiraProductDiscoveryAdapter::rebuild()
{
    const auto *shown = m_bloc ? std::get_if<JiraProductDiscoveryLoadedState>(&m_bloc->state()) : nullptr;
    if (!shown) {
        m_lanes.clear();
        m_cards.clear();
    } else if (shown->revision != m_revision) {
        m_revision = shown->revision;
        // A new evaluation: each lane in rank order, as the lanes are first drawn.
        m_bloc->swimlanes = jpd_screen_rows::rankOrdered(m_bloc->swimlanes);
        m_lanes = jpd_screen_rows::rankOrdered(shown->swimlanes);
        m_cards = shown->cards;
        // Existing flags keep their value by position; added lanes start expanded.
        m_laneExpanded.resize(m_lanes.size(), true);
    }
    const bool showEmpty = jpd_screen_rows::showsEmptyGroups(m_bloc ? m_bloc->cardConfiguration : boost::json::object());
    // Must follow the update of lanes, cards and flags, because each row holds positions into them
    // that the loop below uses without a range test.
    m_listRows = jpd_screen_rows::listRows(m_lanes, m_cards.size(), m_laneExpanded, showEmpty);
    m_rows.clear();
    // A row with a lane takes its card from that lane, and one with a negative lane from the flat
    // cards.
    for (const jpd_screen_rows::ListRow &row : m_listRows)
        m_rows.append(row.kind == jpd_screen_rows::ListRow::Kind::lane
                          ? laneHeading(row.lane)
                          : cardRow(row.lane >= 0 ? m_lanes[row.lane].cards[row.card] : m_cards[row.card], row.lane));
    QStringList keys;
    for (const QVariant &column : columns())
        keys << column.toMap().value(QStringLiteral("key")).toString();
    // The table gets the same lanes, cards and fold flags as the list, so both layouts show the
    // same content after a toggle.
    m_table.reset(jpd_screen_rows::tableRows(m_lanes, m_cards.size(), m_laneExpanded, showEmpty, keys.size()), m_lanes,
                  m_cards, keys, [this](int lane) { return laneHeading(lane); });
    // Sent last, when list and table are both complete, so a reader never sees half of the change.
    // The counter is announced too, as the number of items may differ.
    Q_EMIT rowsChanged();
    Q_EMIT counterChanged();
}

JPDIssueDetails *JiraProductDiscoveryAdapter::details() const
{
    return m_details;
}

void JiraProductDiscoveryAdapter::showDetails(JPDIssueDetails *details)
{
    // Without this test, showing the same details again would schedule the object on display for
    // deletion.
    if (m_details == details)
        return;
    // Deletion waits for the event loop, so handlers still running on the old object can finish.
    // Passing null closes the details without a successor.
    if (m_details)
        m_details->deleteLater();
    m_details = details;
    Q_EMIT detailsChanged();
}
