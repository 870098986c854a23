/*
 * Carries out the writes on issues in the seed data: create, edit, transition, assign, comment,
 * watch, vote, link, attach and delete. Field values go through setField(), which checks one value
 * against the field's schema and notes a Change; applyFields() runs it over a whole request and
 * applyUpdate() turns add and remove into a set. record() then stamps the issue and writes the
 * noted changes as one history entry. Writes that touch several fields work on a draft or on an
 * issue not yet stored, because applyFields() keeps going after an error. Many helpers hand out
 * pointers into the store, which are good until the array they point into changes.
 */
#include "support/fake_jira/issue_writes.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/element_connect_routes.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QRegularExpression>

namespace fake_jira {

namespace {
// Reads whichever member is named as text, not just "key".
QString keyOf(const boost::json::object &object, const char *name)
{
    return IssueJson::string(object.if_contains(name));
}

// The text a person would read, used for the history's fromString and toString and in error
// messages. The first name present decides: a user shows its displayName, an option its value.
QString displayOf(const boost::json::value &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return IssueJson::string(&value);
    if (value.is_number())
        return QString::number(value.to_number<double>());
    if (DocumentText::isDocument(value))
        return DocumentText::toWiki(value);
    // An array gives its items joined by spaces: [{"name":"A"},{"name":"B"}] reads "A B".
    if (value.is_array()) {
        QStringList items;
        for (const auto &item : value.get_array())
            items << displayOf(item);
        return items.join(u' ');
    }
    const auto &object = value.get_object();
    for (const char *name : {"displayName", "name", "value", "key"}) {
        if (object.contains(name))
            return keyOf(object, name);
    }
    return {};
}

// The machine-side partner of displayOf(), used for the history's from and to. Arrays are joined
// by commas, so ["a","b"] gives "a,b", and plain values fall back to their display text.
QString idOf(const boost::json::value &value)
{
    if (value.is_array()) {
        QStringList ids;
        for (const auto &item : value.get_array())
            ids << idOf(item);
        return ids.join(u',');
    }
    const auto *object = value.if_object();
    if (!object)
        return displayOf(value);
    // accountId comes first, so a user is identified by it even if the object also has a key.
    for (const char *name : {"accountId", "id", "key"}) {
        if (object->contains(name))
            return keyOf(*object, name);
    }
    return {};
}

// Jira's field error for a component or version the issue's project does not have.
QString unknownTool(bool component, const boost::json::value &reference)
{
    // {"id":"7"} gives "Component with id '7' does not exist.", while {"name":"X"} gives
    // "Component name 'X' is not valid". A reference that is not an object is quoted by its
    // display text.
    const auto *object = reference.if_object();
    const QString id = object ? idOf(reference) : QString();
    const QString kind = component ? QStringLiteral("Component") : QStringLiteral("Version");
    if (!id.isEmpty())
        return QStringLiteral("%1 with id '%2' does not exist.").arg(kind, id);
    return QStringLiteral("%1 name '%2' is not valid").arg(kind, object ? keyOf(*object, "name") : displayOf(reference));
}

// One of `items` named by the reference's id or name/value ({"id":"2"}, {"name":"High"}, {"value":"iOS"}).
const boost::json::value *choice(const boost::json::array &items, const boost::json::value &reference)
{
    // The first item that agrees on any one of the three names wins, even if the reference's other
    // members differ. A bare string or null finds nothing. The pointer leads into `items` and is
    // good while that array stays unchanged.
    const auto *wanted = reference.if_object();
    if (!wanted)
        return nullptr;
    for (const auto &item : items) {
        const auto &object = item.as_object();
        for (const char *name : {"id", "name", "value"}) {
            if (wanted->contains(name) && object.contains(name) && keyOf(*wanted, name) == keyOf(object, name))
                return &item;
        }
    }
    return nullptr;
}

QString cannotSet(const QString &id)
{
    return QStringLiteral("Field '%1' cannot be set. It is not on the appropriate screen, or unknown.").arg(id);
}

// What is not a string, null included, passes through unchanged.
boost::json::value documentFrom(const boost::json::value &value)
{
    if (value.is_string())
        return DocumentText::fromText(IssueJson::string(&value));
    return value;
}

// Removes every match, keeps the order of the rest and tells whether anything went, which callers
// use to choose between success and 404. The items must be objects.
bool removeBy(boost::json::array &items, const char *name, const QString &wanted)
{
    const auto before = items.size();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const boost::json::value &item) { return keyOf(item.as_object(), name) == wanted; }),
                items.end());
    return items.size() != before;
}
} // namespace

WriteOutcome WriteOutcome::done(int status, boost::json::value body)
{
    WriteOutcome outcome;
    outcome.status = status;
    outcome.body = std::move(body);
    return outcome;
}

// For errors about the request as a whole; those tied to a field go through fieldErrors(), which
// keys each message by field id.
WriteOutcome WriteOutcome::failed(int status, const QString &message)
{
    WriteOutcome outcome;
    outcome.status = status;
    outcome.errorMessages << message;
    return outcome;
}

WriteOutcome WriteOutcome::fieldErrors(boost::json::object errors)
{
    WriteOutcome outcome;
    outcome.status = 400;
    outcome.errors = std::move(errors);
    return outcome;
}

// Timestamps written through this object come from the one `now`, so created, updated and the
// history entry of a request carry the same time.
IssueWrites::IssueWrites(SeedData &seed, const boost::json::object &actor, const QDateTime &now)
    : m_seed(seed), m_actor(actor), m_now(now)
{
}

