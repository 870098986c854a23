#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/assets/asset_endpoints.h"
#include "screens/asset_management/object_details_screen/object_details_event.h"
#include "screens/asset_management/object_details_screen/object_details_state.h"

class ApiService;

/// The details tab of one Assets object: loads its attributes, the objects that refer to it
/// and that it refers to, its attachments and its connected issues, in that order, and keeps
/// the attachments row current after uploads and deletes. One per details screen.
class ObjectDetailsBloc : public Bloc<ObjectDetailsEvent, ObjectDetailsState>
{
public:
    ObjectDetailsBloc(ApiService &api, AssetOrigins origins, object_details::Text text);

    const QString &workspaceId() const { return m_workspaceId; }
    const model::assets::AssetObject &object() const { return m_object; }
    /// The media credentials of uploads; none until they came.
    const std::optional<QString> &mediaToken() const { return m_mediaToken; }
    const std::optional<QString> &mediaClientId() const { return m_mediaClientId; }
    const std::optional<QString> &mediaBaseUrl() const { return m_mediaBaseUrl; }
    /// The attributes of the last details answer by position, for the edit form.
    const QList<model::assets::details::Attributes> &sortedAttributes() const { return m_sortedAttributes; }
    /// Whether the last load's details came, so that the object can be edited.
    bool detailsLoaded() const { return m_detailsLoaded; }
    /// The object's type as its details name it (an object opened by reference comes without one).
    const std::optional<boost::json::object> &loadedObjectType() const { return m_loadedObjectType; }

protected:
    ~ObjectDetailsBloc() override = default;

    QCoro::Task<> onEvent(ObjectDetailsEvent event) override;

private:
    QCoro::Task<> load(GetObjectDetails event);
    QCoro::Task<> loadReferences(quint64 load);
    QCoro::Task<> refreshAttachments();
    QCoro::Task<> deleteAttachment(qint64 attachmentId);
    /// Puts the attachments row with the list in place of each one there is.
    void replaceAttachmentsRow(bool showLoader, const QString &problem = QString());
    void publish();
    bool superseded(quint64 load) const { return load != m_load; }

    ApiService &m_api;
    AssetOrigins m_origins;
    object_details::Text m_text;
    /// The serial of the newest load; an older one stops at its next step.
    quint64 m_load = 0;
    QList<object_details::DynamicIssueField> m_rows;
    QString m_workspaceId;
    model::assets::AssetObject m_object;
    QList<model::assets::details::Attributes> m_sortedAttributes;
    QList<model::assets::details::Attributes> m_outboundReferences;
    QList<object_details::InboundReference> m_inboundReferences;
    std::optional<QList<model::assets::response::AssetAttachments>> m_attachments;
    std::optional<QString> m_mediaToken;
    std::optional<QString> m_mediaClientId;
    std::optional<QString> m_mediaBaseUrl;
    bool m_detailsLoaded = false;
    std::optional<boost::json::object> m_loadedObjectType;
};
