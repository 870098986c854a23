/*
 * Builds a complete ThemeData for one display mode out of a brand's colour table. The constructor
 * layers the brand's rows over kSharedColors in a PaletteTable, so a lookup gives the brand's
 * colour where there is one and the shared colour otherwise. getThemeData then combines those
 * colours with constants fixed per mode and the result of switchColors, and fills the record group
 * by group. The object does not change after construction, so its calls do not depend on their
 * order.
 */
#include "theme_manager/brand_theme_type.h"

namespace {
// These values are written as 0xAARRGGBB. They hold for every brand alike, because getThemeData
// and switchColors read them directly and not through the palette.
constexpr QRgb kDarkSurface = 0xFF1E1E1E;
constexpr QRgb kDarkDivider = 0xFF424242;
constexpr QRgb kDarkInactiveTrack = 0xFF616161;
constexpr QRgb kDarkError = 0xFFEF9A9A;
constexpr QRgb kLightError = 0xFFF44336;
// The top byte is alpha: 0x8A is 138 of 255, so this white is about 54 % opaque and lets the
// surface behind it show through.
constexpr QRgb kDarkUnselectedFill = 0x8AFFFFFF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// The keys that every brand palette answers alike.
constexpr PaletteColor kSharedColors[] = {
    {ColorKey::UnselectedChip, 0xFFF0F0F0, 0xFF3D3D3D},
    {ColorKey::Background, 0xFFFFFFFF, 0xFF121212},
    {ColorKey::PausedSla, std::nullopt, 0xFFFFB74D},
    {ColorKey::Placehodler, std::nullopt, 0xFF424242},
    {ColorKey::PrimaryText, 0xFF4C6166, 0xFFF5F5F5},
    {ColorKey::GrayText, 0xFF4C6166, 0xFFF5F5F5},
    {ColorKey::LightGrayText, 0xFF828182, 0xFFD0D0D0},
    {ColorKey::SecondaryText, 0xFF828182, 0xFFD0D0D0},
    {ColorKey::ErrorText, std::nullopt, 0xFFFF8A80},
    {ColorKey::AttachmentVideoBackground, std::nullopt, 0xFFE65100},
    {ColorKey::ThirdStatusCategoryBackground, 0xFFEFF0F2, 0xFF28282D},
    {ColorKey::DashboardTitle, 0xFF4C6166, 0xFFF5F5F5},
    {ColorKey::ShowHomeBottomSheetIconIn, 0xFFFFFFFF, 0xFF121212},
    {ColorKey::YellowColor, 0xFFFFC107, 0xFFFFD54F},
    {ColorKey::BottomSheetBackground, 0xFFD4D3D3, 0xFF2C2C2C},
    {ColorKey::ActionsGray, 0xFF9E9D9E, 0xFFD8D8D8},
    {ColorKey::Hint, 0xFF9E9D9E, 0xFFBDBDBD},
    {ColorKey::SubtaskBg, 0xFFDFE1E5, 0xFF3D3D3D},
    {ColorKey::ShadowGrey, 0xFFF0F0F0, 0xFF3D3D3D},
    {ColorKey::ScreenTitle, 0xFF516063, 0xFFF5F5F5},
    {ColorKey::TextFieldBackground, 0xFFF3F3F3, 0xFF2C2C2C},
    {ColorKey::Shadow, 0xFFF3F3F3, 0xFF424242},
};
} // namespace

// Layer order matters: PaletteTable lets later rows win, so kSharedColors has to come first for a
// brand to override it. A brand row that gives only a dark Background, for example, replaces
// 0xFF121212 and keeps the light 0xFFFFFFFF. The table copies the colours, so the rows behind
// palette.colors need to last only through this call.
BrandThemeType::BrandThemeType(const BrandPalette &palette)
    : m_colors({kSharedColors, palette.colors})
    , m_lightSwitches(palette.lightSwitches)
    , m_darkSwitches(palette.darkSwitches)
    , m_colorsScrollbar(palette.colorsScrollbar)
{
}

// Answers nullopt when neither the brand nor the shared rows give the key a colour in this mode;
// the shared PausedSla row, for one, has only a dark colour.
std::optional<QRgb> BrandThemeType::getColorForKey(ColorKey key, ThemeType mode) const
{
    return m_colors.color(key, mode);
}

// Starts from the mode's shared set and lays the brand's thumbOn and trackOn over it; the two off
// colours cannot be overridden.
SwitchColors BrandThemeType::switchColors(ThemeType mode) const
{
    const bool dark = mode == ThemeType::DarkMode;
    // The values fill thumbOn, thumbOff, trackOn and trackOff in that order. In light mode both
    // thumbs start invalid, which leaves them to the toolkit.
    SwitchColors colors = dark ? SwitchColors{argb(kWhite), argb(0xFFBDBDBD), argb(0xFF64B5F6), argb(kDarkInactiveTrack)}
                               : SwitchColors{QColor(), QColor(), argb(0xFF4CAF50), argb(0xFF9E9E9E)};
    const SwitchOverride &own = dark ? m_darkSwitches : m_lightSwitches;
    // The test is on the optional and not on its value, so a brand can choose even 0x00000000, a
    // fully transparent black.
    if (own.thumbOn)
        colors.thumbOn = argb(*own.thumbOn);
    if (own.trackOn)
        colors.trackOn = argb(*own.trackOn);
    return colors;
}

