/*
 * Finds an issue through the issue picker and starts a tracker for it. search() fills the results
 * from siteIssues(), pick() keeps one entry and empties the list, and track() passes its key and
 * the description to the services. search() and pick() share the counter m_search, which marks the
 * answers still wanted.
 */
#include "screens/tempo_time_sheets_screen/tracker/tracker_tempo_controller.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/extensions/search/issue_picker_api_calls.h"
#include "screens/home_screen/home_page.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "screens/tempo_time_sheets_screen/week/tempo_week.h"

#include <QQmlEngine>

namespace {

QCoro::Task<QVariantList> siteIssues(TempoServices &services, QString text)
{
    IssuePickerApiCalls picker(services.api);
    const auto found = co_await picker.getIssuePicker(QString(), text);
    QVariantList results;
    // A failed request gives an empty list, just as a search without matches does.
    if (!found.hasValue())
        co_return results;
    for (const model::IssuePickerSection &section : found.value().sections) {
        for (const model::IssuePickerTicket &ticket : section.issues) {
            const QVariantMap entry{{QStringLiteral("key"), ticket.key.value_or(QString())},
                                    {QStringLiteral("summary"), ticket.summaryText.value_or(QString())}};
            // The picker may list an issue in several sections. Sections with A-1, A-2 and then
            // A-2, A-3 give A-1, A-2, A-3. Key and summary are compared together, so the same key
            // with another summary stays.
            if (!results.contains(entry))
                results << entry;
        }
    }
    co_return results;
}

} // namespace

TrackerTempoController::TrackerTempoController(QObject *parent)
    : QObject(parent)
{
}

TrackerTempoController::~TrackerTempoController() = default;

void TrackerTempoController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
}

void TrackerTempoController::search(const QString &text)
{
    // Raised for blank text too, so an answer still on its way cannot refill the emptied list.
    const quint64 asked = ++m_search;
    if (text.trimmed().isEmpty()) {
        m_results.clear();
        Q_EMIT changed();
        return;
    }
    m_tasks.run(siteIssues(*m_services, text), [this, asked](QVariantList results) {
        // If "ab" was search 4 and "abc" is search 5, the answer for 4 stops here, even when it
        // comes last.
        if (asked != m_search)
            return;
        m_results = results;
        Q_EMIT changed();
    });
}

void TrackerTempoController::pick(const QVariantMap &entry)
{
    m_issue = entry;
    m_results.clear();
    // Drops the answer of a search still running, which would otherwise bring the list back after
    // the pick.
    ++m_search;
    Q_EMIT changed();
}

void TrackerTempoController::setDescription(const QString &text)
{
    m_description = text;
    Q_EMIT changed();
}

void TrackerTempoController::track()
{
    const QString key = m_issue.value(QStringLiteral("key")).toString();
    if (key.isEmpty())
        return;
    const std::optional<User> user = m_services->currentUser();
    const QTimeZone zone = TempoWeek::accountZone(user ? user->timeZone : std::nullopt);
    // The zone changes how the start is written, not the instant, which comes from the clock's
    // milliseconds.
    m_services->startIssueTracking(key, m_description, QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), zone));
}

void TrackerTempoController::back()
{
    m_services->setHomeScreen(HomePages::fresh(tempo_screens::menu));
}
