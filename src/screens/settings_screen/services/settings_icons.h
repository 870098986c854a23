#pragma once

#include <QString>

/// The artwork of the settings rows: small line drawings, white on the
/// row's coloured circle.
class SettingsIcons
{
public:
    static QString phoneShaking();
    static QString sun();
    static QString certificate();
    static QString translation();
    static QString telephone();
    static QString wrench();
    static QString information();
    static QString bell();
    static QString house();
    static QString bin();
    static QString badge();
    static QString upwardArrow();
    static QString star();
    static QString exit();
};
