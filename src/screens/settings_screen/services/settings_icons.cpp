#include "screens/settings_screen/services/settings_icons.h"

namespace {

// A 24 by 24 drawing of white strokes.
QString settingsLineIcon(const char *paths)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" "
                          "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" stroke-linecap=\"round\" "
                          "stroke-linejoin=\"round\">")
           + QString::fromLatin1(paths) + QStringLiteral("</svg>");
}

} // namespace

QString SettingsIcons::phoneShaking()
{
    return settingsLineIcon("<rect x=\"8\" y=\"3\" width=\"8\" height=\"18\" rx=\"2\"/>"
                            "<path d=\"M4 8v8M20 8v8M1.5 10v4M22.5 10v4\"/>");
}

QString SettingsIcons::sun()
{
    return settingsLineIcon("<circle cx=\"12\" cy=\"12\" r=\"4\"/>"
                            "<path d=\"M12 2v2M12 20v2M2 12h2M20 12h2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4"
                            "M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4\"/>");
}

QString SettingsIcons::certificate()
{
    return settingsLineIcon("<rect x=\"3\" y=\"4\" width=\"18\" height=\"12\" rx=\"1\"/>"
                            "<circle cx=\"15\" cy=\"15\" r=\"3\"/><path d=\"M13.5 17.5L13 22l2-1 2 1-.5-4.5M7 8h8M7 11h4\"/>");
}

QString SettingsIcons::translation()
{
    return settingsLineIcon("<path d=\"M3 5h10M8 3v2M5 5c1 4 4 7 7 8M11 5c-1 4-4 7-7 8\"/>"
                            "<path d=\"M13 21l4-9 4 9M14.5 18h5\"/>");
}

QString SettingsIcons::telephone()
{
    return settingsLineIcon("<path d=\"M5 3h4l2 5-2.5 1.5a11 11 0 0 0 6 6L16 13l5 2v4a2 2 0 0 1-2 2A16 16 0 0 1 3 5"
                            "a2 2 0 0 1 2-2z\"/>");
}

QString SettingsIcons::wrench()
{
    return settingsLineIcon("<path d=\"M14.7 6.3a4 4 0 0 0 5 5L21 13l-8 8-3-3 8-8-1.3-1.3a4 4 0 0 1-2-2.4z"
                            "M3 21l6-6\"/>");
}

QString SettingsIcons::information()
{
    return settingsLineIcon("<circle cx=\"12\" cy=\"12\" r=\"9\"/><path d=\"M12 11v6M12 7.5v.5\"/>");
}

QString SettingsIcons::bell()
{
    return settingsLineIcon("<path d=\"M6 16V11a6 6 0 0 1 12 0v5l2 2H4z\"/><path d=\"M10 21h4\"/>");
}

QString SettingsIcons::house()
{
    return settingsLineIcon("<path d=\"M3 11l9-8 9 8\"/><path d=\"M5 10v10h14V10\"/><path d=\"M10 20v-6h4v6\"/>");
}

QString SettingsIcons::bin()
{
    return settingsLineIcon("<path d=\"M4 7h16M9 7V4h6v3M6 7l1 14h10l1-14\"/><path d=\"M10 11v6M14 11v6\"/>");
}

QString SettingsIcons::badge()
{
    return settingsLineIcon("<circle cx=\"12\" cy=\"9\" r=\"6\"/><path d=\"M8.5 14L7 22l5-3 5 3-1.5-8\"/>");
}

QString SettingsIcons::upwardArrow()
{
    return settingsLineIcon("<path d=\"M12 20V5M5 12l7-7 7 7\"/>");
}

QString SettingsIcons::star()
{
    return settingsLineIcon("<path d=\"M12 3l2.8 5.8 6.2.9-4.5 4.4 1 6.3L12 17.5 6.5 20.4l1-6.3L3 9.7l6.2-.9z\"/>");
}

QString SettingsIcons::exit()
{
    return settingsLineIcon("<path d=\"M10 4H5v16h5\"/><path d=\"M14 8l4 4-4 4M18 12H9\"/>");
}