// `known` separates the two ways of getting null back: a null reference means "no user" and is
// accepted, while a name the seed does not have is an error for the caller to report.
boost::json::value IssueWrites::resolveUser(const boost::json::value &reference, bool &known) const
{
    known = true;
    if (reference.is_null())
        return nullptr;
    QString wanted;
    if (reference.is_string()) {
        wanted = IssueJson::string(&reference);
    } else if (const auto *object = reference.if_object()) {
        // The loop does not stop at the first hit, so with several members given the last of this
        // list decides: {"accountId": a, "name": b} looks up b.
        for (const char *name : {"accountId", "name", "key", "id"}) {
            if (object->contains(name))
                wanted = keyOf(*object, name);
        }
    }
    const boost::json::object *user = m_seed.user(wanted);
    known = user != nullptr;
    return user ? boost::json::value(*user) : boost::json::value(nullptr);
}

// Checks and stores one field. The result is the error text, or nothing on success. The branches
// for particular ids and those for schema types form one chain, so their order decides which check
// a field gets. A refused value leaves the issue and `changes` untouched.
std::optional<QString> IssueWrites::setField(boost::json::object &issue, const QString &id, const boost::json::value &value,
                                             QList<Change> &changes)
{
    const boost::json::object *field = m_seed.field(id);
    // The add-on's "Place" is on the Operations project's create screen, as its create forms offer it.
    static const boost::json::object place = ElementConnectRoutes::placeField();
    const auto *project = issue["fields"].as_object().if_contains("project");
    // The add-on's field is accepted when the site's own list lacks it and the issue's project is
    // one that holds it. An issue without a project member, or another project, gets the "cannot
    // be set" error.
    if (!field && id == QLatin1String(ElementConnectRoutes::placeFieldId) && project && project->is_object()
        && ElementConnectRoutes::holdsPlace(keyOf(project->get_object(), "key")))
        field = &place;
    // Fields that are not set by value. Several have methods of their own: transition() for status
    // and resolution, watch(), vote(), link(), attach() and the comment and worklog calls.
    // IssueView::editMeta() keeps a similar list for what it offers.
    static const QStringList fixed{QStringLiteral("status"), QStringLiteral("resolution"), QStringLiteral("created"),
                                   QStringLiteral("updated"), QStringLiteral("creator"), QStringLiteral("resolutiondate"),
                                   QStringLiteral("watches"), QStringLiteral("votes"), QStringLiteral("subtasks"),
                                   QStringLiteral("issuelinks"), QStringLiteral("worklog"), QStringLiteral("attachment"),
                                   QStringLiteral("comment"), QStringLiteral("issuekey"), QStringLiteral("customfield_10011"),
                                   QStringLiteral("customfield_10019")};
    if (!field || fixed.contains(id))
        return cannotSet(id);
    const boost::json::object &schema = field->at("schema").as_object();
    const QString type = keyOf(schema, "type");
    const QString items = keyOf(schema, "items");
    const QString custom = keyOf(schema, "custom");
    boost::json::object &fields = issue["fields"].as_object();
    const boost::json::object &options = m_seed.workflow.at("options").as_object();
    // Filled by exactly one branch and written to the issue after the chain, which is why the
    // branches may return an error at any point.
    boost::json::value stored;

    if (id == u"summary") {
        // Blank text is refused, but an accepted summary is stored as sent, outer spaces included.
        if (!value.is_string() || IssueJson::string(&value).trimmed().isEmpty())
            return QStringLiteral("You must specify a summary of the issue.");
        stored = value;
    } else if (id == u"description") {
        if (!value.is_null() && !value.is_string() && !DocumentText::isDocument(value))
            return QStringLiteral("Operation value must be a string");
        // The store holds a description as a document or as null, so plain text is converted on
        // the way in.
        stored = value.is_null() ? value : documentFrom(value);
    } else if (id == u"issuetype" || id == u"project") {
        // An issue type must be among those of the issue's current project, so the issue needs a
        // project that the seed knows. A change of project is refused in any case; create() sets
        // it up front.
        const boost::json::object *project = m_seed.project(keyOf(fields.at("project").as_object(), "key"));
        const boost::json::value *found = choice(project->at("issueTypes").as_array(), value);
        if (id == u"project" || !found)
            return id == u"project" ? cannotSet(id) : QStringLiteral("The issue type selected is invalid.");
        stored = *found;
    } else if (id == u"priority") {
        // choice() finds nothing for null, so a priority can be changed but not cleared.
        const boost::json::value *found = choice(m_seed.priorities, value);
        if (!found)
            return QStringLiteral("The priority selected is invalid.");
        stored = *found;
    } else if (type == u"user") {
        bool known = false;
        // Null passes as known and clears the field.
        stored = resolveUser(value, known);
        if (!known)
            return QStringLiteral("User '%1' does not exist.").arg(idOf(value));
    } else if (type == u"array" && items == u"user") {
        if (!value.is_array())
            return QStringLiteral("data was not an array");
        boost::json::array users;
        // One unknown user refuses the whole list; the users resolved so far are dropped with
        // `users`.
        for (const auto &reference : value.get_array()) {
            bool known = false;
            users.push_back(resolveUser(reference, known));
            if (!known)
                return QStringLiteral("User '%1' does not exist.").arg(idOf(reference));
        }
        stored = std::move(users);
    } else if (type == u"array" && items == u"string") {
        if (!value.is_array())
            return QStringLiteral("data was not an array");
        // The error is the same for a label with a space and for an item that is not a string. The
        // test is for the space character: "two words" fails, "two-words" passes.
        for (const auto &label : value.get_array()) {
            if (!label.is_string() || IssueJson::string(&label).contains(u' '))
                return QStringLiteral("The label '%1' contains spaces which is invalid.").arg(displayOf(label));
        }
        stored = value;
    } else if (type == u"number") {
        if (!value.is_null() && !value.is_number())
            return QStringLiteral("Operation value must be a number");
        // Whole numbers are stored as doubles too, so a sent 5 is kept as 5.0.
        stored = value.is_null() ? value : boost::json::value(value.to_number<double>());
    } else if (type == u"date" || type == u"datetime") {
        // Parsed before the null test, which does no harm: for null the outcome is ignored and the
        // field is cleared. An accepted date is stored in the client's own spelling.
        const QString text = IssueJson::string(&value);
        const bool valid = type == u"date" ? QDate::fromString(text, Qt::ISODate).isValid()
                                           : IssueJson::parseTimestamp(text).isValid();
        if (!value.is_null() && !valid)
            return type == u"date" ? QStringLiteral("Error parsing date string: %1").arg(text)
                                   : QStringLiteral("Invalid date format. Please enter the date in the format \"yyyy-MM-dd'T'HH:mm:ss.SSSZ\".");
        stored = value;
    } else if (type == u"option" || (type == u"array" && items == u"option") || type == u"option-with-child") {
        // A field with option values needs its list under the workflow's "options", because at()
        // throws when the id is missing there.
        const boost::json::array &allowed = options.at(id.toStdString()).as_array();
        // Builds the stored option from the allowed list and not from the request, so a client
        // that sends {"id":"2"} still gets the value filled in, and other members it sent are not
        // kept. Nothing comes back for an option outside the list.
        const auto pickOne = [&](const boost::json::value &reference) -> std::optional<boost::json::value> {
            const boost::json::value *found = choice(allowed, reference);
            if (!found)
                return std::nullopt;
            boost::json::object option{{"self", "{baseUrl}/rest/api/{api}/customFieldOption/" + std::string(found->at("id").as_string())},
                                       {"value", found->at("value")},
                                       {"id", found->at("id")}};
            // The child is searched among the chosen parent's children, so a child of another
            // parent is refused. A parent without a child is accepted.
            if (type == u"option-with-child") {
                const auto *child = reference.as_object().if_contains("child");
                const boost::json::value *picked = child ? choice(found->at("children").as_array(), *child) : nullptr;
                if (child && !picked)
                    return std::nullopt;
                if (picked)
                    option["child"] = *picked;
            }
            return boost::json::value(std::move(option));
        };
        // Null is handled before the list check, so it clears single and multiple choice fields
        // alike.
        if (value.is_null()) {
            stored = nullptr;
        } else if (type == u"array") {
            if (!value.is_array())
                return QStringLiteral("data was not an array");
            boost::json::array picked;
            for (const auto &reference : value.get_array()) {
                // One invalid reference refuses the whole list.
                auto option = pickOne(reference);
                if (!option)
                    return QStringLiteral("Option value '%1' is not valid").arg(displayOf(reference));
                picked.push_back(std::move(*option));
            }
            stored = std::move(picked);
        } else {
            auto option = pickOne(value);
            if (!option)
                return QStringLiteral("Option value '%1' is not valid").arg(displayOf(value));
            stored = std::move(*option);
        }
    } else if (id == u"customfield_10020") {
        // The sprint is sent as a bare number and stored as an array with one sprint object. 37
        // and 38 are the ones accepted; null and 0 both clear the field.
        if (!value.is_null() && !value.is_int64())
            return QStringLiteral("Number value expected as the Sprint id.");
        const qint64 sprint = value.is_null() ? 0 : value.as_int64();
        if (sprint != 0 && sprint != 37 && sprint != 38)
            return QStringLiteral("Sprint with id %1 does not exist.").arg(sprint);
        stored = sprint ? boost::json::value(boost::json::array{IssueJson::sprint(int(sprint))}) : boost::json::value(nullptr);
    } else if (id == u"customfield_10014" || id == u"parent") {
        // The target may be given as a string or as an object with a key, or failing that an id:
        // "A-1" and {"key":"A-1"} name the same issue.
        const QString key = value.is_string() ? IssueJson::string(&value)
                          : value.is_object() ? (value.as_object().contains("key") ? keyOf(value.as_object(), "key") : keyOf(value.as_object(), "id"))
                                              : QString();
        const boost::json::object *target = value.is_null() ? nullptr : m_seed.issue(key);
        if (!value.is_null() && !target)
            return id == u"parent" ? QStringLiteral("Could not find issue by id or key.")
                                   : QStringLiteral("The issue %1 does not exist.").arg(key);
        // parent is stored as a short object with the target's summary, a copy taken now. The
        // other field keeps just the target's key, even if the request named it by id.
        if (id == u"parent")
            stored = target ? boost::json::value({{"id", target->at("id")}, {"key", target->at("key")}, {"self", target->at("self")},
                                                  {"fields", {{"summary", target->at("fields").at("summary")}}}})
                            : boost::json::value(nullptr);
        else
            stored = target ? target->at("key") : boost::json::value(nullptr);
    } else if (id == u"customfield_10010") {
        // The request sends a bare id, and choice() matches objects, so the id is wrapped first.
        // Null fails the string test and is refused, so this field cannot be cleared.
        const boost::json::value *found = value.is_string() ? choice(m_seed.workflow.at("requestTypes").as_array(),
                                                                     boost::json::object{{"id", value}})
                                                            : nullptr;
        if (!found)
            return QStringLiteral("The request type is invalid.");
        stored = IssueJson::requestType(found->as_object());
    } else if (id == u"components" || id == u"fixVersions" || id == u"versions") {
        // The list replaces the stored one as a whole; applyUpdate() sends the full new list here
        // for add and remove. An empty array clears the field, while null is refused.
        if (!value.is_array())
            return QStringLiteral("Operation value must be an array");
        const bool component = id == u"components";
        const boost::json::object &project = fields.at("project").as_object();
        boost::json::array tools;
        for (const auto &reference : value.get_array()) {
            // Components belong to a project by key and versions by id, so the two lookups take
            // different members of the issue's project.
            const boost::json::object *found = component ? m_seed.tools->component(keyOf(project, "key"), reference)
                                                         : m_seed.tools->version(keyOf(project, "id"), reference);
            if (!found)
                return unknownTool(component, reference);
            tools.push_back(ProjectTools::onIssue(*found));
        }
        stored = std::move(tools);
    } else {
        // Free text, Assets objects: kept as sent.
        stored = value;
    }

    // An absent field counts as null, so setting null on it notes no change, though the member
    // then exists. The copy must be taken before the assignment below overwrites the value.
    boost::json::value previous = fields.contains(id.toStdString()) ? fields.at(id.toStdString()) : boost::json::value(nullptr);
    if (previous != stored)
        changes << Change{id, !custom.isEmpty(), previous, stored};
    fields[id.toStdString()] = std::move(stored);
    return std::nullopt;
}

