#include "theme_manager/theme_manager.h"

void ThemeManager::configure(FlavorType flavor, ThemeType mode)
{
    m_flavor = flavor;
    m_mode = mode;
}
