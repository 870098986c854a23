#pragma once

#include "theme_manager/color_key.h"

#include <QColor>
#include <optional>
#include <QtQml/qqml.h>

class ThemeManager;

/// The current mode's colour for every colour key, one property per key
/// named as the key, so that QML tooling checks the names views ask for.
struct ThemeColors
{
    Q_GADGET
    QML_VALUE_TYPE(themeColors)
    QML_UNCREATABLE("Theme colours come from the theme.")
    Q_PROPERTY(QColor PrimaryColor MEMBER PrimaryColor)
    Q_PROPERTY(QColor AccentColor MEMBER AccentColor)
    Q_PROPERTY(QColor SubtitleColor MEMBER SubtitleColor)
    Q_PROPERTY(QColor SecondaryColor MEMBER SecondaryColor)
    Q_PROPERTY(QColor RedColor MEMBER RedColor)
    Q_PROPERTY(QColor SelectedChip MEMBER SelectedChip)
    Q_PROPERTY(QColor UnselectedChip MEMBER UnselectedChip)
    Q_PROPERTY(QColor Background MEMBER Background)
    Q_PROPERTY(QColor PausedSla MEMBER PausedSla)
    Q_PROPERTY(QColor Placehodler MEMBER Placehodler)
    Q_PROPERTY(QColor PrimaryText MEMBER PrimaryText)
    Q_PROPERTY(QColor SelectedIssueTablet MEMBER SelectedIssueTablet)
    Q_PROPERTY(QColor GrayText MEMBER GrayText)
    Q_PROPERTY(QColor LanguageRaw MEMBER LanguageRaw)
    Q_PROPERTY(QColor LightGrayText MEMBER LightGrayText)
    Q_PROPERTY(QColor SecondaryText MEMBER SecondaryText)
    Q_PROPERTY(QColor ErrorText MEMBER ErrorText)
    Q_PROPERTY(QColor AttachmentVideoBackground MEMBER AttachmentVideoBackground)
    Q_PROPERTY(QColor BreachedSla MEMBER BreachedSla)
    Q_PROPERTY(QColor BreachedSlaText MEMBER BreachedSlaText)
    Q_PROPERTY(QColor SlaAccepted MEMBER SlaAccepted)
    Q_PROPERTY(QColor BlueLink MEMBER BlueLink)
    Q_PROPERTY(QColor FirstStatusCategoryBackground MEMBER FirstStatusCategoryBackground)
    Q_PROPERTY(QColor SecondStatusCategoryBackground MEMBER SecondStatusCategoryBackground)
    Q_PROPERTY(QColor ThirdStatusCategoryBackground MEMBER ThirdStatusCategoryBackground)
    Q_PROPERTY(QColor FirstStatusCategoryForeground MEMBER FirstStatusCategoryForeground)
    Q_PROPERTY(QColor SecondStatusCategoryForeground MEMBER SecondStatusCategoryForeground)
    Q_PROPERTY(QColor ThirdStatusCategoryForeground MEMBER ThirdStatusCategoryForeground)
    Q_PROPERTY(QColor SelectedTab MEMBER SelectedTab)
    Q_PROPERTY(QColor UnselectedTab MEMBER UnselectedTab)
    Q_PROPERTY(QColor DashboardTitle MEMBER DashboardTitle)
    Q_PROPERTY(QColor IssueListCounter MEMBER IssueListCounter)
    Q_PROPERTY(QColor IssueListCounterText MEMBER IssueListCounterText)
    Q_PROPERTY(QColor LoginScreenMain MEMBER LoginScreenMain)
    Q_PROPERTY(QColor ShowHomeBottomSheetIconOut MEMBER ShowHomeBottomSheetIconOut)
    Q_PROPERTY(QColor ShowHomeBottomSheetIconIn MEMBER ShowHomeBottomSheetIconIn)
    Q_PROPERTY(QColor ManageAccountsItem MEMBER ManageAccountsItem)
    Q_PROPERTY(QColor YellowColor MEMBER YellowColor)
    Q_PROPERTY(QColor DarkMain MEMBER DarkMain)
    Q_PROPERTY(QColor BottomSheetBackground MEMBER BottomSheetBackground)
    Q_PROPERTY(QColor ActionsGray MEMBER ActionsGray)
    Q_PROPERTY(QColor SplashBg MEMBER SplashBg)
    Q_PROPERTY(QColor Hint MEMBER Hint)
    Q_PROPERTY(QColor SubtaskBg MEMBER SubtaskBg)
    Q_PROPERTY(QColor ShadowBlue MEMBER ShadowBlue)
    Q_PROPERTY(QColor ShadowGrey MEMBER ShadowGrey)
    Q_PROPERTY(QColor LightOrange MEMBER LightOrange)
    Q_PROPERTY(QColor ScreenTitle MEMBER ScreenTitle)
    Q_PROPERTY(QColor TextFieldBackground MEMBER TextFieldBackground)
    Q_PROPERTY(QColor AnnouncementsSectionBg MEMBER AnnouncementsSectionBg)
    Q_PROPERTY(QColor Shadow MEMBER Shadow)
    Q_PROPERTY(QColor ShimmerHighlight MEMBER ShimmerHighlight)
    Q_PROPERTY(QColor ShimmerBase MEMBER ShimmerBase)
    Q_PROPERTY(QColor ShimmerBg MEMBER ShimmerBg)
    Q_PROPERTY(QColor TableBorder MEMBER TableBorder)
    Q_PROPERTY(QColor TempoHolidayCard MEMBER TempoHolidayCard)
    Q_PROPERTY(QColor SelectedChipFg MEMBER SelectedChipFg)
public:
    /// The manager's colours in its current mode.
    static ThemeColors of(const ThemeManager &manager);
    /// Whether texts and icons are drawn in the key's colour, which is then
    /// the manager's made legible on the page and the surfaces on it.
    static bool isInk(ColorKey key);
    /// The fill a key's texts are drawn on when it is the text key of a badge, a lozenge or a
    /// chosen chip (the counter on its badge, the breached SLA on its lozenge): the key's colour
    /// is then the manager's made legible on that fill. None for every other key.
    static std::optional<ColorKey> fillOf(ColorKey key);
    /// The colour moved as an ink key's is: legible on the page and the surfaces on it.
    QColor legibleInk(const QColor &ink) const;

