/*
 * Makes the secure store and the SQLite file fail separately, then checks what each still holds.
 * The store is steered by failAtCall, a position in the running count of its calls, or by failAll;
 * the file is steered by a page limit, by removing it or by making its folder read-only. A
 * closeDatabase followed by database() plays the part of a restart, while the store object lives
 * on across it. Failures come back as values through secretFailureOf, and secretValues shows which
 * entries are left.
 */
#include "database_fixture.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/database_session.h"
#include "support/await.h"

#include <QDir>
#include <QProcess>

#include <functional>

#include <unistd.h>

using testing_support::await;

namespace {
User account(const char *username, std::optional<QString> authentication, std::optional<QString> tempo = {})
{
    User user;
    user.baseUrl = QStringLiteral("https://jira.example");
    user.username = QString::fromLatin1(username);
    user.authentication = std::move(authentication);
    user.tempoCloudAuthenticationToken = std::move(tempo);
    return user;
}

// Runs the task and hands back the DatabaseError it threw. The task is moved into a parameter
// because a coroutine frame keeps its parameters until it ends. Other exception types are not
// caught here.
template<typename T>
std::optional<DatabaseError> secretFailureOf(QCoro::Task<T> task)
{
    auto outcome = await([](QCoro::Task<T> t) -> QCoro::Task<std::optional<DatabaseError>> {
        try {
            co_await std::move(t);
        } catch (const DatabaseError &error) {
            co_return error;
        }
        co_return std::nullopt;
    }(std::move(task)));
    // No outcome from await and a task that threw nothing both become nullopt, so callers that go
    // straight to ->kind() rely on a failure having happened.
    return outcome ? *outcome : std::nullopt;
}

// True only for a normal exit with code 0 within ten seconds. A program that cannot be started
// gives false as well, because waitForFinished then returns false.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

/// The secure store and the file fail apart: a keychain that fails one call, a
/// file that is full or read-only. Nothing stored may be lost, and no account
/// may read another one's secret.
class SecretFaultsTest : public DatabaseFixture
{
protected:
    /// Lets the file grow by no page from now on, as a full disk would.
    void fillTheDisk(bool full)
    {
        // SQLite keeps max_page_count per connection and not in the file, so the limit matters
        // only while this handle reaches the connection that database() works on.
        auto handle = AppDatabase::openDatabase(file, secrets);
        auto done = handle->run<int>([full](DatabaseSession &session) {
            QSqlQuery pages = session.exec(QStringLiteral("PRAGMA page_count;"));
            const int count = pages.next() ? pages.value(0).toInt() : 0;
            // With the limit equal to the present size, say 12 of 12 pages, a write that needs a
            // 13th page fails. Space free inside the 12 can still be used.
            session.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(full ? count : 1'000'000));
            return count;
        });
        // Tests that the job finished, not that the page count is other than zero.
        EXPECT_TRUE(await([](JobResult<int>::Awaiter pending) -> QCoro::Task<int> { co_return co_await pending; }(
            std::move(done))));
    }

    QStringList secretValues() const { return secrets->entries().values(); }

    /// A file of an older release at the current version, one account's secret still in it.
    void legacyFile(const char *username, const char *secret)
    {
        // Written with plain SQL, so the secret never passes through the secure store. The account
        // is the table's first row, which the tests read back as user 1.
        for (const TableDefinition *table : DatabaseSchema::allSchemaEntities())
            sql(table->createStatement(0));
        sql(QStringLiteral("INSERT INTO user_table (username, authentication) VALUES (?, ?)"),
            {QString::fromLatin1(username), QString::fromLatin1(secret)});
        // With the version already current, the number alone cannot tell that a secret still has
        // to be moved.
        sql(QStringLiteral("PRAGMA user_version = %1").arg(DatabaseSchema::version));
    }
};

TEST_F(SecretFaultsTest, AKeychainFailureMidInsertLeavesNoEntryForTheNextAccount)
{
    // Ann has two secrets, so failing the second call stops the insert with one of them already
    // stored.
    secrets->failAtCall = 2;
    const auto failed = secretFailureOf(database().insertUser(account("ann", QStringLiteral("Basic ann"), QStringLiteral("ann-tempo"))));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind(), DatabaseError::Kind::Credentials);
    EXPECT_TRUE(secrets->entries().isEmpty()) << "the first secret was taken back";
    EXPECT_EQ(await(database().getUsersCount()), 0);

    // Bob brings no Tempo token. If one is read for him, it can only be a leftover of ann's failed
    // insert.
    const qint64 bob = *await(database().insertUser(account("bob", QStringLiteral("Basic bob"))));
    const auto read = await(database().getUser(bob));
    EXPECT_EQ(read->authentication, QStringLiteral("Basic bob"));
    EXPECT_FALSE(read->tempoCloudAuthenticationToken) << "bob reads ann's token";
}