// Settings that are not assigned here keep the defaults from theme_data.h, as hintColor and
// dialogElevation do. Any mode other than DarkMode is built as light.
ThemeData BrandThemeType::getThemeData(ThemeType mode, const ThemeEnvironment &) const
{
    const bool dark = mode == ThemeType::DarkMode;
    // The brand's own palette, without the common fallback: an open key
    // leaves its setting at the toolkit's default.
    const auto key = [&](ColorKey k) {
        // An absent colour has to become QColor(), which is invalid; argb(0) would be a valid
        // transparent colour and would hide the toolkit's default.
        const auto color = getColorForKey(k, mode);
        return color ? argb(*color) : QColor();
    };
    // Q_ASSERT_X stops a debug build on an open key; where assertions are compiled out, the
    // invalid colour is passed on as from key. The shared rows answer Background and
    // TextFieldBackground, so PrimaryColor, AccentColor and SubtitleColor are the required keys
    // that a brand's own rows must give in both modes.
    const auto required = [&](ColorKey k) {
        const QColor color = key(k);
        Q_ASSERT_X(color.isValid(), "BrandThemeType::getThemeData", "brand palette lacks a required key");
        return color;
    };
    const QColor white = argb(kWhite);
    const QColor black = argb(kBlack);
    // Dark surfaces use a fixed grey and not the palette's Background, which sets them apart from
    // the page: 0xFF1E1E1E against the shared 0xFF121212.
    const QColor surface = dark ? argb(kDarkSurface) : white;
    const QColor onColor = dark ? black : white;
    const QColor accent = required(ColorKey::AccentColor);
    const QColor primary = required(ColorKey::PrimaryColor);
    const QColor background = required(ColorKey::Background);

    ThemeData theme;
    theme.dark = dark;
    theme.useMaterial3 = true;
    theme.primaryColor = primary;
    theme.scaffoldBackground = background;

    ColorScheme &scheme = theme.colorScheme;
    scheme.dark = dark;
    scheme.primary = primary;
    scheme.secondary = accent;
    scheme.tertiary = required(ColorKey::SubtitleColor);
    scheme.surface = surface;
    scheme.onSurface = dark ? white : black;
    scheme.background = background;
    scheme.onBackground = dark ? white : black;
    scheme.error = argb(dark ? kDarkError : kLightError);
    // The on-colours are one value per mode and are not computed from what lies beneath, so a
    // brand's primary, accent and subtitle colours have to contrast with white in light mode and
    // with black in dark mode.
    scheme.onError = scheme.onPrimary = scheme.onSecondary = scheme.onTertiary = onColor;

    // Leaves family empty and letterSpacing at 0, so TextStyle::font() starts from the
    // application's family. The colour comes through key, so an open key gives an invalid colour
    // and no assertion.
    const auto style = [&](qreal size, int weight, ColorKey color) {
        TextStyle s;
        s.size = size;
        s.weight = weight;
        s.color = key(color);
        return s;
    };
    TextTheme &text = theme.textTheme;
    text.displayLarge = style(57, 400, ColorKey::PrimaryText);
    text.displayMedium = style(45, 400, ColorKey::PrimaryText);
    text.displaySmall = style(36, 400, ColorKey::PrimaryText);
    text.headlineLarge = style(32, 400, ColorKey::PrimaryText);
    text.headlineMedium = style(28, 400, ColorKey::PrimaryText);
    text.headlineSmall = style(24, 400, ColorKey::PrimaryText);
    text.titleLarge = style(22, 500, ColorKey::PrimaryText);
    text.titleMedium = style(16, 500, ColorKey::PrimaryText);
    text.titleSmall = style(14, 500, ColorKey::SecondaryText);
    text.bodyLarge = style(16, 400, ColorKey::PrimaryText);
    text.bodyMedium = style(14, 400, ColorKey::PrimaryText);
    text.bodySmall = style(12, 400, ColorKey::SubtitleColor);
    text.labelLarge = style(14, 500, ColorKey::PrimaryText);
    text.labelMedium = style(12, 500, ColorKey::PrimaryText);
    text.labelSmall = style(11, 500, ColorKey::SubtitleColor);

    ButtonThemes &buttons = theme.buttons;
    buttons.chipBackground = surface;
    buttons.chipSelected = key(ColorKey::SelectedChip);
    buttons.chipLabel = dark ? white : black;
    buttons.raisedPaddingHorizontal = 16;
    buttons.raisedPaddingVertical = 0;
    buttons.raisedRadius = 12;
    // In light mode both colours stay invalid and the raised button keeps the toolkit's look.
    if (dark) {
        buttons.raisedBackground = accent;
        buttons.raisedForeground = black;
    }
    buttons.textButtonForeground = accent;
    buttons.fabBackground = accent;
    buttons.fabForeground = dark ? black : white;
    buttons.fabRadius = 10;

    BarThemes &bars = theme.bars;
    bars.appBarBackground = surface;
    bars.appBarElevation = 0;
    bars.appBarScrolledElevation = 0;
    bars.appBarIcon = primary;
    bars.appBarActionIcon = key(ColorKey::ActionsGray);
    bars.appBarCenterTitle = false;
    bars.appBarToolbarText = key(ColorKey::DarkMain);
    // This style does not come from the textTheme filled above, so a change to titleLarge leaves
    // the app bar title as it is.
    bars.appBarTitle = getTextStyleByType(TextStyleType::header1, mode);
    bars.tabIndicator = accent;
    bars.tabIndicatorFullTab = true;
    bars.tabLabel = key(ColorKey::PrimaryText);
    bars.tabLabelWeight = 700;
    bars.tabUnselectedLabel = key(ColorKey::UnselectedTab);
    bars.tabUnselectedLabelWeight = 400;

    SelectionThemes &selection = theme.selection;
    // The brand's overrides are already merged in, so the four values are copied as they are,
    // invalid light thumbs included.
    const SwitchColors switches = switchColors(mode);
    selection.switchThumbOn = switches.thumbOn;
    selection.switchThumbOff = switches.thumbOff;
    selection.switchTrackOn = switches.trackOn;
    selection.switchTrackOff = switches.trackOff;
    selection.checkboxFillSelected = selection.radioFillSelected = accent;
    if (dark)
        selection.checkboxFillUnselected = selection.radioFillUnselected = argb(kDarkUnselectedFill);
    selection.checkboxCheck = dark ? black : white;
    selection.sliderActiveTrack = accent;
    selection.sliderThumb = accent;
    if (dark)
        selection.sliderInactiveTrack = argb(kDarkInactiveTrack);
    // ActionsGray has shared colours in both modes, so a brand that sets the flag gets a valid
    // thumb colour without a row of its own.
    if (m_colorsScrollbar)
        selection.scrollbarThumb = key(ColorKey::ActionsGray);

    SurfaceThemes &surfaces = theme.surfaces;
    surfaces.iconColor = accent;
    // Light dialogs follow the palette's Background, which a brand may tint, while light cards
    // stay white through surface.
    surfaces.dialogBackground = dark ? surface : background;
    surfaces.dialogTitle.size = 18;
    surfaces.dialogTitle.weight = 700;
    // BlueLink has no shared row, so a brand that leaves it open gets the toolkit's colour for
    // light dialog titles.
    surfaces.dialogTitle.color = dark ? white : key(ColorKey::BlueLink);
    surfaces.dialogContent.size = 16;
    surfaces.dialogContent.color = dark ? white : key(ColorKey::PrimaryText);
    surfaces.cardColor = surface;
    if (dark)
        surfaces.cardShadow = black;
    surfaces.cardElevation = dark ? 4 : 2;
    if (dark)
        surfaces.sheetBackground = surfaces.sheetModalBackground = surface;
    surfaces.sheetModalElevation = dark ? 8 : 4;
    surfaces.sheetTopRadius = 16;
    if (dark) {
        surfaces.menuColor = surface;
        surfaces.menuText = white;
        surfaces.dividerColor = argb(kDarkDivider);
        surfaces.listTileText = white;
    }
    surfaces.dividerThickness = 1;
    surfaces.listTileIcon = accent;

    PickerThemes &pickers = theme.pickers;
    // The shared rows answer this key in both modes, so required here and key further down give
    // the same colour.
    pickers.dateBackground = required(ColorKey::TextFieldBackground);
    pickers.dateRadius = 10;
    pickers.dateHeaderBackground = key(ColorKey::SelectedIssueTablet);
    pickers.dateHeaderForeground = accent;
    pickers.dateHeadlineText = pickers.dateHelpText = primary;
    pickers.weekdayText = primary;
    pickers.dayText = primary;
    pickers.dayForeground = primary;
    pickers.dayForegroundSelected = background;
    pickers.dayBackgroundSelected = accent;
    pickers.todayForeground = dark ? accent : background;
    pickers.todayForegroundSelected = background;
    pickers.todayBackgroundSelected = accent;
    pickers.yearText = key(ColorKey::GrayText);
    pickers.yearForeground = primary;
    pickers.yearForegroundSelected = background;
    pickers.yearBackgroundSelected = accent;
    pickers.dateDivider = accent;
    pickers.cancelForeground = accent;
    pickers.confirmBackground = accent;
    pickers.confirmForeground = dark ? black : white;
    // Unlike dateBackground, this one is left to the toolkit in light mode.
    if (dark)
        pickers.timeBackground = surface;
    pickers.dayPeriodText = key(ColorKey::GrayText);
    pickers.dialBackground = key(ColorKey::TextFieldBackground);
    pickers.dialHand = accent;
    pickers.dialText = key(ColorKey::GrayText);
    pickers.hourMinuteBackground = key(ColorKey::TextFieldBackground);
    pickers.hourMinuteText = key(ColorKey::GrayText);
    return theme;
}
