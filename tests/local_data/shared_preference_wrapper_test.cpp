/*
 * Checks SharedPreferenceWrapper against a real settings file: the defaults it answers, the keys
 * and text it writes, and how it fails on values it cannot use. The fixture gives the wrapper
 * callbacks for the account, the brand and the database, so a test changes these by assigning a
 * member and keeps the same wrapper. Calls go through await or awaitDone, while settings and
 * stored() reach the raw values beneath the wrapper. Some keys are global; others begin with the
 * base URL and user name of the active account.
 */
#include "local_data/preferences/shared_preference_wrapper.h"

#include "local_data/sqlite/app_database.h"
#include "local_data/preferences/key_value_store.h"
#include "support/manual_clock.h"
#include "support/memory_secure_store.h"
#include "local_data/preferences/preference_error.h"
#include "support/await.h"
#include "support/temp_dir_test.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

using testing_support::await;

namespace {
// Runs the task and keeps just the kind of the PreferenceError it threw. A StoreError is not
// caught here, so it is not mistaken for a preference failure.
template<typename T>
std::optional<PreferenceError::Kind> failureOf(QCoro::Task<T> task)
{
    auto outcome = await([](QCoro::Task<T> t) -> QCoro::Task<std::optional<PreferenceError::Kind>> {
        try {
            co_await std::move(t);
        } catch (const PreferenceError &error) {
            co_return error.kind();
        }
        co_return std::nullopt;
    }(std::move(task)));
    // nullopt stands for a task that threw nothing, and also for an await that gave no outcome.
    return outcome ? *outcome : std::nullopt;
}

// The operation finished and answered "none".
template<typename T>
bool answeredNone(const std::optional<std::optional<T>> &result)
{
    // The outer optional says whether the call finished, the inner one is its answer. A call
    // without an outcome gives false, so it cannot pass for "none".
    return result && !*result;
}

// Milliseconds since the epoch, where the manual clock starts. Stored times are set as offsets
// from it, so results do not depend on the real time.
constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMinute = 60'000;
// 60 × 60,000 = 3,600,000 ms; the 24-hour limit below is thus 86,400,000 ms.
constexpr qint64 kHour = 60 * kMinute;
} // namespace

/// The real settings file in a fresh folder; the active account can be switched.
class PreferenceTest : public testing_support::TempDirTest
{
protected:
    void TearDown() override
    {
        // A test may have opened a database file inside the temporary folder, so it is closed
        // before the base class tears down.
        database.reset();
        TempDirTest::TearDown();
    }

    // Built after the fixture has pointed the settings file into the temporary folder.
    SharedPreferenceWrapper &prefs()
    {
        // Built once, at the first call. The callbacks look at the members each time they run, so
        // a later signIn or a new brand takes effect without a new wrapper. The database callback
        // gives null until a test opens one.
        if (!wrapper)
            wrapper = std::make_unique<SharedPreferenceWrapper>(
                settings, clock, PreferenceSources{[this] { return user; }, [this] { return brand; },
                                                   [this] { return database.get(); }});
        return *wrapper;
    }

    void signIn(const char *baseUrl, const char *username)
    {
        // Starts from an empty User so that nothing of the previous account carries over. The two
        // fields set here are the ones that form the key prefix.
        user = User();
        user->baseUrl = QString::fromLatin1(baseUrl);
        user->username = QString::fromLatin1(username);
    }

    // Reads the full key as written, past the wrapper's prefixes, defaults and conversions.
    std::optional<QVariant> stored(const QString &key) { return settings.value(key); }

    // Members are destroyed in reverse order, so the wrapper goes before the settings and the
    // clock it was built with. Keep both declared above it.
    SettingsKeyValueStore settings;
    ManualClock clock{kNow};
    std::shared_ptr<MemorySecureStore> secrets = std::make_shared<MemorySecureStore>();
    std::unique_ptr<SharedPreferenceWrapper> wrapper;
    std::optional<User> user;
    std::optional<ConfigModel> brand;
    std::unique_ptr<AppDatabase> database;
};

