/*
 * Gathers the details of one Assets object through a chain of requests and emits the rows as they
 * grow. A load first fetches the attributes, then the references, and emits; attachments and
 * connected issues are appended later, each with a new emit. Events for uploads and deletes
 * rewrite just the attachments row within the same m_rows. Loads can overlap, so each one carries
 * a serial that it compares with m_load after its requests, before it touches shared members
 * again.
 */
#include "screens/asset_management/object_details_screen/object_details_bloc.h"

#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/object_details_screen/failure_text.h"

#include <QDebug>

using namespace object_details;
using model::assets::response::AssetAttachments;

// The ApiService is kept by reference and must outlive the bloc. Nothing is requested until the
// first event arrives.
ObjectDetailsBloc::ObjectDetailsBloc(ApiService &api, AssetOrigins origins, Text text)
    : Bloc(ObjectDetailsInitial{})
    , m_api(api)
    , m_origins(std::move(origins))
    , m_text(std::move(text))
{
}

QCoro::Task<> ObjectDetailsBloc::onEvent(ObjectDetailsEvent event)
{
    // The event is taken by value, so it lives in the coroutine across the awaits. The last branch
    // assumes DeleteAttachment: std::get would throw for any further alternative added to the
    // variant without its own branch.
    if (auto *get = std::get_if<GetObjectDetails>(&event))
        co_await load(std::move(*get));
    else if (std::holds_alternative<UploadAssetAttachment>(event))
        co_await refreshAttachments();
    else
        co_await deleteAttachment(std::get<DeleteAttachment>(event).attachmentId);
}

void ObjectDetailsBloc::publish()
{
    // Followers get a loading state before the new rows. Changes to m_rows do not show until they
    // are emitted.
    emit(ObjectDetailsLoading{});
    emit(ObjectDetailsLoaded{m_rows});
}

QCoro::Task<> ObjectDetailsBloc::load(GetObjectDetails event)
{
    // Each load builds its own rows; an older one that is still running stops at its next answer.
    const quint64 load = ++m_load;
    m_rows.clear();
    m_workspaceId = std::move(event.workspaceId);
    m_object = std::move(event.object);
    m_outboundReferences.clear();
    m_detailsLoaded = false;
    m_loadedObjectType.reset();
    emit(ObjectDetailsLoading{});

    AssetApiCalls calls(m_api, m_origins);
    // A copy of its own, because a newer load can replace m_object while this one waits.
    const QString objectId = m_object.id.value_or(QString());
    const auto details = co_await calls.getAssetDetails(m_workspaceId, objectId);
    // If this is load 1 and another event has raised m_load to 2 meanwhile, the rows now belong to
    // load 2. Going on would mix the rows of both.
    if (superseded(load))
        co_return;
    if (details.isError()) {
        emit(ObjectDetailsLoadingError{failureText(details.error())});
        co_return;
    }
    // Set on success alone, since the adapter allows editing by this flag. A successful answer may
    // still be empty; it then gives no type and no attributes.
    m_detailsLoaded = true;
    const auto &answer = details.value();
    m_loadedObjectType = answer && answer->objectType ? std::optional(answer->objectType->toJson()) : std::nullopt;
    m_sortedAttributes = sortedByPosition(answer && answer->attributes ? *answer->attributes
                                                                       : QList<model::assets::details::Attributes>());
    for (const auto &attribute : m_sortedAttributes) {
        m_rows.append(attributeRow(attribute));
        // A reference attribute appears twice: as its own row of chips here and, through this
        // list, in the linked objects section.
        if (isReference(attribute))
            m_outboundReferences.append(attribute);
    }

    co_await loadReferences(load);
    // loadReferences returns nothing, so its caller must find out for itself whether it stopped
    // because of a newer load. Failed requests in it do not end this load.
    if (superseded(load))
        co_return;
    if (std::optional<DynamicIssueField> linked = linkedObjectsRow(m_outboundReferences, m_inboundReferences, m_text))
        m_rows.append(std::move(*linked));
    emit(ObjectDetailsLoaded{m_rows});

    // Without media credentials nothing can be attached, so the row is left out.
    const auto credentials = co_await calls.getObjectJWTToken(objectId, m_workspaceId);
    if (superseded(load))
        co_return;
    if (!credentials.isError() && credentials.value()) {
        // The credentials are stored before the attachments row is published, because the adapter
        // reads them from the bloc while it builds the view of that state.
        m_mediaToken = credentials.value()->mediaJwtToken;
        m_mediaClientId = credentials.value()->clientId;
        m_mediaBaseUrl = credentials.value()->mediaBaseUrl;
        const auto attachments = co_await calls.getObjectAttachments(objectId, m_workspaceId);
        if (superseded(load))
            co_return;
        if (!attachments.isError()) {
            m_attachments = attachments.value();
            // An empty attachment list still gets its row, which the later refresh and delete
            // steps need in order to find something to replace.
            m_rows.append(attachmentsRow(m_attachments.value_or(QList<AssetAttachments>()), false, objectId, m_text));
            publish();
        }
    }

    const auto tickets = co_await calls.getObjectConnectedTickets(m_workspaceId, objectId);
    if (superseded(load))
        co_return;
    // A failed or empty answer adds no row and reports nothing; the rows already emitted stay.
    if (!tickets.isError() && tickets.value() && !tickets.value()->isEmpty()) {
        m_rows.append(linkedIssuesRow(*tickets.value(), m_text));
        publish();
    }
}

