/*
 * Drives the request type bloc against a fake Jira, once as Cloud and once as Data Center, and
 * checks the adapter's conversions on plain JSON. A load event goes into the bloc, a recorder
 * waits for the resulting state, and the requests the fake site logged show which address was
 * asked. The recorder observes the bloc, so it is created after it and released before it. The row
 * test at the end needs neither a site nor a bloc.
 */
#include "issue_list_site.h"

#include "network/common/site_helpers.h"
#include "screens/customer_request_screen/customer_request_bloc.h"
#include "screens/customer_request_screen/customer_request_screen_adapter.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

class CustomerRequestBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<CustomerRequestBloc>(*api);
        recorder = std::make_unique<StateRecorder<CustomerRequestBloc>>(*bloc);
    }
    void TearDown() override
    {
        // The recorder was built on a reference to the bloc and must go first.
        recorder.reset();
        bloc.reset();
    }

    /// Sends the load and waits for the state it ends in.
    const CustomerRequestState &load(qint64 issueId, std::optional<QString> serviceDeskId)
    {
        // Waiting for a count of one suits a single load per test, because the recorder lives as
        // long as the fixture. On a timeout the expectation fails and the bloc's current state is
        // still returned.
        bloc->add(LoadCustomerRequestTypes{issueId, std::move(serviceDeskId)});
        EXPECT_TRUE(recorder->waitForCount(1));
        return bloc->state();
    }

    /// Every request for request types, of either deployment's address.
    QList<fake_jira::RecordedRequest> typeRequests() const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : jira->requests()) {
            // Both spellings are needed: the hyphen in Data Center's "request-types" keeps it from
            // matching Cloud's "requesttype".
            if (request.path.contains(u"requesttype") || request.path.contains(u"request-types"))
                found << request;
        }
        return found;
    }

    // Gives an empty list for any state but the loaded one. A type without a name adds an empty
    // string, so the length still equals the number of types.
    static QStringList namesOf(const CustomerRequestState &state)
    {
        QStringList names;
        if (const auto *loaded = std::get_if<CustomerRequestTypesLoaded>(&state)) {
            for (const model::RequestType &type : loaded->types)
                names << type.name.value_or(QString());
        }
        return names;
    }

    BlocPtr<CustomerRequestBloc> bloc;
    std::unique_ptr<StateRecorder<CustomerRequestBloc>> recorder;
};

TEST_P(CustomerRequestBlocTest, ListsTheTypesTheIssueMayTake)
{
    const qint64 issueId = 10001;
    const CustomerRequestState &state = load(issueId, QStringLiteral("1"));
    const QList<fake_jira::RecordedRequest> asked = typeRequests();
    if (cloud()) {
        // The issue's own service desk, both of its pages, with the experimental opt-in.
        EXPECT_EQ(namesOf(state), (QStringList{QStringLiteral("Get IT help"), QStringLiteral("Request new hardware")}));
        ASSERT_EQ(asked.size(), 2);
        for (const auto &request : asked) {
            EXPECT_EQ(request.path, QStringLiteral("/rest/servicedeskapi/servicedesk/1/requesttype"));
            EXPECT_EQ(request.header("X-ExperimentalApi"), QByteArray("opt-in"));
        }
        // The first page is asked for without an offset. The second starts at 1, just past the one
        // type already received, and the two pages together give the two names expected above.
        EXPECT_FALSE(asked.at(0).hasQueryItem(QStringLiteral("start")));
        EXPECT_EQ(asked.at(1).queryValue(QStringLiteral("start")), QStringLiteral("1"));
    } else {
        EXPECT_EQ(namesOf(state), QStringList{QStringLiteral("Get IT help")});
        ASSERT_EQ(asked.size(), 1);
        // Data Center's address carries both ids, the service desk's 1 and the issue's 10001, and
        // one request brings the whole list.
        EXPECT_EQ(asked.at(0).path, QStringLiteral("/rest/servicedesk/1/servicedesk/request/edit/10001/request-types"));
        const auto &types = std::get<CustomerRequestTypesLoaded>(state).types;
        EXPECT_EQ(types.at(0).icon, 10500);
        EXPECT_EQ(types.at(0).descriptionHtml, QStringLiteral("<p>Get assistance for general IT problems</p>"));
    }
}

