/*
 * Gives QML the current theme and the calls that change it. The mode and the recipe come from
 * ThemeManager, while changes are asked of ThemeCubit. A change of the cubit's state and one of
 * the environment both end in refresh(), which rebuilds the cached colours and theme data and then
 * emits themeChanged(). The recipe's own colours are adjusted on the way, so views get them
 * already legible.
 */
#include "theme/theme.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "theme_manager/contrast.h"
#include "theme_manager/theme_cubit.h"
#include "theme_manager/theme_manager.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {

// The recipe's texts as the views draw them: the text styles and the flat button's label
// legible as the ink keys are; the raised button's and the checked box's fill darkened or
// lightened under their label until it reads (4.5:1).
void makeLegible(ThemeData &theme, const ThemeColors &colors)
{
    TextTheme &text = theme.textTheme;
    // The styles are changed in place through their pointers; one that is not listed here keeps
    // the recipe's colour.
    for (TextStyle *style : {&text.displayLarge, &text.displayMedium, &text.displaySmall, &text.headlineLarge,
                             &text.headlineMedium, &text.headlineSmall, &text.titleLarge, &text.titleMedium,
                             &text.titleSmall, &text.bodyLarge, &text.bodyMedium, &text.bodySmall, &text.labelLarge,
                             &text.labelMedium, &text.labelSmall})
        style->color = colors.legibleInk(style->color);
    const ColorScheme &scheme = theme.colorScheme;
    // A recipe may leave a button or checkbox colour unset, which shows as an invalid QColor; the
    // scheme's colour, or white for the check mark, then takes its place.
    const auto pick = [](const QColor &color, const QColor &fallback) { return color.isValid() ? color : fallback; };
    ButtonThemes &buttons = theme.buttons;
    buttons.textButtonForeground = colors.legibleInk(pick(buttons.textButtonForeground, scheme.secondary));
    // Here the fill moves and the label keeps its colour, the reverse of the flat button above.
    buttons.raisedBackground = Contrast::legibleOn(pick(buttons.raisedBackground, scheme.secondary),
                                                   pick(buttons.raisedForeground, scheme.onSecondary));
    SelectionThemes &selection = theme.selection;
    selection.checkboxFillSelected = Contrast::legibleOn(pick(selection.checkboxFillSelected, scheme.secondary),
                                                         pick(selection.checkboxCheck, Qt::white));
}

StateView viewOf(const ThemeState &state)
{
    // busy() reads its value back under this same key, so the two have to match.
    return {QStringLiteral("ThemeState"),
            {{QStringLiteral("dark"), state.isDarkMode()}, {QStringLiteral("busy"), state.busy}}};
}
} // namespace

Theme::Theme(ThemeManager &manager, ThemeCubit &cubit, QObject *parent)
    : BlocAdapter(parent)
    , m_manager(manager)
    , m_cubit(&cubit)
{
    // QML binds to themeChanged(), which comes once the colours are current.
    connect(this, &BlocAdapter::changed, this, &Theme::refresh);
    // The text direction and font scale of the common recipe change outside the cubit.
    m_environmentListener = m_manager.addEnvironmentListener([this] { refresh(); });
    // Fills the colours and theme data at once, so that they are there before any change arrives.
    refresh();
    follow(cubit, viewOf);
}

Theme::~Theme()
{
    // The listener captures this object, so it must not stay registered after it.
    m_manager.removeEnvironmentListener(m_environmentListener);
}

QColor Theme::readableOn(const QColor &background) const
{
    return Contrast::readableOn(background);
}

QColor Theme::legibleOn(const QColor &color, const QColor &background) const
{
    return Contrast::legibleOn(color, background);
}

Theme *Theme::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    Theme *theme = scopeOf(qmlEngine).get<Theme>().get();
    // The scope holds this object. Without the call the QML engine would take the singleton as its
    // own and delete it.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

bool Theme::dark() const
{
    // Asks the manager, as refresh() does, so the answer fits the mode the colours are built from.
    return m_manager.mode() == ThemeType::DarkMode;
}

bool Theme::busy() const
{
    return data().value(QStringLiteral("busy")).toBool();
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
    if (!m_cubit)
        return;
    // The task is not awaited, so the switch may still be under way on return; QML learns of the
    // new colours from themeChanged().
    [[maybe_unused]] auto task = m_cubit->setTheme(dark ? ThemeType::DarkMode : ThemeType::LightMode);
}

void Theme::setAnimated(bool animated)
{
    // An unchanged value emits nothing, which keeps bindings from running again for no reason.
    if (animated == m_animated)
        return;
    m_animated = animated;
    Q_EMIT animatedChanged();
}

void Theme::refresh()
{
    // The order matters: makeLegible() needs the colours of the same mode, and the signal comes
    // last because bindings read both members as soon as it is emitted.
    m_colors = ThemeColors::of(m_manager);
    m_themeData = m_manager.getThemeData(m_manager.mode());
    makeLegible(m_themeData, m_colors);
    Q_EMIT themeChanged();
}