// Runs the "update" verbs of one field in order, each on the result of the one before:
// [{"add":"x"},{"remove":"y"}] first adds x and then drops y. add and remove build the new list
// and hand it to setField(), so they meet the same checks as a plain set.
std::optional<QString> IssueWrites::applyUpdate(boost::json::object &issue, const QString &id,
                                                const boost::json::value &operations, QList<Change> &changes)
{
    if (!operations.is_array())
        return QStringLiteral("Operations must be an array");
    boost::json::object &fields = issue["fields"].as_object();
    for (const auto &operation : operations.get_array()) {
        const auto *object = operation.if_object();
        if (!object || object->empty())
            return QStringLiteral("Operation is not valid");
        // One operation object stands for one verb, so just its first member is read.
        const boost::json::key_value_pair &entry = *object->begin();
        const boost::json::string_view verb = entry.key();
        const boost::json::value &argument = entry.value();
        // setField() refuses the comment field, so adding one branches off here, before the list
        // handling.
        if (id == u"comment" && verb == "add") {
            const WriteOutcome added = addComment(issue, argument);
            if (!added.ok())
                return added.errorMessages.value(0);
            continue;
        }
        if (verb == "set") {
            if (auto error = setField(issue, id, argument, changes))
                return error;
            continue;
        }
        if (verb != "add" && verb != "remove")
            return QStringLiteral("Operation '%1' is not valid for field %2").arg(QString::fromUtf8(verb.data(), qsizetype(verb.size())), id);
        // A field that is absent, null or not a list starts as an empty list, so the first add
        // makes a list of one.
        const auto *current = fields.if_contains(id.toStdString());
        boost::json::array list = current && current->is_array() ? current->get_array() : boost::json::array();
        if (verb == "add") {
            list.push_back(argument);
        } else {
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const boost::json::value &item) {
                                          // How an item is matched depends on what the client
                                          // sent: {"name":"1.0"} compares display texts, while
                                          // anything with an id compares ids. Plain values such as
                                          // labels match by equality.
                                          const bool byName = argument.is_object() && !argument.as_object().contains("id")
                                              && argument.as_object().contains("name");
                                          return item == argument
                                              || (item.is_object() && (byName ? displayOf(item) == displayOf(argument)
                                                                              : idOf(item) == idOf(argument)));
                                      }),
                       list.end());
        }
        // The items that were there already are checked again with the new one, because setField()
        // looks at the whole list. Each verb may note its own Change; record() merges them.
        if (auto error = setField(issue, id, list, changes))
            return error;
    }
    return std::nullopt;
}

