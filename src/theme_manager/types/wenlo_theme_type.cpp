/*
 * Defines the Wenlo palette and passes it to BrandThemeType with two further colour pairs. The
 * status category colours are the brand's own, except ThirdStatusCategoryBackground, which is left
 * to the common palette.
 */
#include "theme_manager/types/wenlo_theme_type.h"

namespace {
// Light colour first, then dark. Because the third status background stays common, its brand
// foreground 0xFF5C2A00 is drawn for use with 0xFFEFF0F2 in light mode; check the two together
// when changing either.
constexpr PaletteColor kWenloColors[] = {
    {ColorKey::PrimaryColor, 0xFFFF6600, 0xFFFF7A1A},
    {ColorKey::AccentColor, 0xFF263238, 0xFFFFFFFF},
    {ColorKey::SubtitleColor, 0xFFFFFFFF, 0xFFCFD8DC},
    {ColorKey::SecondaryColor, 0xFF1565C0, 0xFF64B5F6},
    {ColorKey::SelectedChip, 0xFFFF6600, 0xFFFF8F33},
    {ColorKey::SelectedIssueTablet, 0xFFFFF1E6, 0xFF4A2A1A},
    {ColorKey::LanguageRaw, 0xFF263238, 0xFFFFFFFF},
    {ColorKey::BlueLink, 0xFFFF8A3D, 0xFFFF9D62},
    {ColorKey::FirstStatusCategoryBackground, 0xFFFFF3E8, 0xFF3A2214},
    {ColorKey::SecondStatusCategoryBackground, 0xFFFFF7F0, 0xFF31271A},
    {ColorKey::FirstStatusCategoryForeground, 0xFFCC5200, 0xFFFFB680},
    {ColorKey::SecondStatusCategoryForeground, 0xFF8A3D00, 0xFFFFC799},
    {ColorKey::ThirdStatusCategoryForeground, 0xFF5C2A00, 0xFFFFE0CC},
    {ColorKey::SelectedTab, 0xFF263238, 0xFFFFFFFF},
    {ColorKey::UnselectedTab, 0xFFFFFFFF, 0xFFCFD8DC},
    {ColorKey::IssueListCounter, 0xFFFF6600, 0xFFFF8F33},
    {ColorKey::IssueListCounterText, 0xFF263238, 0xFFFFFFFF},
    {ColorKey::LoginScreenMain, 0xFF263238, 0xFFE0E0E0},
    {ColorKey::ShowHomeBottomSheetIconOut, 0xFF263238, 0xFFFFFFFF},
    {ColorKey::ManageAccountsItem, 0xFFFF6600, 0xFFFF8F33},
    {ColorKey::DarkMain, 0xFF101112, 0xFF121212},
    {ColorKey::SplashBg, 0xFFFF6600, 0xFFFF8F33},
    {ColorKey::ShadowBlue, 0xFFFF6600, 0xFFFF8F33},
    {ColorKey::LightOrange, 0xFFFFD1B3, 0xFFFF8A3D},
    {ColorKey::SelectedChipFg, 0xFF263238, 0xFFFFFFFF},
};
} // namespace

WenloThemeType::WenloThemeType()
    : BrandThemeType({kWenloColors, {std::nullopt, 0xFF263238}, {std::nullopt, 0xFFFFFFFF}})
{
}

WenloThemeType &WenloThemeType::instance()
{
    static WenloThemeType theme;
    return theme;
}
