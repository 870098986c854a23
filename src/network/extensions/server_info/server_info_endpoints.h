#pragma once

#include <QString>

/// The server-information resource.
enum class ServerInfoEndpoints { getJiraVersion };

/// The full URL of the member under the base URL.
QString getStringPresentation(ServerInfoEndpoints endpoint, const QString &baseUrl);
