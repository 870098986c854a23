/*
 * Builds a fake site's Jira store from bundled JSON and turns its values into response bytes. Each
 * distinct generation is made once, under a lock, in a cache shared by the process, and a site
 * then works on its own deep copy. Lookups scan the arrays and return pointers into them, so a
 * caller holding a non-const one changes the store in place. On the way out, rendering reshapes a
 * copy of a value for the REST version and deployment, and fills in the link placeholders last.
 */
#include "support/fake_jira/seed_data.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_generator.h"

#include <boost/json.hpp>
#include <boost/json/monotonic_resource.hpp>

#include <QFile>
#include <QMutex>

#include <map>
#include <memory>

namespace fake_jira {

namespace {
// Both failures end the process through qFatal, so callers get a parsed value or nothing at all.
boost::json::value load(const char *name)
{
    QFile file(QStringLiteral(":/fake_jira/seed/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fake_jira: seed file %s is missing", name);
    const QByteArray text = file.readAll();
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(std::string_view(text.constData(), size_t(text.size())), error);
    if (error)
        qFatal("fake_jira: seed file %s is not JSON: %s", name, error.message().c_str());
    return value;
}

QString text(const boost::json::object &object, const char *name)
{
    const auto *value = object.if_contains(name);
    return value && value->is_string() ? QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()))
                                       : QString();
}

bool isUser(const boost::json::object &object)
{
    return object.contains("accountId") && object.contains("displayName");
}

// Cloud has dropped user names for account ids; Data Center never had account ids.
void shapeUser(boost::json::object &user, bool cloud)
{
    if (cloud) {
        user.erase("name");
        user.erase("key");
        return;
    }
    // The new link still holds placeholders, which render() fills in afterwards. at() throws
    // without a name, so prepare() checks for one before calling.
    user["self"] = "{baseUrl}/rest/api/{api}/user?username=" + std::string(user.at("name").as_string());
    user.erase("accountId");
    user.erase("accountType");
}

// Works in place, depth first. A document is replaced whole by its wiki string and not entered;
// with wiki false it is walked like any other object. Members come before the test for a user, so
// users nested inside other objects, such as an issue's reporter, get the deployment's shape too.
void prepare(boost::json::value &value, bool wiki, bool cloud)
{
    if (wiki && DocumentText::isDocument(value)) {
        value = boost::json::string(DocumentText::toWiki(value).toStdString());
    } else if (auto *object = value.if_object()) {
        for (auto &member : *object)
            prepare(member.value(), wiki, cloud);
        if (isUser(*object) && object->contains("name"))
            shapeUser(*object, cloud);
    } else if (auto *array = value.if_array()) {
        for (auto &element : *array)
            prepare(element, wiki, cloud);
    }
}

// The hand-written issues carry Jira's answer only; the store also keeps who watches and votes.
void completeIssue(boost::json::object &issue, const boost::json::array &users)
{
    const QString id = text(issue, "id");
    boost::json::object &fields = issue["fields"].as_object();
    if (const auto *watches = fields.if_contains("watches"); watches && !watches->as_object().contains("watchers")) {
        const auto &shown = watches->as_object();
        boost::json::array watchers;
        // The first user is listed only if isWatching is true. With a watchCount of 2, true gives
        // users[0] and users[1], false gives users[1] and users[2]. If the users run out, the list
        // ends short.
        for (size_t i = shown.at("isWatching").as_bool() ? 0 : 1; i < users.size() && watchers.size() < size_t(shown.at("watchCount").to_number<int>()); ++i)
            watchers.push_back(users[i]);
        fields["watches"] = IssueJson::watches(id, std::move(watchers));
    }
    if (!fields.contains("votes"))
        fields["votes"] = IssueJson::votes(id, {});
    if (!fields.contains("worklog"))
        fields["worklog"] = IssueJson::emptyPage("worklogs");
}

// Returns the first item in array order that matches under any of the names, so an earlier item's
// id wins over a later item's key. A const array gives a pointer to const. The contains() test
// keeps a missing member, which text() reads as empty, from matching an empty reference.
template<typename Items>
auto findBy(Items &items, const QString &wanted, std::initializer_list<const char *> names)
    -> decltype(items.begin()->if_object())
{
    for (auto &item : items) {
        auto *object = item.if_object();
        if (!object)
            continue;
        for (const char *name : names) {
            if (object->contains(name) && text(*object, name) == wanted)
                return object;
        }
    }
    return nullptr;
}
} // namespace

