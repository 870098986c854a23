#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "theme/theme_colors.h"
#include "theme_manager/theme_data.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class ThemeCubit;
class ThemeManager;

/// The toolkit theme as QML sees it: the theme cubit's state, the current
/// mode's colours (one property per colour key) and its theme record. The
/// colours are read again on every new view of the cubit's state, then
/// themeChanged() tells the bindings.
class Theme : public BlocAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY themeChanged)
    Q_PROPERTY(ThemeColors colors READ colors NOTIFY themeChanged)
    Q_PROPERTY(ThemeData themeData READ themeData NOTIFY themeChanged)
    Q_PROPERTY(QStringList colorKeys READ colorKeys CONSTANT)
    Q_PROPERTY(bool animated READ animated NOTIFY animatedChanged)

public:
    /// Follows the cubit, which changes the manager's mode before it
    /// announces a new one. The manager outlives the theme; the cubit is
    /// closed, not deleted, while the theme is in use.
    Theme(ThemeManager &manager, ThemeCubit &cubit, QObject *parent = nullptr);
    ~Theme() override;

    /// The theme of the service scope attached to the engine.
    static Theme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool dark() const;
    bool busy() const;
    ThemeColors colors() const { return m_colors; }
    ThemeData themeData() const { return m_themeData; }
    /// Every colour key's name in declaration order.
    QStringList colorKeys() const;
    /// Whether views animate their changes (on unless turned off); with it
    /// off, every change shows its end state at once.
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);

    /// The colour, or the fallback where the theme leaves the setting at the
    /// toolkit's default (an invalid colour).
    Q_INVOKABLE QColor pick(const QColor &color, const QColor &fallback) const
    {
        return color.isValid() ? color : fallback;
    }

    /// Black or white, whichever reads better on the background.
    Q_INVOKABLE QColor readableOn(const QColor &background) const;
    /// The colour, or the nearest one towards black or white that reads on the background.
    Q_INVOKABLE QColor legibleOn(const QColor &color, const QColor &background) const;

    /// Asks the cubit to save and apply the mode.
    Q_INVOKABLE void setDark(bool dark);

Q_SIGNALS:
    void themeChanged();
    void animatedChanged();

private:
    void refresh();

    ThemeManager &m_manager;
    QPointer<ThemeCubit> m_cubit;
    ThemeColors m_colors;
    ThemeData m_themeData;
    bool m_animated = true;
    int m_environmentListener = -1;
};
