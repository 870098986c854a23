/*
 * Defines the Zephra palette and passes it to BrandThemeType with two fully filled colour pairs.
 * The single instance is built on first use and shared by later callers.
 */
#include "theme_manager/types/zephra_theme_type.h"

namespace {
// Light colour first, then dark. BlueLink has no light colour, so ThemeManager returns the common
// 0xFF2196F3 in light mode and 0xFF7B9AFF from here in dark mode.
constexpr PaletteColor kZephraColors[] = {
    {ColorKey::PrimaryColor, 0xFF828182, 0xFFD0D0D0},
    {ColorKey::AccentColor, 0xFF071B67, 0xFF7B9AFF},
    {ColorKey::SubtitleColor, 0xFF6B778D, 0xFFCFD8DC},
    {ColorKey::SecondaryColor, 0xFFFFA500, 0xFFFFB74D},
    {ColorKey::SelectedChip, 0xFFE3E8F7, 0xFF1A2F5A},
    {ColorKey::SelectedIssueTablet, 0xFFE3E8F7, 0xFF1A2F5A},
    {ColorKey::LanguageRaw, 0xFF071B67, 0xFF7B9AFF},
    {ColorKey::BlueLink, std::nullopt, 0xFF7B9AFF},
    {ColorKey::FirstStatusCategoryBackground, 0xFFE7ECFA, 0xFF12234B},
    {ColorKey::SecondStatusCategoryBackground, 0xFFDBFDEF, 0xFF133C2B},
    {ColorKey::FirstStatusCategoryForeground, 0xFF071B67, 0xFF7B9AFF},
    {ColorKey::SecondStatusCategoryForeground, 0xFF2C6248, 0xFF69DCA0},
    {ColorKey::ThirdStatusCategoryForeground, 0xFF182642, 0xFFC8D2E6},
    {ColorKey::SelectedTab, 0xFF071B67, 0xFF7B9AFF},
    {ColorKey::UnselectedTab, 0xFF6B778D, 0xFFCFD8DC},
    {ColorKey::IssueListCounter, 0xFFE3E8F7, 0xFF1A2F5A},
    {ColorKey::IssueListCounterText, 0xFF071B67, 0xFF7B9AFF},
    {ColorKey::LoginScreenMain, 0xFF071B67, 0xFF7B9AFF},
    {ColorKey::ShowHomeBottomSheetIconOut, 0xFF071B67, 0xFF7B9AFF},
    {ColorKey::ManageAccountsItem, 0xFFE3E8F7, 0xFF1A2F5A},
    {ColorKey::DarkMain, 0xFF071B67, 0xFF5B7FE8},
    {ColorKey::SplashBg, 0xFF071B67, 0xFF2D4B8C},
    {ColorKey::ShadowBlue, 0xFFE3E8F7, 0xFF1A2F5A},
    {ColorKey::LightOrange, 0xFFFFE2AE, 0xFFFF9800},
    {ColorKey::SelectedChipFg, 0xFF071B67, 0xFF7B9AFF},
};
} // namespace

ZephraThemeType::ZephraThemeType()
    : BrandThemeType({kZephraColors, {0xFFFFFFFF, 0xFF071B67}, {0xFFFFFFFF, 0xFF5B7FE8}})
{
}

ZephraThemeType &ZephraThemeType::instance()
{
    static ZephraThemeType theme;
    return theme;
}
