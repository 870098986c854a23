#include "theme_manager/types/talpen_theme_type.h"

TalpenThemeType &TalpenThemeType::instance()
{
    static TalpenThemeType theme;
    return theme;
}

std::optional<QRgb> TalpenThemeType::brandColor(ColorKey key, ThemeType mode) const
{
    switch (key) {
    case ColorKey::PrimaryColor:
        return byMode(mode, 0xFF828182, 0xFFD0D0D0);
    case ColorKey::AccentColor:
        return byMode(mode, 0xFF2F81BB, 0xFF2F81BB);
    case ColorKey::SubtitleColor:
        return byMode(mode, 0xFF6B778D, 0xFFCFD8DC);
    case ColorKey::SecondaryColor:
        return byMode(mode, 0xFFFFA500, 0xFFFFB74D);
    case ColorKey::SelectedChip:
        return byMode(mode, 0xFFE0ECF5, 0xFF1E3A5F);
    case ColorKey::SelectedIssueTablet:
        return byMode(mode, 0xFFE2EBF4, 0xFF1E3A5F);
    case ColorKey::LanguageRaw:
        return byMode(mode, 0xFF2F81BB, 0xFF2F81BB);
    case ColorKey::BlueLink:
        return darkOnly(mode, 0xFF90CAF9);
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
        return byMode(mode, 0xFF2F81BB, 0xFF2F81BB);
    case ColorKey::UnselectedTab:
        return byMode(mode, 0xFF6B778D, 0xFFCFD8DC);
    case ColorKey::IssueListCounter:
        return byMode(mode, 0xFFE0ECF5, 0xFF1E3A5F);
    case ColorKey::IssueListCounterText:
        return byMode(mode, 0xFF2F81BB, 0xFF2F81BB);
    case ColorKey::LoginScreenMain:
        return byMode(mode, 0xFF2F81BB, 0xFF2F81BB);
    case ColorKey::ShowHomeBottomSheetIconOut:
        return byMode(mode, 0xFF2F81BB, 0xFF2F81BB);
    case ColorKey::ManageAccountsItem:
        return byMode(mode, 0xFFE0ECF5, 0xFF1E3A5F);
    case ColorKey::DarkMain:
        return byMode(mode, 0xFF1B5494, 0xFF3A78C8);
    case ColorKey::SplashBg:
        return byMode(mode, 0xFF1A5495, 0xFF2864AA);
    case ColorKey::ShadowBlue:
        return byMode(mode, 0xFFE0ECF5, 0xFF1E3A5F);
    case ColorKey::LightOrange:
        return byMode(mode, 0xFFFFE2AE, 0xFFFFCC80);
    default:
        return std::nullopt;
    }
}
