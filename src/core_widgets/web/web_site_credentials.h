#pragma once

#include "network/app_service/header_map.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

/// What a web view may present to the active account's own site: its
/// addresses (base URL and custom domain), the authentication header, and the
/// client certificate linked to it.
struct WebSiteCredentials
{
    struct Certificate
    {
        QString path;
        QString password;
    };

    /// The account these belong to (its row id); the empty text while nobody is signed in.
    QString account;
    QList<QUrl> sites;
    HeaderMap headers;
    bool isCloud = false;
    std::optional<Certificate> certificate;

    /// True when the address belongs to one of the sites: same scheme, host and port.
    bool isOwnSite(const QUrl &url) const;
};
