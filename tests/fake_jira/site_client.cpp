/*
 * Sends one request at a time to the fake site and waits for its answer, so tests read as plain
 * sequential calls. A separate function flattens rich text of either REST version into a string
 * for comparison.
 */
#include "site_client.h"

#include "support/await.h"

#include <QBuffer>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

SiteAnswer SiteClient::send(const QByteArray &method, const QString &path, const QByteArray &body,
                            const QByteArray &contentType, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request(m_site.url(path));
    if (!m_authorization.isEmpty())
        request.setRawHeader("Authorization", m_authorization);
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Not fatal: after a timeout the failure is recorded and the caller gets a status of 0.
    EXPECT_TRUE(testing_support::waitForSignal(finished, 8s)) << "no answer to " << method.constData() << ' ' << path.toStdString();
    SiteAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        answer.headers.insert(name.toLower(), value);
    reply->deleteLater();
    return answer;
}

namespace {
// Depth first, so text comes out in reading order; nodes without text or content add nothing.
void collectText(const QJsonValue &node, QString &out)
{
    const QJsonObject object = node.toObject();
    out += object.value(u"text").toString();
    for (const QJsonValue &child : object.value(u"content").toArray())
        collectText(child, out);
}
} // namespace

QString plainTextOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Each top-level block becomes one line, and an empty block keeps its blank line.
    QStringList blocks;
    for (const QJsonValue &block : value.toObject().value(u"content").toArray()) {
        QString text;
        collectText(block, text);
        blocks << text;
    }
    return blocks.join(u'\n');
}
