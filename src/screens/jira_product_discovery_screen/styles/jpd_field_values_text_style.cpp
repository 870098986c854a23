/*
 * Supplies the fonts and colours of the product-discovery screens, built from the app's Theme. The
 * style getters go through JPDTextStyle::make, and those that follow the theme read colors() on
 * each call, so nothing needs refreshing here when it changes; the theme's signal is passed on as
 * changed to tell users to ask again. Styles for text on a coloured background are chosen by
 * GroupByFunctionality::isLight.
 */
#include "screens/jira_product_discovery_screen/styles/jpd_field_values_text_style.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"
#include "theme/theme.h"

#include <QQmlEngine>

namespace {
constexpr int regular = 400;
constexpr int medium = 500;
constexpr int semiBold = 600;
} // namespace

JPDTextStyle JPDTextStyle::make(int weight, int pixelSize, const QColor &color)
{
    JPDTextStyle style;
    style.font.setFamily(JPDTheme::family);
    // Qt 6 font weights use the same 1 to 1000 scale as these numbers, so the cast needs no
    // mapping.
    style.font.setWeight(QFont::Weight(weight));
    // A size of 0 means that the font keeps its default size; QFont accepts only pixel sizes above
    // zero.
    if (pixelSize > 0)
        style.font.setPixelSize(pixelSize);
    style.color = color;
    return style;
}

JPDTheme::JPDTheme(Theme *theme, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
{
    // The theme may be null: no signal is connected then, and colors() answers with
    // default-constructed ThemeColors.
    if (theme)
        connect(theme, &Theme::themeChanged, this, &JPDTheme::changed);
}

JPDTheme *JPDTheme::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    // The engine becomes the parent, so the object is deleted along with it.
    return new JPDTheme(scopeOf(qmlEngine).get<Theme>().get(), qmlEngine);
}

ThemeColors JPDTheme::colors() const
{
    return m_theme ? m_theme->colors() : ThemeColors{};
}

JPDTextStyle JPDTheme::jpdFieldsValuesStyle() const
{
    return JPDTextStyle::make(medium, 0, colors().GrayText);
}

JPDTextStyle JPDTheme::jpdFieldsValuesDarkStyle() const
{
    return JPDTextStyle::make(medium, 0, Qt::white);
}

JPDTextStyle JPDTheme::jpdLightGroupByForeground() const
{
    // Can be built once because its colour is a constant. A style that uses colors() must not be
    // cached this way, or it would keep the colours of the theme in force at the first call.
    static const JPDTextStyle style = JPDTextStyle::make(medium, 0, QColor(0x4C, 0x61, 0x66));
    return style;
}

JPDTextStyle JPDTheme::jpdDarkGroupByForeground() const
{
    static const JPDTextStyle style = JPDTextStyle::make(medium, 0, Qt::white);
    return style;
}

JPDTextStyle JPDTheme::jpdFieldsBottomSheetTextStyle() const
{
    return JPDTextStyle::make(semiBold, 13, colors().PrimaryColor);
}

JPDTextStyle JPDTheme::jpdFieldsBottomSheetSubTextStyle() const
{
    return JPDTextStyle::make(medium, 12, colors().LightGrayText);
}

JPDTextStyle JPDTheme::jpdSortBottomSheetChosenSortersTextStyle() const
{
    return JPDTextStyle::make(regular, 0, colors().GrayText);
}

JPDTextStyle JPDTheme::overlayersTitleTextStyle() const
{
    return JPDTextStyle::make(semiBold, 16, colors().LightGrayText);
}

JPDTextStyle JPDTheme::jpdFieldsBottomSheetStyle() const
{
    return JPDTextStyle::make(regular, 16, colors().GrayText);
}

JPDTextStyle JPDTheme::jpdClearChosenFieldsButtonTextStyle() const
{
    static const JPDTextStyle style = JPDTextStyle::make(medium, 0, QColor(0x1B, 0x54, 0x94));
    return style;
}

QColor JPDTheme::jpdGroupByContainerColor() const
{
    return colors().TextFieldBackground;
}

QColor JPDTheme::switchActiveColorFieldsBottomSheetColor() const
{
    return QColor(0x1F, 0x84, 0x5A);
}

JPDTextStyle JPDTheme::groupByForeground(const QColor &background) const
{
    // Light backgrounds get the slate text and the others white, both independent of the theme.
    return GroupByFunctionality::isLight(background) ? jpdLightGroupByForeground() : jpdDarkGroupByForeground();
}

JPDTextStyle JPDTheme::statusValueStyle(const QColor &background) const
{
    // Unlike groupByForeground, the text on a light background follows the theme's GrayText.
    return GroupByFunctionality::isLight(background) ? jpdFieldsValuesStyle() : jpdFieldsValuesDarkStyle();
}

double JPDTheme::fieldsWidth(double shortestSide, bool hasLanes) const
{
    // -1 stands for no fixed width, giving callers a plain number instead of an optional.
    return getJpdFieldsWidth(shortestSide, hasLanes).value_or(-1);
}

std::optional<double> JPDTheme::getJpdFieldsWidth(double shortestSide, bool hasLanes)
{
    // The bound is exclusive: a shortest side of exactly 600 gets no fixed width, while 601 with
    // lanes gets 150.
    if (shortestSide > 600 && hasLanes)
        return 150;
    return std::nullopt;
}
