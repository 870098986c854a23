/*
 * Defines the Mervane palette and hands it to BrandThemeType, which does the lookups. Keys without
 * a row are left to the common palette, so Background still becomes 0xFF121212 in dark mode.
 */
#include "theme_manager/types/mervane_theme_type.h"

namespace {
// Light colour first, then dark. The five status category rows repeat the common values, so a
// change to the common palette won't reach them here. ThirdStatusCategoryBackground has no row and
// does follow it.
constexpr PaletteColor kMervaneColors[] = {
    {ColorKey::PrimaryColor, 0xFFF15B40, 0xFFF87E67},
    {ColorKey::AccentColor, 0xFF37474F, 0xFF65CFF6},
    {ColorKey::SubtitleColor, 0xFF6B778D, 0xFFCFD8DC},
    {ColorKey::SecondaryColor, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::SelectedChip, 0xFFFAE6E1, 0xFFE67E22},
    {ColorKey::SelectedIssueTablet, 0xFFE2EBF4, 0xFF452720},
    {ColorKey::LanguageRaw, 0xFF37474F, 0xFF65CFF6},
    {ColorKey::BlueLink, 0xFF40C0F1, 0xFF65CFF6},
    {ColorKey::FirstStatusCategoryBackground, 0xFFE7F0FE, 0xFF152850},
    {ColorKey::SecondStatusCategoryBackground, 0xFFDBFDEF, 0xFF133C2B},
    {ColorKey::FirstStatusCategoryForeground, 0xFF154AC0, 0xFF82B1FF},
    {ColorKey::SecondStatusCategoryForeground, 0xFF2C6248, 0xFF69DCA0},
    {ColorKey::ThirdStatusCategoryForeground, 0xFF182642, 0xFFC8D2E6},
    {ColorKey::SelectedTab, 0xFF37474F, 0xFF65CFF6},
    {ColorKey::UnselectedTab, 0xFF6B778D, 0xFFCFD8DC},
    {ColorKey::IssueListCounter, 0xFFFAE6E1, 0xFFE67E22},
    {ColorKey::IssueListCounterText, 0xFF37474F, 0xFF65CFF6},
    {ColorKey::LoginScreenMain, 0xFF37474F, 0xFF37474F},
    {ColorKey::ShowHomeBottomSheetIconOut, 0xFF37474F, 0xFF65CFF6},
    {ColorKey::ManageAccountsItem, 0xFFFAE6E1, 0xFFE67E22},
    {ColorKey::DarkMain, 0xFFB0412E, 0xFFE05941},
    {ColorKey::SplashBg, 0xFF40C0F1, 0xFFBD3C1E},
    {ColorKey::ShadowBlue, 0xFFFAE6E1, 0xFFE67E22},
    {ColorKey::LightOrange, 0xFFFFE2AE, 0xFFFF9800},
    {ColorKey::SelectedChipFg, 0xFF37474F, 0xFF37474F},
};
} // namespace

MervaneThemeType::MervaneThemeType()
    : BrandThemeType({kMervaneColors, {}, {std::nullopt, 0xFF65CFF6}})
{
}

MervaneThemeType &MervaneThemeType::instance()
{
    static MervaneThemeType theme;
    return theme;
}
