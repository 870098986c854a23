// The Assets calls of one object's page: its details, references, attachments, connected
// issues, activity and comments, and the writes of the create and edit form.
#include "network/extensions/assets/asset_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/assets/aql.h"
#include "network/extensions/assets/asset_read.h"

namespace {

using namespace model::assets;

// The records of a JSON list, read one by one; anything but a list gives none.
template <class T>
std::optional<QList<T>> listOf(const boost::json::value *list)
{
    // An absent key arrives here as a null pointer, so callers may pass the result of if_contains
    // unchecked. An empty JSON list passes this test and gives an empty QList, which is not the
    // same as none.
    if (!list || !list->is_array())
        return std::nullopt;
    QList<T> records;
    records.reserve(qsizetype(list->get_array().size()));
    // If T::fromJson throws for one element, the whole list is lost, including the records already
    // read, because nothing here catches it.
    for (const boost::json::value &element : list->get_array())
        records.append(T::fromJson(element));
    return records;
}

// Looks up `key` only when the answer is an object. Another kind of answer, a missing key and a
// value that is not a list all end as none, so the caller cannot tell them apart.
template <class T>
std::optional<QList<T>> memberList(const boost::json::value &answer, std::string_view key)
{
    const boost::json::object *object = answer.if_object();
    return listOf<T>(object ? object->if_contains(key) : nullptr);
}

// Only a JSON null counts as no record. An array or a number still goes to T::fromJson, which
// decides whether it can be read.
template <class T>
std::optional<T> recordOrNone(const boost::json::value &answer)
{
    if (answer.is_null())
        return std::nullopt;
    return T::fromJson(answer);
}

} // namespace

// Cloud needs one call. Data Center needs two, the object and then its attributes, which
// cloudObjectOf joins into the Cloud shape so that the same ObjectDetails::fromJson reads both.
// The result is a record, none when the object's answer is not a JSON object, or an error.
QCoro::Task<Result<std::optional<details::ObjectDetails>>> AssetApiCalls::getAssetDetails(QString workspaceId,
                                                                                        QString objectId)
{
    // Reads go through the site's own gateway whatever the login kind; only attaching differs.
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.objectId = std::move(objectId);
    if (isCloud()) {
        co_return co_await read<std::optional<details::ObjectDetails>>(
            {"GET", *urlOf(AssetEndpoints::getAssetDetails, values), std::nullopt, {}, QString()},
            [](const boost::json::value &answer) {
                return answer.is_object() ? std::optional(details::ObjectDetails::fromJson(answer)) : std::nullopt;
            });
    }
    // This goes through send rather than read, because the raw body has to be kept until the
    // attributes have arrived.
    const Result<ApiResponse> object = co_await send({"GET", *urlOf(AssetEndpoints::getObjectByIdDc, values),
                                                      std::nullopt, kJsonAccept,
                                                      QStringLiteral("AssetApiCalls.getDcObjectDetails")});
    if (object.isError())
        co_return object.error();
    const boost::json::value body = object.value().bodyValue();
    // Stopping here spares the second request and guarantees that get_object() below is called on
    // an object.
    if (!body.is_object())
        co_return std::optional<details::ObjectDetails>();
    const Result<ApiResponse> attributes = co_await send({"GET", *urlOf(AssetEndpoints::getObjectAttributesDc, values),
                                                          std::nullopt, kJsonAccept,
                                                          QStringLiteral("AssetApiCalls.getDcObjectAttributes")});
    // Only a missing answer fails: any answer that is not the list reads as no attributes.
    if (attributes.isError() && attributes.error().statusCode == kNotAnswered)
        co_return attributes.error();
    // After a refusal such as 404 the list is a JSON null, so the object is still read, and
    // value() is not called on an error result.
    const boost::json::value list = attributes.isError() ? boost::json::value() : attributes.value().bodyValue();
    // These two answers do not pass through read, so its conversion of an exception into a
    // kNotAnswered error is repeated here. Without it the exception would reach whoever awaits
    // this task.
    try {
        co_return std::optional(details::ObjectDetails::fromJson(AssetAnswers::cloudObjectOf(body.get_object(), list)));
    } catch (const std::exception &wrongShape) {
        co_return ErrorDataModel{kNotAnswered, QString::fromUtf8(wrongShape.what())};
    }
}

// Both kinds of site give the same record type, so only the address and the label sent with the
// request depend on isCloud(); one reader serves both.
QCoro::Task<Result<QList<details::ObjectReferenceInfo>>> AssetApiCalls::objectReferenceInfo(QString objectId,
                                                                                           QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.objectId = std::move(objectId);
    const bool cloud = isCloud();
    const QString url = *urlOf(cloud ? AssetEndpoints::getObjectReferenceInfo : AssetEndpoints::getObjectReferenceInfoDc,
                               values);
    co_return co_await read<QList<details::ObjectReferenceInfo>>(
        {"GET", url, std::nullopt, kJsonAccept,
         cloud ? QString() : QStringLiteral("AssetApiCalls.getDcObjectReferenceInfo")},
        [](const boost::json::value &answer) {
            // An answer that is not a list becomes an empty list, so the caller sees no difference
            // between that and an object without references.
            return listOf<details::ObjectReferenceInfo>(&answer).value_or(QList<details::ObjectReferenceInfo>());
        });
}

