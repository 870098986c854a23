#pragma once

#include "model/assets/asset_object.h"
#include "model/assets/object_schema.h"
#include "model/assets/object_schema_attribute.h"
#include "model/assets/schema_objecttype.h"
#include "model/read_error.h"

#include <boost/json/object.hpp>

#include <optional>

/// One page of a navigation list: its objects, the type's attribute columns and the number of
/// objects the filters match (absent where the server may leave it out).
struct NavlistPage
{
    QList<model::assets::AssetObject> objects;
    QList<model::assets::ObjectSchemaAttribute> attributes;
    model::OptInt totalFilterCount;

    bool operator==(const NavlistPage &) const = default;
};

/// The pure shapes of the Assets requests and answers: bodies written in the server's key order,
/// answers of either deployment read into the records. Readers throw model::ReadError (or
/// std::runtime_error) for an answer of the wrong shape.
namespace AssetAnswers {

/// The schemas of a list answer: Cloud's "values", or Data Center's "objectschemas" or bare list,
/// each Data Center element first written in the Cloud shape.
QList<model::assets::ObjectSchema> schemas(const boost::json::value &answer, bool cloud);
/// One Data Center schema in the Cloud shape.
boost::json::object cloudSchemaOf(const boost::json::object &dataCenter);
/// The object types of a list answer; none for an answer of another shape. Data Center may wrap
/// the list in "objectTypes".
std::optional<QList<model::assets::SchemaObjecttype>> objectTypes(const boost::json::value &answer, bool cloud);
/// The records of the answer's "values" list; an answer without one gives none.
template <class T>
std::optional<QList<T>> values(const boost::json::value &answer);

/// The navigation-list body. Every page of one list sends the same body but for "page".
boost::json::object navlistBody(const boost::json::array &filters, qint64 page,
                                const std::optional<QString> &objectSchemaId, const QString &objectTypeId);
boost::json::object aqlNavlistBody(const QString &aql, const std::optional<QString> &objectSchemaId,
                                   const QString &objectTypeId, qint64 page);
/// A navigation-list answer; `countRequired` makes a missing "totalFilterCount" fail it.
NavlistPage navlistPage(const boost::json::value &answer, bool countRequired);

/// A Data Center object and its attribute list in the Cloud object shape.
boost::json::object cloudObjectOf(const boost::json::object &object, const boost::json::value &attributes);
/// A Data Center history in the Cloud activity page shape, all in one page.
boost::json::object cloudActivityOf(const boost::json::value &history, const QString &objectId, qint64 startAt);

} // namespace AssetAnswers

template <class T>
std::optional<QList<T>> AssetAnswers::values(const boost::json::value &answer)
{
    const boost::json::object *object = answer.if_object();
    const boost::json::value *list = object ? object->if_contains("values") : nullptr;
    if (!list || list->is_null())
        return std::nullopt;
    if (!list->is_array())
        throw model::ReadError("values: not a list");
    QList<T> records;
    records.reserve(qsizetype(list->get_array().size()));
    for (const boost::json::value &element : list->get_array())
        records.append(T::fromJson(element));
    return records;
}
