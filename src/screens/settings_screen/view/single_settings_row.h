#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

/// One settings row as its builder describes it; the view SingleSettingsRow
/// draws it and keeps the switches' state.
struct SingleSettingsRow
{
    /// What replaces the row's own trailing control.
    enum class TrailingView { None, ThemeToggle };

    /// The title's translation key; the row's object name in the view.
    QString name;
    /// An SVG document drawn in the row's circle.
    QString icon;
    /// Already translated.
    QString title;
    std::function<void()> onTap;
    bool notificationSwitch = false;
    bool shakeSwitch = false;
    /// None: the icon's own size, limited by its circle.
    std::optional<qreal> iconSize = std::nullopt;
    /// None: the theme's LightGrayText.
    std::optional<QColor> titleColor = std::nullopt;
    TrailingView trailing = TrailingView::None;
};
