#include "network/common/auth_headers.h"

HeaderMap AuthHeaders::createAuthHeader(const std::optional<ApiAccount> &account)
{
    if (!account)
        return {};
    const QString name = account->authenticationType == QLatin1String("Cookie") ? QStringLiteral("cookie")
                                                                                 : QStringLiteral("authorization");
    return HeaderMap{{name, account->authentication}};
}

QString AuthHeaders::buildBasicWithEncodedString(const QString &credentials)
{
    return QStringLiteral("Basic ") + encodeStringBase64(credentials);
}

QString AuthHeaders::encodeStringBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}
