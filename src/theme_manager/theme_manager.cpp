/*
 * Picks the theme object for the flavour and answers colour and toolkit-theme requests through it.
 * A colour is looked up in the brand first and then in the common palette. Environment setters
 * store the new value before telling listeners, so a listener that asks for a theme already gets
 * the new one.
 */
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

void ThemeManager::setRightToLeft(bool rightToLeft)
{
    // Setting the same direction again stops here, so listeners run only on a real change.
    if (m_environment.rightToLeft == rightToLeft)
        return;
    m_environment.rightToLeft = rightToLeft;
    environmentChanged();
}

void ThemeManager::setFontScale(std::function<qreal(qreal)> scaleFont)
{
    // Functions can't be compared, so each call notifies. Pass a non-empty one: the common recipe
    // calls it unchecked.
    m_environment.scaleFont = std::move(scaleFont);
    environmentChanged();
}

int ThemeManager::addEnvironmentListener(std::function<void()> listener)
{
    // Ids count up from 0 and aren't reused after a removal, so an old id can't hit a newer
    // listener.
    m_environmentListeners.emplace(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void ThemeManager::removeEnvironmentListener(int id)
{
    m_environmentListeners.erase(id);
}

void ThemeManager::environmentChanged() const
{
    // A copy: a listener may remove itself.
    const auto listeners = m_environmentListeners;
    for (const auto &[id, listener] : listeners)
        listener();
}

QColor ThemeManager::getColor(ColorKey key) const
{
    // In light mode Talpen gives BlueLink no colour, so the common 0xFF2196F3 is returned.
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
    // Has no brand theme and gets the common one; without a default label, compilers can warn
    // about an unhandled flavour.
    case FlavorType::brisel:
        break;
    }
    return CommonThemeType::instance();
}
