/*
 * Applies single changes to a loaded issue and keeps its three copies in step: the response's
 * fields as master, the shared issue record, and the field views. A typical handler finds the
 * response field, emits a state that names it as loading, does its request, then writes the copies
 * and emits a closing state. Handlers that wait for the server can be overtaken by a new load,
 * which replaces m_response; they keep the old pointer and compare it before they write to a
 * field. The view is built from the field that writeMaster returns, so the master is written
 * before the view is replaced.
 */
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"

#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/json_body.h"
#include "network/extensions/rest_url.h"
#include "screens/issue_details_screen/details/field_values.h"

#include <boost/json.hpp>

#include <algorithm>

using namespace issue_details;
using namespace field_values;

// Without a response there is nothing to find, so the answer is -1, as for an unknown key. An
// index holds only for the response it was found in, so it must not be used after an await without
// comparing the pointer.
qsizetype IssueDetailsScreenBloc::responseIndexOf(const QString &system) const
{
    if (!m_response)
        return -1;
    const auto &fields = m_response->instanceFields;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (systemOf(fields[i]) == system)
            return i;
    }
    return -1;
}

// Goes by the field type's own == instead of the system key.
qsizetype IssueDetailsScreenBloc::responseIndexOf(const model::InstanceField &field) const
{
    return m_response ? m_response->instanceFields.indexOf(field) : -1;
}

qsizetype IssueDetailsScreenBloc::viewIndexOf(const QString &system) const
{
    for (qsizetype i = 0; i < m_fieldViews.size(); ++i) {
        if (systemOf(m_fieldViews[i].field) == system)
            return i;
    }
    return -1;
}

qsizetype IssueDetailsScreenBloc::viewIndexOf(const model::InstanceField &field) const
{
    for (qsizetype i = 0; i < m_fieldViews.size(); ++i) {
        if (m_fieldViews[i].field == field)
            return i;
    }
    return -1;
}

// An index of -1 gives a blank field, so callers can report progress even when the issue lacks the
// field. Any other index must come from a lookup in the current response, as neither its upper
// bound nor the pointer is checked.
model::InstanceField IssueDetailsScreenBloc::responseField(qsizetype index) const
{
    return index >= 0 ? m_response->instanceFields[index] : model::InstanceField{};
}

// Needs a response and an index of 0 or more; callers test both beforehand. The result is a copy,
// so replaceView can set an order on it without changing the master.
model::InstanceField IssueDetailsScreenBloc::writeMaster(qsizetype index, boost::json::value value)
{
    model::InstanceField &field = m_response->instanceFields[index];
    field.value = std::move(value);
    return field;
}

void IssueDetailsScreenBloc::replaceView(qsizetype index, model::InstanceField field)
{
    // A missing view is a normal case: a field left out of the display order still has its master
    // written.
    if (index < 0)
        return;
    // The view keeps its place in the list.
    field.order = m_fieldViews[index].field.order;
    // Read before the field is moved into the view below. It is worked out again because the new
    // value may call for another kind of view.
    const IssueFieldType kind = getIssueFieldType(field);
    m_fieldViews[index] = IssueFieldsWidget{kind, std::move(field), m_issue, nullptr};
}

// The loading field is set on the emitted copy alone, so the next plain loaded state ends the
// progress display. A handler that returns early after this call leaves the field marked until
// some other state goes out.
void IssueDetailsScreenBloc::emitProgress(const model::InstanceField &field)
{
    IssueDetailsLoaded state = loaded();
    state.fieldLoading = field;
    emit(state);
}

// Votes, watches, assignee, status, attachments and comments pass true for updateIssueList once
// they succeed. Errors pass false, and so do work logs, links, related issues and the request
// type.
void IssueDetailsScreenBloc::emitClosing(bool updateIssueList, std::optional<QString> errorMessage)
{
    IssueDetailsLoaded state = loaded();
    state.updateIssueList = updateIssueList;
    state.errorMessage = std::move(errorMessage);
    emit(state);
}

bool IssueDetailsScreenBloc::isMe(const model::JiraUser &user) const
{
    const auto user_ = me();
    if (!user_)
        return false;
    // Two absent optionals compare equal in C++. Without the test for a non-empty value, a user
    // without an account id would match every watcher without one.
    const auto same = [](const model::OptString &a, const model::OptString &b) { return a && !a->isEmpty() && a == b; };
    if (user_->isCloud)
        return same(user_->accountId, user.accountId);
    // Either one is enough, so a record that carries the key but no name is still recognised.
    return same(user_->username, user.name) || same(user_->key, user.key);
}

