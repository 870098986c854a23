/*
 * Serves what one object's page shows and lets it be changed: the object, its attributes,
 * references, activity, attachments and tickets. A handler first resolves the id through objectOf,
 * which looks in the store and then among the issue fields' objects, and answers missing() or an
 * error when neither has it. Store objects are edited in place, while edits to the others are kept
 * in ObjectPages and laid over the fixed JSON on each read. Activity and attachments of both sorts
 * live in ObjectPages, which the handlers share and which seeds a page when it is first asked for.
 */
#include "support/fake_jira/assets/asset_object_page_routes.h"

#include "support/fake_jira/assets/asset_route.h"
#include "support/fake_jira/assets/asset_store.h"
#include "support/fake_jira/assets/insight_objects.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <QDateTime>
#include <QMap>

#include <boost/json.hpp>

namespace fake_jira {

namespace {

using boost::json::array;
using boost::json::object;

// The one object with a long activity list and connected tickets, so that paging and the tickets
// panel have something to show.
constexpr int kSeededLaptop = 1001;
// The object of the issue fields' seed that the issue TRL-1 refers to.
constexpr int kIssueFieldObject = 12;
// The page size when the request names none. The seeded laptop has 35 entries, so its first
// default page is never the last.
constexpr qint64 kActivityPage = 20;

std::string text(const QString &value)
{
    return value.toStdString();
}

// Ids are JSON strings on Cloud and JSON numbers on a server, so 1 becomes "1" or 1.
boost::json::value idOf(int id, bool cloud)
{
    return cloud ? boost::json::value(std::to_string(id)) : boost::json::value(id);
}

object actorJson()
{
    return object{{"avatarUrl", "{baseUrl}/secure/useravatar?avatarId=10122"},
                  {"displayName", "Demo User"},
                  {"name", "demo"},
                  {"key", "demo"}};
}

// Hours before the seed's fixed "now".
std::string hoursAgo(int hours)
{
    // A fixed base keeps the answers the same on every run, whatever the clock says. It is 09:00
    // UTC, so hoursAgo(30) is 03:00 on the day before. The LL suffix makes the product 64 bits
    // wide before it is passed on.
    const QDateTime base(QDate(2026, 12, 30), QTime(9, 0), Qt::UTC);
    return text(base.addSecs(-3600LL * hours).toString(Qt::ISODateWithMs));
}

// Wraps the words as a single paragraph in the Atlassian document format. Seeded comments thus
// have the same kind of body as posted ones, whose document object is stored as it came.
object documentOf(const QString &words)
{
    return object{{"version", 1},
                  {"type", "doc"},
                  {"content", array{object{{"type", "paragraph"},
                                           {"content", array{object{{"type", "text"}, {"text", text(words)}}}}}}}};
}

// The outer object is the form kept in a page's activity: "activityType" tells comments from
// history, and "activity" holds the entry itself. The one time serves as both created and updated,
// which is why it is copied into the fields and not moved.
object commentEntry(int id, int objectId, object body, std::string created)
{
    object comment{{"workspaceId", text(AssetStore::workspaceId)},
                   {"globalId", text(AssetStore::workspaceId + QStringLiteral(":comment:%1").arg(id))},
                   {"created", created},
                   {"updated", created},
                   {"id", std::to_string(id)},
                   {"actor", actorJson()},
                   {"role", 0},
                   {"body", std::move(body)},
                   {"objectId", std::to_string(objectId)},
                   {"canEdit", true},
                   {"canDelete", true}};
    return object{{"activityType", "comment"}, {"activity", std::move(comment)}};
}

// Empty texts leave their keys out of the entry instead of writing empty strings. With all three
// empty, what remains is an entry that names no attribute and no values.
object historyEntry(int id, int objectId, const QString &attribute, const QString &oldValue, const QString &newValue,
                    std::string created)
{
    object history{{"actor", actorJson()}, {"id", std::to_string(id)}};
    if (!attribute.isEmpty())
        history["affectedAttribute"] = text(attribute);
    if (!oldValue.isEmpty())
        history["oldValue"] = text(oldValue);
    if (!newValue.isEmpty())
        history["newValue"] = text(newValue);
    // The type depends on the old value alone. A Name set from nothing gets 0, a Serial going from
    // "SN-1" to "SN-2" gets 2, and so does a Serial that is cleared, although its "newValue" is
    // then absent.
    history["type"] = oldValue.isEmpty() ? 0 : 2;
    history["created"] = std::move(created);
    history["objectId"] = std::to_string(objectId);
    return object{{"activityType", "history"}, {"activity", std::move(history)}};
}

// The media id is derived from the attachment's id, so 301 gives "media-301". The creation time is
// the same for seeded and for added attachments, so the order of a list comes from the order of
// appending and not from the times.
object attachmentJson(int id, int objectId, const QString &name, qint64 size, const QString &contentType)
{
    return object{{"id", std::to_string(id)},
                  {"objectId", std::to_string(objectId)},
                  {"mediaId", text(QStringLiteral("media-%1").arg(id))},
                  {"filename", text(name)},
                  {"contentType", text(contentType)},
                  {"size", size},
                  {"author", "demo"},
                  {"created", hoursAgo(5)},
                  {"comment", ""}};
}

// What the site keeps of each object's page besides its attributes, seeded on first use.
struct ObjectPages
{
    struct Page
    {
        /// Newest first.
        QList<object> activity;
        // Oldest first, unlike the activity: additions go to the end.
        QList<object> attachments;
    };

