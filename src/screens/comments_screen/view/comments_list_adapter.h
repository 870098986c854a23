#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/comments_screen/bloc/comments_state.h"
#include "screens/comments_screen/view/comment_rows.h"

#include <QDateTime>
#include <QQmlParserStatus>

#include <functional>

struct CommentsScreenServices;

/// The comments list of one issue over the app-wide comments component: the state's kind
/// ("Initial", "Loading", "Failed", "Empty", "Loaded") with the rows, the composer's send,
/// the row menu's edit, copy and delete, and link taps. A state of another issue than the
/// list's shows as loading until the list's own comments come.
class CommentsListAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey READ issueKey WRITE setIssueKey NOTIFY optionsChanged)
    Q_PROPERTY(QString projectTypeKey READ projectTypeKey WRITE setProjectTypeKey NOTIFY optionsChanged)
    /// The composer's chosen visibility ("All Users" or a role); empty at first.
    Q_PROPERTY(QString visibilityValue READ visibilityValue WRITE setVisibilityValue NOTIFY visibilityValueChanged)
    /// The comment whose attachment is being downloaded (empty while none is), and the share received.
    Q_PROPERTY(QString downloadingComment READ downloadingComment NOTIFY downloadChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadChanged)
public:
    explicit CommentsListAdapter(QObject *parent = nullptr);
    CommentsListAdapter(CommentsScreenServices &services, QObject *parent = nullptr);
    ~CommentsListAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    QString issueKey() const { return m_issueKey; }
    void setIssueKey(const QString &key);
    QString projectTypeKey() const { return m_projectTypeKey; }
    void setProjectTypeKey(const QString &key);
    QString visibilityValue() const { return m_visibility.value_or(QString()); }
    void setVisibilityValue(const QString &value);

    using TimeAgo = std::function<QString(const QDateTime &)>;
    /// What the list draws of a state for this issue; each row's "date" is its creation time
    /// as written and "timeAgo" the same in words, when they can be told.
    static StateView viewOf(const comments::CommentsState &state, const QString &issueKey,
                            const std::optional<QString> &projectTypeKey, const QString &internalLabel,
                            const TimeAgo &timeAgo = {});

    /// Opening and pull to refresh.
    Q_INVOKABLE void load();
    /// The composer's send: false when the text is blank (the alert is shown then).
    Q_INVOKABLE bool send(const QString &markup, const QString &plainText, bool isServiceDesk, bool replyToCustomer);
    /// The row menu's edit, copy and delete (delete asks first); `row` is the row's index.
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void copy(int row);
    Q_INVOKABLE void remove(int row);
    /// The edit view's save and cancel; `visibility` is the edit page's, the comment's own
    /// restriction unless its padlock picked another.
    Q_INVOKABLE void saveEdit(const QString &markup, const QString &plainText, const QString &visibility, bool isServiceDesk,
                              bool replyToCustomer);
    Q_INVOKABLE void cancelEdit();
    /// The account's base URL, for the pictures and links of a comment read back into the editor.
    Q_INVOKABLE QString siteBaseUrl() const;
    /// The account is a Cloud one, for reading a comment's HTML back.
    Q_INVOKABLE bool siteIsCloud() const;
    /// A link tapped in the body of the comment `commentId`; an attachment's download shows in its row.
    Q_INVOKABLE void openLink(const QString &link, const QString &text, const QString &commentId = QString());
    QString downloadingComment() const { return m_downloading; }
    double downloadProgress() const { return m_downloadProgress; }

Q_SIGNALS:
    void optionsChanged();
    void visibilityValueChanged();
    void downloadChanged();
    /// Jira took the comment: the composer clears itself.
    void added();
    /// The issue's comments are in (each time they load): a badge may show their count.
    void commentsLoaded(int count);

private:
    void start(CommentsScreenServices &services);
    std::optional<QString> typeKey() const;
    std::optional<CommentRow> rowAt(int row) const;
    QString text(const QString &key, const QString &english) const;

    CommentsScreenServices *m_services = nullptr;
    /// Names this list's comments in the component's commentAdded().
    quint64 m_sender = 0;
    QString m_issueKey;
    QString m_projectTypeKey;
    std::optional<QString> m_visibility;
    QString m_downloading;
    double m_downloadProgress = 0;
};
