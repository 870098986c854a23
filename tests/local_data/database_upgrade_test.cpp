/*
 * Builds SQLite files in the shape of older schema versions with raw SQL, then opens them through
 * the database class and checks what the upgrade leaves behind. The parameterized test runs one
 * scenario for versions 1 to 4, while the three fixture tests cover a column that already exists,
 * a file newer than the program, and a secure store that fails. Order matters throughout: raw SQL
 * and the version number are written before database() is first called, and closeDatabase() comes
 * before the file is inspected directly. Secrets are followed in two places, the file's bytes and
 * the fixture's secrets store.
 */
#include "database_fixture.h"

#include "local_data/sqlite/database_schema.h"
#include "support/await.h"

#include <QSet>

using testing_support::await;
using testing_support::waitUntil;

namespace {
// Lacks the key and tempo_cloud_authentication_token columns that kUserV2 has. The default on
// signature fills the inserted row, which names no signature, and the test later expects that text
// to survive.
const char *kUserV1 =
    "CREATE TABLE user_table (user_id INTEGER NULL PRIMARY KEY AUTOINCREMENT, base_url TEXT NULL, username TEXT NULL, "
    "authentication TEXT NULL, authentication_type TEXT NULL, email_address TEXT NULL, account_id TEXT NULL, "
    "display_name TEXT NULL, time_zone TEXT NULL, avatar_u_r_l TEXT NULL, jira_version TEXT NULL, time_date INTEGER NULL, "
    "signature TEXT NULL DEFAULT 'Sent from Trelliq', is_cloud INTEGER NOT NULL DEFAULT 0, "
    "is_logged_in INTEGER NOT NULL DEFAULT 1)";
const char *kUserV2 =
    "CREATE TABLE user_table (user_id INTEGER NULL PRIMARY KEY AUTOINCREMENT, base_url TEXT NULL, key TEXT NULL, "
    "tempo_cloud_authentication_token TEXT NULL, username TEXT NULL, authentication TEXT NULL, "
    "authentication_type TEXT NULL, email_address TEXT NULL, account_id TEXT NULL, display_name TEXT NULL, "
    "time_zone TEXT NULL, avatar_u_r_l TEXT NULL, jira_version TEXT NULL, time_date INTEGER NULL, "
    "signature TEXT NULL DEFAULT 'Sent from Trelliq', is_cloud INTEGER NOT NULL DEFAULT 0, "
    "is_logged_in INTEGER NOT NULL DEFAULT 1)";
// The primary key is the item URL alone, so two accounts cannot both hold a row for the same item.
// kRecentV3 adds project_i_d but keeps this key.
const char *kRecentV1 =
    "CREATE TABLE recently_viewed_table (current_click_times_stamp INTEGER NULL DEFAULT 5, item_u_r_l TEXT NULL, "
    "item_icon_u_r_l TEXT NULL, item_type TEXT NULL, item_keys TEXT NULL, item_name TEXT NULL, project_type TEXT NULL, "
    "user_i_d INTEGER NULL, sprint_support_enabled INTEGER NULL, PRIMARY KEY (item_u_r_l))";
const char *kRecentV3 =
    "CREATE TABLE recently_viewed_table (current_click_times_stamp INTEGER NULL DEFAULT 5, item_u_r_l TEXT NULL, "
    "item_icon_u_r_l TEXT NULL, item_type TEXT NULL, item_keys TEXT NULL, item_name TEXT NULL, project_type TEXT NULL, "
    "user_i_d INTEGER NULL, project_i_d INTEGER NULL, sprint_support_enabled INTEGER NULL, PRIMARY KEY (item_u_r_l))";
const char *kProjectsV2 =
    "CREATE TABLE recent_projects_table (current_click_times_stamp INTEGER NULL DEFAULT 5, project_u_r_l TEXT NULL, "
    "project_name TEXT NULL, icon_path TEXT NULL, project_image_url TEXT NULL, priority_key TEXT NULL, "
    "leader_name TEXT NULL, project_key TEXT NULL, user_i_d INTEGER NULL, PRIMARY KEY (project_u_r_l))";
const char *kProjectsV3 =
    "CREATE TABLE recent_projects_table (current_click_times_stamp INTEGER NULL DEFAULT 5, project_u_r_l TEXT NULL, "
    "project_name TEXT NULL, icon_path TEXT NULL, project_image_url TEXT NULL, priority_key TEXT NULL, "
    "leader_name TEXT NULL, project_key TEXT NULL, user_i_d INTEGER NULL, project_i_d INTEGER NULL, "
    "PRIMARY KEY (project_u_r_l))";
const char *kCertificates =
    "CREATE TABLE certificates_table (id INTEGER NULL PRIMARY KEY AUTOINCREMENT, tag TEXT NULL, path TEXT NULL, "
    "password TEXT NULL, base_urls_encoded TEXT NULL)";
const char *kHomePage = "CREATE TABLE home_page_table (user_id INTEGER NULL, home_page_id TEXT NULL, "
                        "home_page_key TEXT NULL, home_page_title TEXT NULL, PRIMARY KEY (user_id))";

// One starting point for the upgrade. The flags must agree with the tables: hasTempoToken needs
// kUserV2, because the UPDATE names its token column, and hasProjects needs a
// recent_projects_table to insert into.
struct OldFile
{
    int version;
    std::vector<const char *> tables;
    bool hasTempoToken;
    bool hasProjects;
};
} // namespace

// DatabaseFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class DatabaseUpgradeTest : public DatabaseFixture, public ::testing::WithParamInterface<OldFile>
{
protected:
    void writeOldFile(const OldFile &old)
    {
        for (const char *table : old.tables)
            sql(QString::fromLatin1(table));
        // No user_id is given, so the empty AUTOINCREMENT table assigns 1. The user_i_d values
        // below and the later getUser(1) rely on that.
        sql(QStringLiteral("INSERT INTO user_table (base_url, username, authentication, display_name) "
                           "VALUES ('https://s', 'ann', 'old-plain-secret', 'Ann')"));
        if (old.hasTempoToken)
            sql(QStringLiteral("UPDATE user_table SET tempo_cloud_authentication_token = 'old-tempo-token'"));
        sql(QStringLiteral("INSERT INTO recently_viewed_table (current_click_times_stamp, item_u_r_l, item_type, "
                           "item_name, user_i_d) VALUES (7, '42', 'board', 'Board', 1)"));
        if (old.hasProjects)
            sql(QStringLiteral("INSERT INTO recent_projects_table (current_click_times_stamp, project_u_r_l, "
                               "project_name, user_i_d) VALUES (8, 'https://s/p/1', 'P', 1)"));
        sql(QStringLiteral("PRAGMA user_version = %1").arg(old.version));
    }
};

TEST_P(DatabaseUpgradeTest, EndsAtTheCurrentVersionWithEveryTableAndColumnAndNoRowLost)
{
    const OldFile old = GetParam();
    writeOldFile(old);

    const auto user = await(database().getUser(1));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->displayName, QStringLiteral("Ann"));
    EXPECT_EQ(user->authentication, QStringLiteral("old-plain-secret"));
    // Version 1 had no token column, so its row must read back as no value, not as an empty
    // string.
    EXPECT_EQ(user->tempoCloudAuthenticationToken,
              old.hasTempoToken ? std::optional<QString>(QStringLiteral("old-tempo-token")) : std::nullopt);
    EXPECT_EQ(user->signature, QStringLiteral("Sent from Trelliq"));
    auto items = database().getAllRecentItems(1);
    // The optional tells "nothing delivered yet" apart from an empty list, so the wait ends on the
    // first delivery and the size is judged afterwards.
    std::optional<QList<RecentlyViewed>> rows;
    items->listen([&](const QList<RecentlyViewed> &list) { rows = list; });
    ASSERT_TRUE(waitUntil([&] { return rows.has_value(); }));
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().itemName, QStringLiteral("Board"));
    EXPECT_EQ(await(database().getRecentProjects(1))->size(), old.hasProjects ? 1 : 0);
    // The rebuilt key keeps accounts apart from now on.
    EXPECT_TRUE(await(database().insertRecentItems([] {
        // Same URL '42' as the old row but user 2. With the old key on item_u_r_l these two rows
        // would collide.
        RecentlyViewed other;
        other.itemURL = QStringLiteral("42");
        other.userID = 2;
        other.itemType = QStringLiteral("board");
        return other;
    }())));
    // The listener writes into a local variable, so the stream is released while the database is
    // still open.
    items.reset();
    closeDatabase();

    EXPECT_EQ(fileVersion(), DatabaseSchema::version);
    for (const TableDefinition *table : DatabaseSchema::allSchemaEntities()) {
        const QStringList present = columnsOf(table->name);
        const QStringList expected = table->columnNames();
        // Compared as sets because ALTER TABLE appends columns at the end, so order may differ
        // from a fresh table. A missing or an extra column still fails.
        EXPECT_EQ(QSet<QString>(present.cbegin(), present.cend()), QSet<QString>(expected.cbegin(), expected.cend()))
            << table->name.toStdString();
    }
    // One migrated row plus the one just inserted. A successful insert alone would not prove this,
    // since replacing the old row would leave 1.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM recently_viewed_table")).value(0).value(0).toInt(), 2);
    // The raw bytes are searched because SQLite can leave old content in free space after no query
    // returns it.
    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains("old-plain-secret"));
    EXPECT_FALSE(bytes.contains("old-tempo-token"));
    // Exactly one entry: 0 would mean the secret was lost, 2 that it was stored twice.
    EXPECT_EQ(secrets->entries().values().count(QStringLiteral("old-plain-secret")), 1);
    EXPECT_EQ(await(database().getUser(1))->authentication, QStringLiteral("old-plain-secret"));
}

