#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// Builds a REST URL from the base URL, the fixed path texts of an endpoint
/// and the call's values. Every value is percent-encoded (in a path segment
/// "/", "?", "#" and blanks too; in a query also "&", "=" and "+"), so that
/// user text can neither change the path nor add query parameters.
class RestUrl
{
public:
    explicit RestUrl(QString baseUrl);

    /// Appends fixed path text as it is (for example "/rest/api/2/issue/").
    RestUrl &path(QStringView fixed);
    /// Appends one encoded value; an absent value is written as "null".
    RestUrl &segment(const std::optional<QString> &value);
    RestUrl &segment(qint64 value);
    /// Appends "name=value" with the value encoded; an absent value is "null".
    RestUrl &query(QStringView name, const std::optional<QString> &value);
    RestUrl &query(QStringView name, qint64 value);
    /// Appends a fixed query text as it is ("expand=renderedFields,names").
    RestUrl &fixedQuery(QStringView fixed);

    QString toString() const { return m_text; }
    operator QString() const { return m_text; }

    /// The percent-encoded form of a value (unreserved characters stay).
    static QString encode(const QString &value);

private:
    void startQueryItem();

    QString m_text;
};
