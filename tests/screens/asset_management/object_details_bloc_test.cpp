// An object's details component on both fake deployments: the order of its steps, what each
// failing step leaves, overlapping loads, and the attachments row after uploads and deletes.
#include "issue_list_site.h"

#include "screens/asset_management/object_details_screen/object_details_bloc.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

namespace {

using namespace object_details;
using fake_jira::Fault;
using fake_jira::FakeResponse;
using testing_support::StateRecorder;
using testing_support::waitUntil;

// Gives each test one details component on the fake site, with helpers that run an event to its
// end and turn the resulting state into short texts. cloud() picks the deployment, and with it the
// workspace, the path prefix and the sections to expect.
class ObjectDetailsBlocTest : public IssueListSite
{
protected:
    // The base's setup goes first, as the component is built on the api the base provides. The
    // translator returns the English text, so the tests compare labels as a user reads them.
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<ObjectDetailsBloc>(*api, AssetOrigins{}, [](const QString &, const QString &english) { return english; });
    }
    void TearDown() override { bloc.reset(); }

    // Empty on a server, which has no workspace. On cloud it must match the id inside prefix(), or
    // requests would miss the paths that the tests watch and fault.
    QString workspace() const { return cloud() ? QStringLiteral("a1b2c3") : QString(); }
    QString prefix() const
    {
        return cloud() ? QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1") : QStringLiteral("/rest/insight/1.0");
    }
    // Holds just an id and a key, for example 50 and ITSM-50; arg() fills both places of %1.
    // Having no type or attributes, anything more that a test sees must come from the load.
    static model::assets::AssetObject object(int id)
    {
        return model::assets::AssetObject::fromJson(
            boost::json::parse(QStringLiteral(R"({"id":"%1","objectKey":"ITSM-%1"})").arg(id).toStdString()));
    }
    /// The states of one event, once the component is idle again.
    std::vector<ObjectDetailsState> run(ObjectDetailsEvent event)
    {
        // Attached before the event is added, so the first loading state is recorded too.
        StateRecorder<ObjectDetailsBloc> states(*bloc);
        bloc->add(std::move(event));
        // The event is handled on the next turn; a handler that asks nothing ends there.
        QCoreApplication::sendPostedEvents();
        // A count of zero is also true before a handler starts. Only because the posted events
        // were delivered above does it mean here that the handler has ended.
        EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
        return states.states();
    }
    std::vector<ObjectDetailsState> load(int id) { return run(GetObjectDetails{workspace(), object(id)}); }
    // Any state other than loaded gives an empty list, so a failed load and a load without rows
    // look alike here; tests of failure look at the state itself.
    QList<DynamicIssueField> rows() const
    {
        const auto *loaded = std::get_if<ObjectDetailsLoaded>(&bloc->state());
        return loaded ? loaded->rows : QList<DynamicIssueField>();
    }
    // Writes each row as kind:label, for example "status:Status", so one comparison checks the
    // kinds, the labels and the order together.
    QStringList kindsShown() const
    {
        QStringList shown;
        for (const DynamicIssueField &row : rows())
            shown << row.systemName + QLatin1Char(':') + row.label;
        return shown;
    }
    // The pointer leads into m_rows, which is replaced on each call. It survives changes of the
    // component's state, but not the next rowOf(), so finish with one row before asking for
    // another. Null when no row has the kind.
    const DynamicIssueField *rowOf(const QString &kind) const
    {
        for (const DynamicIssueField &row : m_rows = rows()) {
            if (row.systemName == kind)
                return &row;
        }
        return nullptr;
    }
    // A std::string, because gtest prints it readably when a comparison fails.
    std::string shown() const { return joined(kindsShown()); }
    static std::string joined(const QStringList &texts) { return texts.join(QStringLiteral(", ")).toStdString(); }
    // Lists the asset requests since the site started, not since the last load, as "GET
    // /object/1001" with the deployment's prefix cut off. Other requests are skipped. A test that
    // loads twice must remember the earlier size.
    QStringList pathsAsked() const
    {
        QStringList paths;
        for (const auto &request : jira->requests()) {
            if (request.path.contains(QLatin1String("/assets/")) || request.path.startsWith(QLatin1String("/rest/insight")))
                paths << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path.mid(prefix().size());
        }
        return paths;
    }

