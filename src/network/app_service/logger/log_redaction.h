#pragma once

#include <QString>

#include <boost/json/value.hpp>

/// Keeps secrets out of the log file and the console: values under secret
/// names (passwords, tokens, authorization and cookie values, push
/// registration ids) and credential texts inside free text are replaced by
/// "<hidden>".
class LogRedaction
{
public:
    /// True for a key or parameter name that holds a secret.
    static bool isSecretName(const QString &name);
    /// A URL whose secret query values are hidden.
    static QString url(const QString &url);
    /// A copy of the JSON value with every secret member hidden, at any depth.
    static boost::json::value json(const boost::json::value &value);
    /// Free text with "Basic …"/"Bearer …" credentials and "name=value" or
    /// "name": "value" pairs under secret names hidden.
    static QString text(const QString &text);

    static const QString &hidden();
};
