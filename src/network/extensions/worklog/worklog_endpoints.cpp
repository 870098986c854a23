/*
 * Builds the worklog and configuration URLs and the query text for a change of the remaining
 * estimate. EstimateAdjustment::query makes that text first, and the caller passes it on in
 * WorkLogEndpointValues::param.
 */
#include "network/extensions/worklog/worklog_endpoints.h"

#include "network/extensions/rest_url.h"

QString EstimateAdjustment::query() const
{
    switch (kind) {
    case Kind::jiraDefault:
        return QString();
    case Kind::automatic:
        return QStringLiteral("adjustEstimate=auto");
    case Kind::leave:
        return QStringLiteral("adjustEstimate=leave");
    case Kind::newEstimate:
        // The amount is encoded here because the result is later added as finished query text. An
        // "&" in it would otherwise start a new parameter.
        return QStringLiteral("adjustEstimate=new&newEstimate=") + RestUrl::encode(amount);
    case Kind::manual:
        return QStringLiteral("adjustEstimate=manual&increaseBy=") + RestUrl::encode(amount);
    }
    return QString();
}

QString getStringPresentation(WorkLogEndpoints endpoint, const QString &baseUrl, const QString &issueKey,
                              const WorkLogEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case WorkLogEndpoints::deleteWorkLog:
    case WorkLogEndpoints::updateWorkLog:
        url.path(u"/rest/api/2/issue/").segment(issueKey).path(u"/worklog/").segment(v.workLogId);
        // Jira's default adjustment is an empty text, and then no query is added at all.
        if (!v.param.isEmpty())
            url.fixedQuery(v.param);
        return url;
    case WorkLogEndpoints::getWorkLogHistory:
        url.path(u"/rest/api/2/issue/").segment(issueKey).path(u"/worklog");
        // Zero is a set value and is sent as an offset; only an absent one leaves the parameter
        // out.
        if (v.startAt)
            url.query(u"startAt", *v.startAt);
        return url;
    case WorkLogEndpoints::configuration:
        return url.path(v.isCloud ? u"/rest/api/3/configuration" : u"/rest/api/2/configuration");
    }
    return baseUrl;
}
