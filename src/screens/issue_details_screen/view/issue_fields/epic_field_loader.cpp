/*
 * Runs an epic search and keeps its outcome for QML. load() starts the coroutine find() in
 * m_tasks; the result replaces kind, issues, cards, summary and colour together, followed by one
 * changed(). The cards are derived from m_issues, so a change to an issue has to rebuild them, as
 * showMoved() does.
 */
#include "screens/issue_details_screen/view/issue_fields/epic_field_loader.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issue_details_screen/view/issue_fields/epic_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"

#include <boost/json.hpp>

#include <QQmlEngine>

namespace {

const QString loaderClassName = QStringLiteral("EpicFieldLoader");

QVariantMap cardOf(const model::Issue &issue)
{
    QVariantMap card = hierarchy_views::issueCard(boost::json::value(issue.toJson()));
    // The id lets a card be matched with the issueId that showMoved() takes.
    card.insert(QStringLiteral("id"), issue.id.value_or(QString()));
    return card;
}

QVariantList cardsOf(const QList<model::IssuePtr> &issues)
{
    QVariantList cards;
    for (const model::IssuePtr &issue : issues)
        cards << cardOf(*issue);
    return cards;
}

} // namespace

EpicFieldLoader::EpicFieldLoader(QObject *parent)
    : QObject(parent)
{
}

EpicFieldLoader::EpicFieldLoader(IssueDetailsServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void EpicFieldLoader::componentComplete()
{
    // By now QML has set the initial properties, so load() sees the search text and the epicColor
    // flag.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = &scopeOf(engine).get<IssueDetailsScreenServices>()->details;
    load();
}

void EpicFieldLoader::load()
{
    // Returning here sends no signal and leaves the kind as it was, "loading" at first.
    if (!m_services || m_jql.isEmpty())
        return;
    m_tasks.run(find(*m_services, m_jql, m_epicColor), [this](const Found &found) {
        m_kind = found.ok ? QStringLiteral("loaded") : QStringLiteral("failed");
        m_issues = found.issues;
        m_cards = cardsOf(m_issues);
        m_summary = found.summary;
        m_color = epic_views::stringToColor(found.colorName);
        Q_EMIT changed();
    });
}

void EpicFieldLoader::showMoved(const QString &issueId, const QVariant &status)
{
    if (!status.canConvert<model::Status>())
        return;
    for (model::IssuePtr &issue : m_issues) {
        if (issue->id != issueId || !issue->fields)
            continue;
        // The found record may be shared: the new status goes into a copy.
        auto moved = std::make_shared<model::Issue>(*issue);
        // Copying the issue alone would still share its fields through the pointer, so they get a
        // copy of their own before the status changes.
        moved->fields = std::make_shared<model::Fields>(*issue->fields);
        moved->fields->status = status.value<model::Status>();
        issue = moved;
    }
    m_cards = cardsOf(m_issues);
    Q_EMIT changed();
}

// The search text is taken by value because the coroutine can outlive its caller's arguments; the
// services are a reference and must live until it ends.
QCoro::Task<EpicFieldLoader::Found> EpicFieldLoader::find(IssueDetailsServices &services, QString jql, bool epicColor)
{
    IssuesApiCalls calls(services.api);
    const bool cloud = services.api.currentEnvironment() == EnvironmentType::cloud;
    Found found;
    std::optional<QString> token;
    qint64 startAt = 0;
    // The epic is the first issue of one page; the children are every page to the last.
    while (true) {
        const std::optional<qint64> offset = cloud ? std::nullopt : std::optional(startAt);
        const std::optional<IssuesApiCalls::TasksList> answer =
            co_await calls.getTasksList(loaderClassName, jql, {}, offset, token);
        const auto *page = answer ? std::get_if<model::IssueList>(&*answer) : nullptr;
        // A failure on a later page also drops the pages already gathered.
        if (!page)
            co_return Found{};
        found.issues << page->issues;
        if (epicColor || page->issues.isEmpty())
            break;
        if (cloud) {
            // A missing isLast counts as the last page, and a token equal to the one just sent
            // ends the loop, which would otherwise ask for the same page again.
            if (page->isLast.value_or(true) || !page->nextPageToken || page->nextPageToken == token)
                break;
            token = page->nextPageToken;
        } else {
            // The offset grows by what arrived, not by an assumed page size: with a total of 120,
            // pages of 50, 50 and 20 give 50, 100 and 120, then stop. A missing total stops after
            // the first page.
            startAt += page->issues.size();
            if (startAt >= page->total.value_or(0))
                break;
        }
    }
    found.ok = !found.issues.isEmpty();
    if (!epicColor || !found.ok)
        co_return found;
    const QVariantMap epic = cardOf(*found.issues.first());
    found.summary = epic.value(QStringLiteral("summary")).toString();
    IssueDetailsApiCalls details(services.api, services.servletPath, services.formsGateway);
    const QString key = epic.value(QStringLiteral("key")).toString();
    const Result<model::IssuesDetailsResponse> full = co_await details.getIssueDetails(key);
    // Failed details cost just the colour name; the epic still counts as found.
    if (full.hasValue())
        found.colorName = epic_views::colorNameOf(full.value());
    co_return found;
}