SeedData::SeedData()
    : serverInfoCloud(load("serverinfo_cloud.json").as_object())
    , serverInfoServer(load("serverinfo_server.json").as_object())
    , myself(load("myself.json").as_object())
    , users(load("users.json").as_array())
    , projects(load("projects.json").as_array())
    , projectTypes(load("project_types.json").as_array())
    , issueTypes(load("issuetypes.json").as_array())
    , statuses(load("statuses.json").as_array())
    , priorities(load("priorities.json").as_array())
    , fields(load("fields.json").as_array())
    , workflow(load("workflow.json").as_object())
    , linkTypes(load("issuelinktypes.json").as_object().at("issueLinkTypes").as_array())
    , issues(load("issues.json").as_array())
    , agile(load("boards.json").as_object())
{
    for (auto &issue : issues)
        completeIssue(issue.as_object(), users);
}

// Generating the issues is most of what starting a fake site costs, and a test
// binary starts hundreds of sites from a handful of generations: each is made
// once and every site gets a copy of it.
const SeedData &SeedData::generated(const Generation &generation)
{
    static QMutex lock;
    static std::map<QString, std::unique_ptr<SeedData>> made;
    // The time counts to the millisecond, so two sites share a generation only if they are given
    // the very same moment.
    const QString key = QStringLiteral("%1/%2/%3")
                            .arg(generation.issues)
                            .arg(generation.seed)
                            .arg(generation.now.toString(Qt::ISODateWithMs));
    // Held through the whole generation, so two threads cannot both make the same key; a request
    // for another key waits too. The returned reference outlives the lock because entries are
    // never erased or replaced.
    const QMutexLocker locked(&lock);
    std::unique_ptr<SeedData> &store = made[key];
    if (!store) {
        store = std::make_unique<SeedData>();
        SeedGenerator::generate(*store, generation.issues, generation.seed, generation.now);
        // Added once the issues are made, which draw from the site's own types and statuses.
        const boost::json::value teamManaged = load("team_managed.json");
        const boost::json::array &types = teamManaged.at("issueTypes").as_array();
        const boost::json::array &statuses = teamManaged.at("statuses").as_array();
        store->issueTypes.insert(store->issueTypes.end(), types.begin(), types.end());
        store->statuses.insert(store->statuses.end(), statuses.begin(), statuses.end());
    }
    return *store;
}

// A site's copy of its generation lives in one arena that only grows: the copy and
// its end are a few large blocks instead of tens of thousands of the allocator's
// (a fifth of a test binary's time under AddressSanitizer). A value copied from
// the store shares the arena, which goes with the last such value.
SeedData::SeedData(const SeedData &from, const boost::json::storage_ptr &storage)
    : serverInfoCloud(from.serverInfoCloud, storage)
    , serverInfoServer(from.serverInfoServer, storage)
    , myself(from.myself, storage)
    , users(from.users, storage)
    , projects(from.projects, storage)
    , projectTypes(from.projectTypes, storage)
    , issueTypes(from.issueTypes, storage)
    , statuses(from.statuses, storage)
    , priorities(from.priorities, storage)
    , fields(from.fields, storage)
    , workflow(from.workflow, storage)
    , linkTypes(from.linkTypes, storage)
    , issues(from.issues, storage)
    , agile(from.agile, storage)
    , tools(from.tools)
    , savedFilters(from.savedFilters)
    , cloud(from.cloud)
    , attachmentContent(from.attachmentContent)
    , portalCustomers(from.portalCustomers)
    , issueViews(from.issueViews)
    , m_nextId(from.m_nextId)
{
}

