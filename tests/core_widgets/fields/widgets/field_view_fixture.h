/*
 * Prepares, for each test, the services that field views run on and points the session at the fake
 * site that ApiTestFixture sets up. A sheet that a view asks for is not shown: the handler
 * installed in SetUp stores it in `opened` and its multi flag in `openedMulti`. The two vectors
 * grow together, so the same index in both belongs to one sheet.
 */
#pragma once

#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"

#include "fields/field_test_support.h"
#include "support/manual_clock.h"
#include "support/rest/api_test_fixture.h"

#include <vector>

/// The services one form's field views run on, against the fake Jira, with a
/// recording form and the sheets they open kept for the test.
class FieldViewFixture : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        session.site = base(*site);
        services.openSheet = [this](FieldSheet sheet, bool multi) {
            opened.push_back(std::move(sheet));
            openedMulti.push_back(multi);
        };
    }

    ManualClock clock;
    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    RecordingHost host;
    SearchApiCalls searches{api};
    IssueLinksApiCalls issueLinks{api};
    ElementConnectApiCalls elementConnect{api};
    ApiSearchCalls calls{api, QStringLiteral("FieldViews")};
    // Initialised from the members declared above. C++ builds members in declaration order, so
    // this one has to stay below them.
    FieldViewServices services{FieldContext{session, dates, analytics, host, searches, issueLinks, elementConnect,
                                            clock},
                               calls, clock, nullptr, {}, false, false, {}};
    std::vector<FieldSheet> opened;
    std::vector<bool> openedMulti;
};
