/*
 * Exercises the app's SQLite storage end to end: schema, accounts, secrets, recent items, home
 * page rows and the deletion of an account's data. Operations come back as coroutine tasks that
 * await() runs to their end, while lists come from watched queries that firstDelivery() reads
 * once. Tests that look at the raw file first call closeDatabase(), then query it over a separate
 * connection. failureOf() turns an expected failure into its error kind so that it can be compared
 * like a value.
 */
#include "database_fixture.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_schema.h"
#include "support/await.h"

#include <QSignalSpy>

using testing_support::await;
using testing_support::waitUntil;

namespace {
// Leaves userId unset, as an insert is what assigns it. Without a display name the field stays
// null, which the ordering test relies on.
User account(const char *baseUrl, const char *username, std::optional<QString> displayName = {})
{
    User user;
    user.baseUrl = QString::fromLatin1(baseUrl);
    user.username = QString::fromLatin1(username);
    user.displayName = std::move(displayName);
    user.authenticationType = QStringLiteral("Basic");
    return user;
}

// The URL doubles as the item's name, so a URL over the name limit would fail validation.
RecentlyViewed recent(const QString &url, const char *type, qint64 userId, qint64 clickTime)
{
    RecentlyViewed item;
    item.itemURL = url;
    item.itemType = QString::fromLatin1(type);
    item.itemName = url;
    item.userID = userId;
    item.currentClickTimesStamp = clickTime;
    return item;
}

// Returns the first list a watched query delivers and ignores later ones. If none arrives in time,
// it records a failure and returns an empty list, so callers should check the size before
// indexing.
template<typename Row>
QList<Row> firstDelivery(WatchedQuery<Row> &query)
{
    // The watch keeps delivering after this returns; the result outlives it.
    auto rows = std::make_shared<std::optional<QList<Row>>>();
    query.listen([rows](const QList<Row> &list) {
        if (!*rows)
            *rows = list;
    });
    EXPECT_TRUE(waitUntil([&] { return rows->has_value(); }));
    return rows->value_or(QList<Row>());
}

// Runs a task that is expected to fail and returns the kind of its DatabaseError. If it succeeds
// or does not finish, a test failure is recorded and InvalidCall is returned as a filler.
template<typename T>
DatabaseError::Kind failureOf(QCoro::Task<T> task)
{
    // The task is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, which may be gone when the coroutine
    // resumes. There are two optionals to unwrap: the outer one tells whether the wait produced a
    // result, the inner one whether the task threw.
    auto outcome = await([](QCoro::Task<T> t) -> QCoro::Task<std::optional<DatabaseError::Kind>> {
        try {
            // Only DatabaseError becomes a result; any other exception passes through to the
            // caller.
            co_await std::move(t);
        } catch (const DatabaseError &error) {
            co_return error.kind();
        }
        co_return std::nullopt;
    }(std::move(task)));
    EXPECT_TRUE(outcome && *outcome) << "the operation did not fail";
    return outcome && *outcome ? **outcome : DatabaseError::Kind::InvalidCall;
}
} // namespace

// Runs of capitals are split letter by letter, so "URL" becomes "_u_r_l". This is why a field
// named userID is stored as user_i_d while userId is stored as user_id; both spellings occur among
// the tables.
TEST(ColumnNameTest, EveryCapitalStartsANewWord)
{
    const std::pair<const char *, const char *> cases[] = {{"itemURL", "item_u_r_l"},
                                                           {"userID", "user_i_d"},
                                                           {"avatarURL", "avatar_u_r_l"},
                                                           {"tempoCloudAuthenticationToken", "tempo_cloud_authentication_token"},
                                                           {"key", "key"}};
    for (const auto &[field, column] : cases)
        EXPECT_EQ(snakeCaseName(QString::fromLatin1(field)), QString::fromLatin1(column));
}

using DatabaseTest = DatabaseFixture;

