/*
 * Keeps the link types and the picked issues of one link screen and publishes them as states. Each
 * event changes one of the two lists and then sends both out through showLoaded, while loading and
 * linking wait for the network in between. A message in the loaded state tells the screen how a
 * link attempt ended, and the linking flag marks one that is still running.
 */
#include "screens/issue_link_screen/issue_link_bloc.h"

#include "app_util/common_functions.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "screens/issue_link_screen/link_type_entries.h"

#include <QLoggingCategory>

#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcIssueLink, "trelliq.issue_link")
} // namespace

IssueLinkBloc::IssueLinkBloc(ApiService &api)
    : Bloc(IssueLinkInitial{})
    , m_links(api)
    // The link screen's comment goes in as written, without the account's signature.
    , m_comments(api, [] { return QString(); })
{
}

QCoro::Task<> IssueLinkBloc::onEvent(IssueLinkEvent event)
{
    if (auto *open = std::get_if<LoadIssueLink>(&event)) {
        QString key = std::move(open->issueKey);
        co_await load(std::move(key));
    } else if (const auto *type = std::get_if<SelectIssueLinkType>(&event)) {
        m_entries = issue_link::withSelected(m_entries, type->entry);
        showLoaded();
    } else if (auto *picked = std::get_if<SelectIssues>(&event)) {
        m_picked = std::move(picked->tickets);
        showLoaded();
    } else if (const auto *removed = std::get_if<RemoveIssue>(&event)) {
        // Takes out the first ticket equal to the given one; when there is none, the list stays as
        // it is and is still sent out.
        m_picked.removeOne(removed->ticket);
        showLoaded();
    } else if (auto *linking = std::get_if<LinkIssue>(&event)) {
        std::shared_ptr<const MarkdownFieldModel> comment = std::move(linking->comment);
        co_await link(std::move(comment));
    }
}

void IssueLinkBloc::showLoaded(std::optional<QString> message, bool linking)
{
    emit(IssueLinkInitial{});
    emit(IssueLinkLoaded{m_entries, m_picked, std::move(message), linking});
}

QCoro::Task<> IssueLinkBloc::load(QString issueKey)
{
    m_issueKey = std::move(issueKey);
    m_entries.clear();
    m_picked.clear();
    Result<model::IssueLinkTypesResponse> types = co_await m_links.getIssueLinkTypes();
    if (!types.hasValue())
        co_return;
    m_entries = issue_link::linkTypeEntries(types.value().issueLinkTypes);
    showLoaded();
}

QCoro::Task<> IssueLinkBloc::link(std::shared_ptr<const MarkdownFieldModel> comment)
{
    const std::optional<model::IssueLinkType> entry = issue_link::selectedEntry(m_entries);
    // Without a type or a picked issue no request is sent; the message travels in an ordinary
    // loaded state, with the linking flag off.
    if (!entry || m_picked.isEmpty()) {
        showLoaded(fillAllRequiredField);
        co_return;
    }
    showLoaded(std::nullopt, true);
    // The member list can change while the requests are awaited, so the outcomes are matched to
    // this copy by position.
    const QList<model::IssuePickerTicket> picked = m_picked;
    const QString current = m_issueKey;
    // All requests start at once; each keeps its own outcome.
    std::vector<QCoro::Task<Result<Nothing>>> requests;
    for (const model::IssuePickerTicket &ticket : picked) {
        QString key = ticket.key.value_or(QString());
        requests.push_back(m_links.linkIssue(*entry, std::move(key), current));
    }
    QList<bool> outcomes;
    // Awaiting in the order of the tickets keeps outcome i with ticket i: if the second of three
    // fails, outcomes is true, false, true. A failed request does not stop the others.
    for (QCoro::Task<Result<Nothing>> &request : requests) {
        Result<Nothing> answer = co_await std::move(request);
        if (answer.isError())
            qCDebug(lcIssueLink).noquote() << "e :" << answer.error().message;
        outcomes << answer.hasValue();
    }
    // The comment is sent even when some or all links failed.
    if (comment && !comment->text.isEmpty())
        co_await addComment(*comment);
    // The marks go on the tickets that were linked, wherever the list has moved since.
    for (qsizetype i = 0; i < picked.size(); ++i) {
        // A ticket that was removed in the meantime is not found and gets no mark.
        const qsizetype at = m_picked.indexOf(picked.at(i));
        if (at >= 0)
            m_picked[at] = m_picked.at(at).copyWith(std::nullopt, outcomes.at(i));
    }
    // This state leaves the linking flag at its default of false, which ends the busy phase begun
    // above.
    showLoaded(outcomes.contains(false) ? partlyLinked : success);
}

// The reference stays valid across the wait because link holds the shared pointer in its own frame
// until this task is done.
QCoro::Task<> IssueLinkBloc::addComment(const MarkdownFieldModel &comment)
{
    const QString text = CommonFunctions::getCommentWithSignature(comment.text);
    const std::optional<bool> internal = comment.isInternalNote;
    const QString visibility = comment.visibility;
    const QString className = QStringLiteral("IssueLink-") + m_issueKey;
    // Its outcome changes nothing on the screen.
    try {
        const QString issueKey = m_issueKey;
        [[maybe_unused]] const auto added = co_await m_comments.addAComment(internal, issueKey, text, className, visibility);
    } catch (const std::exception &error) {
        // An exception that got out of here would skip the marks and the closing state in link,
        // and the screen would stay in its linking phase.
        qCDebug(lcIssueLink) << "the link comment was not added:" << error.what();
    }
}
