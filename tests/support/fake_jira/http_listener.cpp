/*
 * Passes each request Qt has parsed, with its socket, to the callback given at construction.
 */
#include "support/fake_jira/http_listener.h"

#include <QTcpSocket>

namespace fake_jira {

HttpListener::HttpListener(Handler handler, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_handler(std::move(handler))
{
}

bool HttpListener::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    m_handler(request, socket);
    // True tells Qt that the request is taken, so it doesn't go on to missingHandler().
    return true;
}

void HttpListener::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    // Unreachable: handleRequest() takes every request.
    socket->abort();
}

} // namespace fake_jira
