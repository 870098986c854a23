/*
 * Keeps headers in a flat list that is searched from the front, with names matched through
 * sameName. Entries added by set, merge or the initializer list replace their namesakes; only
 * append lets a name repeat.
 */
#include "network/app_service/header_map.h"

namespace {
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

HeaderMap::HeaderMap(std::initializer_list<std::pair<QString, QString>> entries)
{
    for (const auto &[name, value] : entries)
        set(name, value);
}

void HeaderMap::set(const QString &name, const QString &value)
{
    // Drops every repeat and spelling of the name first, so a replaced header moves to the end of
    // the list.
    remove(name);
    m_entries.append({name, value});
}

void HeaderMap::append(const QString &name, const QString &value)
{
    m_entries.append({name, value});
}

void HeaderMap::remove(const QString &name)
{
    m_entries.removeIf([&](const auto &entry) { return sameName(entry.first, name); });
}

void HeaderMap::merge(const HeaderMap &other)
{
    // A name repeated in other ends up with its last value only, because each set removes the one
    // before.
    for (const auto &[name, value] : other.m_entries)
        set(name, value);
}

bool HeaderMap::contains(const QString &name) const
{
    return value(name).has_value();
}

std::optional<QString> HeaderMap::value(const QString &name) const
{
    for (const auto &[key, value] : m_entries) {
        if (sameName(key, name))
            return value;
    }
    return std::nullopt;
}

QList<QString> HeaderMap::values(const QString &name) const
{
    QList<QString> found;
    for (const auto &[key, value] : m_entries) {
        if (sameName(key, name))
            found.append(value);
    }
    return found;
}
