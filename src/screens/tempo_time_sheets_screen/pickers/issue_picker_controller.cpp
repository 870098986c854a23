/*
 * Backs the sheet in which an issue is picked: it shows sections handed in from outside, runs the
 * text search and keeps the favourite marks. `content` tells the page which of these to show.
 * Opening, closing and each new search raise `m_search`, which is how a late answer is recognised
 * and dropped. A favourite is changed here at once and turned back if Tempo refuses. Searching and
 * marking use the services fetched in `componentComplete`, so they must not run earlier.
 */
#include "screens/tempo_time_sheets_screen/pickers/issue_picker_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/app_service/api_service.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

// The result of one search. Both lists are also empty after a failed request, so a failure looks
// like a search without hits.
struct Found
{
    QVariantList history;
    QVariantList current;
};

// Only the services: an answer after the sheet's page closed touches nothing of it.
QCoro::Task<Found> issuePickerSearch(TempoServices &services, QString text, QStringList favourites)
{
    IssuesApiCalls issues(services.api);
    const auto answer = co_await issues.logTimePlanTimeIssuePickerSearch(text);
    const auto *response = answer ? std::get_if<ApiResponse>(&*answer) : nullptr;
    Found found;
    if (!response || response->statusCode != 200 || !response->json)
        co_return found;
    const boost::json::value *sections =
        response->json->is_object() ? response->json->as_object().if_contains("sections") : nullptr;
    if (!sections || !sections->is_array())
        co_return found;
    const QString site = services.api.currentBaseUrl();
    for (const boost::json::value &section : sections->as_array()) {
        const QString id = picker_values::text(section, "id");
        const boost::json::value *list = section.is_object() ? section.as_object().if_contains("issues") : nullptr;
        // Only these two section ids are used: "hs" fills `history` and "cs" fills `current`.
        // Should an id come twice, the later list replaces the earlier one.
        if ((id != QLatin1String("hs") && id != QLatin1String("cs")) || !list || !list->is_array())
            continue;
        QVariantList entries;
        for (const boost::json::value &issue : list->as_array()) {
            TempoLogTimeIssue entry;
            entry.key = picker_values::text(issue, "key");
            entry.summary = picker_values::text(issue, "summaryText");
            entry.iconUrl = picker_values::iconOnSite(picker_values::text(issue, "img"), site);
            // The mark comes from the favourites as they were when the search began, since the
            // coroutine holds its own copy.
            entries << picker_values::issueView(entry, favourites);
        }
        (id == QLatin1String("hs") ? found.history : found.current) = entries;
    }
    co_return found;
}

// Whether Tempo took the mark or unmark.
QCoro::Task<bool> markFavourite(TempoServices &services, QString issue, bool mark)
{
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    const TempoAnswer answer = co_await tempo.markUnmarkTempoIssueAsFavorite(issue, mark);
    // Any 2xx status counts as taken, and no answer counts as refused.
    co_return answer && answer->statusCode >= 200 && answer->statusCode < 300;
}

} // namespace

IssuePickerController::IssuePickerController(QObject *parent)
    : QObject(parent)
{
}

IssuePickerController::~IssuePickerController() = default;

void IssuePickerController::componentComplete()
{
    // The services come from the scope of the QML engine that made this object. Without an engine
    // the pointer is left as it was.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
}

void IssuePickerController::setSections(const QVariantList &sections)
{
    // The selected index is not adjusted. If it no longer fits the new list, `shownIssues` returns
    // nothing until another section is selected.
    m_sections = sections;
    Q_EMIT changed();
}

void IssuePickerController::setFavoriteIssues(const QStringList &keys)
{
    m_favorites = keys;
    Q_EMIT changed();
}

QVariantList IssuePickerController::shownIssues() const
{
    if (m_selected < 0 || m_selected >= m_sections.size())
        return {};
    QVariantList shown;
    for (const QVariant &issue : m_sections[m_selected].toMap().value(QStringLiteral("issues")).toList()) {
        QVariantMap entry = issue.toMap();
        // The mark is worked out from `m_favorites` on each read and overrides what the section's
        // entry says, so an issue listed in several sections has the same star in each.
        entry[QStringLiteral("favorite")] = m_favorites.contains(entry.value(QStringLiteral("key")).toString());
        shown << entry;
    }
    return shown;
}

