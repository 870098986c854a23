/*
 * Loads an issue's comments and carries out adding, editing and deleting them and the switch of
 * edit mode. The handlers share one issue key and one list, from which the loaded state is built.
 * Two counters keep order: m_generation grows with each list request, so that a late list is
 * dropped, and m_emissions numbers the states. Adding, editing and deleting show loading only when
 * their issue is the one shown, and ask that again after the wait, since another issue may have
 * been opened meanwhile.
 */
#include "screens/comments_screen/bloc/comments_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/toasts.h"
#include "network/app_service/api_failure.h"

#include <QLoggingCategory>

using namespace comments;

namespace {
Q_LOGGING_CATEGORY(lcComments, "trelliq.comments")

QString failureText(const std::exception &error)
{
    if (const auto *api = dynamic_cast<const ApiException *>(&error))
        return api->text();
    return QString::fromUtf8(error.what());
}
} // namespace

CommentsLoaded CommentsLoaded::copyWith(std::optional<EditModeModel> model, bool editMode) const
{
    CommentsLoaded copy = *this;
    copy.isEditMode = editMode;
    // Without a model the copy keeps the one it had, so leaving edit mode clears the flag but not
    // the model.
    if (model)
        copy.editModeModel = std::move(model);
    return copy;
}

CommentsBloc::CommentsBloc(CommentsServices services)
    : Bloc(CommentsInitial{})
    , m_services(std::move(services))
    , m_calls(m_services.api,
              [this] {
                  // Looked up each time the function is called, not once at construction; no user
                  // or no signature gives an empty text.
                  const auto user = m_services.currentUser();
                  return user ? user->signature.value_or(QString()) : QString();
              })
    , m_comments(std::make_shared<const QList<model::comment_list::CommentList>>())
{
}

QCoro::Task<> CommentsBloc::onEvent(CommentsEvent event)
{
    if (auto *request = std::get_if<RequestComments>(&event))
        co_await requestComments(std::move(*request));
    else if (auto *add = std::get_if<AddComment>(&event))
        co_await addComment(std::move(*add));
    else if (auto *edit = std::get_if<EditComment>(&event))
        co_await editComment(std::move(*edit));
    else if (auto *remove = std::get_if<DeleteComment>(&event))
        co_await deleteComment(std::move(*remove));
    else
        setEditMode(std::get<SetEditMode>(event));
}

QCoro::Task<> CommentsBloc::requestComments(RequestComments event)
{
    m_issueKey = event.issueKey;
    // Raised before the first wait. If issue A takes generation 1 and B then takes 2, A's answer
    // finds 2 here and ends without touching the list or the state.
    const quint64 generation = ++m_generation;
    emitLoading();
    QString failure;
    try {
        auto list = co_await m_calls.getAllComments(event.issueKey);
        if (generation != m_generation)
            co_return;
        // Thrown inside the try, so that an answer without a list ends in the same error state as
        // a failed call.
        if (!list)
            throw ApiException(QStringLiteral("Error no comment list in the answer"));
        m_comments = std::make_shared<const QList<model::comment_list::CommentList>>(std::move(*list));
        emitLoaded();
        co_return;
    } catch (const std::exception &error) {
        failure = failureText(error);
    }
    if (generation != m_generation)
        co_return;
    qCWarning(lcComments) << "loading the comments failed:" << failure;
    emit(ErrorLoadingComments{failure, ++m_emissions});
}

QCoro::Task<> CommentsBloc::addComment(AddComment event)
{
    m_services.analytics.logEvent(AnalyticsEventKey::addCommentButton);
    const bool shown = shows(event.issueKey);
    if (shown)
        emitLoading();
    if (event.isInternal)
        m_services.analytics.logEvent(AnalyticsEventKey::addCommentButtonInternal);
    std::optional<QString> refusal;
    try {
        co_await m_calls.addAComment(event.isInternal, event.issueKey, event.body, QStringLiteral("CommentsBloc"),
                                     event.visibilityValue);
    } catch (const CommentLevelRefusal &error) {
        refusal = error.text();
    } catch (const std::exception &error) {
        qCWarning(lcComments) << "adding a comment failed:" << failureText(error);
        refusal = m_services.text(QStringLiteral("notAllowedToAddComment"), QStringLiteral("You are not allowed to add a Comment"));
    }
    if (refusal) {
        toastText(*refusal);
        // Nothing was added, so the list already held is emitted again to end the loading state.
        if (shown && shows(event.issueKey))
            emitLoaded();
        co_return;
    }
    Q_EMIT commentAdded(event.sender);
    // Asked afresh rather than taken from `shown`, as the issue may have been opened or left
    // during the wait. The list comes through a new event, which takes its own generation.
    if (shows(event.issueKey))
        add(RequestComments{event.issueKey});
}

