#include "theme_manager/types/zephra_theme_type.h"

ZephraThemeType &ZephraThemeType::instance()
{
    static ZephraThemeType theme;
    return theme;
}

std::optional<QRgb> ZephraThemeType::brandColor(ColorKey key, ThemeType mode) const
{
    switch (key) {
    case ColorKey::PrimaryColor:
        return byMode(mode, 0xFF828182, 0xFFD0D0D0);
    case ColorKey::AccentColor:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    case ColorKey::SubtitleColor:
        return byMode(mode, 0xFF6B778D, 0xFFCFD8DC);
    case ColorKey::SecondaryColor:
        return byMode(mode, 0xFFFFA500, 0xFFFFB74D);
    case ColorKey::SelectedChip:
        return byMode(mode, 0xFFE3E8F7, 0xFF1A2F5A);
    case ColorKey::SelectedIssueTablet:
        return byMode(mode, 0xFFE3E8F7, 0xFF1A2F5A);
    case ColorKey::LanguageRaw:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    case ColorKey::BlueLink:
        return darkOnly(mode, 0xFF7B9AFF);
    case ColorKey::FirstStatusCategoryBackground:
        return byMode(mode, 0xFFE7ECFA, 0xFF12234B);
    case ColorKey::SecondStatusCategoryBackground:
        return byMode(mode, 0xFFDBFDEF, 0xFF133C2B);
    case ColorKey::FirstStatusCategoryForeground:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    case ColorKey::SecondStatusCategoryForeground:
        return byMode(mode, 0xFF2C6248, 0xFF69DCA0);
    case ColorKey::ThirdStatusCategoryForeground:
        return byMode(mode, 0xFF182642, 0xFFC8D2E6);
    case ColorKey::SelectedTab:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    case ColorKey::UnselectedTab:
        return byMode(mode, 0xFF6B778D, 0xFFCFD8DC);
    case ColorKey::IssueListCounter:
        return byMode(mode, 0xFFE3E8F7, 0xFF1A2F5A);
    case ColorKey::IssueListCounterText:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    case ColorKey::LoginScreenMain:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    case ColorKey::ShowHomeBottomSheetIconOut:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    case ColorKey::ManageAccountsItem:
        return byMode(mode, 0xFFE3E8F7, 0xFF1A2F5A);
    case ColorKey::DarkMain:
        return byMode(mode, 0xFF071B67, 0xFF5B7FE8);
    case ColorKey::SplashBg:
        return byMode(mode, 0xFF071B67, 0xFF2D4B8C);
    case ColorKey::ShadowBlue:
        return byMode(mode, 0xFFE3E8F7, 0xFF1A2F5A);
    case ColorKey::LightOrange:
        return byMode(mode, 0xFFFFE2AE, 0xFFFF9800);
    case ColorKey::SelectedChipFg:
        return byMode(mode, 0xFF071B67, 0xFF7B9AFF);
    default:
        return std::nullopt;
    }
}

SwitchColors ZephraThemeType::switchColors(ThemeType mode) const
{
    SwitchColors colors = BrandThemeType::switchColors(mode);
    colors.thumbOn = QColor::fromRgba(0xFFFFFFFF);
    colors.trackOn = QColor::fromRgba(mode == ThemeType::DarkMode ? 0xFF5B7FE8 : 0xFF071B67);
    return colors;
}
