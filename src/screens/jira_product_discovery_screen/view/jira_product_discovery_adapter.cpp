#include "jira_product_discovery_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"

#include <QQmlEngine>

using namespace jpd;

namespace {

bool isShownKind(const model::jpd_views::Views &view)
{
    const QString kind = view.visualizationType.value_or(QString()).toLower();
    return kind == u"table" || kind == u"list";
}

QVariantMap viewRow(const model::jpd_views::Views &view, const QString &section, const model::jpd_views::ViewPtr &current)
{
    return {{QStringLiteral("id"), view.id.value_or(QString())},
            {QStringLiteral("name"), view.name.value_or(QString())},
            {QStringLiteral("section"), section},
            {QStringLiteral("current"), current && current->id == view.id},
            {QStringLiteral("available"), isShownKind(view)}};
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

JiraProductDiscoveryAdapter::JiraProductDiscoveryAdapter(JpdServices &services, QObject *parent)
    : JiraProductDiscoveryAdapter(parent)
{
    m_services = &services;
}

JiraProductDiscoveryAdapter::~JiraProductDiscoveryAdapter() = default;

void JiraProductDiscoveryAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<JpdServices>().get();
    start();
}

void JiraProductDiscoveryAdapter::start()
{
    m_bloc = makeBloc<JiraProductDiscoveryBloc>(JiraProductDiscoveryBloc::Services{m_services->api, m_services->preferences,
                                                                                 m_services->toasts, m_services->clock});
    follow(*m_bloc, [](const JiraProductDiscoveryState &state) {
        if (const auto *shown = std::get_if<JiraProductDiscoveryLoadedState>(&state))
            return StateView{shown->cards.isEmpty() ? QStringLiteral("Empty") : QStringLiteral("Loaded"),
                             {{QStringLiteral("revision"), shown->revision}}};
        if (const auto *failed = std::get_if<JiraProductDiscoveryFailed>(&state))
            return StateView{QStringLiteral("Failed"), {{QStringLiteral("message"), failed->message}}};
        return StateView{QStringLiteral("Initial"), {}};
    });
    load();
}

void JiraProductDiscoveryAdapter::load()
{
    m_bloc->add(LoadJiraProductDiscovery{qint64(m_projectId), m_title.isEmpty() ? std::nullopt : std::optional<QString>(m_title),
                                         false, std::nullopt});
}

QString JiraProductDiscoveryAdapter::heading() const
{
    if (m_bloc && m_bloc->currentView)
        return m_bloc->viewName;
    return m_title.isEmpty() ? JiraProductDiscoveryBloc::defaultTitle : m_title;
}

QVariantList JiraProductDiscoveryAdapter::cards() const
{
    const auto *shown = m_bloc ? std::get_if<JiraProductDiscoveryLoadedState>(&m_bloc->state()) : nullptr;
    return shown ? cardRows(shown->cards) : QVariantList();
}

QVariantList JiraProductDiscoveryAdapter::lanes() const
{
    QVariantList rows;
    const auto *shown = m_bloc ? std::get_if<JiraProductDiscoveryLoadedState>(&m_bloc->state()) : nullptr;
    if (!shown)
        return rows;
    for (const GroupByContainer &lane : shown->swimlanes) {
        const LaneHeading &heading = lane.heading;
        const QString text = heading.unassigned ? translate(QStringLiteral("unassigned"), QStringLiteral("Unassigned")) : heading.text;
        rows.append(QVariantMap{{QStringLiteral("text"), text},
                                {QStringLiteral("emoji"), heading.emojiPrefix},
                                {QStringLiteral("color"), lane.color ? lane.color->name() : QString()},
                                {QStringLiteral("onLight"), heading.onLight},
                                {QStringLiteral("cards"), cardRows(lane.cards)}});
    }
    return rows;
}

QString JiraProductDiscoveryAdapter::translate(const QString &key, const QString &fallback) const
{
    return m_services && m_services->translate ? m_services->translate(key, fallback) : fallback;
}

QVariantList JiraProductDiscoveryAdapter::views() const
{
    QVariantList rows;
    QList<model::jpd_views::Viewsets> *sets = m_bloc ? m_bloc->viewSets() : nullptr;
    if (!sets)
        return rows;
    for (const auto &set : *sets) {
        for (const auto &view : set.views.value_or(QList<model::jpd_views::ViewPtr>()))
            rows.append(viewRow(*view, set.name.value_or(QString()), m_bloc->currentView));
        for (const auto &section : set.viewsets.value_or(QList<model::jpd_views::ViewSetsViewsets>()))
            for (const auto &view : section.views.value_or(QList<model::jpd_views::ViewPtr>())) {
                // Within a section every view opens, whatever its kind.
                QVariantMap row = viewRow(*view, section.name.value_or(QString()), m_bloc->currentView);
                row[QStringLiteral("available")] = true;
                rows.append(row);
            }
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
