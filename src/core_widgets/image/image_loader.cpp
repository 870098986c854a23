#include "core_widgets/image/image_loader.h"

#include "network/app_service/api_service.h"
#include "network/app_service/http_client.h"
#include "network/common/site_helpers.h"

#include <QPainter>
#include <QSvgRenderer>

ImageLoader::ImageLoader(ApiService &api, int cacheCost) : m_api(api), m_cache(cacheCost) {}

std::optional<QImage> ImageLoader::decode(const QByteArray &bytes, QSize requested, bool asSvg)
{
    if (asSvg) {
        QSvgRenderer renderer(bytes);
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
        return image;
    }
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return std::nullopt;
    if (requested.isValid() && !requested.isEmpty()
        && (image.width() > requested.width() || image.height() > requested.height()))
        image = image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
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

QCoro::Task<std::optional<QImage>> ImageLoader::load(QString url, QSize requested)
{
    const QString pngUrl = SiteHelpers::getImageUrl(url);
    if (pngUrl.isEmpty())
        co_return std::nullopt;
    const QString key = QStringLiteral("%1|%2x%3").arg(url).arg(requested.width()).arg(requested.height());
    if (const QImage *cached = m_cache.object(key))
        co_return *cached;

    std::optional<QImage> image;
    if (const auto png = co_await fetch(pngUrl))
        image = decode(*png, requested, false);
    if (!image) {
        if (const auto raw = co_await fetch(url))
            image = decode(*raw, requested, true);
    }
    if (image)
        m_cache.insert(key, new QImage(*image), 1);
    co_return image;
}
