/*
 * Converts the project configuration between JSON and typed records, in both directions. Reading
 * starts at JiraPolarisProjectConfiguration and goes down through data to the project and its
 * nested records, while extensions lead to the gateway; writing walks the same tree. Each type
 * names its keys in both fromJson and toJson, so a key added to one must be added to the other to
 * survive a round trip. Keys that no reader names are dropped, so the written JSON can be smaller
 * than what was read.
 */
#include "model/jira_product_discovery/jira_polaris_project_configuration.h"

#include "model/jira_product_discovery/jpd_writing.h"
#include "model/json_reader.h"

namespace model::jpd_project {

using jpd_writing::Writer;
using jpd_writing::recordOf;

// The values fill the struct by position, so they must stay in the order its fields are declared.
// The two flags have the same type, and swapping them would still compile.
Gateway Gateway::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Gateway");
    return {r.text("request_id"), r.flag("crossRegion"), r.flag("edgeCrossRegion")};
}

// The chained calls set the key order of the output, and take() ends the chain by handing over the
// finished object.
boost::json::object Gateway::toJson() const
{
    return Writer().text("request_id", requestId).flag("crossRegion", crossRegion).flag("edgeCrossRegion", edgeCrossRegion).take();
}

Extensions Extensions::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Extensions");
    // The gateway stays optional, so an answer without one can be told from one whose gateway has
    // empty fields.
    return {recordOf<Gateway>(r, "gateway")};
}

boost::json::object Extensions::toJson() const
{
    return Writer().record("gateway", gateway).take();
}

PolarisAvatarUrls PolarisAvatarUrls::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisAvatarUrls");
    // All five fields have one type, so a size read in the wrong place would go unnoticed by the
    // compiler. The type name comes last here, as it does in the struct.
    return {r.text("x16"), r.text("x24"), r.text("x32"), r.text("x48"), r.text("__typename")};
}

boost::json::object PolarisAvatarUrls::toJson() const
{
    return Writer().text("x16", x16).text("x24", x24).text("x32", x32).text("x48", x48).text("__typename", typeName).take();
}

ArjConfiguration ArjConfiguration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ArjConfiguration");
    return {r.text("parentCustomFieldId"), r.text("epicLinkCustomFieldId"), r.text("storyPointsCustomFieldId"),
            r.text("__typename")};
}

boost::json::object ArjConfiguration::toJson() const
{
    return Writer()
        .text("parentCustomFieldId", parentCustomFieldId)
        .text("epicLinkCustomFieldId", epicLinkCustomFieldId)
        .text("storyPointsCustomFieldId", storyPointsCustomFieldId)
        .text("__typename", typeName)
        .take();
}

// Reads issueTypes by hand because its elements are plain texts and not records with a fromJson of
// their own.
ArjHierarchyConfiguration ArjHierarchyConfiguration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ArjHierarchyConfiguration");
    // Stays empty when find gives no value, which lets toJson leave the key out again.
    std::optional<QStringList> types;
    if (const boost::json::value *list = r.find("issueTypes")) {
        // The checks rely on fail not returning, since get_array and get_string below require the
        // matching kind.
        if (!list->is_array())
            r.fail("issueTypes", "an array");
        // Made before the loop so that an empty array is kept as a present, empty list. For
        // example, ["a", "b"] gives two entries, [] gives a list of none, and a missing key gives
        // no list.
        types.emplace();
        for (const boost::json::value &type : list->get_array()) {
            if (!type.is_string())
                r.fail("issueTypes", "texts");
            types->append(JsonReader::toQString(type.get_string()));
        }
    }
    return {r.text("title"), types, r.text("__typename")};
}

boost::json::object ArjHierarchyConfiguration::toJson() const
{
    // The writer's object is taken early and finished by hand. A Boost.JSON object keeps its
    // insertion order, so title comes first, issueTypes second and __typename last.
    boost::json::object json = Writer().text("title", title).take();
    // Tests for presence and not for emptiness, so an empty list is still written as [].
    if (issueTypes) {
        boost::json::array types;
        for (const QString &type : *issueTypes)
            types.push_back(JsonWriter::toValue(type));
        json["issueTypes"] = std::move(types);
    }
    json["__typename"] = JsonWriter::toValue(typeName);
    return json;
}

IssueLinkType IssueLinkType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssueLinkType");
    // Three integers in a row share a type; merge, delivery and datapoint must keep this order or
    // the link type ids change places silently.
    return {r.integer("merge"), r.integer("delivery"), r.integer("datapoint"), r.text("__typename")};
}

