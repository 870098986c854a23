/*
 * Defines the value records that carry a finished theme from the code that builds it to the views.
 * ThemeData holds one group per kind of control, and TextStyle is the leaf that several groups
 * reuse. Each field is declared twice, as a member for C++ and as a property that Qt's meta-object
 * system can read by name, so a new field needs both. The member defaults stand for "not set", so
 * a builder assigns only what it wants to change.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QString>

// The toolkit theme record that a brand theme builds for one display mode.
// An invalid QColor, a negative number or an empty family means "the
// toolkit's default": the views fall back to their own look for it.

/// One text style: colour, size in logical pixels, weight and family.
struct TextStyle
{
    // Q_GADGET gives a copyable value type properties without making it a QObject. It has no
    // change signals, so a binding updates only when the property that holds the record notifies.
    // The macro ends in a private section, which is why public: has to follow the properties.
    Q_GADGET
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(qreal size MEMBER size)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(QFont font READ font)
public:
    // A QFont carries no colour, so a view has to apply this one beside font().
    QColor color;
    // font() applies a size above 0 and rounds it to whole pixels, so 13.6 becomes 14.
    qreal size = -1;
    // Counts on the scale of QFont::Weight, where 400 is normal and 700 is bold. font() also uses
    // it to choose the family.
    int weight = -1;
    // The neutral value is 0 and not -1, because negative spacing is a valid setting that draws
    // the letters closer together.
    qreal letterSpacing = 0;
    QString family;

    /// The style as a font: the app's default family when none is named.
    QFont font() const;

    // Compares the stored fields only. font() also depends on the application font and takes no
    // part.
    bool operator==(const TextStyle &) const = default;
};

/// The fifteen styles of a text theme.
struct TextTheme
{
    // The styles are held by value, so copying a text theme copies all of them and a later change
    // to one copy does not reach another.
    Q_GADGET
    Q_PROPERTY(TextStyle displayLarge MEMBER displayLarge)
    Q_PROPERTY(TextStyle displayMedium MEMBER displayMedium)
    Q_PROPERTY(TextStyle displaySmall MEMBER displaySmall)
    Q_PROPERTY(TextStyle headlineLarge MEMBER headlineLarge)
    Q_PROPERTY(TextStyle headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(TextStyle headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(TextStyle titleLarge MEMBER titleLarge)
    Q_PROPERTY(TextStyle titleMedium MEMBER titleMedium)
    Q_PROPERTY(TextStyle titleSmall MEMBER titleSmall)
    Q_PROPERTY(TextStyle bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(TextStyle bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(TextStyle bodySmall MEMBER bodySmall)
    Q_PROPERTY(TextStyle labelLarge MEMBER labelLarge)
    Q_PROPERTY(TextStyle labelMedium MEMBER labelMedium)
    Q_PROPERTY(TextStyle labelSmall MEMBER labelSmall)
public:
    // The brand recipe sets these to 57, 45 and 36 pixels at weight 400.
    TextStyle displayLarge, displayMedium, displaySmall;
    TextStyle headlineLarge, headlineMedium, headlineSmall;
    // The brand recipe uses weight 500 here against 400 for the larger headlines, so titles stand
    // out by weight and not by size.
    TextStyle titleLarge, titleMedium, titleSmall;
    TextStyle bodyLarge, bodyMedium, bodySmall;
    TextStyle labelLarge, labelMedium, labelSmall;

    bool operator==(const TextTheme &) const = default;
};

/// The colour roles of the scheme.
struct ColorScheme
{
    // An on-colour is meant for content drawn over the colour it is named after, such as onPrimary
    // over primary, so the two should be chosen as a pair.
    Q_GADGET
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor tertiary MEMBER tertiary)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary)
public:
    // Repeats ThemeData::dark. Nothing ties the two together, so a builder has to set both, as
    // BrandThemeType does.
    bool dark = false;
    QColor primary, secondary, tertiary, surface, onSurface, background, onBackground;
    QColor error, onError, onPrimary, onSecondary, onTertiary;

    bool operator==(const ColorScheme &) const = default;
};

/// Chips, the raised button, the text button and the floating action button.
struct ButtonThemes
{
    Q_GADGET
    Q_PROPERTY(QColor chipBackground MEMBER chipBackground)
    Q_PROPERTY(QColor chipSelected MEMBER chipSelected)
    Q_PROPERTY(QColor chipLabel MEMBER chipLabel)
    Q_PROPERTY(qreal raisedPaddingHorizontal MEMBER raisedPaddingHorizontal)
    Q_PROPERTY(qreal raisedPaddingVertical MEMBER raisedPaddingVertical)
    Q_PROPERTY(qreal raisedRadius MEMBER raisedRadius)
    Q_PROPERTY(QColor raisedBackground MEMBER raisedBackground)
    Q_PROPERTY(QColor raisedForeground MEMBER raisedForeground)
    Q_PROPERTY(QColor textButtonForeground MEMBER textButtonForeground)
    Q_PROPERTY(QColor fabBackground MEMBER fabBackground)
    Q_PROPERTY(QColor fabForeground MEMBER fabForeground)
    Q_PROPERTY(qreal fabRadius MEMBER fabRadius)
public:
    // There is one label colour for both chip states, so it has to be readable on chipBackground
    // and on chipSelected.
    QColor chipBackground, chipSelected, chipLabel;
    qreal raisedPaddingHorizontal = -1;
    // 0 is a real padding and differs from the unset -1; the brand recipe uses 0 to ask for no
    // vertical padding.
    qreal raisedPaddingVertical = -1;
    qreal raisedRadius = -1;
    // The brand recipe sets this pair only in dark mode.
    QColor raisedBackground, raisedForeground;
    QColor textButtonForeground;
    QColor fabBackground, fabForeground;
    qreal fabRadius = -1;

    bool operator==(const ButtonThemes &) const = default;
};

/// The app bar and the tab bar.
struct BarThemes
{
    Q_GADGET
    Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground)
    Q_PROPERTY(qreal appBarElevation MEMBER appBarElevation)
    Q_PROPERTY(qreal appBarScrolledElevation MEMBER appBarScrolledElevation)
    Q_PROPERTY(QColor appBarIcon MEMBER appBarIcon)
    Q_PROPERTY(QColor appBarActionIcon MEMBER appBarActionIcon)
    Q_PROPERTY(QColor appBarToolbarText MEMBER appBarToolbarText)
    Q_PROPERTY(bool appBarCenterTitle MEMBER appBarCenterTitle)
    Q_PROPERTY(TextStyle appBarTitle MEMBER appBarTitle)
    Q_PROPERTY(QColor bottomAppBar MEMBER bottomAppBar)
    Q_PROPERTY(QColor tabIndicator MEMBER tabIndicator)
    Q_PROPERTY(bool tabIndicatorFullTab MEMBER tabIndicatorFullTab)
    Q_PROPERTY(QColor tabLabel MEMBER tabLabel)
    Q_PROPERTY(int tabLabelWeight MEMBER tabLabelWeight)
    Q_PROPERTY(QColor tabUnselectedLabel MEMBER tabUnselectedLabel)
    Q_PROPERTY(int tabUnselectedLabelWeight MEMBER tabUnselectedLabelWeight)
public:
    QColor appBarBackground;
    qreal appBarElevation = -1;
    // Kept apart from appBarElevation so that the bar can change once content scrolls; the brand
    // recipe sets both to 0, which keeps it flat.
    qreal appBarScrolledElevation = -1;
    QColor appBarIcon, appBarActionIcon, appBarToolbarText;
    // A bool has no unset state, so false really asks for a title that is not centred. The same
    // holds for tabIndicatorFullTab below.
    bool appBarCenterTitle = false;
    // This is a full style of its own and not a reference into TextTheme, so a builder has to fill
    // it separately.
    TextStyle appBarTitle;
    // The brand recipe leaves this invalid in both modes.
    QColor bottomAppBar;
    QColor tabIndicator;
    bool tabIndicatorFullTab = false;
    QColor tabLabel;
    // The tabs carry a colour and a weight but no full TextStyle; the brand recipe marks the
    // selected tab with 700 against 400.
    int tabLabelWeight = -1;
    QColor tabUnselectedLabel;
    int tabUnselectedLabelWeight = -1;

    bool operator==(const BarThemes &) const = default;
};

/// Switches, checkboxes, radio buttons, sliders and scrollbars.
struct SelectionThemes
{
    Q_GADGET
    Q_PROPERTY(QColor switchThumbOn MEMBER switchThumbOn)
    Q_PROPERTY(QColor switchThumbOff MEMBER switchThumbOff)
    Q_PROPERTY(QColor switchTrackOn MEMBER switchTrackOn)
    Q_PROPERTY(QColor switchTrackOff MEMBER switchTrackOff)
    Q_PROPERTY(QColor checkboxFillSelected MEMBER checkboxFillSelected)
    Q_PROPERTY(QColor checkboxFillUnselected MEMBER checkboxFillUnselected)
    Q_PROPERTY(QColor checkboxCheck MEMBER checkboxCheck)
    Q_PROPERTY(QColor radioFillSelected MEMBER radioFillSelected)
    Q_PROPERTY(QColor radioFillUnselected MEMBER radioFillUnselected)
    Q_PROPERTY(QColor sliderActiveTrack MEMBER sliderActiveTrack)
    Q_PROPERTY(QColor sliderThumb MEMBER sliderThumb)
    Q_PROPERTY(QColor sliderInactiveTrack MEMBER sliderInactiveTrack)
    Q_PROPERTY(QColor scrollbarThumb MEMBER scrollbarThumb)
public:
    // Invalid thumb colours are normal here: in a light brand theme switchThumbOff stays unset,
    // and switchThumbOn is set only by a brand override.
    QColor switchThumbOn, switchThumbOff, switchTrackOn, switchTrackOff;
    // The check is drawn over the selected fill, so the two need contrast; the brand recipe puts
    // black on the accent in dark mode and white in light mode.
    QColor checkboxFillSelected, checkboxFillUnselected, checkboxCheck;
    QColor radioFillSelected, radioFillUnselected;
    // The brand recipe sets the inactive track only in dark mode, while the other two take the
    // accent in both.
    QColor sliderActiveTrack, sliderThumb, sliderInactiveTrack;
    // In a brand theme this is set only when BrandPalette::colorsScrollbar is true.
    QColor scrollbarThumb;

    bool operator==(const SelectionThemes &) const = default;
};

/// Dialogs, cards, bottom sheets, pop-up menus, dividers, list tiles, icons.
struct SurfaceThemes
{
    Q_GADGET
    Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground)
    Q_PROPERTY(qreal dialogElevation MEMBER dialogElevation)
    Q_PROPERTY(TextStyle dialogTitle MEMBER dialogTitle)
    Q_PROPERTY(TextStyle dialogContent MEMBER dialogContent)
    Q_PROPERTY(QColor cardColor MEMBER cardColor)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow)
    Q_PROPERTY(qreal cardElevation MEMBER cardElevation)
    Q_PROPERTY(QColor sheetBackground MEMBER sheetBackground)
    Q_PROPERTY(QColor sheetModalBackground MEMBER sheetModalBackground)
    Q_PROPERTY(qreal sheetModalElevation MEMBER sheetModalElevation)
    Q_PROPERTY(qreal sheetTopRadius MEMBER sheetTopRadius)
    Q_PROPERTY(QColor menuColor MEMBER menuColor)
    Q_PROPERTY(QColor menuText MEMBER menuText)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor)
    Q_PROPERTY(qreal dividerThickness MEMBER dividerThickness)
    Q_PROPERTY(QColor listTileIcon MEMBER listTileIcon)
    Q_PROPERTY(QColor listTileText MEMBER listTileText)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
public:
    QColor dialogBackground;
    // The brand recipe does not set this, so its dialogs keep the toolkit's elevation.
    qreal dialogElevation = -1;
    // The brand recipe gives dialogContent a size and a colour but no weight, so its font() does
    // not change the application font's weight.
    TextStyle dialogTitle, dialogContent;
    QColor cardColor, cardShadow;
    qreal cardElevation = -1;
    // The brand recipe fills both with the same surface colour in dark mode and neither in light
    // mode.
    QColor sheetBackground, sheetModalBackground;
    qreal sheetModalElevation = -1;
    qreal sheetTopRadius = -1;
    // Best set together, since a text colour chosen alone may not be readable on the toolkit's own
    // menu background; the brand recipe sets both or neither.
    QColor menuColor, menuText;
    QColor dividerColor;
    // Independent of dividerColor: light brand themes set a thickness of 1 and leave the colour to
    // the toolkit.
    qreal dividerThickness = -1;
    QColor listTileIcon, listTileText;
    QColor iconColor;

    bool operator==(const SurfaceThemes &) const = default;
};

/// The date and time pickers.
struct PickerThemes
{
    // Days, today and years each have their own selected foreground and background, so a new look
    // for selected entries has to be set in all three places. The brand recipe gives all three the
    // page background on the accent.
    Q_GADGET
    Q_PROPERTY(QColor dateBackground MEMBER dateBackground)
    Q_PROPERTY(qreal dateRadius MEMBER dateRadius)
    Q_PROPERTY(QColor dateHeaderBackground MEMBER dateHeaderBackground)
    Q_PROPERTY(QColor dateHeaderForeground MEMBER dateHeaderForeground)
    Q_PROPERTY(QColor dateHeadlineText MEMBER dateHeadlineText)
    Q_PROPERTY(QColor dateHelpText MEMBER dateHelpText)
    Q_PROPERTY(QColor weekdayText MEMBER weekdayText)
    Q_PROPERTY(QColor dayText MEMBER dayText)
    Q_PROPERTY(QColor dayForeground MEMBER dayForeground)
    Q_PROPERTY(QColor dayForegroundSelected MEMBER dayForegroundSelected)
    Q_PROPERTY(QColor dayBackgroundSelected MEMBER dayBackgroundSelected)
    Q_PROPERTY(QColor todayForeground MEMBER todayForeground)
    Q_PROPERTY(QColor todayForegroundSelected MEMBER todayForegroundSelected)
    Q_PROPERTY(QColor todayBackgroundSelected MEMBER todayBackgroundSelected)
    Q_PROPERTY(QColor yearText MEMBER yearText)
    Q_PROPERTY(QColor yearForeground MEMBER yearForeground)
    Q_PROPERTY(QColor yearForegroundSelected MEMBER yearForegroundSelected)
    Q_PROPERTY(QColor yearBackgroundSelected MEMBER yearBackgroundSelected)
    Q_PROPERTY(QColor dateDivider MEMBER dateDivider)
    Q_PROPERTY(QColor cancelForeground MEMBER cancelForeground)
    Q_PROPERTY(QColor confirmBackground MEMBER confirmBackground)
    Q_PROPERTY(QColor confirmForeground MEMBER confirmForeground)
    Q_PROPERTY(QColor timeBackground MEMBER timeBackground)
    Q_PROPERTY(QColor dayPeriodText MEMBER dayPeriodText)
    Q_PROPERTY(QColor dialBackground MEMBER dialBackground)
    Q_PROPERTY(QColor dialHand MEMBER dialHand)
    Q_PROPERTY(QColor dialText MEMBER dialText)
    Q_PROPERTY(QColor hourMinuteBackground MEMBER hourMinuteBackground)
    Q_PROPERTY(QColor hourMinuteText MEMBER hourMinuteText)
public:
    QColor dateBackground;
    qreal dateRadius = -1;
    QColor dateHeaderBackground, dateHeaderForeground, dateHeadlineText, dateHelpText;
    QColor weekdayText, dayText, dayForeground, dayForegroundSelected, dayBackgroundSelected;
    QColor todayForeground, todayForegroundSelected, todayBackgroundSelected;
    QColor yearText, yearForeground, yearForegroundSelected, yearBackgroundSelected;
    QColor dateDivider;
    // The buttons of both pickers look alike.
    QColor cancelForeground, confirmBackground, confirmForeground;
    // The time picker has its own background, so setting dateBackground does not change it.
    QColor timeBackground, dayPeriodText, dialBackground, dialHand, dialText;
    QColor hourMinuteBackground, hourMinuteText;

    bool operator==(const PickerThemes &) const = default;
};

/// The whole toolkit theme for one display mode.
struct ThemeData
{
    // The groups are held by value, so their types have to be complete before this point, and
    // copying a ThemeData copies the whole theme.
    Q_GADGET
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(bool useMaterial3 MEMBER useMaterial3)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor)
    Q_PROPERTY(QColor scaffoldBackground MEMBER scaffoldBackground)
    Q_PROPERTY(QColor hintColor MEMBER hintColor)
    Q_PROPERTY(ColorScheme colorScheme MEMBER colorScheme)
    Q_PROPERTY(TextTheme textTheme MEMBER textTheme)
    Q_PROPERTY(ButtonThemes buttons MEMBER buttons)
    Q_PROPERTY(BarThemes bars MEMBER bars)
    Q_PROPERTY(SelectionThemes selection MEMBER selection)
    Q_PROPERTY(SurfaceThemes surfaces MEMBER surfaces)
    Q_PROPERTY(PickerThemes pickers MEMBER pickers)
public:
    /// The record's brightness; the common recipe always builds a light one.
    bool dark = false;
    bool useMaterial3 = true;
    // In brand themes the first two repeat colorScheme.primary and colorScheme.background, while
    // hintColor stays invalid.
    QColor primaryColor, scaffoldBackground, hintColor;
    ColorScheme colorScheme;
    TextTheme textTheme;
    ButtonThemes buttons;
    BarThemes bars;
    SelectionThemes selection;
    SurfaceThemes surfaces;
    PickerThemes pickers;

    // Compares down through every group, so a single differing colour makes two themes unequal. An
    // unset colour equals another unset one, but not a set colour that happens to look like the
    // toolkit's default.
    bool operator==(const ThemeData &) const = default;
};
