#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/issue.h"
#include "model/jira_form/jira_attached_form_attachment_response.h"
#include "model/jira_form/jira_attached_form_details.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "screens/issue_details_screen/view/issue_details_adapter.h"

struct JiraFormServices;

/// The form record handed to the form editor through the navigator.
using JiraFormArgument = std::shared_ptr<const model::JiraAttachedFormDetails>;

/// The forms attached to the opened Cloud issue, as the details component loaded them: one
/// card each with its title and its answers, each answer with the files of its own question
/// (read once per form), and the card's menu: edit (the issue loads again after the editor),
/// PDF and XLSX export into the cache folder, opened on the desktop.
class JiraFormsList : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(IssueDetailsAdapter *details READ details WRITE setDetails NOTIFY detailsChanged)
    /// Per form: "id", "title", "answers" (each "label", "value", "files": "id", "name", "url").
    Q_PROPERTY(QVariantList forms READ forms NOTIFY formsChanged)
public:
    explicit JiraFormsList(QObject *parent = nullptr);
    /// For tests: the services given.
    JiraFormsList(JiraFormServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    IssueDetailsAdapter *details() const { return m_details; }
    void setDetails(IssueDetailsAdapter *details);
    QVariantList forms() const { return m_forms; }

    /// Opens the editor of the form at `index`.
    Q_INVOKABLE void edit(int index);
    /// Exports the form at `index` as "pdf" or "xlsx" and opens the file.
    Q_INVOKABLE void download(int index, const QString &format);
    /// Requests not answered yet.
    Q_INVOKABLE int pendingCount() const { return m_tasks.runningCount(); }

Q_SIGNALS:
    void detailsChanged();
    void formsChanged();

private:
    void follow();
    void read();
    void rebuild();

    JiraFormServices *m_services = nullptr;
    QPointer<IssueDetailsAdapter> m_details;
    QMetaObject::Connection m_following;
    QList<model::JiraAttachedFormDetails> m_shown;
    model::IssuePtr m_issue;
    QString m_cloudId;
    /// The files of each form's answers by form id, once read.
    QHash<QString, model::JiraAttachedFormAttachmentResponse> m_files;
    QVariantList m_forms;
    OwnedTasks m_tasks;
};
