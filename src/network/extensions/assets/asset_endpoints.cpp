/*
 * Turns an endpoint member and its values into a request URL and sends nothing itself. The media
 * upload and the workspace lookup are settled first; the rest join a deployment's prefix to a path
 * from that deployment's table. A table without a path for a member gives none, which tells the
 * caller that the deployment lacks the operation. Custom field URLs are built apart from this, on
 * the server's REST root only.
 */
#include "network/extensions/assets/asset_endpoints.h"

#include "network/extensions/rest_url.h"

#include <QFileInfo>

namespace {


// The Cloud prefix up to and including the workspace id.
QString assetWorkspacePrefix(const QString &baseUrl, const AssetEndpointValues &values, const AssetOrigins &origins)
{
    // A cookie account goes through the gateway under its own base URL, any other through the
    // public gateway origin. For workspace w1 the first gives the base URL followed by
    // /gateway/api/jsm/assets/workspace/w1.
    const QString gateway = values.authenticationType == QLatin1String("Cookie")
                                ? baseUrl + QStringLiteral("/gateway/api/jsm/assets/workspace/")
                                : origins.publicGateway + QStringLiteral("/jsm/assets/workspace/");
    // No slash follows the id, so every path in the Cloud table has to begin with one.
    return gateway + RestUrl::encode(values.workspaceId);
}

// The member's path after the workspace prefix; none for the members without a Cloud URL.
std::optional<QString> assetCloudPath(AssetEndpoints endpoint, const AssetEndpointValues &v)
{
    // Started with an empty base so that the chain yields the path alone; getStringRepresentation
    // puts the prefix in front.
    RestUrl url{QString()};
    switch (endpoint) {
    case AssetEndpoints::getObjectSchema: return url.path(u"/v1/objectschema/list");
    case AssetEndpoints::getObjectTypes:
        return url.path(u"/v1/objectschema/").segment(v.schemaId).path(u"/objecttypes/flat?includeObjectCounts=true");
    case AssetEndpoints::getAttributeEntries: return url.path(u"/v1/objectattributefilter/filterlist");
    case AssetEndpoints::getObjectsByNavlist: return url.path(u"/v1/object/navlist");
    case AssetEndpoints::getObjectsByAqlNavlist: return url.path(u"/v1/object/navlist/aql");
    // These two share one URL, so a change to this path affects both the plain AQL search and the
    // inbound references.
    case AssetEndpoints::getObjectsByAql:
    case AssetEndpoints::getInboundReferencesObjects: return url.path(u"/v1/object/aql");
    case AssetEndpoints::getObjectReferenceInfo: return url.path(u"/v1/object/").segment(v.objectId).path(u"/referenceinfo");
    case AssetEndpoints::rapidSearchObjects: return url.path(u"/v1/rapidsearch/object").query(u"searchTerm", v.query);
    case AssetEndpoints::rapidSearchObjectTypes: return url.path(u"/v1/rapidsearch/objecttype").query(u"searchTerm", v.query);
    case AssetEndpoints::getAssetDetails:
    case AssetEndpoints::editObject: return url.path(u"/v1/object/").segment(v.objectId);
    case AssetEndpoints::deleteAssetAttachment: return url.path(u"/v1/attachments");
    case AssetEndpoints::getObjectJWT: return url.path(u"/v1/attachments/object/").segment(v.objectId).path(u"/credentials");
    case AssetEndpoints::getObjectConnectedTickets:
        return url.path(u"/v1/objectconnectedtickets/").segment(v.objectId).path(u"/tickets");
    case AssetEndpoints::getObjectAttachments: return url.path(u"/v1/attachments/object/").segment(v.objectId);
    // The page size is fixed at 20 and only the start moves: startAt 40 asks for at most 20
    // entries from 40 on.
    case AssetEndpoints::getAssetActivity:
        return url.path(u"/v1/object/")
            .segment(v.objectId)
            .path(u"/activity")
            .query(u"startAt", v.startAt)
            .query(u"maxResults", 20);
    case AssetEndpoints::addCommentToObject: return url.path(u"/v1/objectcomment");
    case AssetEndpoints::getObjectTypesExecludesAbstracts:
        return url.path(u"/v1/objectschema/").segment(v.schemaId).path(u"/objecttypes?excludeAbstract=true");
    case AssetEndpoints::getOnlyEditableObjectTypeAttributes:
        return url.path(u"/v1/objecttype/").segment(v.objectTypeId).path(u"/attributes?onlyValueEditable=true");
    case AssetEndpoints::createObject: return url.path(u"/v1/object/create");
    // Server-only members end here, and so would a newly added member until it gets a case: the
    // result is none, with no compile error to point it out.
    default: return std::nullopt;
    }
}

// The member's path after the server's Assets REST root; none for the Cloud-only members.
std::optional<QString> assetDataCenterPath(AssetEndpoints endpoint, const AssetEndpointValues &v)
{
    // Paths in this table have no leading slash, since the server root they are joined to ends
    // with one.
    RestUrl url{QString()};
    switch (endpoint) {
    // The path says nothing about abstract types, so getObjectTypesExecludesAbstracts has to drop
    // them from the answer itself.
    case AssetEndpoints::getObjectTypesExecludesAbstracts:
    case AssetEndpoints::getObjectTypesDc: return url.path(u"objectschema/").segment(v.schemaId).path(u"/objecttypes/flat");
    case AssetEndpoints::getOnlyEditableObjectTypeAttributes:
        return url.path(u"objecttype/").segment(v.objectTypeId).path(u"/attributes?onlyValueEditable=true");
    case AssetEndpoints::createObject: return url.path(u"object/create");
    case AssetEndpoints::editObject:
    case AssetEndpoints::getObjectByIdDc: return url.path(u"object/").segment(v.objectId);
    case AssetEndpoints::getListOfObjectSchemasDc: return url.path(u"objectschema/list");
    case AssetEndpoints::getObjectAttributesDc: return url.path(u"object/").segment(v.objectId).path(u"/attributes");
    case AssetEndpoints::getObjectHistoryDc: return url.path(u"object/").segment(v.objectId).path(u"/history");
    case AssetEndpoints::getObjectReferenceInfoDc: return url.path(u"object/").segment(v.objectId).path(u"/referenceinfo");
    case AssetEndpoints::getObjectsByNavlistDc: return url.path(u"object/navlist");
    case AssetEndpoints::getObjectsByAqlNavlistDc: return url.path(u"object/navlist/aql");
    // Cloud-only members such as getObjectAttachments end here. uploadAssetAttachment counts on
    // that none to stop before it uploads anything for a Data Center account.
    default: return std::nullopt;
    }
}

// Members listed here use the server's path even when the values say Cloud. The list has to match
// the cases that only the server table has: one left out would be looked up in the Cloud table for
// a Cloud account and give none.
bool isAssetDataCenterMember(AssetEndpoints endpoint)
{
    switch (endpoint) {
    case AssetEndpoints::getListOfObjectSchemasDc:
    case AssetEndpoints::getObjectTypesDc:
    case AssetEndpoints::getObjectByIdDc:
    case AssetEndpoints::getObjectAttributesDc:
    case AssetEndpoints::getObjectHistoryDc:
    case AssetEndpoints::getObjectReferenceInfoDc:
    case AssetEndpoints::getObjectsByNavlistDc:
    case AssetEndpoints::getObjectsByAqlNavlistDc: return true;
    default: return false;
    }
}

} // namespace