// Nothing is stored, no account is active and there is no brand. Some getters then answer a fixed
// default or an empty text, others answer "none", and callers have to tell these apart.
TEST_F(PreferenceTest, FreshInstallAnswersTheDefaults)
{
    EXPECT_EQ(await(prefs().getUserState()), LocalUserState::IsFirstTime);
    EXPECT_EQ(await(prefs().getLocale()), QStringLiteral("en"));
    EXPECT_EQ(await(prefs().getThemeMode()), ThemeType::LightMode);
    EXPECT_EQ(await(prefs().getMapType()), stored::MapKind::normal);
    EXPECT_EQ(await(prefs().getRegistrationId()), QString());
    EXPECT_EQ(await(prefs().getTimezone()), QString());
    EXPECT_TRUE(answeredNone(await(prefs().getLastSavedAppVersion())));
    EXPECT_TRUE(answeredNone(await(prefs().getLastUserId())));
    // A check that was never recorded counts as due, for updates and for the time zone alike.
    EXPECT_EQ(await(prefs().isCheckForUpdateMoreThan24Hours()), true);
    EXPECT_EQ(await(prefs().isTimezoneMoreThan1Day()), true);
    EXPECT_EQ(await(prefs().getUseHumanDates()), true);
    EXPECT_EQ(await(prefs().getShowIssueListOnboardingTips()), false);
    EXPECT_EQ(await(prefs().getShowAppearance()), true);
    EXPECT_TRUE(await(prefs().getLocationFields())->empty());
    EXPECT_TRUE(await(prefs().getMessages())->isEmpty());
    const auto jpd = await(prefs().getJpdConfigs());
    EXPECT_EQ(jpd->at("numberOfPinnedFields").as_int64(), 3);
    EXPECT_EQ(jpd->at("showEmptyGroups").as_bool(), true);
    EXPECT_FALSE(stored(QStringLiteral("jpdConfigs"))) << "reading a default writes nothing";

    // The brand replaces the built-in defaults of keys that are not stored: the locale goes from
    // "en" to "de" though nothing was written.
    brand = ConfigModel();
    brand->defaultLanguage = QStringLiteral("de");
    brand->useHumanDates = false;
    EXPECT_EQ(await(prefs().getLocale()), QStringLiteral("de"));
    EXPECT_EQ(await(prefs().getUseHumanDates()), false);
}

TEST_F(PreferenceTest, StartUpStateFollowsTheMarkersAndTheAccountRows)
{
    database = std::make_unique<AppDatabase>(AppDatabase::openDatabase(path(QStringLiteral("data/db.sqlite")), secrets), clock);
    // Ends the first-time state. With the database open but no account rows in it, the answer
    // becomes IsLoggedOut.
    EXPECT_EQ(await(prefs().setIsFirstTime()), true);
    EXPECT_EQ(await(prefs().getUserState()), LocalUserState::IsLoggedOut);
    await(database->insertUser(User()));
    await(database->insertUser(User()));
    // Two rows and no signed-in marker give MultiAccount.
    EXPECT_EQ(await(prefs().getUserState()), LocalUserState::MultiAccount);
    await(prefs().setIsLoggedIn(true));
    // Signed in: answered without counting rows.
    database.reset();
    // The database is gone by now, so the answer can come only from the markers.
    EXPECT_EQ(await(prefs().getUserState()), LocalUserState::IsLoggedIn);
}