// Applies all fields and collects every error, so the client hears of all of them at once. The
// issue may then be partly changed, so callers pass a draft or an issue not yet stored. `creating`
// skips project and issue type and leaves the history alone; transition() sets it too, as it calls
// record() itself.
WriteOutcome IssueWrites::applyFields(boost::json::object &issue, const boost::json::object &body, bool creating)
{
    QList<Change> changes;
    boost::json::object errors;
    if (const auto *fields = body.if_contains("fields")) {
        if (!fields->is_object())
            return WriteOutcome::failed(400, QStringLiteral("The fields of the request must be an object."));
        for (const auto &[key, value] : fields->get_object()) {
            const QString id = QString::fromUtf8(key.data(), qsizetype(key.size()));
            // create() has resolved both already and put them on the issue.
            if (creating && (id == u"project" || id == u"issuetype"))
                continue;
            if (auto error = setField(issue, id, value, changes))
                errors[key] = error->toStdString();
        }
    }
    // Runs after "fields", so the verbs work on the values just set: labels ["a"] together with an
    // add of "b" ends as ["a","b"].
    if (const auto *update = body.if_contains("update"); update && update->is_object()) {
        for (const auto &[key, value] : update->get_object()) {
            if (auto error = applyUpdate(issue, QString::fromUtf8(key.data(), qsizetype(key.size())), value, changes))
                errors[key] = error->toStdString();
        }
    }
    if (!errors.empty())
        return WriteOutcome::fieldErrors(std::move(errors));
    // Reached without errors alone, so a refused edit leaves no history entry.
    if (!creating)
        record(issue, changes);
    return WriteOutcome::done();
}

// Stamps the issue as updated on every call, and writes a history entry when there are changes.
// Callers pass an empty list for writes that count as an update but have no field change to show.
void IssueWrites::record(boost::json::object &issue, const QList<Change> &changes)
{
    issue["fields"].as_object()["updated"] = IssueJson::timestamp(m_now).toStdString();
    if (changes.isEmpty())
        return;
    // Several operations on one field are one item: from the first value to the last.
    QList<Change> merged;
    // Three adds that take labels from [a] to [a,b], [a,b,c] and [a,b,c,d] become one item from
    // [a] to [a,b,c,d]. The first Change supplies `from`, and later ones move just `to`.
    for (const Change &change : changes) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Change &m) { return m.field == change.field; });
        if (same == merged.end())
            merged << change;
        else
            same->to = change.to;
    }
    boost::json::array items;
    for (const Change &change : merged) {
        const boost::json::object *field = m_seed.field(change.field);
        // from and to carry ids, the String pair carries readable text: a value
        // {"id":"3","name":"Low"} is written as "3" and "Low". Null stays null on both. A field
        // missing from the seed's list is shown under its id.
        items.push_back(boost::json::object{
            {"field", field ? field->at("name") : boost::json::value(change.field.toStdString())},
            {"fieldtype", change.custom ? "custom" : "jira"},
            {"fieldId", change.field.toStdString()},
            {"from", change.from.is_null() ? boost::json::value(nullptr) : boost::json::value(idOf(change.from).toStdString())},
            {"fromString", change.from.is_null() ? boost::json::value(nullptr) : boost::json::value(displayOf(change.from).toStdString())},
            {"to", change.to.is_null() ? boost::json::value(nullptr) : boost::json::value(idOf(change.to).toStdString())},
            {"toString", change.to.is_null() ? boost::json::value(nullptr) : boost::json::value(displayOf(change.to).toStdString())}});
    }
    // An issue made by create() has no changelog until its first recorded change.
    if (!issue.contains("changelog"))
        issue["changelog"] = IssueJson::emptyPage("histories");
    IssueJson::appendToPage(issue["changelog"].as_object(), "histories",
                            boost::json::object{{"id", m_seed.nextId().toStdString()},
                                                {"author", m_actor},
                                                {"created", IssueJson::timestamp(m_now).toStdString()},
                                                {"items", std::move(items)}});
}

