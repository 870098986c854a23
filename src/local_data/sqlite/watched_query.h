#pragma once

#include "local_data/sqlite/table_notifier.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

/// A query kept live: its listener gets the current result at once and a fresh
/// one after every write, through the same database object, to a table the
/// query reads. Results arrive in the order the queries ran. Destroying the
/// object stops the deliveries.
template<typename Row>
class WatchedQuery : public QObject
{
public:
    using Query = std::function<QCoro::Task<QList<Row>>()>;
    using Listener = std::function<void(const QList<Row> &)>;
    using ErrorListener = std::function<void(const QString &)>;

    WatchedQuery(TableNotifier *notifier, QStringList tables, Query query)
        : m_tables(std::move(tables))
        , m_query(std::move(query))
    {
        connect(notifier, &TableNotifier::tableWritten, this, [this](const QString &table) {
            if (m_listener && m_tables.contains(table))
                refresh();
        });
    }

    /// Starts the deliveries: the current result first.
    void listen(Listener listener, ErrorListener onError = {})
    {
        m_listener = std::move(listener);
        m_onError = std::move(onError);
        refresh();
    }

private:
    void refresh() { deliver(QPointer<WatchedQuery>(this), m_query()); }

    static QCoro::Task<> deliver(QPointer<WatchedQuery> self, QCoro::Task<QList<Row>> result)
    {
        try {
            QList<Row> rows = co_await std::move(result);
            if (self)
                self->m_listener(rows);
        } catch (const std::exception &error) {
            if (self && self->m_onError)
                self->m_onError(QString::fromUtf8(error.what()));
        }
    }

    QStringList m_tables;
    Query m_query;
    Listener m_listener;
    ErrorListener m_onError;
};
