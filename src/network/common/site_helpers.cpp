#include "network/common/site_helpers.h"

#include "config_manager/brand_settings.h"
#include "network/app_service/logger/log_redaction.h"

#include <QDebug>
#include <QUrl>
#include <QUrlQuery>

const QString &SiteHelpers::cloudSiteDomain()
{
    static const QString domain = QStringLiteral(".atlassian.net");
    return domain;
}

QString SiteHelpers::hostOf(const QString &url)
{
    const QString text = url.trimmed();
    QUrl parsed(text, QUrl::StrictMode);
    // A typed address without a scheme reads as a path.
    if (parsed.host().isEmpty())
        parsed = QUrl(QStringLiteral("https://") + text, QUrl::StrictMode);
    return parsed.isValid() ? parsed.host().toLower() : QString();
}

bool SiteHelpers::isCloud(const std::optional<QString> &url)
{
    if (!url)
        return false;
    const QString host = hostOf(*url);
    if (host.isEmpty())
        return false;
    const QStringList suffixes =
        BrandSettings::value("CLOUD_HOST_SUFFIXES", ".atlassian.net").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &given : suffixes) {
        QString suffix = given.trimmed().toLower();
        if (suffix.startsWith(QLatin1Char('.')))
            suffix.remove(0, 1);
        if (!suffix.isEmpty() && (host == suffix || host.endsWith(QLatin1Char('.') + suffix)))
            return true;
    }
    return false;
}

QString SiteHelpers::getImageUrl(const std::optional<QString> &url)
{
    if (!url || url->contains(QLatin1Char('"')))
        return {};
    QString result = *url;
    // A URL made a PNG once stays as it is: callers and the image loader may both ask.
    if (QUrlQuery(QUrl(result).query()).queryItemValue(QStringLiteral("format")) == u"png")
        return result;
    const bool hasQuery = result.contains(QLatin1Char('?'));
    if (result.contains(QLatin1String(".svg"))) {
        if (!hasQuery)
            return result + QStringLiteral("?format=png");
        return result.replace(QLatin1String(".svg"), QLatin1String(".png"));
    }
    if (result.contains(QLatin1String(".png")))
        return result;
    return result + (hasQuery ? QStringLiteral("&format=png") : QStringLiteral("?format=png"));
}

QString SiteHelpers::checkApiError(const QString &errorText, const QStringList &secrets)
{
    // A failure's text may hold a whole answer, the request's own credentials
    // echoed in it too: hidden secrets, capped length.
    qDebug().noquote() << LogRedaction::capped(LogRedaction::masked(LogRedaction::text(errorText), secrets));
    if (isConnectionError(errorText))
        return connectionErrorText();
    if (errorText.contains(QLatin1String("401")))
        return QStringLiteral("Error, Unauthorized client");
    if (errorText.contains(QLatin1String("400")))
        return QStringLiteral("Error, Bad request");
    return QStringLiteral("Error, Try Again");
}

QString SiteHelpers::connectionErrorText()
{
    return QStringLiteral("Connection Error");
}

bool SiteHelpers::isConnectionError(const QString &errorText)
{
    return errorText.contains(QLatin1String("SocketException")) || errorText.contains(QLatin1String("HandshakeException"));
}
