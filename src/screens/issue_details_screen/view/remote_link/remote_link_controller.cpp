/*
 * Collects a web link and an optional comment for one issue and sends them, the link first.
 * start() must run before add(), since it stores the services and builds the comment row; it is
 * reached from componentComplete() or from the constructor that takes services. add() checks the
 * fields, takes a snapshot of the form and hands it to the sendLink() coroutine, whose LinkOutcome
 * comes back to a callback that shows a toast. m_adding spans that whole trip and holds the form
 * to one send at a time.
 */
#include "screens/issue_details_screen/view/remote_link/remote_link_controller.h"

#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/issues/remote_links_api_calls.h"
#include "network/extensions/json_body.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"

#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

// What sendLink() hands back to add(). A refusal may still have an empty message, which add()
// replaces with a general error text.
struct LinkOutcome
{
    bool added = false;
    /// The message to show for a refusal.
    QString message;
};

// The server's word for a refused link: its URL error, else its first message.
QString refusalOf(const ApiResponse &response)
{
    // Kept in a named local because `errors` and `url` below point into it; the text is turned
    // into a QString before it goes away.
    const boost::json::value body = response.bodyValue();
    const auto *errors = JsonBody::member(body, "errors");
    // With {"errors":{"url":"bad"},"errorMessages":["other"]} the result is "bad"; without the
    // "url" member it is "other".
    if (const auto *url = errors ? JsonBody::member(*errors, "url") : nullptr)
        return JsonBody::text(*url);
    const boost::json::array messages = JsonBody::array(body, "errorMessages");
    return messages.empty() ? QString() : JsonBody::text(messages.front());
}

/// What the comment's editor holds when Add is tapped.
struct LinkComment
{
    // Empty: only the link is sent.
    QString text;
    bool internal = false;
    /// Empty: everyone may read it.
    QString visibility;
};

// Sends the link, then the comment if there is one. The texts are taken by value because the
// coroutine is suspended while the form can still be edited; `services` is a reference and must
// outlive the task.
QCoro::Task<LinkOutcome> sendLink(IssueDetailsScreenServices &services, QString key, QString url, QString title,
                                  QString summary, LinkComment comment)
{
    RemoteLinksApiCalls links(services.details.api);
    const std::optional<ResponseOrFailure> sent = co_await links.addRemoteLink(key, summary, url, title);
    // Points into `sent`, which lives in the coroutine's frame, so it stays valid across the later
    // co_await. It stays null when no answer came or the failure carries no response.
    const ApiResponse *response = nullptr;
    if (sent) {
        if (const auto *answer = std::get_if<ApiResponse>(&*sent))
            response = answer;
        else if (const auto *failure = std::get_if<ApiFailure>(&*sent); failure && failure->response)
            response = &*failure->response;
    }
    // Only 201 counts as added. Any other status goes to the refusal below, and the comment is
    // then not sent.
    if (response && response->statusCode == 201) {
        if (!comment.text.isEmpty()) {
            // The comment carries no signature of its own; a failed one is not reported.
            CommentsApiCalls comments(services.details.api, [] { return QString(); });
            const QString signedComment = CommonFunctions::getCommentWithSignature(comment.text);
            const QString className = QStringLiteral("SingleIssueCard");
            try {
                co_await comments.addAComment(comment.internal, key, signedComment, className, comment.visibility);
            } catch (const std::exception &) {
            }
        }
        // Reached also when the comment failed: the link is already on the issue, so the outcome
        // stays a success.
        co_return LinkOutcome{true, {}};
    }
    co_return LinkOutcome{false, response ? refusalOf(*response) : QString()};
}

} // namespace

RemoteLinkController::RemoteLinkController(QObject *parent)
    : QObject(parent)
{
}

RemoteLinkController::RemoteLinkController(IssueDetailsScreenServices &services, QString issueKey,
                                           QString projectTypeKey, QObject *parent)
    : QObject(parent)
    , m_issueKey(std::move(issueKey))
    , m_projectTypeKey(std::move(projectTypeKey))
{
    start(services);
}

RemoteLinkController::~RemoteLinkController() = default;

// Runs once QML has set the initial properties, so the issue and project keys are in place when
// start() passes them to the comment row.
void RemoteLinkController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<IssueDetailsScreenServices>());
}

void RemoteLinkController::start(IssueDetailsScreenServices &services)
{
    m_services = &services;
    m_commentModel = std::make_shared<MarkdownFieldModel>(QStringLiteral("comment"), QStringLiteral("Comment"));
    m_commentModel->labelText = services.details.text(QStringLiteral("comment"), QStringLiteral("Comment"));
    // The row is a child of this controller and is deleted with it. The controller shares the
    // model, which is how add() reads what was written.
    m_commentRow = new MarkdownRow(m_commentModel, 0, services.commentField(), m_projectTypeKey, m_issueKey, this);
    // `comment` was null until now; bindings that read it earlier need this signal to pick up the
    // row.
    Q_EMIT commentChanged();
}

void RemoteLinkController::add()
{
    // A copy, not a reference, since the callback below uses it after add() has returned.
    const auto text = m_services->details.text;
    // The summary and the comment are optional; only the address and the link text are required.
    if (m_url.isEmpty() || m_urlText.isEmpty()) {
        m_services->toasts.show(text(QStringLiteral("fillAllRequiredField"), QStringLiteral("Please, fill all required fields")));
        return;
    }
    if (m_adding)
        return;
    // Set before the task is run, so the callback's reset cannot come first and leave the form
    // stuck as adding.
    m_adding = true;
    Q_EMIT changed();
    // The embedded editor's last keystrokes go into the field before it is read.
    m_commentRow->commit();
    LinkComment comment{m_commentModel->text, m_commentModel->isInternalNote, m_commentModel->visibility};
    // Mind the order of the texts: sendLink() takes url, title, summary, while addRemoteLink()
    // takes summary, url, title. All are QStrings, so a swap would still compile.
    m_tasks.run(sendLink(*m_services, m_issueKey, m_url, m_urlText, m_summary, std::move(comment)),
                [this, text](const LinkOutcome &outcome) {
                    // Cleared for a refusal as well, so the same values can be sent again.
                    m_adding = false;
                    Q_EMIT changed();
                    if (outcome.added) {
                        m_services->toasts.show(text(QStringLiteral("remoteLinkAddedSuccessfully"),
                                                     QStringLiteral("Remote link added successfully")),
                                                Toasts::Kind::Success, Toasts::kLongMs);
                        return;
                    }
                    // A refusal without the server's words still says it failed.
                    const QString message = outcome.message.isEmpty()
                                                ? text(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("An error has occured"))
                                                : outcome.message;
                    m_services->toasts.show(message, Toasts::Kind::Error, Toasts::kLongMs);
                });
}