// Builds the entry that is added to the local voter or watcher list, so the list need not be
// fetched again after a change. Values the user lacks are written as empty strings, and without a
// signed-in user all of them are.
boost::json::object IssueDetailsScreenBloc::myUserJson(bool withEmail) const
{
    const User user = me().value_or(User{});
    const auto text = [](const std::optional<QString> &value) { return JsonBody::string(value.value_or(QString())); };
    const QString base = user.baseUrl.value_or(QString());
    // A user name may hold "&", "=" or blanks: it is encoded like any query value.
    const QString self = RestUrl(base).path(u"/rest/api/2/user").query(user.isCloud ? u"accountId" : u"username",
                                                                        user.isCloud ? user.accountId.value_or(QString())
                                                                                     : user.username.value_or(QString()));
    // The one avatar address known for the user goes under a single size.
    boost::json::object record{{"self", JsonBody::string(self)},
                               {"displayName", text(user.displayName)},
                               {"avatarUrls", boost::json::object{{"48x48", text(user.avatarURL)}}}};
    // Cloud users have no key or name, Data Center users no account id.
    if (user.isCloud) {
        record["accountId"] = text(user.accountId);
    } else {
        record["key"] = text(user.key);
        record["name"] = text(user.username);
    }
    if (withEmail)
        record["emailAddress"] = text(user.emailAddress);
    return record;
}

// Sends the vote or its withdrawal first and changes the copies only after the server has agreed,
// so an error leaves them as they were.
QCoro::Task<> IssueDetailsScreenBloc::vote()
{
    const qsizetype at = responseIndexOf(QStringLiteral("votes"));
    const model::InstanceField concerned = responseField(at);
    emitProgress(concerned);
    // Read before the request, and used afterwards to choose between removing and adding. Without
    // a voters answer the user counts as not having voted.
    const bool voted = m_voters && m_voters->hasVoted.value_or(false);
    // Held across the await, so the old response cannot be freed and its address reused; comparing
    // the pointers afterwards is therefore reliable.
    const std::shared_ptr<model::IssuesDetailsResponse> response = m_response;
    const auto answer = co_await m_votes.voteUnvoteForAnIssue(voted, m_issue->key.value_or(QString()));
    if (isClosed())
        co_return;
    if (answer.isError()) {
        emitClosing(false, answer.error().message);
        co_return;
    }
    QList<model::Voter> voters = m_voters ? m_voters->voters : QList<model::Voter>{};
    if (voted)
        voters.removeIf([this](const model::Voter &voter) { return isMe(voter); });
    else
        voters << model::Voter::fromJson(myUserJson(false));
    model::Fields &fields = *m_issue->fields;
    model::Votes votes = fields.votes.value_or(model::Votes{});
    // Jira may withhold the voters from those who may not see them: the count moves by one.
    const qint64 before = votes.votes.value_or(m_voters ? m_voters->votes.value_or(0) : 0);
    // With 7 votes and a withheld, empty voter list, voting gives a count of 8 and a list of one.
    // Taking the size of the list would have shown 1.
    const qint64 count = before + (voted ? -1 : 1);
    votes.votes = count;
    votes.hasVoted = !voted;
    votes.voters = voters;
    fields.votes = votes;
    // Only a voters answer already held is updated. Without one, the master below is written from
    // the record's votes instead.
    if (m_voters)
        m_voters = m_voters->copyWith(!voted, voters, count);
    // The index was found before the await and counts only while the same response is in place.
    if (at >= 0 && response == m_response) {
        const model::InstanceField master = writeMaster(at, m_voters ? boost::json::value(m_voters->toJson())
                                                                     : boost::json::value(votes.toJson()));
        replaceView(viewIndexOf(concerned), master);
    }
    emitClosing(true);
}

