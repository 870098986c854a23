#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct IssueDetailsServices;

/// What a service-desk view reads once when it is made: the request's SLA rows ("slas") or
/// its related articles ("articles": "title" and "url" each).
class ServiceDeskLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY changed)
    Q_PROPERTY(QString what MEMBER m_what NOTIFY changed)
    /// "loading", "loaded" or "failed".
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    explicit ServiceDeskLoader(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString kind() const { return m_kind; }
    QVariantList rows() const { return m_rows; }

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<std::optional<QVariantList>> read(IssueDetailsServices &services, QString issueKey, bool slas);

    QString m_issueKey;
    QString m_what;
    QString m_kind = QStringLiteral("loading");
    QVariantList m_rows;
    OwnedTasks m_tasks;
};
