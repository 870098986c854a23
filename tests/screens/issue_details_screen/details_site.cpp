/*
 * Builds a details component over a fake Jira and drives it one event at a time for the tests.
 * SetUp prepares the user and the database, while the component is made by the first call of
 * details(). Events go through send(), which waits for an accepted state; the readers then look at
 * the component's current state. The pointers from shown() and view() lead into that state, so
 * fetch them again after the next event, whereas master() and recentRows() return copies.
 */
#include "details_site.h"

#include "support/await.h"
#include "support/fake_jira/seed_data.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace issue_details;

void DetailsSite::SetUp()
{
    IssueListSite::SetUp();
    ASSERT_TRUE(dataDir.isValid());
    User me;
    // recentRows() asks for the rows of this same id, so the two have to change together.
    me.userId = 7;
    me.baseUrl = jira->baseUrl().toString();
    me.displayName = QStringLiteral("Demo User");
    me.emailAddress = QStringLiteral("demo@example.com");
    me.avatarURL = jira->baseUrl().toString() + QStringLiteral("/secure/useravatar?avatarId=10122");
    me.isCloud = cloud();
    if (cloud()) {
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
    } else {
        me.username = QStringLiteral("demo");
        me.key = QStringLiteral("JIRAUSER10000");
    }
    user = me;
    database = std::make_unique<AppDatabase>(
        AppDatabase::openDatabase(dataDir.filePath(QStringLiteral("pelmora_db.sqlite")), std::make_shared<MemorySecureStore>()),
        clock);
}

void DetailsSite::TearDown()
{
    // The component ends once its work has; the services it uses go after it.
    QPointer<QObject> closing(bloc.get());
    // The QPointer turns null when the component is destroyed; if a test never made one, it is
    // null from the start.
    bloc.reset();
    EXPECT_TRUE(testing_support::waitUntil([&] { return closing.isNull(); }));
    database.reset();
}

IssueDetailsScreenBloc &DetailsSite::details()
{
    if (!bloc) {
        // The user is passed as a function, so a change a test makes to user later is seen at the
        // component's next call of it.
        IssueDetailsServices services{*api, preferences, clock, [this] { return user; },
                                      [this](RecentlyViewed row) {
                                          [[maybe_unused]] auto write = database->insertRecentItems(std::move(row));
                                      },
                                      {}, QStringLiteral("/plugins/servlet/trelliq/"),
                                      jira->baseUrl().toString() + QStringLiteral("/gateway")};
        bloc = makeBloc<IssueDetailsScreenBloc>(std::move(services));
    }
    return *bloc;
}

void DetailsSite::send(IssueDetailsScreenEvent event, const std::function<bool(const IssueDetailsState &)> &done)
{
    // Only states emitted for this event count.
    bool reached = false;
    // Connected before the event is added, so that no state is missed. An accepted state is
    // remembered even if a later one would fail the check.
    const auto watching = QObject::connect(&details(), &BlocBase::stateChanged, [&] { reached = reached || done(details().state()); });
    details().add(std::move(event));
    const bool arrived = testing_support::waitUntil([&] { return reached; });
    // The handler refers to locals of this call, so it goes before the assertion can return.
    QObject::disconnect(watching);
    ASSERT_TRUE(arrived) << "the details never got there";
}

void DetailsSite::open(const QString &key, bool refresh)
{
    // Tests read the loaded fields from this object, which the component is given with the event.
    issue = std::make_shared<model::Issue>();
    issue->key = key;
    // Every Cloud issue of the site has a form: its load ends with the forms view.
    const bool forms = cloud();
    // A failed load ends the wait too, so a caller that needs the details checks shown().
    send(LoadDetails{issue, refresh}, [forms](const IssueDetailsState &state) {
        const auto *loaded = std::get_if<IssueDetailsLoaded>(&state);
        if (!loaded)
            return std::holds_alternative<IssueDetailsFailed>(state);
        return !loaded->isLoading
            && (!forms || (!loaded->fieldViews.isEmpty() && loaded->fieldViews.last().kind == IssueFieldType::jira_attaced_forms));
    });
}

const IssueDetailsLoaded *DetailsSite::shown() const
{
    return bloc ? std::get_if<IssueDetailsLoaded>(&bloc->state()) : nullptr;
}

QStringList DetailsSite::viewIds() const
{
    QStringList ids;
    if (const auto *loaded = shown()) {
        for (const IssueFieldsWidget &entry : loaded->fieldViews)
            ids << entry.field.id.value_or(QStringLiteral("(forms)"));
    }
    return ids;
}

const IssueFieldsWidget *DetailsSite::view(const QString &id) const
{
    if (const auto *loaded = shown()) {
        for (const IssueFieldsWidget &entry : loaded->fieldViews) {
            if (entry.field.id == id)
                return &entry;
        }
    }
    return nullptr;
}

model::InstanceField DetailsSite::master(const QString &id) const
{
    const auto *loaded = shown();
    if (loaded && loaded->issueDetailResponse) {
        for (const model::InstanceField &field : loaded->issueDetailResponse->instanceFields) {
            if (field.id == id)
                return field;
        }
    }
    return {};
}

boost::json::object &DetailsSite::stored(const QString &key)
{
    return *jira->seed()->issue(key);
}

QList<RecentlyViewed> DetailsSite::recentRows()
{
    auto query = database->getAllRecentIssues(7);
    // Empty until the query answers, which tells no answer yet from an answer without rows.
    std::optional<QList<RecentlyViewed>> rows;
    query->listen([&rows](const QList<RecentlyViewed> &found) { rows = found; });
    testing_support::waitUntil([&] { return rows.has_value(); });
    return rows.value_or(QList<RecentlyViewed>{});
}
