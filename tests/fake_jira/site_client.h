#pragma once

#include "support/fake_jira/fake_jira.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

/// One answer of the fake site, read whole.
struct SiteAnswer {
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; ///< names in lower case

    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    QJsonArray array() const { return QJsonDocument::fromJson(body).array(); }
    /// The first of Jira's errorMessages, or empty.
    QString firstError() const { return json().value(u"errorMessages").toArray().at(0).toString(); }
};

/// Talks to a fake site over real HTTP as one of its demo users.
class SiteClient
{
public:
    SiteClient(fake_jira::FakeJira &site, QByteArray authorization) : m_site(site), m_authorization(std::move(authorization)) {}

    SiteAnswer get(const QString &path) { return send("GET", path); }
    SiteAnswer del(const QString &path) { return send("DELETE", path); }
    SiteAnswer post(const QString &path, const QByteArray &json) { return send("POST", path, json); }
    SiteAnswer put(const QString &path, const QByteArray &json) { return send("PUT", path, json); }
    SiteAnswer send(const QByteArray &method, const QString &path, const QByteArray &body = {},
                    const QByteArray &contentType = "application/json", const QList<QPair<QByteArray, QByteArray>> &headers = {});

private:
    fake_jira::FakeJira &m_site;
    QByteArray m_authorization;
    QNetworkAccessManager m_network;
};

/// The plain text of a rich-text value as either REST version sends it: a version 3
/// document's text nodes (paragraphs on lines) or version 2's string.
QString plainTextOf(const QJsonValue &value);