// Checks what every issue needs first: project, issue type, summary and, for a sub-task, a parent.
// Then it builds an issue with empty defaults, lets applyFields() put the request's values over
// them, and stores it last, so a refused request adds no issue.
WriteOutcome IssueWrites::create(const boost::json::value &body)
{
    const auto *object = body.if_object();
    const auto *fields = object ? object->if_contains("fields") : nullptr;
    if (!fields || !fields->is_object())
        return WriteOutcome::failed(400, QStringLiteral("Can not deserialize the request: it has no fields object."));
    const boost::json::object &given = fields->get_object();
    const auto *projectReference = given.if_contains("project");
    boost::json::object *project = nullptr;
    if (projectReference && projectReference->is_object()) {
        const auto &reference = projectReference->get_object();
        // The key wins when both are given; the id is read when there is no key.
        project = m_seed.project(reference.contains("key") ? keyOf(reference, "key") : keyOf(reference, "id"));
    }
    if (!project)
        return WriteOutcome::fieldErrors({{"project", "Specify a valid project ID or key"}});
    const auto *typeReference = given.if_contains("issuetype");
    // Searched in the project's own types, which is why the project has to be known first.
    const boost::json::value *type = typeReference ? choice(project->at("issueTypes").as_array(), *typeReference) : nullptr;
    if (!type)
        return WriteOutcome::fieldErrors({{"issuetype", "Specify an issue type"}});
    // Tests presence here; setField() later refuses a blank one.
    if (!given.contains("summary"))
        return WriteOutcome::fieldErrors({{"summary", "You must specify a summary of the issue."}});
    const bool subtask = type->at("subtask").as_bool();
    if (subtask && !given.contains("parent"))
        return WriteOutcome::fieldErrors({{"parent", "Issue type is a sub-task but parent issue key or id not specified."}});

    const QString projectKey = keyOf(*project, "key");
    int number = 0;
    // The new number is one above the highest still stored, not the count: with A-1 and A-3 left,
    // the next is A-4, so no stored key is repeated. The hyphen in the prefix keeps project "AB"
    // from counting "ABC-7". A tail that is not a number counts as 0.
    for (const auto &existing : m_seed.issues) {
        const QString key = keyOf(existing.as_object(), "key");
        if (key.startsWith(projectKey + u'-'))
            number = std::max(number, key.mid(projectKey.size() + 1).toInt());
    }
    // Drawn before the fields are checked, so a refused request leaves a gap in the ids.
    const std::string id = m_seed.nextId().toStdString();
    const std::string key = QStringLiteral("%1-%2").arg(projectKey).arg(number + 1).toStdString();
    const std::string now = IssueJson::timestamp(m_now).toStdString();
    // The issue carries a short copy of the project. at() makes each of these members a
    // requirement for projects in the seed.
    boost::json::object projectShown;
    for (const char *name : {"self", "id", "key", "name", "projectTypeKey", "simplified", "avatarUrls"})
        projectShown[name] = project->at(name);
    // Other methods read many of these members with at() or as_object(), so the empty ones have to
    // exist from the start: without its "subtasks" or "issuelinks" array an issue would break
    // remove(). The creator is the reporter unless the request says otherwise, and is the first
    // watcher. The seed must have the status used here and at least three priorities.
    boost::json::object issue{
        {"expand", "renderedFields,names,schema,operations,editmeta,changelog,versionedRepresentations"},
        {"id", id},
        {"self", "{baseUrl}/rest/api/{api}/issue/" + id},
        {"key", key},
        {"fields",
         {{"summary", ""}, {"issuetype", *type}, {"project", std::move(projectShown)}, {"status", *m_seed.status(QStringLiteral("10000"))},
          {"priority", m_seed.priorities.at(2)}, {"assignee", nullptr}, {"reporter", m_actor}, {"creator", m_actor},
          {"created", now}, {"updated", now}, {"duedate", nullptr}, {"labels", boost::json::array()},
          {"components", boost::json::array()}, {"fixVersions", boost::json::array()}, {"resolution", nullptr},
          {"resolutiondate", nullptr}, {"description", nullptr}, {"attachment", boost::json::array()},
          {"issuelinks", boost::json::array()}, {"subtasks", boost::json::array()},
          {"comment", IssueJson::emptyPage("comments")}, {"worklog", IssueJson::emptyPage("worklogs")},
          {"watches", IssueJson::watches(QString::fromStdString(id), {m_actor})},
          {"votes", IssueJson::votes(QString::fromStdString(id), {})}}}};
    WriteOutcome applied = applyFields(issue, *object, true);
    if (!applied.ok())
        return applied;
    if (subtask) {
        // setField() has replaced the request's parent with a short object that has a key. The
        // pointer is used before the new issue is appended below, since growing the array can move
        // every issue in it.
        boost::json::object *parent = m_seed.issue(keyOf(issue.at("fields").at("parent").as_object(), "key"));
        parent->at("fields").as_object()["subtasks"].as_array().push_back(
            {{"id", id}, {"key", key}, {"self", issue.at("self")},
             {"fields", {{"summary", issue.at("fields").at("summary")}, {"status", issue.at("fields").at("status")},
                         {"issuetype", *type}}}});
    }
    // Copied out first, because the next line moves the issue away.
    const boost::json::value self = issue.at("self");
    m_seed.issues.push_back(std::move(issue));
    return WriteOutcome::done(201, {{"id", id}, {"key", key}, {"self", self}});
}

