#include "model/issue_list.h"

#include "model/json_reader.h"

namespace model {

namespace {

template <class Json>
IssueList readIssueList(Json &&json)
{
    const JsonReader r(json, "IssueList");
    // The issues of one answer repeat their users, statuses and types, and so their texts.
    const SharedTexts shared;
    IssueList list;
    list.startAt = r.integer("startAt");
    list.isLast = r.flag("isLast");
    list.maxResults = r.integer("maxResults");
    list.nextPageToken = r.text("nextPageToken");
    list.total = r.integer("total");
    const char *key = r.has("issues") ? "issues" : "values";
    list.issues = readElements<Issue, Json>(r, json.as_object().if_contains(key), key).value_or(QList<IssuePtr>());
    return list;
}

} // namespace

IssueList IssueList::fromJson(const boost::json::value &json)
{
    return readIssueList(json);
}

IssueList IssueList::fromJson(boost::json::value &&json)
{
    return readIssueList(std::move(json));
}

IssueList IssueList::copyWith(const QList<IssuePtr> &issues) const
{
    IssueList copy(*this);
    copy.issues = issues;
    copy.issues.detach(); // later changes to the caller's list must not reach the copy
    return copy;
}

} // namespace model
