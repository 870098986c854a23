#include "theme_manager/theme_manager.h"

#include "theme_manager/types/common_theme_type.h"
#include "theme_manager/types/desktop_theme_type.h"
#include "theme_manager/types/mervane_theme_type.h"
#include "theme_manager/types/talpen_theme_type.h"
#include "theme_manager/types/torvale_theme_type.h"
#include "theme_manager/types/trelliq_theme_type.h"
#include "theme_manager/types/wenlo_theme_type.h"
#include "theme_manager/types/zephra_theme_type.h"

void ThemeManager::configure(FlavorType flavor, ThemeType mode)
{
    m_flavor = flavor;
    m_mode = mode;
}

QColor ThemeManager::getColor(ColorKey key) const
{
    if (const auto color = prepareService().getColorForKey(key, m_mode))
        return QColor::fromRgba(*color);
    return QColor::fromRgba(CommonThemeType::getNonOptionalColorForKey(key, m_mode));
}

ThemeData ThemeManager::getThemeData(ThemeType mode) const
{
    return prepareService().getThemeData(mode, m_environment);
}

const ThemeTypes &ThemeManager::prepareService() const
{
    switch (m_flavor) {
    case FlavorType::trelliq:
        return TrelliqThemeType::instance();
    case FlavorType::desktop:
        return DesktopThemeType::instance();
    case FlavorType::talpen:
        return TalpenThemeType::instance();
    case FlavorType::mervane:
        return MervaneThemeType::instance();
    case FlavorType::torvale:
        return TorvaleThemeType::instance();
    case FlavorType::wenlo:
        return WenloThemeType::instance();
    case FlavorType::zephra:
        return ZephraThemeType::instance();
    case FlavorType::brisel:
        break;
    }
    return CommonThemeType::instance();
}
