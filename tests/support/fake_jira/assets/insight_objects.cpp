/*
 * Answers GET requests for a small fixed set of Assets objects, on one path for a server and one
 * for Cloud. The last path part goes to find, which reduces it to a number; that number picks an
 * object built afresh as JSON. An empty JSON object stands for "not found" and ends as a 404. The
 * cloud flag is read from the site at each request and passed down through the builders to
 * insightId, which picks text or number ids.
 */
#include "support/fake_jira/assets/insight_objects.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <QRegularExpression>

#include <boost/json.hpp>

namespace fake_jira {

namespace {

// A whole number as the deployment writes ids.
boost::json::value insightId(int id, bool cloud)
{
    // For example, 23 is written as "23" on Cloud and as 23 on a server.
    if (cloud)
        return boost::json::string(std::to_string(id));
    return id;
}

// insightObject gives this one type, 23, to whatever it builds, also to "Dock 13". The "{baseUrl}"
// in the icon addresses is still unfilled when find returns the object.
boost::json::object insightLaptopType(bool cloud)
{
    return boost::json::object{
        {"id", insightId(23, cloud)},
        {"name", "Laptop"},
        {"type", 0},
        {"objectSchemaId", insightId(3, cloud)},
        {"icon", boost::json::object{{"id", insightId(1, cloud)},
                                     {"name", "Laptop"},
                                     {"url16", "{baseUrl}/rest/insight/1.0/objecttype/23/icon.png?size=16"},
                                     {"url48", "{baseUrl}/rest/insight/1.0/objecttype/23/icon.png?size=48"}}}};
}

// The value doubles as the search value. For a reference it holds the key of the object pointed
// to, and display holds the readable name.
struct InsightValue
{
    const char *value;
    const char *display;
};

// One attribute; a default type of -1 is a reference to people, of -2 no type at all.
boost::json::object insightAttribute(int id, bool cloud, const char *name, int defaultType, const char *typeName,
                              std::initializer_list<InsightValue> values, bool label = false)
{
    // The definition's id is the attribute's id plus 100, and objectTypeAttributeId below repeats
    // it: attribute 2 has definition 102. Keep both sums alike, since the second one is the only
    // link left when the definition is taken out.
    boost::json::object definition{{"id", insightId(id + 100, cloud)}, {"name", name}, {"label", label}};
    // From 0 up the number is itself the id of the default type, so 0 must count as a type here.
    // With -2 neither branch runs and the definition has no "type" member; typeName is ignored for
    // both negative values.
    if (defaultType >= 0) {
        definition["type"] = 0;
        definition["defaultType"] = boost::json::object{{"id", defaultType}, {"name", typeName}};
    } else if (defaultType == -1) {
        definition["type"] = 1;
        definition["referenceType"] = boost::json::object{{"id", insightId(2, cloud)}, {"name", "Owner"}, {"color", "blue"}};
        definition["referenceObjectType"] = boost::json::object{{"id", insightId(24, cloud)}, {"name", "Person"}};
    }
    boost::json::array shown;
    for (const InsightValue &v : values)
        shown.push_back(boost::json::object{{"value", v.value}, {"displayValue", v.display}, {"searchValue", v.value}});
    return boost::json::object{{"id", insightId(id, cloud)},
                               {"objectTypeAttribute", std::move(definition)},
                               {"objectTypeAttributeId", insightId(id + 100, cloud)},
                               {"objectAttributeValues", std::move(shown)}};
}

// The base that the cases of seededInsightObject extend; it has no "attributes" member, so a case
// that adds none answers without a list. The avatar's objectId stays a number on Cloud too, unlike
// the ids made by insightId.
boost::json::object insightObject(int n, const char *label, bool cloud)
{
    return boost::json::object{{"id", insightId(n, cloud)},
                               {"label", label},
                               {"objectKey", "ITSM-" + std::to_string(n)},
                               {"name", label},
                               {"created", "2024-03-01T09:00:00.000Z"},
                               {"updated", "2024-03-08T15:30:00.000Z"},
                               {"hasAvatar", false},
                               {"timestamp", 1709888400000},
                               {"avatar", boost::json::object{{"url48", "{baseUrl}/rest/insight/1.0/objecttype/23/icon.png?size=48"},
                                                              {"objectId", n}}},
                               {"objectType", insightLaptopType(cloud)}};
}

boost::json::object seededInsightObject(int n, bool cloud)
{
    switch (n) {
    case 88: {
        // Built by hand because insightAttribute would tie attribute 637 to definition 737 instead
        // of 134, and would add a displayValue to the value.
        boost::json::object made = insightObject(88, "Laptop 88", cloud);
        // As the field's default view shows it: the definition is not sent along.
        made["attributes"] = boost::json::array{boost::json::object{
            {"id", insightId(637, cloud)},
            {"objectTypeAttributeId", insightId(134, cloud)},
            {"objectAttributeValues", boost::json::array{boost::json::object{{"value", "Laptop 88"}}}}}};
        return made;
    }
    case 12: {
        boost::json::object made = insightObject(12, "MacBook Pro 12", cloud);
        boost::json::object bare = insightAttribute(9, cloud, "Notes", 0, "Text", {{"kept", "kept"}});
        // With the definition gone, the name "Notes" is no longer in the answer; only
        // objectTypeAttributeId 109 still tells which attribute this is.
        bare.erase("objectTypeAttribute");
        made["attributes"] = boost::json::array{
            insightAttribute(1, cloud, "Name", 0, "Text", {{"MacBook Pro 12", "MacBook Pro 12"}}, true),
            insightAttribute(2, cloud, "Serial number", 1, "Integer", {{"4711", "4711"}}),
            insightAttribute(3, cloud, "In warranty", 2, "Boolean", {{"true", "true"}}),
            insightAttribute(4, cloud, "Purchased", 4, "Date", {{"2024-03-09", "2024-03-09"}}),
            insightAttribute(5, cloud, "Last seen", 6, "DateTime", {{"2024-03-10T08:15:00.000Z", "2024-03-10T08:15:00.000Z"}}),
            insightAttribute(6, cloud, "Owner", -1, "", {{"ITSM-40", "Alex Rivera"}}),
            insightAttribute(7, cloud, "Colour", 0, "Text", {{"silver", "Silver"}, {"grey", "Space grey"}}),
            std::move(bare),
            insightAttribute(10, cloud, "Legacy", -2, "", {{"old", "old"}}),
        };
        return made;
    }
    case 13: return insightObject(13, "Dock 13", cloud);
    case 14: {
        boost::json::object made = insightObject(14, "Broken 14", cloud);
        // Replaces the real flag false that insightObject wrote.
        made["hasAvatar"] = "no";
        return made;
    }
    default:
        // The generated issues' Assets values name the objects 1 to 9.
        if (n >= 1 && n <= 9)
            return insightObject(n, ("Laptop " + std::to_string(n)).c_str(), cloud);
        // The empty object tells find that no such object exists, so a real object must have at
        // least one member.
        return {};
    }
}

} // namespace

std::optional<boost::json::object> InsightObjects::find(const QString &idOrKey, bool cloud)
{
    // The prefix is optional and the workspace in it is not compared: "a1b2c3:12", "ITSM-12" and
    // "12" all give 12, while "HR-12" does not match.
    static const QRegularExpression idOrKeyForm(QStringLiteral("^(?:[^:/]+:|ITSM-)?(\\d+)$"));
    const QRegularExpressionMatch match = idOrKeyForm.match(idOrKey);
    if (!match.hasMatch())
        return std::nullopt;
    // Digits too large for an int turn into 0, which has no object, so they end as nullopt as
    // well.
    boost::json::object found = seededInsightObject(match.captured(1).toInt(), cloud);
    if (found.empty())
        return std::nullopt;
    return found;
}

void InsightObjects::install(FakeJira &jira)
{
    // The handlers keep this pointer, so the site must outlive its routes. serve is copied into
    // both of them, as the local one is gone once install returns.
    const FakeJira *site = &jira;
    const auto serve = [site](const QString &idOrKey) {
        // The deployment, not the path that was called, decides how ids are written.
        const bool cloud = RouteHelpers::isCloud(*site);
        std::optional<boost::json::object> found = find(idOrKey, cloud);
        if (!found)
            return FakeResponse::jiraError(404, QStringLiteral("No object with the id or key"));
        return RouteHelpers::answer(*site, std::move(*found));
    };
    jira.route("GET", QStringLiteral("/rest/insight/1.0/object/{key}"),
               [serve](const RecordedRequest &, const RouteParams &params) { return serve(params.value(QStringLiteral("key"))); });
    jira.route("GET", QStringLiteral("/gateway/api/jsm/insight/workspace/{workspace}/v1/object/{id}"),
               [serve](const RecordedRequest &, const RouteParams &params) { return serve(params.value(QStringLiteral("id"))); });
}

} // namespace fake_jira
