#pragma once

#include "issue_list_site.h"

#include "app/app_form_hosts.h"
#include "core_widgets/fields/builders/field_context.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/transition_screen_routes.h"
#include "support/manual_clock.h"

#include "fields/field_test_support.h"

#include <boost/json.hpp>

/// A seeded fake Jira with the workflow steps that have a screen, and the
/// field system's services of a form built against it.
class FormSite : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        fake_jira::TransitionScreenRoutes::install(*jira);
        session.cloud = cloud();
        session.site = jira->baseUrl().toString();
        searches = std::make_unique<SearchApiCalls>(*api);
        issueLinks = std::make_unique<IssueLinksApiCalls>(*api);
        elementConnect = std::make_unique<ElementConnectApiCalls>(*api);
    }

    FieldContext fieldContext()
    {
        return FieldContext{session, dates, analytics, hosts, *searches, *issueLinks, *elementConnect, clock};
    }

    /// The requests with this method to paths ending in `suffix`, oldest first.
    QList<fake_jira::RecordedRequest> sent(const QByteArray &method, const QString &suffix) const
    {
        QList<fake_jira::RecordedRequest> out;
        for (const fake_jira::RecordedRequest &request : jira->requests()) {
            if (request.method == method && request.path.endsWith(suffix))
                out << request;
        }
        return out;
    }

    /// The methods and paths of the writes the site received, in order.
    QStringList writes() const
    {
        QStringList out;
        for (const fake_jira::RecordedRequest &request : jira->requests()) {
            if (request.method != "GET")
                out << QString::fromLatin1(request.method) + u' ' + request.path;
        }
        return out;
    }

    boost::json::object &storedIssue(const QString &key) { return *jira->seed()->issue(key); }

    ManualClock clock;
    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    AppFormHosts hosts;
    std::unique_ptr<SearchApiCalls> searches;
    std::unique_ptr<IssueLinksApiCalls> issueLinks;
    std::unique_ptr<ElementConnectApiCalls> elementConnect;
};