TEST_F(SecretFaultsTest, ANewFileNeverReadsTheSecretsOfTheFileBeforeIt)
{
    const qint64 first = *await(database().insertUser(account("ann", QStringLiteral("Basic ann"), QStringLiteral("ann-tempo"))));
    closeDatabase();
    // Only the file goes; the store still holds ann's entries. Were they found by row number
    // alone, bob's row would pick up "ann-tempo".
    ASSERT_TRUE(QFile::remove(file));

    const qint64 again = *await(database().insertUser(account("bob", QStringLiteral("Basic bob"))));
    EXPECT_EQ(again, first) << "a new file numbers its rows from 1 again";
    EXPECT_FALSE(await(database().getUser(again))->tempoCloudAuthenticationToken);
}

TEST_F(SecretFaultsTest, AFullDiskFailsTheWriteAndKeepsWhatWasStored)
{
    const qint64 id = *await(database().insertUser(account("ann", QStringLiteral("Basic old"), QStringLiteral("old-tempo"))));
    fillTheDisk(true);
    // At SQLite's usual page size of 4096 bytes this text needs about five pages, too much for the
    // spare room in a small file.
    const QString wide(20'000, QLatin1Char('x'));

    User big = account("bob", QStringLiteral("Basic bob"), QStringLiteral("bob-tempo"));
    big.displayName = wide;
    EXPECT_EQ(secretFailureOf(database().insertUser(big))->kind(), DatabaseError::Kind::Sql);

    User changed = *await(database().getUser(id));
    changed.authentication = QStringLiteral("Basic new");
    changed.displayName = wide;
    EXPECT_EQ(secretFailureOf(database().updateUser(changed))->kind(), DatabaseError::Kind::Sql);

    fillTheDisk(false);
    EXPECT_EQ(await(database().getUsersCount()), 1);
    const auto kept = await(database().getUser(id));
    EXPECT_EQ(kept->authentication, QStringLiteral("Basic old"));
    EXPECT_EQ(kept->tempoCloudAuthenticationToken, QStringLiteral("old-tempo"));
    // Sorted because the entries come in the order of their names. Exactly two values means that
    // neither bob's secrets nor "Basic new" outlived the failed writes.
    QStringList values = secretValues();
    values.sort();
    EXPECT_EQ(values, (QStringList{QStringLiteral("Basic old"), QStringLiteral("old-tempo")})) << "no orphans";
}

TEST_F(SecretFaultsTest, AKeychainFailureMidUpdateOrDeleteLosesNoSecret)
{
    const qint64 id = *await(database().insertUser(account("ann", QStringLiteral("Basic old"), QStringLiteral("old-tempo"))));
    User changed = *await(database().getUser(id));
    changed.authentication = QStringLiteral("Basic new");
    changed.tempoCloudAuthenticationToken = QStringLiteral("new-tempo");
    // The count includes the insert and the read above, so the failure is set relative to it: at 5
    // calls so far, the 7th would fail. Both secrets change, and both must still read as old.
    secrets->failAtCall = secrets->calls() + 2;
    EXPECT_EQ(secretFailureOf(database().updateUser(changed))->kind(), DatabaseError::Kind::Credentials);
    const auto unchanged = await(database().getUser(id));
    EXPECT_EQ(unchanged->authentication, QStringLiteral("Basic old"));
    EXPECT_EQ(unchanged->tempoCloudAuthenticationToken, QStringLiteral("old-tempo"));

    // The delete commits first; an entry that cannot be removed then is only left unused.
    secrets->failAtCall = secrets->calls() + 2;
    EXPECT_EQ(await(database().deleteUser(*unchanged)), 1);
    EXPECT_EQ(await(database().getUsersCount()), 0);
}

TEST_F(SecretFaultsTest, AnEntryTheKeychainRefusedToRemoveIsGoneAfterAReopen)
{
    const qint64 id = *await(database().insertUser(account("ann", QStringLiteral("Basic ann-secret"))));
    const qint64 other = *await(database().insertUser(account("bob", QStringLiteral("Basic bob-secret"))));
    // Carries nothing but the id, so the delete has to find the account's entry without being
    // given the secret.
    User deleted;
    deleted.userId = id;
    secrets->failAll = true;
    EXPECT_EQ(await(database().deleteUser(deleted)), 1);
    secrets->failAll = false;
    ASSERT_TRUE(secretValues().contains(QStringLiteral("Basic ann-secret"))) << "the refused removal left it";

    // Still refused at the next start: it waits for the one after.
    closeDatabase();
    secrets->failAll = true;
    // Opening the file with the store still down must succeed; a removal left over from the last
    // run may not block the start.
    EXPECT_EQ(secretFailureOf(database().getUsersCount()), std::nullopt);
    closeDatabase();
    secrets->failAll = false;
    EXPECT_TRUE(secretValues().contains(QStringLiteral("Basic ann-secret")));

    // The keychain back: the orphan goes, the other account keeps its secret.
    EXPECT_EQ(await(database().getUser(other))->authentication, QStringLiteral("Basic bob-secret"));
    EXPECT_FALSE(secretValues().contains(QStringLiteral("Basic ann-secret")));
    EXPECT_TRUE(secretValues().contains(QStringLiteral("Basic bob-secret")));
    closeDatabase();
    // An empty table shows that the pending removal was settled, not just that the entry has gone.
    EXPECT_TRUE(sql(QStringLiteral("SELECT reference FROM secret_removals_table")).isEmpty());
}

TEST_F(SecretFaultsTest, MovingALegacySecretKeepsTheFilesValue)
{
    legacyFile("ann", "Basic real");
    // What an earlier naming of entries may have left behind for row 1.
    ASSERT_TRUE(testing_support::awaitDone(secrets->write(QStringLiteral("user_table/1/authentication"),
                                                          QStringLiteral("Basic stale"))));
    // The store already has "Basic stale" for this row, yet the value in the file must win.
    EXPECT_EQ(await(database().getUser(1))->authentication, QStringLiteral("Basic real"));
    closeDatabase();
    // Looks at the raw bytes because SQLite can leave old content in unused space, where no query
    // would show it. The read after it has to get the secret from the store.
    EXPECT_FALSE(fileBytes().contains("Basic real"));
    EXPECT_EQ(await(database().getUser(1))->authentication, QStringLiteral("Basic real"));
}

TEST_F(SecretFaultsTest, AKeychainOutageIsAnErrorExceptForValuesStillInTheFile)
{
    legacyFile("legacy", "Basic plain");
    secrets->failAll = true;
    EXPECT_EQ(await(database().getUser(1))->authentication, QStringLiteral("Basic plain"));

    secrets->failAll = false;
    const qint64 id = *await(database().insertUser(account("ann", QStringLiteral("Basic held"))));
    secrets->failAll = true;
    // This secret was stored while the keychain worked, so the row has no plain value to fall back
    // on.
    const auto failed = secretFailureOf(database().getUser(id));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind(), DatabaseError::Kind::Credentials);
    EXPECT_TRUE(QString::fromUtf8(failed->what()).contains(QStringLiteral("keychain"))) << failed->what();
}

