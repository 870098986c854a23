#pragma once

#include "theme_manager/theme_data.h"

#include <QtQml/qqml.h>

// The theme records live in a library without QML; these declarations make
// them known to QML tooling as read-only value types, so that property reads
// on Theme.themeData are checked at build time.

/// QML's name for TextStyle.
struct TextStyleForeign
{
    Q_GADGET
    QML_FOREIGN(TextStyle)
    QML_VALUE_TYPE(textStyle)
    QML_UNCREATABLE("Text styles come from the theme.")
};

/// QML's name for TextTheme.
struct TextThemeForeign
{
    Q_GADGET
    QML_FOREIGN(TextTheme)
    QML_VALUE_TYPE(textTheme)
    QML_UNCREATABLE("Text themes come from the theme.")
};

/// QML's name for ColorScheme.
struct ColorSchemeForeign
{
    Q_GADGET
    QML_FOREIGN(ColorScheme)
    QML_VALUE_TYPE(colorScheme)
    QML_UNCREATABLE("Colour schemes come from the theme.")
};

/// QML's name for ButtonThemes.
struct ButtonThemesForeign
{
    Q_GADGET
    QML_FOREIGN(ButtonThemes)
    QML_VALUE_TYPE(buttonThemes)
    QML_UNCREATABLE("Button themes come from the theme.")
};

/// QML's name for BarThemes.
struct BarThemesForeign
{
    Q_GADGET
    QML_FOREIGN(BarThemes)
    QML_VALUE_TYPE(barThemes)
    QML_UNCREATABLE("Bar themes come from the theme.")
};

/// QML's name for SelectionThemes.
struct SelectionThemesForeign
{
    Q_GADGET
    QML_FOREIGN(SelectionThemes)
    QML_VALUE_TYPE(selectionThemes)
    QML_UNCREATABLE("Selection themes come from the theme.")
};

/// QML's name for SurfaceThemes.
struct SurfaceThemesForeign
{
    Q_GADGET
    QML_FOREIGN(SurfaceThemes)
    QML_VALUE_TYPE(surfaceThemes)
    QML_UNCREATABLE("Surface themes come from the theme.")
};

/// QML's name for PickerThemes.
struct PickerThemesForeign
{
    Q_GADGET
    QML_FOREIGN(PickerThemes)
    QML_VALUE_TYPE(pickerThemes)
    QML_UNCREATABLE("Picker themes come from the theme.")
};

/// QML's name for ThemeData.
struct ThemeDataForeign
{
    Q_GADGET
    QML_FOREIGN(ThemeData)
    QML_VALUE_TYPE(themeData)
    QML_UNCREATABLE("Theme data comes from the theme.")
};
