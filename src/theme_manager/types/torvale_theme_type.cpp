#include "theme_manager/types/torvale_theme_type.h"

TorvaleThemeType &TorvaleThemeType::instance()
{
    static TorvaleThemeType theme;
    return theme;
}

std::optional<QRgb> TorvaleThemeType::brandColor(ColorKey key, ThemeType mode) const
{
    switch (key) {
    case ColorKey::PrimaryColor:
        return byMode(mode, 0xFF002383, 0xFF2A5BB8);
    case ColorKey::AccentColor:
        return byMode(mode, 0xFF40C0F1, 0xFF65CFF6);
    case ColorKey::SubtitleColor:
        return byMode(mode, 0xFFFFFFFF, 0xFFCFD8DC);
    case ColorKey::SecondaryColor:
        return byMode(mode, 0xFF0023A3, 0xFF3A78C8);
    case ColorKey::SelectedChip:
        return byMode(mode, 0xFF002383, 0xFF3A78C8);
    case ColorKey::SelectedIssueTablet:
        return byMode(mode, 0xFFE2EBF4, 0xFF452720);
    case ColorKey::LanguageRaw:
        return byMode(mode, 0xFF40C0F1, 0xFF65CFF6);
    case ColorKey::BlueLink:
        return byMode(mode, 0xFF40C0F1, 0xFF65CFF6);
    case ColorKey::FirstStatusCategoryBackground:
        return byMode(mode, 0xFFE7F0FE, 0xFF152850);
    case ColorKey::SecondStatusCategoryBackground:
        return byMode(mode, 0xFFDBFDEF, 0xFF133C2B);
    case ColorKey::FirstStatusCategoryForeground:
        return byMode(mode, 0xFF154AC0, 0xFF82B1FF);
    case ColorKey::SecondStatusCategoryForeground:
        return byMode(mode, 0xFF2C6248, 0xFF69DCA0);
    case ColorKey::ThirdStatusCategoryForeground:
        return byMode(mode, 0xFF182642, 0xFFC8D2E6);
    case ColorKey::SelectedTab:
        return byMode(mode, 0xFF40C0F1, 0xFF65CFF6);
    case ColorKey::UnselectedTab:
        return byMode(mode, 0xFFFFFFFF, 0xFFCFD8DC);
    case ColorKey::IssueListCounter:
        return byMode(mode, 0xFF002383, 0xFF3A78C8);
    case ColorKey::IssueListCounterText:
        return byMode(mode, 0xFF40C0F1, 0xFF65CFF6);
    case ColorKey::LoginScreenMain:
        return byMode(mode, 0xFF8A9A9D, 0xFF8A9A9D);
    case ColorKey::ShowHomeBottomSheetIconOut:
        return byMode(mode, 0xFF40C0F1, 0xFF65CFF6);
    case ColorKey::ManageAccountsItem:
        return byMode(mode, 0xFF002383, 0xFF3A78C8);
    case ColorKey::DarkMain:
        return byMode(mode, 0xFF00235E, 0xFF001A3D);
    case ColorKey::SplashBg:
        return byMode(mode, 0xFF002383, 0xFF3A78C8);
    case ColorKey::ShadowBlue:
        return byMode(mode, 0xFF002383, 0xFF3A78C8);
    case ColorKey::LightOrange:
        return byMode(mode, 0xFFFFE2AE, 0xFFFF9800);
    case ColorKey::SelectedChipFg:
        return byMode(mode, 0xFF8A9A9D, 0xFF8A9A9D);
    default:
        return std::nullopt;
    }
}

SwitchColors TorvaleThemeType::switchColors(ThemeType mode) const
{
    SwitchColors colors = BrandThemeType::switchColors(mode);
    if (mode == ThemeType::DarkMode)
        colors.trackOn = QColor::fromRgba(0xFF65CFF6);
    return colors;
}