QCoro::Task<> CommentsBloc::editComment(EditComment event)
{
    m_services.analytics.logEvent(AnalyticsEventKey::editCommentButton);
    const bool shown = shows(event.issueKey);
    if (shown)
        emitLoading();
    bool done = false;
    try {
        co_await m_calls.editComment(event.commentId, event.isInternal, event.issueKey, event.body, event.visibilityValue);
        // Set before the refetch, so an edit still counts as done when the refetch throws; a
        // refetch that brings no list sets it to false.
        done = true;
        if (shown)
            done = co_await refetch(event.issueKey);
    } catch (const std::exception &error) {
        qCWarning(lcComments) << "editing a comment failed:" << failureText(error);
    }
    if (!done)
        toast(QStringLiteral("notAllowedToUpdateComment"), QStringLiteral("You are not allowed to update the Comment"));
    if (shown && shows(event.issueKey))
        emitLoaded();
}

QCoro::Task<> CommentsBloc::deleteComment(DeleteComment event)
{
    m_services.analytics.logEvent(AnalyticsEventKey::deleteCommentButton);
    const bool shown = shows(event.issueKey);
    if (shown)
        emitLoading();
    bool done = false;
    try {
        const auto deleted = co_await m_calls.deleteComment(event.commentId, event.issueKey);
        // No value and false alike count as not deleted, and the list is then not read again.
        done = deleted && *deleted;
        if (done && shown)
            done = co_await refetch(event.issueKey);
    } catch (const std::exception &error) {
        qCWarning(lcComments) << "deleting a comment failed:" << failureText(error);
    }
    // Only a delete Jira confirmed is told as done.
    if (done) {
        Toasts::Options options;
        options.gravity = Toasts::Gravity::Center;
        options.seconds = 1;
        m_services.toasts.show(m_services.text(QStringLiteral("commentDeleted"), QStringLiteral("Comment deleted successfully")),
                               options);
    } else {
        toast(QStringLiteral("failedToDeleteComment"), QStringLiteral("Failed to delete the Comment"));
    }
    if (shown && shows(event.issueKey))
        emitLoaded();
}

void CommentsBloc::setEditMode(const SetEditMode &event)
{
    const auto *loaded = std::get_if<CommentsLoaded>(&state());
    if (!loaded)
        return;
    CommentsLoaded next = event.isEditMode ? loaded->copyWith(event.editModeModel, true) : loaded->copyWith(std::nullopt, false);
    // The copy brings the old state's number with it, so it takes a new one to differ from that
    // state.
    next.emission = ++m_emissions;
    emit(std::move(next));
}

QCoro::Task<bool> CommentsBloc::refetch(QString issueKey)
{
    // Read without raising it, so a refetch gives way to a list request started meanwhile. Its own
    // list is then dropped, yet the result is still true, since a list did come.
    const quint64 generation = m_generation;
    auto list = co_await m_calls.getAllComments(issueKey);
    if (!list)
        co_return false;
    // A list asked for meanwhile is newer than this one.
    if (generation == m_generation && shows(issueKey))
        m_comments = std::make_shared<const QList<model::comment_list::CommentList>>(std::move(*list));
    co_return true;
}

void CommentsBloc::emitLoading()
{
    emit(LoadComments{++m_emissions});
}

void CommentsBloc::emitLoaded()
{
    // The state shares the list instead of copying it. A newer list replaces the pointer and
    // leaves the old list unchanged, so states emitted earlier keep theirs. Edit mode is off and
    // its model gone after each such emission.
    emit(CommentsLoaded{m_issueKey, m_comments, false, std::nullopt, ++m_emissions});
}

void CommentsBloc::toast(const QString &key, const QString &english)
{
    toastText(m_services.text(key, english));
}

void CommentsBloc::toastText(const QString &text)
{
    Toasts::Options options;
    options.length = Toasts::Length::Long;
    m_services.toasts.show(text, options);
}
