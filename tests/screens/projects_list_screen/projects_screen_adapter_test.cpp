/*
 * Drives the projects page's adapter end to end, against a fake Jira server and a real database
 * file, once for each deployment. SetUp builds the long-lived parts, with recorders in place of
 * the home page, the viewed list and the crash reporter; open() then puts a page on top and waits
 * for its load. Tests act on the adapter as the page would, by searching, switching types, tapping
 * and pulling, and compare its rows as short texts. Most results arrive asynchronously, so they
 * are awaited with waitUntil rather than read at once. TearDown takes the parts down from the page
 * to the database, because each uses the ones below it.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/navigator.h"
#include "local_data/sqlite/app_database.h"
#include "platform/crash_reporter.h"
#include "screens/projects_list_screen/bloc/projects_bloc.h"
#include "screens/projects_list_screen/projects_list_services.h"
#include "screens/projects_list_screen/view/projects_screen_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/project_seed.h"
#include "support/fake_jira/seed_data.h"
#include "support/kind_watch.h"
#include "support/manual_clock.h"
#include "support/memory_secure_store.h"
#include "support/recording_analytics.h"

#include <QPointer>
#include <QTemporaryDir>

#include <boost/json.hpp>

#include <optional>
#include <utility>

using testing_support::await;
using testing_support::waitUntil;

namespace {

// Keeps the reported errors in a list, so a test can count them.
class RecordingCrashes final : public CrashReporter
{
public:
    void recordError(const QString &reason) override { errors << reason; }
    QStringList errors;
};

// The projects page's adapter over an app-wide projects component, on the fake
// Jira of each deployment, with a real database file.
class ProjectsScreenTest : public IssueListSite
{
protected:
    static constexpr qint64 kUser = 7;

    void SetUp() override
    {
        // Runs first because the server and the api used below come from the base fixture.
        IssueListSite::SetUp();
        ASSERT_TRUE(dataDir.isValid());
        database = std::make_unique<AppDatabase>(
            AppDatabase::openDatabase(dataDir.filePath(QStringLiteral("db.sqlite")), std::make_shared<MemorySecureStore>()),
            clock);
        // The bloc is told a fixed user, while the page asks for the userId member each time it
        // needs one.
        bloc = makeBloc<ProjectsBloc>(ProjectsBloc::Services{*api, *database, [] { return std::optional<qint64>(kUser); }});
        analytics.configure({&recorded});
        // The callbacks only record what they are given, so tests can inspect pages, viewed items
        // and home sheet requests. The last one returns the English text unchanged, which is why
        // headings can be compared in English.
        services.emplace(ProjectsScreenServices{
            *bloc, *database, analytics, navigator, clock, crashes, [this] { return userId; },
            [this](RecentlyViewed item) { viewed << item; }, [this](const HomePage &page) { pages << page; },
            [this] { ++homeSheets; }, [](const QString &, const QString &english) { return english; }});
    }

    void TearDown() override
    {
        // The page goes first, since it works on the bloc and the database through references.
        adapter.reset();
        // The bloc object may outlive the reset of its pointer. The QPointer turns null when it is
        // really destroyed, and only then may the database it refers to be closed.
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
        database.reset();
    }

    /// A new page, once its first load has ended.
    ProjectsScreenAdapter &open()
    {
        // Replaces any earlier page, so a reference returned by a previous call must not be used
        // as the old page.
        adapter.emplace(*services);
        // The app-wide lists show at once; the page's own load follows.
        testing_support::KindWatch loading(*adapter, QStringLiteral("ProjectsLoading"));
        adapter->start();
        // The shared bloc may already hold a loaded state, so "not loading" alone could be true
        // before the load begins. Having seen the loading state as well proves that this page's
        // own load has ended. The watch is set up before start() so that it can't miss it.
        EXPECT_TRUE(waitUntil([&] { return loading.seen() && adapter->kind() != u"ProjectsLoading"; }));
        return *adapter;
    }

    bool settle()
    {
        return waitUntil([&] { return adapter->kind() != u"ProjectsLoading"; });
    }

    /// The lines' project keys, as "section:key", and the headings, as "#section".
    QStringList lines()
    {
        // The key is cut out of the title's italics: "Trelliq Demo - <i>TRL</i>" in the section
        // others becomes "others:TRL". The order is that of the row model.
        QStringList shown;
        for (const ProjectRow &row : adapter->rows()->rows()) {
            if (row.kind == u"heading")
                shown << QLatin1Char('#') + row.section;
            else
                shown << row.section + QLatin1Char(':') + row.title.section(QStringLiteral("<i>"), 1).section(QStringLiteral("</i>"), 0, 0);
        }
        return shown;
    }

    // Writes a row directly to the database, as if the project had been tapped at the given time.
    // The name is the key plus " name", which matters to searches: "s" finds the row SD but not
    // OLD.
    void storeRecent(const QString &key, qint64 tappedAt, qint64 user = kUser, const QString &type = QStringLiteral("software"))
    {
        RecentProjects row;
        row.currentClickTimesStamp = tappedAt;
        row.projectURL = jira->baseUrl().toString() + QStringLiteral("/rest/api/2/project/") + key;
        row.projectName = key + QStringLiteral(" name");
        row.priorityKey = type;
        row.projectKey = key;
        row.userID = user;
        row.projectID = 1;
        ASSERT_TRUE(await(database->insertRecentProjects(row)));
    }

    QList<RecentProjects> storedRecent(qint64 user = kUser)
    {
        // A failed read comes back as an empty list, just like an account with no rows.
        return await(database->getRecentProjects(user)).value_or(QList<RecentProjects>());
    }

    // Gives the position that setTypeSelected expects, or -1 if the site doesn't list the type.
    // Looking it up by name keeps the tests independent of the list's order and of the deployment.
    int typeIndex(const QString &name)
    {
        const QVariantList types = adapter->data().value(QStringLiteral("types")).toList();
        for (int i = 0; i < types.size(); ++i)
            if (types.at(i).toMap().value(QStringLiteral("name")) == name)
                return i;
        return -1;
    }

    static inline const QString kProjects = QStringLiteral("/rest/api/{version}/project");
    static inline const QString kTypes = QStringLiteral("/rest/api/{version}/project/type");

    // Members are destroyed in reverse order, so this folder, which deletes itself, goes after the
    // database whose file it holds.
    QTemporaryDir dataDir;
    // The time stands still until a test moves it, so a tap is stamped with exactly this value.
    ManualClock clock{1'000'000};
    std::unique_ptr<AppDatabase> database;
    BlocPtr<ProjectsBloc> bloc;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    RecordingCrashes crashes;
    std::optional<qint64> userId = kUser;
    QList<RecentlyViewed> viewed;
    QList<HomePage> pages;
    int homeSheets = 0;
    std::optional<ProjectsScreenServices> services;
    std::optional<ProjectsScreenAdapter> adapter;
};

TEST_P(ProjectsScreenTest, ShowsTheAccountsFiveNewestRecentProjectsThenTheSitesWithEveryTypeSelected)
{
    // Times run from 10 for R1 to 60 for R6. With room for five, R1 is the one left out.
    for (int i = 1; i <= 6; ++i)
        storeRecent(QStringLiteral("R%1").arg(i), i * 10);
    // The newest row of all belongs to another account; it would head the list if the user were
    // ignored.
    storeRecent(QStringLiteral("OTHER"), 999, kUser + 1);

    ProjectsScreenAdapter &projects = open();
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_project_page")});
    ASSERT_EQ(projects.kind(), QStringLiteral("ProjectsLoaded"));
    // The positions used below follow from this list: heading 0, recent rows 1 to 5, heading 6,
    // and the site's projects 7 to 10.
    EXPECT_EQ(lines(), (QStringList{"#recent", "recent:R6", "recent:R5", "recent:R4", "recent:R3", "recent:R2", "#others",
                                    "others:TRL", "others:OPS", "others:SD", "others:BP"}));
    EXPECT_EQ(projects.rows()->rows().first().title, QStringLiteral("Recent Projects"));
    EXPECT_EQ(projects.rows()->rows().at(6).title, QStringLiteral("Others"));
    EXPECT_EQ(projects.data().value(QStringLiteral("projectsError")), QString());

    // The site's types, each selected; Cloud has product discovery besides.
    QStringList names;
    for (const QVariant &type : projects.data().value(QStringLiteral("types")).toList()) {
        names << type.toMap().value(QStringLiteral("name")).toString();
        EXPECT_TRUE(type.toMap().value(QStringLiteral("selected")).toBool());
    }
    QStringList expected{"Business", "Service Desk", "Software"};
    if (cloud())
        expected << QStringLiteral("Product Discovery");
    EXPECT_EQ(names, expected);
    // Each line carries its own type's icon as SVG text (the seed's icons differ by colour).
    const QList<ProjectRow> &rows = projects.rows()->rows();
    // Rows 7, 9 and 10 are TRL, SD and BP, three projects of different types.
    for (const auto &[row, colour] : {std::pair{7, "#0052CC"}, std::pair{9, "#00A3BF"}, std::pair{10, "#6554C0"}}) {
        EXPECT_TRUE(rows.at(row).badge.startsWith(QStringLiteral("<svg"))) << rows.at(row).badge.toStdString();
        EXPECT_TRUE(rows.at(row).badge.contains(QLatin1String(colour))) << rows.at(row).projectKey.toStdString();
    }
    const ProjectRow &trl = rows.at(7);
    EXPECT_EQ(trl.lead, QStringLiteral("Demo User"));
    EXPECT_EQ(trl.title, QStringLiteral("Trelliq Demo - <i>TRL</i>"));
}

TEST_P(ProjectsScreenTest, TheSearchAndTheTypesFilterBothSectionsAndAReloadKeepsTheSearch)
{
    // SD is the newer row and comes first. OLD has a type that the site does not list, so no type
    // switch can hide it.
    storeRecent(QStringLiteral("SD"), 50, kUser, QStringLiteral("service_desk"));
    storeRecent(QStringLiteral("OLD"), 40, kUser, QStringLiteral("retired_kind"));
    ProjectsScreenAdapter &projects = open();

    // OLD disappears as well as TRL, since neither its key nor its name contains an "s".
    projects.search(QStringLiteral("s"));
    ASSERT_TRUE(waitUntil([&] { return lines() == QStringList{"#recent", "recent:SD", "#others", "others:OPS", "others:SD", "others:BP"}; }))
        << lines().join(u' ').toStdString();

    // Service desks off: gone from both sections; a recent row of a type the site lacks stays.
    projects.search(QString());
    projects.setTypeSelected(typeIndex(QStringLiteral("Service Desk")), false);
    ASSERT_TRUE(waitUntil([&] { return lines() == QStringList{"#recent", "recent:OLD", "#others", "others:TRL", "others:OPS", "others:BP"}; }))
        << lines().join(u' ').toStdString();
    EXPECT_FALSE(projects.data().value(QStringLiteral("types")).toList().at(typeIndex(QStringLiteral("Service Desk"))).toMap()
                     .value(QStringLiteral("selected")).toBool());
    // Neither number is a position in the type list, and both calls must change nothing. If one of
    // them selected Service Desk again, its projects would be back in the list awaited below.
    projects.setTypeSelected(-1, true);
    projects.setTypeSelected(99, true);

    // Every type off: only the unknown one is left; nothing at all is the empty page.
    for (const QString &type : {QStringLiteral("Software"), QStringLiteral("Business"), QStringLiteral("Product Discovery")})
        if (typeIndex(type) >= 0)
            projects.setTypeSelected(typeIndex(type), false);
    // Product Discovery is listed on Cloud only; elsewhere typeIndex gives -1 and the loop passes
    // over it.
    ASSERT_TRUE(waitUntil([&] { return lines() == QStringList{"#recent", "recent:OLD"}; })) << lines().join(u' ').toStdString();
    // The text also rules out OLD, the last row left, and with both sections empty the state
    // itself changes kind.
    projects.search(QStringLiteral("zzz"));
    ASSERT_TRUE(waitUntil([&] { return projects.kind() == u"ProjectsEmpty"; }));

    // A pull to refresh selects every type again and keeps the field's text.
    projects.search(QStringLiteral("ops"));
    {
        // The block ends the watch before the page it observes is destroyed further down.
        testing_support::KindWatch loading(projects, QStringLiteral("ProjectsLoading"));
        projects.reload();
        ASSERT_TRUE(waitUntil([&] { return loading.seen() && projects.kind() != u"ProjectsLoading"; }));
    }
    // OPS can only be back if the reload selected its type again, because Software was switched
    // off above. The recent rows don't match "ops", so their heading is gone too.
    EXPECT_EQ(lines(), (QStringList{"#others", "others:OPS"}));

    // A new page starts with an empty search.
    adapter.reset();
    open();
    // Two headings, the two stored recent rows and the site's four projects make eight lines, so
    // no search text was carried over.
    EXPECT_EQ(lines().size(), 8) << lines().join(u' ').toStdString();
}

TEST_P(ProjectsScreenTest, ProjectsOfAKindTheSiteLacksOrWithoutALeadAreListedWithTheirOwnAvatars)
{
    // Cloud keeps project avatars on Atlassian's own host, not the site.
    const QUrl avatarHost = cloud() ? QUrl(QStringLiteral("https://avatars.example.net")) : QUrl();
    // The seed has four projects to begin with and the number passed is the total wanted. The
    // added ones are named from P1 up, and the last of them is the one of an unlisted kind.
    fake_jira::ProjectSeed::add(*jira->seed(), 4 + fake_jira::ProjectSeed::kUnknownTypeEvery, avatarHost);
    ProjectsScreenAdapter &projects = open();
    // One heading plus all the projects; nothing was stored as recent.
    ASSERT_EQ(lines().size(), 1 + 4 + fake_jira::ProjectSeed::kUnknownTypeEvery) << lines().join(u' ').toStdString();

    // Finds a line by its project key and returns a copy, or an empty row if there is none.
    const auto row = [&](const QString &key) {
        for (const ProjectRow &line : projects.rows()->rows())
            if (line.projectKey == key)
                return line;
        return ProjectRow{};
    };
    const QString unknownKind = QStringLiteral("P%1").arg(fake_jira::ProjectSeed::kUnknownTypeEvery);
    const QString leadless = QStringLiteral("P%1").arg(fake_jira::ProjectSeed::kLeadlessEvery);
    EXPECT_EQ(row(unknownKind).badge, QString()) << "no icon for a kind the site does not list";
    EXPECT_EQ(row(leadless).lead, QString());
    EXPECT_EQ(row(QStringLiteral("P1")).lead, QStringLiteral("Demo User"));
    EXPECT_TRUE(row(QStringLiteral("P1")).badge.startsWith(QStringLiteral("<svg")));
    const QString avatar = row(QStringLiteral("P1")).avatar;
    // The avatar must point at the separate host on Cloud and at the site itself otherwise.
    EXPECT_TRUE(avatar.startsWith(cloud() ? avatarHost.toString() : jira->baseUrl().toString())) << avatar.toStdString();

    // With every listed kind off, the one the site lacks is still shown.
    for (const QVariant &type : projects.data().value(QStringLiteral("types")).toList())
        projects.setTypeSelected(typeIndex(type.toMap().value(QStringLiteral("name")).toString()), false);
    ASSERT_TRUE(waitUntil([&] { return lines() == QStringList{"#others", "others:" + unknownKind}; }))
        << lines().join(u' ').toStdString();
}

TEST_P(ProjectsScreenTest, ATapStoresTheProjectAsRecentAndViewedAndShowsItOnTheHomePage)
{
    ProjectsScreenAdapter &projects = open();
    projects.search(QStringLiteral("trelliq"));
    ASSERT_TRUE(waitUntil([&] { return lines() == QStringList{"#others", "others:TRL"}; }));
    int cleared = 0;
    // Plays the part of the search field: when the page clears it, the field reports its new,
    // empty text back to the adapter.
    QObject::connect(&projects, &ProjectsScreenAdapter::searchCleared, [&] {
        ++cleared;
        projects.search(QString()); // what the emptied field says
    });

    int statesAfterTap = 0;
    // Counts the bloc's state changes from just before the tap, so a needless one caused by the
    // emptied field would show up.
    const QMetaObject::Connection counting = QObject::connect(bloc.get(), &BlocBase::stateChanged, [&] { ++statesAfterTap; });
    // The position counts within the section as it is filtered now, so 0 is TRL.
    projects.open(QStringLiteral("others"), 0);
    EXPECT_EQ(cleared, 1);
    // The page and the viewed item are handed over during the call itself and can be checked at
    // once. The recent row goes through the database and has to be awaited.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.last().screen, QStringLiteral("project"));
    EXPECT_EQ(pages.last().arguments.value(QStringLiteral("projectKey")), QStringLiteral("TRL"));
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed.last().itemURL, QStringLiteral("project=TRL"));
    EXPECT_EQ(viewed.last().userID, kUser);
    EXPECT_EQ(viewed.last().currentClickTimesStamp, 1'000'000);
    ASSERT_TRUE(waitUntil([&] { return storedRecent().size() == 1; }));
    EXPECT_EQ(storedRecent().first().projectKey, QStringLiteral("TRL"));
    EXPECT_EQ(storedRecent().first().currentClickTimesStamp, 1'000'000);
    // The search was cleared by the tap alone: the field's own change sent nothing more.
    QObject::disconnect(counting);
    EXPECT_EQ(statesAfterTap, 0);
    // The stored row appears in the list after a reload: two headings, the recent TRL and four
    // projects make seven lines. All four being there also shows that the search is really empty.
    projects.reload();
    ASSERT_TRUE(waitUntil([&] { return lines().size() == 7; })) << lines().join(u' ').toStdString();
    EXPECT_EQ(lines().at(1), QStringLiteral("recent:TRL"));
    // What is typed after the tap searches again.
    projects.search(QStringLiteral("ops"));
    // Guards against the clearing being ignored for too long: the next typed text must filter as
    // usual.
    ASSERT_TRUE(waitUntil([&] { return lines() == QStringList{"#others", "others:OPS"}; })) << lines().join(u' ').toStdString();
    projects.search(QString());
    ASSERT_TRUE(waitUntil([&] { return lines().size() == 7; })) << lines().join(u' ').toStdString();

    // Opened again from the site's list: still one row, with the newer time; the reporter hears of it.
    clock.setNowMs(2'000'000);
    projects.open(QStringLiteral("others"), 0);
    // The emptiness check comes first because first() must not be called on an empty list.
    ASSERT_TRUE(waitUntil([&] { return !storedRecent().isEmpty() && storedRecent().first().currentClickTimesStamp == 2'000'000; }));
    // The second tap updates the stored row instead of adding another, and exactly one error is
    // reported along the way.
    EXPECT_EQ(storedRecent().size(), 1);
    EXPECT_EQ(crashes.errors.size(), 1);

    // Opened from the recent section: the row's time moves on.
    clock.setNowMs(3'000'000);
    projects.open(QStringLiteral("recent"), 0);
    ASSERT_TRUE(waitUntil([&] { return storedRecent().first().currentClickTimesStamp == 3'000'000; }));
    EXPECT_EQ(pages.last().arguments.value(QStringLiteral("projectKey")), QStringLiteral("TRL"));
    // Three taps have opened three pages so far, and the calls below must leave that number alone.
    EXPECT_EQ(pages.size(), 3);

    // Lines out of range, or of no section, open nothing.
    projects.open(QStringLiteral("others"), 99);
    projects.open(QStringLiteral("recent"), -1);
    projects.open(QStringLiteral("heading"), 0);
    EXPECT_EQ(pages.size(), 3);

    projects.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);
}

TEST_P(ProjectsScreenTest, ADiscoveryProjectOpensTheDiscoveryScreen)
{
    // Starts from a copy of the first seeded project, so only what sets the new one apart needs
    // changing.
    boost::json::object idea = jira->seed()->projects.at(0).as_object();
    idea["key"] = "IDEA";
    idea["id"] = "10400";
    idea["name"] = "Ideas";
    idea["self"] = "{baseUrl}/rest/api/{api}/project/10400";
    // Cloud lists this type and starts with it selected, and a type that a site does not list is
    // never hidden, so the project shows on both deployments.
    idea["projectTypeKey"] = "product_discovery";
    idea.erase("lead");
    jira->seed()->projects.push_back(idea);
    ProjectsScreenAdapter &projects = open();
    ASSERT_EQ(lines().last(), QStringLiteral("others:IDEA"));
    EXPECT_EQ(projects.rows()->rows().last().lead, QString());

    // Position 4 is the fifth project of the section, right after the four seeded ones.
    projects.open(QStringLiteral("others"), 4);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.last().screen, QStringLiteral("jpd"));
    EXPECT_EQ(pages.last().arguments,
              (QVariantMap{{QStringLiteral("projectId"), qint64(10400)}, {QStringLiteral("title"), QStringLiteral("Ideas")}}));
}

TEST_P(ProjectsScreenTest, AFailedProjectsRequestSaysWhyAndRetryLoads)
{
    // The fault answers a single request, so a later load gets the normal answer.
    jira->addFault("GET", kProjects, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No"))).times(1));
    ProjectsScreenAdapter &projects = open();
    // With no recent projects there is nothing to show beside the error, so the whole page is in
    // the failed state.
    EXPECT_EQ(projects.kind(), QStringLiteral("ProjectsFailed"));
    EXPECT_EQ(projects.data().value(QStringLiteral("message")), QStringLiteral("The request failed with status code 403"));

    // With recent projects, they show, and the message stands where the others would.
    storeRecent(QStringLiteral("TRL"), 10);
    // The first fault is used up by now, so the reload needs one of its own.
    jira->addFault("GET", kProjects, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No"))).times(1));
    projects.reload();
    ASSERT_TRUE(waitUntil([&] { return projects.kind() == u"ProjectsLoaded"; }));
    EXPECT_EQ(lines(), (QStringList{"#recent", "recent:TRL"}));
    EXPECT_EQ(projects.data().value(QStringLiteral("projectsError")), QStringLiteral("The request failed with status code 403"));

    projects.reload();
    // The successful load brings the four projects back, seven lines in all, and must also remove
    // the old message.
    ASSERT_TRUE(waitUntil([&] { return lines().size() == 7; })) << lines().join(u' ').toStdString();
    EXPECT_EQ(projects.data().value(QStringLiteral("projectsError")), QString());
}

TEST_P(ProjectsScreenTest, AFailedTypesRequestHidesNothing)
{
    // Has no limit on its number of uses, so the types request fails however often it is sent.
    jira->addFault("GET", kTypes, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))));
    ProjectsScreenAdapter &projects = open();
    ASSERT_EQ(projects.kind(), QStringLiteral("ProjectsLoaded"));
    EXPECT_TRUE(projects.data().value(QStringLiteral("types")).toList().isEmpty());
    // The icons come with the types, so a project has none when that request fails.
    EXPECT_EQ(projects.rows()->rows().at(1).badge, QString());
    // The text still filters without a type list: "o" is in the name "Trelliq Demo" and in the key
    // OPS, which leaves out SD and BP.
    projects.search(QStringLiteral("o"));
    ASSERT_TRUE(waitUntil([&] { return lines() == QStringList{"#others", "others:TRL", "others:OPS"}; }))
        << lines().join(u' ').toStdString();
}

// A pull loads the projects again only once it goes further than the pull distance: the
// pulls up to it and the one past it make one load between them.
TEST_P(ProjectsScreenTest, APullPastTheDistanceLoadsAgain)
{
    ProjectsScreenAdapter &projects = open();
    // Counts the requests for the project list alone; the types request ends in /type and isn't
    // included.
    const auto loads = [&] {
        return std::count_if(jira->requests().begin(), jira->requests().end(),
                             [](const fake_jira::RecordedRequest &r) { return r.path.endsWith(QLatin1String("/project")); });
    };
    const auto before = loads();
    // A pull is given as a negative offset. Exactly the pull distance is not enough yet; one unit
    // more is.
    projects.pulled(0);
    projects.pulled(-ProjectsScreenAdapter::kPullDistance);
    projects.pulled(-ProjectsScreenAdapter::kPullDistance - 1);
    // Waiting until the bloc is idle gives a wrongly started second load the time to be counted.
    ASSERT_TRUE(waitUntil([&] { return loads() > before && bloc->runningCount() == 0; }));
    EXPECT_EQ(loads(), before + 1);
    // A later pull loads again, so the first one has not used up the gesture.
    projects.pulled(-300);
    ASSERT_TRUE(waitUntil([&] { return loads() == before + 2; }));
}

TEST_P(ProjectsScreenTest, AnOvertakenLoadsAnswerIsDropped)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The first load gets this held answer and the second the error below, so the older answer
    // arrives last.
    jira->addFault("GET", kProjects, fake_jira::Fault::normal().heldBy(hold).times(1));
    jira->addFault("GET", kProjects, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No"))).times(1));
    // Does not use open(), which waits for the load to end and would wait in vain while the answer
    // is held.
    adapter.emplace(*services);
    adapter->start();
    // The reload may only start once the first request has reached the server, or the two could
    // swap their answers.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    adapter->reload();
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"ProjectsFailed"; }));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(QStringLiteral("/rest/api/2/project")).size() == 2; }));
    // Another load after it shows whether the held answer touched anything meanwhile.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The held answer carried a good project list. Had it been accepted, the page would now be
    // loaded instead of failed.
    EXPECT_EQ(adapter->kind(), QStringLiteral("ProjectsFailed"));
}

TEST_P(ProjectsScreenTest, TheFilterSheetOpensOverThePageWithIt)
{
    // Gives the navigator a bottom page, so the sheet is its second entry.
    navigator.replaceRoot(QStringLiteral("home"));
    ProjectsScreenAdapter &projects = open();
    projects.openFilterSheet();
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("filterProjectsBottomSheet"));
    // The sheet receives this very adapter, so its type switches act on the page beneath it.
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("adapter")).value<QObject *>(), &projects);
    navigator.pop();
    // The sheet counts as running work of the adapter until it is closed.
    EXPECT_TRUE(waitUntil([&] { return projects.runningCount() == 0; }));
}

TEST_P(ProjectsScreenTest, APageClosedWhileItsLoadIsHeldIsLeftAlone)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", kProjects, fake_jira::Fault::normal().heldBy(hold).times(1));
    adapter.emplace(*services);
    adapter->start();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Destroys the page while its request is still waiting. The bloc belongs to the whole app and
    // stays alive.
    adapter.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The load started by the closed page is still finished, and its result stays in the bloc for
    // the next page.
    EXPECT_TRUE(std::holds_alternative<ProjectsLoaded>(bloc->state()));
    EXPECT_EQ(open().kind(), QStringLiteral("ProjectsLoaded"));
}

// Runs every TEST_P above once for each deployment; cloud() tells the tests which one they are on.
TRELLIQ_BOTH_DEPLOYMENTS(ProjectsScreenTest);

} // namespace
