#include "screens/settings_screen/view/about/about_links.h"

#include "config_manager/brand_settings.h"

#include <QHash>

QString AboutLinks::productPoliciesPath(const QString &brandKey)
{
    static const QHash<QString, QString> paths{
        {QStringLiteral("trelliq"), QStringLiteral("/x/kaAT")},
        {QStringLiteral("mervane"), QStringLiteral("/x/OwDaBw")},
        {QStringLiteral("talpen"), QStringLiteral("/x/PwDaBw")},
    };
    return paths.value(brandKey, QStringLiteral("/x/kaAT"));
}

QList<AboutLink> AboutLinks::links(const QString &brandKey)
{
    return {
        {QStringLiteral("productPolicies"), QStringLiteral("Product Policies"), productPoliciesPath(brandKey),
         QStringLiteral("/x/Bi6VAQ")},
        {QStringLiteral("serviceLegalAgreement"), QStringLiteral("Service Legal Agreement"), QStringLiteral("/x/kKAT"),
         QStringLiteral("/x/kKAT")},
        {QStringLiteral("documentation"), QStringLiteral("Documentation"), QStringLiteral("/x/ii2VAQ"),
         QStringLiteral("/x/ii2VAQ")},
    };
}

