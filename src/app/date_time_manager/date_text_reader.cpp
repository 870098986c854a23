/*
 * Turns date texts into QDateTime values in two ways. readIso8601 matches one expression and keeps
 * the wall-clock fields apart from the offset, so toDateTime can tell an exact moment from
 * device-local time. readPattern walks pattern and text side by side, lets readField collect
 * numbers into Fields, and combines them once the whole text is used up. Both report failure as an
 * empty optional and check at the end that the date and time exist.
 */
#include "app/date_time_manager/date_text_reader.h"

#include <QRegularExpression>
#include <QStringList>

namespace DateTextReader {

QDateTime IsoReading::toDateTime() const
{
    // Tests whether an offset is present, not its value: "Z" stores 0 and must still give UTC.
    // 10:00 with +03:00 becomes 07:00 UTC.
    if (offsetSeconds)
        return QDateTime(date, time, Qt::OffsetFromUTC, *offsetSeconds).toUTC();
    return QDateTime(date, time, Qt::LocalTime);
}

std::optional<IsoReading> readIso8601(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    IsoReading reading;
    reading.date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Padding and cutting to three digits gives milliseconds: "5" becomes 500, "123456" becomes
    // 123, and no fraction becomes 0. Parts the text leaves out are captured as empty strings,
    // which toInt turns into 0, so a bare date means midnight.
    const QString fraction = (m.captured(7) + QStringLiteral("000")).left(3);
    reading.time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), fraction.toInt());
    if (!reading.date.isValid() || !reading.time.isValid())
        return std::nullopt;
    if (!m.captured(8).isEmpty()) {
        // For "-0330" this is 3 * 60 + 30 = 210 minutes, stored as -12600 seconds. "Z" leaves
        // groups 9 to 11 empty and gives 0.
        const int minutes = m.captured(10).toInt() * 60 + m.captured(11).toInt();
        reading.offsetSeconds = (m.captured(9) == QLatin1String("-") ? -60 : 60) * minutes;
    }
    return reading;
}

namespace {

struct Fields
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    std::optional<bool> pm;
    bool twelveHourClock = false;
};

// Reads up to maxDigits digits at pos; nothing when there is none.
std::optional<int> readNumber(const QString &text, qsizetype &pos, int maxDigits, int *digitsRead = nullptr)
{
    qsizetype end = pos;
    while (end < text.size() && end - pos < maxDigits && text.at(end).isDigit())
        ++end;
    // On failure pos and digitsRead stay untouched.
    if (end == pos)
        return std::nullopt;
    const int value = text.mid(pos, end - pos).toInt();
    if (digitsRead)
        *digitsRead = int(end - pos);
    pos = end;
    return value;
}

std::optional<int> readMonthName(const QString &text, qsizetype &pos)
{
    static const QStringList months{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec"),
    };
    for (int i = 0; i < months.size(); ++i) {
        if (text.mid(pos, 3).compare(months.at(i), Qt::CaseInsensitive) == 0) {
            pos += 3;
            return i + 1;
        }
    }
    return std::nullopt;
}

int resolveTwoDigitYear(int yy, const QDateTime &now)
{
    // The window is the 100 years from start. With now in 2024, start is 1944: 44 gives 1944,
    // while 24 first gives 1924, falls below start and becomes 2024.
    const int start = now.date().year() - 80;
    int year = start / 100 * 100 + yy;
    if (year < start)
        year += 100;
    return year;
}

// Reads one pattern field (a run of one letter) at pos into the fields.
bool readField(const QString &text, qsizetype &pos, QChar letter, qsizetype count, const QDateTime &now, Fields &f)
{
    std::optional<int> number;
    // The run length counts only for y and M, so "HH" reads "9" just as "H" does.
    switch (letter.unicode()) {
    case 'y': {
        int digits = 0;
        number = readNumber(text, pos, count == 2 ? 2 : 4, &digits);
        // A four-letter year takes four digits, so "12/01/24" is not the year 12.
        if (!number || (count == 4 && digits != 4))
            return false;
        // Only two digits under "yy" go through the century window; a lone "5" stays the year 5.
        f.year = count == 2 && digits == 2 ? resolveTwoDigitYear(*number, now) : *number;
        return true;
    }
    case 'M':
        number = count >= 3 ? readMonthName(text, pos) : readNumber(text, pos, 2);
        if (number)
            f.month = *number;
        return number.has_value();
    case 'd':
        number = readNumber(text, pos, 2);
        if (number)
            f.day = *number;
        return number.has_value();
    case 'H':
    case 'h':
        number = readNumber(text, pos, 2);
        if (number)
            f.hour = *number;
        f.twelveHourClock = letter == QLatin1Char('h');
        // The 12-hour range is checked here because hour % 12 in readPattern would hide a 0 or a
        // 15; a bad 24-hour value is caught later by the QTime check.
        return number && (!f.twelveHourClock || (*number >= 1 && *number <= 12));
    case 'm':
        number = readNumber(text, pos, 2);
        if (number)
            f.minute = *number;
        return number.has_value();
    case 'a': {
        const QString marker = text.mid(pos, 2).toUpper();
        if (marker != QLatin1String("AM") && marker != QLatin1String("PM"))
            return false;
        f.pm = marker == QLatin1String("PM");
        pos += 2;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

std::optional<QDateTime> readPattern(const QString &text, const QString &pattern, const QDateTime &now)
{
    Fields fields;
    qsizetype pos = 0;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c.isLetter()) {
            if (!readField(text, pos, c, run, now, fields))
                return std::nullopt;
        } else if (c.isSpace()) {
            const qsizetype before = pos;
            while (pos < text.size() && text.at(pos).isSpace())
                ++pos;
            if (pos == before)
                return std::nullopt;
        } else {
            for (qsizetype k = 0; k < run; ++k, ++pos) {
                if (pos >= text.size() || text.at(pos) != c)
                    return std::nullopt;
            }
        }
        i += run;
    }
    // Leftover text is a failure, so "2024/01/12 10:30:15" does not pass as "yyyy/MM/dd HH:mm".
    if (pos != text.size())
        return std::nullopt;
    int hour = fields.hour;
    // Done after the loop, so the marker may stand before or after the hour. 12 AM gives 0, 12 PM
    // gives 12 and 3 PM gives 15; without a marker the hour counts as AM.
    if (fields.twelveHourClock)
        hour = hour % 12 + (fields.pm.value_or(false) ? 12 : 0);
    const QDate date(fields.year, fields.month, fields.day);
    const QTime time(hour, fields.minute);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::LocalTime);
}

QString standardText(const QDateTime &localTime)
{
    return localTime.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + localTime.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

} // namespace DateTextReader