TEST_F(DatabaseTest, NewFileHasEveryTableAtTheCurrentVersionAndNoRows)
{
    // The count also makes the fixture open the database, which is what creates the file examined
    // below.
    EXPECT_EQ(await(database().getUsersCount()), 0);
    closeDatabase();
    EXPECT_EQ(fileVersion(), DatabaseSchema::version);
    for (const TableDefinition *table : DatabaseSchema::allSchemaEntities()) {
        // Whole lists are compared, so a column out of order fails as well as a missing one.
        EXPECT_EQ(columnsOf(table->name), table->columnNames()) << table->name.toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table->name)).value(0).value(0).toInt(), 0);
    }
}

// The handle in first is kept alive throughout, so the second open finds the connection in use and
// returns it. A different path gets a connection of its own.
TEST_F(DatabaseTest, ASecondOpenOfThePathSharesTheConnection)
{
    const auto first = AppDatabase::openDatabase(file, secrets);
    EXPECT_EQ(AppDatabase::openDatabase(file, secrets), first);
    EXPECT_NE(AppDatabase::openDatabase(path(QStringLiteral("data/other.sqlite")), secrets), first);
}

TEST_F(DatabaseTest, InsertedAccountGetsDefaultsAndReadsBack)
{
    const auto id = await(database().insertUser(account("https://jira.example", "ann")));
    ASSERT_TRUE(id);
    const auto user = await(database().getUser(*id));
    ASSERT_TRUE(user);
    // The fields below were not set by account(), so their values come from the defaults applied
    // on insert.
    EXPECT_EQ(user->userId, *id);
    EXPECT_EQ(user->signature, QStringLiteral("Sent from Trelliq"));
    EXPECT_FALSE(user->isCloud);
    EXPECT_TRUE(user->isLoggedIn);
    // The file holds a single account, so the next id is free. A missing account is reported as an
    // error, not as an empty result.
    EXPECT_EQ(failureOf(database().getUser(*id + 1)), DatabaseError::Kind::NotFound);
}

// Follows two secrets of an account and one of a certificate through insert, read, text output,
// the file's bytes and deletion.
TEST_F(DatabaseTest, SecretsGoToTheSecureStoreAndNeverIntoTheFile)
{
    User user = account("https://jira.example", "ann");
    user.authentication = QStringLiteral("Basic c2VjcmV0LWF1dGgtdmFsdWU=");
    user.tempoCloudAuthenticationToken = QStringLiteral("tempo-token-value");
    const qint64 id = *await(database().insertUser(user));

    ClientCertificate certificate;
    certificate.tag = QStringLiteral("office");
    certificate.password = QStringLiteral("pkcs12-password");
    certificate.baseUrlsEncoded = ClientCertificate::encodeBaseUrls({QStringLiteral("https://a"), QStringLiteral("https://b")});
    const qint64 certificateId = *await(database().insertClientCertificate(certificate));

    // Reading puts the row and its secrets together again, so callers get complete objects
    // although the two are kept apart.
    const auto read = await(database().getUser(id));
    EXPECT_EQ(read->authentication, user.authentication);
    EXPECT_EQ(read->tempoCloudAuthenticationToken, user.tempoCloudAuthenticationToken);
    const auto certificates = await(database().getAllCertificates());
    ASSERT_EQ(certificates->size(), 1);
    EXPECT_EQ(certificates->first().password, certificate.password);
    EXPECT_EQ(certificates->first().baseUrls(), QStringList({QStringLiteral("https://a"), QStringLiteral("https://b")}));
    // The text and JSON forms leave the secrets out even when the object in memory holds them.
    EXPECT_FALSE(read->toString().contains(QStringLiteral("c2VjcmV0")));
    EXPECT_FALSE(read->toJson().contains("authentication"));

    closeDatabase();
    // Reads the journal files too, since SQLite may hold recently written rows there and not in
    // the main file.
    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains("c2VjcmV0LWF1dGgtdmFsdWU"));
    EXPECT_FALSE(bytes.contains("tempo-token-value"));
    EXPECT_FALSE(bytes.contains("pkcs12-password"));
    // The tag is stored as plain column text, so finding it proves that the bytes really come from
    // the written file. Without this check an unreadable file would pass the three above.
    EXPECT_TRUE(bytes.contains("office"));

    // A replace with a null secret removes its entry; a delete removes the rest.
    User changed = *read;
    // The tempo token stays set, so only the authentication entry should go with this update; the
    // token's entry is left for deleteUser to remove.
    changed.authentication.reset();
    EXPECT_EQ(await(database().updateUser(changed)), true);
    EXPECT_FALSE(await(database().getUser(id))->authentication);
    EXPECT_EQ(await(database().deleteUser(changed)), 1);
    ClientCertificate storedCertificate = certificates->first();
    // With both owners deleted the store must be empty; a leftover entry is listed by key in the
    // failure message.
    EXPECT_EQ(await(database().deleteClientCertificate(storedCertificate)), 1);
    EXPECT_TRUE(secrets->entries().isEmpty()) << secrets->entries().keys().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(certificateId, storedCertificate.id);
}

