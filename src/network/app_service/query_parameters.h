#pragma once

#include <QList>
#include <QString>

#include <utility>

/// Query parameters of a typed request, kept as the caller gave them: each
/// name and value is percent-encoded once when the request is built, so a
/// value such as "100%41" reaches the server unchanged.
class QueryParameters
{
public:
    void addQueryItem(const QString &name, const QString &value) { m_items.append({name, value}); }

    const QList<std::pair<QString, QString>> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }

private:
    QList<std::pair<QString, QString>> m_items;
};
