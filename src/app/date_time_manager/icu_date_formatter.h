#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

/// Formats wall-clock fields with a locale's pattern for an LDML skeleton
/// ("yMd", "Hm", "jm"), resolved by ICU's pattern generator. Formatters are
/// built once per locale and skeleton.
class IcuDateFormatter
{
public:
    IcuDateFormatter();
    ~IcuDateFormatter();

    /// The fields of `wallClock` (its zone is not looked at) in the locale's
    /// form of the skeleton. Unknown locales use ICU's root forms.
    QString format(const QDateTime &wallClock, const QString &skeleton, const QString &locale);

    /// The pattern ICU chooses for the skeleton in the locale, e.g. "M/d/y".
    static QString bestPattern(const QString &skeleton, const QString &locale);

private:
    // ICU's headers stay out of this one.
    struct Formatters;
    std::unique_ptr<Formatters> m_formatters;
};