TEST_F(SecretFaultsTest, AReadOnlyFileWithALegacySecretStillReads)
{
    const QString folder = path(QStringLiteral("readonly"));
    QDir().mkpath(folder);
    // Root is not held back by permission bits, so it gets a small file system of its own that can
    // be remounted read-only. Other users just drop the write permissions.
    const bool root = ::geteuid() == 0;
    if (root && !run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                               QStringLiteral("size=1m"), QStringLiteral("tmpfs"), folder}))
        GTEST_SKIP() << "no way to make a read-only folder here";
    // The connection goes before the folder does, whatever the test's outcome.
    struct Cleanup
    {
        std::function<void()> undo;
        ~Cleanup() { undo(); }
    } cleanup{[this, root, folder] {
        // The database is closed first because a file system with an open file on it cannot be
        // unmounted. Without root, write permission is given back so that the folder can be
        // cleaned up.
        closeDatabase();
        if (root)
            run(QStringLiteral("umount"), {folder});
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }};

    // Must be set before legacyFile and database(), and the file must be complete before the
    // folder turns read-only.
    file = QDir(folder).filePath(QStringLiteral("pelmora_db.sqlite"));
    legacyFile("legacy", "Basic plain");
    if (root)
        ASSERT_TRUE(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}));
    else
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner) &&
                    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    // The secret cannot be cleared from the row, so the row stays its only home and the read
    // answers from there.
    const auto read = await(database().getUser(1));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->authentication, QStringLiteral("Basic plain"));
    EXPECT_TRUE(secrets->entries().isEmpty()) << "an entry the file cannot point to was taken back";
}
