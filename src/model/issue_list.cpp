#include "model/issue_list.h"

#include "model/json_reader.h"

namespace model {

namespace {

template <class Json>
IssueList readIssueList(Json &&json)
{
    const JsonReader r(json, "IssueList");
    IssueList list;
    list.startAt = r.integer("startAt");
    list.isLast = r.flag("isLast");
    list.maxResults = r.integer("maxResults");
    list.nextPageToken = r.text("nextPageToken");
    list.total = r.integer("total");
    const char *key = r.has("issues") ? "issues" : "values";
    auto *issues = json.as_object().if_contains(key);
    if (!issues || issues->is_null())
        return list;
    auto *array = issues->if_array();
    if (!array)
        r.fail(key, "an array");
    list.issues.reserve(qsizetype(array->size()));
    for (auto &element : *array) {
        if (!element.is_object())
            r.fail(key, "an array of objects");
        list.issues.append(Issue::fromJson(passOn<Json>(element)));
    }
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
