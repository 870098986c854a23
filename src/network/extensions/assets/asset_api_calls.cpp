/*
 * Uploads a local file to the media host, then attaches the uploaded copy to an Assets object. The
 * order is fixed, because the attach body needs the id found in the media host's answer. The
 * attach URL is worked out before either step, so an account without one stops before any bytes
 * leave. The helpers read the media answer and fill in the content type and size of the
 * attachment.
 */
#include "network/extensions/assets/asset_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/json_body.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <boost/json.hpp>

namespace {

// Judged by the file name alone, without opening the file: "notes.txt" gives text/plain. A name
// that matches no known pattern gets the general binary type, so the result is never empty.
QString assetContentType(const QString &file)
{
    const auto types = QMimeDatabase().mimeTypesForFileName(file);
    return types.isEmpty() ? QStringLiteral("application/octet-stream") : types.first().name();
}

// The media host's record of the uploaded file: the "data" object of its answer.
std::optional<boost::json::object> assetMediaRecord(const QString &answer)
{
    boost::system::error_code failed;
    boost::json::value parsed = boost::json::parse(answer.toStdString(), failed);
    if (failed || !parsed.is_object())
        return std::nullopt;
    const auto *data = parsed.as_object().if_contains("data");
    if (!data || !data->is_object())
        return std::nullopt;
    // Returned as a copy, since the parsed value that owns the object ends with this function.
    return data->as_object();
}

// "size" as a whole number (also from its text), else the file's own length.
qint64 assetMediaSize(const boost::json::object &record, const QString &file)
{
    if (const auto *size = record.if_contains("size")) {
        if (size->is_int64())
            return size->as_int64();
        if (size->is_uint64())
            return qint64(size->as_uint64());
        // Text such as "2048" reads as 2048, while "2 KB" leaves the flag false and falls through
        // to the length of the local file.
        bool whole = false;
        const qint64 read = JsonBody::text(*size).toLongLong(&whole);
        if (whole)
            return read;
    }
    return QFileInfo(file).size();
}

} // namespace

AssetApiCalls::AssetApiCalls(ApiService &api, AssetOrigins origins)
    : m_api(api)
    , m_origins(std::move(origins))
{
}

QCoro::Task<Result<bool>> AssetApiCalls::uploadAssetAttachment(QString mediaClientId, QString file,
                                                               QString mediaToken, QString objectId,
                                                               QString workspaceId)
{
    const std::optional<ApiAccount> account = m_api.currentAccount();
    AssetEndpointValues values;
    values.workspaceId = std::move(workspaceId);
    values.objectId = std::move(objectId);
    values.file = file;
    // Set from the account here, which valuesFor does not do. It decides the gateway of the attach
    // URL.
    values.authenticationType = account ? account->authenticationType : QString();
    values.environmentType = account && account->isCloud ? EnvironmentType::cloud : EnvironmentType::dataCenter;
    // The server table has no path for this endpoint, so a Data Center account, or no account,
    // returns false below with nothing uploaded.
    const std::optional<QString> attachUrl =
        getStringRepresentation(AssetEndpoints::getObjectAttachments, m_api.currentBaseUrl(), values, m_origins);
    if (!attachUrl)
        co_return false;

    // Only the media credentials go to the media host, never the account's.
    HeaderMap mediaHeaders{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + mediaToken},
                           {QStringLiteral("X-Client-Id"), mediaClientId}};
    // With these two callbacks a refusal becomes an empty optional and an answer becomes its text,
    // so the checks below can tell a failed sending, a refusal and a body apart.
    const auto refused = [](const QString &) { return std::optional<QString>(); };
    const auto answered = [](const QString &body) { return std::optional<QString>(body); };
    // Dereferenced unchecked because the upload endpoint has a URL on either deployment.
    const QString mediaUrl =
        *getStringRepresentation(AssetEndpoints::uploadAssetAttachment, m_api.currentBaseUrl(), values, m_origins);
    auto sending = m_api.upload<std::optional<QString>>(file, std::move(mediaHeaders), refused, answered, mediaUrl,
                                                        false, false);
    const Result<std::optional<QString>> sent = co_await std::move(sending);
    if (sent.isError())
        co_return sent.error();
    if (!sent.value())
        co_return false;
    const std::optional<boost::json::object> record = assetMediaRecord(*sent.value());
    if (!record)
        co_return false;

    // The name and id come from the media host's record, the content type from the local file.
    boost::json::object attachment{
        {"contentType", assetContentType(file).toStdString()},
        {"filename", JsonBody::text(record->contains("name") ? record->at("name") : boost::json::value()).toStdString()},
        {"mediaId", JsonBody::text(record->contains("id") ? record->at("id") : boost::json::value()).toStdString()},
        {"size", assetMediaSize(*record, file)},
        {"comment", ""},
    };
    CallOptions<bool> options;
    // The request takes a list of attachments, so a single file goes as a list of one.
    options.data = boost::json::object{{"attachments", boost::json::array{std::move(attachment)}}};
    const QString baseUrl = m_api.currentBaseUrl();
    options.headers = HeaderMap{{QStringLiteral("Origin"), baseUrl},
                                {QStringLiteral("Sec-Fetch-Mode"), QStringLiteral("cors")},
                                {QStringLiteral("Sec-Fetch-Site"), QStringLiteral("cross-site")}};
    // Both callbacks reduce the answer to a bool, so the status of a refused attach is dropped and
    // the caller sees false, not the error side.
    const auto attachRefused = [](const ApiFailure &) { return false; };
    const auto attached = [](const ApiResponse &) { return true; };
    auto attaching = m_api.post<bool>(*attachUrl, attachRefused, attached, std::move(options));
    const std::optional<bool> done = co_await std::move(attaching);
    co_return done.value_or(false);
}
