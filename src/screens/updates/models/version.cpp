#include "screens/updates/models/version.h"

#include <QStringList>

#include <functional>

namespace {

qint64 readNumber(const QString &piece, const QString &whole)
{
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok, 10);
    if (!ok)
        throw UpdateFormatError("not a version: " + whole.toStdString());
    return value;
}

template<typename T>
int order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

Version::Version(qint64 major, qint64 minor, qint64 patch, std::optional<qint64> build)
    : m_major(major)
    , m_minor(minor)
    , m_patch(patch)
    , m_build(build)
{
}

Version Version::fromString(const QString &text)
{
    const QStringList plusPieces = text.split(QLatin1Char('+'));
    std::optional<qint64> build;
    if (plusPieces.size() > 1)
        build = readNumber(plusPieces.at(1), text);
    const QStringList numbers = plusPieces.at(0).split(QLatin1Char('.'));
    if (numbers.size() < 3)
        throw UpdateFormatError("not a version: " + text.toStdString());
    return Version(readNumber(numbers.at(0), text), readNumber(numbers.at(1), text), readNumber(numbers.at(2), text),
                   build);
}

int Version::compareTo(const Version &other) const
{
    if (const int byMajor = order(m_major, other.m_major))
        return byMajor;
    if (const int byMinor = order(m_minor, other.m_minor))
        return byMinor;
    if (m_build && other.m_build && m_patch == other.m_patch)
        return order(*m_build, *other.m_build);
    return order(m_patch, other.m_patch);
}

std::size_t Version::hashCode() const
{
    const std::hash<qint64> hash;
    const std::size_t buildHash = m_build ? hash(*m_build) : 0;
    return hash(m_major) ^ hash(m_minor) ^ hash(m_patch) ^ buildHash;
}

QString Version::toStringWithNoBuildNumber() const
{
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
}

QString Version::toString() const
{
    const QString numbers = toStringWithNoBuildNumber();
    return m_build ? numbers + QLatin1Char('+') + QString::number(*m_build) : numbers;
}