std::optional<QString> getStringRepresentation(AssetEndpoints endpoint, const QString &baseUrl,
                                               const AssetEndpointValues &values, const AssetOrigins &origins)
{
    // Comes before the deployment is considered, so this member has a URL for every account. Only
    // the last part of the path is sent as the name: /tmp/plan.pdf gives plan.pdf.
    if (endpoint == AssetEndpoints::uploadAssetAttachment) {
        // The same media host in every form.
        return RestUrl(origins.media).path(u"/file/binary").query(u"name", QFileInfo(values.file).fileName());
    }
    const bool cloud = values.environmentType == EnvironmentType::cloud && !isAssetDataCenterMember(endpoint);
    // Handled apart from the Cloud table because that prefix needs a workspace id, and this is the
    // request that finds it.
    if (endpoint == AssetEndpoints::getWorkspace) {
        if (!cloud)
            return std::nullopt;
        return baseUrl + QStringLiteral("/rest/servicedeskapi/assets/workspace");
    }
    if (cloud) {
        const std::optional<QString> path = assetCloudPath(endpoint, values);
        if (!path)
            return std::nullopt;
        return assetWorkspacePrefix(baseUrl, values, origins) + *path;
    }
    const std::optional<QString> path = assetDataCenterPath(endpoint, values);
    if (!path)
        return std::nullopt;
    // For object 42, getObjectByIdDc gives the base URL followed by /rest/insight/1.0/object/42.
    return baseUrl + QStringLiteral("/rest/insight/1.0/") + *path;
}

// Builds the URL step by step on one RestUrl, so the order of the calls is the order of the parts.
// With getDefaultObjects and configId 10 the path ends in customfield/default/10/objects.
QString getStringPresentation(AssetFieldEndpoints endpoint, const QString &baseUrl, const QString &configId)
{
    RestUrl url(baseUrl);
    url.path(u"/rest/insight/1.0/customfield/");
    // A kind without a case would leave its folder out and still return a URL, so a new kind must
    // be added here.
    switch (endpoint) {
    case AssetFieldEndpoints::getDefaultObjects: url.path(u"default/"); break;
    case AssetFieldEndpoints::getReferenceObjects: url.path(u"reference/"); break;
    case AssetFieldEndpoints::getDeprecatedObjects: url.path(u"deprecated/"); break;
    }
    return url.segment(configId).path(u"/objects");
}
