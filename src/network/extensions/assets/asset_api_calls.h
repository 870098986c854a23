#pragma once

#include "network/app_service/result.h"
#include "network/extensions/assets/asset_endpoints.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class ApiService;

/// One Assets object as the asset chips read it.
struct ObjectDetails
{
    QString id;
    QString objectKey;
    QString label;
    QString name;
};

/// The Assets calls of the attachment sheet and the asset chips.
class AssetApiCalls
{
public:
    explicit AssetApiCalls(ApiService &api, AssetOrigins origins = {});

    /// Uploads the file's bytes to the media host with the object's media
    /// credentials (and nothing of the account), then attaches the uploaded
    /// file to the object. True when the object took it; false when the
    /// attach was refused, the account is not a Cloud account, or the media
    /// host refused the file or answered without its record. A file that
    /// could not be sent gives the error side.
    QCoro::Task<Result<bool>> uploadAssetAttachment(QString mediaClientId, QString file, QString mediaToken,
                                                    QString objectId, QString workspaceId);

    /// Reads one object of the workspace (Cloud) or of the server (Data Center, where the
    /// workspace is not used). None when the answer is no object; an unreachable server
    /// gives the error side.
    QCoro::Task<Result<std::optional<ObjectDetails>>> getAssetDetails(QString workspaceId, QString objectId);

private:
    ApiService &m_api;
    AssetOrigins m_origins;
};