QString IssuePickerController::content() const
{
    // Tested first because the search text is already set while the search runs, and would
    // otherwise count as "results" too early.
    if (searching())
        return QStringLiteral("searching");
    if (!m_searchText.isEmpty())
        return QStringLiteral("results");
    return shownIssues().isEmpty() ? QStringLiteral("noIssues") : QStringLiteral("issues");
}

void IssuePickerController::openSheet()
{
    m_open = true;
    m_selected = 0;
    m_searchText.clear();
    m_history.clear();
    m_current.clear();
    // Makes the answer to a search from before this opening stale. That answer is then dropped
    // without touching `m_pending`, so the next line has to reset it.
    ++m_search;
    m_pending = 0;
    Q_EMIT changed();
}

void IssuePickerController::closeSheet()
{
    m_open = false;
    // A search still running must not fill a closed sheet. Text and results stay as they are until
    // the next opening clears them.
    ++m_search;
    m_pending = 0;
    Q_EMIT changed();
}

void IssuePickerController::selectSection(int index)
{
    // An index outside the list is ignored and the present section stays selected.
    if (index < 0 || index >= m_sections.size())
        return;
    m_selected = index;
    Q_EMIT changed();
}

void IssuePickerController::search(const QString &text)
{
    m_searchText = text;
    // With "ab" asked as 1 and "abc" as 2, the answer to 1 finds `m_search` at 2 and is dropped,
    // even if it arrives last.
    const quint64 asked = ++m_search;
    m_history.clear();
    m_current.clear();
    // An empty text leads back to the sections without a request. The counter has already moved
    // on, so an earlier search cannot bring its results back.
    if (text.isEmpty()) {
        m_pending = 0;
        Q_EMIT changed();
        return;
    }
    // Set to 1 and not counted up, since overtaken searches never count down again.
    m_pending = 1;
    Q_EMIT changed();
    m_tasks.run(issuePickerSearch(*m_services, text, m_favorites), [this, asked](Found found) {
        // An answer for an older text, or for a closed sheet, is dropped.
        if (asked != m_search)
            return;
        m_pending = 0;
        m_history = found.history;
        m_current = found.current;
        Q_EMIT changed();
    });
}

void IssuePickerController::pick(const QVariantMap &entry)
{
    Q_EMIT picked(entry);
    closeSheet();
}

// The section is found by its name, not by a fixed place. Without one the result is -1, and
// `setStar` then changes only the list of keys.
int IssuePickerController::favouriteSection() const
{
    for (int i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].toMap().value(QStringLiteral("name")).toString() == QLatin1String("FAVORITE"))
            return i;
    }
    return -1;
}

void IssuePickerController::toggleStar(const QVariantMap &entry)
{
    if (!m_stars)
        return;
    const QString key = entry.value(QStringLiteral("key")).toString();
    const bool starred = m_favorites.contains(key);
    const QString id = entry.value(QStringLiteral("id")).toString();
    // The star changes before Tempo answers. `starred` keeps the former state for the callback,
    // which restores it on a refusal.
    setStar(entry, !starred);
    // A mark Tempo refused turns back.
    m_tasks.run(markFavourite(*m_services, id.isEmpty() ? key : id, !starred), [this, entry, starred](bool taken) {
        if (!taken)
            setStar(entry, starred);
    });
}

void IssuePickerController::setStar(const QVariantMap &entry, bool starred)
{
    const QString key = entry.value(QStringLiteral("key")).toString();
    // Nothing to do when the mark is already as wanted. This keeps a key from being added twice
    // and makes a repeated call harmless.
    if (m_favorites.contains(key) == starred)
        return;
    // Looked up on each call, because the sections may have been replaced while Tempo was
    // answering.
    const int favourites = favouriteSection();
    // Section and issues are copies, so the changes below reach the sheet only once they are
    // written back into `m_sections`.
    QVariantMap section = favourites >= 0 ? m_sections[favourites].toMap() : QVariantMap();
    QVariantList issues = section.value(QStringLiteral("issues")).toList();
    if (starred) {
        m_favorites << key;
        issues << entry;
    } else {
        m_favorites.removeAll(key);
        // Entries are matched by key alone, since the map in the section may differ from `entry`
        // in its other fields.
        issues.removeIf([&key](const QVariant &issue) { return issue.toMap().value(QStringLiteral("key")).toString() == key; });
    }
    if (favourites >= 0) {
        section[QStringLiteral("issues")] = issues;
        m_sections[favourites] = section;
    }
    Q_EMIT changed();
}
