#include "network/extensions/assets/aql.h"

#include "network/extensions/jql.h"

#include <algorithm>

QString Aql::quote(const QString &value)
{
    // AQL string literals escape as JQL's do.
    return Jql::quote(value);
}

QString Aql::id(const QString &value)
{
    const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return digits ? value : quote(value);
}

QString Aql::inSchema(const std::optional<QString> &schemaId, const QString &query)
{
    if (!schemaId)
        return query;
    const QString schema = QStringLiteral("objectSchemaId = ") + id(*schemaId);
    if (query.trimmed().isEmpty())
        return schema;
    return schema + QStringLiteral(" AND (") + query + QLatin1Char(')');
}

QString Aql::inboundReferences(const QString &objectKey, const QString &objectTypeId)
{
    return QStringLiteral("object HAVING outR(Key = ") + quote(objectKey) + QStringLiteral(") AND objectTypeId = ") +
           id(objectTypeId);
}
