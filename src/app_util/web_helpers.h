#pragma once

#include "network/app_service/header_map.h"

#include <QNetworkCookie>
#include <QString>
#include <QUrl>

#include <optional>

/// The hand-offs from the app into web pages and the AI chat: the cookie that
/// asks Jira for its desktop pages, the AI socket's address and headers, the
/// tab a push notification opens, and where an AI add-on failure leads.
class WebHelpers
{
public:
    static constexpr auto kDesktopSwitchCookie = "jira.mobile.desktop.switch";

    /// "true" for the site's host, with any context path of the base URL as
    /// the cookie's path; 1000 days from now; readable by scripts. None for a
    /// base URL without a host.
    static std::optional<QNetworkCookie> desktopSwitchCookie(const QString &baseUrl, qint64 nowMs);

    /// The AI chat socket: always wss:// to the configured host; none when the
    /// setting is not a plain host name (with an optional port).
    static std::optional<QUrl> aiSocketUrl(const QString &host, const QString &path);
    /// "JIRA_URL" always; "JIRA_AUTH_X" (without "Basic ") for API-token
    /// accounts, "JIRA_COOKIE_X" for cookie accounts, nothing more for others.
    static HeaderMap aiSocketHeaders(const QString &baseUrl, const QString &authenticationType,
                                     const QString &authentication);

    /// 1 (Comments) for a notification title about a comment or mention, else 0 (Details).
    static int initialTabFor(const std::optional<QString> &notificationTitle);

    enum class ErrorAction { MarketplaceListing, MissingApiKeyPage, DocumentationPage };
    /// Where the "How to fix" action of an AI add-on failure leads.
    static ErrorAction errorActionFor(const QString &error);
};
