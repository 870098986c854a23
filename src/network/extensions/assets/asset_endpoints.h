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

/// The Assets resources the app uses.
enum class AssetEndpoints { getObjectAttachments, uploadAssetAttachment, getObject };

struct AssetEndpointValues
{
    QString workspaceId;
    QString objectId;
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
