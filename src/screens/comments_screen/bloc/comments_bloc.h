#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "screens/comments_screen/bloc/comments_event.h"
#include "screens/comments_screen/bloc/comments_services.h"
#include "screens/comments_screen/bloc/comments_state.h"

/// The comments of the issue whose list was asked for last: loads them, adds, edits and
/// deletes comments, and carries the composer's edit mode. One serves the whole app.
///
/// Handlers interleave at their awaits. A list request takes a new generation; an answer
/// for an overtaken one is dropped, so the newest request decides the list. A change to
/// another issue than the one shown (the AI chat's comment) is sent and reported, but leaves
/// the shown list and its state alone.
///
/// A screen that sends comments hears of those Jira took through commentAdded(), a signal it
/// follows for as long as it lives: a screen closed meanwhile is told nothing.
class CommentsBloc : public Bloc<comments::CommentsEvent, comments::CommentsState>
{
    Q_OBJECT
public:
    explicit CommentsBloc(CommentsServices services);

    /// A number of its own for a sender of AddComment events, to know its comments by.
    quint64 newSender() { return ++m_senders; }

    /// The issue whose comments were asked for last; empty before the first request.
    const QString &issueKey() const { return m_issueKey; }

Q_SIGNALS:
    /// Jira took a comment of the sender.
    void commentAdded(quint64 sender);

protected:
    ~CommentsBloc() override = default;

    QCoro::Task<> onEvent(comments::CommentsEvent event) override;

private:
    QCoro::Task<> requestComments(comments::RequestComments event);
    QCoro::Task<> addComment(comments::AddComment event);
    QCoro::Task<> editComment(comments::EditComment event);
    QCoro::Task<> deleteComment(comments::DeleteComment event);
    void setEditMode(const comments::SetEditMode &event);

    /// Fetches the list again after a change; false when the fetch failed.
    QCoro::Task<bool> refetch(QString issueKey);
    bool shows(const QString &issueKey) const { return issueKey == m_issueKey; }
    void emitLoading();
    void emitLoaded();
    void toast(const QString &key, const QString &english);
    void toastText(const QString &text);

    CommentsServices m_services;
    CommentsApiCalls m_calls;
    QString m_issueKey;
    comments::CommentRecords m_comments;
    quint64 m_generation = 0;
    quint64 m_emissions = 0;
    quint64 m_senders = 0;
};
