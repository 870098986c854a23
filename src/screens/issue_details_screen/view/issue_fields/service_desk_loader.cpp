/*
 * Reads a service-desk request's rows once, when QML has finished creating the object, and
 * publishes them through kind and rows. componentComplete starts the read coroutine, and its
 * callback stores the outcome and emits changed. Setting issueKey or what afterwards starts no new
 * read.
 */
#include "screens/issue_details_screen/view/issue_fields/service_desk_loader.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/extensions/service_desk/related_articles_api_calls.h"
#include "network/extensions/service_desk/slas_api_calls.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/service_desk_views.h"

#include <boost/json.hpp>

#include <QQmlEngine>

ServiceDeskLoader::ServiceDeskLoader(QObject *parent)
    : QObject(parent)
{
}

// QML calls this after the initial property values are set, so m_issueKey and m_what can be read
// here but not yet in the constructor.
void ServiceDeskLoader::componentComplete()
{
    QQmlEngine *engine = qmlEngine(this);
    // Without an engine there are no services to reach, and kind stays "loading".
    if (!engine)
        return;
    IssueDetailsServices &services = scopeOf(engine).get<IssueDetailsScreenServices>()->details;
    // Any value of m_what other than "slas" reads the related articles.
    m_tasks.run(read(services, m_issueKey, m_what == u"slas"), [this](const std::optional<QVariantList> &rows) {
        // An absent list means failure, while an empty one is a successful read with nothing to
        // show. Both members are set before the single signal, so bindings see them change
        // together.
        m_kind = rows ? QStringLiteral("loaded") : QStringLiteral("failed");
        m_rows = rows.value_or(QVariantList{});
        Q_EMIT changed();
    });
}

// The coroutine is static and takes the key by value, so it keeps its own copy across co_await.
// The services are held by reference and must outlive the read.
QCoro::Task<std::optional<QVariantList>> ServiceDeskLoader::read(IssueDetailsServices &services, QString issueKey, bool slas)
{
    if (slas) {
        SlasApiCalls calls(services.api);
        const Result<model::SlaResponse> answer = co_await calls.getSla(issueKey);
        if (!answer.hasValue())
            co_return std::nullopt;
        co_return service_desk_views::slaRows(answer.value().values);
    }
    RelatedArticlesApiCalls calls(services.api);
    const Result<model::RelatedArticlesResponse> answer = co_await calls.getRelatedArticles(issueKey);
    if (!answer.hasValue())
        co_return std::nullopt;
    QVariantList rows;
    for (const auto &article : answer.value().results)
        rows << QVariantMap{{QStringLiteral("title"), field_json::text(article, {"title"})},
                            {QStringLiteral("url"), field_json::text(article, {"url"})}};
    co_return rows;
}
