/*
 * Connects the QML comments list and its composer to the app-wide comments bloc. User actions
 * become events for the bloc, and its states come back through viewOf() as named views with row
 * maps. Since the bloc is shared, its loaded states are matched against this list's issue before
 * their comments are used, and added comments against its sender number. Row actions take an
 * index, which is looked up again in the bloc's current state. Nothing is requested until both the
 * services and an issue key are there, in whichever order they arrive.
 */
#include "screens/comments_screen/view/comments_list_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/attachment_download.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/comments_screen/comments_screen_services.h"
#include "core_widgets/markdown/link_taps.h"
#include "core_widgets/rich_text/html_to_markdown.h"
#include "screens/comments_screen/view/send_rules.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlEngine>

using namespace comments;

namespace {

// The time is shown in UTC: "2024-03-04T09:15:27.000+0100" gives "2024-03-04 08:15:27". Text that
// can't be parsed is shown as Jira sent it.
QString shownDate(const QDateTime &time, const QString &created)
{
    return time.isValid() ? time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : created;
}

QVariantMap rowMap(const CommentRow &row, const CommentsListAdapter::TimeAgo &timeAgo)
{
    const QDateTime created = comment_rows::parseCreated(row.created);
    QString label;
    // The restriction wins over the internal note and keeps its spelling, as a role name should
    // read as it is. An internal note's label is put in capitals, "internal" becoming "INTERNAL".
    if (row.isRestricted)
        label = row.visibilityValue.value_or(QString());
    else if (row.isInternal)
        label = row.visibilityValue.value_or(QString()).toUpper();
    return {{QStringLiteral("avatarUrl"), row.avatarUrl},
            {QStringLiteral("displayName"), row.displayName},
            {QStringLiteral("date"), shownDate(created, row.created)},
            {QStringLiteral("timeAgo"), created.isValid() && timeAgo ? timeAgo(created) : shownDate(created, row.created)},
            {QStringLiteral("showDivider"), row.showDivider},
            {QStringLiteral("isRestricted"), row.isRestricted},
            {QStringLiteral("label"), label},
            {QStringLiteral("body"), row.renderedBody},
            {QStringLiteral("commentId"), row.commentId},
            {QStringLiteral("isBeingEdited"), row.isBeingEdited}};
}

} // namespace

CommentsListAdapter::CommentsListAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