// Toggles watching, with one request more when the watcher list is not known yet. The index and
// response pointer are taken before the first await and cover both.
QCoro::Task<> IssueDetailsScreenBloc::watch()
{
    const qsizetype at = responseIndexOf(QStringLiteral("watches"));
    const model::InstanceField concerned = responseField(at);
    emitProgress(concerned);
    const QString key = m_issue->key.value_or(QString());
    const std::shared_ptr<model::IssuesDetailsResponse> response = m_response;
    if (!m_watchers) {
        // Without the watcher list nothing tells whether to add or remove: ask for it first.
        const auto known = co_await m_watches.fetchWatchers(key);
        if (isClosed())
            co_return;
        if (known.isError()) {
            emitClosing(false, known.error().message);
            co_return;
        }
        // From here on there is a list, so the code below reads it without a test.
        m_watchers = known.value();
    }
    const auto user = me().value_or(User{});
    // Cloud names a user by account id, Data Center by user name.
    const QString identifier = user.isCloud ? user.accountId.value_or(QString()) : user.username.value_or(QString());
    const bool watching = m_watchers->isWatching.value_or(false);
    // The optional gives both branches one place for their answer, so the checks below need
    // writing only once.
    std::optional<Result<Nothing>> answer;
    if (watching)
        answer.emplace(co_await m_watches.removeWatcher(key, identifier));
    else
        answer.emplace(co_await m_watches.addWatcher(key, identifier));
    if (isClosed())
        co_return;
    if (answer->isError()) {
        emitClosing(false, answer->error().message);
        co_return;
    }
    // The answer carries no watchers, so the list held here is edited: the user's own entry is
    // taken out or added.
    QList<model::Watcher> watchers = m_watchers->watchers;
    if (watching)
        watchers.removeIf([this](const model::Watcher &watcher) { return isMe(watcher); });
    else
        watchers << model::Watcher::fromJson(myUserJson(true));
    // If a load has replaced the response, -1 is passed: the watcher list and the record still
    // change, while master and view are left to that load.
    applyWatchers(watchers, !watching, response == m_response ? at : -1, concerned);
    emitClosing(true);
}

void IssueDetailsScreenBloc::applyWatchers(const QList<model::Watcher> &watchers, bool watching, qsizetype at,
                                           const model::InstanceField &concerned)
{
    // The counts follow the list.
    const qint64 count = qint64(watchers.size());
    // Updated ahead of the master, which is written from it. The record's watches serve as the
    // source only when no watcher list is held.
    if (m_watchers)
        m_watchers = m_watchers->copyWith(watching, watchers, count);
    model::Fields &fields = *m_issue->fields;
    // A record without watches starts from a blank one. A list of three always gives a count of 3,
    // whatever count stood there before.
    fields.watches = fields.watches.value_or(model::Watches{}).copyWith(watching, count, watchers);
    if (at < 0)
        return;
    const model::InstanceField master = writeMaster(at, m_watchers ? boost::json::value(m_watchers->toJson())
                                                                   : boost::json::value(fields.watches->toJson()));
    replaceView(viewIndexOf(concerned), master);
}

// Makes no request: the event brings the finished list. An issue without a watches field ignores
// it and emits nothing.
void IssueDetailsScreenBloc::updateWatchers(const QList<model::Watcher> &watchers)
{
    const qsizetype at = responseIndexOf(QStringLiteral("watches"));
    if (at < 0)
        return;
    const model::InstanceField concerned = responseField(at);
    emitProgress(concerned);
    // The list is unset when its request failed during the load. The value of the response field
    // then serves as the base.
    if (!m_watchers)
        m_watchers = readValue<model::WatchersResponse>(concerned.value);
    // The event does not say whether the user watches the issue, so that is read from the list:
    // true when one entry is the signed-in user.
    const bool watching = std::any_of(watchers.cbegin(), watchers.cend(), [this](const model::Watcher &w) { return isMe(w); });
    applyWatchers(watchers, watching, at, concerned);
    emitClosing(true);
}

// The record takes the user in its assignee form, while master and view take the user's own JSON.
// The record is updated even if the response has no assignee field.
QCoro::Task<> IssueDetailsScreenBloc::updateAssignee(model::JiraUser user)
{
    const qsizetype at = responseIndexOf(QStringLiteral("assignee"));
    const model::InstanceField concerned = responseField(at);
    emitProgress(concerned);
    const std::shared_ptr<model::IssuesDetailsResponse> response = m_response;
    const auto answer = co_await m_users.setIssueAssignee(user, m_issue->key.value_or(QString()));
    if (isClosed())
        co_return;
    if (answer.isError()) {
        emitClosing(false, answer.error().message);
        co_return;
    }
    m_issue->fields->assignee = assigneeOf(user);
    if (at >= 0 && response == m_response)
        replaceView(viewIndexOf(QStringLiteral("assignee")), writeMaster(at, user.toJson()));
    emitClosing(true);
}

