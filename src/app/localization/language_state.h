#pragma once

#include "app/localization/app_locale.h"

#include <optional>
#include <variant>

/// The language the app is built with; none until the stored one is read.
struct LanguageState
{
    std::optional<AppLocale> locale;
    bool operator==(const LanguageState &) const = default;
};

/// The component's first state (no locale) and the one the restored
/// language gives at start.
struct LanguageInitialState
{
    std::optional<AppLocale> locale;
    bool operator==(const LanguageInitialState &) const = default;
};

/// States are equal when they are of the same kind and carry the same locale.
using LanguageBlocState = std::variant<LanguageInitialState, LanguageState>;

/// The locale a state carries, whichever its kind.
inline std::optional<AppLocale> localeOf(const LanguageBlocState &state)
{
    return std::visit([](const auto &kind) { return kind.locale; }, state);
}