// The draft takes the field changes, the new "updated" stamp and the history entry together, and
// replaces the stored issue once all were accepted.
WriteOutcome IssueWrites::edit(boost::json::object &issue, const boost::json::value &body)
{
    if (!body.is_object())
        return WriteOutcome::failed(400, QStringLiteral("Can not deserialize the request: it is not an object."));
    // A change is all or nothing: a field Jira refuses leaves the others as they were.
    boost::json::object draft = issue;
    WriteOutcome applied = applyFields(draft, body.get_object(), false);
    if (applied.ok())
        issue = std::move(draft);
    return applied;
}

// Moves an issue along the workflow. It picks the transition, takes the resolution out of the
// request, applies the remaining fields to a draft, sets status and resolution there, and replaces
// the issue at the end, so an error on the way leaves the issue in its old status.
WriteOutcome IssueWrites::transition(boost::json::object &issue, const boost::json::value &body)
{
    const auto *object = body.if_object();
    const auto *transition = object ? object->if_contains("transition") : nullptr;
    QString wanted = transition && transition->is_object() ? keyOf(transition->get_object(), "id") : QString();
    // Jira takes the id as a number too.
    if (const auto *id = transition && transition->is_object() ? transition->get_object().if_contains("id") : nullptr;
        id && id->is_int64())
        wanted = QString::number(id->get_int64());
    const boost::json::value &status = issue.at("fields").at("status").at("id");
    const boost::json::object *chosen = nullptr;
    // The id alone is not enough: the transition must also start from the issue's current status.
    // An id that is valid elsewhere in the workflow gives the 400 below.
    for (const auto &candidate : m_seed.workflow.at("transitions").as_array()) {
        const auto &from = candidate.at("from").as_array();
        if (keyOf(candidate.as_object(), "id") == wanted && std::find(from.begin(), from.end(), status) != from.end())
            chosen = &candidate.as_object();
    }
    if (!chosen)
        return WriteOutcome::failed(400, QStringLiteral("Transition id '%1' is not valid for this issue.").arg(wanted));
    // Keeps the two parts applyFields() reads and leaves "transition" itself out. They are copies,
    // so the resolution can be erased from them.
    boost::json::object fieldsOnly;
    for (const char *part : {"fields", "update"}) {
        if (const auto *given = object->if_contains(part))
            fieldsOnly[part] = *given;
    }
    // The screen's resolution is set with the move, not as an edit.
    boost::json::value resolution = nullptr;
    if (auto *fields = fieldsOnly.if_contains("fields"); fields && fields->is_object()) {
        if (const auto *given = fields->as_object().if_contains("resolution"))
            resolution = *given;
        // setField() refuses resolution, so leaving it in would fail the whole transition.
        fields->as_object().erase("resolution");
    }
    QList<Change> changes;
    boost::json::object draft = issue;
    boost::json::object &fields = draft["fields"].as_object();
    const boost::json::object *target = m_seed.status(keyOf(*chosen, "to"));
    // Noted while the draft still has the old status, as the history needs both ends of the move.
    changes << Change{QStringLiteral("status"), false, fields.at("status"), *target};
    const bool done = target->at("statusCategory").at("key") == "done";
    boost::json::value newResolution = nullptr;
    // Entering a done status needs a resolution: the one named, or the first in the workflow's
    // list when none is named. For any other target it stays null, so reopening an issue clears
    // it, and a resolution sent along is not used.
    if (done) {
        const boost::json::array &resolutions = m_seed.workflow.at("resolutions").as_array();
        const boost::json::value *named = resolution.is_null() ? nullptr : choice(resolutions, resolution);
        if (!resolution.is_null() && !named)
            return WriteOutcome::fieldErrors({{"resolution", "The resolution selected is invalid."}});
        newResolution = named ? *named : resolutions.at(0);
    }
    // Moving between two open statuses goes from null to null and adds no resolution item to the
    // history.
    if (fields.at("resolution") != newResolution)
        changes << Change{QStringLiteral("resolution"), false, fields.at("resolution"), newResolution};
    // `creating` is true so that applyFields() writes no history entry of its own; the one below
    // is made from the list kept here.
    WriteOutcome applied = applyFields(draft, fieldsOnly, true);
    if (!applied.ok())
        return applied;
    // `fields` refers into the draft, so these writes reach the issue with the move below. The
    // date follows the target: now for a done status, null otherwise.
    fields["status"] = *target;
    fields["resolution"] = newResolution;
    fields["resolutiondate"] = done ? boost::json::value(IssueJson::timestamp(m_now).toStdString()) : boost::json::value(nullptr);
    record(draft, changes);
    issue = std::move(draft);
    return WriteOutcome::done();
}

// With none of the known members, or with null, the issue becomes unassigned. setField() writes
// nothing on error, so no draft is needed for this single field.
WriteOutcome IssueWrites::assign(boost::json::object &issue, const boost::json::value &body)
{
    const auto *object = body.if_object();
    if (!object)
        return WriteOutcome::failed(400, QStringLiteral("Can not deserialize the request: it is not an object."));
    boost::json::value reference = nullptr;
    // The last member present decides, as in resolveUser().
    for (const char *name : {"accountId", "name", "key"}) {
        if (const auto *given = object->if_contains(name))
            reference = *given;
    }
    // "-1" asks for the project's default: its lead when assigneeType is PROJECT_LEAD, otherwise
    // nobody.
    if (reference.is_string() && reference.as_string() == "-1") {
        const boost::json::object *project = m_seed.project(keyOf(issue.at("fields").at("project").as_object(), "key"));
        reference = keyOf(*project, "assigneeType") == u"PROJECT_LEAD" ? project->at("lead").at("name") : boost::json::value(nullptr);
    }
    QList<Change> changes;
    if (auto error = setField(issue, QStringLiteral("assignee"), reference, changes))
        return WriteOutcome::fieldErrors({{"assignee", error->toStdString()}});
    record(issue, changes);
    return WriteOutcome::done();
}