    // Pages by object id. An id is absent until a handler first asks for its page, and from then
    // on its entry holds both the seed and the changes made to it.
    QMap<int, Page> pages;
    /// Values written to the issue fields' objects, by attribute id.
    QMap<int, QMap<QString, QStringList>> written;
    // One counter for comments, history entries and attachments, so ids handed out at run time do
    // not repeat across the three. It starts well above the laptop's seeded ids, 100 to 134 for
    // activity and 301 and 302 for attachments.
    int nextId = 5000;

    // Gives the stored page itself, so what callers append, prepend or remove stays for later
    // requests. The name is used only while seeding: the first history entry keeps the name the
    // object had when its page was first asked for, even if it is renamed afterwards.
    Page &of(int objectId, const QString &name)
    {
        auto found = pages.find(objectId);
        if (found != pages.end())
            return *found;
        Page page;
        if (objectId == kSeededLaptop) {
            // Entries lie three hours apart with the newest at index 0, and their numbers fall as
            // the index grows. Index 0 is the comment "Note 35", index 1 changes Serial from
            // "SN-33" to "SN-34", index 2 from "SN-32" to "SN-33", and index 3 is "Note 32". The
            // values of neighbouring changes therefore do not always join up, as each third place
            // is a comment.
            for (int i = 0; i < 35; ++i) {
                // Tested first because 34 is no multiple of three and would otherwise become a
                // Serial change. The oldest entry is a bare one without attribute or values.
                if (i == 34)
                    page.activity.append(historyEntry(100 + i, objectId, {}, {}, {}, hoursAgo(3 * i)));
                else if (i % 3 == 0)
                    page.activity.append(commentEntry(100 + i, objectId, documentOf(QStringLiteral("Note %1").arg(35 - i)),
                                                      hoursAgo(3 * i)));
                else
                    page.activity.append(historyEntry(100 + i, objectId, QStringLiteral("Serial"),
                                                      QStringLiteral("SN-%1").arg(34 - i), QStringLiteral("SN-%1").arg(35 - i),
                                                      hoursAgo(3 * i)));
            }
            page.attachments = {attachmentJson(301, objectId, QStringLiteral("invoice.pdf"), 2048, QStringLiteral("application/pdf")),
                                attachmentJson(302, objectId, QStringLiteral("photo.png"), 4096, QStringLiteral("image/png"))};
        } else {
            if (objectId == kIssueFieldObject)
                page.attachments = {attachmentJson(311, objectId, QStringLiteral("manual.pdf"), 1024, QStringLiteral("application/pdf"))};
            // Ids are built from the object's own id to keep them apart between objects: object 12
            // gets 120, 121 and 122. The order matters, as the comment two hours old has to come
            // before the two entries thirty hours old.
            page.activity = {commentEntry(10 * objectId, objectId, documentOf(QStringLiteral("Checked in")), hoursAgo(2)),
                             historyEntry(10 * objectId + 1, objectId, QStringLiteral("Name"), {}, name, hoursAgo(30)),
                             historyEntry(10 * objectId + 2, objectId, {}, {}, {}, hoursAgo(30))};
        }
        return *pages.insert(objectId, page);
    }
};

// Brings each JSON scalar to the text form the store keeps. A whole double loses its fraction, so
// 1500.0 becomes "1500" and passes as a whole number later, while 1500.5 stays "1500.5" and does
// not. Null, arrays and objects give an empty string.
QString valueText(const boost::json::value &value)
{
    if (value.is_string())
        return QString::fromStdString(std::string(value.get_string()));
    if (value.is_int64())
        return QString::number(value.get_int64());
    if (value.is_double())
        return QString::number(value.get_double());
    if (value.is_bool())
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// The values of a create or edit body by attribute id.
QMap<QString, QStringList> writtenValues(const object &body)
{
    // An absent or malformed attribute list gives an empty map, which an edit takes as nothing to
    // change and a creation as a missing name.
    QMap<QString, QStringList> written;
    const boost::json::value *attributes = body.if_contains("attributes");
    if (!attributes || !attributes->is_array())
        return written;
    for (const boost::json::value &attribute : attributes->get_array()) {
        if (!attribute.is_object())
            continue;
        // Stays empty when the attribute comes without values. The attribute is still entered in
        // the map, and that is how a request clears it: absent means untouched, present and empty
        // means cleared.
        QStringList values;
        const boost::json::value *list = attribute.get_object().if_contains("objectAttributeValues");
        if (list && list->is_array()) {
            for (const boost::json::value &value : list->get_array()) {
                if (value.is_object() && value.get_object().contains("value"))
                    values.append(valueText(value.get_object().at("value")));
            }
        }
        // A repeated attribute id replaces the earlier values instead of adding to them.
        written.insert(AssetRoute::text(attribute.get_object().if_contains("objectTypeAttributeId")), values);
    }
    return written;
}

// The store's columns of the written values, by name.
QMap<QString, QStringList> byColumn(const QMap<QString, QStringList> &written)
{
    // Ids without a column name are dropped here, so they reach neither the checks nor the store.
    // Text that is no number is looked up as id 0.
    QMap<QString, QStringList> columns;
    for (auto it = written.begin(); it != written.end(); ++it) {
        const QString name = AssetStore::columnName(it.key().toInt());
        if (!name.isEmpty())
            columns.insert(name, it.value());
    }
    return columns;
}

// The problems a write's values have, in the server's "errors" shape; empty when none.
object problemsOf(const QMap<QString, QStringList> &columns, bool creating)
{
    // An edit may leave the name out, as the object already has one, so only a creation asks for
    // it. The values are joined and trimmed first, which makes a name of blanks count as missing.
    object errors;
    if (creating && columns.value(QStringLiteral("Name")).join(QString()).trimmed().isEmpty())
        errors["Name"] = "Name is required";
    // An empty list passes, so Cost can be cleared, but an empty string does not: "1500" is
    // accepted, "12.5" and "" are refused. Several bad values still give one error, as they share
    // the key.
    for (const QString &cost : columns.value(QStringLiteral("Cost"))) {
        bool whole = false;
        cost.toLongLong(&whole);
        if (!whole)
            errors["Cost"] = "Cost must be a whole number";
    }
    return errors;
}

// The errors are keyed by field and the general messages stay empty, so a client can show each
// problem beside its input.
FakeResponse writeRefused(object errors)
{
    return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(
                                  object{{"errorMessages", array()}, {"errors", std::move(errors)}})),
                              400);
}

// Puts the written values on the object; references are written by the referenced key.
void apply(AssetStore &store, StoreObject &target, const QMap<QString, QStringList> &columns)
{
    // Columns that the write does not mention keep their values. Those it does mention are
    // replaced as a whole, not merged.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        if (it.key() != QLatin1String("Owner")) {
            target.values.insert(it.key(), it.value());
            continue;
        }
        // Owner arrives as object keys but is shown by name, so it is kept twice: the keys in
        // references, which the reference counts read, and the names in values. Both lists are
        // filled together to keep them in step. Old references go first, and a key the store does
        // not know is left out of both.
        target.references.clear();
        QStringList names;
        for (const QString &key : it.value()) {
            if (const StoreObject *referenced = store.findByKey(key)) {
                target.references.append(key);
                names.append(referenced->name);
            }
        }
        target.values.insert(it.key(), names);
    }
    // The name is held both as a column and as a field of its own, so it is brought in line after
    // the columns are written. If the Name column has no value, the object keeps its present name.
    target.name = target.values.value(QStringLiteral("Name")).value(0, target.name);
}

