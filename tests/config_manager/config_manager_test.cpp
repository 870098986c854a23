/*
 * Pins down how a flavor name is parsed and which settings each flavor yields. Names go through
 * FlavorType::fromStringToEnum, and unknown ones end up as trelliq. Settings are read through a
 * ConfigManager by setting the flavor first and then asking for the config. Two tables drive most
 * of the checks, so a new flavor needs a row in both.
 */
#include "config_manager/config_manager.h"
#include "config_manager/config_types.h"

#include <gtest/gtest.h>

namespace {

struct FlavorCase
{
    const char *text;
    FlavorType::Value expected;
};

class FlavorParsing : public ::testing::TestWithParam<FlavorCase>
{
};

// The text is compared as it stands, with no trimming or case folding: Talpen, DESKTOP and a
// leading space all give trelliq. Bad input therefore looks the same as the main brand and reports
// no error.
TEST_P(FlavorParsing, MatchesExactlyAndCaseSensitively)
{
    EXPECT_EQ(FlavorType::fromStringToEnum(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FlavorParsing,
                         ::testing::Values(FlavorCase{"talpen", FlavorType::talpen},
                                           FlavorCase{"brisel", FlavorType::brisel},
                                           FlavorCase{"desktop", FlavorType::desktop},
                                           FlavorCase{"mervane", FlavorType::mervane},
                                           FlavorCase{"torvale", FlavorType::torvale},
                                           FlavorCase{"wenlo", FlavorType::wenlo},
                                           FlavorCase{"zephra", FlavorType::zephra},
                                           FlavorCase{"trelliq", FlavorType::trelliq},
                                           FlavorCase{"Talpen", FlavorType::trelliq},
                                           FlavorCase{"DESKTOP", FlavorType::trelliq},
                                           FlavorCase{" talpen", FlavorType::trelliq},
                                           FlavorCase{"", FlavorType::trelliq},
                                           FlavorCase{"unknown", FlavorType::trelliq}));

TEST(FlavorType, TextFormAndPositions)
{
    // The text form carries the type name in front, so it differs from the bare names used in the
    // parsing table.
    EXPECT_EQ(FlavorType(FlavorType::talpen).toString(), QStringLiteral("FlavorType.talpen"));
    // Positions follow the order of the values, so inserting or moving one shifts those after it.
    EXPECT_EQ(FlavorType(FlavorType::zephra).position(), 7);
    EXPECT_EQ(FlavorType(FlavorType::brisel).position(), 1);
    EXPECT_EQ(toString(LoginType::SSO), QStringLiteral("LoginType.SSO"));
}

// Uses a manager of its own, so no flavor set by one case carries over to another. The config is
// returned by value and outlives that manager.
ConfigModel configOf(FlavorType flavor)
{
    ConfigManager manager;
    manager.setFlavor(flavor);
    return manager.getConfig();
}

struct BrandCase
{
    FlavorType::Value flavor;
    const char *appName;
    const char *servlet;
    LoginType login;
    const char *language;
    // One flag stands for both showTempo and showAssets, which agree in every row; a brand with
    // only one of them would need two fields here.
    bool tempoAndAssets;
    bool urlEditable;
    const char *brandKey;
    const char *signature;
    bool humanDates;
    bool clock24;
    // Says only whether a fixed server address is set, not which one.
    bool fixedUrl;
};

class BrandRecords : public ::testing::TestWithParam<BrandCase>
{
};

// The expected texts are compared exactly. The three checks at the end have no column in the
// table, because they hold for all brands alike.
TEST_P(BrandRecords, HoldTheBrandValues)
{
    const BrandCase &c = GetParam();
    const ConfigModel config = configOf(c.flavor);
    EXPECT_EQ(config.appName, QString::fromUtf8(c.appName));
    EXPECT_EQ(config.addonServletPath, QString::fromUtf8(c.servlet));
    EXPECT_EQ(config.loginType, c.login);
    EXPECT_EQ(config.defaultLanguage, QString::fromUtf8(c.language));
    EXPECT_EQ(config.showTempo, c.tempoAndAssets);
    EXPECT_EQ(config.showAssets, c.tempoAndAssets);
    EXPECT_EQ(config.serverUrlEditable, c.urlEditable);
    EXPECT_EQ(config.brandKey, QString::fromUtf8(c.brandKey));
    EXPECT_EQ(config.commentSignature, QString::fromUtf8(c.signature));
    EXPECT_EQ(config.useHumanDates, c.humanDates);
    EXPECT_EQ(config.use24HourTime, c.clock24);
    // An empty address means that the brand fixes no server.
    EXPECT_EQ(!config.fixedServerUrl.isEmpty(), c.fixedUrl);
    // The backend address must use https and end in a slash, whatever its host.
    EXPECT_TRUE(config.cloudBackendUrl.startsWith(QLatin1String("https://")));
    EXPECT_TRUE(config.cloudBackendUrl.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(config.supportEmail.contains(QLatin1Char('@')));
}

// The brands limited to SSO have a fixed address that cannot be edited, and so does mervane with
// BASIC login. talpen has a fixed address that stays editable, and is the one row with 24-hour
// time and without human dates. desktop is the one row without Tempo and Assets.
INSTANTIATE_TEST_SUITE_P(
    Table, BrandRecords,
    ::testing::Values(
        BrandCase{FlavorType::trelliq, "Trelliq", "/plugins/servlet/trelliq/", LoginType::BOTH, "en", true, true,
                  "trelliq", "Sent from Trelliq", true, false, false},
        // brisel shares the main brand's record.
        BrandCase{FlavorType::brisel, "Trelliq", "/plugins/servlet/trelliq/", LoginType::BOTH, "en", true, true,
                  "trelliq", "Sent from Trelliq", true, false, false},
        BrandCase{FlavorType::desktop, "Dovrel", "/plugins/servlet/dovrel/", LoginType::BASIC, "en", false, true,
                  "trelliq_desktop", "Sent from Dovrel", true, false, false},
        BrandCase{FlavorType::talpen, "Talpen Mobile", "/plugins/servlet/trelliqb/", LoginType::BASIC, "lv", true,
                  true, "Talpen", "Sent from Trelliq", false, true, true},
        BrandCase{FlavorType::mervane, "Mervane Help", "/plugins/servlet/trelliqb/", LoginType::BASIC, "en", true,
                  false, "mervane", "Sent from Trelliq", true, false, true},
        BrandCase{FlavorType::torvale, "Torvale Operation", "/plugins/servlet/trelliqb/", LoginType::SSO, "en", true,
                  false, "torvale", "", true, false, true},
        BrandCase{FlavorType::wenlo, "Wenlo Jira Mobile", "/plugins/servlet/trelliqb/", LoginType::SSO, "en", true,
                  false, "wenlo", "", true, false, true},
        BrandCase{FlavorType::zephra, " Zephra", "/plugins/servlet/trelliqb/", LoginType::SSO, "en", true, false,
                  "zephra", "Sent from Trelliq", true, false, true}));

// A new manager is usable before setFlavor is called and then gives the trelliq settings.
TEST(ConfigManager, StartsOnTheMainBrandAndBuildsNewRecords)
{
    ConfigManager manager;
    EXPECT_EQ(manager.flavor(), FlavorType::trelliq);
    EXPECT_EQ(manager.getConfig().brandKey, QStringLiteral("trelliq"));
    // Compares addresses and not contents: both flavors must return the very same object, so a
    // change to the trelliq record reaches brisel as well.
    EXPECT_EQ(&ConfigManager::_prepareService(FlavorType::brisel), &ConfigManager::_prepareService(FlavorType::trelliq));
}

} // namespace
