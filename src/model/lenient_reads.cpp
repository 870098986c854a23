/*
 * Converts loosely typed members to numbers and dates, starting from the reader's view that absent
 * and null are alike. The two number readers differ in what they refuse: one cuts fractions off
 * and fails only on request, the other also takes digits in a text but fails on whatever is not
 * whole.
 */
#include "model/lenient_reads.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace model {

OptInt truncatedNumber(const JsonReader &r, std::string_view key, bool strict)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    // Values above 9223372036854775807 do not fit a qint64 and give no number, even when `strict`.
    if (value->is_uint64()) {
        if (value->get_uint64() > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value->get_uint64());
    }
    // Cutting goes toward zero: 2.9 gives 2 and -2.9 gives -2. The bounds lie just inside the
    // qint64 range, because converting a double beyond it is undefined.
    if (value->is_double()) {
        const double whole = std::trunc(value->get_double());
        // Out-of-range numbers have no whole part that fits a field.
        if (!std::isfinite(whole) || whole < -9.2e18 || whole > 9.2e18)
            return std::nullopt;
        return qint64(whole);
    }
    if (strict)
        r.fail(key, "a number");
    return std::nullopt;
}

OptInt numberOrDigits(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (const auto *text = value->if_string()) {
        // `ok` tells a real 0 from a failed conversion, which also returns 0; an empty text or
        // "12a" fails.
        bool ok = false;
        const qint64 number = JsonReader::toQString(*text).toLongLong(&ok);
        if (!ok)
            r.fail(key, "a whole number");
        return number;
    }
    const OptInt number = JsonReader::wholeNumber(*value);
    if (!number)
        r.fail(key, "a whole number");
    return number;
}

std::optional<QDateTime> lenientDate(const boost::json::value *value)
{
    if (!value || !value->is_string() || value->get_string().empty())
        return std::nullopt;
    const QString text = JsonReader::toQString(value->get_string());
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid()) {
        // Jira writes offsets without a colon ("+0000"), which Qt does not take.
        static const QRegularExpression compactOffset(QStringLiteral("([+-]\\d{2})(\\d{2})$"));
        // "2024-03-01T10:15:30.000+0000" becomes "2024-03-01T10:15:30.000+00:00"; the pattern is
        // anchored at the end, so only a trailing offset changes.
        QString colon = text;
        colon.replace(compactOffset, QStringLiteral("\\1:\\2"));
        date = QDateTime::fromString(colon, Qt::ISODateWithMs);
    }
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

} // namespace model
