#include "theme_manager/types/mervane_theme_type.h"

MervaneThemeType &MervaneThemeType::instance()
{
    static MervaneThemeType theme;
    return theme;
}

std::optional<QRgb> MervaneThemeType::brandColor(ColorKey key, ThemeType mode) const
{
    switch (key) {
    case ColorKey::PrimaryColor:
        return byMode(mode, 0xFFF15B40, 0xFFF87E67);
    case ColorKey::AccentColor:
        return byMode(mode, 0xFF37474F, 0xFF65CFF6);
    case ColorKey::SubtitleColor:
        return byMode(mode, 0xFF6B778D, 0xFFCFD8DC);
    case ColorKey::SecondaryColor:
        return byMode(mode, 0xFF40C0F1, 0xFF65CFF6);
    case ColorKey::SelectedChip:
        return byMode(mode, 0xFFFAE6E1, 0xFFE67E22);
    case ColorKey::SelectedIssueTablet:
        return byMode(mode, 0xFFE2EBF4, 0xFF452720);
    case ColorKey::LanguageRaw:
        return byMode(mode, 0xFF37474F, 0xFF65CFF6);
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
        return byMode(mode, 0xFF37474F, 0xFF65CFF6);
    case ColorKey::UnselectedTab:
        return byMode(mode, 0xFF6B778D, 0xFFCFD8DC);
    case ColorKey::IssueListCounter:
        return byMode(mode, 0xFFFAE6E1, 0xFFE67E22);
    case ColorKey::IssueListCounterText:
        return byMode(mode, 0xFF37474F, 0xFF65CFF6);
    case ColorKey::LoginScreenMain:
        return byMode(mode, 0xFF37474F, 0xFF37474F);
    case ColorKey::ShowHomeBottomSheetIconOut:
        return byMode(mode, 0xFF37474F, 0xFF65CFF6);
    case ColorKey::ManageAccountsItem:
        return byMode(mode, 0xFFFAE6E1, 0xFFE67E22);
    case ColorKey::DarkMain:
        return byMode(mode, 0xFFB0412E, 0xFFE05941);
    case ColorKey::SplashBg:
        return byMode(mode, 0xFF40C0F1, 0xFFBD3C1E);
    case ColorKey::ShadowBlue:
        return byMode(mode, 0xFFFAE6E1, 0xFFE67E22);
    case ColorKey::LightOrange:
        return byMode(mode, 0xFFFFE2AE, 0xFFFF9800);
    case ColorKey::SelectedChipFg:
        return byMode(mode, 0xFF37474F, 0xFF37474F);
    default:
        return std::nullopt;
    }
}

SwitchColors MervaneThemeType::switchColors(ThemeType mode) const
{
    SwitchColors colors = BrandThemeType::switchColors(mode);
    if (mode == ThemeType::DarkMode)
        colors.trackOn = QColor::fromRgba(0xFF65CFF6);
    return colors;
}
