/*
 * Covers the shared helpers for language choice, store ids, translation and startup permissions.
 * Language goes through two steps: a stored code is picked from the saved choice or the brand's
 * default, then mapped to a locale. The other groups are independent of it and of each other, and
 * use small fakes that either answer from fixed data or log the calls made to them.
 */
#include "app_util/common_functions.h"

#include "config_manager/config_model.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/recording_runtime_permissions.h"

#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct LocaleCase
{
    const char *stored;
    const char *locale;
};

class LocaleCodes : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(LocaleCodes, MapTheStoredLanguage)
{
    EXPECT_EQ(CommonFunctions::localeCodeOf(QString::fromLatin1(GetParam().stored)),
              QString::fromLatin1(GetParam().locale));
}

// Matching is exact: "de" gives de_DE, but "DE" falls back to en_US, as do the codes without a
// mapping (ar, cs) and the empty string. Chinese is stored as "ch", not "zh".
INSTANTIATE_TEST_SUITE_P(Table, LocaleCodes,
                         testing::Values(LocaleCase{"en", "en_US"}, LocaleCase{"ch", "zh_CN"},
                                         LocaleCase{"de", "de_DE"}, LocaleCase{"fr", "fr_FR"},
                                         LocaleCase{"es", "es_ES"}, LocaleCase{"hu", "hu_HU"},
                                         LocaleCase{"lv", "lv_LV"}, LocaleCase{"pt", "pt_PT"},
                                         LocaleCase{"ru", "ru_RU"}, LocaleCase{"sv", "sv_SE"},
                                         LocaleCase{"tr", "tr_TR"}, LocaleCase{"ar", "en_US"},
                                         LocaleCase{"cs", "en_US"}, LocaleCase{"DE", "en_US"},
                                         LocaleCase{"", "en_US"}));

// Holds preferences whose brand can be swapped in the middle of a test.
class LanguageSelected : public testing::Test
{
protected:
    QString selected() { return testing_support::await(CommonFunctions::getLanguageSelected(preferences)).value(); }

    ManualClock clock{0};
    MemoryKeyValueStore keyValues;
    std::optional<ConfigModel> brand;
    // The lambda reads brand at each call, so a test can assign it after construction and the next
    // lookup sees it.
    SharedPreferenceWrapper preferences{keyValues, clock, {{}, [this] { return brand; }, {}}};
};

// The steps build on each other: nothing set, then a brand default, then a saved choice that wins
// over it.
TEST_F(LanguageSelected, TheSavedChoiceThenTheBrandsDefaultThenEnglish)
{
    EXPECT_EQ(selected(), QStringLiteral("en_US"));
    brand = ConfigModel{};
    brand->defaultLanguage = QStringLiteral("ch");
    EXPECT_EQ(selected(), QStringLiteral("zh_CN"));
    ASSERT_TRUE(testing_support::awaitDone(preferences.setLocale(QStringLiteral("sv"))));
    EXPECT_EQ(selected(), QStringLiteral("sv_SE"));
    // "ar" has no locale of its own. The result is en_US and not the brand's zh_CN, so a saved
    // choice that cannot be mapped still hides the brand's default.
    ASSERT_TRUE(testing_support::awaitDone(preferences.setLocale(QStringLiteral("ar"))));
    EXPECT_EQ(selected(), QStringLiteral("en_US"));
}

TEST(BrandStoreIds, EachCustomerBrandHasItsOwnPairAndEveryOtherKeyTheMainOne)
{
    const auto main = CommonFunctions::getBrandId(QStringLiteral("trelliq"));
    // QMap returns its keys sorted, so this order does not depend on how the pair was inserted.
    EXPECT_EQ(main.keys(), (QStringList{QStringLiteral("android"), QStringLiteral("ios")}));
    EXPECT_FALSE(main.value(QStringLiteral("android")).isEmpty());
    // Collects the pairs seen so far, so each new one is compared with all earlier ones and not
    // just with the main pair.
    QList<QMap<QString, QString>> customers;
    for (const char *key : {"Talpen", "mervane", "torvale", "wenlo", "zephra"}) {
        SCOPED_TRACE(key);
        const auto ids = CommonFunctions::getBrandId(QString::fromLatin1(key));
        EXPECT_NE(ids, main);
        EXPECT_FALSE(customers.contains(ids)) << "a pair of its own";
        customers.append(ids);
    }
    // Exact comparison: another spelling is another brand, which gets the main pair.
    for (const char *key : {"talpen", "desktop", "", "Zephra"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(CommonFunctions::getBrandId(QString::fromLatin1(key)), main);
    }
}

TEST(Translation, FallsBackWithoutAShownContextOrAText)
{
    // Knows the single key "copy" and hands back the fallback for the rest, so "Kopieren" proves
    // that the translator was really asked.
    const CommonFunctions::Translate translate = [](const QString &key, const QString &fallback) {
        return key == QLatin1String("copy") ? QStringLiteral("Kopieren") : fallback;
    };
    // One window passes through three states, not yet shown, shown and hidden again; only the
    // shown state may give a translation.
    QWindow window;
    EXPECT_EQ(CommonFunctions::getTranslation(nullptr, translate, QStringLiteral("Copy"), QStringLiteral("copy")),
              QStringLiteral("Copy"));
    EXPECT_EQ(CommonFunctions::getTranslation(&window, translate, QStringLiteral("Copy"), QStringLiteral("copy")),
              QStringLiteral("Copy"))
        << "a context not shown";
    window.show();
    EXPECT_EQ(CommonFunctions::getTranslation(&window, translate, QStringLiteral("Copy"), QStringLiteral("copy")),
              QStringLiteral("Kopieren"));
    // The window is shown here, so this fallback comes from the translator lacking the key and not
    // from the context.
    EXPECT_EQ(CommonFunctions::getTranslation(&window, translate, QStringLiteral("Paste"), QStringLiteral("paste")),
              QStringLiteral("Paste"));
    window.hide();
    EXPECT_EQ(CommonFunctions::getTranslation(&window, translate, QStringLiteral("Copy"), QStringLiteral("copy")),
              QStringLiteral("Copy"))
        << "a context no longer shown";
}

struct PermissionCase
{
    RuntimePermissions::Status storage;
    RuntimePermissions::Status notification;
    QStringList calls;
};

// Storage is requested in every case without asking for its status first. The notification status
// is read next, and a request follows only if it is Denied, so the storage answer has no influence
// on the list of calls.
TEST(MainPermissions, StorageFirstThenNotificationsOnlyWhenDenied)
{
    using Status = RuntimePermissions::Status;
    const QStringList askedOnly{QStringLiteral("request storage"), QStringLiteral("status notification")};
    const QStringList askedBoth = askedOnly + QStringList{QStringLiteral("request notification")};
    const PermissionCase cases[] = {
        {Status::Granted, Status::Granted, askedOnly},
        {Status::Granted, Status::Denied, askedBoth},
        // A refused storage does not end the requests.
        {Status::Denied, Status::Denied, askedBoth},
        {Status::Denied, Status::Granted, askedOnly},
    };
    for (const PermissionCase &c : cases) {
        // A new recorder for each row keeps calls from piling up across cases.
        testing_support::RecordingRuntimePermissions permissions;
        permissions.statuses = {{RuntimePermissions::Permission::Storage, c.storage},
                                {RuntimePermissions::Permission::Notification, c.notification}};
        ASSERT_TRUE(testing_support::awaitDone(CommonFunctions::requestMainPermissions(permissions)));
        EXPECT_EQ(permissions.calls, c.calls);
    }
}

} // namespace