    BlocPtr<ObjectDetailsBloc> bloc;
    // Keeps the rows that rowOf() points into alive; mutable because that method is const.
    mutable QList<DynamicIssueField> m_rows;
};

// Eleven entries, in the order the component shows them. Repository has no value kind, yet its row
// stays in the list as "nothing", so it counts in every size and index below.
const QStringList kLaptopAttributes{"text:Name",   "text:Serial",  "text:Cost",    "text:Active",   "text:Purchased",
                                    "referenceChips:Owner", "chips:User", "chips:Group", "chips:Project", "status:Status",
                                    "nothing:Repository"};

TEST_P(ObjectDetailsBlocTest, ALoadShowsTheRowsThenTheFilesThenTheLinkedIssues)
{
    EXPECT_TRUE(std::holds_alternative<ObjectDetailsInitial>(bloc->state()));
    const auto states = load(1001);
    QStringList expected = kLaptopAttributes;
    expected << "linkedObjects:Linked Objects";
    if (cloud())
        expected << "attachment:Attachments" << "linkedIssues:Linked Issues";
    EXPECT_EQ(shown(), joined(expected));
    // Loading, the rows; then each later section passes through loading again.
    ASSERT_EQ(states.size(), cloud() ? 6u : 2u);
    // Index 1 is the loading state and index 2 the loaded one, so they must alternate: cloud has
    // three pairs, for the rows, the files and the issues, and a server just the first.
    for (std::size_t i = 0; i < states.size(); ++i)
        EXPECT_EQ(states[i].index(), i % 2 ? 2u : 1u) << i;
    // Eleven attributes and the linked objects make 12, which puts the attachments row at index 12
    // in the later tests.
    EXPECT_EQ(std::get<ObjectDetailsLoaded>(states[1]).rows.size(), 12) << "the attributes and linked objects first";

    // Cloud gets the attributes with the object, while a server needs a second request for them.
    // The media credentials are asked before the files.
    const QStringList cloudOrder{"GET /object/1001", "GET /object/1001/referenceinfo", "GET /attachments/object/1001/credentials",
                                 "GET /attachments/object/1001", "GET /objectconnectedtickets/1001/tickets"};
    const QStringList serverOrder{"GET /object/1001", "GET /object/1001/attributes", "GET /object/1001/referenceinfo"};
    EXPECT_EQ(pathsAsked(), cloud() ? cloudOrder : serverOrder) << pathsAsked().join(", ").toStdString();

    const DynamicIssueField *linked = rowOf(kinds::linkedObjects);
    ASSERT_TRUE(linked);
    // The one outbound link comes from the laptop's own Owner attribute, not from the reference
    // info.
    ASSERT_EQ(linked->child->outbound.size(), 1);
    EXPECT_EQ(linked->child->outbound.at(0).row.summary, QStringLiteral("Bob")) << "laptop 1's owner";
    EXPECT_EQ(linked->child->outbound.at(0).row.statusName, QStringLiteral("Owned by"));
    EXPECT_TRUE(linked->child->inbound.isEmpty());
    EXPECT_EQ(bloc->sortedAttributes().size(), 11);
    EXPECT_TRUE(bloc->detailsLoaded());
    // object(1001) was built without a type, so this one can only have come from the answer.
    ASSERT_TRUE(bloc->loadedObjectType()) << "the edit form's type for an object opened without one";
    EXPECT_EQ(bloc->loadedObjectType()->at("name"), "Laptop");
    if (cloud()) {
        EXPECT_EQ(bloc->mediaToken(), QStringLiteral("asset-media-token"));
        EXPECT_EQ(bloc->mediaClientId(), QStringLiteral("asset-media-client"));
        const DynamicIssueField *files = rowOf(kinds::attachment);
        EXPECT_EQ(files->data.size(), 2);
        EXPECT_EQ(files->issueKey, QStringLiteral("1001")) << "the sheet uploads to the object";
        EXPECT_TRUE(files->isAsset);
        EXPECT_FALSE(files->child) << "the attachments field draws itself";
        EXPECT_EQ(rowOf(kinds::linkedIssues)->child->issues.size(), 2);
    } else {
        EXPECT_FALSE(bloc->mediaToken()) << "no credentials on a server";
    }
}

