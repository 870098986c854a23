/*
 * Turns the states of the shared canned-response component into named views for QML and passes
 * search texts to it. On completion it looks up its services, follows the component and starts a
 * search with no text. Until the services are found and an issue key is set, searches do nothing.
 */
#include "screens/comments_screen/view/canned_list_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/comments_screen/bloc/canned_bloc.h"
#include "screens/comments_screen/composer_tool_services.h"

#include <QQmlEngine>

using namespace comments;

CannedListAdapter::CannedListAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

void CannedListAdapter::componentComplete()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    m_services = scopeOf(engine).get<ComposerToolServices>().get();
    ComposerToolServices *services = m_services;
    // The mapping captures the services rather than the adapter, and asks for the account kind and
    // the text anew at each state.
    follow(services->canned(), [services](const CannedState &state) {
        return viewOf(state, services->isCloud(),
                      services->text(QStringLiteral("cannedResponsesNotAvailable"), QStringLiteral("Canned responses not available")));
    });
    search(QString());
}

void CannedListAdapter::setIssueKey(const QString &key)
{
    if (m_issueKey == key)
        return;
    // Changing the key starts no search; the next call to search() uses it.
    m_issueKey = key;
    Q_EMIT issueKeyChanged();
}

StateView CannedListAdapter::viewOf(const CannedState &state, bool isCloud, const QString &cloudFailure)
{
    if (std::holds_alternative<LoadingCannedResponse>(state))
        return {QStringLiteral("Loading"), {}};
    if (const auto *error = std::get_if<ErrorLoadingCannedResponse>(&state))
        return {QStringLiteral("Failed"), {{QStringLiteral("message"), isCloud ? cloudFailure : error->message}}};
    const auto *loaded = std::get_if<CannedResponseLoaded>(&state);
    if (!loaded)
        return {QStringLiteral("Initial"), {}};
    QVariantList responses;
    // A response without a title or HTML still gets its entry, with empty text in the missing
    // place.
    for (const model::CannedResponse &response : loaded->cannedResponses) {
        responses.append(QVariantMap{
            {QStringLiteral("title"), response.title.value_or(QString())},
            {QStringLiteral("html"), response.content && response.content->html ? *response.content->html : QString()}});
    }
    return {QStringLiteral("Loaded"), {{QStringLiteral("responses"), responses}}};
}

void CannedListAdapter::search(const QString &query)
{
    if (m_services && !m_issueKey.isEmpty())
        m_services->canned().add(RequestCannedResponse{m_issueKey, query});
}