// Makes no request; it puts the given status into the three copies. Without a status field in the
// response, even the record stays as it is.
void IssueDetailsScreenBloc::updateStatus(const model::Status &status)
{
    const qsizetype at = responseIndexOf(QStringLiteral("status"));
    if (at < 0)
        return;
    emitProgress(responseField(at));
    m_issue->fields->status = status;
    // C++ leaves the order of these two arguments open. That is fine here, because writeMaster
    // does not touch the list of views and the index comes out the same either way.
    replaceView(viewIndexOf(QStringLiteral("status")), writeMaster(at, status.toJson()));
    emitClosing(true);
}

// Nothing happens without a time tracking value or a field to hold it, so neither case emits a
// state.
void IssueDetailsScreenBloc::updateLogwork(const std::optional<model::TimeTracking> &timeTracking)
{
    const qsizetype at = responseIndexOf(QStringLiteral("timetracking"));
    if (!timeTracking || at < 0)
        return;
    const model::InstanceField old = responseField(at);
    // A field without value takes the first work logged.
    if (const auto shown = readValue<model::TimeTracking>(old.value)) {
        // All three numbers must match for the update to be dropped. With 4 hours spent (14400
        // seconds), one more hour gives 18000, which differs, so the copies are written.
        if (shown->originalEstimateSeconds == timeTracking->originalEstimateSeconds
            && shown->remainingEstimateSeconds == timeTracking->remainingEstimateSeconds
            && shown->timeSpentSeconds == timeTracking->timeSpentSeconds)
            return;
    }
    const model::InstanceField master = writeMaster(at, timeTracking->toJson());
    const qsizetype view = viewIndexOf(QStringLiteral("timetracking"));
    // The master already has the new value at this point. Without a view there is nothing to
    // redraw, so no state goes out.
    if (view < 0)
        return;
    emitProgress(old);
    replaceView(view, master);
    emitClosing(false);
}

// Reads the attachments anew from the server, for when they have changed and the new list is not
// at hand.
QCoro::Task<> IssueDetailsScreenBloc::updateAttachment()
{
    const qsizetype at = responseIndexOf(QStringLiteral("attachment"));
    if (at < 0)
        co_return;
    const model::InstanceField concerned = responseField(at);
    emitProgress(concerned);
    const std::shared_ptr<model::IssuesDetailsResponse> response = m_response;
    QString query = IssueDetailsApiCalls::defaultExpand;
    // Narrows the default query to one field and keeps the rest of it. The code below takes the
    // first field of the answer as the attachments, so it depends on this replacement: if the
    // default no longer held this exact text, nothing would be replaced and another field could
    // come first.
    query.replace(QStringLiteral("fields=*all"), QStringLiteral("fields=attachment"));
    const auto answer = co_await m_details.getIssueDetails(m_issue->key.value_or(QString()), query);
    if (isClosed())
        co_return;
    // A load meanwhile has replaced the response.
    if (response != m_response)
        co_return;
    // An error or an answer without fields leaves the old attachments in all three copies. The
    // closing state still goes out and ends the progress.
    if (answer.hasValue() && !answer.value().instanceFields.isEmpty()) {
        const boost::json::value value = answer.value().instanceFields.first().value;
        m_issue->fields->attachment = readValues<model::Attachment>(value);
        replaceView(viewIndexOf(QStringLiteral("attachment")), writeMaster(at, value));
    }
    emitClosing(true);
}

// Here the event brings the whole list, so no request is made. Progress is shown on the field
// named by the event, while the write goes to the response's own attachment field.
void IssueDetailsScreenBloc::updateAttachments(const UpdateAttachments &event)
{
    emitProgress(event.field);
    const qsizetype at = responseIndexOf(QStringLiteral("attachment"));
    if (at >= 0) {
        m_issue->fields->attachment = event.attachments;
        replaceView(viewIndexOf(QStringLiteral("attachment")), writeMaster(at, toJsonList(event.attachments)));
    }
    emitClosing(true);
}

