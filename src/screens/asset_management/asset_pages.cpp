/*
 * Translates between the Assets models and the plain values that pages take. Some functions build
 * a HomePage for the home shell, some the argument map of a pushed page, and some the values of a
 * stored home-page choice. schemaFrom() and objectTypeFrom() go the other way, from JSON text back
 * to a model. A schema's toJson() already gives text, while an object type's gives a JSON value
 * that jsonText() still has to serialize.
 */
#include "screens/asset_management/asset_pages.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QRegularExpression>

namespace asset_pages {

namespace {

QString jsonText(const boost::json::value &value)
{
    return QString::fromStdString(boost::json::serialize(value));
}

// The error_code overload makes malformed text give nullopt instead of throwing. Arrays, numbers
// and bare JSON strings are refused too, so a schema as typesSelection() encodes it has to be
// decoded once before it can pass.
std::optional<boost::json::value> parsed(const QString &json)
{
    if (json.isEmpty())
        return std::nullopt;
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(json.toStdString(), error);
    if (error || !value.is_object())
        return std::nullopt;
    return value;
}

} // namespace

HomePage schemasPage()
{
    return {HomePageScreens::objectSchemaList, {}, HomePageScreens::objectSchemaList};
}

HomePage typesPage(const QString &workspaceId, const model::assets::ObjectSchema &schema)
{
    // The identity the home shell gives the stored choice: the same schema is one view.
    return {HomePageScreens::objectTypesList,
            {{QStringLiteral("workspaceId"), workspaceId}, {QStringLiteral("schema"), schema.toJson()}},
            workspaceId + typesSelection(workspaceId, schema).schema.value_or(QString())};
}

// An absent schema or object type becomes an empty string, which schemaFrom() and objectTypeFrom()
// read back as nullopt.
HomePage objectsPage(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema,
                     const std::optional<model::assets::SchemaObjecttype> &objectType, const QString &aql,
                     bool showBackButton)
{
    return HomePages::fresh(HomePageScreens::objectsList,
                            {{QStringLiteral("workspaceId"), workspaceId},
                             {QStringLiteral("schema"), schema ? schema->toJson() : QString()},
                             {QStringLiteral("objectType"), objectType ? jsonText(objectType->toJson()) : QString()},
                             {QStringLiteral("aql"), aql},
                             {QStringLiteral("showBackButton"), showBackButton}});
}

// Built from objectsPage() so that a pushed list and the home list use the same keys; openedAsPage
// tells them apart.
QVariantMap objectsPageArguments(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema,
                                 const model::assets::SchemaObjecttype &objectType)
{
    QVariantMap arguments = objectsPage(workspaceId, schema, objectType, QString(), false).arguments;
    arguments.insert(QStringLiteral("openedAsPage"), true);
    return arguments;
}

QVariantMap objectDetailsArguments(const model::assets::AssetObject &object, const model::assets::ObjectSchema &schema,
                                   const QString &workspaceId)
{
    return {{QStringLiteral("object"), jsonText(object.toJson())},
            {QStringLiteral("schema"), schema.toJson()},
            {QStringLiteral("workspaceId"), workspaceId}};
}

QVariantMap objectCreateArguments(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema,
                                  const std::optional<model::assets::SchemaObjecttype> &objectType)
{
    return {{QStringLiteral("workspaceId"), workspaceId},
            {QStringLiteral("schema"), schema ? schema->toJson() : QString()},
            {QStringLiteral("objectType"), objectType ? jsonText(objectType->toJson()) : QString()},
            {QStringLiteral("edit"), false}};
}

HomePageSelectionValues typesSelection(const QString &workspaceId, const model::assets::ObjectSchema &schema)
{
    HomePageSelectionValues values;
    // The schema's JSON text is wrapped in a JSON string and serialized again, so {"id":"7"}
    // becomes "{\"id\":\"7\"}" and takes two decodings to read. typesPage() puts this text into
    // its identity, so another encoding here would change that too.
    values.schema = jsonText(boost::json::value(schema.toJson().toStdString()));
    values.workspaceId = workspaceId;
    return values;
}

HomePageSelectionValues objectsSelection(const QString &workspaceId,
                                         const std::optional<model::assets::ObjectSchema> &schema,
                                         const std::optional<model::assets::SchemaObjecttype> &objectType,
                                         const QString &aql, bool showBackButton)
{
    HomePageSelectionValues values;
    // An absent schema or type leaves its value untouched, unlike the empty strings of
    // objectsPage(). The schema is encoded twice, the type once.
    if (schema)
        values.schema = jsonText(boost::json::value(schema->toJson().toStdString()));
    values.workspaceId = workspaceId;
    if (objectType)
        values.objecttype = jsonText(objectType->toJson());
    values.aql = aql;
    values.showBackButton = showBackButton;
    return values;
}

std::optional<QString> qrReference(const QString &link)
{
    static const QString marker = QStringLiteral("assets/");
    const qsizetype start = link.indexOf(marker);
    if (start < 0)
        return std::nullopt;
    // In "x/assets/OBJ-12" the marker starts at 2, from is 9 and the piece is "OBJ-12". A second
    // marker would end the piece; without one, the length -1 makes mid() take the rest.
    const qsizetype from = start + marker.size();
    const qsizetype next = link.indexOf(marker, from);
    const QString piece = link.mid(from, next < 0 ? -1 : next - from);
    // A code's text goes into a request path: a plain segment, nothing that climbs or queries.
    static const QRegularExpression segment(QStringLiteral("^[A-Za-z0-9_:.\\-]+$"));
    // "." and ".." consist of allowed characters, so they are refused by name. An empty piece, or
    // one with a slash, question mark or percent sign, fails the pattern, as "assets/12?x=1" does.
    if (piece == QLatin1String(".") || piece == QLatin1String("..") || !segment.match(piece).hasMatch())
        return std::nullopt;
    return piece;
}

model::assets::AssetObject objectOf(const model::assets::details::ObjectDetails &details, const QString &workspaceId)
{
    model::assets::AssetObject object;
    object.workspaceId = details.workspaceId.value_or(workspaceId);
    object.id = details.id;
    object.label = details.label;
    object.objectKey = details.objectKey;
    if (details.avatar)
        object.avatar = model::assets::Avatar::fromJson(details.avatar->toJson());
    // A default type is stored when the details have none, because the schema id is read through
    // objectType right after and an empty optional must not be dereferenced.
    object.objectType = details.objectType ? model::assets::ObjectType::fromJson(details.objectType->toJson())
                                           : model::assets::ObjectType();
    object.objectSchemaId = object.objectType->objectSchemaId;
    object.name = details.name;
    return object;
}

// Gives the first schema with this id. An absent id matches none, since schema.id has to be set;
// in that case, or for an unknown id, the caller gets a schema with nothing but the id filled in.
model::assets::ObjectSchema schemaWithId(const QList<model::assets::ObjectSchema> &schemas,
                                         const std::optional<QString> &id)
{
    for (const model::assets::ObjectSchema &schema : schemas)
        if (schema.id && schema.id == id)
            return schema;
    model::assets::ObjectSchema holder;
    holder.id = id;
    return holder;
}

std::optional<model::assets::ObjectSchema> schemaFrom(const QString &json)
{
    const std::optional<boost::json::value> value = parsed(json);
    if (!value)
        return std::nullopt;
    // parsed() makes sure of a JSON object but not of its members, so an exception while they are
    // read also becomes nullopt.
    try {
        return model::assets::ObjectSchema::fromMap(*value);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<model::assets::SchemaObjecttype> objectTypeFrom(const QString &json)
{
    const std::optional<boost::json::value> value = parsed(json);
    if (!value)
        return std::nullopt;
    return model::assets::SchemaObjecttype::fromJson(*value);
}

} // namespace asset_pages
