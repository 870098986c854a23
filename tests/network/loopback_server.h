#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <utility>

/// A small HTTP/1.1 server on loopback for the HTTP-layer tests: answers
/// scripted per path, records every request with its headers.
class LoopbackServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<std::pair<QByteArray, QByteArray>> headers;
        /// Never answer (for time-outs).
        bool hang = false;
    };

    using Handler = std::function<Reply(const Request &)>;

    /// Listens on 127.0.0.1; the URL names the host as given (localhost or
    /// 127.0.0.1), which makes two different origins on one machine.
    explicit LoopbackServer(QString hostName = QStringLiteral("localhost"));

    QString url() const;
    /// Answers requests whose path (without query) equals path.
    void on(const QByteArray &path, Handler handler);
    void on(const QByteArray &path, Reply reply);

    const QList<Request> &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    void serve(QTcpSocket *socket);

    QString m_hostName;
    QTcpServer m_server;
    QHash<QByteArray, Handler> m_handlers;
    QList<Request> m_requests;
};