QCoro::Task<Result<std::optional<QList<AssetObject>>>>
AssetApiCalls::getInboundReferencesObjects(QString objectKey, QString objectTypeId, QString workspaceId)
{
    // Only the workspace id goes into the URL values. The object key and the type id travel in the
    // query text of the body.
    const std::optional<QString> url = urlOf(AssetEndpoints::getInboundReferencesObjects,
                                             valuesFor(std::move(workspaceId)));
    // A member without a URL for this site gives a successful result holding none, and no request
    // is sent. The test must come before `*url` is used; the calls below that return an empty
    // optional early follow the same rule.
    if (!url)
        co_return std::optional<QList<AssetObject>>();
    const boost::json::object body{{"qlQuery", Aql::inboundReferences(objectKey, objectTypeId).toStdString()}};
    co_return co_await read<std::optional<QList<AssetObject>>>(
        {"POST", *url, boost::json::value(body), kJsonAccept, QStringLiteral("ObjectDetailsBloc")},
        &AssetAnswers::values<AssetObject>);
}

QCoro::Task<Result<std::optional<QList<entry::AttributeEntrie>>>>
AssetApiCalls::getAttributeEntries(QString attributeId, QString objectTypeId, QString workspaceId, QString query)
{
    const std::optional<QString> url = urlOf(AssetEndpoints::getAttributeEntries, valuesFor(std::move(workspaceId)));
    if (!url)
        co_return std::optional<QList<entry::AttributeEntrie>>();
    // Both ids are sent as JSON strings, so an attribute id of 12 goes out as "12" and not as a
    // number.
    const boost::json::object body{{"objectTypeId", objectTypeId.toStdString()},
                                   {"objectTypeAttributeId", attributeId.toStdString()},
                                   {"query", query.toStdString()}};
    HeaderMap headers = navlistHeaders();
    // Starts from the navlist headers and drops Accept from this local copy only, so other users
    // of navlistHeaders() keep theirs.
    headers.remove(QStringLiteral("Accept"));
    co_return co_await read<std::optional<QList<entry::AttributeEntrie>>>(
        {"POST", *url, boost::json::value(body), std::move(headers), QString()},
        [](const boost::json::value &answer) {
            // An answer without "attributeValueEntries" gives none, while an empty list under that
            // key gives an empty list.
            return memberList<entry::AttributeEntrie>(answer, "attributeValueEntries");
        });
}

QCoro::Task<Result<std::optional<response::ObjectMediaCredentials>>>
AssetApiCalls::getObjectJWTToken(QString objectId, QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.objectId = std::move(objectId);
    const std::optional<QString> url = urlOf(AssetEndpoints::getObjectJWT, values);
    if (!url)
        co_return std::optional<response::ObjectMediaCredentials>();
    // The local variable is also called `read` and is already in scope inside its own initializer,
    // so the member function has to be reached through `this->`.
    const Result<std::optional<response::ObjectMediaCredentials>> read =
        co_await this->read<std::optional<response::ObjectMediaCredentials>>(
            {"GET", *url, std::nullopt, {}, QString()}, &recordOrNone<response::ObjectMediaCredentials>);
    // A refusal leaves the object without uploads; it is not a failure of the page.
    if (read.isError() && read.error().statusCode != kNotAnswered)
        co_return std::optional<response::ObjectMediaCredentials>();
    // What is left is a success, possibly holding none, or a kNotAnswered error. The latter also
    // covers a body that the reader could not turn into credentials, because read reports that
    // with the same code.
    co_return read;
}

QCoro::Task<Result<std::optional<QList<response::AssetAttachments>>>>
AssetApiCalls::getObjectAttachments(QString objectId, QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.objectId = std::move(objectId);
    const std::optional<QString> url = urlOf(AssetEndpoints::getObjectAttachments, values);
    if (!url)
        co_return std::optional<QList<response::AssetAttachments>>();
    co_return co_await read<std::optional<QList<response::AssetAttachments>>>(
        {"GET", *url, std::nullopt, {}, QString()}, [](const boost::json::value &answer) {
            // Null and a wrong shape are kept apart here: null means no attachments record and
            // gives none.
            if (answer.is_null())
                return std::optional<QList<response::AssetAttachments>>();
            // Without this test listOf would give none for an object or a text as well, and a
            // wrong answer would look like the null case above.
            if (!answer.is_array())
                throw model::ReadError("attachments: not a list");
            return listOf<response::AssetAttachments>(&answer);
        });
}

