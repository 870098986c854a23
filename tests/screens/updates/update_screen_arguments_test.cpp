/*
 * Checks the argument map that updateScreenArguments() builds for the update screen, without
 * loading any QML. The lookup passed as the second argument decides what a test can see. The
 * parameterised cases pass one that returns the key, which shows the title that was chosen next to
 * the visibility of the two cards. The last test passes one that returns the fallback, which shows
 * the English texts with the version and the brand filled in.
 */
#include "screens/updates/update_screen_arguments.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    bool isRequired;
    bool isAppUpdate;
    bool isAddonUpdate;
    // The expected key in brackets, as keyText() returns it, not the text a user reads.
    const char *title;
};

class UpdateScreenTitle : public testing::TestWithParam<TitleCase>
{
};

// Keys shown as "[key]", so that a wrong key is seen.
QString keyText(const QString &key, const QString &)
{
    return QLatin1Char('[') + key + QLatin1Char(']');
}

TEST_P(UpdateScreenTitle, FollowsTheVariant)
{
    const TitleCase &c = GetParam();
    const QVariantMap arguments = updateScreenArguments(
        {c.isRequired, c.isAppUpdate, c.isAddonUpdate, Version(2, 4, 0, 12), Version(3, 1, 0), QStringLiteral("trelliq")},
        keyText);
    EXPECT_EQ(arguments.value(QStringLiteral("screenTitle")).toString(), QString::fromLatin1(c.title));
    EXPECT_EQ(arguments.value(QStringLiteral("appCard")).toMap().value(QStringLiteral("visible")).toBool(),
              c.isAppUpdate);
    EXPECT_EQ(arguments.value(QStringLiteral("addonCard")).toMap().value(QStringLiteral("visible")).toBool(),
              c.isAddonUpdate);
}

// The rows fix the precedence: a required update decides the title first, then an app update, then
// an add-on update. In {false, true, true} both updates are pending, yet the title is [newVersion]
// because the app goes before the add-on.
INSTANTIATE_TEST_SUITE_P(Variants, UpdateScreenTitle,
                         testing::Values(TitleCase{true, true, false, "[updateRequired]"},
                                         TitleCase{true, true, true, "[updateRequired]"},
                                         TitleCase{true, false, true, "[updateRequired]"},
                                         TitleCase{false, false, true, "[newAddOnVersion]"},
                                         TitleCase{false, true, true, "[newVersion]"}));

TEST(UpdateScreenCards, ShowVersionsWithoutBuildAndTheBrandInCapitals)
{
    // Both versions carry a build number, 12 and 5, so a subtitle that printed it, such as
    // 2.4.0+12, would fail.
    const QVariantMap arguments =
        updateScreenArguments({true, true, true, Version(2, 4, 0, 12), Version(3, 1, 0, 5), QStringLiteral("trelliq")},
                              [](const QString &, const QString &fallback) { return fallback; });
    const QVariantMap app = arguments.value(QStringLiteral("appCard")).toMap();
    EXPECT_EQ(app.value(QStringLiteral("subtitle")).toString(), QStringLiteral("New Version 2.4.0"));
    EXPECT_EQ(app.value(QStringLiteral("updateLabel")).toString(), QStringLiteral("Update"));
    const QVariantMap addon = arguments.value(QStringLiteral("addonCard")).toMap();
    EXPECT_EQ(addon.value(QStringLiteral("title")).toString(), QStringLiteral("TRELLIQ Jira Addon"));
    EXPECT_EQ(addon.value(QStringLiteral("subtitle")).toString(), QStringLiteral("New Version 3.1.0"));
    EXPECT_EQ(addon.value(QStringLiteral("warning")).toString(),
              QStringLiteral("You need to inform your Jira admin to update"));
    EXPECT_EQ(addon.value(QStringLiteral("linkText")).toString(), QStringLiteral("How to Update Trelliq Add-on?"));
    EXPECT_FALSE(addon.contains(QStringLiteral("updateLabel"))); // the add-on card has no Update button
}

} // namespace
