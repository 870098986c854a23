#include "theme/theme.h"

#include "theme_manager/theme_cubit.h"
#include "theme_manager/theme_manager.h"

#include <QJSEngine>

Theme::Theme()
{
    setSource(ThemeManager::instance(), nullptr);
}

Theme &Theme::instance()
{
    static Theme *theme = new Theme; // lives as long as the process
    return *theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *theme = &instance();
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void Theme::setSource(ThemeManager &manager, ThemeCubit *cubit)
{
    QObject::disconnect(m_cubitConnection);
    m_manager = &manager;
    m_cubit = cubit;
    if (cubit)
        m_cubitConnection = connect(cubit, &BlocBase::stateChanged, this, &Theme::refresh);
    refresh();
}

bool Theme::dark() const
{
    return m_manager->mode() == ThemeType::DarkMode;
}

bool Theme::busy() const
{
    return m_cubit && m_cubit->state().busy;
}

QStringList Theme::colorKeys() const
{
    QStringList names;
    for (const ColorKey key : allColorKeys())
        names << colorKeyName(key);
    return names;
}

void Theme::setDark(bool dark)
{
    const ThemeType mode = dark ? ThemeType::DarkMode : ThemeType::LightMode;
    if (m_cubit) {
        [[maybe_unused]] auto task = m_cubit->setTheme(mode);
        return;
    }
    m_manager->setThemeType(mode);
    refresh();
}

void Theme::refresh()
{
    m_colors = ThemeColors::of(*m_manager);
    m_data = m_manager->getThemeData(m_manager->mode());
    Q_EMIT changed();
}