QCoro::Task<Result<std::optional<QList<response::ConnectedTicket>>>>
AssetApiCalls::getObjectConnectedTickets(QString workspaceId, QString objectId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.objectId = std::move(objectId);
    const std::optional<QString> url = urlOf(AssetEndpoints::getObjectConnectedTickets, values);
    if (!url)
        co_return std::optional<QList<response::ConnectedTicket>>();
    co_return co_await read<std::optional<QList<response::ConnectedTicket>>>(
        {"GET", *url, std::nullopt, {}, QString()}, [](const boost::json::value &answer) {
            // The records sit under "tickets" in an object; a bare list at the top level gives
            // none.
            return memberList<response::ConnectedTicket>(answer, "tickets");
        });
}

QCoro::Task<Result<std::optional<response::CommentActivity>>>
AssetApiCalls::addCommentToObject(boost::json::object commentBody, QString objectId, QString workspaceId)
{
    // The object id is not among the URL values, unlike in the calls above; it is part of the
    // request body.
    const std::optional<QString> url = urlOf(AssetEndpoints::addCommentToObject, valuesFor(std::move(workspaceId)));
    if (!url)
        co_return std::optional<response::CommentActivity>();
    // `commentBody` is nested unchanged under "body", so the caller supplies the comment's
    // complete JSON structure. The object id is sent as text.
    const boost::json::object body{{"role", 0}, {"objectId", objectId.toStdString()}, {"body", std::move(commentBody)}};
    co_return co_await read<std::optional<response::CommentActivity>>(
        {"POST", *url, boost::json::value(body), originHeaders(), QString()},
        &recordOrNone<response::CommentActivity>);
}

// Not a coroutine itself: it hands back the task made by send. The caller gets the raw
// ApiResponse, with no reader applied, and must interpret the status and the body.
QCoro::Task<Result<ApiResponse>> AssetApiCalls::createObject(boost::json::object objectBody, QString workspaceId)
{
    const QString url = *urlOf(AssetEndpoints::createObject, valuesFor(std::move(workspaceId)));
    return send({"POST", url, boost::json::value(std::move(objectBody)), originHeaders(), QString()}, true);
}

// Works like createObject, but the object id is placed in the URL values and the method is PUT.
// The body is passed on as given, without the id being added to it.
QCoro::Task<Result<ApiResponse>> AssetApiCalls::editObject(QString objectId, boost::json::object objectBody,
                                                           QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.objectId = std::move(objectId);
    return send({"PUT", *urlOf(AssetEndpoints::editObject, values), boost::json::value(std::move(objectBody)),
                 originHeaders(), QString()},
                true);
}

// Both branches give an ObjectActivity. Cloud's answer is read directly and a null gives none; the
// Data Center history is first reshaped by cloudActivityOf, so the same fromJson can read it.
QCoro::Task<Result<std::optional<response::ObjectActivity>>>
AssetApiCalls::getAssetActivity(QString workspaceId, QString objectId, qint64 startAt)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    // Copied rather than moved, because the Data Center reader further down still needs the id.
    values.objectId = objectId;
    values.startAt = startAt;
    if (isCloud()) {
        co_return co_await read<std::optional<response::ObjectActivity>>(
            {"GET", *urlOf(AssetEndpoints::getAssetActivity, values), std::nullopt, {}, QString()},
            &recordOrNone<response::ObjectActivity>);
    }
    // The reader runs only after the answer has arrived. It captures the id and the start position
    // by value and passes both to cloudActivityOf along with the history.
    co_return co_await read<std::optional<response::ObjectActivity>>(
        {"GET", *urlOf(AssetEndpoints::getObjectHistoryDc, values), std::nullopt, kJsonAccept,
         QStringLiteral("AssetApiCalls.getDcObjectHistory")},
        [objectId, startAt](const boost::json::value &history) {
            return std::optional(
                response::ObjectActivity::fromJson(AssetAnswers::cloudActivityOf(history, objectId, startAt)));
        });
}

QCoro::Task<Result<std::optional<QList<ObjectSchemaAttribute>>>>
AssetApiCalls::getObjectTypeAttributesOnlyEditable(QString objectTypeId, QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.objectTypeId = std::move(objectTypeId);
    co_return co_await read<std::optional<QList<ObjectSchemaAttribute>>>(
        {"GET", *urlOf(AssetEndpoints::getOnlyEditableObjectTypeAttributes, values), std::nullopt, {}, QString()},
        [](const boost::json::value &answer) {
            // A ReadError from a single attribute makes the whole result none, and the call still
            // counts as a success. Other standard exceptions pass through to read, which turns
            // them into a kNotAnswered error.
            try {
                return listOf<ObjectSchemaAttribute>(&answer);
            } catch (const model::ReadError &) {
                return std::optional<QList<ObjectSchemaAttribute>>();
            }
        });
}