    QColor PrimaryColor, AccentColor, SubtitleColor, SecondaryColor;
    QColor RedColor, SelectedChip, UnselectedChip, Background;
    QColor PausedSla, Placehodler, PrimaryText, SelectedIssueTablet;
    QColor GrayText, LanguageRaw, LightGrayText, SecondaryText;
    QColor ErrorText, AttachmentVideoBackground, BreachedSla, BreachedSlaText;
    QColor SlaAccepted, BlueLink, FirstStatusCategoryBackground, SecondStatusCategoryBackground;
    QColor ThirdStatusCategoryBackground, FirstStatusCategoryForeground, SecondStatusCategoryForeground, ThirdStatusCategoryForeground;
    QColor SelectedTab, UnselectedTab, DashboardTitle, IssueListCounter;
    QColor IssueListCounterText, LoginScreenMain, ShowHomeBottomSheetIconOut, ShowHomeBottomSheetIconIn;
    QColor ManageAccountsItem, YellowColor, DarkMain, BottomSheetBackground;
    QColor ActionsGray, SplashBg, Hint, SubtaskBg;
    QColor ShadowBlue, ShadowGrey, LightOrange, ScreenTitle;
    QColor TextFieldBackground, AnnouncementsSectionBg, Shadow, ShimmerHighlight;
    QColor ShimmerBase, ShimmerBg, TableBorder, TempoHolidayCard;
    QColor SelectedChipFg;
};
