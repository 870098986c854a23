#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/issue.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct IssueDetailsServices;

/// The search behind an epic's views, run once when the view is made: with `epicColor` the
/// epic of an epic link (its summary and chip colour, from the epic's own details), else the
/// epic's children, read page by page to the end.
class EpicFieldLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString jql MEMBER m_jql NOTIFY changed)
    Q_PROPERTY(bool epicColor MEMBER m_epicColor NOTIFY changed)
    /// "loading", "loaded" or "failed" (nothing found counts as failed).
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    /// Issue cards of what was found, each with the issue's "id".
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
public:
    explicit EpicFieldLoader(QObject *parent = nullptr);
    /// For tests: the services given; `load()` starts it.
    EpicFieldLoader(IssueDetailsServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void load();
    /// A child moved elsewhere: its card shows the new status (a model::Status).
    Q_INVOKABLE void showMoved(const QString &issueId, const QVariant &status);

    QString kind() const { return m_kind; }
    QVariantList cards() const { return m_cards; }
    QString summary() const { return m_summary; }
    QColor color() const { return m_color; }

Q_SIGNALS:
    void changed();

private:
    struct Found
    {
        bool ok = false;
        QList<model::IssuePtr> issues;
        QString summary;
        QString colorName;
    };
    static QCoro::Task<Found> find(IssueDetailsServices &services, QString jql, bool epicColor);

    IssueDetailsServices *m_services = nullptr;
    QString m_jql;
    bool m_epicColor = false;
    QString m_kind = QStringLiteral("loading");
    QList<model::IssuePtr> m_issues;
    QVariantList m_cards;
    QString m_summary;
    QColor m_color;
    OwnedTasks m_tasks;
};