TEST_F(PreferenceTest, ElapsedTimeRulesAtTheirBoundaries)
{
    struct Case
    {
        qint64 ago;
        bool updateDue;
        bool timezoneDue;
    };
    // The update check is due from exactly 24 hours on, and a minute less is too early. The time
    // zone check counts as more than one day only from 48 hours: 36 hours is one whole day, 48
    // hours less 1 ms still is, 48 hours is two. The negative case puts the stored time an hour
    // into the future, and neither check is due.
    const Case cases[] = {
        {24 * kHour - kMinute, false, false}, {24 * kHour, true, false}, {36 * kHour, true, false},
        {48 * kHour - 1, true, false},        {48 * kHour, true, true},  {-kHour, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(testing_support::awaitDone(prefs().setLastUpdateCheck(kNow - c.ago)));
        EXPECT_TRUE(testing_support::awaitDone(prefs().setLastTimezoneCheck(kNow - c.ago)));
        EXPECT_EQ(await(prefs().isCheckForUpdateMoreThan24Hours()), c.updateDue) << c.ago;
        EXPECT_EQ(await(prefs().isTimezoneMoreThan1Day()), c.timezoneDue) << c.ago;
    }
}

TEST_F(PreferenceTest, ThemeModeIsTheTextDarkOrLight)
{
    EXPECT_TRUE(testing_support::awaitDone(prefs().setThemeMode(ThemeType::DarkMode)));
    EXPECT_EQ(stored(QStringLiteral("themeMode")), QVariant(QStringLiteral("dark")));
    EXPECT_EQ(await(prefs().getThemeMode()), ThemeType::DarkMode);
    // The match is case-sensitive: "Dark" is not "dark", so the answer is light mode, without an
    // error.
    settings.setValue(QStringLiteral("themeMode"), QStringLiteral("Dark"));
    EXPECT_EQ(await(prefs().getThemeMode()), ThemeType::LightMode);
}

// The kinds differ by what is wrong: Range for a number that no enum value has, Decode for text
// that is not JSON, Type for a readable value of the wrong type. None of these reads falls back to
// a default.
TEST_F(PreferenceTest, BadStoredValuesFailTheReadAndStay)
{
    settings.setValue(QStringLiteral("selectedMapType"), 7);
    EXPECT_EQ(failureOf(prefs().getMapType()), PreferenceError::Kind::Range);
    settings.setValue(QStringLiteral("jpdConfigs"), QStringLiteral("{not json"));
    EXPECT_EQ(failureOf(prefs().getJpdConfigs()), PreferenceError::Kind::Decode);
    // The failed read has neither removed nor replaced the stored text.
    EXPECT_EQ(stored(QStringLiteral("jpdConfigs")), QVariant(QStringLiteral("{not json")));
    // Valid JSON, but the list under "k" holds a number where messages are lists of texts.
    settings.setValue(QStringLiteral("userMessages"), QStringLiteral("{\"k\":[1]}"));
    EXPECT_EQ(failureOf(prefs().getMessages()), PreferenceError::Kind::Type);
    settings.setValue(QStringLiteral("isFirstTime"), QStringLiteral("maybe"));
    EXPECT_EQ(failureOf(prefs().getUserState()), PreferenceError::Kind::Type);
}

TEST_F(PreferenceTest, ValuesReadBackFromAFileWrittenInAnEarlierRun)
{
    // As an earlier run leaves the file on disk, where every value is text and
    // lists of none or one text lose their list form.
    signIn("site", "ann");
    // A temporary QSettings with the same format, scope and names is used only to learn the path.
    const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                   QCoreApplication::applicationName())
                             .fileName();
    // Opening a file for writing does not create its folder, and nothing has been saved yet that
    // would have.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // QSettings writes an empty list as @Invalid(), a list of one as bare text and longer lists
    // separated by commas. The getters have to turn these forms, and the texts "true" and "12",
    // back into their types.
    out.write("[General]\nisFirstTime=false\nisLoggedIn=true\nuserAccountId=12\n"
              "site_ann_P_cloudFields=@Invalid()\nsite_ann_Q_cloudFields=summary\nsite_ann_R_cloudFields=a, b\n");
    out.close();
    EXPECT_EQ(await(prefs().getUserState()), LocalUserState::IsLoggedIn);
    EXPECT_EQ(await(prefs().getLastUserId()), std::optional<std::optional<qint64>>(12));
    // The project id is left empty, since the field list is looked up by project key: "P" leads to
    // site_ann_P_cloudFields.
    const auto fields = [this](const char *key) {
        return await(prefs().getCloudProjectFields({QString(), QString::fromLatin1(key)}));
    };
    // An empty list was saved, so an empty list comes back and not the default fields that an
    // absent key gives.
    EXPECT_EQ(fields("P"), QStringList());
    EXPECT_EQ(fields("Q"), QStringList{QStringLiteral("summary")});
    EXPECT_EQ(fields("R"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(PreferenceTest, AFileThatCannotBeUsedFailsOnlyTheCallsMadeMeanwhile)
{
    // Puts the file on disk first, so that the removal below has something to remove.
    settings.setValue(QStringLiteral("locale"), QStringLiteral("de"));
    const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                   QCoreApplication::applicationName())
                             .fileName();
    // A folder where the file belongs: it can be neither written nor read again.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_THROW(settings.setValue(QStringLiteral("locale"), QStringLiteral("fr")), StoreError);
    // "de" was stored before, but it must not be answered from memory while the file cannot be
    // read.
    EXPECT_THROW(settings.value(QStringLiteral("locale")), StoreError);
    EXPECT_THROW(settings.keysStartingWith(QStringLiteral("loc")), StoreError);

    ASSERT_TRUE(QDir(file).removeRecursively());
    // Opens the file directly, so the check sees what is really on disk and not what QSettings
    // holds in memory. A file that cannot be opened counts as empty.
    const auto onDisk = [&file] {
        QFile text(file);
        return text.open(QIODevice::ReadOnly) ? text.readAll() : QByteArray();
    };
    // The same store object works again once the path is free; the earlier failures have not stuck
    // to it.
    settings.setValue(QStringLiteral("locale"), QStringLiteral("it"));
    settings.setValue(QStringLiteral("mapType"), QStringLiteral("normal"));
    EXPECT_EQ(stored(QStringLiteral("locale")), QVariant(QStringLiteral("it")));
    EXPECT_TRUE(onDisk().contains("locale=it")) << "a change is on disk at once";
    settings.remove(QStringLiteral("locale"));
    // The empty prefix matches every key, so this also shows that nothing else was left in the
    // store.
    EXPECT_EQ(settings.keysStartingWith(QString()), QStringList{QStringLiteral("mapType")});
    EXPECT_FALSE(onDisk().contains("locale")) << "so is a removal";
}

TEST_F(PreferenceTest, AccountKeysStartWithBaseUrlAndUserName)
{
    signIn("https://jira.example", "ann");
    EXPECT_TRUE(testing_support::awaitDone(prefs().setIssueListView(stored::IssueListViewEnum::compact)));
    // The key is base URL, user name and setting name joined by underscores, and the enum is
    // stored by name.
    EXPECT_EQ(stored(QStringLiteral("https://jira.example_ann_issue_list_view")), QVariant(QStringLiteral("compact")));
    EXPECT_EQ(await(prefs().getIssueListView()), stored::IssueListViewEnum::compact);

    signIn("https://jira.example", "bob");
    // Ann's choice does not reach bob, who gets the default. An unknown name such as "Cozy" gives
    // that default too, where a bad map type fails the read.
    EXPECT_EQ(await(prefs().getIssueListView()), stored::IssueListViewEnum::roomy);
    settings.setValue(QStringLiteral("https://jira.example_bob_issue_list_view"), QStringLiteral("Cozy"));
    EXPECT_EQ(await(prefs().getIssueListView()), stored::IssueListViewEnum::roomy);

    // Scoped keys: board id, project key, project id.
    EXPECT_TRUE(testing_support::awaitDone(prefs().setRecentSelectedSprint(QStringLiteral("42"), {7, true})));
    EXPECT_EQ(stored(QStringLiteral("https://jira.example_bob_42_sprint")), QVariant(qint64(7)));
    // Board 43 has no sprint of its own. The answer is a sprint with id -1, not "none", and board
    // 42's 7 does not show through.
    EXPECT_EQ(await(prefs().getRecentSelectedSprint(QStringLiteral("43")))->id, -1);
    // A project has an id and a key, and settings differ in which they use: the initial tab is
    // stored under the id, 10001.
    const stored::Project project{QStringLiteral("10001"), QStringLiteral("KEY")};
    EXPECT_TRUE(testing_support::awaitDone(prefs().setProjectViewModeInitialTab(project, 2)));
    EXPECT_TRUE(stored(QStringLiteral("https://jira.example_bob_10001_projectInitialTab")));
    EXPECT_EQ(await(prefs().getProjectViewModeInitialBoard(project)), 0);
    EXPECT_TRUE(testing_support::awaitDone(prefs().setProjectViewModeInitialBoard(project, {})));
    // -1 means that "no board" was saved, while 0 above means that nothing was ever saved. The two
    // must stay distinct.
    EXPECT_EQ(await(prefs().getProjectViewModeInitialBoard(project)), -1);
    // An empty scope still keeps its place in the key, hence the two underscores in bob__queue. Of
    // the queue only id and completeJql are written, so the name and the columns are lost on the
    // way back.
    EXPECT_TRUE(testing_support::awaitDone(prefs().setQueue(QString(), model::Queue::fromJson(boost::json::parse(
        R"({"id":5,"name":"Mine","completeJql":"project = X","columns":["summary"]})")))));
    const auto queue = await(prefs().getQueue(QString()));
    ASSERT_TRUE(queue && *queue);
    EXPECT_EQ((*queue)->id, 5);
    EXPECT_EQ((*queue)->completeJql, QStringLiteral("project = X"));
    EXPECT_FALSE((*queue)->name);
    EXPECT_TRUE((*queue)->columns.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("https://jira.example_bob__queue")),
              QVariant(QStringLiteral("{\"id\":5,\"completeJql\":\"project = X\"}")));
    // The two differ in name and completeJql and are still equal, so neither of these counts in
    // the comparison.
    EXPECT_EQ(**queue, model::Queue::fromJson(boost::json::parse(R"({"id":5,"name":"other"})")));

    // 13 is the size of the default list for a project without a saved one. A saved empty list is
    // a choice and must not bring the defaults back.
    EXPECT_EQ(await(prefs().getCloudProjectFields(project))->size(), 13);
    EXPECT_TRUE(testing_support::awaitDone(prefs().setCloudProjectFields(project, {})));
    EXPECT_EQ(await(prefs().getCloudProjectFields(project)), QStringList());
    EXPECT_TRUE(testing_support::awaitDone(prefs().saveCloudIssueListGroupByField({}, project)));
    EXPECT_TRUE(answeredNone(await(prefs().getCloudIssueListGroupByField(project))));
    // The name "Colour" is not stored. The field read back still equals this one, so equality does
    // not look at the name.
    const auto colour = model::JiraProjectField::fromJson(
        boost::json::parse(R"({"fieldId":"customfield_2","name":"Colour","fieldOptions":{"nodes":[]}})"));
    EXPECT_TRUE(testing_support::awaitDone(prefs().saveCloudIssueListGroupByField(colour, project)));
    const auto groupBy = await(prefs().getCloudIssueListGroupByField(project));
    ASSERT_TRUE(groupBy && *groupBy);
    EXPECT_EQ(**groupBy, colour);
    EXPECT_FALSE((*groupBy)->name);
}

TEST_F(PreferenceTest, RemovingAnAccountsKeysLeavesEveryOtherAccountsAndTheGlobalOnes)
{
    // "ann_b" on the same site has a prefix that extends ann's.
    const auto fill = [this](const char *baseUrl, const char *username, const QString &project) {
        signIn(baseUrl, username);
        EXPECT_TRUE(testing_support::awaitDone(prefs().setRecentProject(project)));
        EXPECT_TRUE(testing_support::awaitDone(prefs().setRecentSelectedSprint(QStringLiteral("42"), {7, true})));
        EXPECT_TRUE(testing_support::awaitDone(prefs().setHomePageSelections(QStringLiteral("boards"))));
        // Returned by value, because the next signIn replaces the user member.
        return *user;
    };
    const User ann = fill("https://jira.example", "ann", QStringLiteral("A"));
    const User annB = fill("https://jira.example", "ann_b", QStringLiteral("AB"));
    const User bob = fill("https://other.example", "bob", QStringLiteral("B"));
    EXPECT_TRUE(testing_support::awaitDone(prefs().setLocale(QStringLiteral("de"))));

    // The second argument lists the accounts that stay, which is what lets the removal spare keys
    // that also match a longer prefix.
    EXPECT_TRUE(testing_support::awaitDone(prefs().removeAccountKeys(ann, {annB, bob})));

    // This search finds the keys of ann_b as well, so ann's own are gone exactly when both lists
    // agree. They are sorted so that the order found does not matter.
    QStringList underAnn = settings.keysStartingWith(QStringLiteral("https://jira.example_ann_"));
    QStringList annBs = settings.keysStartingWith(QStringLiteral("https://jira.example_ann_b_"));
    underAnn.sort();
    annBs.sort();
    EXPECT_FALSE(annBs.isEmpty());
    EXPECT_EQ(underAnn, annBs) << "only ann_b's keys are left under ann's prefix";
    user = ann;
    EXPECT_EQ(await(prefs().getRecentProject()), QString());
    EXPECT_EQ(await(prefs().getRecentSelectedSprint(QStringLiteral("42")))->id, -1);
    for (const User &kept : {annB, bob}) {
        user = kept;
        // Compared with the empty text because that is what the getter answers once the key has
        // gone, as for ann above.
        EXPECT_NE(await(prefs().getRecentProject()), QString()) << kept.username->toStdString();
        EXPECT_EQ(await(prefs().getRecentSelectedSprint(QStringLiteral("42")))->id, 7);
        EXPECT_EQ(await(prefs().getHomePageSelection())->at("homePageSelection").as_string(), "boards");
    }
    EXPECT_EQ(await(prefs().getLocale()), QStringLiteral("de"));

    // An account that shares the prefix (the same site and user name) keeps the keys.
    user = annB;
    EXPECT_TRUE(testing_support::awaitDone(prefs().removeAccountKeys(annB, {annB})));
    EXPECT_EQ(await(prefs().getRecentProject()), QStringLiteral("AB"));
}

// No signIn happens here, so the user callback gives no account. What follows depends on the
// method: some calls do nothing, some use a substitute prefix and others fail.
TEST_F(PreferenceTest, WithoutAnAccount)
{
    // These do nothing and complete.
    EXPECT_TRUE(testing_support::awaitDone(prefs().setRecentIssueType(QStringLiteral("Bug"))));
    EXPECT_TRUE(testing_support::awaitDone(prefs().setRecentSelectedSprint(QStringLiteral("1"), {})));
    EXPECT_TRUE(testing_support::awaitDone(prefs().setBacklogRecentSelectedFilter(QStringLiteral("1"), {})));
    // These use "null" for both parts of the prefix, and read back what they wrote.
    EXPECT_EQ(await(prefs().getShakeToSendFeedback()), true);
    // Writes false because the default is true; reading true back would not show that anything was
    // stored.
    EXPECT_TRUE(testing_support::awaitDone(prefs().setShakeToSendFeedback(false)));
    EXPECT_EQ(stored(QStringLiteral("null_null_shakeToSendFeedback")), QVariant(false));
    EXPECT_EQ(await(prefs().getShakeToSendFeedback()), false);
    EXPECT_TRUE(testing_support::awaitDone(prefs().setJpdSelectedView(9, QStringLiteral("v"))));
    EXPECT_EQ(await(prefs().getJpdSelectedView(9)), std::optional<QString>(QStringLiteral("v")));
    EXPECT_TRUE(stored(QStringLiteral("null_null_9_jpdSelectedView")));
    // Every other one fails.
    EXPECT_EQ(failureOf(prefs().getRecentIssueType()), PreferenceError::Kind::NoAccount);
    // Setters can fail this way too. setRecentIssueType above completes quietly, although its
    // getter fails.
    EXPECT_EQ(failureOf(prefs().setHomePageSelections(QStringLiteral("boards"))),
              PreferenceError::Kind::NoAccount);
}

// One selection is spread over several keys and read back as one JSON object. These checks hold
// the size, the order and the defaults of that object in place.
TEST_F(PreferenceTest, HomePageKeysAreWrittenAndReadTogether)
{
    signIn("https://s", "ann");
    const auto fresh = await(prefs().getHomePageSelection());
    ASSERT_TRUE(fresh);
    // All 17 entries are present even when nothing was stored.
    EXPECT_EQ(fresh->size(), 17u);
    EXPECT_EQ(fresh->at("homePageSelection").as_string(), "assignedToMe");
    EXPECT_EQ(fresh->at("title").as_string(), "assignedToMe");
    EXPECT_EQ(fresh->at("jql").as_string(), "assignee = currentUser() order by created DESC");

    // Choosing "boards" without details also clears the title and the query, so the defaults of
    // "assignedToMe" do not linger under the new selection.
    EXPECT_TRUE(testing_support::awaitDone(prefs().setHomePageSelections(QStringLiteral("boards"))));
    const auto boards = await(prefs().getHomePageSelection());
    std::vector<std::string> entries;
    for (const auto &member : *boards)
        entries.emplace_back(member.key());
    // Comparing vectors checks the order as well as the names, since a boost::json object is
    // walked in the order of insertion.
    EXPECT_EQ(entries, (std::vector<std::string>{"homePageSelection", "title", "jql", "boardId", "viewUrl",
                                                 "showProjectQueues", "sprintSupportEnabled", "projectKey", "queue",
                                                 "projectTypeKey", "workspaceId", "schema", "aql", "showBackButton",
                                                 "objecttype", "projectId", "projectInitialTab"}));
    EXPECT_EQ(boards->at("homePageSelection").as_string(), "boards");
    EXPECT_EQ(boards->at("title").as_string(), "");
    EXPECT_EQ(boards->at("jql").as_string(), "");
    EXPECT_EQ(boards->at("boardId").as_int64(), 0);
    EXPECT_EQ(boards->at("showBackButton").as_bool(), false);

    // Options not named in the braces keep their default values, so only the title, the board and
    // the sprint flag are given here.
    EXPECT_TRUE(testing_support::awaitDone(prefs().setHomePageSelections(QStringLiteral("SingleBoard"),
                                                         {.title = QStringLiteral("Team"), .boardId = 42,
                                                          .sprintSupportEnabled = true})));
    const auto single = await(prefs().getHomePageSelection());
    EXPECT_EQ(single->at("boardId").as_int64(), 42);
    EXPECT_EQ(single->at("sprintSupportEnabled").as_bool(), true);
    // The stored key says isSprintSupportEnabled, while the entry in the returned object is called
    // sprintSupportEnabled.
    EXPECT_EQ(stored(QStringLiteral("https://s_ann_isSprintSupportEnabled")), QVariant(true));
}

TEST_F(PreferenceTest, StructuredValuesRoundTrip)
{
    signIn("https://s", "ann");
    // Just one of the three has its last field, the selected flag, set to true. That one alone is
    // written, as id, jql and name.
    const QList<stored::BoardQuickFilter> filters{
        {1, 9, QStringLiteral("d"), QStringLiteral("a = 1"), QStringLiteral("One"), 0, false},
        {2, 9, QStringLiteral("d"), QStringLiteral("b = 2"), QStringLiteral("Two"), 1, true},
        {3, 9, QStringLiteral("d"), QStringLiteral("c = 3"), QStringLiteral("Three"), 2, false}};
    EXPECT_TRUE(testing_support::awaitDone(prefs().setActiveBoardsRecentSelectedFilter(QStringLiteral("9"), filters)));
    EXPECT_EQ(stored(QStringLiteral("https://s_ann_9_activeFilters")),
              QVariant(QStringLiteral("[{\"id\":2,\"jql\":\"b = 2\",\"name\":\"Two\"}]")));
    const auto read = await(prefs().getActiveBoardsRecentSelectedFilters(QStringLiteral("9")));
    ASSERT_EQ(read->size(), 1);
    // Fields that were not written come back empty. The last one is true although it was not
    // stored either: being in the list is what marks a filter as selected.
    EXPECT_EQ(read->first(), (stored::BoardQuickFilter{2, {}, {}, QStringLiteral("b = 2"), QStringLiteral("Two"), {}, true}));
    // The backlog keeps its own list, so the same board id finds nothing there.
    EXPECT_TRUE(await(prefs().getBacklogRecentSelectedFilters(QStringLiteral("9")))->isEmpty());

    const stored::Project project{QStringLiteral("1"), QStringLiteral("BIZ")};
    EXPECT_TRUE(answeredNone(await(prefs().getCloudIssueListFilterData(project))));
    model::FilterData data = model::FilterData::fromJson(boost::json::parse(
        R"({"data":{"jira":{"jqlBuilder":{"labels":{"edges":[{"node":{"jqlTerm":"urgent","displayName":"Urgent"}}]}}}}})"));
    // Changes three fields on top of the parsed data, including a label copied with its selected
    // mark set, so the round trip covers a flag, a time and a nested list.
    data = data.copyWith({.doneItems = true,
                          .createdFrom = QDateTime::fromMSecsSinceEpoch(kNow, Qt::UTC),
                          .labels = QList<model::FilterLabel>{data.labels->at(0).copyWith(true)}});
    EXPECT_TRUE(testing_support::awaitDone(prefs().saveCloudIssueListFilterData(data, project)));
    const auto back = await(prefs().getCloudIssueListFilterData(project));
    ASSERT_TRUE(back && *back);
    EXPECT_EQ((*back)->doneItems, true);
    EXPECT_EQ((*back)->assignedToMe, false);
    EXPECT_EQ((*back)->createdFrom, data.createdFrom);
    EXPECT_FALSE((*back)->updatedTo);
    ASSERT_EQ((*back)->labels->size(), 1);
    EXPECT_EQ((*back)->labels->at(0), data.labels->at(0));
    // The JQL term "urgent" comes back as the display name, not the "Urgent" given in the JSON
    // above.
    EXPECT_EQ((*back)->labels->at(0).displayName, QStringLiteral("urgent"));
    EXPECT_TRUE((*back)->labels->at(0).isSelected);
    // A list with no entries, as opposed to no list at all.
    EXPECT_EQ((*back)->assignees, QList<model::FilterUser>());
    // Comparing the serialized text also covers the fields in the JSON that were not checked one
    // by one.
    EXPECT_EQ(boost::json::serialize((*back)->toJson()), boost::json::serialize(data.toJson()));

    EXPECT_TRUE(testing_support::awaitDone(prefs().setMessages({{QStringLiteral("ann_https://s_K-1"), {QStringLiteral("hi")}}})));
    EXPECT_EQ(await(prefs().getMessages())->value(QStringLiteral("ann_https://s_K-1")),
              QStringList{QStringLiteral("hi")});
}

// Guards the fixture itself: if the settings path were not redirected, these tests would write
// into the settings of whoever runs them.
TEST_F(PreferenceTest, TheSettingsFileLivesInThisTestsFolder)
{
    // Something must be stored first, or there would be no file for the last check to find.
    EXPECT_TRUE(testing_support::awaitDone(prefs().setLocale(QStringLiteral("de"))));
    const QString written = QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                      QCoreApplication::applicationName())
                                .fileName();
    EXPECT_TRUE(written.startsWith(dir.path())) << written.toStdString();
    EXPECT_TRUE(QFile::exists(written));
}
