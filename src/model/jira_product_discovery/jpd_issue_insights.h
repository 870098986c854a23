#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace model::jpd_details {

/// One source of an insight: its address and its properties as received.
struct Snippet
{
    QString url;
    std::optional<boost::json::object> properties;
};

/// One insight of an idea: its author, creation time, description and sources.
struct JPDIssuePolarisInsight
{
    QString id;
    QString created;
    QString accountName;
    QString accountPicture;
    /// The description kept two levels deep: {"type", "content", "version"}, each top-level node
    /// as {"content", "type"} and each child as {"text", "type"}; none without a description.
    std::optional<boost::json::object> description;
    QList<Snippet> snippets;
};

/// One idea's insights as the gateway answers them; empty lists when absent.
struct JPDIssueInsights
{
    QList<JPDIssuePolarisInsight> insights;

    static JPDIssueInsights fromJson(const boost::json::value &json);
};

} // namespace model::jpd_details
