/*
 * Gathers small static helpers that keep no changing state of their own. Brand identifiers and
 * locale codes come from constant tables, with a fallback for keys not listed. Helpers that need
 * the navigator, the preferences or the permissions take them as arguments, and
 * getLanguageSelected feeds the stored language through localeCodeOf.
 */
#include "app_util/common_functions.h"

#include "config_manager/brand_settings.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include <QObject>
#include <QVariant>

#include <array>

namespace {

// One brand's row: for each of the two platforms, the name of a setting and the placeholder handed
// to BrandSettings::value with it.
struct BrandStoreKeys
{
    const char *brandKey;
    const char *androidSetting;
    const char *androidPlaceholder;
    const char *iosSetting;
    const char *iosPlaceholder;
};

// The brand owners supply the identifiers; the placeholders name no real listing.
constexpr BrandStoreKeys kMainBrandStore{"trelliq", "ANDROID_PACKAGE", "invalid.trelliq.app", "APP_STORE_ID", "0"};
constexpr std::array kBrandStores{
    BrandStoreKeys{"Talpen", "TALPEN_ANDROID_PACKAGE", "invalid.trelliq.talpen", "TALPEN_APP_STORE_ID", "0"},
    BrandStoreKeys{"mervane", "MERVANE_ANDROID_PACKAGE", "invalid.trelliq.mervane", "MERVANE_APP_STORE_ID", "0"},
    BrandStoreKeys{"torvale", "TORVALE_ANDROID_PACKAGE", "invalid.trelliq.torvale", "TORVALE_APP_STORE_ID", "0"},
    BrandStoreKeys{"wenlo", "WENLO_ANDROID_PACKAGE", "invalid.trelliq.wenlo", "WENLO_APP_STORE_ID", "0"},
    BrandStoreKeys{"zephra", "ZEPHRA_ANDROID_PACKAGE", "invalid.trelliq.zephra", "ZEPHRA_APP_STORE_ID", "0"},
};

struct LocaleCode
{
    const char *language;
    const char *locale;
};

// Codes match whole and by case: "ch" gives "zh_CN", while "de_DE" finds no row and gives "en_US".
constexpr std::array kLocaleCodes{
    LocaleCode{"en", "en_US"}, LocaleCode{"ch", "zh_CN"}, LocaleCode{"de", "de_DE"}, LocaleCode{"fr", "fr_FR"},
    LocaleCode{"es", "es_ES"}, LocaleCode{"hu", "hu_HU"}, LocaleCode{"lv", "lv_LV"}, LocaleCode{"pt", "pt_PT"},
    LocaleCode{"ru", "ru_RU"}, LocaleCode{"sv", "sv_SE"}, LocaleCode{"tr", "tr_TR"},
};

} // namespace

QMap<QString, QString> CommonFunctions::getBrandId(const QString &brandKey)
{
    // Starting from the main brand makes it the fallback: "wenlo" reads WENLO_ANDROID_PACKAGE, but
    // "Wenlo" matches no row and reads ANDROID_PACKAGE.
    BrandStoreKeys keys = kMainBrandStore;
    for (const BrandStoreKeys &brand : kBrandStores) {
        if (brandKey == QLatin1String(brand.brandKey))
            keys = brand;
    }
    return {{QStringLiteral("android"), BrandSettings::value(keys.androidSetting, keys.androidPlaceholder)},
            {QStringLiteral("ios"), BrandSettings::value(keys.iosSetting, keys.iosPlaceholder)}};
}

QString CommonFunctions::localeCodeOf(const QString &languageCode)
{
    for (const LocaleCode &code : kLocaleCodes) {
        if (languageCode == QLatin1String(code.language))
            return QLatin1String(code.locale);
    }
    return QStringLiteral("en_US");
}

QCoro::Task<QString> CommonFunctions::getLanguageSelected(SharedPreferenceWrapper &preferences)
{
    const QString stored = co_await preferences.getLocale();
    co_return localeCodeOf(stored);
}

// context must be null or a living object, as its property is read here. An object without a
// "visible" property counts as hidden. An empty translate is caught too, since calling an empty
// std::function throws.
QString CommonFunctions::getTranslation(const QObject *context, const Translate &translate, const QString &fallback,
                                        const QString &key)
{
    // A view's "visible" is false once it, or a view around it, is hidden.
    if (!context || !context->property("visible").toBool() || !translate)
        return fallback;
    return translate(key, fallback);
}

const QString CommonFunctions::simpleSettingsSheet = QStringLiteral("simpleSettings");

// The navigator is held by reference across the wait, so it must outlive the sheet.
QCoro::Task<> CommonFunctions::showSimpleSettingsBottomsheet(Navigator &navigator)
{
    SheetOptions options;
    options.showTitleBar = false;
    // The rows keep their own space at the sides.
    options.padding = 0;
    co_await navigator.showDialogOrBottomSheet(simpleSettingsSheet, {}, options);
}

// The steps run one after another: the notification status is read only once the storage request
// has completed, and the answer to that request changes nothing here.
QCoro::Task<> CommonFunctions::requestMainPermissions(RuntimePermissions &permissions)
{
    using Permission = RuntimePermissions::Permission;
    co_await permissions.request(Permission::Storage);
    const RuntimePermissions::Status notifications = co_await permissions.status(Permission::Notification);
    // Any status other than Denied skips the request, so a permission already granted is not asked
    // for again.
    if (notifications == RuntimePermissions::Status::Denied)
        co_await permissions.request(Permission::Notification);
}

QCoro::Task<bool> CommonFunctions::isHuaweiDevice()
{
    co_return false;
}

QString CommonFunctions::getCommentWithSignature(const QString &comment)
{
    return comment;
}
