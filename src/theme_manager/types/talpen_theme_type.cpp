/*
 * Defines the Talpen palette and hands it to BrandThemeType without further colours.
 * SelectedChipFg has no row here nor in the common palette, so ThemeManager ends up with the
 * default pair, 0xFF4C6166 and 0xFF90CAF9.
 */
#include "theme_manager/types/talpen_theme_type.h"

namespace {
// An empty optional leaves just one mode open: BlueLink falls back to the common 0xFF2196F3 in
// light mode, but has its own dark colour. DarkMain, SplashBg, ShadowBlue and LightOrange repeat
// the common values, so they must be edited here too if both are to stay equal.
constexpr PaletteColor kTalpenColors[] = {
    {ColorKey::PrimaryColor, 0xFF828182, 0xFFD0D0D0},
    {ColorKey::AccentColor, 0xFF2F81BB, 0xFF2F81BB},
    {ColorKey::SubtitleColor, 0xFF6B778D, 0xFFCFD8DC},
    {ColorKey::SecondaryColor, 0xFFFFA500, 0xFFFFB74D},
    {ColorKey::SelectedChip, 0xFFE0ECF5, 0xFF1E3A5F},
    {ColorKey::SelectedIssueTablet, 0xFFE2EBF4, 0xFF1E3A5F},
    {ColorKey::LanguageRaw, 0xFF2F81BB, 0xFF2F81BB},
    {ColorKey::BlueLink, std::nullopt, 0xFF90CAF9},
    {ColorKey::FirstStatusCategoryBackground, 0xFFE7F0FE, 0xFF152850},
    {ColorKey::SecondStatusCategoryBackground, 0xFFDBFDEF, 0xFF133C2B},
    {ColorKey::FirstStatusCategoryForeground, 0xFF154AC0, 0xFF82B1FF},
    {ColorKey::SecondStatusCategoryForeground, 0xFF2C6248, 0xFF69DCA0},
    {ColorKey::ThirdStatusCategoryForeground, 0xFF182642, 0xFFC8D2E6},
    {ColorKey::SelectedTab, 0xFF2F81BB, 0xFF2F81BB},
    {ColorKey::UnselectedTab, 0xFF6B778D, 0xFFCFD8DC},
    {ColorKey::IssueListCounter, 0xFFE0ECF5, 0xFF1E3A5F},
    {ColorKey::IssueListCounterText, 0xFF2F81BB, 0xFF2F81BB},
    {ColorKey::LoginScreenMain, 0xFF2F81BB, 0xFF2F81BB},
    {ColorKey::ShowHomeBottomSheetIconOut, 0xFF2F81BB, 0xFF2F81BB},
    {ColorKey::ManageAccountsItem, 0xFFE0ECF5, 0xFF1E3A5F},
    {ColorKey::DarkMain, 0xFF1B5494, 0xFF3A78C8},
    {ColorKey::SplashBg, 0xFF1A5495, 0xFF2864AA},
    {ColorKey::ShadowBlue, 0xFFE0ECF5, 0xFF1E3A5F},
    {ColorKey::LightOrange, 0xFFFFE2AE, 0xFFFFCC80},
};
} // namespace

TalpenThemeType::TalpenThemeType()
    : BrandThemeType({kTalpenColors, {}, {}})
{
}

TalpenThemeType &TalpenThemeType::instance()
{
    static TalpenThemeType theme;
    return theme;
}
