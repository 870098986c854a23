#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

#include <optional>

/// The vendor's hosts the Assets calls reach besides the account's site.
struct AssetOrigins
{
    /// Where attachment bytes are uploaded before they are attached to an object.
    QString media = QStringLiteral("https://api.media.atlassian.com");
    /// The public API gateway, for accounts that do not sign in with a cookie.
    QString publicGateway = QStringLiteral("https://api.atlassian.com");
};

/// The Assets resources. Members ending in "Dc" always give their Data Center URL; the
/// others give their Cloud URL, or their Data Center one where the resource has one there.
enum class AssetEndpoints {
    getWorkspace,
    getObjectSchema,
    getObjectTypes,
    getAttributeEntries,
    getObjectsByNavlist,
    getObjectsByAqlNavlist,
    getObjectsByAql,
    getInboundReferencesObjects,
    getObjectReferenceInfo,
    rapidSearchObjects,
    rapidSearchObjectTypes,
    getAssetDetails,
    deleteAssetAttachment,
    getObjectJWT,
    uploadAssetAttachment,
    getObjectConnectedTickets,
    getObjectAttachments,
    getAssetActivity,
    addCommentToObject,
    getObjectTypesExecludesAbstracts,
    getOnlyEditableObjectTypeAttributes,
    createObject,
    editObject,
    getListOfObjectSchemasDc,
    getObjectTypesDc,
    getObjectByIdDc,
    getObjectAttributesDc,
    getObjectHistoryDc,
    getObjectReferenceInfoDc,
    getObjectsByNavlistDc,
    getObjectsByAqlNavlistDc,
};

/// Every member, in declaration order.
inline constexpr AssetEndpoints allAssetEndpoints[] = {
    AssetEndpoints::getWorkspace, AssetEndpoints::getObjectSchema, AssetEndpoints::getObjectTypes,
    AssetEndpoints::getAttributeEntries, AssetEndpoints::getObjectsByNavlist, AssetEndpoints::getObjectsByAqlNavlist,
    AssetEndpoints::getObjectsByAql, AssetEndpoints::getInboundReferencesObjects,
    AssetEndpoints::getObjectReferenceInfo, AssetEndpoints::rapidSearchObjects, AssetEndpoints::rapidSearchObjectTypes,
    AssetEndpoints::getAssetDetails, AssetEndpoints::deleteAssetAttachment, AssetEndpoints::getObjectJWT,
    AssetEndpoints::uploadAssetAttachment, AssetEndpoints::getObjectConnectedTickets,
    AssetEndpoints::getObjectAttachments, AssetEndpoints::getAssetActivity, AssetEndpoints::addCommentToObject,
    AssetEndpoints::getObjectTypesExecludesAbstracts, AssetEndpoints::getOnlyEditableObjectTypeAttributes,
    AssetEndpoints::createObject, AssetEndpoints::editObject, AssetEndpoints::getListOfObjectSchemasDc,
    AssetEndpoints::getObjectTypesDc, AssetEndpoints::getObjectByIdDc, AssetEndpoints::getObjectAttributesDc,
    AssetEndpoints::getObjectHistoryDc, AssetEndpoints::getObjectReferenceInfoDc,
    AssetEndpoints::getObjectsByNavlistDc, AssetEndpoints::getObjectsByAqlNavlistDc,
};

/// The inputs a member's URL may take; each member reads only its own.
struct AssetEndpointValues
{
    QString workspaceId;
    QString schemaId;
    QString objectId;
    QString objectTypeId;
    /// A search term.
    QString query;
    /// The first activity entry of a page.
    qint64 startAt = 0;
    /// A local file; only its base name is used.
    QString file;
    /// The account's stored login kind; "Cookie" takes the site's own gateway.
    QString authenticationType = QStringLiteral("Cookie");
    EnvironmentType environmentType = EnvironmentType::cloud;
};

/// The objects a Data Center Assets field offers, by the kind of its field
/// configuration.
enum class AssetFieldEndpoints { getDefaultObjects, getReferenceObjects, getDeprecatedObjects };

/// The member's URL for the field configuration `configId` (read from the
/// server's edit HTML, so percent-encoded).
QString getStringPresentation(AssetFieldEndpoints endpoint, const QString &baseUrl, const QString &configId);

/// The member's full URL, or none when it has no URL in that form (the
/// Cloud-only members on Data Center).
std::optional<QString> getStringRepresentation(AssetEndpoints endpoint, const QString &baseUrl,
                                               const AssetEndpointValues &values, const AssetOrigins &origins = {});
