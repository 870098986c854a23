/*
 * Lists the colour keys and gives their names. Both rest on ColorKey counting up from 0 without
 * gaps, so that a key's numeric value is also its index.
 */
#include "theme_manager/color_key.h"

namespace {
// Position is the only link to ColorKey: AccentColor has the value 1 and finds the second string.
// A key that is added or moved needs the same change here. Too many strings do not compile, but
// too few do, and leave null pointers at the end.
constexpr std::array<const char *, kColorKeyCount> kNames = {
    "PrimaryColor",
    "AccentColor",
    "SubtitleColor",
    "SecondaryColor",
    "RedColor",
    "SelectedChip",
    "UnselectedChip",
    "Background",
    "PausedSla",
    "Placehodler",
    "PrimaryText",
    "SelectedIssueTablet",
    "GrayText",
    "LanguageRaw",
    "LightGrayText",
    "SecondaryText",
    "ErrorText",
    "AttachmentVideoBackground",
    "BreachedSla",
    "BreachedSlaText",
    "SlaAccepted",
    "BlueLink",
    "FirstStatusCategoryBackground",
    "SecondStatusCategoryBackground",
    "ThirdStatusCategoryBackground",
    "FirstStatusCategoryForeground",
    "SecondStatusCategoryForeground",
    "ThirdStatusCategoryForeground",
    "SelectedTab",
    "UnselectedTab",
    "DashboardTitle",
    "IssueListCounter",
    "IssueListCounterText",
    "LoginScreenMain",
    "ShowHomeBottomSheetIconOut",
    "ShowHomeBottomSheetIconIn",
    "ManageAccountsItem",
    "YellowColor",
    "DarkMain",
    "BottomSheetBackground",
    "ActionsGray",
    "SplashBg",
    "Hint",
    "SubtaskBg",
    "ShadowBlue",
    "ShadowGrey",
    "LightOrange",
    "ScreenTitle",
    "TextFieldBackground",
    "AnnouncementsSectionBg",
    "Shadow",
    "ShimmerHighlight",
    "ShimmerBase",
    "ShimmerBg",
    "TableBorder",
    "TempoHolidayCard",
    "SelectedChipFg",
};

constexpr std::array<ColorKey, kColorKeyCount> makeKeys()
{
    std::array<ColorKey, kColorKeyCount> keys{};
    for (int i = 0; i < kColorKeyCount; ++i)
        keys[i] = static_cast<ColorKey>(i);
    return keys;
}
} // namespace

// The array is static, so the reference stays valid for the whole run.
const std::array<ColorKey, kColorKeyCount> &allColorKeys()
{
    static constexpr auto keys = makeKeys();
    return keys;
}

// The index is not checked, so the key must be a declared one; a cast from 57 would read past the
// end.
QString colorKeyName(ColorKey key)
{
    return QString::fromLatin1(kNames[static_cast<int>(key)]);
}
