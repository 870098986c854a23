#include "network/extensions/assets/asset_endpoints.h"

#include "network/extensions/rest_url.h"

#include <QFileInfo>

namespace {

// The Cloud prefix up to and including the workspace id.
QString assetWorkspacePrefix(const QString &baseUrl, const AssetEndpointValues &values, const AssetOrigins &origins)
{
    const QString gateway = values.authenticationType == QLatin1String("Cookie")
                                ? baseUrl + QStringLiteral("/gateway/api/jsm/assets/workspace/")
                                : origins.publicGateway + QStringLiteral("/jsm/assets/workspace/");
    return gateway + RestUrl::encode(values.workspaceId);
}

} // namespace

std::optional<QString> getStringRepresentation(AssetEndpoints endpoint, const QString &baseUrl,
                                               const AssetEndpointValues &values, const AssetOrigins &origins)
{
    switch (endpoint) {
    case AssetEndpoints::uploadAssetAttachment:
        // The same media host in every form.
        return origins.media + QStringLiteral("/file/binary?name=") +
               RestUrl::encode(QFileInfo(values.file).fileName());
    case AssetEndpoints::getObjectAttachments:
        if (values.environmentType != EnvironmentType::cloud)
            return std::nullopt;
        return assetWorkspacePrefix(baseUrl, values, origins) + QStringLiteral("/v1/attachments/object/") +
               RestUrl::encode(values.objectId);
    case AssetEndpoints::getObject:
        if (values.environmentType != EnvironmentType::cloud)
            return baseUrl + QStringLiteral("/rest/insight/1.0/object/") + RestUrl::encode(values.objectId);
        return assetWorkspacePrefix(baseUrl, values, origins) + QStringLiteral("/v1/object/") +
               RestUrl::encode(values.objectId);
    }
    return std::nullopt;
}

QString getStringPresentation(AssetFieldEndpoints endpoint, const QString &baseUrl, const QString &configId)
{
    RestUrl url(baseUrl);
    url.path(u"/rest/insight/1.0/customfield/");
    switch (endpoint) {
    case AssetFieldEndpoints::getDefaultObjects: url.path(u"default/"); break;
    case AssetFieldEndpoints::getReferenceObjects: url.path(u"reference/"); break;
    case AssetFieldEndpoints::getDeprecatedObjects: url.path(u"deprecated/"); break;
    }
    return url.segment(configId).path(u"/objects");
}
