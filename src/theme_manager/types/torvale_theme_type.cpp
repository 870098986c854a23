/*
 * Defines the Torvale palette for BrandThemeType. Keys it doesn't list, such as PrimaryText and
 * ScreenTitle, are left open and get their colour from the common palette through
 * ThemeManager::getColor.
 */
#include "theme_manager/types/torvale_theme_type.h"

namespace {
// Light colour first, then dark. LoginScreenMain and SelectedChipFg give the same colour twice, so
// they look alike in both modes; leaving one out would bring in the common colour instead.
constexpr PaletteColor kTorvaleColors[] = {
    {ColorKey::PrimaryColor, 0xFF002383, 0xFF2A5BB8},
    {ColorKey::AccentColor, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::SubtitleColor, 0xFFFFFFFF, 0xFFCFD8DC},
    {ColorKey::SecondaryColor, 0xFF0023A3, 0xFF3A78C8},
    {ColorKey::SelectedChip, 0xFF002383, 0xFF3A78C8},
    {ColorKey::SelectedIssueTablet, 0xFFE2EBF4, 0xFF452720},
    {ColorKey::LanguageRaw, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::BlueLink, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::FirstStatusCategoryBackground, 0xFFE7F0FE, 0xFF152850},
    {ColorKey::SecondStatusCategoryBackground, 0xFFDBFDEF, 0xFF133C2B},
    {ColorKey::FirstStatusCategoryForeground, 0xFF154AC0, 0xFF82B1FF},
    {ColorKey::SecondStatusCategoryForeground, 0xFF2C6248, 0xFF69DCA0},
    {ColorKey::ThirdStatusCategoryForeground, 0xFF182642, 0xFFC8D2E6},
    {ColorKey::SelectedTab, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::UnselectedTab, 0xFFFFFFFF, 0xFFCFD8DC},
    {ColorKey::IssueListCounter, 0xFF002383, 0xFF3A78C8},
    {ColorKey::IssueListCounterText, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::LoginScreenMain, 0xFF8A9A9D, 0xFF8A9A9D},
    {ColorKey::ShowHomeBottomSheetIconOut, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::ManageAccountsItem, 0xFF002383, 0xFF3A78C8},
    {ColorKey::DarkMain, 0xFF00235E, 0xFF001A3D},
    {ColorKey::SplashBg, 0xFF002383, 0xFF3A78C8},
    {ColorKey::ShadowBlue, 0xFF002383, 0xFF3A78C8},
    {ColorKey::LightOrange, 0xFFFFE2AE, 0xFFFF9800},
    {ColorKey::SelectedChipFg, 0xFF8A9A9D, 0xFF8A9A9D},
};
} // namespace

TorvaleThemeType::TorvaleThemeType()
    : BrandThemeType({kTorvaleColors, {}, {std::nullopt, 0xFF65CFF6}})
{
}

TorvaleThemeType &TorvaleThemeType::instance()
{
    static TorvaleThemeType theme;
    return theme;
}