TEST_P(ObjectDetailsBlocTest, APersonListsTheLaptopsReferringToItOnCloud)
{
    load(50);
    const DynamicIssueField *linked = rowOf(kinds::linkedObjects);
    // The server was still asked for the reference info, but no query for the referring objects
    // may follow. With both directions empty the section is left out.
    if (!cloud()) {
        EXPECT_FALSE(linked) << "a server answers no inbound query, and the person refers to nothing";
        EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/insight/1.0/object/aql")).isEmpty());
        return;
    }
    ASSERT_TRUE(linked);
    EXPECT_TRUE(linked->child->outbound.isEmpty());
    ASSERT_EQ(linked->child->inbound.size(), 20) << "laptops 1, 4, ... of the 60";
    EXPECT_EQ(linked->child->inbound.at(0).row.issueKey, QStringLiteral("ITSM-1003"));
    EXPECT_EQ(linked->child->inbound.at(0).row.statusName, QStringLiteral("Owned by"));
    EXPECT_EQ(linked->child->inbound.at(0).row.statusColour.argb, std::optional<quint32>(0xFF0EBC3Au));
    const auto aql = jira->requestsTo(prefix() + QStringLiteral("/object/aql"));
    // One query for each referring type, and only laptops refer to this person.
    ASSERT_EQ(aql.size(), 1);
    // Asks for objects of type 23 that have an outward reference to the person's key, which is the
    // inbound side seen from the person.
    EXPECT_EQ(bodyOf(aql.at(0)).at("qlQuery").as_string(), "object HAVING outR(Key = \"ITSM-50\") AND objectTypeId = 23");
}

TEST_P(ObjectDetailsBlocTest, OnlyTheDetailsDecideTheErrorState)
{
    struct Case
    {
        const char *name;
        QString path;
        QStringList shown;
    };
    // The lists grow from one another to keep the row order. On a server all four are equal, since
    // it asks for neither files nor issues and the faults on those paths are never met.
    QStringList withLinks = kLaptopAttributes;
    withLinks << "linkedObjects:Linked Objects";
    QStringList all = withLinks;
    if (cloud())
        all << "attachment:Attachments" << "linkedIssues:Linked Issues";
    QStringList noAttachments = withLinks;
    QStringList noIssues = withLinks;
    if (cloud()) {
        noAttachments << "linkedIssues:Linked Issues";
        noIssues << "attachment:Attachments";
    }
    // Credentials and files share an outcome: without either the attachments row is missing, while
    // the linked issues, asked afterwards, still appear.
    const Case cases[] = {
        // The laptop's own reference still shows; only the inbound side is missing.
        {"reference info", prefix() + "/object/1001/referenceinfo", all},
        {"credentials", prefix() + "/attachments/object/1001/credentials", noAttachments},
        {"attachments", prefix() + "/attachments/object/1001", noAttachments},
        {"connected issues", prefix() + "/objectconnectedtickets/1001/tickets", noIssues},
    };
    for (const Case &c : cases) {
        // Each step fails in two ways, by an error answer and by a dropped connection, and both
        // must leave the same rows.
        for (const Fault &fault : {Fault::answer(FakeResponse::jiraError(500, QStringLiteral("Broken"))), Fault::drop()}) {
            SCOPED_TRACE(c.name);
            // Removes the previous turn's fault, which would otherwise take out a second section
            // and spoil the expected list.
            jira->clearFaults();
            // Until cleared: the HTTP service may ask once more.
            jira->addFault("*", c.path, fault);
            load(1001);
            EXPECT_EQ(shown(), joined(c.shown));
        }
    }
    jira->clearFaults();
    jira->addFault("GET", prefix() + "/object/1001", Fault::answer(FakeResponse::jiraError(404, QStringLiteral("No object with the id"))));
    // The loads above already filled the request list, so only what comes after this size belongs
    // to the failing load.
    const auto askedBefore = pathsAsked().size();
    const auto states = load(1001);
    ASSERT_EQ(states.size(), 2u);
    const auto *failed = std::get_if<ObjectDetailsLoadingError>(&states[1]);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->message.contains(QStringLiteral("No object with the id"))) << failed->message.toStdString();
    // Earlier loads on this same component succeeded, so the failing one has to take the flag
    // back.
    EXPECT_FALSE(bloc->detailsLoaded()) << "nothing to edit";
    EXPECT_EQ(pathsAsked().mid(askedBefore), (QStringList{"GET /object/1001"})) << "no later step ran";
}

