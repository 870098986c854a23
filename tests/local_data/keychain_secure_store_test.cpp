#include "local_data/secure_store/keychain_secure_store.h"

#include "local_data/sqlite/app_database.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

using namespace std::chrono_literals;
using testing_support::await;
using testing_support::awaitDone;

namespace {
const QString kSecrets = QStringLiteral("org.freedesktop.secrets");

// One blocking call to the Secret Service; a short bound so a slow answer is retried, not waited out.
QDBusMessage callSecrets(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kSecrets, path, interface, method);
    call.setArguments(arguments);
    // Never lets the bus start a keyring of its own (with the real home) in place of the private one.
    call.setAutoStartService(false);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
}

// What still keeps the store from working, or empty once it can: the service owns its name
// on the bus and has an unlocked default collection for the store to write to.
QString secretServiceMissing()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QStringLiteral("the private session bus never accepted a connection");
    if (!bus.interface()->isServiceRegistered(kSecrets))
        return QStringLiteral("no process ever owned org.freedesktop.secrets on the private bus");
    const QDBusMessage alias = callSecrets(QStringLiteral("/org/freedesktop/secrets"),
                                           QStringLiteral("org.freedesktop.Secret.Service"),
                                           QStringLiteral("ReadAlias"), {QStringLiteral("default")});
    if (alias.type() != QDBusMessage::ReplyMessage)
        return QStringLiteral("the Secret Service never answered ReadAlias: ") + alias.errorMessage();
    const QString collection = qdbus_cast<QDBusObjectPath>(alias.arguments().value(0)).path();
    if (collection == QStringLiteral("/"))
        return QStringLiteral("the Secret Service never got a default collection");
    const QDBusMessage locked = callSecrets(collection, QStringLiteral("org.freedesktop.DBus.Properties"),
                                            QStringLiteral("Get"),
                                            {QStringLiteral("org.freedesktop.Secret.Collection"),
                                             QStringLiteral("Locked")});
    if (locked.type() != QDBusMessage::ReplyMessage)
        return QStringLiteral("the default collection never answered for its lock: ") + locked.errorMessage();
    if (qdbus_cast<QDBusVariant>(locked.arguments().value(0)).variant().toBool())
        return QStringLiteral("the default collection never got unlocked");
    return {};
}

// Stops a started helper: politely first, then for good; bounded either way.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}
} // namespace

/// A private session bus with an unlocked gnome-keyring Secret Service on it,
/// started before anything in this process uses the session bus. Qt keeps its
/// first session-bus connection for the life of the process, so both helpers
/// are started once and outlive repeated runs of the suite, until the
/// application object goes away.
class KeychainSecureStoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (bus)
            return;
        qAddPostRoutine(&stopHelpers);
        home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home->isValid());
        const QString runtime = home->filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        bus = std::make_unique<QProcess>();
        bus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
        ASSERT_TRUE(bus->waitForStarted(5000)) << "dbus-daemon is not installed";
        while (!bus->canReadLine())
            ASSERT_TRUE(bus->waitForReadyRead(5000)) << "dbus-daemon printed no address";
        address = QString::fromUtf8(bus->readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("HOME"), home->path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home->filePath(QStringLiteral("data")));
        keyring = std::make_unique<QProcess>();
        keyring->setProcessEnvironment(environment);
        keyring->start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        ASSERT_TRUE(keyring->waitForStarted(5000)) << "gnome-keyring-daemon is not installed";
        // The login keyring is created and unlocked with the (empty) password read from stdin.
        keyring->write("\n");
        keyring->closeWriteChannel();

        // Proceeds as soon as the service answers; the bound only stops a daemon that never does.
        QString missing;
        testing_support::waitUntil(
            [&] {
                missing = keyring->state() == QProcess::NotRunning ? QStringLiteral("gnome-keyring-daemon exited")
                                                                      : secretServiceMissing();
                return missing.isEmpty() || keyring->state() == QProcess::NotRunning;
            },
            30s);
        ASSERT_TRUE(missing.isEmpty()) << "the Secret Service was not ready within 30 s: " << missing.toStdString()
                                       << "\n" << keyring->readAllStandardError().toStdString();
    }

    static void stopHelpers()
    {
        if (keyring)
            stop(*keyring);
        if (bus)
            stop(*bus);
        keyring.reset();
        bus.reset();
        home.reset();
    }

    static inline std::unique_ptr<QTemporaryDir> home;
    static inline std::unique_ptr<QProcess> bus;
    static inline std::unique_ptr<QProcess> keyring;
    static inline QString address;
};

TEST_F(KeychainSecureStoreTest, SecretsRoundTripThroughTheSecretService)
{
    KeychainSecureStore store(QStringLiteral("TrelliqKeychainTest"), 10s);

    const QString entry = QStringLiteral("user_table/1/authentication");
    EXPECT_EQ(await(store.read(entry)), std::optional<std::optional<QString>>(std::optional<QString>()));
    EXPECT_TRUE(awaitDone(store.write(entry, QStringLiteral("Basic first"))));
    EXPECT_TRUE(awaitDone(store.write(entry, QStringLiteral("Basic second"))));
    EXPECT_EQ(await(store.read(entry)), std::optional<std::optional<QString>>(QStringLiteral("Basic second")));
    EXPECT_TRUE(awaitDone(store.remove(entry)));
    EXPECT_EQ(await(store.read(entry)), std::optional<std::optional<QString>>(std::optional<QString>()));
    EXPECT_TRUE(awaitDone(store.remove(entry))) << "removing a missing entry is not an error";
}

TEST_F(KeychainSecureStoreTest, DatabaseKeepsAccountSecretsInTheKeychain)
{
    auto store = std::make_shared<KeychainSecureStore>(QStringLiteral("TrelliqKeychainTest"), 10s);

    const QString file = home->filePath(QStringLiteral("db/pelmora_db.sqlite"));
    {
        const ManualClock clock;
        AppDatabase database(AppDatabase::openDatabase(file, store), clock);
        User user;
        user.baseUrl = QStringLiteral("https://jira.example");
        user.username = QStringLiteral("ann");
        user.authentication = QStringLiteral("Bearer keychain-held-token");
        const auto id = await(database.insertUser(user));
        ASSERT_TRUE(id);
        EXPECT_EQ(await(database.getUser(*id))->authentication, user.authentication);
        EXPECT_EQ(await(database.deleteUser(*await(database.getUser(*id)))), 1);
    }
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_FALSE(stored.readAll().contains("keychain-held-token"));
}
