#pragma once

#include "network/app_service/api_response.h"
#include "network/app_service/header_map.h"
#include "network/app_service/result.h"
#include "network/extensions/assets/asset_answers.h"
#include "network/extensions/assets/asset_endpoints.h"

#include "model/assets/details/object_details.h"
#include "model/assets/details/object_reference_info.h"
#include "model/assets/entry/attribute_entrie.h"
#include "model/assets/response/asset_attachments.h"
#include "model/assets/response/comment_activity.h"
#include "model/assets/response/connected_ticket.h"
#include "model/assets/response/object_activity.h"
#include "model/assets/response/object_media_credentials.h"

#include <boost/json/array.hpp>

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class ApiService;

/// The Assets requests of every Assets screen, the attachment sheet and the asset chips, for Cloud
/// and Data Center. A failure's error side carries the HTTP status of a refusing answer, or
/// kNotAnswered when there was no answer or it could not be read. Operations that Data Center
/// lacks send nothing there and give none (or false).
class AssetApiCalls
{
public:
    /// The error side's status when no HTTP answer says why the call failed.
    static constexpr int kNotAnswered = 0;

    explicit AssetApiCalls(ApiService &api, AssetOrigins origins = {});

    /// The site's Assets workspaces. Data Center has none: it gets one empty workspace id, unasked.
    QCoro::Task<Result<boost::json::object>> getAssetsWorkspace();
    QCoro::Task<Result<QList<model::assets::ObjectSchema>>> getListOfObjectSchemas(QString logLabel,
                                                                                 QString workspaceId);
    /// None when the answer is not a list of types.
    QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>>
    getListOfObjecttypes(QString schemaId, QString workspaceId);
    QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>>
    getObjectTypesExecludesAbstracts(QString schemaId, QString workspaceId);
    QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>> rapidSearchObjecttypes(QString term,
                                                                                                     QString workspaceId);
    QCoro::Task<Result<std::optional<QList<model::assets::AssetObject>>>> rapidSearchObjects(QString term,
                                                                                          QString workspaceId);
    /// One page (from 1) of the type's objects that the filters match.
    QCoro::Task<Result<NavlistPage>> getObjectsByNavlist(boost::json::array filters, QString objectTypeId, qint64 page,
                                                         QString workspaceId,
                                                         std::optional<QString> objectSchemaId = std::nullopt);
    /// One page (from 1) of the type's objects that the AQL query matches.
    QCoro::Task<Result<NavlistPage>> getObjectsByAqlNavlist(QString aql, std::optional<QString> schemaId,
                                                            QString objectTypeId, qint64 page, QString workspaceId);
    /// The objects the AQL query matches, limited to the schema when one is given.
    QCoro::Task<Result<std::optional<QList<model::assets::AssetObject>>>>
    getObjectsByAql(QString aql, std::optional<QString> schemaId, QString workspaceId);
    /// True once the attachment is gone; a refusal gives the error side with its status.
    QCoro::Task<Result<bool>> deleteAssetAttachment(QString workspaceId, QString objectId, qint64 attachmentId);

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
    QCoro::Task<Result<std::optional<model::assets::details::ObjectDetails>>> getAssetDetails(QString workspaceId,
                                                                                            QString objectId);
    /// The object types whose objects refer to the object; an answer without a list is an empty one.
    QCoro::Task<Result<QList<model::assets::details::ObjectReferenceInfo>>> objectReferenceInfo(QString objectId,
                                                                                               QString workspaceId);
    /// The objects of the type that refer to the object with the key.
    QCoro::Task<Result<std::optional<QList<model::assets::AssetObject>>>>
    getInboundReferencesObjects(QString objectKey, QString objectTypeId, QString workspaceId);
    /// The values an attribute filter offers for the query.
    QCoro::Task<Result<std::optional<QList<model::assets::entry::AttributeEntrie>>>>
    getAttributeEntries(QString attributeId, QString objectTypeId, QString workspaceId, QString query = QString());
    /// None also when the site refuses them.
    QCoro::Task<Result<std::optional<model::assets::response::ObjectMediaCredentials>>>
    getObjectJWTToken(QString objectId, QString workspaceId);
    QCoro::Task<Result<std::optional<QList<model::assets::response::AssetAttachments>>>>
    getObjectAttachments(QString objectId, QString workspaceId);
    QCoro::Task<Result<std::optional<QList<model::assets::response::ConnectedTicket>>>>
    getObjectConnectedTickets(QString workspaceId, QString objectId);
    /// The comment as the site stored it; none for an answer without a body.
    QCoro::Task<Result<std::optional<model::assets::response::CommentActivity>>>
    addCommentToObject(boost::json::object commentBody, QString objectId, QString workspaceId);
    /// The site's answer itself, whatever its status; the error side only when there was none.
    QCoro::Task<Result<ApiResponse>> createObject(boost::json::object objectBody, QString workspaceId);
    QCoro::Task<Result<ApiResponse>> editObject(QString objectId, boost::json::object objectBody, QString workspaceId);
    /// One page of the object's activity (20 from startAt on Cloud; the whole history on Data Center).
    QCoro::Task<Result<std::optional<model::assets::response::ObjectActivity>>>
    getAssetActivity(QString workspaceId, QString objectId, qint64 startAt = 0);
    /// None when the answer is not a list or any attribute fails to read.
    QCoro::Task<Result<std::optional<QList<model::assets::ObjectSchemaAttribute>>>>
    getObjectTypeAttributesOnlyEditable(QString objectTypeId, QString workspaceId);

private:
    struct Request
    {
        QByteArray method;
        QString url;
        std::optional<boost::json::value> body;
        HeaderMap headers;
        QString logLabel;
    };

    bool isCloud() const;
    /// The account's endpoint values with the workspace; every read uses the site's gateway.
    AssetEndpointValues valuesFor(QString workspaceId) const;
    std::optional<QString> urlOf(AssetEndpoints endpoint, const AssetEndpointValues &values) const;
    /// The JSON accept header, with the site-origin headers for a cookie account.
    HeaderMap navlistHeaders() const;
    /// The site-origin headers of the account's base URL.
    HeaderMap originHeaders() const;
    /// Sends the request; the answer of a success status, else the error side. `anyStatus` hands
    /// back an answer of any status.
    QCoro::Task<Result<ApiResponse>> send(Request request, bool anyStatus = false);
    /// Sends the request and reads a successful answer's JSON; a reader that throws fails it.
    template <class T>
    QCoro::Task<Result<T>> read(Request request, std::function<T(const boost::json::value &)> reader);
    QCoro::Task<Result<NavlistPage>> navlist(AssetEndpoints cloud, AssetEndpoints dataCenter,
                                             boost::json::object body, bool countRequired, QString logLabel,
                                             QString workspaceId);
    QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>>
    typesOf(AssetEndpoints endpoint, AssetEndpointValues values, bool cloudShape);

    ApiService &m_api;
    AssetOrigins m_origins;
};