TEST_P(ObjectDetailsBlocTest, AFailingInboundQueryLeavesThatTypeOut)
{
    if (!cloud())
        GTEST_SKIP() << "a server asks no inbound query";
    // Replaces the site's answer with two referring types, 24 and then 23, the second with two
    // link kinds. One type alone couldn't show that a failure spares the others.
    jira->route("GET", prefix() + "/object/{id}/referenceinfo", [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
        return FakeResponse::json(R"([{"referenceTypes":[{"name":"Watches","color":"zz"}],"objectType":{"id":"24"}},
                                     {"referenceTypes":[{"name":"Uses"},{"name":"Owned by","color":"0EBC3A"}],"objectType":{"id":"23"}}])");
    });
    // Hits one query only: the first, for type 24, is refused and the second, for type 23, gets
    // the site's normal answer.
    jira->addFault("POST", prefix() + "/object/aql", Fault::answer(FakeResponse::jiraError(400, QStringLiteral("Bad"))).times(1));
    load(50);
    const DynamicIssueField *linked = rowOf(kinds::linkedObjects);
    ASSERT_TRUE(linked) << "the second type still shows";
    EXPECT_EQ(jira->requestsTo(prefix() + "/object/aql").size(), 2);
    ASSERT_EQ(linked->child->inbound.size(), 20);
    EXPECT_EQ(linked->child->inbound.at(0).row.statusName, QStringLiteral("Owned by")) << "the last link kind's name";
}

TEST_P(ObjectDetailsBlocTest, ANewerLoadSupersedesAnOlderOne)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds back the first load's answer for one request, so the older load is sure to be still
    // waiting when the newer one starts.
    jira->addFault("GET", prefix() + "/object/1001", Fault::normal().heldBy(hold).times(1));
    StateRecorder<ObjectDetailsBloc> states(*bloc);
    bloc->add(GetObjectDetails{workspace(), object(1001)});
    // Without this wait the second event could be added before the first load had sent its
    // request, and nothing would overlap.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc->add(GetObjectDetails{workspace(), object(2001)});
    QStringList expected{"text:Name"};
    if (cloud())
        expected << "attachment:Attachments";
    // The last request of a full load, which differs by deployment. The rows alone may look
    // complete before it is sent, so the wait below asks for both.
    const QString last = cloud() ? QStringLiteral("GET /objectconnectedtickets/2001/tickets")
                                 : QStringLiteral("GET /object/2001/referenceinfo");
    ASSERT_TRUE(waitUntil([&] { return pathsAsked().contains(last) && shown() == joined(expected); }));
    // Released only after the newer load has shown its rows, which makes the older answer arrive
    // last, the order in which stale rows could overwrite new ones.
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(shown(), joined(expected)) << "only the monitor's rows";
    EXPECT_EQ(bloc->object().id, QStringLiteral("2001"));
    // Getting its answer late, the older load must end there instead of going on to its next
    // request.
    EXPECT_EQ(pathsAsked().count(QStringLiteral("GET /object/1001/referenceinfo")), 0) << "the older load stopped";
}