// An issue field's object with the values written to it since.
object patched(object found, const QMap<QString, QStringList> &written)
{
    // Works on its own copy and returns it, so the fixed source stays as it was. Only attributes
    // the object already lists can change; a written id that is not among them has no effect on
    // the result.
    boost::json::value *attributes = found.if_contains("attributes");
    if (!attributes || !attributes->is_array())
        return found;
    for (boost::json::value &attribute : attributes->get_array()) {
        const QString id = AssetRoute::text(attribute.get_object().if_contains("objectTypeAttributeId"));
        if (!written.contains(id))
            continue;
        // Only the text is known for a written value, so it stands for the raw, the shown and the
        // search form alike. An empty list leaves the attribute in place without values.
        array values;
        for (const QString &value : written.value(id))
            values.push_back(object{{"value", text(value)}, {"displayValue", text(value)}, {"searchValue", text(value)}});
        attribute.get_object()["objectAttributeValues"] = std::move(values);
    }
    return found;
}

// The shown values of an issue field object's attributes and their names, by attribute id.
QMap<QString, QPair<QString, QString>> shownOf(const object &found)
{
    // Gives each attribute as a pair of its name and its values joined by ", ". An edit builds the
    // same pairs from a store object, so one comparison serves both sorts. An attribute without a
    // definition keeps an empty name.
    QMap<QString, QPair<QString, QString>> shown;
    const boost::json::value *attributes = found.if_contains("attributes");
    if (!attributes || !attributes->is_array())
        return shown;
    for (const boost::json::value &attribute : attributes->get_array()) {
        const object &held = attribute.get_object();
        const boost::json::value *definition = held.if_contains("objectTypeAttribute");
        QStringList values;
        if (const boost::json::value *list = held.if_contains("objectAttributeValues"); list && list->is_array()) {
            for (const boost::json::value &value : list->get_array())
                values.append(AssetRoute::text(value.get_object().if_contains("displayValue")));
        }
        shown.insert(AssetRoute::text(held.if_contains("objectTypeAttributeId")),
                     {definition && definition->is_object() ? AssetRoute::text(definition->get_object().if_contains("name"))
                                                           : QString(),
                      values.join(QStringLiteral(", "))});
    }
    return shown;
}