// The table sets differ on purpose: version 1 has no projects table, version 3 no home page table,
// and only version 4 has certificates, so the upgrade must create whatever is absent.
INSTANTIATE_TEST_SUITE_P(
    FromEachOlderVersion, DatabaseUpgradeTest,
    ::testing::Values(OldFile{1, {kUserV1, kRecentV1, kHomePage}, false, false},
                      OldFile{2, {kUserV2, kRecentV1, kProjectsV2, kHomePage}, true, true},
                      OldFile{3, {kUserV2, kRecentV3, kProjectsV3}, true, true},
                      OldFile{4, {kUserV2, kRecentV3, kProjectsV3, kCertificates, kHomePage}, true, true}));

using DatabaseOpenTest = DatabaseFixture;

// SQLite rejects adding a column that already exists, so an upgrade that adds it unconditionally
// would fail on this file. The stored 'c' must also survive.
TEST_F(DatabaseOpenTest, VersionFourFileThatAlreadyHasTheNewColumnOpens)
{
    sql(QString::fromLatin1(kUserV2));
    sql(QStringLiteral("ALTER TABLE user_table ADD COLUMN cloud_custom_domain_url TEXT NULL"));
    sql(QStringLiteral("INSERT INTO user_table (base_url, username, cloud_custom_domain_url) VALUES ('b', 'u', 'c')"));
    sql(QStringLiteral("PRAGMA user_version = 4"));
    EXPECT_EQ(await(database().getUser(1))->cloudCustomDomainUrl, QStringLiteral("c"));
    closeDatabase();
    EXPECT_EQ(fileVersion(), DatabaseSchema::version);
}

TEST_F(DatabaseOpenTest, NewerFileKeepsItsVersionItsRowsAndItsOwnAdditions)
{
    for (const TableDefinition *table : DatabaseSchema::allSchemaEntities())
        sql(table->createStatement(0));
    sql(QStringLiteral("ALTER TABLE user_table ADD COLUMN future_column TEXT NULL"));
    sql(QStringLiteral("CREATE TABLE future_table (id INTEGER, note TEXT)"));
    sql(QStringLiteral("INSERT INTO future_table VALUES (1, 'kept')"));
    sql(QStringLiteral("INSERT INTO user_table (base_url, username, future_column) VALUES ('b', 'u', 'f')"));
    // Has to stay above DatabaseSchema::version, or the file no longer counts as newer.
    sql(QStringLiteral("PRAGMA user_version = 7"));

    EXPECT_EQ(await(database().getUsersCount()), 1);
    EXPECT_TRUE(await(database().insertUser(User())));
    closeDatabase();
    EXPECT_EQ(fileVersion(), 7);
    // Selects user 1 explicitly, since insertUser has added a second row by now.
    EXPECT_EQ(sql(QStringLiteral("SELECT future_column FROM user_table WHERE user_id = 1")).value(0).value(0),
              QStringLiteral("f"));
    EXPECT_EQ(sql(QStringLiteral("SELECT note FROM future_table")).value(0).value(0), QStringLiteral("kept"));
}

TEST_F(DatabaseOpenTest, PlainSecretIsKeptWhileTheSecureStoreFails)
{
    sql(QString::fromLatin1(kCertificates));
    sql(QStringLiteral("INSERT INTO certificates_table (tag, password) VALUES ('t', 'cert-pass')"));
    sql(QStringLiteral("PRAGMA user_version = 4"));
    // With the store failing, the column holds the only copy of the password, so clearing it would
    // lose the secret. The database must still open and answer, here with 0 users.
    secrets->failAll = true;
    EXPECT_EQ(await(database().getUsersCount()), 0);
    closeDatabase();
    EXPECT_EQ(sql(QStringLiteral("SELECT password FROM certificates_table")).value(0).value(0), QStringLiteral("cert-pass"));

    // Once the store works again, using the same file must still deliver the password and also
    // remove its plain text from the file.
    secrets->failAll = false;
    const auto certificates = await(database().getAllCertificates());
    ASSERT_EQ(certificates->size(), 1);
    EXPECT_EQ(certificates->first().password, QStringLiteral("cert-pass"));
    closeDatabase();
    EXPECT_FALSE(fileBytes().contains("cert-pass"));
}
