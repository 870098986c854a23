#pragma once

#include <QString>

/// Values that a brand's owner supplies (backend URLs, customer sites, support
/// addresses). Each is read from the environment variable TRELLIQ_<KEY> and
/// falls back to a placeholder that is plainly not a real host.
namespace BrandSettings {
QString value(const char *key, const char *placeholder);

QString mainBackendUrl();
QString brandedBackendUrl();
QString desktopBackendUrl();
QString makerSupportEmail();
/// The AI backend's host (and port), empty by default: no AI socket opens then.
QString aiBackendHost();
/// The app's id (reverse DNS): its desktop entry, its URL scheme for shares and
/// the share group's name derive from it; the share program's id is it and ".share".
QString appId();
/// The AI assistant's page of the documentation.
QString aiHelpPageUrl();
} // namespace BrandSettings