// The answer to a successful deletion, which has no body.
FakeResponse noContent()
{
    FakeResponse answer;
    answer.status = 204;
    return answer;
}

// The object a page's route names: one of the store's, or one of the issue fields' objects.
struct PageObject
{
    // Exactly one of the two sources is set: stored for an object of the store, issueField
    // otherwise. Handlers rely on this when they read issueField after finding stored null. The
    // pointer leads into the store, so changes through it are real edits, while issueField is a
    // copy made for the one request.
    int id = 0;
    QString name;
    StoreObject *stored = nullptr;
    std::optional<object> issueField;
};

} // namespace

// The page data is created once per call and shared by the handlers, which keeps it alive as long
// as they are. The site is held by plain pointer and so has to outlive its routes.
void AssetObjectPageRoutes::install(FakeJira &jira, std::shared_ptr<AssetStore> store)
{
    FakeJira *site = &jira;
    auto pages = std::make_shared<ObjectPages>();
    // The single way from an id to an object. The store comes first, so it wins if both sources
    // know the id, and an id that is no number finds nothing. The flag only selects the form of an
    // issue field's object; a store object gets its form later, when it is written out.
    const auto objectOf = [store, pages](const RouteParams &params, bool cloud) -> std::optional<PageObject> {
        bool number = false;
        const int id = params.value(QStringLiteral("id")).toInt(&number);
        if (!number)
            return std::nullopt;
        if (StoreObject *stored = store->objectById(id))
            return PageObject{id, stored->name, stored, std::nullopt};
        std::optional<object> field = InsightObjects::find(QString::number(id), cloud);
        if (!field)
            return std::nullopt;
        // Earlier edits are laid over the object here, so every handler that resolves it sees them
        // without doing so itself.
        field = patched(std::move(*field), pages->written.value(id));
        return PageObject{id, AssetRoute::text(field->if_contains("name")), nullptr, std::move(field)};
    };
    // An id the store lacks is left to the older object routes (the issue fields' objects).
    const auto objectRead = [site, store, objectOf](bool cloud) {
        // Registered once per deployment, with the flag fixed at registration. Each copy passes
        // the request on when the site is of the other kind, when the id is unknown, or on Cloud
        // when the workspace is not the store's, so another route can still answer.
        return [site, store, objectOf, cloud](const RecordedRequest &, const RouteParams &params) {
            const std::optional<PageObject> found = objectOf(params, cloud);
            if (RouteHelpers::isCloud(*site) != cloud || !found ||
                (cloud && params.value(QStringLiteral("workspace")) != AssetStore::workspaceId))
                return FakeResponse::passOn();
            if (found->issueField)
                return RouteHelpers::answer(*site, *found->issueField);
            // Cloud gets the detailed form here and a server the plain one.
            return RouteHelpers::answer(*site, cloud ? store->detailsJson(*found->stored, true)
                                                     : store->objectJson(*found->stored, false));
        };
    };
    jira.route("GET", QStringLiteral("/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}"), objectRead(true));
    jira.route("GET", QStringLiteral("/rest/insight/1.0/object/{id}"), objectRead(false));

    const auto missing = [] { return FakeResponse::jiraError(404, QStringLiteral("No object with the id")); };
    AssetRoute::add(jira, "GET", QStringLiteral("/object/{id}/attributes"),
                    [site, store, objectOf, missing](bool, const RecordedRequest &, const RouteParams &params) {
                        // The server form is asked for whatever the deployment, and the flag the
                        // route hands in goes unused.
                        const std::optional<PageObject> found = objectOf(params, false);
                        if (!found)
                            return missing();
                        if (found->stored)
                            return RouteHelpers::answer(*site, store->attributesJson(*found->stored, false));
                        const boost::json::value *attributes = found->issueField->if_contains("attributes");
                        // An object without an attribute list answers an empty array, not null.
                        return RouteHelpers::answer(*site, attributes ? *attributes : boost::json::value(array()));
                    });
    AssetRoute::add(jira, "GET", QStringLiteral("/object/{id}/referenceinfo"),
                    [site, store, objectOf, missing](bool cloud, const RecordedRequest &, const RouteParams &params) {
                        const std::optional<PageObject> found = objectOf(params, cloud);
                        if (!found)
                            return missing();
                        // Counts, by type id, the store objects that refer to this one by key. The
                        // condition adds 1 or 0, so an object counts once even if it held the key
                        // twice. Two laptops and one phone owned by a person give 2 and 1. An
                        // issue field's object has no key in the store, so its counts stay 0 and
                        // the answer is an empty array.
                        QMap<int, int> referring;
                        for (const StoreObject &other : store->objects())
                            referring[other.typeId] += found->stored && other.references.contains(found->stored->key);
                        array infos;
                        // Going through the types and not the counts keeps the store's order of
                        // types. Those with a count of 0 are in the map too and are skipped here.
                        for (const StoreType &type : store->types()) {
                            if (referring.value(type.id) == 0)
                                continue;
                            const object kind{{"workspaceId", text(AssetStore::workspaceId)}, {"id", idOf(1, cloud)},
                                              {"name", "Owned by"}, {"description", ""}, {"color", "0EBC3A"},
                                              {"url16", ""}, {"removable", false}};
                            infos.push_back(object{{"referenceTypes", array{kind}},
                                                   {"objectType", store->typeJson(type, cloud)},
                                                   {"numberOfReferencedObjects", referring.value(type.id)},
                                                   {"openIssuesExists", false}});
                        }
                        return RouteHelpers::answer(*site, std::move(infos));
                    });
    AssetRoute::add(jira, "GET", QStringLiteral("/object/{id}/history"),
                    [site, pages, objectOf, missing](bool, const RecordedRequest &, const RouteParams &params) {
                        const std::optional<PageObject> found = objectOf(params, false);
                        if (!found)
                            return missing();
                        array history;
                        // Comments are left out and the outer object is taken off, so the entries
                        // come bare, newest first. Of the laptop's 35 seeded entries 23 remain.
                        for (const object &entry : pages->of(found->id, found->name).activity) {
                            if (entry.at("activityType") == "history")
                                history.push_back(entry.at("activity"));
                        }
                        return RouteHelpers::answer(*site, std::move(history));
                    });
    AssetRoute::add(
        jira, "GET", QStringLiteral("/object/{id}/activity"),
        [site, pages, objectOf, missing](bool, const RecordedRequest &request, const RouteParams &params) {
            const std::optional<PageObject> found = objectOf(params, true);
            if (!found)
                return missing();
            const QList<object> &activity = pages->of(found->id, found->name).activity;
            // A negative start counts as 0, and a page size that is zero, negative or no number
            // becomes 1, so a page always moves forward.
            const qint64 startAt = std::max<qint64>(0, request.queryValue(QStringLiteral("startAt")).toLongLong());
            const qint64 size = request.hasQueryItem(QStringLiteral("maxResults"))
                                    ? std::max<qint64>(1, request.queryValue(QStringLiteral("maxResults")).toLongLong())
                                    : kActivityPage;
            array values;
            // The end is cut to the list's length. For the laptop, start 20 with size 20 gives the
            // entries 20 to 34, fifteen in all. A start beyond the end gives no entries, and the
            // page then counts as the last.
            for (qint64 i = startAt; i < std::min<qint64>(activity.size(), startAt + size); ++i)
                values.push_back(activity.at(i));
            const bool last = startAt + size >= activity.size();
            return RouteHelpers::answer(*site, object{{"startAt", startAt}, {"maxResults", size},
                                                      {"total", qsizetype(activity.size())}, {"values", std::move(values)},
                                                      {"last", last}, {"isLast", last}});
        },
        true);
    AssetRoute::add(
        jira, "POST", QStringLiteral("/objectcomment"),
        [site, pages, objectOf](bool, const RecordedRequest &request, const RouteParams &) {
            // The object's id comes in the body and not in the path, so it is put into route
            // parameters by hand to go through the same lookup as elsewhere.
            const object body = AssetRoute::body(request);
            const std::optional<PageObject> found =
                objectOf({{QStringLiteral("id"), AssetRoute::text(body.if_contains("objectId"))}}, true);
            const boost::json::value *document = body.if_contains("body");
            if (!found || !document || !document->is_object())
                return FakeResponse::jiraError(400, QStringLiteral("A comment needs an object and a body"));
            // Stamped with the fixed "now" and put at the front to keep the list newest first. If
            // this is the first use of the page, it is seeded before the comment goes in, so the
            // comment still ends up on top. The entry is copied into the list because the answer
            // reads it afterwards.
            const object entry = commentEntry(pages->nextId++, found->id, document->get_object(), hoursAgo(0));
            pages->of(found->id, found->name).activity.prepend(entry);
            return RouteHelpers::answer(*site, entry.at("activity"), 201);
        },
        true);
    AssetRoute::add(
        jira, "GET", QStringLiteral("/objectconnectedtickets/{id}/tickets"),
        [site, objectOf, missing](bool, const RecordedRequest &, const RouteParams &params) {
            const std::optional<PageObject> found = objectOf(params, true);
            if (!found)
                return missing();
            array tickets;
            // Other objects get an empty list and not an error, since having no tickets is a
            // normal state.
            if (found->id == kSeededLaptop) {
                // The type is spelled out because the list holds character pointers: with
                // std::string the comparison and the "+" below work on the text.
                for (const std::string key : {"TRL-1", "TRL-2"}) {
                    tickets.push_back(object{{"key", key},
                                             {"id", key == "TRL-1" ? "10001" : "10002"},
                                             {"title", "Laptop request " + key},
                                             {"status", object{{"name", "In Progress"}, {"colorName", "yellow"}}},
                                             {"type", object{{"name", "Task"}, {"iconUrl", "{baseUrl}/images/icons/task.svg"}}},
                                             {"priority", object{{"name", "High"}, {"iconUrl", "{baseUrl}/images/icons/high.svg"}}}});
                }
            }
            return RouteHelpers::answer(*site, object{{"tickets", std::move(tickets)}, {"allTicketsQuery", ""}});
        },
        true);
    AssetRoute::add(
        jira, "GET", QStringLiteral("/attachments/object/{id}/credentials"),
        [site, objectOf, missing](bool, const RecordedRequest &, const RouteParams &params) {
            // Only the object's existence matters here, as the answer is the same for each one.
            if (!objectOf(params, true))
                return missing();
            return RouteHelpers::answer(*site, object{{"clientId", "asset-media-client"},
                                                      {"issuer", "asset-media-client"},
                                                      {"mediaBaseUrl", "https://api.media.atlassian.com"},
                                                      {"mediaJwtToken", "asset-media-token"},
                                                      {"tokenLifespanInMinutes", 60}});
        },
        true);
    // Shared by reading and adding, so adding answers with the object's whole list and not just
    // the new files.
    const auto attachmentList = [site, pages](const PageObject &found) {
        array list;
        for (const object &attachment : pages->of(found.id, found.name).attachments)
            list.push_back(attachment);
        return RouteHelpers::answer(*site, std::move(list));
    };
    AssetRoute::add(
        jira, "GET", QStringLiteral("/attachments/object/{id}"),
        [objectOf, missing, attachmentList](bool, const RecordedRequest &, const RouteParams &params) {
            const std::optional<PageObject> found = objectOf(params, true);
            return found ? attachmentList(*found) : missing();
        },
        true);
    AssetRoute::add(
        jira, "POST", QStringLiteral("/attachments/object/{id}"),
        [pages, objectOf, missing, attachmentList](bool, const RecordedRequest &request, const RouteParams &params) {
            const std::optional<PageObject> found = objectOf(params, true);
            if (!found)
                return missing();
            const boost::json::value *attached = AssetRoute::body(request).if_contains("attachments");
            if (!attached || !attached->is_array() || attached->get_array().empty())
                return FakeResponse::jiraError(400, QStringLiteral("No attachments given"));
            for (const boost::json::value &file : attached->get_array()) {
                const object *record = file.if_object();
                if (!record)
                    return FakeResponse::jiraError(400, QStringLiteral("An attachment is no object"));
                // A size that is absent or no integer is recorded as 0; the attachment is still
                // added.
                const boost::json::value *size = record->if_contains("size");
                pages->of(found->id, found->name)
                    .attachments.append(attachmentJson(pages->nextId++, found->id, AssetRoute::text(record->if_contains("filename")),
                                                       size && size->is_int64() ? size->get_int64() : 0,
                                                       AssetRoute::text(record->if_contains("contentType"))));
            }
            return attachmentList(*found);
        },
        true);
    AssetRoute::add(
        jira, "DELETE", QStringLiteral("/attachments"),
        [site, pages, objectOf](bool, const RecordedRequest &request, const RouteParams &) {
            // Comes before the body is looked at, so the restricted user gets 403 even for an
            // unknown object or a malformed request.
            if (RouteHelpers::caller(*site, request) == FakeJira::restrictedDefaults().username)
                return FakeResponse::jiraError(403, QStringLiteral("You may not delete attachments of this object"));
            const object body = AssetRoute::body(request);
            const std::optional<PageObject> found =
                objectOf({{QStringLiteral("id"), AssetRoute::text(body.if_contains("objectId"))}}, true);
            const boost::json::value *ids = body.if_contains("attachmentIds");
            if (!found || !ids || !ids->is_array())
                return FakeResponse::jiraError(400, QStringLiteral("An object and attachment ids are needed"));
            QList<object> &attachments = pages->of(found->id, found->name).attachments;
            // The ids are handled one after another, and the list's length tells whether one was
            // found. An id given twice is therefore unknown the second time and answers 404. Both
            // sides are compared as text.
            for (const boost::json::value &id : ids->get_array()) {
                const qsizetype before = attachments.size();
                attachments.removeIf([&](const object &held) { return AssetRoute::text(&held.at("id")) == AssetRoute::text(&id); });
                if (attachments.size() == before)
                    return FakeResponse::jiraError(404, QStringLiteral("No attachment with the id"));
            }
            return noContent();
        },
        true);
    AssetRoute::add(jira, "PUT", QStringLiteral("/object/{id}"),
                    [site, store, pages, objectOf, missing](bool cloud, const RecordedRequest &request, const RouteParams &params) {
                        const std::optional<PageObject> found = objectOf(params, cloud);
                        if (!found)
                            return missing();
                        // Kept by attribute id, as the history comparison and the issue fields'
                        // objects need it; the checks and the store take the same values by column
                        // name.
                        const QMap<QString, QStringList> written = writtenValues(AssetRoute::body(request));
                        // The check runs as an edit, so a missing Name is accepted. Problems
                        // refuse the write only for a store object, and they do so before anything
                        // has changed.
                        if (object problems = problemsOf(byColumn(written), false); found->stored && !problems.empty())
                            return writeRefused(std::move(problems));
                        // Each changed value leaves a history entry, as the site's own history does.
                        QMap<QString, QPair<QString, QString>> shown;
                        // The values before the edit, by attribute id. They have to be gathered
                        // before apply runs, since it overwrites the very values read here.
                        if (found->stored) {
                            for (auto it = found->stored->values.begin(); it != found->stored->values.end(); ++it)
                                shown.insert(QString::number(AssetStore::columnId(it.key())), {it.key(), it.value().join(QStringLiteral(", "))});
                        } else {
                            // Already includes earlier edits, so the history shows the step from
                            // the last written value and not from the seeded one.
                            shown = shownOf(*found->issueField);
                        }
                        ObjectPages::Page &page = pages->of(found->id, found->name);
                        for (auto it = written.begin(); it != written.end(); ++it) {
                            // For a Serial held as "SN-1", writing "SN-2" leaves an entry with
                            // both texts, and writing "SN-1" again leaves none. Values are
                            // compared in joined form, so a different order counts as a change.
                            const QPair<QString, QString> before = shown.value(it.key());
                            const QString after = it.value().join(QStringLiteral(", "));
                            if (before.second != after)
                                page.activity.prepend(historyEntry(pages->nextId++, found->id, before.first, before.second,
                                                                   after, hoursAgo(0)));
                        }
                        if (found->stored) {
                            apply(*store, *found->stored, byColumn(written));
                            return RouteHelpers::answer(*site, store->detailsJson(*found->stored, cloud));
                        }
                        // These objects have no record to edit, so the values are remembered by
                        // attribute id. Entries from earlier edits stay unless this one names the
                        // same attribute.
                        for (auto it = written.begin(); it != written.end(); ++it)
                            pages->written[found->id].insert(it.key(), it.value());
                        // The copy in found was made before this write, so the values are laid
                        // over it once more for the answer.
                        return RouteHelpers::answer(*site, patched(*found->issueField, pages->written.value(found->id)));
                    });
    AssetRoute::add(jira, "POST", QStringLiteral("/object/create"),
                    [site, store](bool cloud, const RecordedRequest &request, const RouteParams &) {
                        const object body = AssetRoute::body(request);
                        const int typeId = AssetRoute::text(body.if_contains("objectTypeId")).toInt();
                        const StoreType *type = nullptr;
                        // Stays null when no type has the id, which also covers a request without
                        // a usable id.
                        for (const StoreType &candidate : store->types())
                            type = candidate.id == typeId ? &candidate : type;
                        if (!type || type->abstract)
                            return writeRefused(object{{"objectTypeId", "Choose an object type that can hold objects"}});
                        // Checked before the store is touched, so a refused creation leaves no
                        // half-made object behind.
                        const QMap<QString, QStringList> columns = byColumn(writtenValues(body));
                        if (object problems = problemsOf(columns, true); !problems.empty())
                            return writeRefused(std::move(problems));
                        // Only the type and the schema are set at first. The store gives out the
                        // id, and the values are then applied to the store's own object, found by
                        // that id. No page is made here; it is seeded when first asked for, with
                        // the name the object has by then.
                        StoreObject made;
                        made.typeId = type->id;
                        made.schemaId = type->schemaId;
                        const int id = store->add(made);
                        apply(*store, *store->objectById(id), columns);
                        return RouteHelpers::answer(*site, store->objectJson(*store->objectById(id), cloud), 201);
                    });
    AssetRoute::add(jira, "GET", QStringLiteral("/objecttype/{id}/attributes"),
                    [site, store](bool cloud, const RecordedRequest &, const RouteParams &params) {
                        const int typeId = params.value(QStringLiteral("id")).toInt();
                        // The type is looked up first so that an unknown id answers 404 instead of
                        // a column list.
                        for (const StoreType &type : store->types()) {
                            if (type.id == typeId)
                                return RouteHelpers::answer(*site, store->columnsJson(typeId, cloud));
                        }
                        return FakeResponse::jiraError(404, QStringLiteral("No object type with the id"));
                    });
}

} // namespace fake_jira