QCoro::Task<> ObjectDetailsBloc::loadReferences(quint64 load)
{
    m_inboundReferences.clear();
    AssetApiCalls calls(m_api, m_origins);
    const auto infos = co_await calls.objectReferenceInfo(m_object.id.value_or(QString()), m_workspaceId);
    // On an error the inbound list stays empty, and the section can still show outbound objects.
    if (superseded(load) || infos.isError())
        co_return;
    for (const auto &info : infos.value()) {
        const QString typeId = info.objectType ? info.objectType->id.value_or(QString()) : QString();
        const auto objects =
            co_await calls.getInboundReferencesObjects(m_object.objectKey.value_or(QString()), typeId, m_workspaceId);
        if (superseded(load))
            co_return;
        if (objects.isError()) {
            qDebug().noquote() << "Cannot get object inbound objects: " + failureText(objects.error());
            // One type that fails costs just its own objects; the remaining types are still asked,
            // one after the other.
            continue;
        }
        if (!objects.value())
            continue;
        InboundReference entry{typeId, QString(), QString(), *objects.value()};
        if (info.referenceTypes && !info.referenceTypes->isEmpty()) {
            // With several reference types, the last one names and colours the whole group.
            entry.refName = info.referenceTypes->last().name.value_or(QString());
            entry.refColor = info.referenceTypes->last().color.value_or(QString());
        }
        // Keeps one entry per type id. Infos for types 7, 9 and 7 give two entries: 7 with the
        // objects of the third answer, still in first place, and then 9.
        const auto held = std::find_if(m_inboundReferences.begin(), m_inboundReferences.end(),
                                       [&](const InboundReference &reference) { return reference.typeId == typeId; });
        if (held != m_inboundReferences.end())
            *held = std::move(entry);
        else
            m_inboundReferences.append(std::move(entry));
    }
}

void ObjectDetailsBloc::replaceAttachmentsRow(bool showLoader, const QString &problem)
{
    for (DynamicIssueField &row : m_rows) {
        if (row.systemName == kinds::attachment) {
            // Rebuilt in its place, so the indexes of the other rows hold. A call without a
            // problem text clears an earlier one, and without an attachments row nothing happens.
            row = attachmentsRow(m_attachments.value_or(QList<AssetAttachments>()), showLoader,
                                 m_object.id.value_or(QString()), m_text);
            row.problem = problem;
        }
    }
}

QCoro::Task<> ObjectDetailsBloc::refreshAttachments()
{
    replaceAttachmentsRow(true);
    publish();
    AssetApiCalls calls(m_api, m_origins);
    const auto attachments = co_await calls.getObjectAttachments(m_object.id.value_or(QString()), m_workspaceId);
    // After a failed request the former list stays, and the row returns to it without the loader.
    if (!attachments.isError())
        m_attachments = attachments.value();
    replaceAttachmentsRow(false);
    publish();
}

QCoro::Task<> ObjectDetailsBloc::deleteAttachment(qint64 attachmentId)
{
    replaceAttachmentsRow(true);
    publish();
    AssetApiCalls calls(m_api, m_origins);
    const auto deleted = co_await calls.deleteAssetAttachment(m_workspaceId, m_object.id.value_or(QString()), attachmentId);
    // Both an error and a negative answer end here with the list untouched; just an error supplies
    // a text.
    if (deleted.isError() || !deleted.value()) {
        // A refused delete keeps the tile and says why.
        replaceAttachmentsRow(false, deleted.isError() ? failureText(deleted.error()) : QString());
        emit(ObjectDetailsLoaded{m_rows});
        co_return;
    }
    emit(ObjectDetailsLoading{});
    if (m_attachments) {
        m_attachments->removeIf([attachmentId](const AssetAttachments &attachment) {
            bool number = false;
            const qint64 id = attachment.id.value_or(QString()).toLongLong(&number);
            // toLongLong gives 0 for text that is no number, so without the flag such an
            // attachment would match the id 0.
            return number && id == attachmentId;
        });
    }
    replaceAttachmentsRow(false);
    emit(ObjectDetailsLoaded{m_rows});
}