boost::json::object IssueLinkType::toJson() const
{
    return Writer()
        .integer("merge", merge)
        .integer("delivery", delivery)
        .integer("datapoint", datapoint)
        .text("__typename", typeName)
        .take();
}

StatusCategories StatusCategories::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "StatusCategories");
    // The id is read as an integer here, unlike the text ids of the idea types and the project.
    return {r.integer("id"), r.text("colorName"), r.text("key"), r.text("name"), r.text("__typename")};
}

boost::json::object StatusCategories::toJson() const
{
    return Writer()
        .integer("id", id)
        .text("colorName", colorName)
        .text("key", key)
        .text("name", name)
        .text("__typename", typeName)
        .take();
}

IdeaTypes IdeaTypes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IdeaTypes");
    // The type name comes first in this record, where the neighbouring ones have it last.
    return {r.text("__typename"), r.text("id"), r.text("name"), r.text("iconUrl")};
}

boost::json::object IdeaTypes::toJson() const
{
    return Writer().text("__typename", typeName).text("id", id).text("name", name).text("iconUrl", iconUrl).take();
}

PolarisProject PolarisProject::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisProject");
    // Filled by field name and not by position, so the order of the reads does not decide which
    // field gets a value. The order of the keys in the output is set by toJson alone.
    PolarisProject project;
    project.typeName = r.text("__typename");
    project.id = r.text("id");
    project.name = r.text("name");
    project.key = r.text("key");
    project.rankField = r.text("rankField");
    project.onboarded = r.flag("onboarded");
    project.selectedDeliveryProject = r.text("selectedDeliveryProject");
    // The viewsets and fields are built from the jpd_views types, so changes to those records also
    // alter what is read and written here.
    project.viewsets = r.optionalList<jpd_views::Viewsets>("viewsets");
    project.fields = r.optionalList<jpd_views::PolarisField>("fields");
    project.ideaTypes = r.optionalList<IdeaTypes>("ideaTypes");
    project.issueLinkType = recordOf<IssueLinkType>(r, "issueLinkType");
    project.statusCategories = r.optionalList<StatusCategories>("statusCategories");
    project.arjConfiguration = recordOf<ArjConfiguration>(r, "arjConfiguration");
    project.arjHierarchyConfiguration = r.optionalList<ArjHierarchyConfiguration>("arjHierarchyConfiguration");
    project.avatarUrls = recordOf<PolarisAvatarUrls>(r, "avatarUrls");
    project.onboardTemplate = r.text("onboardTemplate");
    project.onboardedAt = r.text("onboardedAt");
    return project;
}

// Follows the field order of the struct. Lists and nested records go through list and record,
// which write nothing for an absent one, while an absent text or flag still gets its key.
boost::json::object PolarisProject::toJson() const
{
    return Writer()
        .text("__typename", typeName)
        .text("id", id)
        .text("name", name)
        .text("key", key)
        .text("rankField", rankField)
        .flag("onboarded", onboarded)
        .text("selectedDeliveryProject", selectedDeliveryProject)
        .list("viewsets", viewsets)
        .list("fields", fields)
        .list("ideaTypes", ideaTypes)
        .record("issueLinkType", issueLinkType)
        .list("statusCategories", statusCategories)
        .record("arjConfiguration", arjConfiguration)
        .list("arjHierarchyConfiguration", arjHierarchyConfiguration)
        .record("avatarUrls", avatarUrls)
        .text("onboardTemplate", onboardTemplate)
        .text("onboardedAt", onboardedAt)
        .take();
}

JiraPolarisProjectConfigurationData JiraPolarisProjectConfigurationData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraPolarisProjectConfigurationData");
    // The project is optional at this level, and project() in the header relies on that to give
    // null.
    return {recordOf<PolarisProject>(r, "polarisProject")};
}

boost::json::object JiraPolarisProjectConfigurationData::toJson() const
{
    return Writer().record("polarisProject", polarisProject).take();
}

JiraPolarisProjectConfiguration JiraPolarisProjectConfiguration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraPolarisProjectConfiguration");
    // Both halves are optional and read independently, so an answer may carry extensions without
    // data.
    return {recordOf<JiraPolarisProjectConfigurationData>(r, "data"), recordOf<Extensions>(r, "extensions")};
}

boost::json::object JiraPolarisProjectConfiguration::toJson() const
{
    return Writer().record("data", data).record("extensions", extensions).take();
}

} // namespace model::jpd_project
