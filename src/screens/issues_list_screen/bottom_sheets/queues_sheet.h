#pragma once

#include "model/queue/queue_category.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The queue picker of a service-desk list: its own copy of the list's queue
/// categories, a search over category and queue names, and expanding and
/// collapsing categories (on the copy only, gone with the sheet). A picked
/// queue goes to the list.
class QueuesSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the issue list screen")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    /// The shown rows, top to bottom: "kind" ("category", "queue" or "divider"), and
    /// "name", "iconUrl", "arrow" ("up", "down" or empty) for a category, "name",
    /// "count" (empty when unknown) and "selected" for a queue.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
public:
    using Translate = std::function<QString(const QString &key, const QString &english)>;
    using Choose = std::function<void(const model::Queue &queue)>;

    QueuesSheet(Translate translate, Choose choose, QObject *parent = nullptr);

    /// Starts from the list's categories; the query is emptied.
    void reset(const QList<model::QueueCategory> &categories);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList rows() const;
    bool empty() const { return filtered(m_categories, m_query).isEmpty(); }

    /// A tap on a row: a category header opens or closes it (only while no
    /// query is typed), a queue goes to the list.
    Q_INVOKABLE void tap(int row);

    /// The categories shown for a query: all as they stand for none; else those
    /// whose name or some queue's name holds it (case aside), opened, with their
    /// matching queues, or all of them when only the category's name matched.
    static QList<model::QueueCategory> filtered(const QList<model::QueueCategory> &categories, const QString &query);

Q_SIGNALS:
    void changed();

private:
    struct Row
    {
        qsizetype category = -1;
        qsizetype queue = -1;
    };
    QList<Row> layout(const QList<model::QueueCategory> &shown) const;
    void toggle(const QString &key);

    Translate m_translate;
    Choose m_choose;
    QList<model::QueueCategory> m_categories;
    QString m_query;
};