TEST_F(DatabaseTest, AFailingSecureStoreWritesNothing)
{
    // Set before the first database() call, so the open also takes place while the store is
    // failing, and only the insert is expected to report it.
    secrets->failAll = true;
    User user = account("https://jira.example", "ann");
    user.authentication = QStringLiteral("secret");
    EXPECT_EQ(failureOf(database().insertUser(user)), DatabaseError::Kind::Credentials);
    // The store works again before the count, so that a failure there can only concern the rows.
    secrets->failAll = false;
    EXPECT_EQ(await(database().getUsersCount()), 0);
}

// Covers the order of the account list, the exact matching of checkUser, deletion by name and an
// update that finds no row.
TEST_F(DatabaseTest, AccountListOrderAndLookups)
{
    for (const auto &user : {account("https://s", "u1", QStringLiteral("a")), account("https://s", "u2"),
                             account("https://s", "u3", QStringLiteral("b"))})
        await(database().insertUser(user));
    auto watch = database().getAllUsers();
    QStringList names;
    // The expected order is descending by display name. SQLite ranks null below any text, so the
    // account without a name comes last: b, a, none.
    for (const User &user : firstDelivery(*watch))
        names << user.displayName.value_or(QStringLiteral("<none>"));
    EXPECT_EQ(names, QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("<none>")}));

    // The address is compared as stored: a capital letter or a trailing slash makes it a different
    // one.
    EXPECT_EQ(await(database().checkUser(QStringLiteral("https://s"), QStringLiteral("u1"))), true);
    EXPECT_EQ(await(database().checkUser(QStringLiteral("https://S"), QStringLiteral("u1"))), false);
    EXPECT_EQ(await(database().checkUser(QStringLiteral("https://s/"), QStringLiteral("u1"))), false);

    // The same address and name can be inserted twice, as no uniqueness is enforced on the pair.
    // Four rows exist now; deleting by name removes both u1 rows and leaves two.
    await(database().insertUser(account("https://s", "u1")));
    EXPECT_EQ(await(database().deleteUserWithUsername(QStringLiteral("https://s"), QStringLiteral("u1"))), 2);
    EXPECT_EQ(await(database().getUsersCount()), 2);

    // The id matches no row, and the update reports that through its false result instead of an
    // error.
    User unknown = account("https://s", "nobody");
    unknown.userId = 999;
    EXPECT_EQ(await(database().updateUser(unknown)), false);
}

