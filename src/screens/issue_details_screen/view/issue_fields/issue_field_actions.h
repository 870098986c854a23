#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "screens/issue_details_screen/view/issue_details_adapter.h"

class AttachmentDownload;
struct IssueActionServices;
struct LocationServices;
class UrlOpener;

/// What a tap in a field's view does: it opens the picker, screen or list behind the value and
/// hands what comes back to the details component as an event. The views never call Jira.
class IssueFieldActions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(IssueDetailsAdapter *details MEMBER m_details NOTIFY detailsChanged)
    /// The rows of an issue card's chosen fields (see issue_card_fields::rows), for actions
    /// without a details screen: on a card only a value's list and a web address open.
    Q_PROPERTY(QVariantList cardRows MEMBER m_cardRows NOTIFY cardRowsChanged)
    /// A file linked in a text field is on its way.
    Q_PROPERTY(bool downloadingLink READ downloadingLink NOTIFY downloadingLinkChanged)
public:
    explicit IssueFieldActions(QObject *parent = nullptr);
    /// For tests: the services given.
    IssueFieldActions(IssueActionServices &services, UrlOpener &urls, IssueDetailsAdapter &details, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    /// The action a view names for the field with the id; `index` picks the card or chip.
    /// "assign", "assignToMe", "reporter", "addWatchers", "vote", "status", "openParent",
    /// "parentStatus", "openSubtask", "subtaskStatus", "logTime", "openList" (the issues with
    /// the value), "openUrl", "addLink", "requestType", "viewCustomerRequest", "openMap" (the
    /// issue's own GPS position in the map), and on the link at `index` "openLink",
    /// "statusOfLink" and "deleteLink".
    Q_INVOKABLE void tap(const QString &fieldId, const QString &action, int index = -1);

    /// Opens the details of the issue with the key (the epic chip, a child issue's card).
    Q_INVOKABLE void openIssue(const QString &key);
    /// "Click to preview": the field's rendered value on a page titled with the field.
    Q_INVOKABLE void preview(const QString &fieldId);
    /// Moves a child issue of the epic shown in the field through its workflow; a move made
    /// is told by epicChildMoved.
    Q_INVOKABLE void moveEpicChild(const QString &fieldId, const QString &issueId, const QString &issueKey);

    /// Posts a related article to the issue as a comment of its wiki link; a failure is a toast.
    Q_INVOKABLE void shareArticle(const QString &title, const QString &url);
    Q_INVOKABLE void copyArticleLink(const QString &url);
    /// A link tapped in a text field's rendered value: an attachment of the site downloads by its
    /// id (once at a time: a tap while it comes sends nothing) and opens; a web address opens in
    /// the in-app page, with the account's header on its own site only; anything else does nothing.
    Q_INVOKABLE void openTextLink(const QString &fieldId, const QString &link, const QString &text);
    bool downloadingLink() const { return !m_linkDownloads.isEmpty(); }
    /// For tests: where linked files and the map go.
    void setLinkServices(AttachmentDownload *download, LocationServices *location);

    /// Taps whose pickers, screens or requests have not ended yet.
    Q_INVOKABLE int pendingCount() const { return m_tasks.runningCount(); }

Q_SIGNALS:
    void detailsChanged();
    /// A child of an epic took a new status (a model::Status): the epic's view shows it.
    void epicChildMoved(const QString &issueId, const QVariant &status);
    void cardRowsChanged();
    void downloadingLinkChanged();

private:
    void carryOut(const QString &issueAction);
    void tapOnCard(const QString &fieldId, const QString &action, int index);
    /// The issue list of the field's value at `index`.
    void openValueList(const IssueFieldsWidget &entry, int index);
    /// The field's web address in the in-app page; nothing for any other address.
    /// The reporter's issues, newest first, titled with their name.
    void openReportedIssues(const model::InstanceField &field);
    void openUrl(const model::InstanceField &field);
    void addLink(const QString &projectTypeKey);
    void onLink(const model::InstanceField &field, const boost::json::value &link, const QString &action);
    void transition(const boost::json::value &issue, const QString &projectTypeKey,
                    std::function<void(const model::Status &)> then);

    void changeRequestType(const model::InstanceField &field);
    /// Asks, then has the details delete the field's attachment at the index.
    void deleteAttachment(const model::InstanceField &field, int index);
    /// The attachments screen; the list it closes with becomes the field's.
    void openAttachments(const model::InstanceField &field, const QString &issueKey);
    void viewCustomerRequest(const boost::json::value &request);
    /// The issue's own position in the device's map; nothing without both coordinates.
    void openMap(const QList<IssueFieldsWidget> &entries);

    IssueActionServices *m_services = nullptr;
    UrlOpener *m_urls = nullptr;
    IssueDetailsAdapter *m_details = nullptr;
    QVariantList m_cardRows;
    AttachmentDownload *m_download = nullptr;
    LocationServices *m_location = nullptr;
    /// The attachment ids of linked files on their way.
    QSet<QString> m_linkDownloads;
    OwnedTasks m_tasks;
};
