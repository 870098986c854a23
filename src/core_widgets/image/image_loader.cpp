#include "core_widgets/image/image_loader.h"

#include "network/app_service/api_service.h"
#include "network/app_service/credential_rule.h"
#include "network/app_service/http_client.h"
#include "network/common/site_helpers.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>

namespace {

// A reference the document may keep: a fragment of itself, or a raster picture inlined as data.
bool isInsideReference(QStringView reference)
{
    const QStringView trimmed = reference.trimmed();
    return trimmed.startsWith(QLatin1Char('#'))
        || (trimmed.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive)
            && !trimmed.contains(QLatin1String("svg"), Qt::CaseInsensitive));
}

bool leavesTheDocument(const QXmlStreamReader &reader)
{
    if (reader.name() == QLatin1String("script") || reader.name() == QLatin1String("foreignObject"))
        return true;
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (attribute.name() == QLatin1String("href") && !isInsideReference(attribute.value()))
            return true;
    }
    return false;
}

// A remote SVG rewritten without the elements that name another document
// (a local file, another site), so that drawing it reads nothing but itself;
// none when it is no well-formed XML.
std::optional<QByteArray> svgWithoutReferences(const QByteArray &svg)
{
    QXmlStreamReader reader(svg);
    QByteArray kept;
    QXmlStreamWriter writer(&kept);
    int skippedDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (skippedDepth > 0) {
            skippedDepth += reader.isStartElement() ? 1 : reader.isEndElement() ? -1 : 0;
            continue;
        }
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement:
            if (leavesTheDocument(reader)) {
                skippedDepth = 1;
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration &space : reader.namespaceDeclarations())
                writer.writeAttribute(space.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                               : QStringLiteral("xmlns:") + space.prefix().toString(),
                                      space.namespaceUri().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            // The declaration, document type, comments and instructions are not drawn.
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return kept;
}

// Who a cached picture belongs to: the account's row and site; empty without one.
QString imageAccountKey(const std::optional<ApiAccount> &account)
{
    return account ? QString::number(account->rowId.value_or(0)) + QLatin1Char(' ') + account->baseUrl : QString();
}

// Data Center names its own root address as the icon of a status or type that has none.
bool isSiteRoot(const QString &url, const std::optional<ApiAccount> &account)
{
    const QUrl address(url);
    if (!account || address.hasQuery() || !CredentialRule::sameOrigin(address, QUrl(account->baseUrl)))
        return false;
    const auto withoutTrailingSlash = [](QString path) {
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    };
    return withoutTrailingSlash(address.path()) == withoutTrailingSlash(QUrl(account->baseUrl).path());
}

} // namespace

/// Waits until the load that asked for the picture has it.
struct ImageLoader::PendingAwaiter
{
    std::shared_ptr<Pending> pending;

    bool await_ready() const noexcept { return pending->image.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) { pending->waiters.push_back(waiter); }
    std::optional<QImage> await_resume() const { return *pending->image; }
};

ImageLoader::ImageLoader(ApiService &api, int cacheCost) : m_api(api), m_cache(cacheCost) {}

std::optional<QImage> ImageLoader::decode(const QByteArray &bytes, QSize requested, bool asSvg)
{
    if (asSvg) {
        const std::optional<QByteArray> local = svgWithoutReferences(bytes);
        if (!local)
            return std::nullopt;
        QSvgRenderer renderer(*local);
        if (!renderer.isValid())
            return std::nullopt;
        QSize size = renderer.defaultSize();
        if (requested.isValid() && !requested.isEmpty())
            size = requested;
        if (size.isEmpty())
            return std::nullopt;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        image.setText(QStringLiteral("trelliq-svg"), QStringLiteral("1"));
        return image;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Qt's SVG image plugin would draw the document with its references.
    if (reader.format().startsWith("svg"))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (requested.isValid() && !requested.isEmpty()
        && (image.width() > requested.width() || image.height() > requested.height()))
        image = image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

bool ImageLoader::fromSvg(const QImage &image)
{
    return image.text(QStringLiteral("trelliq-svg")) == QLatin1String("1");
}

QCoro::Task<std::optional<QByteArray>> ImageLoader::fetch(QString url)
{
    const std::shared_ptr<HttpClient> client = m_api.sharedClient();
    HttpRequest request;
    request.url = QUrl(url);
    request.decodeSuccessJson = false;
    const HttpExchange exchange = co_await client->send(std::move(request));
    if (!exchange.response || !exchange.response->statusCode)
        co_return std::nullopt;
    const int status = *exchange.response->statusCode;
    if (status < 200 || status >= 300)
        co_return std::nullopt;
    co_return exchange.response->body;
}

QString ImageLoader::ownerOf(const QString &url) const
{
    const std::optional<ApiAccount> account = m_api.currentAccount();
    if (!account || !CredentialRule::sameOrigin(QUrl(url), QUrl(account->baseUrl)))
        return {};
    return imageAccountKey(account);
}

QString ImageLoader::keyOf(const QString &url, QSize requested) const
{
    return QStringLiteral("%1|%2|%3x%4").arg(ownerOf(url), url).arg(requested.width()).arg(requested.height());
}

std::optional<QImage> ImageLoader::cached(const QString &url, QSize requested) const
{
    // The key names the active account for its own site's pictures: another's are not found.
    if (const QImage *image = m_cache.object(keyOf(url, requested)))
        return *image;
    return std::nullopt;
}

QCoro::Task<std::optional<QImage>> ImageLoader::load(QString url, QSize requested)
{
    const QString pngUrl = SiteHelpers::getImageUrl(url);
    if (pngUrl.isEmpty() || isSiteRoot(url, m_api.currentAccount()))
        co_return std::nullopt;
    const QString active = imageAccountKey(m_api.currentAccount());
    if (active != m_owner) {
        // The pictures that only the previous account's credential could fetch.
        for (const QString &kept : m_cache.keys()) {
            if (!kept.startsWith(QLatin1Char('|')))
                m_cache.remove(kept);
        }
        m_owner = active;
    }
    const QString key = keyOf(url, requested);
    if (const QImage *cached = m_cache.object(key))
        co_return *cached;
    if (m_pending.contains(key)) {
        // A named awaiter: GCC 12 destroys a temporary one twice.
        PendingAwaiter onItsWay{m_pending.value(key)};
        std::optional<QImage> shared = co_await onItsWay;
        co_return shared;
    }

    const auto pending = std::make_shared<Pending>();
    m_pending.insert(key, pending);
    // A load may end after the loader has gone (the app's services end
    // while pictures are on their way): nothing of it is touched then.
    const std::weak_ptr<bool> alive = m_alive;
    std::optional<QImage> image = co_await fetchAndDecode(pngUrl, url, requested, alive);
    if (!alive.expired()) {
        if (m_pending.value(key) == pending)
            m_pending.remove(key);
        if (image)
            m_cache.insert(key, new QImage(*image), 1);
    }
    pending->image = image;
    // The waiters go on in the order they came; each has its own copy.
    for (const std::coroutine_handle<> waiter : std::exchange(pending->waiters, {}))
        waiter.resume();
    co_return image;
}

QCoro::Task<std::optional<QImage>> ImageLoader::fetchAndDecode(QString pngUrl, QString url, QSize requested,
                                                               std::weak_ptr<bool> alive)
{
    std::optional<QImage> image;
    if (const auto png = co_await fetch(pngUrl))
        image = decode(*png, requested, false);
    if (!image && !alive.expired()) {
        if (const auto raw = co_await fetch(url))
            image = decode(*raw, requested, true);
    }
    co_return image;
}