// Starts at once with the services given, without a QML engine. The issue key is still empty then,
// so the first request follows from setIssueKey().
CommentsListAdapter::CommentsListAdapter(CommentsScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
{
    start(services);
}

CommentsListAdapter::~CommentsListAdapter() = default;

void CommentsListAdapter::componentComplete()
{
    // QML has set the initial properties by now, so start() can already load the issue they name.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<CommentsScreenServices>());
}

void CommentsListAdapter::start(CommentsScreenServices &services)
{
    m_services = &services;
    services.analytics.logEvent(AnalyticsEventKey::commentPage);
    CommentsBloc &bloc = services.comments();
    // Only this list's own sends clear its composer; the connection ends with the list.
    m_sender = bloc.newSender();
    connect(&bloc, &CommentsBloc::commentAdded, this, [this](quint64 sender) {
        if (sender == m_sender)
            Q_EMIT added();
    });
    // The bloc may be showing another issue's comments, so the count is reported just for this
    // list's own. The key is read when the state arrives, which keeps the check right after
    // setIssueKey().
    connect(&bloc, &BlocBase::stateChanged, this, [this, &bloc] {
        const auto *loaded = std::get_if<CommentsLoaded>(&bloc.state());
        if (loaded && loaded->issueKey == m_issueKey)
            Q_EMIT commentsLoaded(loaded->comments ? int(loaded->comments->size()) : 0);
    });
    // The key, the project type and the label are read at each mapping, not fixed when following
    // begins.
    follow(bloc, [this](const CommentsState &state) {
        return viewOf(state, m_issueKey, typeKey(), text(QStringLiteral("internal"), QStringLiteral("internal")),
                      m_services->timeAgo);
    });
    load();
}

void CommentsListAdapter::setIssueKey(const QString &key)
{
    if (m_issueKey == key)
        return;
    m_issueKey = key;
    Q_EMIT optionsChanged();
    // Before start() has run the key is just stored; start() loads it at its end.
    if (m_services)
        load();
}

void CommentsListAdapter::setProjectTypeKey(const QString &key)
{
    if (m_projectTypeKey == key)
        return;
    // No new request is needed: the type affects how comments are mapped, not which ones are
    // fetched.
    m_projectTypeKey = key;
    Q_EMIT optionsChanged();
}

void CommentsListAdapter::setVisibilityValue(const QString &value)
{
    if (m_visibility == value)
        return;
    m_visibility = value;
    Q_EMIT visibilityValueChanged();
}

StateView CommentsListAdapter::viewOf(const CommentsState &state, const QString &issueKey,
                                      const std::optional<QString> &projectTypeKey, const QString &internalLabel,
                                      const TimeAgo &timeAgo)
{
    if (std::holds_alternative<CommentsInitial>(state))
        return {QStringLiteral("Initial"), {}};
    // An error state names no issue, so it is shown without the match made for loaded comments
    // below.
    if (const auto *error = std::get_if<ErrorLoadingComments>(&state))
        return {QStringLiteral("Failed"), {{QStringLiteral("message"), error->message}}};
    const auto *loaded = std::get_if<CommentsLoaded>(&state);
    // Another issue's comments count as loading, so they never appear under this issue's key.
    if (!loaded || loaded->issueKey != issueKey)
        return {QStringLiteral("Loading"), {}};
    // The model stays in the state after edit mode is left, so its presence alone proves nothing.
    // Without the flag, the row would stay marked after a cancel.
    const std::optional<QString> edited =
        loaded->isEditMode && loaded->editModeModel ? std::optional<QString>(loaded->editModeModel->commentId) : std::nullopt;
    QVariantList rows;
    for (const CommentRow &row : comment_rows::rows(*loaded->comments, projectTypeKey, edited, internalLabel))
        rows.append(rowMap(row, timeAgo));
    QVariantMap data{{QStringLiteral("rows"), rows}, {QStringLiteral("isEditMode"), loaded->isEditMode}};
    if (loaded->isEditMode && loaded->editModeModel) {
        const EditModeModel &model = *loaded->editModeModel;
        data.insert(QStringLiteral("editHtml"), model.renderedBody);
        // The restriction the edit page starts with; an open comment has none.
        data.insert(QStringLiteral("editVisibility"), model.isRestricted ? model.visibilityValue.value_or(QString()) : QString());
    }
    // An empty list gets a view name of its own but carries the same data, edit mode included.
    return {rows.isEmpty() ? QStringLiteral("Empty") : QStringLiteral("Loaded"), data};
}

void CommentsListAdapter::load()
{
    if (m_services && !m_issueKey.isEmpty())
        m_services->comments().add(RequestComments{m_issueKey});
}

// True means the comment was handed to the bloc, not that Jira took it; that is told later by
// added(). False means there was nothing to send, or no services yet.
bool CommentsListAdapter::send(const QString &markup, const QString &plainText, bool isServiceDesk, bool replyToCustomer)
{
    if (!m_services)
        return false;
    // The restriction is captured here, so the comment and the choice of the next restriction both
    // start from the same values.
    const ComposerSend composer{markup, plainText, m_visibility.value_or(QString()), isServiceDesk, replyToCustomer};
    const auto comment = send_rules::commentFor(composer);
    if (!comment) {
        run(m_services->dialogs.alertDialog(text(QStringLiteral("alert"), QStringLiteral("Alert")),
                                            text(QStringLiteral("addCommentError"), QStringLiteral("Please write a comment first"))),
            [](Dialogs::Answer) {});
        return false;
    }
    m_services->comments().add(AddComment{m_issueKey, comment->body, comment->isInternal, comment->visibility, m_sender});
    const auto next = send_rules::visibilityAfterSend(composer, m_visibility);
    // No value means the current choice stays for the next comment.
    if (next)
        setVisibilityValue(*next);
    return true;
}

// Builds the rows anew with the sorting viewOf() uses, so an index from the view finds its
// comment. The bloc's own list is in Jira's order and can't be indexed directly. No edited id is
// passed, so isBeingEdited is false here.
std::optional<CommentRow> CommentsListAdapter::rowAt(int row) const
{
    const auto *loaded = m_services ? std::get_if<CommentsLoaded>(&m_services->comments().state()) : nullptr;
    if (!loaded || loaded->issueKey != m_issueKey)
        return std::nullopt;
    const auto rows = comment_rows::rows(*loaded->comments, typeKey(), std::nullopt,
                                         text(QStringLiteral("internal"), QStringLiteral("internal")));
    if (row < 0 || row >= rows.size())
        return std::nullopt;
    return rows[row];
}

void CommentsListAdapter::edit(int row)
{
    // The composer isn't filled from here: the bloc's next state carries the model, and viewOf()
    // hands its HTML to QML.
    if (const auto shown = rowAt(row))
        m_services->comments().add(SetEditMode{true, shown->editModel(m_issueKey, typeKey())});
}

void CommentsListAdapter::copy(int row)
{
    const auto shown = rowAt(row);
    if (!shown)
        return;
    // The clipboard receives Markdown made from the rendered HTML, not the HTML itself.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(htmlToMarkdown(shown->renderedBody));
    m_services->toasts.show(text(QStringLiteral("dataCopiedToClipboard"), QString()));
}

void CommentsListAdapter::remove(int row)
{
    const auto shown = rowAt(row);
    if (!shown)
        return;
    // Issue and comment are fixed before the question is asked. The list may reload or change its
    // issue while the dialog is open, and the answer must still delete the comment that was
    // chosen.
    const QString issueKey = m_issueKey;
    const QString commentId = shown->commentId;
    CommentsScreenServices *services = m_services;
    run(services->dialogs.alertDialog(text(QStringLiteral("alert"), QStringLiteral("Alert")),
                                      text(QStringLiteral("confirmDeleteComment"), QStringLiteral("Would you like to delete this comment?")),
                                      DialogButtons{QStringLiteral("cancel"), QStringLiteral("delete")}),
        [services, issueKey, commentId](Dialogs::Answer answer) {
            if (answer == Dialogs::Answer::Submitted)
                services->comments().add(DeleteComment{issueKey, commentId});
        });
}

void CommentsListAdapter::saveEdit(const QString &markup, const QString &plainText, const QString &visibility,
                                   bool isServiceDesk, bool replyToCustomer)
{
    const auto *loaded = m_services ? std::get_if<CommentsLoaded>(&m_services->comments().state()) : nullptr;
    if (!loaded || !loaded->isEditMode || !loaded->editModeModel)
        return;
    // The issue and the comment id come from the model, so the change goes to the comment that was
    // opened for editing. Whether it was internal also goes into the decision on what to send.
    const EditModeModel &model = *loaded->editModeModel;
    const CommentToSend change =
        send_rules::editFor(ComposerSend{markup, plainText, visibility, isServiceDesk, replyToCustomer}, model.isInternal);
    CommentsBloc &comments = m_services->comments();
    // The model is a reference into the bloc's state, so its values are copied into the edit event
    // before edit mode is left.
    comments.add(EditComment{model.issueKey, model.commentId, change.body, change.isInternal, change.visibility});
    comments.add(SetEditMode{false, std::nullopt});
}

void CommentsListAdapter::cancelEdit()
{
    if (m_services)
        m_services->comments().add(SetEditMode{false, std::nullopt});
}

QString CommentsListAdapter::siteBaseUrl() const
{
    return m_services ? m_services->baseUrl() : QString();
}

bool CommentsListAdapter::siteIsCloud() const
{
    // Unknown counts as not Cloud: without services or without the function the answer is false.
    return m_services && m_services->isCloud && m_services->isCloud();
}

void CommentsListAdapter::openLink(const QString &link, const QString &title, const QString &commentId)
{
    if (!m_services)
        return;
    // The decision rests on the link, the account's base URL and the title; the cases below just
    // carry it out.
    const LinkAction action = link_taps::actionFor(link, m_services->baseUrl(), title);
    switch (action.kind) {
    case LinkAction::Kind::Ignore: return;
    case LinkAction::Kind::Download: {
        // The transfer ends with the adapter (its owner), so the handlers never outlive it.
        const auto showProgress = [this, commentId](const QString &comment, double share) {
            m_downloading = comment;
            m_downloadProgress = share;
            Q_EMIT downloadChanged();
        };
        run(m_services->download.downloadAttachmentWithProgress(
                m_services->authHeaders(),
                AttachmentDownload::Handlers{[showProgress, commentId] { showProgress(commentId, 0); },
                                             [showProgress, commentId](double share) { showProgress(commentId, share); },
                                             [showProgress] { showProgress(QString(), 0); }, this},
                action.attachmentId, action.fileName, action.url),
            [this](const Result<QString> &opened) {
                if (opened.isError())
                    m_services->toasts.show(opened.error().message, Toasts::Kind::Error);
            });
        return;
    }
    // Whether the page is opened with the account's authentication header is taken from the
    // action, not decided here.
    case LinkAction::Kind::OpenPage:
        m_services->navigator.push(QStringLiteral("webView"), {{QStringLiteral("url"), action.url},
                                                               {QStringLiteral("title"), title},
                                                               {QStringLiteral("withAuthHeader"), action.sendsCredentials}});
        return;
    }
}

std::optional<QString> CommentsListAdapter::typeKey() const
{
    // QML has a plain string where the row functions expect an optional, so an unset type becomes
    // "none" instead of an empty type name.
    return m_projectTypeKey.isEmpty() ? std::nullopt : std::optional<QString>(m_projectTypeKey);
}

QString CommentsListAdapter::text(const QString &key, const QString &english) const
{
    // Falls back to the English text while there are no services or no translation function.
    return m_services && m_services->text ? m_services->text(key, english) : english;
}
