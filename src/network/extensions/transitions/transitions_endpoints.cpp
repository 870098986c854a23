/*
 * Builds the URL of each workflow transition resource by appending path pieces and query text to a
 * base URL. Every case returns its finished RestUrl as a string, so nothing falls through to the
 * next one.
 */
#include "network/extensions/transitions/transitions_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(TransitionsEndpoints endpoint, const QString &baseUrl,
                              const TransitionsEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case TransitionsEndpoints::getTransitionHasScreen:
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey).path(u"/transitions")
            .fixedQuery(u"sortByOpsBarAndStatus=true");
    case TransitionsEndpoints::putTransitionsIssueDestinations:
        // A POST reads nothing back: it takes no expand.
        return url.path(u"/rest/api/2/issue/").segment(v.issueKey).path(u"/transitions");
    case TransitionsEndpoints::getTransitionsIssueDestinations:
        return url.path(u"/rest/api/2/issue/").segment(v.issueId).path(u"/transitions")
            .fixedQuery(u"expand=transitions.fields");
    case TransitionsEndpoints::getJSURequiredFields:
        // This resource hangs the transition id below the issue id: issue 10001 and transition 31
        // end in "transition/10001/31", so both values have to be set.
        return url.path(u"/rest/jsu/1/workflow/fieldsrequired/transition/").segment(v.issueId).path(u"/")
            .segment(v.transitionId);
    }
    return baseUrl;
}