TEST_F(DatabaseTest, UnawaitedStateChangeReachesWatchersAndLaterReads)
{
    const qint64 id = *await(database().insertUser(account("https://s", "ann", QStringLiteral("Ann"))));
    User user = *await(database().getUser(id));
    auto watch = database().getAllUsers();
    QList<QList<User>> deliveries;
    watch->listen([&](const QList<User> &list) { deliveries << list; });
    // Waits for the initial list before writing, so that later deliveries can be put down to the
    // two updates.
    ASSERT_TRUE(waitUntil([&] { return deliveries.size() == 1; }));

    // The returned results are dropped on purpose: the writes must run even when nobody awaits
    // them.
    database().updateUserState(user);
    database().updateUserTimeDate(user);
    // Issued before, so run before: this read sees both changes.
    const auto read = await(database().getUser(id));
    EXPECT_FALSE(read->isLoggedIn);
    ASSERT_TRUE(read->timeDate);
    EXPECT_EQ(read->timeDate->time().msec(), 0);
    // The state updates must leave the other columns as they were.
    EXPECT_EQ(read->displayName, QStringLiteral("Ann"));
    // One initial delivery plus one for each of the two writes makes three.
    ASSERT_TRUE(waitUntil([&] { return deliveries.size() >= 3; }));
    EXPECT_FALSE(deliveries.last().first().isLoggedIn);

    // An account without an id is rejected by the call itself, before any job is queued, which is
    // why nothing is awaited here.
    User withoutId;
    EXPECT_THROW(database().updateUserState(withoutId), DatabaseError);
}

