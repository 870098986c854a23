#pragma once

#include <QString>

#include <array>

/// The colour roles that views ask the theme manager for. The order is part of
/// the interface: palettes switch on it and views store keys by position.
enum class ColorKey {
    PrimaryColor,
    AccentColor,
    SubtitleColor,
    SecondaryColor,
    RedColor,
    SelectedChip,
    UnselectedChip,
    Background,
    PausedSla,
    Placehodler,
    PrimaryText,
    SelectedIssueTablet,
    GrayText,
    LanguageRaw,
    LightGrayText,
    SecondaryText,
    ErrorText,
    AttachmentVideoBackground,
    BreachedSla,
    BreachedSlaText,
    SlaAccepted,
    BlueLink,
    FirstStatusCategoryBackground,
    SecondStatusCategoryBackground,
    ThirdStatusCategoryBackground,
    FirstStatusCategoryForeground,
    SecondStatusCategoryForeground,
    ThirdStatusCategoryForeground,
    SelectedTab,
    UnselectedTab,
    DashboardTitle,
    IssueListCounter,
    IssueListCounterText,
    LoginScreenMain,
    ShowHomeBottomSheetIconOut,
    ShowHomeBottomSheetIconIn,
    ManageAccountsItem,
    YellowColor,
    DarkMain,
    BottomSheetBackground,
    ActionsGray,
    SplashBg,
    Hint,
    SubtaskBg,
    ShadowBlue,
    ShadowGrey,
    LightOrange,
    ScreenTitle,
    TextFieldBackground,
    AnnouncementsSectionBg,
    Shadow,
    ShimmerHighlight,
    ShimmerBase,
    ShimmerBg,
    TableBorder,
    TempoHolidayCard,
    SelectedChipFg,
};

/// The number of colour keys.
inline constexpr int kColorKeyCount = 57;

/// Every key in declaration order.
const std::array<ColorKey, kColorKeyCount> &allColorKeys();

/// The key's name as written in code, such as "AccentColor".
QString colorKeyName(ColorKey key);