TEST_P(ObjectDetailsBlocTest, AnUploadReadsTheFilesAgain)
{
    if (!cloud())
        GTEST_SKIP() << "a server has no object attachments";
    load(1001);
    // The first load showed two files and the site now answers three, so a third file in the row
    // proves that the list was read again.
    jira->route("GET", prefix() + "/attachments/object/{id}", [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
        return FakeResponse::json(R"([{"id":"1","filename":"a.txt"},{"id":"2","filename":"b.txt"},{"id":"3","filename":"c.txt"}])");
    });
    const auto states = run(UploadAssetAttachment{});
    // Two pairs again: loading and the old rows with the loader on, then loading and the rows with
    // the new list.
    ASSERT_EQ(states.size(), 4u);
    const auto *loading = std::get_if<ObjectDetailsLoaded>(&states[1]);
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->rows.at(12).showLoader);
    EXPECT_EQ(loading->rows.at(12).data.size(), 2) << "the old list while it loads";
    EXPECT_FALSE(rowOf(kinds::attachment)->showLoader);
    EXPECT_EQ(rowOf(kinds::attachment)->data.size(), 3);

    jira->addFault("GET", prefix() + "/attachments/object/1001", Fault::drop().times(1));
    run(UploadAssetAttachment{});
    // The loader must go off after a failed read as well, or the row would seem to load for ever.
    EXPECT_FALSE(rowOf(kinds::attachment)->showLoader);
    EXPECT_EQ(rowOf(kinds::attachment)->data.size(), 3) << "a failed read keeps the list";
}

TEST_P(ObjectDetailsBlocTest, ADeleteRemovesTheFileOrKeepsItWithTheRefusal)
{
    if (!cloud())
        GTEST_SKIP() << "a server has no object attachments";
    load(1001);
    // Refuses one delete only, so the same event sent again below reaches the site and succeeds.
    jira->addFault("DELETE", prefix() + "/attachments",
                   Fault::answer(FakeResponse::jiraError(403, QStringLiteral("You may not delete attachments of this object"))).times(1));
    run(DeleteAttachment{301});
    ASSERT_TRUE(rowOf(kinds::attachment));
    EXPECT_EQ(rowOf(kinds::attachment)->data.size(), 2) << "a refused delete keeps the tile";
    // The row carries the site's own words, and the component stays in its loaded state with the
    // other rows in place.
    EXPECT_EQ(rowOf(kinds::attachment)->problem, QStringLiteral("You may not delete attachments of this object"));

    const auto states = run(DeleteAttachment{301});
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(std::get<ObjectDetailsLoaded>(states[1]).rows.at(12).showLoader);
    const DynamicIssueField *files = rowOf(kinds::attachment);
    ASSERT_EQ(files->data.size(), 1);
    EXPECT_EQ(files->data.at(0).id, QStringLiteral("302"));
    // The refusal from the first try must not linger once a delete has succeeded.
    EXPECT_TRUE(files->problem.isEmpty());
    const auto deletes = jira->requestsTo(prefix() + "/attachments");
    // The refused try counts too: each event sent one request.
    ASSERT_EQ(deletes.size(), 2);
    // Compares the exact text, so the order of the keys matters, as does the object's id being a
    // string while the attachment ids are numbers.
    EXPECT_EQ(boost::json::serialize(bodyOf(deletes.last())), R"({"objectId":"1001","attachmentIds":[301]})");
    // The site holds one file now.
    load(1001);
    EXPECT_EQ(rowOf(kinds::attachment)->data.size(), 1);
}

TEST_P(ObjectDetailsBlocTest, ClosedWhileTheSiteHoldsTheAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", prefix() + "/object/1001", Fault::normal().heldBy(hold));
    bloc->add(GetObjectDetails{workspace(), object(1001)});
    // Makes sure the request has reached the site, so that the component really is closed in the
    // middle of a load.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Closed before the answer is released, so the answer arrives when its owner is already gone.
    bloc.reset();
    hold->release();
    // Asked of the class, as there is no component left to ask. Zero means that the closed one has
    // finished ending, which it can do only if the late answer or its cancelling lets the handler
    // stop.
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(ObjectDetailsBlocTest);

} // namespace