TEST_F(DatabaseTest, WritesIssuedWithoutWaitingRunInIssueOrder)
{
    // The calls return before their statements have run, and the statements
    // still land in the order issued.
    std::vector<QCoro::Task<qint64>> pending;
    for (int i = 0; i < 5; ++i)
        pending.push_back(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-%1").arg(i), "issue", 1, 1000 + i)));
    // Writes K-0 again with a later time. In issue order it ends at 2000 and leads the list; if
    // this ran before the first K-0 write, the row would end at 1000 and come last.
    pending.push_back(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-0"), "issue", 1, 2000)));
    // Shows that the call returned without running its statement; otherwise the test would say
    // nothing about queued work.
    EXPECT_FALSE(pending.back().isReady());
    // The query is issued after the six writes, so its first list should already hold their
    // results, newest click first: 2000, 1004, 1003, 1002, 1001.
    auto watch = database().getAllRecentIssues(1);
    QStringList urls;
    for (const RecentlyViewed &item : firstDelivery(*watch))
        urls << *item.itemURL;
    EXPECT_EQ(urls, QStringList({QStringLiteral("https://s/browse/K-0"), QStringLiteral("https://s/browse/K-4"),
                                 QStringLiteral("https://s/browse/K-3"), QStringLiteral("https://s/browse/K-2"),
                                 QStringLiteral("https://s/browse/K-1")}));
}

TEST_F(DatabaseTest, ClosingEndsEveryJobStillOpenAndEveryWatchedQuery)
{
    const qint64 id = *await(database().insertUser(account("https://s", "ann")));
    const User user = *await(database().getUser(id));
    auto watch = database().getAllUsers();
    // Its delivery is in flight when the file closes; under LeakSanitizer a
    // delivery left suspended fails the test.
    watch->listen([](const QList<User> &) {});
    // Left unawaited, so the close also meets a job whose result nobody holds.
    database().updateUserState(user);
    std::vector<QCoro::Task<qint64>> writes;
    for (int i = 0; i < 3; ++i)
        writes.push_back(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-%1").arg(i), "issue", id, i)));
    // Guards the test's premise: at least one write must still be open when the database closes.
    ASSERT_FALSE(writes.back().isReady());
    // Each job has run or fails with the closed database's error; none is
    // left awaiting an answer that never comes.
    closeDatabase();
    // The event loop does not get a turn between the close and this check, so the close itself has
    // to finish each task. isReady tells only that a task ended, whether with a result or an
    // error.
    for (const auto &write : writes)
        EXPECT_TRUE(write.isReady());
}

// The limit is 100: a name of 101 is refused and one of 100 is stored whole.
TEST_F(DatabaseTest, NameLengthIsCheckedAtTheLimit)
{
    RecentlyViewed item = recent(QStringLiteral("board-1"), "board", 1, 1);
    item.itemName = QString(101, QLatin1Char('x'));
    EXPECT_EQ(failureOf(database().insertRecentItems(item)), DatabaseError::Kind::Validation);
    // Each of these characters takes two bytes in UTF-8, so the name is 200 bytes long. It passes
    // because characters are counted, not bytes.
    item.itemName = QString(100, QChar(0x00e9));
    EXPECT_TRUE(await(database().insertRecentItems(item)));
    auto watch = database().getAllRecentItems(1);
    const auto rows = firstDelivery(*watch);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().itemName->size(), 100);
}

// The literal is the app clock's time when the database was opened, not the
// time of each insert.
TEST_F(DatabaseTest, RowWithoutClickTimeGetsTheCreationLiteral)
{
    // Must come before the first database() call, because the default is taken from the clock at
    // that moment.
    clock.setNowMs(1'700'000'000'000);
    RecentlyViewed item = recent(QStringLiteral("project=A"), "project", 1, 0);
    // Null makes the insert fall back on the column's default; the 0 passed above would be stored
    // as a real time.
    item.currentClickTimesStamp.reset();
    await(database().insertRecentItems(item));
    clock.advanceMs(5'000);
    // A second URL gives a second row instead of an update of the first.
    item.itemURL = QStringLiteral("project=B");
    await(database().insertRecentItems(item));
    closeDatabase();
    // Reads the default out of the table definition itself, so the literal is checked as well as
    // the rows that used it.
    const auto defaults = sql(QStringLiteral("SELECT dflt_value FROM pragma_table_info('recently_viewed_table') "
                                             "WHERE name = 'current_click_times_stamp'"));
    EXPECT_EQ(defaults.value(0).value(0).toLongLong(), 1'700'000'000'000);
    const auto stamps = sql(QStringLiteral("SELECT current_click_times_stamp FROM recently_viewed_table"));
    ASSERT_EQ(stamps.size(), 2);
    // The clock stood at 1'700'000'005'000 for the second insert, yet both rows carry the earlier
    // time.
    for (const QVariantList &stamp : stamps)
        EXPECT_EQ(stamp[0].toLongLong(), 1'700'000'000'000);
}

// Account 1 writes K-1 twice and the dashboard twice, and each pair ends as one row. The account
// is part of what identifies a row, so an equal URL under another account is kept apart.
TEST_F(DatabaseTest, RecentItemsUpsertWithinAnAccountAndStayApartAcrossAccounts)
{
    await(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-1"), "issue", 1, 10)));
    await(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-2"), "support", 1, 20)));
    await(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-1"), "issue", 1, 30)));
    RecentlyViewed dashboard = recent(QStringLiteral("https://s/dash"), "dashboard", 1, 40);
    dashboard.itemIconURL = QStringLiteral("icon");
    await(database().insertRecentItems(dashboard));
    // The second write has no icon but a newer time. It must update the time to 50 and leave the
    // stored icon alone.
    dashboard.itemIconURL.reset();
    dashboard.currentClickTimesStamp = 50;
    await(database().insertRecentItems(dashboard));
    // Account 1's board 42 and account 2's board 42 are two rows.
    await(database().insertRecentItems(recent(QStringLiteral("42"), "board", 1, 60)));
    await(database().insertRecentItems(recent(QStringLiteral("42"), "board", 2, 70)));

    // Issues and support requests share this list, while boards and dashboards come from
    // getAllRecentItems. K-1 leads with its updated time of 30, ahead of K-2 at 20.
    auto issues = database().getAllRecentIssues(1);
    const auto issueRows = firstDelivery(*issues);
    ASSERT_EQ(issueRows.size(), 2);
    EXPECT_EQ(issueRows[0].itemURL, QStringLiteral("https://s/browse/K-1"));
    EXPECT_EQ(issueRows[0].currentClickTimesStamp, 30);
    EXPECT_EQ(issueRows[1].itemType, QStringLiteral("support"));

    auto items = database().getAllRecentItems(1);
    const auto itemRows = firstDelivery(*items);
    // Two items remain for account 1, the board at 60 and the dashboard at 50; the issue and
    // support rows are not among them.
    ASSERT_EQ(itemRows.size(), 2);
    EXPECT_EQ(itemRows[0].itemURL, QStringLiteral("42"));
    EXPECT_EQ(itemRows[1].itemIconURL, QStringLiteral("icon")) << "a null field keeps the stored value";
    EXPECT_EQ(itemRows[1].currentClickTimesStamp, 50);
    auto other = database().getAllRecentItems(2);
    EXPECT_EQ(firstDelivery(*other).size(), 1);
}

// Unlike recent items, a plain insert here does not merge with an existing row: a repeated project
// is an error, and updateRecentProjects is the call that overwrites it.
TEST_F(DatabaseTest, RecentProjectsInsertFailsOnTheSameProjectAndReplaceTakesOver)
{
    for (int i = 0; i < 6; ++i) {
        RecentProjects project;
        project.projectURL = QStringLiteral("https://s/rest/api/2/project/%1").arg(i);
        project.userID = 1;
        project.currentClickTimesStamp = i;
        await(database().insertRecentProjects(project));
    }
    RecentProjects again;
    again.projectURL = QStringLiteral("https://s/rest/api/2/project/0");
    again.userID = 1;
    again.currentClickTimesStamp = 100;
    // Project 0 of account 1 was stored by the loop, so the database rejects the insert and the
    // failure carries the Sql kind.
    EXPECT_EQ(failureOf(database().insertRecentProjects(again)), DatabaseError::Kind::Sql);
    EXPECT_EQ(await(database().updateRecentProjects(again)), true);
    // Another account opening the same project gets a row of its own.
    again.userID = 2;
    EXPECT_TRUE(await(database().insertRecentProjects(again)));

    const auto recentOnes = await(database().getRecentProjects(1));
    // Account 1 has six projects but at most five are returned, newest first. Project 0 now leads
    // with 100, and the project stamped 1 drops off the end.
    ASSERT_EQ(recentOnes->size(), 5);
    QList<qint64> stamps;
    for (const RecentProjects &project : *recentOnes)
        stamps << *project.currentClickTimesStamp;
    EXPECT_EQ(stamps, QList<qint64>({100, 5, 4, 3, 2}));

    FavoriteFilters filter;
    filter.filterURL = QStringLiteral("f");
    // No favourite filter has been stored, so there is nothing to update and the result is false.
    EXPECT_EQ(await(database().updateFavoriteFilter(filter)), false);
}

// The second insert for account 1 updates its row instead of adding one.
TEST_F(DatabaseTest, HomePageRowIsOnePerAccountAndKeepsAnOmittedKey)
{
    HomePageItem item{1, QStringLiteral("SingleDashboard"), QStringLiteral("https://s/d/1"), QStringLiteral("Mine")};
    await(database().insertHomePageItem(item));
    await(database().insertHomePageItem({1, QStringLiteral("projects"), std::nullopt, QStringLiteral("projects")}));
    closeDatabase();
    const auto rows = sql(QStringLiteral("SELECT user_id, home_page_id, home_page_key, home_page_title FROM home_page_table"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("projects"));
    // The second item came without a key, so the earlier one stays even though the page id and
    // title have changed. Code that reads the key has to look at the page id as well.
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("https://s/d/1"));
    EXPECT_EQ(rows[0][3].toString(), QStringLiteral("projects"));
}

// A column that is null or holds a null string decodes to no addresses, whereas valid JSON that is
// an object and not a list throws.
TEST(ClientCertificateTest, BaseUrlsDecodeFromTheColumn)
{
    ClientCertificate certificate;
    EXPECT_TRUE(certificate.baseUrls().isEmpty());
    certificate.baseUrlsEncoded = QString();
    EXPECT_TRUE(certificate.baseUrls().isEmpty());
    certificate.baseUrlsEncoded = QStringLiteral("{\"a\":1}");
    EXPECT_THROW(certificate.baseUrls(), std::exception);
}

// Null fields are printed as "null", and the password is left out altogether. It still takes part
// in equality, so two certificates that print alike can differ.
TEST(RowFormatTest, TextFormListsFieldsInColumnOrderWithoutSecrets)
{
    ClientCertificate certificate{7, QStringLiteral("tag"), std::nullopt, QStringLiteral("pw"), std::nullopt};
    EXPECT_EQ(certificate.toString(), QStringLiteral("ClientCertificate(id: 7, tag: tag, path: null, baseUrlsEncoded: null)"));
    ClientCertificate same = certificate;
    // Equal objects must hash alike, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(same), qHash(certificate));
    same.password = QStringLiteral("other");
    EXPECT_NE(same, certificate);
}

// Gives two accounts one row in each listed table, deletes the data of the first and checks that
// the second's rows are untouched. A new table that keeps rows per account has to be added to the
// list to be covered.
TEST_F(DatabaseTest, DeletingAnAccountsDataEmptiesEveryTableOfItAndKeepsTheOthersRows)
{
    // Each table that keeps rows per account, with the column naming the account.
    const QList<QPair<QString, QString>> owned{
        {QStringLiteral("boards_table"), QStringLiteral("user_id")},
        {QStringLiteral("create_issue_table"), QStringLiteral("user_id")},
        {QStringLiteral("dashboards_table"), QStringLiteral("user_id")},
        {QStringLiteral("filters_table"), QStringLiteral("user_id")},
        {QStringLiteral("issues_table"), QStringLiteral("user_id")},
        {QStringLiteral("queue_table"), QStringLiteral("user_id")},
        {QStringLiteral("projects_table"), QStringLiteral("user_id")},
        {QStringLiteral("recently_viewed_table"), QStringLiteral("user_i_d")},
        {QStringLiteral("settings_table"), QStringLiteral("user_id")},
        {QStringLiteral("favorite_filters_table"), QStringLiteral("user_i_d")},
        {QStringLiteral("recent_projects_table"), QStringLiteral("user_i_d")},
        {QStringLiteral("home_page_table"), QStringLiteral("user_id")},
    };
    const qint64 ann = *await(database().insertUser(account("https://s", "ann")));
    const qint64 bob = *await(database().insertUser(account("https://s", "bob")));
    await(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-1"), "issue", ann, 10)));
    await(database().insertRecentItems(recent(QStringLiteral("https://s/browse/K-1"), "issue", bob, 20)));
    // Closes the app's connection before rows are written through the separate one.
    closeDatabase();
    for (const auto &[table, column] : owned) {
        // This table already has a row for each account from the inserts above; another would
        // upset the counts below.
        if (table == QLatin1String("recently_viewed_table"))
            continue;
        // Keyed tables take the row number as their key text.
        const QStringList columns = columnsOf(table);
        // Tables with one of these key columns get a value for it too; the others need nothing
        // beyond the account column.
        const QString key = columns.contains(QStringLiteral("filter_u_r_l")) ? QStringLiteral("filter_u_r_l")
            : columns.contains(QStringLiteral("project_u_r_l"))              ? QStringLiteral("project_u_r_l")
                                                                              : QString();
        for (const qint64 id : {ann, bob}) {
            if (key.isEmpty())
                sql(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (?)").arg(table, column), {id});
            else
                sql(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (?, ?)").arg(table, column, key),
                    {id, QStringLiteral("https://s/%1").arg(id)});
        }
    }

    const auto removed = await(database().deleteUserData(ann));
    ASSERT_TRUE(removed);
    // One row per table makes twelve in all. Had the deletion ignored the account, the total would
    // be twenty-four and the second account's counts would be zero.
    EXPECT_EQ(*removed, owned.size());
    closeDatabase();
    for (const auto &entry : owned) {
        const QString &table = entry.first;
        // Names of tables and columns cannot be bound as parameters, so they are put into the
        // statement text, and only the id is bound.
        const auto count = [&](qint64 id) {
            return sql(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?").arg(table, entry.second), {id})
                .value(0)
                .value(0)
                .toInt();
        };
        EXPECT_EQ(count(ann), 0) << table.toStdString();
        EXPECT_EQ(count(bob), 1) << table.toStdString();
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM user_table")).value(0).value(0).toInt(), 2)
        << "the account rows themselves stay until deleteUser";
}