QCoro::Task<> IssueDetailsScreenBloc::deleteAttachment(DeleteAttachment event)
{
    emitProgress(event.field);
    const std::shared_ptr<model::IssuesDetailsResponse> response = m_response;
    const auto answer = co_await m_attachments.deleteAttachment(event.attachment.id.value_or(QString()));
    if (isClosed())
        co_return;
    if (answer.isError()) {
        emitClosing(false, answer.error().message);
        co_return;
    }
    // Looked up after the await, so the index fits the response as it is now; -1 stands for a
    // response replaced meanwhile.
    const qsizetype at = response == m_response ? responseIndexOf(QStringLiteral("attachment")) : -1;
    if (at >= 0) {
        // Starts from the master, not from a list taken before the request, so attachments added
        // while it ran are kept.
        QList<model::Attachment> rest = readValues<model::Attachment>(responseField(at).value);
        // Removes each entry equal to the deleted one by the attachment type's own ==.
        rest.removeAll(event.attachment);
        m_issue->fields->attachment = rest;
        replaceView(viewIndexOf(QStringLiteral("attachment")), writeMaster(at, toJsonList(rest)));
    }
    emitClosing(true);
}

QCoro::Task<> IssueDetailsScreenBloc::deleteIssueLink(DeleteIssueLink event)
{
    emitProgress(event.field);
    const std::shared_ptr<model::IssuesDetailsResponse> response = m_response;
    const auto answer = co_await m_links.deleteIssueLink(event.linkId);
    if (isClosed())
        co_return;
    // The field is matched as a whole, by ==. If it no longer equals one in the response, the
    // index is -1 and the list stays as it is.
    const qsizetype at = response == m_response ? responseIndexOf(event.field) : -1;
    if (answer.hasValue() && at >= 0) {
        // The list is built again from the links with other ids. If 11, 12 and 13 are there and 12
        // was deleted, 11 and 13 remain in that order. A value that is not an array becomes an
        // empty one.
        boost::json::array rest;
        const boost::json::value links = responseField(at).value;
        if (links.is_array()) {
            for (const auto &link : links.get_array()) {
                if (!hasId(link, event.linkId))
                    rest.push_back(link);
            }
        }
        replaceView(viewIndexOf(event.field), writeMaster(at, std::move(rest)));
    }
    emitClosing(false);
}

// Reads the master value, lets the caller's function make the new one, and writes it to master and
// view. The function is called at most once and before this method returns, so callers may capture
// by reference. The record of the shown issue is not touched, as the status belongs to another
// issue.
void IssueDetailsScreenBloc::updateRelatedStatus(const model::InstanceField &field,
                                                 const std::function<boost::json::value(const boost::json::value &)> &change)
{
    emitProgress(field);
    const qsizetype at = responseIndexOf(field);
    if (at >= 0)
        replaceView(viewIndexOf(field), writeMaster(at, change(responseField(at).value)));
    emitClosing(false);
}

// Takes over a record that was changed elsewhere and carries its values into the response and the
// views. The record is shared with the sender, not copied. An empty pointer is ignored.
void IssueDetailsScreenBloc::updateIssue(model::IssuePtr issue)
{
    if (!issue)
        return;
    IssueDetailsLoaded busy = loaded();
    busy.isLoading = true;
    emit(busy);
    m_issue = std::move(issue);
    // Other handlers dereference the fields without a test, so a record without them gets a blank
    // set.
    if (!m_issue->fields)
        m_issue->fields = std::make_shared<model::Fields>();
    const model::Fields &fields = *m_issue->fields;
    // A member missing from the new record keeps the value the response already has, so a partly
    // filled record does not wipe those fields.
    const auto valueOr = [](const auto &member, const boost::json::value &own) -> boost::json::value {
        return member ? boost::json::value(member->toJson()) : own;
    };
    if (m_response) {
        // Goes by index because writeMaster writes to this same list; a non-const access may
        // detach a shared QList and would leave iterators pointing at the old data.
        for (qsizetype at = 0; at < m_response->instanceFields.size(); ++at) {
            const model::InstanceField field = responseField(at);
            const QString system = systemOf(field);
            model::InstanceField shown = field;
            // The comment field changes only the count; its value in master and view stays.
            if (system == u"comment" && fields.comment && fields.comment->comments)
                m_commentsCount = int(fields.comment->comments->size());
            else if (system == u"assignee")
                shown.value = valueOr(fields.assignee, field.value);
            else if (system == u"votes")
                shown.value = valueOr(fields.votes, field.value);
            else if (system == u"status")
                shown.value = valueOr(fields.status, field.value);
            else if (system == u"reporter")
                shown.value = valueOr(fields.reporter, field.value);
            else if (system == u"watches")
                shown.value = valueOr(fields.watches, field.value);
            else if (system == u"attachment")
                shown.value = toJsonList(fields.attachment.value_or(QList<model::Attachment>{}));
            // The master copy takes the new value too, so that later updates start from it.
            if (shown.value != field.value || system == u"attachment")
                replaceView(viewIndexOf(system), writeMaster(at, shown.value));
            emit(loaded());
        }
    }
    // The views hold the new record.
    for (IssueFieldsWidget &view : m_fieldViews)
        view.issue = m_issue;
    // Ends the busy state even when there is no response and the loop above has emitted nothing.
    emit(loaded());
}

