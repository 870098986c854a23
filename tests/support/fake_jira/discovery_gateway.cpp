/*
 * Answers the GraphQL operations of a product discovery project, chosen by the request's operation
 * name rather than by reading the query text. A request first has to carry the experimental
 * header; then the reads are answered directly from the project, and whatever is left goes on to
 * the mutations. The mutations change the same DiscoveryProject that the reads are built from, so
 * a saved view shows up in the next configuration. Views are stored whole, in the form a query
 * reads, and are cut down on a copy for each answer according to the request's variables.
 */
#include "support/fake_jira/discovery_gateway.h"

#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/recorded_request.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

#include <QString>

namespace fake_jira {

namespace {

namespace json = boost::json;

// An error for the request as a whole: "data" is null and the reason stands in the top-level
// "errors". The status code inside is 400 whatever the type, so a client has to tell the cases
// apart by "errorType".
json::object gatewayErrors(const std::string &message, const char *type = "NOT_FOUND")
{
    return json::object{{"errors", json::array{json::object{{"message", message},
                                                            {"extensions", {{"statusCode", 400}, {"errorType", type}}}}}},
                        {"data", nullptr}};
}

json::object gatewayExtensions()
{
    return json::object{{"gateway", {{"request_id", "fake-request"}, {"crossRegion", false}, {"edgeCrossRegion", false}}}};
}

// The root is the name of the query's top-level field, under which the client looks for its
// result.
json::object dataAnswer(const char *root, json::value value)
{
    json::object data;
    data[root] = std::move(value);
    return json::object{{"data", std::move(data)}, {"extensions", gatewayExtensions()}};
}

// A refused change is still a normal answer with data: "success" is false and the errors sit
// inside the result, unlike gatewayErrors. withNode keeps two cases apart that a null node alone
// could not: a refused create answers "node": null, while a delete has no "node" key at all.
json::object mutationAnswer(const char *root, bool success, json::value node = nullptr, bool withNode = false)
{
    json::object result{{"success", success},
                        {"errors", success ? json::array{}
                                           : json::array{json::object{{"message", "The change was refused"},
                                                                      {"__typename", "MutationError"}}}}};
    if (withNode)
        result["node"] = std::move(node);
    result["__typename"] = "MutationResponse";
    return dataAnswer(root, std::move(result));
}

// Anything but a real boolean true counts as false: a missing variable, null, or the text "true".
bool variableFlag(const json::object &variables, const char *name)
{
    const json::value *value = variables.if_contains(name);
    return value && value->is_bool() && value->as_bool();
}

// A view as the query asked for it: uuids only with the share flag, no description when skipped.
json::object shownView(json::object view, const json::object &variables)
{
    // The view is a copy, so erasing here leaves the stored one whole. The two flags work in
    // opposite ways: without any variables the uuid is dropped and the description stays.
    if (!variableFlag(variables, "isShareViewDialogEnabled"))
        view.erase("uuid");
    if (variableFlag(variables, "skipDescription"))
        view.erase("description");
    return view;
}

json::array shownViews(const json::value &views, const json::object &variables)
{
    json::array shown;
    for (const json::value &view : views.as_array())
        shown.push_back(shownView(view.as_object(), variables));
    return shown;
}

json::object shownSet(json::object set, const json::object &variables)
{
    // Every set and section must have a "views" array, even an empty one, because at() and
    // as_array() throw otherwise.
    set["views"] = shownViews(set.at("views"), variables);
    // Sections have the same shape as sets, so the function calls itself for them. A set without
    // "viewsets" is answered without that key rather than with an empty list.
    if (json::value *nested = set.if_contains("viewsets")) {
        json::array sections;
        for (const json::value &section : nested->as_array())
            sections.push_back(shownSet(section.as_object(), variables));
        *nested = std::move(sections);
    }
    return set;
}

json::object configuration(const DiscoveryProject &project, const json::object &variables)
{
    // The configuration is put together anew for each request, so changes made by earlier
    // mutations are in it. The same variables that shape a single view's answer are passed down to
    // every view here.
    json::array viewsets;
    for (const json::value &set : project.viewsets)
        viewsets.push_back(shownSet(set.as_object(), variables));
    json::array ideaTypes;
    // The issue types are a JSON object, so the loop meets key and value pairs and reads the value
    // alone. Each one must have an id, a name and an iconUrl.
    for (const auto &type : project.issueTypes)
        ideaTypes.push_back(json::object{{"__typename", "PolarisIdeaType"},
                                         {"id", type.value().at("id")},
                                         {"name", type.value().at("name")},
                                         {"iconUrl", type.value().at("iconUrl")}});
    const std::string avatar = "{baseUrl}/rest/api/3/universal_avatar/view/type/project/avatar/10424";
    return json::object{
        {"__typename", "PolarisProject"},
        {"id", project.projectAri().toStdString()},
        {"name", project.name.toStdString()},
        {"key", project.key.toStdString()},
        {"rankField", project.rankField.toStdString()},
        {"onboarded", true},
        {"selectedDeliveryProject", nullptr},
        {"viewsets", std::move(viewsets)},
        {"ideaTypes", std::move(ideaTypes)},
        {"issueLinkType", {{"merge", 10010}, {"delivery", 10011}, {"datapoint", 10012}, {"__typename", "PolarisIssueLinkType"}}},
        {"arjHierarchyConfiguration", json::array{}},
        {"avatarUrls", {{"x16", avatar + "?size=xsmall"}, {"x24", avatar + "?size=small"}, {"x32", avatar + "?size=medium"},
                        {"x48", avatar}, {"__typename", "ProjectAvatars"}}},
        {"onboardTemplate", nullptr},
        {"onboardedAt", "2024-02-01T09:00:00.000Z"}};
}

// Updates name a field by its bare key, while queries read it as an object, so "summary" becomes
// {"key": "summary", "__typename": "PolarisIdeaField"}.
json::object fieldRef(const json::value &key)
{
    return json::object{{"key", key}, {"__typename", "PolarisIdeaField"}};
}

json::array fieldRefs(const json::value &keys)
{
    // Null or any other value that is not a list gives an empty list, so such an update clears the
    // view's fields.
    json::array refs;
    if (keys.is_array())
        for (const json::value &key : keys.as_array())
            refs.push_back(fieldRef(key));
    return refs;
}

// The saved filter comes back in the form the view query reads.
json::array readFilter(const json::value &input)
{
    // Input and output use different names: "kind" becomes "type", "text" becomes "stringValue"
    // and "value" becomes "numericValue". A value given as {"value": 3} is read back with
    // numericValue 3 and with null for stringValue and operator.
    json::array filters;
    if (!input.is_array())
        return filters;
    for (const json::value &entry : input.as_array()) {
        // Each entry has to be an object, or as_object() throws; a key missing inside it is
        // answered as null.
        const json::object &given = entry.as_object();
        json::array values;
        if (const json::value *list = given.if_contains("values"); list && list->is_array())
            for (const json::value &value : list->as_array()) {
                const json::object &v = value.as_object();
                values.push_back(json::object{{"stringValue", v.contains("text") ? v.at("text") : json::value(nullptr)},
                                              {"numericValue", v.contains("value") ? v.at("value") : json::value(nullptr)},
                                              {"operator", v.contains("operator") ? v.at("operator") : json::value(nullptr)},
                                              {"__typename", "PolarisViewFilterValue"}});
            }
        filters.push_back(json::object{{"type", given.contains("kind") ? given.at("kind") : json::value(nullptr)},
                                       {"field", given.contains("field") ? json::value(fieldRef(given.at("field")))
                                                                          : json::value(nullptr)},
                                       {"values", std::move(values)},
                                       {"__typename", "PolarisViewFilter"}});
    }
    return filters;
}

json::array readSort(const json::value &input)
{
    // Stricter than the filter: an entry without "order" or "field" throws instead of giving null.
    // Input that is not a list clears the sorting.
    json::array sorts;
    if (input.is_array())
        for (const json::value &entry : input.as_array())
            sorts.push_back(json::object{{"order", entry.at("order")},
                                         {"field", fieldRef(entry.at("field"))},
                                         {"__typename", "PolarisSortField"}});
    return sorts;
}

// An update input changes only what it names.
void applyUpdate(json::object &view, const json::object &update)
{
    // Field lists, groupings, filter and sort are turned from their input form into the form a
    // query reads; stored as given, they would come back in a shape the client does not expect. A
    // null grouping stays null, which removes it. "lastViewedTimestamp" is dropped, and any other
    // key is stored as it is, whether the view had it before or not.
    for (const auto &entry : update) {
        const std::string_view key = entry.key();
        const json::value &value = entry.value();
        if (key == "fields" || key == "hidden")
            view[key] = fieldRefs(value);
        else if (key == "groupBy" || key == "verticalGroupBy")
            view[key] = value.is_null() ? json::value(nullptr) : json::value(fieldRef(value));
        else if (key == "filter")
            view[key] = readFilter(value);
        else if (key == "sort")
            view[key] = readSort(value);
        else if (key != "lastViewedTimestamp")
            view[key] = value;
    }
    // The time is fixed, which keeps answers repeatable. It is set after the loop, so an
    // "updatedAt" in the update has no effect, and even an empty update sets it.
    view["updatedAt"] = "2024-03-11T09:00:00.000Z";
}

json::object newView(DiscoveryProject &project, const QString &viewSetId, const json::value *type,
                     const json::object &update)
{
    // The counter is raised before use and shared with new sections, so a view and a section never
    // get the same number. If nextView is 7, the view gets 8 as its xid and rank, an id ending in
    // "/8" and a uuid ending in "000000000008".
    const int n = ++project.nextView;
    json::object view{{"__typename", "PolarisView"},
                      {"id", QStringLiteral("%1:view/%2/%3").arg(project.sitePrefix()).arg(project.projectId).arg(n).toStdString()},
                      {"xid", n},
                      {"name", "New View"},
                      {"emoji", nullptr},
                      {"description", nullptr},
                      {"uuid", QStringLiteral("5d2c1a6e-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')).toStdString()},
                      {"containsArchived", false},
                      {"immutable", false},
                      {"visualizationType", type && type->is_string() ? *type : json::value("TABLE")},
                      {"lastCommentsViewedTimestamp", nullptr},
                      {"sortMode", "FIELDS_SORT"},
                      {"hideEmptyGroups", false},
                      {"hideEmptyColumns", false},
                      {"groupBy", nullptr},
                      {"verticalGroupBy", nullptr},
                      {"groupValues", json::array{}},
                      {"verticalGroupValues", json::array{}},
                      {"sort", json::array{}},
                      {"fields", json::array{}},
                      {"hidden", json::array{}},
                      {"filter", json::array{}},
                      {"tableColumnSizes", json::array{}},
                      {"fieldRollups", json::array{}},
                      {"matrixConfig", nullptr},
                      {"timelineConfig", nullptr},
                      {"rank", n},
                      {"viewSetId", viewSetId.toStdString()},
                      {"enabledAutoSave", true},
                      {"layoutType", "DETAILED"},
                      {"createdAt", "2024-03-11T09:00:00.000Z"},
                      {"updatedAt", "2024-03-11T09:00:00.000Z"}};
    // The update comes last so that it wins over the defaults above, for example over the name
    // "New View". The view is not stored here; that is left to the caller.
    applyUpdate(view, update);
    return view;
}

bool removeWhere(json::array &items, const QString &id)
{
    // Erasing makes the iterator invalid, so the function returns at once. With duplicate ids the
    // first entry alone is removed.
    for (auto it = items.begin(); it != items.end(); ++it)
        if (DiscoveryProject::textOf(it->as_object().if_contains("id")) == id) {
            items.erase(it);
            return true;
        }
    return false;
}

bool removeView(DiscoveryProject &project, const QString &id)
{
    // Each set's own views are searched before those of its sections, and the search ends at the
    // first match. False means that nothing was removed.
    for (json::value &set : project.viewsets) {
        if (removeWhere(set.at("views").as_array(), id))
            return true;
        if (json::value *nested = set.as_object().if_contains("viewsets"))
            for (json::value &section : nested->as_array())
                if (removeWhere(section.at("views").as_array(), id))
                    return true;
    }
    return false;
}

bool removeSection(DiscoveryProject &project, const QString &id)
{
    // The search covers the sections inside the sets, not the sets themselves, so the id of a
    // top-level set gives false. A removed section takes its views with it.
    for (json::value &set : project.viewsets)
        if (json::value *nested = set.as_object().if_contains("viewsets"))
            if (removeWhere(nested->as_array(), id))
                return true;
    return false;
}

bool ownsIdeas(DiscoveryProject &project, const json::object &variables)
{
    // A missing or empty list is refused instead of counting as a success with nothing to do.
    const json::value *containers = variables.if_contains("containers");
    if (!containers || !containers->is_array() || containers->as_array().empty())
        return false;
    for (const json::value &container : containers->as_array()) {
        const QString ari = DiscoveryProject::textOf(&container);
        // The text after the prefix is the idea's id: an entry made of the site prefix and
        // ":issue/12" looks up the idea "12". One entry of another site, or one unknown idea,
        // refuses the whole list.
        const QString prefix = project.sitePrefix() + QStringLiteral(":issue/");
        if (!ari.startsWith(prefix) || !project.idea(ari.mid(prefix.size())))
            return false;
    }
    return true;
}

json::value mutate(DiscoveryProject &project, const QString &operation, const json::object &variables)
{
    // A test makes an operation fail by naming it in failingOperations. Every branch tests this
    // flag before it changes anything, so a refused mutation leaves the project as it was.
    const bool refused = project.failingOperations.contains(operation);
    if (operation == u"jira_polaris_CreateView") {
        const QString container = DiscoveryProject::textOf(variables.if_contains("projectAri"));
        json::object *set = project.viewSet(container);
        if (refused || !set)
            return mutationAnswer("createPolarisView", false, nullptr, true);
        const json::value *update = variables.if_contains("update");
        // An update is optional here, and without one the view keeps its defaults. The set
        // receives a full copy, while the answer gets the version trimmed by the variables.
        json::object view = newView(project, container, variables.if_contains("type"),
                                    update && update->is_object() ? update->as_object() : json::object{});
        (*set)["views"].as_array().push_back(view);
        return mutationAnswer("createPolarisView", true, shownView(std::move(view), variables), true);
    }
    if (operation == u"jira_polaris_UpdateView") {
        // The view is changed in place through this pointer. An unknown id is answered like a
        // refused change, and so is a missing update, which a create would accept.
        json::object *view = project.view(DiscoveryProject::textOf(variables.if_contains("id")));
        const json::value *update = variables.if_contains("update");
        if (refused || !view || !update || !update->is_object())
            return mutationAnswer("updatePolarisView", false, nullptr, true);
        applyUpdate(*view, update->as_object());
        json::object shown = shownView(*view, variables);
        // The answer leaves out the timeline's "summaryCardField". The erase works on the copy, so
        // the stored view keeps it and a later configuration still shows it.
        if (json::value *timeline = shown.if_contains("timelineConfig"); timeline && timeline->is_object())
            timeline->as_object().erase("summaryCardField");
        return mutationAnswer("updatePolarisView", true, std::move(shown), true);
    }
    // The flag is tested first, and && then skips removeView, so a refused delete removes nothing.
    // An unknown id also answers with success false.
    if (operation == u"jira_polaris_DeleteView")
        return mutationAnswer("deletePolarisView", !refused && removeView(project, DiscoveryProject::textOf(variables.if_contains("id"))));
    if (operation == u"jira_polaris_CreateViewSet") {
        json::object *set = project.viewSet(DiscoveryProject::textOf(variables.if_contains("projectAri")));
        if (refused || !set)
            return mutationAnswer("createPolarisViewSet", false, nullptr, true);
        // Sections draw on the same counter as views, so creating a section also moves the number
        // of the next view on.
        const int n = ++project.nextView;
        json::object section{{"id", QStringLiteral("%1:viewset/%2/%3").arg(project.sitePrefix()).arg(project.projectId).arg(n).toStdString()},
                             {"name", variables.contains("name") ? variables.at("name") : json::value("New Section")},
                             {"type", "SECTION"},
                             {"rank", n},
                             {"views", json::array{}},
                             {"__typename", "PolarisViewSet"}};
        (*set)["viewsets"].emplace_array();
        (*set)["viewsets"].as_array().push_back(section);
        // The answer names four properties of the section and leaves out its rank and its views.
        return mutationAnswer("createPolarisViewSet", true,
                        json::object{{"id", section.at("id")}, {"name", section.at("name")}, {"type", "SECTION"},
                                     {"__typename", "PolarisViewSet"}},
                        true);
    }
    if (operation == u"jira_polaris_UpdateViewSet") {
        json::object *set = project.viewSet(DiscoveryProject::textOf(variables.if_contains("viewSetId")));
        if (refused || !set)
            return mutationAnswer("updatePolarisViewSet", false, nullptr, true);
        // A name that is missing or not a text is ignored: the set keeps its old name and the
        // answer is still a success.
        if (const json::value *name = variables.if_contains("name"); name && name->is_string())
            (*set)["name"] = *name;
        return mutationAnswer("updatePolarisViewSet", true, shownSet(*set, variables), true);
    }
    if (operation == u"jira_polaris_DeleteViewSet")
        return mutationAnswer("deletePolarisViewSet", !refused && removeSection(project, DiscoveryProject::textOf(variables.if_contains("id"))));
    // Archiving and unarchiving answer with the result of the ownership check alone and carry no
    // node.
    if (operation == u"jira_polaris_ArchivePolarisInsights")
        return mutationAnswer("archivePolarisInsights", !refused && ownsIdeas(project, variables));
    if (operation == u"jira_polaris_UnarchivePolarisInsights")
        return mutationAnswer("unarchivePolarisInsights", !refused && ownsIdeas(project, variables));
    // Reads with an unknown name end up here too, since the caller passes on everything it has not
    // answered itself.
    return gatewayErrors("Cannot query an operation named " + operation.toStdString(), "GRAPHQL_VALIDATION_FAILED");
}

} // namespace

json::value DiscoveryGateway::answer(DiscoveryProject &project, const RecordedRequest &request)
{
    // The header is checked before the body is read, so a request without it gets this error
    // whatever it asks for.
    if (!request.header("X-Experimentalapi").contains("polaris-v0"))
        return gatewayErrors("The polaris fields are experimental: ask with the X-ExperimentalApi header", "FORBIDDEN");
    const auto body = RouteHelpers::body(request);
    // A body that cannot be read or is not an object leaves the operation name empty and the
    // variables without entries. Such a request then falls through to the unknown operation error.
    const json::object *object = body ? body->if_object() : nullptr;
    const QString operation = object ? DiscoveryProject::textOf(object->if_contains("operationName")) : QString();
    const json::value *given = object ? object->if_contains("variables") : nullptr;
    const json::object variables = given && given->is_object() ? given->as_object() : json::object{};

    // Some queries name the project in "ari" and others in "project", so a match in either one is
    // enough.
    const bool ownProject = DiscoveryProject::textOf(variables.if_contains("ari")) == project.projectAri()
                            || DiscoveryProject::textOf(variables.if_contains("project")) == project.projectAri();
    // Reads have to be told from mutations because they fail differently: a failing read is a
    // gateway error with null data, while a failing mutation answers with success false and is
    // left to mutate.
    const bool isQuery = operation.endsWith(QStringLiteral("Query")) || operation.endsWith(QStringLiteral("_reduced"))
                         || operation == u"jira_polaris_ReadInsights";
    if (isQuery && project.failingOperations.contains(operation))
        return gatewayErrors("The gateway could not answer", "INTERNAL_SERVER_ERROR");
    if (operation == u"jira_polaris_ProjectQuery_reduced")
        return ownProject ? json::value(dataAnswer("polarisProject", configuration(project, variables)))
                          : json::value(gatewayErrors("Project not found"));
    if (operation == u"jira_polaris_GetPlaysDataQuery")
        return ownProject ? json::value(dataAnswer("polarisProject", json::object{{"id", project.projectAri().toStdString()},
                                                                            {"plays", project.plays},
                                                                            {"__typename", "PolarisProject"}}))
                          : json::value(gatewayErrors("Project not found"));
    if (operation == u"jira_polaris_GetProjectConfigInsightsQuery")
        return ownProject ? json::value(dataAnswer("polarisProject", json::object{{"id", project.projectAri().toStdString()},
                                                                            {"insights", project.insights},
                                                                            {"__typename", "PolarisProject"}}))
                          : json::value(gatewayErrors("Project not found"));
    if (operation == u"jira_polaris_ReadInsights") {
        if (!ownProject)
            return gatewayErrors("Project not found");
        json::array insights;
        // The containers are compared as whole JSON values, and the order of the stored insights
        // is kept. The query has to name a container, since at() throws without one.
        for (const json::value &insight : project.insights)
            if (insight.at("container") == variables.at("container"))
                insights.push_back(insight);
        // Two roots are answered together here, which dataAnswer with its single root cannot
        // build, so the extensions are added by hand.
        json::object answer{{"data", {{"polarisInsights", std::move(insights)}, {"polarisLabels", json::array{}}}},
                            {"extensions", gatewayExtensions()}};
        return answer;
    }
    return mutate(project, operation, variables);
}

} // namespace fake_jira
