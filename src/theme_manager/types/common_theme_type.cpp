#include "theme_manager/types/common_theme_type.h"

#include "theme_manager/theme_environment.h"

namespace {
// The toolkit's default scheme, derived from its default blue swatch.
constexpr QRgb kDefaultPrimary = 0xFF2196F3;
constexpr QRgb kDefaultError = 0xFFD32F2F;
constexpr QRgb kTitleSmall = 0xFF5B36C4;

QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}
} // namespace

CommonThemeType &CommonThemeType::instance()
{
    static CommonThemeType theme;
    return theme;
}

std::optional<QRgb> CommonThemeType::getColorForKey(ColorKey key, ThemeType mode) const
{
    return getNonOptionalColorForKey(key, mode);
}

ThemeData CommonThemeType::getThemeData(ThemeType mode) const
{
    return getNonOptionalThemeData(mode);
}

QRgb CommonThemeType::getNonOptionalColorForKey(ColorKey key, ThemeType mode)
{
    switch (key) {
    case ColorKey::PrimaryColor:
        return *byMode(mode, 0xFF5B36C4, 0xFFB39DDB);
    case ColorKey::SubtitleColor:
        return *byMode(mode, 0xFF9E9D9E, 0xFFCFD8DC);
    case ColorKey::SecondaryColor:
        return *byMode(mode, 0xFF0FBED6, 0xFF26C6DA);
    case ColorKey::RedColor:
        return *byMode(mode, 0xFFF61515, 0xFFFF8A80);
    case ColorKey::SelectedChip:
        return *byMode(mode, 0xFF0FBED6, 0xFF26C6DA);
    case ColorKey::UnselectedChip:
        return *byMode(mode, 0xFF9063F8, 0xFF9575CD);
    case ColorKey::Background:
        return *byMode(mode, 0xFFFFFFFF, 0xFF121212);
    case ColorKey::PausedSla:
        return *byMode(mode, 0xFFFF991F, 0xFFFFB74D);
    case ColorKey::Placehodler:
        return *byMode(mode, 0xFFFFFFFF, 0xFF424242);
    case ColorKey::PrimaryText:
        return *byMode(mode, 0xFFFFFFFF, 0xFFF5F5F5);
    case ColorKey::SelectedIssueTablet:
        return *byMode(mode, 0x4D9063F8, 0x4D673AB7);
    case ColorKey::GrayText:
        return *byMode(mode, 0xFF4C6166, 0xFFE0E0E0);
    case ColorKey::LanguageRaw:
        return *byMode(mode, 0xFFE6E6E6, 0xFF424242);
    case ColorKey::LightGrayText:
        return *byMode(mode, 0xFF9E9D9E, 0xFFBDBDBD);
    case ColorKey::SecondaryText:
        return *byMode(mode, 0xFF5B36C4, 0xFFB39DDB);
    case ColorKey::ErrorText:
        return *byMode(mode, 0xFFFF5722, 0xFFFF8A80);
    case ColorKey::AttachmentVideoBackground:
        return *byMode(mode, 0xFFE1842A, 0xFFE65100);
    case ColorKey::BreachedSla:
        return *byMode(mode, 0xFFE3E2E2, 0xFF424242);
    case ColorKey::BreachedSlaText:
        return *byMode(mode, 0xFF707070, 0xFFE0E0E0);
    case ColorKey::SlaAccepted:
        return *byMode(mode, 0xFF36C46B, 0xFF81C784);
    case ColorKey::BlueLink:
        return *byMode(mode, 0xFF2196F3, 0xFF90CAF9);
    case ColorKey::FirstStatusCategoryBackground:
        return *byMode(mode, 0xFFE7F0FE, 0xFF152850);
    case ColorKey::SecondStatusCategoryBackground:
        return *byMode(mode, 0xFFDBFDEF, 0xFF133C2B);
    case ColorKey::ThirdStatusCategoryBackground:
        return *byMode(mode, 0xFFEFF0F2, 0xFF28282D);
    case ColorKey::FirstStatusCategoryForeground:
        return *byMode(mode, 0xFF154AC0, 0xFF82B1FF);
    case ColorKey::SecondStatusCategoryForeground:
        return *byMode(mode, 0xFF2C6248, 0xFF69DCA0);
    case ColorKey::ThirdStatusCategoryForeground:
        return *byMode(mode, 0xFF182642, 0xFFC8D2E6);
    case ColorKey::SelectedTab:
        return *byMode(mode, 0xFF0FBED6, 0xFF26C6DA);
    case ColorKey::UnselectedTab:
        return *byMode(mode, 0xFFFFFFFF, 0xFF757575);
    case ColorKey::DashboardTitle:
        return *byMode(mode, 0xFF1B0692, 0xFFB39DDB);
    case ColorKey::IssueListCounter:
        return *byMode(mode, 0xFF9D8DD8, 0x80673AB7);
    case ColorKey::IssueListCounterText:
        return *byMode(mode, 0xFFFFFFFF, 0xFFF5F5F5);
    case ColorKey::LoginScreenMain:
        return *byMode(mode, 0xFF5B36C4, 0xFFB39DDB);
    case ColorKey::ShowHomeBottomSheetIconOut:
        return *byMode(mode, 0xFFFFFFFF, 0xFF121212);
    case ColorKey::ShowHomeBottomSheetIconIn:
        return *byMode(mode, 0xFF5B36C4, 0xFFB39DDB);
    case ColorKey::ManageAccountsItem:
        return *byMode(mode, 0xFF5B36C4, 0xFFB39DDB);
    case ColorKey::YellowColor:
        return *byMode(mode, 0xFFF2A93B, 0xFFFFD54F);
    case ColorKey::DarkMain:
        return *byMode(mode, 0xFF1B5494, 0xFF3A78C8);
    case ColorKey::BottomSheetBackground:
        return *byMode(mode, 0xFFD4D3D3, 0xFF2C2C2C);
    case ColorKey::ActionsGray:
        return *byMode(mode, 0xFF9E9D9E, 0xFFD8D8D8);
    case ColorKey::SplashBg:
        return *byMode(mode, 0xFF1A5495, 0xFF2864AA);
    case ColorKey::Hint:
        return *byMode(mode, 0xFF9E9D9E, 0xFFBDBDBD);
    case ColorKey::SubtaskBg:
        return *byMode(mode, 0xFFDFE1E5, 0xFF3D3D3D);
    case ColorKey::ShadowBlue:
        return *byMode(mode, 0xFFE0ECF5, 0xFF1E3A5F);
    case ColorKey::ShadowGrey:
        return *byMode(mode, 0xFFF0F0F0, 0xFF3D3D3D);
    case ColorKey::LightOrange:
        return *byMode(mode, 0xFFFFE2AE, 0xFFFFCC80);
    case ColorKey::ScreenTitle:
        return *byMode(mode, 0xFF516063, 0xFFF5F5F5);
    case ColorKey::TextFieldBackground:
        return *byMode(mode, 0xFFF3F3F3, 0xFF2C2C2C);
    case ColorKey::AnnouncementsSectionBg:
        return *byMode(mode, 0xFFE8F5E9, 0xFF1B5E20);
    case ColorKey::Shadow:
        return *byMode(mode, 0xFFF3F3F3, 0xFF424242);
    case ColorKey::ShimmerHighlight:
        return *byMode(mode, 0xFFE0DFDF, 0xFF494949);
    case ColorKey::ShimmerBase:
        return *byMode(mode, 0xFFEFEFEF, 0xFF424242);
    case ColorKey::ShimmerBg:
        return *byMode(mode, 0xFFFFFFFF, 0xFF121212);
    case ColorKey::TableBorder:
        return *byMode(mode, 0xFFE0E0E0, 0xFF616161);
    case ColorKey::TempoHolidayCard:
        return *byMode(mode, 0xFFECE3E8, 0xFF968C96);
    default:
        return *byMode(mode, 0xFF4C6166, 0xFF90CAF9);
    }
}

