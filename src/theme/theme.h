#pragma once

#include "theme/theme_colors.h"
#include "theme_manager/theme_data.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class ThemeCubit;
class ThemeManager;

/// The toolkit theme as QML sees it: the current mode's colours, one property
/// per colour key, and its theme record, following the light/dark component.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(ThemeColors colors READ colors NOTIFY changed)
    Q_PROPERTY(ThemeData data READ data NOTIFY changed)
    Q_PROPERTY(QStringList colorKeys READ colorKeys CONSTANT)

public:
    /// The one instance, created on first use over ThemeManager::instance().
    static Theme &instance();
    static Theme *create(QQmlEngine *, QJSEngine *);

    /// Follows this manager, and the cubit's states when one is given; without
    /// a cubit, setDark() sets the manager's mode directly.
    void setSource(ThemeManager &manager, ThemeCubit *cubit);

    bool dark() const;
    bool busy() const;
    ThemeColors colors() const { return m_colors; }
    ThemeData data() const { return m_data; }
    /// Every colour key's name in declaration order.
    QStringList colorKeys() const;

    /// The colour, or the fallback where the theme leaves the setting at the
    /// toolkit's default (an invalid colour).
    Q_INVOKABLE QColor pick(const QColor &color, const QColor &fallback) const
    {
        return color.isValid() ? color : fallback;
    }

    /// Asks for the mode: through the cubit when there is one.
    Q_INVOKABLE void setDark(bool dark);

Q_SIGNALS:
    void changed();

private:
    Theme();
    void refresh();

    ThemeManager *m_manager = nullptr;
    QPointer<ThemeCubit> m_cubit;
    QMetaObject::Connection m_cubitConnection;
    ThemeColors m_colors;
    ThemeData m_data;
};
