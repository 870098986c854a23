#pragma once

#include "app/localization/app_locale.h"

#include <variant>

/// Restores the stored language at start.
struct InitialLanguage
{
    bool operator==(const InitialLanguage &) const = default;
};

/// Stores and applies the chosen language.
struct LoadLanguage
{
    AppLocale locale;
    bool operator==(const LoadLanguage &) const = default;
};

using LanguageEvent = std::variant<InitialLanguage, LoadLanguage>;
