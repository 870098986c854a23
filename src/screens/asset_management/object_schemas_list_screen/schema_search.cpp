/*
 * Picks the schemas that match a text and words the label and count of their rows.
 */
#include "screens/asset_management/object_schemas_list_screen/schema_search.h"

using model::assets::ObjectSchema;

namespace schema_search {

QList<ObjectSchema> matching(const QList<ObjectSchema> &schemas, const QString &text)
{
    QList<ObjectSchema> found;
    for (const ObjectSchema &schema : schemas) {
        // The key is not tried when a name exists but does not match. An empty text matches every
        // schema that has either, and one with neither is never found.
        const std::optional<QString> &searched = schema.name ? schema.name : schema.objectSchemaKey;
        if (searched && searched->contains(text, Qt::CaseSensitive))
            found.append(schema);
    }
    return found;
}

QString label(const ObjectSchema &schema, int position)
{
    return schema.name.value_or(QString::number(position)) + QStringLiteral(" (") +
           schema.objectSchemaKey.value_or(QString()) + QStringLiteral(") ");
}

QString count(const ObjectSchema &schema)
{
    const QString number = schema.objectCount ? QString::number(*schema.objectCount) : QString();
    // A missing count is not equal to 1, so it gives " Objects".
    return number + (schema.objectCount == 1 ? QStringLiteral(" Object") : QStringLiteral(" Objects"));
}

} // namespace schema_search
