#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct IssueDetailsScreenServices;

/// The remote-link form: a web link for the issue, then the comment typed
/// with it once the link is in. The form keeps its values after an add.
class RemoteLinkController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY changed)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY changed)
    Q_PROPERTY(QString urlText MEMBER m_urlText NOTIFY changed)
    Q_PROPERTY(QString summary MEMBER m_summary NOTIFY changed)
    Q_PROPERTY(QString comment MEMBER m_comment NOTIFY changed)
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
public:
    explicit RemoteLinkController(QObject *parent = nullptr);
    explicit RemoteLinkController(IssueDetailsScreenServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    /// Refuses a link without its address or text; else sends it.
    Q_INVOKABLE void add();
    bool adding() const { return m_adding; }

Q_SIGNALS:
    void changed();

private:
    IssueDetailsScreenServices *m_services = nullptr;
    QString m_issueKey;
    QString m_url;
    QString m_urlText;
    QString m_summary;
    QString m_comment;
    bool m_adding = false;
    OwnedTasks m_tasks;
};
