#pragma once

#include <QString>

#include <stdexcept>

/// A preference that cannot be answered: a stored value of another kind or
/// shape, JSON that does not decode, a position out of range, or no active
/// account for a per-account key. The stored value is left as it is.
class PreferenceError : public std::runtime_error
{
public:
    enum class Kind { Type, Decode, Range, NoAccount };

    PreferenceError(Kind kind, const QString &message) : std::runtime_error(message.toStdString()), m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};