void IssueDetailsScreenBloc::updateComments(int count)
{
    emit(loaded());
    m_commentsCount = count;
    // The list beside the details counts the comments too: it takes a copy whose comment page
    // totals them, while the shared issue keeps its comments for whoever else shows them.
    const model::Fields *fields = m_issue ? m_issue->fields.get() : nullptr;
    // Each step may be absent: the issue, its fields, their raw JSON, and the comment page in it.
    // Then only the count member changes.
    const boost::json::value *page = fields && fields->fields ? fields->fields->if_contains("comment") : nullptr;
    if (page && page->is_object()) {
        auto counted = std::make_shared<model::Fields>(*fields);
        // Copying the fields copies just the pointer to their raw JSON. The object needs its own
        // copy too, or the new total would be written into the shared issue.
        counted->fields = std::make_shared<boost::json::object>(*fields->fields);
        (*counted->fields)["comment"].as_object()["total"] = count;
        auto issue = std::make_shared<model::Issue>(*m_issue);
        issue->fields = std::move(counted);
        // The pointers fields and page lead into the old record, which may be freed by this
        // assignment; they must not be used below it.
        m_issue = std::move(issue);
        // Each view holds its own pointer to the issue and would go on showing the old record.
        for (IssueFieldsWidget &view : m_fieldViews)
            view.issue = m_issue;
    }
    emitClosing(true);
}

QCoro::Task<> IssueDetailsScreenBloc::recountComments()
{
    if (!m_issue || !m_issue->key)
        co_return;
    // Only read, not raised: a recount never overtakes a load, but a load that starts meanwhile
    // makes this recount void.
    const quint64 generation = m_generation;
    // Lives in the coroutine's frame, so it still exists while the call below is awaited.
    CommentsApiCalls calls(m_services.api, [] { return QString(); });
    std::optional<QList<model::comment_list::CommentList>> comments;
    try {
        comments = co_await calls.getAllComments(*m_issue->key);
    } catch (const std::exception &) {
        // The badge keeps its count; the tab reads the comments when opened.
        co_return;
    }
    // A load begun meanwhile counts the comments itself.
    if (comments && generation == m_generation && !isClosed())
        updateComments(int(comments->size()));
}

// Sets the request type on the server and shows what the server answers, not the value that was
// passed in.
QCoro::Task<> IssueDetailsScreenBloc::updateCustomerRequest(model::RequestType requestType)
{
    qsizetype at = -1;
    if (m_response) {
        const auto &fields = m_response->instanceFields;
        // Searched by schema type, not by system key. The test of at in the loop condition stops
        // it at the first match.
        for (qsizetype i = 0; i < fields.size() && at < 0; ++i) {
            if (fields[i].schema && fields[i].schema->type == u"sd-customerrequesttype")
                at = i;
        }
    }
    const model::InstanceField concerned = responseField(at);
    emitProgress(concerned);
    bool numeric = false;
    const QString id = m_issue->id.value_or(QString());
    const qint64 issueId = id.toLongLong(&numeric);
    // Three cases: an id of "10042" is sent as 10042, an id that is not a number or does not fit
    // 64 bits as nullopt, and an issue without an id as -1.
    const std::optional<qint64> sentId = m_issue->id ? (numeric ? std::optional(issueId) : std::nullopt)
                                                     : std::optional<qint64>(-1);
    const std::shared_ptr<model::IssuesDetailsResponse> response = m_response;
    // Named before the await: GCC 12 destroys a conditional's temporary in a co_await twice.
    QString requestTypeId = requestType.id ? QString::number(*requestType.id) : QString();
    const auto answer = co_await m_requestTypes.setRequestTpeNew(sentId, std::move(requestTypeId));
    // A failed request or a replaced response leaves master and view as they are.
    if (answer.hasValue() && at >= 0 && response == m_response)
        replaceView(viewIndexOf(concerned), writeMaster(at, answer.value().toJson()));
    emitClosing(false);
}