// Also called by applyUpdate() for an "add" on comment and by link() for the comment sent along. A
// document counts as empty when its text is blank, so a document without words is refused just
// like "".
WriteOutcome IssueWrites::addComment(boost::json::object &issue, const boost::json::value &body)
{
    const auto *object = body.if_object();
    const auto *text = object ? object->if_contains("body") : nullptr;
    if (!text || (!text->is_string() && !DocumentText::isDocument(*text)) || displayOf(*text).trimmed().isEmpty())
        return WriteOutcome::fieldErrors({{"comment", "Comment body can not be empty!"}});
    boost::json::object comment = IssueJson::comment(m_seed, keyOf(issue, "id"), m_actor, documentFrom(*text), m_now);
    // Kept as sent, without a check.
    if (const auto *visibility = object->if_contains("visibility"))
        comment["visibility"] = *visibility;
    IssueJson::appendToPage(issue["fields"].as_object()["comment"].as_object(), "comments", comment);
    // Passes no changes: a comment moves the issue's "updated" but makes no history entry.
    record(issue, {});
    return WriteOutcome::done(201, std::move(comment));
}

// Changes the body, the update author and the update time; the original author, creation time and
// visibility stay. An id that is not on this issue gives 404, even if another issue has it.
WriteOutcome IssueWrites::editComment(boost::json::object &issue, const QString &id, const boost::json::value &body)
{
    const auto *object = body.if_object();
    const auto *text = object ? object->if_contains("body") : nullptr;
    if (!text || displayOf(*text).trimmed().isEmpty())
        return WriteOutcome::fieldErrors({{"comment", "Comment body can not be empty!"}});
    for (auto &comment : issue["fields"].as_object()["comment"].as_object()["comments"].as_array()) {
        auto &entry = comment.as_object();
        if (keyOf(entry, "id") != id)
            continue;
        entry["body"] = documentFrom(*text);
        entry["updateAuthor"] = m_actor;
        entry["updated"] = IssueJson::timestamp(m_now).toStdString();
        record(issue, {});
        return WriteOutcome::done(200, entry);
    }
    return WriteOutcome::failed(404, QStringLiteral("Can not find a comment for the id: %1.").arg(id));
}

WriteOutcome IssueWrites::deleteComment(boost::json::object &issue, const QString &id)
{
    auto &page = issue["fields"].as_object()["comment"].as_object();
    if (!removeBy(page["comments"].as_array(), "id", id))
        return WriteOutcome::failed(404, QStringLiteral("Can not find a comment for the id: %1.").arg(id));
    // Counted after the removal. Page size and total are kept equal, since the store holds all
    // comments as one page.
    page["total"] = page["comments"].as_array().size();
    page["maxResults"] = page["total"];
    record(issue, {});
    return WriteOutcome::done();
}

// An empty user name means the caller. It does not call record(), so watching leaves the issue's
// "updated" and its history alone.
WriteOutcome IssueWrites::watch(boost::json::object &issue, const QString &user, bool add)
{
    const boost::json::object *watcher = user.isEmpty() ? &m_actor : m_seed.user(user);
    if (!watcher)
        return WriteOutcome::failed(404, QStringLiteral("The user \"%1\" does not exist.").arg(user));
    auto &watches = issue["fields"].as_object()["watches"].as_object();
    auto &watchers = watches["watchers"].as_array();
    // Removing first makes the call repeatable: watching twice still counts once, and unwatching
    // without having watched succeeds with the count unchanged.
    removeBy(watchers, "name", keyOf(*watcher, "name"));
    if (add)
        watchers.push_back(*watcher);
    watches["watchCount"] = watchers.size();
    return WriteOutcome::done();
}

WriteOutcome IssueWrites::vote(boost::json::object &issue, bool add)
{
    // Holds for adding alone; taking a vote back is open to the reporter too. An issue without a
    // reporter lets anyone vote.
    if (add && issue.at("fields").at("reporter").is_object() && keyOf(issue.at("fields").at("reporter").as_object(), "name") == keyOf(m_actor, "name"))
        return WriteOutcome::failed(404, QStringLiteral("You cannot vote for an issue you have reported."));
    auto &votes = issue["fields"].as_object()["votes"].as_object();
    auto &voters = votes["voters"].as_array();
    // The same remove-then-add as in watch(), so a second vote does not raise the count.
    removeBy(voters, "name", keyOf(m_actor, "name"));
    if (add)
        voters.push_back(m_actor);
    votes["votes"] = voters.size();
    return WriteOutcome::done();
}

// The key is preferred over the id. The pointer leads into the store, so use it before issues are
// added or removed.
boost::json::object *IssueWrites::linkedIssue(const boost::json::value *reference)
{
    const auto *object = reference ? reference->if_object() : nullptr;
    if (!object)
        return nullptr;
    return m_seed.issue(object->contains("key") ? keyOf(*object, "key") : keyOf(*object, "id"));
}