ThemeData CommonThemeType::getNonOptionalThemeData(ThemeType mode)
{
    const ThemeEnvironment &environment = ThemeEnvironment::current();
    const auto key = [mode](ColorKey k) { return argb(getNonOptionalColorForKey(k, mode)); };
    const auto scaled = [&environment](qreal size) { return environment.scaleFont(size); };
    const auto directional = [&environment](qreal size, int weight, QColor color) {
        TextStyle style;
        style.size = size;
        style.weight = weight;
        style.color = color;
        style.family = environment.rightToLeft ? QStringLiteral("SFArabicRegular") : QStringLiteral("Montserrat");
        return style;
    };
    const auto montserrat = [](qreal size, int weight, QColor color) {
        TextStyle style;
        style.size = size;
        style.weight = weight;
        style.color = color;
        style.family = QStringLiteral("Montserrat");
        return style;
    };
    const QColor white = argb(0xFFFFFFFF);
    const QColor black = argb(0xFF000000);
    const QColor accent = key(ColorKey::AccentColor);

    // No brightness is set, so the record is light in both modes.
    ThemeData theme;
    theme.dark = false;
    theme.useMaterial3 = true;
    theme.hintColor = key(ColorKey::Placehodler);
    theme.primaryColor = key(ColorKey::PrimaryColor);
    theme.scaffoldBackground = key(ColorKey::Background);

    ColorScheme &scheme = theme.colorScheme;
    scheme.primary = argb(kDefaultPrimary);
    scheme.onPrimary = white;
    scheme.secondary = accent;
    scheme.onSecondary = white;
    scheme.surface = key(ColorKey::Background);
    scheme.onSurface = black;
    scheme.background = white;
    scheme.onBackground = black;
    scheme.error = argb(kDefaultError);
    scheme.onError = white;

    TextTheme &text = theme.textTheme;
    text.displayLarge = directional(scaled(72), 700, key(ColorKey::PrimaryText));
    text.titleLarge = directional(scaled(22), 700, key(ColorKey::PrimaryText));
    text.titleSmall = directional(scaled(15), 400, argb(kTitleSmall));
    text.bodyMedium = directional(scaled(14), 500, key(ColorKey::PrimaryText));

    theme.buttons.raisedPaddingHorizontal = 16;
    theme.buttons.raisedPaddingVertical = 0;
    theme.buttons.raisedRadius = 12;

    SurfaceThemes &surfaces = theme.surfaces;
    surfaces.dialogBackground = white;
    surfaces.dialogElevation = 3;
    surfaces.dialogTitle = montserrat(scaled(16), 700, key(ColorKey::SecondaryText));
    surfaces.dialogContent = montserrat(scaled(14), 500, key(ColorKey::SecondaryText));
    surfaces.iconColor = accent;

    theme.selection.radioFillSelected = theme.selection.radioFillUnselected = accent;
    theme.selection.scrollbarThumb = key(ColorKey::ActionsGray);

    BarThemes &bars = theme.bars;
    bars.appBarBackground = key(ColorKey::PrimaryColor);
    bars.appBarElevation = 5;
    bars.appBarIcon = bars.appBarActionIcon = bars.appBarToolbarText = white;
    bars.appBarCenterTitle = false;
    bars.appBarTitle = directional(20, 400, key(ColorKey::PrimaryText));
    bars.bottomAppBar = white;
    bars.tabIndicator = accent;
    bars.tabIndicatorFullTab = true;
    bars.tabLabel = key(ColorKey::PrimaryText);
    bars.tabUnselectedLabel = key(ColorKey::UnselectedTab);
    return theme;
}
