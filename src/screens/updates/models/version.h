#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <stdexcept>

/// A text that is not a version, or an update document that breaks its rules.
class UpdateFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// An app or add-on version: three numbers and an optional build number
/// ("2.3.0+41"). Ordering looks at the build only when the patches are equal;
/// equality looks at all four fields, so 1.2.3 and 1.2.3+5 compare as 0 yet
/// are not equal.
class Version
{
public:
    Version(qint64 major, qint64 minor, qint64 patch, std::optional<qint64> build = std::nullopt);

    /// Throws UpdateFormatError when the text is not a version.
    static Version fromString(const QString &text);

    qint64 major() const { return m_major; }
    qint64 minor() const { return m_minor; }
    qint64 patch() const { return m_patch; }
    std::optional<qint64> build() const { return m_build; }

    /// Negative, zero or positive, as this version is older, the same or newer.
    int compareTo(const Version &other) const;
    bool operator<(const Version &other) const { return compareTo(other) < 0; }
    bool operator>(const Version &other) const { return compareTo(other) > 0; }
    bool operator==(const Version &other) const = default;
    std::size_t hashCode() const;

    QString toString() const;
    QString toStringWithNoBuildNumber() const;

private:
    qint64 m_major;
    qint64 m_minor;
    qint64 m_patch;
    std::optional<qint64> m_build;
};
