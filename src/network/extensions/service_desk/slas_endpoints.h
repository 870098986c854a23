#pragma once

#include <QString>

/// The SLA resource of a service-desk request.
enum class SlasEndpoints {
    getSlas,
};

QString getStringPresentation(SlasEndpoints endpoint, const QString &baseUrl, const QString &issueKey);
