#pragma once

#include <boost/json/value.hpp>

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace model::jpd_details {

/// One comment of an idea; its author is an account id and its body a document.
struct JPDIssueComment
{
    QString id;
    QString author;
    QString created;
    QString updated;
    boost::json::value body;
};

/// The issue at one end of a link.
struct JPDIssueLinkIssue
{
    QString id;
    QString key;
    QString summary;
    QString issueTypeId;
    QString statusId;
};

struct JPDIssueLink
{
    QString id;
    QString typeName;
    std::optional<JPDIssueLinkIssue> inwardIssue;
    std::optional<JPDIssueLinkIssue> outwardIssue;
};

struct JPDIssueDetailsIssueType
{
    QString id;
    QString name;
    QString iconUrl;
};

struct JPDIssueDetailsStatus
{
    QString id;
    QString name;
    /// -1 without a category.
    int categoryId = -1;
};

/// The answer of one idea's details: its description, comments and links with the project's
/// issue types and statuses. Missing objects read as empty ones, missing lists as empty lists.
struct JPDIssueDetailsResponse
{
    qint64 id = 0;
    QString key;
    /// The "description" field as received: a document object, its text, or null.
    boost::json::value description;
    int commentCount = 0;
    QList<JPDIssueComment> comments;
    int linkCount = 0;
    QList<JPDIssueLink> links;
    QMap<QString, JPDIssueDetailsIssueType> issueTypes;
    QMap<QString, JPDIssueDetailsStatus> statuses;

    /// Throws for an answer that is not an object.
    static JPDIssueDetailsResponse fromJson(const boost::json::value &json);
};

} // namespace model::jpd_details
