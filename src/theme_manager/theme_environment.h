#pragma once

#include <QtGlobal>

#include <functional>

/// What the common toolkit theme takes from the running app: whether the
/// saved language runs right to left, and how design font sizes scale to
/// the screen. The theme manager holds it and the app sets both; the
/// defaults are left to right and no scaling.
struct ThemeEnvironment
{
    bool rightToLeft = false;
    std::function<qreal(qreal)> scaleFont = [](qreal size) { return size; };
};
