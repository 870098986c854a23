#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "model/issue.h"
#include "screens/issue_details_screen/details/issue_details_state.h"
#include "screens/issue_details_screen/view/detail_rows_model.h"
#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

#include <QQmlParserStatus>
#include <QUrl>
#include <QVariant>

class IssueDetailsScreenBloc;
struct IssueDetailsScreenServices;

/// The details screen's logic over a details component of its own, made with the screen and
/// closed with it: the state's kind ("Loading", "Failed", "Loaded") and what the screen draws,
/// the reload, the retry and the way back with the loaded issue.
class IssueDetailsAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The issue to open by its key; read when the screen is built.
    Q_PROPERTY(QString issueKey READ issueKey WRITE setIssueKey NOTIFY optionsChanged)
    /// Or the opener's issue record itself (a model::IssuePtr); it takes precedence.
    Q_PROPERTY(QVariant issue READ issue WRITE setIssue NOTIFY optionsChanged)
    /// Shown beside its list, which deletes what the screen deletes; else the screen closes
    /// and its opener deletes.
    Q_PROPERTY(bool embedded MEMBER m_embedded NOTIFY optionsChanged)
    /// Files shared into the app, offered for upload once the issue has loaded.
    Q_PROPERTY(QStringList sharedFiles MEMBER m_sharedFiles NOTIFY optionsChanged)
    /// The loaded issue's field rows (none before it has loaded), changed row by row.
    Q_PROPERTY(DetailRowsModel *rows READ rows CONSTANT)
public:
    explicit IssueDetailsAdapter(QObject *parent = nullptr);
    IssueDetailsAdapter(IssueDetailsScreenServices &services, model::IssuePtr issue, QObject *parent = nullptr);
    ~IssueDetailsAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    QString issueKey() const { return m_issueKey; }
    void setIssueKey(const QString &key);
    QVariant issue() const { return m_issueArgument; }
    void setIssue(const QVariant &issue);

    DetailRowsModel *rows() { return &m_rows; }

    /// The screen's details component.
    IssueDetailsScreenBloc *bloc() const { return m_bloc.get(); }

    /// What the screen draws of a state for the viewer; texts by key through `text`.
    static StateView viewOf(const issue_details::IssueDetailsState &state, const FieldViewContext &context,
                            const FieldViewer &viewer = {}, const FieldViewText &text = {});

    /// Pull to refresh and the return from the edit screen.
    Q_INVOKABLE void refresh();
    /// The failure's retry: the same issue again.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void vote();
    /// Leaves the screen with the loaded issue (none while nothing is loaded).
    Q_INVOKABLE void back();
    /// The issue was chosen for deletion: the list beside the screen deletes it, or the
    /// screen closes and tells its opener to.
    void leaveDeleted(const model::IssuePtr &issue);
    /// The action menu's Attach was chosen.
    void logAttachmentFab() const;
    /// The Comments tab loaded this many comments: the badge shows them.
    Q_INVOKABLE void commentsLoaded(int count);
    /// A newer copy of the shown issue (a model::IssuePtr) that changed elsewhere.
    Q_INVOKABLE void updateIssue(const QVariant &issue);
    /// The AI-chat tip was shown: it is not offered again.
    Q_INVOKABLE void aiTipShown();
    /// The configured GPS fields, once the setting has been read.
    const std::optional<GpsFields> &gpsFields() const { return m_gps; }
    /// The view registered for a screen shown inside this one (the Comments tab's list).
    Q_INVOKABLE QUrl screenSource(const QString &name) const;

Q_SIGNALS:
    void optionsChanged();
    /// The screen changed its issue (a model::IssuePtr); a list beside it takes the change.
    void issueChanged(const QVariant &issue);
    /// The embedded screen's issue (a model::IssuePtr) is to be deleted by the list beside it.
    void deleteChosen(const QVariant &issue);
    /// The issue has loaded and shared files wait for it: once, with those files.
    void sharedFilesArrived(const QStringList &files);

private:
    void start(IssueDetailsScreenServices &services);
    /// The rows follow each loaded view.
    void followRows();
    void react(const issue_details::IssueDetailsState &state);
    model::IssuePtr openedIssue() const;
    StateView currentView(const issue_details::IssueDetailsState &state) const;

    IssueDetailsScreenServices *m_services = nullptr;
    BlocPtr<IssueDetailsScreenBloc> m_bloc;
    QString m_issueKey;
    QVariant m_issueArgument;
    model::IssuePtr m_issue;
    bool m_embedded = false;
    QStringList m_sharedFiles;
    DetailRowsModel m_rows;
    bool m_humanDates = true;
    std::optional<GpsFields> m_gps;
};
