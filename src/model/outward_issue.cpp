/*
 * Reads and writes the outward side of an issue link by relying on LinkedIssue for the members.
 */
#include "model/outward_issue.h"

#include "model/model_log.h"

#include <boost/json/serialize.hpp>

namespace model {

OutwardIssue OutwardIssue::fromJson(const boost::json::value &json)
{
    OutwardIssue issue;
    issue.read(json, "OutwardIssue");
    return issue;
}

boost::json::object OutwardIssue::toJson() const
{
    boost::json::object json = LinkedIssue::toJson();
    // qCDebug skips its arguments while the category is off, so the serializing costs nothing
    // then.
    qCDebug(lcModel).noquote() << QStringLiteral("to json issue link  : ")
            + QString::fromStdString(boost::json::serialize(json));
    return json;
}

} // namespace model