// Everything is looked up before the first write, so an unknown type or issue leaves no half link
// behind.
WriteOutcome IssueWrites::link(const boost::json::value &body)
{
    const auto *object = body.if_object();
    if (!object)
        return WriteOutcome::failed(400, QStringLiteral("Can not deserialize the request: it is not an object."));
    const auto *typeReference = object->if_contains("type");
    const boost::json::value *type = typeReference ? choice(m_seed.linkTypes, *typeReference) : nullptr;
    if (!type)
        return WriteOutcome::failed(404, QStringLiteral("No issue link type with name '%1' found.").arg(
                                             typeReference && typeReference->is_object() ? displayOf(*typeReference) : QString()));
    // Jira takes the request's inward issue as the one the link goes out from:
    // {"inwardIssue": A, "outwardIssue": B} of "Blocks" reads "A blocks B".
    boost::json::object *from = linkedIssue(object->if_contains("inwardIssue"));
    boost::json::object *to = linkedIssue(object->if_contains("outwardIssue"));
    if (!from || !to)
        return WriteOutcome::failed(404, QStringLiteral("Issue Does Not Exist"));
    // Each side keeps a short copy of the other issue as it is at this moment.
    const auto brief = [](const boost::json::object &issue) {
        const auto &fields = issue.at("fields");
        return boost::json::object{{"id", issue.at("id")}, {"key", issue.at("key")}, {"self", issue.at("self")},
                                   {"fields", {{"summary", fields.at("summary")}, {"status", fields.at("status")},
                                               {"priority", fields.at("priority")}, {"issuetype", fields.at("issuetype")}}}};
    };
    // Both halves of the link share this id, which lets unlink() find them together.
    const std::string id = m_seed.nextId().toStdString();
    const boost::json::value self = boost::json::string("{baseUrl}/rest/api/{api}/issueLink/" + id);
    // The issue the link goes out from lists the other as outwardIssue, and the other lists it as
    // inwardIssue: for "A blocks B", A holds B as outward and B holds A as inward.
    from->at("fields").as_object()["issuelinks"].as_array().push_back(
        {{"id", id}, {"self", self}, {"type", *type}, {"outwardIssue", brief(*to)}});
    to->at("fields").as_object()["issuelinks"].as_array().push_back(
        {{"id", id}, {"self", self}, {"type", *type}, {"inwardIssue", brief(*from)}});
    // The comment goes on the request's inward issue alone.
    if (const auto *comment = object->if_contains("comment"))
        addComment(*from, *comment);
    // Both issues count as updated, though neither gets a history entry.
    record(*from, {});
    record(*to, {});
    return WriteOutcome::done(201);
}

// Goes through every issue without stopping at the first hit, because each link is stored on both
// of its ends.
WriteOutcome IssueWrites::unlink(const QString &linkId)
{
    bool found = false;
    for (auto &issue : m_seed.issues)
        found |= removeBy(issue.at("fields").as_object()["issuelinks"].as_array(), "id", linkId);
    return found ? WriteOutcome::done() : WriteOutcome::failed(404, QStringLiteral("No issue link with id '%1' exists.").arg(linkId));
}

// Works through all files of the upload and answers with the list of new attachments, in the same
// order.
WriteOutcome IssueWrites::attach(boost::json::object &issue, const QList<UploadedFile> &files)
{
    if (files.isEmpty())
        return WriteOutcome::failed(400, QStringLiteral("No file was attached: the request needs a part named \"file\"."));
    boost::json::array added;
    for (const UploadedFile &file : files) {
        // A part sent without a content type is stored as plain bytes.
        const QByteArray type = file.contentType.isEmpty() ? QByteArray("application/octet-stream") : file.contentType;
        added.push_back(IssueJson::addAttachment(m_seed, issue, {file.fileName, type, file.content}, m_actor, m_now));
    }
    record(issue, {});
    return WriteOutcome::done(200, std::move(added));
}

// The request names no issue, so they are searched one by one until an attachment matches. The
// stored bytes go together with the entry, which keeps attachmentContent from holding content that
// no issue lists.
WriteOutcome IssueWrites::detach(const QString &attachmentId)
{
    for (auto &issue : m_seed.issues) {
        auto &object = issue.as_object();
        auto *attachments = object["fields"].as_object().if_contains("attachment");
        if (attachments && attachments->is_array() && removeBy(attachments->as_array(), "id", attachmentId)) {
            m_seed.attachmentContent.remove(attachmentId);
            record(object, {});
            return WriteOutcome::done();
        }
    }
    return WriteOutcome::failed(404, QStringLiteral("The attachment with id '%1' does not exist").arg(attachmentId));
}

// Deletes an issue and then every trace of it on the others. Subtasks go first, through the same
// method, and are refused as a reason to stop unless `deleteSubtasks` is set.
WriteOutcome IssueWrites::remove(const QString &keyOrId, bool deleteSubtasks)
{
    boost::json::object *issue = m_seed.issue(keyOrId);
    if (!issue)
        return WriteOutcome::failed(404, QStringLiteral("Issue Does Not Exist"));
    // A copy, because each recursive call below removes the subtask from its parent's list while
    // this loop walks it.
    const boost::json::array subtasks = issue->at("fields").at("subtasks").as_array();
    if (!subtasks.empty() && !deleteSubtasks)
        return WriteOutcome::failed(400, QStringLiteral("The issue '%1' has subtasks.  You must specify the 'deleteSubtasks' parameter to delete this issue with subtasks.")
                                             .arg(keyOf(*issue, "key")));
    // Read now: the recursion erases from m_seed.issues, which shifts the remaining issues, so
    // `issue` must not be used after it.
    const QString id = keyOf(*issue, "id");
    for (const auto &subtask : subtasks)
        remove(keyOf(subtask.as_object(), "id"), false);
    removeBy(m_seed.issues, "id", id);
    // Without this sweep a parent would still list the deleted subtask, and linked issues would
    // point to an issue the store no longer has.
    for (auto &other : m_seed.issues) {
        auto &fields = other.as_object()["fields"].as_object();
        removeBy(fields["subtasks"].as_array(), "id", id);
        auto &links = fields["issuelinks"].as_array();
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [&](const boost::json::value &link) {
                                       // Each half of a link names the other issue on one side, so
                                       // the first side present decides.
                                       for (const char *side : {"inwardIssue", "outwardIssue"}) {
                                           if (const auto *linked = link.as_object().if_contains(side))
                                               return keyOf(linked->as_object(), "id") == id;
                                       }
                                       return false;
                                   }),
                    links.end());
    }
    return WriteOutcome::done();
}

} // namespace fake_jira