TEST_P(CustomerRequestBlocTest, AFailedLoadSaysWhy)
{
    const QString path = cloud() ? QStringLiteral("/rest/servicedeskapi/servicedesk/1/requesttype")
                                 : QStringLiteral("/rest/servicedesk/1/servicedesk/request/edit/10001/request-types");
    // The fault must be in place before the load is sent. It matches the exact path of the
    // deployment under test, so a request to another address would not get this 500.
    jira->addFault("GET", path, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("The service desk is down"))));
    const CustomerRequestState &state = load(10001, QStringLiteral("1"));
    ASSERT_TRUE(std::holds_alternative<CustomerRequestTypesFailed>(state));
    // The sheet shows the failure's own text (the HTTP layer's, naming the status).
    EXPECT_TRUE(std::get<CustomerRequestTypesFailed>(state).message.contains(QStringLiteral("500")))
        << std::get<CustomerRequestTypesFailed>(state).message.toStdString();
}

TEST_P(CustomerRequestBlocTest, WithoutAnIdToAskByNothingIsRequested)
{
    // Cloud needs the service desk, Data Center a numeric issue id (-1 when it had none).
    const CustomerRequestState &state = cloud() ? load(10001, std::nullopt) : load(-1, QStringLiteral("1"));
    EXPECT_TRUE(std::holds_alternative<CustomerRequestTypesFailed>(state));
    // The failed state alone could also come from a refused request; the empty log shows that the
    // bloc gave up before asking.
    EXPECT_TRUE(typeRequests().isEmpty());
}

TRELLIQ_BOTH_DEPLOYMENTS(CustomerRequestBlocTest);

TEST(CustomerRequestRows, TheResultReadsBackAsTheTypeAndTheIconFollowsTheDeployment)
{
    struct Case
    {
        const char *json;
        const char *icon;
    };
    const QString base = QStringLiteral("https://jira.example.com");
    // The rows cover three icon shapes. A numeric icon such as 10500 becomes an avatar address
    // under the base, a linked icon yields its 48x48 picture rather than the 24x24 one, and a
    // missing icon yields an empty address. The id arrives as a number in the first row and as a
    // string in the others.
    const Case cases[] = {
        {R"({"id":25,"key":"itHelp","name":"Get IT help","icon":10500,"descriptionHtml":"<p>Help</p>"})",
         "https://jira.example.com/servicedesk/customershim/secure/viewavatar?avatarType=SD_REQTYPE&avatarId=10500&format=png"},
        {R"({"id":"7","name":"Hardware","icon":{"id":"1","_links":{"iconUrls":{"48x48":"https://x.example.com/i/48","24x24":"https://x.example.com/i/24"}}}})",
         "https://x.example.com/i/48"},
        {R"({"id":"8","name":"No icon"})", ""},
    };
    for (const Case &row : cases) {
        const model::RequestType type = model::RequestType::fromJson(boost::json::parse(row.json));
        // Pictures go through the app's one rewrite of Jira's image addresses.
        const QString icon = QString::fromLatin1(row.icon);
        // An empty address is compared as it is, without passing through the image rewrite.
        EXPECT_EQ(CustomerRequestScreenAdapter::iconUrl(type, base), icon.isEmpty() ? QString() : SiteHelpers::getImageUrl(icon))
            << row.json;
        const QString result = CustomerRequestScreenAdapter::resultJson(type);
        // The comparison is between parsed types, so the result may order or spell its JSON
        // differently from the input as long as it reads back the same.
        EXPECT_TRUE(customer_request_detail::sameType(model::RequestType::fromJson(boost::json::parse(result.toStdString())), type))
            << result.toStdString();
    }
}

} // namespace