// Copies the cached generation into a fresh arena, then replaces the two pointers that copy still
// shares with the cache. Left shared, a filter changed on one site would show up in every site of
// that generation.
SeedData::SeedData(const Generation &generation)
    : SeedData(generated(generation), boost::json::make_shared_resource<boost::json::monotonic_resource>())
{
    // The tools and filters are held by pointer: the copy gets its own.
    tools = std::make_shared<ProjectTools>(*tools);
    savedFilters = std::make_shared<SavedFilters>(*savedFilters);
}

boost::json::array SeedData::listed(const boost::json::array &items) const
{
    boost::json::array shown;
    for (const auto &item : items) {
        if (cloud || !item.as_object().contains("scope"))
            shown.push_back(item);
    }
    return shown;
}

// The pointer leads into the issues array. Adding or removing issues may move the elements, so
// look the issue up again afterwards.
boost::json::object *SeedData::issue(const QString &keyOrId)
{
    return findBy(issues, keyOrId, {"key", "id"});
}

boost::json::object *SeedData::project(const QString &keyOrId)
{
    return findBy(projects, keyOrId, {"key", "id"});
}

// An empty reference is turned away first, since a user with an empty name or key would otherwise
// match it.
const boost::json::object *SeedData::user(const QString &reference) const
{
    return reference.isEmpty() ? nullptr : findBy(users, reference, {"accountId", "name", "key"});
}

const boost::json::object *SeedData::field(const QString &id) const
{
    return findBy(fields, id, {"id"});
}

const boost::json::object *SeedData::status(const QString &id) const
{
    return findBy(statuses, id, {"id"});
}

// Works as a deny list: a user without an entry, even an unknown one, may browse every project.
bool SeedData::canBrowse(const QString &userName, const QString &projectKey) const
{
    const auto *denied = workflow.at("browseDenied").as_object().if_contains(userName.toStdString());
    if (!denied)
        return true;
    for (const auto &key : denied->as_array()) {
        if (key.as_string() == projectKey.toStdString())
            return false;
    }
    return true;
}

void SeedData::recordView(const QString &userName, const QString &issueKey, const QDateTime &now)
{
    QHash<QString, QDateTime> &views = issueViews[userName];
    QDateTime latest;
    for (const QDateTime &time : std::as_const(views)) {
        if (!latest.isValid() || time > latest)
            latest = time;
    }
    // If the latest view was at 10:00:00.000 and the clock still says so, or has gone back, this
    // view gets 10:00:00.001 and the next one .002. Viewing an issue again replaces its earlier
    // time.
    views.insert(issueKey, latest.isValid() && now <= latest ? latest.addMSecs(1) : now);
}

QStringList SeedData::viewedIssues(const QString &userName) const
{
    const QHash<QString, QDateTime> views = issueViews.value(userName);
    QStringList keys = views.keys();
    std::sort(keys.begin(), keys.end(), [&](const QString &a, const QString &b) { return views.value(a) > views.value(b); });
    return keys;
}

// The counter is copied with the generation, so sites made from the same one hand out the same ids
// for the same run of calls.
QString SeedData::nextId()
{
    return QString::number(m_nextId++);
}

// Takes a copy, as prepare() rewrites the value and the store must stay as it is. Only the exact
// version "2" gives wiki text; any other string keeps the documents. The deployment comes from the
// parameter, not from a store's own flag.
QByteArray SeedData::render(boost::json::value value, const QString &apiVersion, const QString &baseUrl, bool cloud)
{
    prepare(value, apiVersion == u"2", cloud);
    QByteArray out = QByteArray::fromStdString(boost::json::serialize(value));
    // Must follow prepare(), which writes new placeholders into Data Center users' links. The text
    // is already serialised, so the base URL must hold no character that JSON would have to
    // escape.
    out.replace("{baseUrl}", baseUrl.toUtf8());
    out.replace("{api}", apiVersion.toUtf8());
    return out;
}

} // namespace fake_jira
