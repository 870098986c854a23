/*
 * Builds and changes the in-memory data of a product-discovery project. make reads the seed file
 * for identity, fields, view sets and people, then derives the ideas, insights, votes and delivery
 * progress from each idea's number by remainders. The lookups hand out pointers straight into the
 * kept JSON arrays, so a caller edits the project in place and must drop the pointer once its
 * array grows or shrinks. Ranks live as texts inside the ideas, while the ideas array itself stays
 * in creation order.
 */
#include "support/fake_jira/discovery_project.h"

#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

#include <QStringList>

namespace fake_jira {

namespace {

namespace json = boost::json;

std::string utf8Of(const QString &value)
{
    return value.toStdString();
}

// Ranks are spaced so that the texts sort as their numbers do.
std::string rankText(int position)
{
    // Leading zeros keep text order equal to number order: positions 6 and 7 give 0|i000096: and
    // 0|i000112:, where a bare 96 would sort after 112. This holds up to position 62499, whose
    // number 999984 still has six digits.
    return QStringLiteral("0|i%1:").arg(position * 16, 6, 10, QLatin1Char('0')).toStdString();
}

// Gives an option in the short form an idea stores, its id turned from number to text. The index
// counts from 0 and at() throws beyond the last option, so the n % 3 that ideaFields passes needs
// three options in the field. A key that no field has gives an empty object.
json::object optionOf(const json::array &fields, const char *fieldKey, int index)
{
    for (const json::value &field : fields)
        if (field.at("key") == fieldKey)
            return json::object{{"id", std::to_string(field.at("options").at(size_t(index)).at("id").as_int64())},
                                {"value", field.at("options").at(size_t(index)).at("value")}};
    return {};
}

// avatarUrls becomes the single 48x48 address instead of the object of sizes. issueOf swaps this
// short form for the full user again by accountId, so that member has to stay.
json::object userRef(const json::object &user)
{
    return json::object{{"accountId", user.at("accountId")},
                        {"displayName", user.at("displayName")},
                        {"avatarUrls", user.at("avatarUrls").at("48x48")}};
}

// Derives the raw fields from n, which starts at 1. The different divisors vary the mix: idea 8
// has status 10302 (8 % 3 = 2), no assignee (8 % 4 = 0) and the extra fields for multiples of 8.
// summaries, labels and people must not be empty, since their sizes are divisors here.
json::object ideaFields(const DiscoveryProject &project, const json::array &summaries, const json::array &labels,
                        const std::vector<json::object> &people, int n)
{
    // Used-up summaries repeat with a number: with 10 of them, idea 11 has round 1 and index 0, so
    // it gets the first summary followed by (2).
    const int round = (n - 1) / int(summaries.size());
    QString summary = DiscoveryProject::textOf(&summaries.at(size_t((n - 1) % summaries.size())));
    if (round > 0)
        summary += QStringLiteral(" (%1)").arg(round + 1);
    static const char *const statusIds[] = {"10300", "10301", "10302"};
    json::object fields{
        {"summary", utf8Of(summary)},
        {"issuetype", "10400"},
        {"status", {{"id", statusIds[n % 3]}}},
        {"reporter", userRef(people.at(size_t(n) % people.size()))},
        {"creator", userRef(people.at(size_t(n) % people.size()))},
        {"labels", json::array{labels.at(size_t(n) % labels.size())}},
        {"created", QStringLiteral("2024-02-%1T09:00:00.000+0000").arg(1 + n % 28, 2, 10, QLatin1Char('0')).toStdString()},
        {"updated", QStringLiteral("2024-03-%1T09:00:00.000+0000").arg(1 + n % 10, 2, 10, QLatin1Char('0')).toStdString()},
        {"customfield_10100", 1 + n % 5},
        {"customfield_10101", (n * 17) % 100},
        {"customfield_10102", json::array{optionOf(project.fields, "customfield_10102", n % 3)}},
        {"customfield_10107", {{"start", "2024-04-01"}, {"end", "2024-06-30"}}},
        {"customfield_10108", n % 2 == 0},
        {"customfield_10109", (n * 7) % 40},
        {"customfield_10115", n % 6},
        {"customfield_10118", rankText(n)},
        // The pseudo-fields carry no value of their own: the card counts insights, links,
        // comments and delivery tickets.
        {"customfield_10110", nullptr},
        {"customfield_10112", nullptr},
        {"customfield_10113", nullptr},
        {"customfield_10114", nullptr},
    };
    // Some ideas are unassigned or not yet on the roadmap.
    if (n % 4 != 0)
        fields["assignee"] = userRef(people.at(size_t(n + 1) % people.size()));
    // Left out rather than set to null, the same state that editIdea leaves when a field is
    // cleared.
    if (n % 5 != 0)
        fields["customfield_10103"] = optionOf(project.fields, "customfield_10103", n % 3);
    if (n % 8 == 0) {
        fields["customfield_10104"] = optionOf(project.fields, "customfield_10104", 0);
        fields["customfield_10105"] = "2024-03-05T10:00:00.000+0000";
        fields["customfield_10106"] = userRef(people.front());
    }
    // As the REST API of version 3 gives it: a document, not a text.
    if (n % 3 == 0)
        fields["description"] = json::object{
            {"type", "doc"},
            {"version", 1},
            {"content", json::array{json::object{
                            {"type", "paragraph"},
                            {"content", json::array{json::object{
                                            {"type", "text"}, {"text", utf8Of(QStringLiteral("Why idea %1 matters.").arg(n))}}}}}}}};
    return fields;
}

// Gives a pointer into items, so a change through it changes the project. Ids are compared as
// texts; one kept as a number reads as the empty text and is not found by its digits.
json::object *entryWithId(json::array &items, const QString &id)
{
    for (json::value &item : items)
        if (DiscoveryProject::textOf(item.as_object().if_contains("id")) == id)
            return &item.as_object();
    return nullptr;
}

// An insight's note: one paragraph in bold, a mark that the details leave out.
json::object insightDescription(int i)
{
    const json::object run{{"type", "text"},
                           {"text", i == 0 ? "Customers ask for this weekly." : "Seen in three support tickets."},
                           {"marks", json::array{json::object{{"type", "strong"}}}}};
    const json::object paragraph{{"type", "paragraph"}, {"content", json::array{run}}};
    return json::object{{"type", "doc"}, {"version", 1}, {"content", json::array{paragraph}}};
}

// The first insight of an idea cites one page; a second one a page and an impact of 3 with labels.
json::array insightSnippets(int n, int i)
{
    const std::string page = "https://feedback.example.com/ideas/" + std::to_string(n) + "/" + std::to_string(i);
    json::array snippets{json::object{{"id", "snippet-" + std::to_string(n) + "-" + std::to_string(i)}, {"url", page},
                                      {"properties", {{"impact", {{"value", 4}}}}}}};
    // This snippet has no page, so whoever reads the snippets has to accept a null url.
    if (i == 1)
        snippets.push_back(json::object{{"id", "snippet-" + std::to_string(n) + "-props"}, {"url", nullptr},
                                        {"properties", {{"impact", {{"value", 3}}}, {"labels", {{"value", json::array{"ux", "mobile"}}}}}}});
    return snippets;
}

} // namespace

// Takes a pointer so that the result of if_contains can go in unchecked. The empty text does not
// tell a missing value from an empty one; a caller that cares has to test the value itself.
QString DiscoveryProject::textOf(const json::value *value)
{
    return value && value->is_string() ? QString::fromUtf8(value->get_string().c_str()) : QString();
}

// The seed parts are copied before the ideas are generated, because ideaFields takes its options
// from project.fields and ideaAri needs cloudId. Members read with at() must be in the seed or it
// throws; those read through textOf become empty texts instead.
DiscoveryProject DiscoveryProject::make(int ideas)
{
    const json::object file = RouteHelpers::seedFile("discovery_project.json");
    DiscoveryProject project;
    project.cloudId = DiscoveryProject::textOf(file.if_contains("cloudId"));
    const json::object &entry = file.at("project").as_object();
    project.projectId = QString::fromUtf8(entry.at("id").as_string().c_str()).toLongLong();
    project.key = DiscoveryProject::textOf(entry.if_contains("key"));
    project.name = DiscoveryProject::textOf(entry.if_contains("name"));
    project.rankField = DiscoveryProject::textOf(entry.if_contains("rankField"));
    project.fields = file.at("fields").as_array();
    project.viewsets = file.at("viewsets").as_array();
    project.statuses = file.at("statuses").as_object();
    project.issueTypes = file.at("issueTypes").as_object();

    // The object keeps the order of the seed, and that order decides who reports which idea. The
    // first user is the author of all the insights and votes below.
    project.users = file.at("users").as_object();
    std::vector<json::object> people;
    for (const auto &user : project.users)
        people.push_back(user.value().as_object());

    const json::array &summaries = file.at("ideaSummaries").as_array();
    const json::array &labels = file.at("labels").as_array();
    // Idea 3 gets two insights (1 + 3 % 2 = 2), idea 6 one and idea 9 two again.
    for (int n = 1; n <= ideas; ++n) {
        // The id is a number in the idea but a text in the insight ids, the ARIs and the delivery
        // keys: idea 3 is 20003, its first insight insight-20003-0.
        const std::string id = std::to_string(20000 + n);
        project.ideas.push_back(json::object{
            {"id", 20000 + n},
            {"key", utf8Of(project.key) + "-" + std::to_string(n)},
            {"fields", ideaFields(project, summaries, labels, people, n)},
            {"meta", {{"comments", {{"count", n % 4}}}, {"issueLinks", {{"count", n % 3}}}}}});
        // Every third idea has insights, one or two.
        for (int i = 0; n % 3 == 0 && i < 1 + n % 2; ++i)
            project.insights.push_back(json::object{{"id", "insight-" + id + "-" + std::to_string(i)},
                                                    {"container", utf8Of(project.ideaAri(QString::fromStdString(id)))},
                                                    {"updated", "2024-03-02T10:00:00.000Z"},
                                                    {"created", "2024-03-01T10:00:00.000Z"},
                                                    {"description", insightDescription(i)},
                                                    {"snippets", insightSnippets(n, i)},
                                                    {"account", {{"accountId", people.front().at("accountId")},
                                                                 {"name", people.front().at("displayName")},
                                                                 {"picture", people.front().at("avatarUrls").at("48x48")},
                                                                 {"__typename", "AccountUser"}}},
                                                    {"play", nullptr},
                                                    {"__typename", "PolarisInsight"}});
        // Idea 5 gets the progress 1, 1, 2 under the key 20005. Other numbers have no entry at
        // all, and deliveryAnswer then leaves them out.
        if (n % 5 == 0)
            project.deliveryProgress[id] = json::array{n % 4, 1, n % 3};
    }
    // addIdea counts on from here: after 12 generated ideas the next one is number 13.
    project.nextIdea = ideas;

    // Ideas 2, 6 and 10 get one vote entry each, with the amounts 3, 1 and 2 from 1 + n % 3.
    json::array contributions;
    for (int n = 2; n <= ideas; n += 4)
        contributions.push_back(json::object{{"id", "vote-" + std::to_string(n)},
                                             {"aaid", people.front().at("accountId")},
                                             {"amount", 1 + n % 3},
                                             {"subject", utf8Of(project.ideaAri(QString::number(20000 + n)))},
                                             {"comment", nullptr},
                                             {"__typename", "PolarisPlayContribution"}});
    project.plays.push_back(json::object{{"id", "play-votes"},
                                         {"kind", "PolarisVotesPlay"},
                                         {"label", "Votes"},
                                         {"parameters", {{"maxSpend", 10}}},
                                         {"contributions", std::move(contributions)},
                                         {"__typename", "PolarisPlay"}});
    return project;
}

// PD-3 and 20003 find the same idea. addIdea may move the array's storage and a deletion shifts
// its elements, so look the idea up again after either.
json::object *DiscoveryProject::idea(const QString &keyOrId)
{
    for (json::value &item : ideas) {
        json::object &idea = item.as_object();
        if (DiscoveryProject::textOf(idea.if_contains("key")) == keyOrId || QString::number(idea.at("id").as_int64()) == keyOrId)
            return &idea;
    }
    return nullptr;
}

// Top-level sets are searched first and win if a nested one carries the same id. The search goes
// one level down and no further.
json::object *DiscoveryProject::viewSet(const QString &id)
{
    if (json::object *found = entryWithId(viewsets, id))
        return found;
    for (json::value &set : viewsets)
        if (json::value *nested = set.as_object().if_contains("viewsets"))
            if (json::object *found = entryWithId(nested->as_array(), id))
                return found;
    return nullptr;
}

// Every set and section needs a views array, even an empty one, since at() throws without it; only
// the nested viewsets may be missing.
json::object *DiscoveryProject::view(const QString &id)
{
    for (json::value &set : viewsets) {
        if (json::object *found = entryWithId(set.at("views").as_array(), id))
            return found;
        if (json::value *nested = set.as_object().if_contains("viewsets"))
            for (json::value &section : nested->as_array())
                if (json::object *found = entryWithId(section.at("views").as_array(), id))
                    return found;
    }
    return nullptr;
}

// The reference points into ideas and holds until that array next changes, so read what you need
// from it at once, as createIdea does.
json::object &DiscoveryProject::addIdea(const QString &summary, const QString &reporterAccountId)
{
    // The number comes from a counter and not from the size of ideas, so the key and id of a
    // deleted idea are not given out again.
    const int n = ++nextIdea;
    json::object fields{{"summary", utf8Of(summary)},
                        {"issuetype", "10400"},
                        {"status", {{"id", "10300"}}},
                        {"labels", json::array{}},
                        {"created", "2024-03-11T09:00:00.000+0000"},
                        {"updated", "2024-03-11T09:00:00.000+0000"},
                        {"customfield_10118", rankText(int(ideas.size()) + 1)}};
    // users is keyed by account id. An empty or unknown id leaves reporter and creator out, which
    // historyAnswer covers with a default actor.
    if (const json::value *reporter = users.if_contains(utf8Of(reporterAccountId))) {
        fields["reporter"] = userRef(reporter->as_object());
        fields["creator"] = userRef(reporter->as_object());
    }
    ideas.push_back(json::object{{"id", 20000 + n},
                                 {"key", utf8Of(key) + "-" + std::to_string(n)},
                                 {"fields", std::move(fields)},
                                 {"meta", {{"comments", {{"count", 0}}}, {"issueLinks", {{"count", 0}}}}}});
    return ideas.back().as_object();
}

// Sorts a copy of the ideas by rank, takes the moved ones out, inserts them before the target and
// writes new ranks to the kept ideas. With four ideas, moving PD-4 and PD-1 before PD-3 gives the
// order 2, 4, 1, 3, so PD-2 gets 0|i000016: and PD-4 0|i000032:. False means that nothing was
// changed, since the kept ideas are written only at the end.
bool DiscoveryProject::rankBefore(const QStringList &keys, const QString &beforeKey)
{
    // The target has to remain in the list while the others are taken out, so it may not be one of
    // them.
    if (!idea(beforeKey) || keys.contains(beforeKey))
        return false;
    std::vector<json::object> ordered;
    for (const json::value &item : ideas)
        ordered.push_back(item.as_object());
    // ideaFields and addIdea write the rank under customfield_10118, so the seed's rankField has
    // to name that field for the sort to read these ranks.
    const std::string field = utf8Of(rankField);
    std::stable_sort(ordered.begin(), ordered.end(), [&](const json::object &a, const json::object &b) {
        return a.at("fields").at(field).as_string() < b.at("fields").at(field).as_string();
    });
    std::vector<json::object> moved;
    for (const QString &key : keys) {
        auto at = std::find_if(ordered.begin(), ordered.end(),
                               [&](const json::object &idea) { return DiscoveryProject::textOf(idea.if_contains("key")) == key; });
        // Also reached by a key that is listed twice, as its idea was taken out the first time.
        if (at == ordered.end())
            return false;
        moved.push_back(std::move(*at));
        ordered.erase(at);
    }
    // Searched only now because the erasures above invalidate iterators. It is found for certain:
    // beforeKey exists and was not moved.
    auto before = std::find_if(ordered.begin(), ordered.end(),
                               [&](const json::object &idea) { return DiscoveryProject::textOf(idea.if_contains("key")) == beforeKey; });
    ordered.insert(before, moved.begin(), moved.end());
    // The lookup by key is needed because ordered holds copies. ideas keeps its own order, so the
    // new one shows only in the rank field.
    for (size_t i = 0; i < ordered.size(); ++i)
        idea(DiscoveryProject::textOf(ordered[i].if_contains("key")))->at("fields").as_object()[field] = rankText(int(i) + 1);
    return true;
}

// Members not set here come from the model, an existing project entry. {baseUrl} and {api} stay in
// the text as marks; nothing here fills them in.
json::object DiscoveryProject::projectEntry(const json::object &model) const
{
    json::object entry = model;
    const std::string id = std::to_string(projectId);
    entry["self"] = "{baseUrl}/rest/api/{api}/project/" + id;
    entry["id"] = id;
    entry["key"] = utf8Of(key);
    entry["name"] = utf8Of(name);
    entry["description"] = "Ideas in discovery.";
    entry["projectTypeKey"] = "product_discovery";
    // issueTypes is an object keyed by type id for lookups, while a project entry lists its types,
    // so only the values are copied.
    json::array types;
    for (const auto &type : issueTypes)
        types.push_back(type.value());
    entry["issueTypes"] = std::move(types);
    return entry;
}

} // namespace fake_jira
