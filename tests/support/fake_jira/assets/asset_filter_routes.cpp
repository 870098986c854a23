/*
 * Answers the filter route by walking the asked type's objects, collecting the distinct values of
 * one attribute and wrapping each in the JSON form its kind calls for. The request body gives the
 * attribute id, the type id and the query through textAt, and entryOf builds the entries. The
 * handler only reads the store, so an answer reflects the values held at that moment.
 */
#include "support/fake_jira/assets/asset_filter_routes.h"

#include "support/fake_jira/assets/asset_store.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

// Reads an id sent as a string or as a number alike. An absent key or another kind of value gives
// an empty string, which toInt turns into 0.
QString textAt(const boost::json::object &body, std::string_view key)
{
    const boost::json::value *value = body.if_contains(key);
    if (value && value->is_string())
        return QString::fromStdString(std::string(value->get_string()));
    if (value && value->is_int64())
        return QString::number(value->get_int64());
    return {};
}

// Only the keys and the nesting differ by kind; the same text serves as id, key and name. A kind
// without a case gets the plain value form.
boost::json::object entryOf(int kind, const QString &text)
{
    const std::string value = text.toStdString();
    switch (kind) {
    case 1:
        return {{"referencedType", true}, {"referencedObject", boost::json::object{{"id", value}, {"name", value}}}};
    case 2:
        return {{"user", boost::json::object{{"key", value}, {"displayName", value}}}};
    case 6:
        return {{"project", boost::json::object{{"id", value}, {"name", value}}}};
    case 7:
        return {{"status", boost::json::object{{"id", value}, {"name", value}}}};
    default:
        return {{"value", value}, {"displayValue", value}, {"searchValue", value}};
    }
}

} // namespace

void AssetFilterRoutes::install(FakeJira &jira, std::shared_ptr<const AssetStore> store)
{
    FakeJira *site = &jira;
    jira.route("POST", QStringLiteral("/gateway/api/jsm/assets/workspace/{workspace}/v1/objectattributefilter/filterlist"),
               [site, store](const RecordedRequest &request, const RouteParams &) {
                   if (!RouteHelpers::isCloud(*site))
                       return FakeResponse::jiraError(404, QStringLiteral("Not found"));
                   const std::optional<boost::json::value> body = RouteHelpers::body(request);
                   const boost::json::object asked = body && body->is_object() ? body->get_object() : boost::json::object();
                   const int attribute = textAt(asked, "objectTypeAttributeId").toInt();
                   const QString column = AssetStore::columnName(attribute);
                   const QString query = textAt(asked, "query");
                   QStringList seen;
                   boost::json::array entries;
                   for (const StoreObject *object : store->objectsOfType(textAt(asked, "objectTypeId").toInt())) {
                       for (const QString &value : object->values.value(column)) {
                           // An empty query lets every value through. The list spans the objects,
                           // so two of them holding "Dell" give one entry, at the place of the
                           // first.
                           if (seen.contains(value) || !value.contains(query, Qt::CaseInsensitive))
                               continue;
                           seen << value;
                           entries.push_back(entryOf(AssetStore::columnKind(attribute), value));
                       }
                   }
                   return RouteHelpers::answer(*site, boost::json::object{{"attributeValueEntries", std::move(entries)}});
               });
}

} // namespace fake_jira
