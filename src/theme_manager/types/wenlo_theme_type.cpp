#include "theme_manager/types/wenlo_theme_type.h"

WenloThemeType &WenloThemeType::instance()
{
    static WenloThemeType theme;
    return theme;
}

std::optional<QRgb> WenloThemeType::brandColor(ColorKey key, ThemeType mode) const
{
    switch (key) {
    case ColorKey::PrimaryColor:
        return byMode(mode, 0xFFFF6600, 0xFFFF7A1A);
    case ColorKey::AccentColor:
        return byMode(mode, 0xFF263238, 0xFFFFFFFF);
    case ColorKey::SubtitleColor:
        return byMode(mode, 0xFFFFFFFF, 0xFFCFD8DC);
    case ColorKey::SecondaryColor:
        return byMode(mode, 0xFF1565C0, 0xFF64B5F6);
    case ColorKey::SelectedChip:
        return byMode(mode, 0xFFFF6600, 0xFFFF8F33);
    case ColorKey::SelectedIssueTablet:
        return byMode(mode, 0xFFFFF1E6, 0xFF4A2A1A);
    case ColorKey::LanguageRaw:
        return byMode(mode, 0xFF263238, 0xFFFFFFFF);
    case ColorKey::BlueLink:
        return byMode(mode, 0xFFFF8A3D, 0xFFFF9D62);
    case ColorKey::FirstStatusCategoryBackground:
        return byMode(mode, 0xFFFFF3E8, 0xFF3A2214);
    case ColorKey::SecondStatusCategoryBackground:
        return byMode(mode, 0xFFFFF7F0, 0xFF31271A);
    case ColorKey::FirstStatusCategoryForeground:
        return byMode(mode, 0xFFCC5200, 0xFFFFB680);
    case ColorKey::SecondStatusCategoryForeground:
        return byMode(mode, 0xFF8A3D00, 0xFFFFC799);
    case ColorKey::ThirdStatusCategoryForeground:
        return byMode(mode, 0xFF5C2A00, 0xFFFFE0CC);
    case ColorKey::SelectedTab:
        return byMode(mode, 0xFF263238, 0xFFFFFFFF);
    case ColorKey::UnselectedTab:
        return byMode(mode, 0xFFFFFFFF, 0xFFCFD8DC);
    case ColorKey::IssueListCounter:
        return byMode(mode, 0xFFFF6600, 0xFFFF8F33);
    case ColorKey::IssueListCounterText:
        return byMode(mode, 0xFF263238, 0xFFFFFFFF);
    case ColorKey::LoginScreenMain:
        return byMode(mode, 0xFF263238, 0xFFE0E0E0);
    case ColorKey::ShowHomeBottomSheetIconOut:
        return byMode(mode, 0xFF263238, 0xFFFFFFFF);
    case ColorKey::ManageAccountsItem:
        return byMode(mode, 0xFFFF6600, 0xFFFF8F33);
    case ColorKey::DarkMain:
        return byMode(mode, 0xFF101112, 0xFF121212);
    case ColorKey::SplashBg:
        return byMode(mode, 0xFFFF6600, 0xFFFF8F33);
    case ColorKey::ShadowBlue:
        return byMode(mode, 0xFFFF6600, 0xFFFF8F33);
    case ColorKey::LightOrange:
        return byMode(mode, 0xFFFFD1B3, 0xFFFF8A3D);
    case ColorKey::SelectedChipFg:
        return byMode(mode, 0xFF263238, 0xFFFFFFFF);
    default:
        return std::nullopt;
    }
}

SwitchColors WenloThemeType::switchColors(ThemeType mode) const
{
    SwitchColors colors = BrandThemeType::switchColors(mode);
    colors.trackOn = QColor::fromRgba(*getColorForKey(ColorKey::AccentColor, mode));
    return colors;
}
