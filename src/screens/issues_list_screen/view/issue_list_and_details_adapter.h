#pragma once

#include "core/bloc/bloc.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/issues_list_screen/issues/issues_state.h"

#include <QQmlParserStatus>
#include <QVariant>

class IssuesBloc;
struct IssueListScreenServices;

/// The list-and-details screen of wide windows: one issue list component of its own that the
/// list pane draws, and what the details pane shows for it: a placeholder while the list loads
/// or failed ("loading"), nothing for an empty list ("empty"), else the selected issue's
/// details ("details"). It carries the changes across: an issue the details pane changed goes
/// to the list, and a selected issue the list changed goes to the details pane.
class IssueListAndDetailsAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The panes work on the app-wide list component (the home shell's list) instead of one of
    /// their own; read when the list is first used.
    Q_PROPERTY(bool appWideList MEMBER m_appWideList NOTIFY appWideListChanged)
    Q_PROPERTY(QString endPane READ endPane NOTIFY selectionChanged)
    /// The selected issue (a model::IssuePtr), null while none is selected.
    Q_PROPERTY(QVariant selectedIssue READ selectedIssue NOTIFY selectionChanged)
    /// The key of the issue the details pane shows, empty while it shows none; each new key
    /// (also the same one after a placeholder) builds a new details pane.
    Q_PROPERTY(QString detailsKey READ detailsKey NOTIFY detailsKeyChanged)
    /// A text the details pane shows while it has no issue to show (the list loads, failed or
    /// is empty); none: the pane's own placeholder.
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY detailsKeyChanged)
    Q_PROPERTY(bool placeholderShown READ placeholderShown NOTIFY detailsKeyChanged)
    /// Files shared into the app that the issue picked from the list is to take.
    Q_PROPERTY(QStringList sharedFiles MEMBER m_sharedFiles NOTIFY sharedFilesChanged)
    /// What the details pane of `detailsKey` takes of them: all of them when its issue was
    /// tapped in the list, none for the issue a list selects by itself.
    Q_PROPERTY(QStringList detailsSharedFiles READ detailsSharedFiles NOTIFY detailsSharedFilesChanged)
public:
    explicit IssueListAndDetailsAdapter(QObject *parent = nullptr);
    /// For tests: the services given.
    explicit IssueListAndDetailsAdapter(IssueListScreenServices &services, QObject *parent = nullptr);
    ~IssueListAndDetailsAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    /// The list component both panes work on; made on first use, as the list pane may be
    /// built before this adapter is complete.
    IssuesBloc &issues();

    QString endPane() const { return m_endPane; }
    QVariant selectedIssue() const;
    QString detailsKey() const { return m_detailsKey; }
    QStringList detailsSharedFiles() const { return m_detailsSharedFiles; }
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &text);
    bool placeholderShown() const { return !m_placeholder.isEmpty() && m_detailsKey.isEmpty(); }

    /// The person tapped `issue` in the list. While files are shared its details pane takes
    /// them, as a page pushed from a phone's list does: a pane of its own, also when the
    /// issue is the one already shown.
    void picked(const model::IssuePtr &issue);

    /// The details pane changed its issue: the list takes it.
    Q_INVOKABLE void detailsChanged(const QVariant &issue);
    /// The details pane chose to delete its issue: the list deletes it and selects the next.
    Q_INVOKABLE void deleteIssue(const QVariant &issue);

Q_SIGNALS:
    void appWideListChanged();
    void selectionChanged();
    void detailsKeyChanged();
    void detailsSharedFilesChanged();
    void sharedFilesChanged();
    /// The list changed the selected issue; the details pane takes it.
    void selectedIssueRefreshed(const QVariant &issue);

private:
    void react(const IssuesState &state);
    /// Drops the details pane and builds one for `key` (none for an empty key).
    void showDetails(const QString &key);

    IssueListScreenServices *m_services = nullptr;
    bool m_appWideList = false;
    BlocPtr<IssuesBloc> m_own;
    IssuesBloc *m_bloc = nullptr;
    QString m_endPane = QStringLiteral("loading");
    model::IssuePtr m_selected;
    QString m_detailsKey;
    QString m_placeholder;
    QStringList m_sharedFiles;
    /// The tapped issue whose pane is yet to come, empty when none waits.
    QString m_pickedKey;
    QStringList m_detailsSharedFiles;
};
