#pragma once

#include <QString>

/// The brand build a process runs as. The position of a value selects the
/// brand's configuration source and colour theme, so the order is fixed.
class FlavorType
{
public:
    enum Value : int { trelliq, brisel, desktop, talpen, mervane, torvale, wenlo, zephra };
    static constexpr int count = 8;

    constexpr FlavorType(Value value = trelliq) : m_value(value) {}
    constexpr operator Value() const { return m_value; }
    constexpr int position() const { return m_value; }

    /// Exact, case-sensitive match of a build's flavour string; anything
    /// unknown (including "trelliq" and "Talpen") is the main brand.
    static FlavorType fromStringToEnum(const QString &flavor);

    /// The value's name, such as "talpen".
    QString name() const;
    /// "FlavorType." followed by the name.
    QString toString() const;

private:
    Value m_value;
};
