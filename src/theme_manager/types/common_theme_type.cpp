/*
 * Holds the common palette and the recipe that turns it into a toolkit theme. The virtual methods
 * forward to static ones, which ThemeManager also uses directly to fill keys that a brand leaves
 * open. Colours come from two layers, a default pair for each key and then the common rows on top,
 * so a lookup here always finds a value. The recipe reads the mode and the environment once per
 * call and stores the results, so a theme must be requested again after either changes.
 */
#include "theme_manager/types/common_theme_type.h"

#include "theme_manager/palette_table.h"

#include <array>

namespace {
// The toolkit's default scheme, derived from its default blue swatch.
constexpr QRgb kDefaultPrimary = 0xFF2196F3;
constexpr QRgb kDefaultError = 0xFFD32F2F;
// Fixed for both modes: it equals the light PrimaryColor, but doesn't follow that key to
// 0xFFB39DDB in dark mode.
constexpr QRgb kTitleSmall = 0xFF5B36C4;

// Every key starts from one default pair, which the common palette's own rows replace.
constexpr auto kDefaultColors = [] {
    // Casting the index to a key needs the ColorKey values to run from 0 to kColorKeyCount - 1
    // without gaps; a key outside that range would get no default row.
    std::array<PaletteColor, kColorKeyCount> rows{};
    for (int i = 0; i < kColorKeyCount; ++i)
        rows[std::size_t(i)] = {ColorKey(i), 0xFF4C6166, 0xFF90CAF9};
    return rows;
}();

// Each row gives a key, its light colour and its dark colour as alpha, red, green, blue.
// SelectedIssueTablet's 0x4D alpha is 77 of 255, about 30% opaque. AccentColor and SelectedChipFg
// have no row, so they keep the default pair, 0xFF4C6166 and 0xFF90CAF9. A change here also
// reaches brands that leave the key open.
constexpr PaletteColor kCommonColors[] = {
    {ColorKey::PrimaryColor, 0xFF5B36C4, 0xFFB39DDB},
    {ColorKey::SubtitleColor, 0xFF9E9D9E, 0xFFCFD8DC},
    {ColorKey::SecondaryColor, 0xFF0FBED6, 0xFF26C6DA},
    {ColorKey::RedColor, 0xFFF61515, 0xFFFF8A80},
    {ColorKey::SelectedChip, 0xFF0FBED6, 0xFF26C6DA},
    {ColorKey::UnselectedChip, 0xFF9063F8, 0xFF9575CD},
    {ColorKey::Background, 0xFFFFFFFF, 0xFF121212},
    {ColorKey::PausedSla, 0xFFFF991F, 0xFFFFB74D},
    {ColorKey::Placehodler, 0xFFFFFFFF, 0xFF424242},
    {ColorKey::PrimaryText, 0xFFFFFFFF, 0xFFF5F5F5},
    {ColorKey::SelectedIssueTablet, 0x4D9063F8, 0x4D673AB7},
    {ColorKey::GrayText, 0xFF4C6166, 0xFFE0E0E0},
    {ColorKey::LanguageRaw, 0xFFE6E6E6, 0xFF424242},
    {ColorKey::LightGrayText, 0xFF9E9D9E, 0xFFBDBDBD},
    {ColorKey::SecondaryText, 0xFF5B36C4, 0xFFB39DDB},
    {ColorKey::ErrorText, 0xFFFF5722, 0xFFFF8A80},
    {ColorKey::AttachmentVideoBackground, 0xFFE1842A, 0xFFE65100},
    {ColorKey::BreachedSla, 0xFFE3E2E2, 0xFF424242},
    {ColorKey::BreachedSlaText, 0xFF707070, 0xFFE0E0E0},
    {ColorKey::SlaAccepted, 0xFF36C46B, 0xFF81C784},
    {ColorKey::BlueLink, 0xFF2196F3, 0xFF90CAF9},
    {ColorKey::FirstStatusCategoryBackground, 0xFFE7F0FE, 0xFF152850},
    {ColorKey::SecondStatusCategoryBackground, 0xFFDBFDEF, 0xFF133C2B},
    {ColorKey::ThirdStatusCategoryBackground, 0xFFEFF0F2, 0xFF28282D},
    {ColorKey::FirstStatusCategoryForeground, 0xFF154AC0, 0xFF82B1FF},
    {ColorKey::SecondStatusCategoryForeground, 0xFF2C6248, 0xFF69DCA0},
    {ColorKey::ThirdStatusCategoryForeground, 0xFF182642, 0xFFC8D2E6},
    {ColorKey::SelectedTab, 0xFF0FBED6, 0xFF26C6DA},
    {ColorKey::UnselectedTab, 0xFFFFFFFF, 0xFF757575},
    {ColorKey::DashboardTitle, 0xFF1B0692, 0xFFB39DDB},
    {ColorKey::IssueListCounter, 0xFF9D8DD8, 0x80673AB7},
    {ColorKey::IssueListCounterText, 0xFFFFFFFF, 0xFFF5F5F5},
    {ColorKey::LoginScreenMain, 0xFF5B36C4, 0xFFB39DDB},
    {ColorKey::ShowHomeBottomSheetIconOut, 0xFFFFFFFF, 0xFF121212},
    {ColorKey::ShowHomeBottomSheetIconIn, 0xFF5B36C4, 0xFFB39DDB},
    {ColorKey::ManageAccountsItem, 0xFF5B36C4, 0xFFB39DDB},
    {ColorKey::YellowColor, 0xFFF2A93B, 0xFFFFD54F},
    {ColorKey::DarkMain, 0xFF1B5494, 0xFF3A78C8},
    {ColorKey::BottomSheetBackground, 0xFFD4D3D3, 0xFF2C2C2C},
    {ColorKey::ActionsGray, 0xFF9E9D9E, 0xFFD8D8D8},
    {ColorKey::SplashBg, 0xFF1A5495, 0xFF2864AA},
    {ColorKey::Hint, 0xFF9E9D9E, 0xFFBDBDBD},
    {ColorKey::SubtaskBg, 0xFFDFE1E5, 0xFF3D3D3D},
    {ColorKey::ShadowBlue, 0xFFE0ECF5, 0xFF1E3A5F},
    {ColorKey::ShadowGrey, 0xFFF0F0F0, 0xFF3D3D3D},
    {ColorKey::LightOrange, 0xFFFFE2AE, 0xFFFFCC80},
    {ColorKey::ScreenTitle, 0xFF516063, 0xFFF5F5F5},
    {ColorKey::TextFieldBackground, 0xFFF3F3F3, 0xFF2C2C2C},
    {ColorKey::AnnouncementsSectionBg, 0xFFE8F5E9, 0xFF1B5E20},
    {ColorKey::Shadow, 0xFFF3F3F3, 0xFF424242},
    {ColorKey::ShimmerHighlight, 0xFFE0DFDF, 0xFF494949},
    {ColorKey::ShimmerBase, 0xFFEFEFEF, 0xFF424242},
    {ColorKey::ShimmerBg, 0xFFFFFFFF, 0xFF121212},
    {ColorKey::TableBorder, 0xFFE0E0E0, 0xFF616161},
    {ColorKey::TempoHolidayCard, 0xFFECE3E8, 0xFF968C96},
};
} // namespace

