#pragma once

#include <QString>

/// The address of a board report's page: the base URL, then the project key,
/// the board id and the report's name, each an encoded path segment.
QString reportPageUrl(const QString &baseUrl, const QString &projectKey, qint64 boardId, const QString &urlName);
