#include "theme/theme_colors.h"

#include "theme_manager/theme_manager.h"

#include <QMetaProperty>

ThemeColors ThemeColors::of(const ThemeManager &manager)
{
    ThemeColors colors;
    for (const ColorKey key : allColorKeys()) {
        const QMetaProperty property =
            staticMetaObject.property(staticMetaObject.indexOfProperty(colorKeyName(key).toLatin1().constData()));
        Q_ASSERT_X(property.isValid(), "ThemeColors", "every colour key has a property");
        property.writeOnGadget(&colors, manager.getColor(key));
    }
    return colors;
}
