/*
 * Keeps the seeded types and objects in memory and renders them as JSON in either deployment's
 * shape. The constructor fills the two lists, and the lookups scan them and hand out pointers into
 * them, so a pointer should not be kept across add, which appends to the objects. An object's
 * values are keyed by attribute name, and kStoreColumns decides which names are rendered and in
 * what order. The renderings build on each other: detailsJson starts from objectJson and swaps in
 * the attributes of attributesJson, which takes its definitions from columnsJson.
 */
#include "support/fake_jira/assets/asset_store.h"

#include <boost/json.hpp>

#include <algorithm>
#include <utility>

namespace fake_jira {

namespace {

// The one place where the id format differs by deployment: object 1001 is the string "1001" on
// Cloud and the number 1001 on a server. Every id that follows the deployment must go through
// here.
boost::json::value storeId(int id, bool cloud)
{
    if (cloud)
        return boost::json::string(std::to_string(id));
    return id;
}

// One attribute definition. The name is also the key into an object's values, so renaming a column
// here without changing the seeded values makes those values vanish from the JSON.
struct StoreColumn
{
    int id;
    const char *name;
    // The kind that the renderings branch on: 1 is a reference, 2 a user, 4 a group, 6 a project,
    // 7 a status; 0 covers the default kinds, told apart by defaultType.
    int type;
    // Null for every kind but 0; columnsJson tests it before writing "defaultType".
    const char *defaultType;
};

// The laptops' attributes: default kinds (Text, Integer, Boolean, Date), a reference, a user,
// a group, a project, a status and a Bitbucket repository.
const StoreColumn kStoreColumns[] = {
    {134, "Name", 0, "Text"},       {135, "Serial", 0, "Text"},     {136, "Cost", 0, "Integer"},
    {137, "Active", 0, "Boolean"},  {138, "Purchased", 0, "Date"},  {139, "Owner", 1, nullptr},
    {140, "User", 2, nullptr},      {141, "Group", 4, nullptr},     {142, "Project", 6, nullptr},
    {143, "Status", 7, nullptr},    {144, "Repository", 8, nullptr},
};

// Gives UTF-8, the encoding Boost.JSON expects of its strings.
std::string storeText(const QString &value)
{
    return value.toStdString();
}

} // namespace

// Seeds the people, then the laptops, then 25 monitors, and searches return objects in that order.
// Laptop ids start at 1001 and monitor ids at 2001, so ids stay distinct for up to 1000 laptops.
// Each extra type is a top-level type of schema 3 without objects, numbered from 100.
AssetStore::AssetStore(int laptops, int extraTypes)
{
    // Laptop and Monitor name type 20 as their parent, which is how a search for Hardware reaches
    // their objects. Employee alone belongs to schema 4.
    m_types = {{20, QStringLiteral("Hardware"), 3, 0, true}, {23, QStringLiteral("Laptop"), 3, 20, false},
               {24, QStringLiteral("Monitor"), 3, 20, false}, {25, QStringLiteral("Person"), 3, 0, false},
               {26, QStringLiteral("Empty"), 3, 0, false},    {30, QStringLiteral("Employee"), 4, 0, false}};
    for (int n = 0; n < extraTypes; ++n)
        m_types.append({100 + n, QStringLiteral("Type %1").arg(n + 1), 3, 0, false});
    const QStringList people{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    // The people get ids 50 to 52 and keys ITSM-50 to ITSM-52, which the laptops' references are
    // computed from.
    for (int n = 0; n < people.size(); ++n) {
        m_objects.append({50 + n, QStringLiteral("ITSM-%1").arg(50 + n), people.at(n), 25, 3,
                          {{QStringLiteral("Name"), {people.at(n)}}}, {}});
    }
    // The reference and the "Owner" text both use n % 3 and must stay in step: laptop 1 refers to
    // ITSM-51 and shows "Bob", laptop 3 refers to ITSM-50 and shows "Ann".
    for (int n = 1; n <= laptops; ++n) {
        StoreObject laptop{1000 + n, QStringLiteral("ITSM-%1").arg(1000 + n), QStringLiteral("Laptop %1").arg(n), 23, 3,
                           {}, {QStringLiteral("ITSM-%1").arg(50 + n % 3)}};
        // The values vary with n so that filters and sorting have something to tell apart: laptop
        // 2 is not active and laptop 5 is "Broken". The month is 1 + n % 9, always 1 to 9, so the
        // literal zero before it keeps the date valid; laptop 8 gives 2024-09-15 and laptop 9
        // gives 2024-01-15.
        laptop.values = {{QStringLiteral("Name"), {laptop.name}},
                         {QStringLiteral("Serial"), {QStringLiteral("SN-%1").arg(n)}},
                         {QStringLiteral("Cost"), {QString::number(900 + n)}},
                         {QStringLiteral("Active"), {n % 2 ? QStringLiteral("true") : QStringLiteral("false")}},
                         {QStringLiteral("Purchased"), {QStringLiteral("2024-0%1-15").arg(1 + n % 9)}},
                         {QStringLiteral("Owner"), {people.at(n % 3)}},
                         {QStringLiteral("User"), {QStringLiteral("Demo User")}},
                         {QStringLiteral("Group"), {QStringLiteral("jira-users")}},
                         {QStringLiteral("Project"), {QStringLiteral("Trelliq")}},
                         {QStringLiteral("Status"), {n % 5 ? QStringLiteral("Active") : QStringLiteral("Broken")}},
                         {QStringLiteral("Repository"), {QStringLiteral("trelliq-app")}}};
        m_objects.append(laptop);
    }
    // Monitors hold only a name and refer to nobody, so they render with a single attribute.
    for (int n = 1; n <= 25; ++n) {
        m_objects.append({2000 + n, QStringLiteral("ITSM-%1").arg(2000 + n), QStringLiteral("Monitor %1").arg(n), 24, 3,
                          {{QStringLiteral("Name"), {QStringLiteral("Monitor %1").arg(n)}}}, {}});
    }
}

QString AssetStore::columnName(int id)
{
    for (const StoreColumn &column : kStoreColumns) {
        if (column.id == id)
            return QString::fromLatin1(column.name);
    }
    return {};
}

// An unknown id gives -1 because 0 is itself a valid kind.
int AssetStore::columnKind(int id)
{
    for (const StoreColumn &column : kStoreColumns) {
        if (column.id == id)
            return column.type;
    }
    return -1;
}

// The match is exact and case-sensitive; null means that no object has the key, which callers must
// check.
const StoreObject *AssetStore::findByKey(const QString &key) const
{
    for (const StoreObject &object : m_objects) {
        if (object.key == key)
            return &object;
    }
    return nullptr;
}

// Collects the type and its direct children, then keeps the objects of any of them in store order.
// Type 20 becomes the ids 20, 23 and 24. Only one level is followed, so a grandchild type would
// not be found through its grandparent.
QList<const StoreObject *> AssetStore::objectsOfType(int typeId) const
{
    QList<int> ids{typeId};
    for (const StoreType &type : m_types) {
        if (type.parentId == typeId)
            ids.append(type.id);
    }
    QList<const StoreObject *> found;
    for (const StoreObject &object : m_objects) {
        if (ids.contains(object.typeId))
            found.append(&object);
    }
    return found;
}

// The counts are taken from the lists on each call, so objects added later are included. Every
// schema id other than 3 is described as the HR schema, even one that has no types.
boost::json::object AssetStore::schemaJson(int schemaId, bool cloud) const
{
    int objects = 0;
    int types = 0;
    // Each comparison adds 1 when true and 0 when false.
    for (const StoreType &type : m_types)
        types += type.schemaId == schemaId;
    for (const StoreObject &object : m_objects)
        objects += object.schemaId == schemaId;
    const bool it = schemaId == 3;
    boost::json::object schema{{"id", storeId(schemaId, cloud)},
                               {"name", it ? "IT Assets" : "HR Assets"},
                               {"objectSchemaKey", it ? "ITSM" : "HR"},
                               {"status", "Ok"},
                               {"description", it ? "Hardware and the people who hold it" : ""},
                               {"created", "2024-01-02T10:00:00.000Z"},
                               {"updated", "2024-02-03T10:00:00.000Z"},
                               {"objectCount", objects},
                               {"objectTypeCount", types}};
    if (cloud) {
        schema["workspaceId"] = storeText(workspaceId);
        // The global id joins the workspace and the id with a colon, as objectJson does for
        // objects.
        schema["globalId"] = storeText(workspaceId + QStringLiteral(":%1").arg(schemaId));
    }
    return schema;
}

// The object count comes from objectsOfType and so includes child types: Hardware reports all
// laptops and monitors though no seeded object has that type directly.
boost::json::object AssetStore::typeJson(const StoreType &type, bool cloud) const
{
    boost::json::object json{{"id", storeId(type.id, cloud)},
                             {"name", storeText(type.name)},
                             {"type", 0},
                             {"icon", boost::json::object{{"id", storeId(1, cloud)},
                                                          {"name", storeText(type.name)},
                                                          {"url16", "{baseUrl}/rest/insight/1.0/objecttype/" +
                                                                        std::to_string(type.id) + "/icon.png?size=16"},
                                                          {"url48", "{baseUrl}/rest/insight/1.0/objecttype/" +
                                                                        std::to_string(type.id) + "/icon.png?size=48"}}},
                             {"position", type.id},
                             {"objectCount", qsizetype(objectsOfType(type.id).size())},
                             {"objectSchemaId", storeId(type.schemaId, cloud)},
                             {"inherited", type.parentId != 0},
                             {"abstractObjectType", type.abstract},
                             {"parentObjectTypeInherited", type.parentId != 0}};
    // A parent id of 0 means a top-level type, for which the key is left out rather than sent as
    // 0.
    if (type.parentId)
        json["parentObjectTypeId"] = storeId(type.parentId, cloud);
    if (cloud)
        json["workspaceId"] = storeText(workspaceId);
    return json;
}

// The compact form used in lists: attributes carry only the id of their definition, and a
// reference is shown as text without the object it points to. attributesJson gives the fuller
// form.
boost::json::object AssetStore::objectJson(const StoreObject &object, bool cloud) const
{
    boost::json::array attributes;
    for (const StoreColumn &column : kStoreColumns) {
        const QStringList shown = object.values.value(QString::fromLatin1(column.name));
        // An attribute without values is left out entirely, not sent with an empty list.
        if (shown.isEmpty())
            continue;
        boost::json::array values;
        for (const QString &value : shown) {
            boost::json::object entry{{"value", storeText(value)}, {"displayValue", storeText(value)}, {"searchValue", storeText(value)}};
            if (column.type == 1)
                entry["referencedType"] = true;
            values.push_back(std::move(entry));
        }
        // The attribute id combines object and column: 1001 * 100 + 134 = 100234. Object ids step
        // by 100 here while column ids span only 134 to 144, so results never overlap.
        // attributesJson uses the same formula, which gives an attribute one id in both forms.
        attributes.push_back(boost::json::object{{"id", storeId(object.id * 100 + column.id, cloud)},
                                                 {"objectTypeAttributeId", storeId(column.id, cloud)},
                                                 {"objectAttributeValues", std::move(values)},
                                                 {"objectId", storeId(object.id, cloud)}});
    }
    // If no type matches, a default StoreType is rendered instead.
    StoreType type;
    for (const StoreType &candidate : m_types) {
        if (candidate.id == object.typeId)
            type = candidate;
    }
    // Adding the object id to the timestamp gives each object a different one.
    boost::json::object json{{"id", storeId(object.id, cloud)},
                             {"label", storeText(object.name)},
                             {"objectKey", storeText(object.key)},
                             {"objectType", typeJson(type, cloud)},
                             {"created", "2024-03-01T09:00:00.000Z"},
                             {"updated", "2024-03-02T09:00:00.000Z"},
                             {"hasAvatar", false},
                             {"timestamp", 1709283600000 + object.id},
                             {"attributes", std::move(attributes)},
                             {"_links", boost::json::object{{"self", "{baseUrl}/jira/servicedesk/assets/object/" +
                                                                         std::to_string(object.id)}}},
                             {"name", storeText(object.name)}};
    if (cloud) {
        json["workspaceId"] = storeText(workspaceId);
        json["globalId"] = storeText(workspaceId + QStringLiteral(":%1").arg(object.id));
    }
    return json;
}

// Lists the attribute definitions of a type. Laptops (23) get every column, monitors and people
// only "Name", and any other type none; attributesJson consequently renders no attributes for
// objects of those other types.
boost::json::array AssetStore::columnsJson(int typeId, bool cloud) const
{
    boost::json::array columns;
    if (typeId != 23 && typeId != 24 && typeId != 25)
        return columns;
    // Advances only for columns that are emitted, so positions run from 0 without gaps.
    int position = 0;
    for (const StoreColumn &column : kStoreColumns) {
        if (typeId != 23 && column.id != 134)
            continue;
        boost::json::object json{{"id", storeId(column.id, cloud)},
                                 {"name", column.name},
                                 {"label", column.id == 134},
                                 {"type", column.type},
                                 {"editable", true},
                                 {"system", false},
                                 {"sortable", true},
                                 {"summable", false},
                                 {"indexed", true},
                                 {"minimumCardinality", 0},
                                 {"maximumCardinality", 1},
                                 {"removable", column.id != 134},
                                 {"hidden", false},
                                 {"includeChildObjectTypes", false},
                                 {"uniqueAttribute", false},
                                 {"options", ""},
                                 {"position", position++}};
        if (column.defaultType)
            json["defaultType"] = boost::json::object{{"id", 0}, {"name", column.defaultType}};
        // References point at the Person type, the same one attributesJson describes.
        if (column.type == 1)
            json["referenceObjectTypeId"] = storeId(25, cloud);
        columns.push_back(std::move(json));
    }
    return columns;
}

} // namespace fake_jira

namespace fake_jira {

const StoreObject *AssetStore::objectById(int id) const
{
    for (const StoreObject &object : m_objects) {
        if (object.id == id)
            return &object;
    }
    return nullptr;
}

// Shares the scan of the const overload. as_const is needed to select that overload, since without
// it the function would call itself forever; casting the const away is valid because this store is
// not const here.
StoreObject *AssetStore::objectById(int id)
{
    return const_cast<StoreObject *>(std::as_const(*this).objectById(id));
}

// Stores the object under a new id and returns that id; whatever id and key the caller set are
// overwritten.
int AssetStore::add(StoreObject object)
{
    // Ids start at 3000, above the 25 monitors, and then go one past the highest held: the first
    // object added to a small store gets 3000, the next 3001.
    int id = 3000;
    for (const StoreObject &held : m_objects)
        id = std::max(id, held.id + 1);
    object.id = id;
    object.key = QStringLiteral("ITSM-%1").arg(id);
    m_objects.append(std::move(object));
    // The object has been moved from by now, so the id is returned from the local variable.
    return id;
}

// The name must match exactly, including case. Unknown names give 0, which no column uses as its
// id.
int AssetStore::columnId(const QString &name)
{
    for (const StoreColumn &column : kStoreColumns) {
        if (name == QLatin1String(column.name))
            return column.id;
    }
    return 0;
}

namespace {

// Renders one value of a non-reference attribute: always the three equal texts, plus a nested
// object for users, groups, projects and statuses. Other kinds, the repository included, stay
// plain text.
boost::json::object storeValue(const StoreColumn &column, const QString &shown)
{
    boost::json::object value{{"value", storeText(shown)}, {"displayValue", storeText(shown)}, {"searchValue", storeText(shown)}};
    switch (column.type) {
    case 2:
        // Only the display name follows the value; the key is the same for every user shown.
        value["user"] = boost::json::object{{"displayName", storeText(shown)},
                                            {"key", "demo"},
                                            {"avatarUrl", "{baseUrl}/secure/useravatar?avatarId=10122"}};
        break;
    case 4: value["group"] = boost::json::object{{"name", storeText(shown)}}; break;
    case 6:
        value["project"] = boost::json::object{{"id", "10000"},
                                               {"name", storeText(shown)},
                                               {"key", "TRL"},
                                               {"avatarUrl", "{baseUrl}/secure/projectavatar?avatarId=10324"}};
        break;
    case 7:
        // The id and category agree with the status picker's: "Broken" is 2 with category 0, and
        // any other name is rendered as 1 with category 1.
        value["status"] = boost::json::object{{"id", shown == QLatin1String("Broken") ? "2" : "1"},
                                              {"name", storeText(shown)},
                                              {"category", shown == QLatin1String("Broken") ? 0 : 1}};
        break;
    default: break;
    }
    return value;
}

} // namespace

// The full form of an object's attributes, each with its whole definition embedded. An attribute
// appears only when the object has a value for it and the object's type defines it.
boost::json::array AssetStore::attributesJson(const StoreObject &object, bool cloud) const
{
    boost::json::array definitions = columnsJson(object.typeId, cloud);
    boost::json::array attributes;
    for (const StoreColumn &column : kStoreColumns) {
        const QStringList shown = object.values.value(QString::fromLatin1(column.name));
        boost::json::object definition;
        for (const boost::json::value &candidate : definitions) {
            // Matching by name leaves the definition empty when the type lacks this column, and
            // the check below then skips it.
            if (candidate.at("name").as_string() == column.name)
                definition = candidate.get_object();
        }
        if (shown.isEmpty() || definition.empty())
            continue;
        boost::json::array values;
        if (column.type == 1) {
            const StoreType *person = nullptr;
            // Type 25 must stay among the seeded types, because the pointer found here is
            // dereferenced below.
            for (const StoreType &type : m_types)
                person = type.id == 25 ? &type : person;
            definition["referenceType"] = boost::json::object{{"id", storeId(1, cloud)}, {"name", "Owned by"}, {"color", "0EBC3A"}};
            definition["referenceObjectType"] = typeJson(*person, cloud);
            // The values come from the object's reference keys; the text stored under the column
            // only decides whether the attribute appears at all. For laptop 1 the value is
            // "ITSM-51" and the display value "Bob", whereas objectJson shows "Bob" for both.
            for (const QString &key : object.references) {
                const StoreObject *target = findByKey(key);
                // A key that matches no object is skipped, so the attribute may be sent with fewer
                // values than keys, or with none.
                if (!target)
                    continue;
                boost::json::object referenced{{"id", storeId(target->id, cloud)},
                                               {"label", storeText(target->name)},
                                               {"objectKey", storeText(target->key)},
                                               {"avatar", boost::json::object{{"url48", "{baseUrl}/rest/insight/1.0/object/" +
                                                                                            std::to_string(target->id) + "/avatar.png"}}},
                                               {"objectType", typeJson(*person, cloud)},
                                               {"name", storeText(target->name)}};
                values.push_back(boost::json::object{{"referencedObject", std::move(referenced)},
                                                     {"value", storeText(target->key)},
                                                     {"displayValue", storeText(target->name)},
                                                     {"searchValue", storeText(target->key)},
                                                     {"referencedType", true}});
            }
        } else {
            for (const QString &value : shown)
                values.push_back(storeValue(column, value));
        }
        boost::json::object attribute{{"id", storeId(object.id * 100 + column.id, cloud)},
                                      {"objectTypeAttribute", std::move(definition)},
                                      {"objectTypeAttributeId", storeId(column.id, cloud)},
                                      {"objectAttributeValues", std::move(values)},
                                      {"objectId", storeId(object.id, cloud)}};
        if (cloud)
            attribute["workspaceId"] = storeText(workspaceId);
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

// Builds the compact form first and then replaces its "attributes", so every other field is the
// same in lists and on the object's page.
boost::json::object AssetStore::detailsJson(const StoreObject &object, bool cloud) const
{
    boost::json::object json = objectJson(object, cloud);
    json["attributes"] = attributesJson(object, cloud);
    json["extendedInfo"] = boost::json::object{{"openIssuesExists", false}, {"attachmentsExists", false}};
    return json;
}

} // namespace fake_jira
