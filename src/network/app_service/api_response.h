#pragma once

#include "network/app_service/header_map.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <boost/json/value.hpp>

#include <optional>

/// One redirect that was followed on the way to the final answer.
struct RedirectRecord
{
    int statusCode = 0;
    QString method;
    QString location;
};

/// A server's answer as the callbacks and the status-code policy see it.
struct ApiResponse
{
    std::optional<int> statusCode;
    QString statusMessage;
    HeaderMap headers;
    /// The raw bytes of the body.
    QByteArray body;
    /// The decoded body when the answer is of a JSON content type and parses.
    std::optional<boost::json::value> json;
    QList<RedirectRecord> redirects;

    /// The body as text (UTF-8).
    QString bodyText() const;
    /// The JSON body, or the text as a JSON string, or null for an empty body.
    boost::json::value bodyValue() const;
    bool isJson() const { return json.has_value(); }

    /// The bytes as JSON, or none when they are not JSON or nest too deep.
    static std::optional<boost::json::value> parseJson(const QByteArray &bytes);
};
