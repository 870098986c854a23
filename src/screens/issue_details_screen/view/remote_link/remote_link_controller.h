#pragma once

#include "core/bloc/owned_tasks.h"
#include "core_widgets/fields/widgets/markdown_row.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MarkdownFieldModel;
struct IssueDetailsScreenServices;

/// The remote-link form: a web link for the issue, then the comment written
/// with it (in the rich-text editor, with its visibility) once the link is in.
/// The form keeps its values after an add.
class RemoteLinkController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY changed)
    Q_PROPERTY(QString projectTypeKey MEMBER m_projectTypeKey NOTIFY changed)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY changed)
    Q_PROPERTY(QString urlText MEMBER m_urlText NOTIFY changed)
    Q_PROPERTY(QString summary MEMBER m_summary NOTIFY changed)
    Q_PROPERTY(MarkdownRow *comment READ comment NOTIFY commentChanged)
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
public:
    explicit RemoteLinkController(QObject *parent = nullptr);
    /// For tests: the services given, the comment's editor made at once.
    RemoteLinkController(IssueDetailsScreenServices &services, QString issueKey, QString projectTypeKey,
                         QObject *parent = nullptr);
    ~RemoteLinkController() override;

    void classBegin() override {}
    void componentComplete() override;

    /// Refuses a link without its address or text; else sends it.
    Q_INVOKABLE void add();
    bool adding() const { return m_adding; }
    MarkdownRow *comment() const { return m_commentRow; }

Q_SIGNALS:
    void changed();
    void commentChanged();

private:
    void start(IssueDetailsScreenServices &services);

    IssueDetailsScreenServices *m_services = nullptr;
    QString m_issueKey;
    QString m_projectTypeKey;
    QString m_url;
    QString m_urlText;
    QString m_summary;
    std::shared_ptr<MarkdownFieldModel> m_commentModel;
    MarkdownRow *m_commentRow = nullptr;
    bool m_adding = false;
    OwnedTasks m_tasks;
};
