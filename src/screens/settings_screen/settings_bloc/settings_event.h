#pragma once

#include "screens/settings_screen/settings_bloc/settings_pane.h"

#include <variant>

// In a namespace of their own: other screens' components have events of the
// same names.
namespace settings {

/// The tab opened, or an account was deleted: fresh header data, empty pane.
struct RefreshLocalDataBase
{
    bool operator==(const RefreshLocalDataBase &) const = default;
};

/// A row or button of the tablet layout opens its sub-screen in the pane.
struct SetSecondPane
{
    SettingsPane pane;

    bool operator==(const SetSecondPane &) const = default;
};

/// The back action of a sub-screen shown in the pane.
struct HideSecondPane
{
    bool operator==(const HideSecondPane &) const = default;
};

} // namespace settings

using SettingsEvent = std::variant<settings::RefreshLocalDataBase, settings::SetSecondPane, settings::HideSecondPane>;
