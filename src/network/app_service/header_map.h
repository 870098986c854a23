#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// Request or response headers in insertion order; names compare without
/// regard to case, so a later entry of the same name replaces an earlier one.
class HeaderMap
{
public:
    HeaderMap() = default;
    HeaderMap(std::initializer_list<std::pair<QString, QString>> entries);

    /// Sets one header, replacing any entry of the same name (keeps the new spelling).
    void set(const QString &name, const QString &value);
    /// Adds one more value under a name (responses may repeat a header).
    void append(const QString &name, const QString &value);
    void remove(const QString &name);
    /// Merges another map on top of this one: its entries win.
    void merge(const HeaderMap &other);

    bool contains(const QString &name) const;
    /// The first value of the name, if any.
    std::optional<QString> value(const QString &name) const;
    /// Every value of the name, in order.
    QList<QString> values(const QString &name) const;

    const QList<std::pair<QString, QString>> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    bool operator==(const HeaderMap &) const = default;

private:
    QList<std::pair<QString, QString>> m_entries;
};
