#pragma once

#include <QString>

/// The rules that turn what a person typed or pasted into a site address.
namespace UrlCleaner {

/// A pasted browser address cut back to the site: the text before the first
/// page marker of the path ("/browse", "/secure", ...), a Cloud address cut
/// after its host, or one trailing slash dropped; trimmed and in lower case
/// when a rule applied. Markers count only after the host, so that a host
/// such as "secure.example.com" stays whole.
QString cleanAndSetUrl(const QString &text);

/// True when the text starts with "https://" or "http://", in any case.
bool hasScheme(const QString &text);

/// True when the whole text is an IPv4 or IPv6 address.
bool isIpAddress(const QString &text);

/// The text with "https://" in front unless it has a scheme; an IPv6
/// address is put in brackets.
QString withScheme(const QString &text);

/// What an analytics event may tell of a typed address: its scheme (when
/// typed), host, port and path; never a user, password, query or fragment.
/// Empty when it names no host.
QString forAnalytics(const QString &text);

} // namespace UrlCleaner
