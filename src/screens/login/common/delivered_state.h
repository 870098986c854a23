#pragma once

#include <QtGlobal>

#include <variant>

/// A login component's state: the state kinds carry no equality of their
/// own, so every emission is a new state, also one equal to the last.
template<typename Kinds>
struct DeliveredState
{
    Kinds value;
    /// Counts the emissions; tells two equal states apart.
    quint64 serial = 0;

    bool operator==(const DeliveredState &) const = default;

    template<typename Kind>
    const Kind *as() const
    {
        return std::get_if<Kind>(&value);
    }
};