CommonThemeType &CommonThemeType::instance()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // but don't own it.
    static CommonThemeType theme;
    return theme;
}

// Unlike a brand theme, this one never returns an empty optional, so the fallback in
// ThemeManager::getColor isn't needed for it.
std::optional<QRgb> CommonThemeType::getColorForKey(ColorKey key, ThemeType mode) const
{
    return getNonOptionalColorForKey(key, mode);
}

ThemeData CommonThemeType::getThemeData(ThemeType mode, const ThemeEnvironment &environment) const
{
    return getNonOptionalThemeData(mode, environment);
}

QRgb CommonThemeType::getNonOptionalColorForKey(ColorKey key, ThemeType mode)
{
    // Built once, on the first lookup. The order matters: the defaults come first so that the
    // common rows can replace them.
    static const PaletteTable table({kDefaultColors, kCommonColors});
    // Dereferenced without a check, which holds because the defaults cover the keys in both modes
    // and no common row leaves a mode empty. Keep both colours filled in when adding a row.
    return *table.color(key, mode);
}

// Builds the whole theme from the common palette, without asking any brand. Font sizes and
// families are fixed in the result at the time of the call, which is why a change of direction or
// scale has to be announced to listeners.
ThemeData CommonThemeType::getNonOptionalThemeData(ThemeType mode, const ThemeEnvironment &environment)
{
    // Binds the mode, so the lines below name only a key: PrimaryColor gives 0xFF5B36C4 in light
    // mode and 0xFFB39DDB in dark mode.
    const auto key = [mode](ColorKey k) { return argb(getNonOptionalColorForKey(k, mode)); };
    // With the default environment a size comes back as it is; with a scale that multiplies by
    // 1.5, 22 becomes 33.
    const auto scaled = [&environment](qreal size) { return environment.scaleFont(size); };
    // The font family follows the text direction, SFArabicRegular for right to left and Montserrat
    // otherwise. The size is used as given, so callers scale it first where scaling is wanted.
    const auto directional = [&environment](qreal size, int weight, QColor color) {
        TextStyle style;
        style.size = size;
        style.weight = weight;
        style.color = color;
        style.family = environment.rightToLeft ? QStringLiteral("SFArabicRegular") : QStringLiteral("Montserrat");
        return style;
    };
    // Same as above, but the family stays Montserrat in both directions; the dialog texts use it.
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
    // With no AccentColor row in the common palette, this is the default pair's colour: 0xFF4C6166
    // in light mode, 0xFF90CAF9 in dark mode.
    const QColor accent = key(ColorKey::AccentColor);

    // No brightness is set, so the record is light in both modes.
    ThemeData theme;
    theme.dark = false;
    theme.useMaterial3 = true;
    theme.hintColor = key(ColorKey::Placehodler);
    theme.primaryColor = key(ColorKey::PrimaryColor);
    theme.scaffoldBackground = key(ColorKey::Background);

    ColorScheme &scheme = theme.colorScheme;
    // The scheme's primary stays the toolkit's blue in both modes, while theme.primaryColor above
    // follows the palette. Changing one doesn't change the other.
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
    // Sizes pass through the app's font scale before the style is built; weights stay as written.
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

    // Both radio states share the accent, so the fill colour alone doesn't tell selected from
    // unselected.
    theme.selection.radioFillSelected = theme.selection.radioFillUnselected = accent;
    theme.selection.scrollbarThumb = key(ColorKey::ActionsGray);

    BarThemes &bars = theme.bars;
    bars.appBarBackground = key(ColorKey::PrimaryColor);
    bars.appBarElevation = 5;
    bars.appBarIcon = bars.appBarActionIcon = bars.appBarToolbarText = white;
    bars.appBarCenterTitle = false;
    // The size isn't passed through the font scale and stays 20 at any setting; only the family
    // follows the environment.
    bars.appBarTitle = directional(20, 400, key(ColorKey::PrimaryText));
    bars.bottomAppBar = white;
    bars.tabIndicator = accent;
    bars.tabIndicatorFullTab = true;
    bars.tabLabel = key(ColorKey::PrimaryText);
    bars.tabUnselectedLabel = key(ColorKey::UnselectedTab);
    return theme;
}
