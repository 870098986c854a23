#include "local_data/sqlite/app_database.h"

#include "core/clock/clock.h"
#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_session.h"
#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/row_statements.h"
#include "local_data/sqlite/schema_upgrader.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QStandardPaths>

#include <map>

Q_LOGGING_CATEGORY(lcDatabase, "trelliq.database")

namespace {
template<typename Row>
QList<Row> toRows(const QList<QVariantList> &values)
{
    QList<Row> rows;
    rows.reserve(values.size());
    for (const QVariantList &row : values)
        rows << Row::fromValues(row);
    return rows;
}

// A record without a key matches no row.
QVariant rowIdOrNull(const std::optional<qint64> &id)
{
    return id ? QVariant(*id) : QVariant();
}

qint64 requireUserId(const User &user)
{
    if (!user.userId)
        throw DatabaseError(DatabaseError::Kind::InvalidCall, QString::fromLatin1("the account has no userId"));
    return *user.userId;
}

// Every table but the accounts' own with the column naming the account it belongs to.
QList<QPair<QString, QString>> accountOwnedTables()
{
    QList<QPair<QString, QString>> owned;
    for (const TableDefinition *table : DatabaseSchema::allSchemaEntities()) {
        if (table == &DatabaseSchema::userTable())
            continue;
        for (const char *column : {"user_id", "user_i_d"})
            if (table->indexOf(QString::fromLatin1(column)) >= 0)
                owned.append({table->name, QString::fromLatin1(column)});
    }
    return owned;
}

QCoro::Task<> finishDetached(QPointer<TableNotifier> notifier, JobResult<int>::Awaiter pending, QString table)
{
    try {
        co_await pending;
        if (notifier)
            Q_EMIT notifier->tableWritten(table);
    } catch (const std::exception &error) {
        qCWarning(lcDatabase) << "an account update failed:" << error.what();
    }
}
} // namespace

AppDatabase::Handle AppDatabase::openDatabase(std::shared_ptr<SecureStore> secrets)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return openDatabase(QDir(folder).filePath(QString::fromLatin1("pelmora_db.sqlite")), std::move(secrets));
}

AppDatabase::Handle AppDatabase::openDatabase(const QString &path, std::shared_ptr<SecureStore> secrets)
{
    static QMutex mutex;
    static std::map<QString, std::weak_ptr<DatabaseWorker>> open;
    QMutexLocker lock(&mutex);
    const QString key = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (auto existing = open[key].lock())
        return existing;
    auto worker = std::make_shared<DatabaseWorker>(key, &SchemaUpgrader::open, std::move(secrets));
    open[key] = worker;
    return worker;
}

AppDatabase::AppDatabase(Handle handle, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_worker(std::move(handle))
    , m_clock(clock)
{
    m_worker->offerCreationTime(clock.nowMs());
}

AppDatabase::~AppDatabase()
{
    close();
}

void AppDatabase::close()
{
    // Cleared before the worker goes, so that a coroutine its last answers
    // resume finds the file closed instead of reaching a worker half gone.
    Handle closing = std::move(m_worker);
    closing.reset();
}

DatabaseWorker &AppDatabase::worker()
{
    if (!m_worker)
        throw DatabaseError(DatabaseError::Kind::Sql, QString::fromLatin1("the database is closed"));
    return *m_worker;
}

template<typename Row>
QCoro::Task<QList<Row>> AppDatabase::selectRows(QString where, QVariantList binds, QString orderAndLimit)
{
    std::function<QList<QVariantList>(DatabaseSession &)> job = [where, binds, orderAndLimit](DatabaseSession &session) {
        return RowStatements::select(session, Row::table(), where, binds, orderAndLimit);
    };
    auto pending = worker().run(std::move(job));
    const QList<QVariantList> values = co_await pending;
    co_return toRows<Row>(values);
}

template<typename T>
QCoro::Task<T> AppDatabase::write(QString table, std::function<T(DatabaseSession &)> job)
{
    // The answer may come after this object has gone.
    const QPointer<TableNotifier> notifier(&m_notifier);
    auto pending = worker().run(std::move(job));
    T result = co_await pending;
    if (notifier)
        Q_EMIT notifier->tableWritten(table);
    co_return result;
}

template<typename T>
QCoro::Task<T> AppDatabase::read(std::function<T(DatabaseSession &)> job)
{
    auto pending = worker().run(std::move(job));
    co_return co_await pending;
}

QCoro::Task<int> AppDatabase::getUsersCount()
{
    return read<int>([](DatabaseSession &session) {
        QSqlQuery query = session.exec(QString::fromLatin1("SELECT COUNT(*) FROM \"user_table\";"));
        return query.next() ? query.value(0).toInt() : 0;
    });
}

QCoro::Task<User> AppDatabase::getUser(qint64 userId)
{
    const QString where = QString::fromLatin1("\"user_id\" = ?");
    const QVariantList binds{userId};
    auto pending = selectRows<User>(where, binds);
    const QList<User> users = co_await pending;
    if (users.size() != 1)
        throw DatabaseError(DatabaseError::Kind::NotFound, QString::fromLatin1("no account has id %1").arg(userId));
    co_return users.constFirst();
}

QCoro::Task<qint64> AppDatabase::insertUser(User user)
{
    return write<qint64>(User::table().name, [values = user.values()](DatabaseSession &session) {
        return RowStatements::insert(session, User::table(), values);
    });
}

QCoro::Task<bool> AppDatabase::checkUser(QString baseUrl, QString username)
{
    return read<bool>([baseUrl, username](DatabaseSession &session) {
        return session
            .exec(QString::fromLatin1("SELECT 1 FROM \"user_table\" WHERE \"base_url\" = ? AND \"username\" = ? LIMIT 1;"),
                  {baseUrl, username})
            .next();
    });
}

QCoro::Task<std::optional<qint64>> AppDatabase::getUserId(QString baseUrl, QString username)
{
    return read<std::optional<qint64>>([baseUrl, username](DatabaseSession &session) -> std::optional<qint64> {
        QSqlQuery query = session.exec(
            QString::fromLatin1(
                "SELECT \"user_id\" FROM \"user_table\" WHERE \"base_url\" = ? AND \"username\" = ? ORDER BY \"user_id\" LIMIT 1;"),
            {baseUrl, username});
        if (!query.next())
            return std::nullopt;
        return query.value(0).toLongLong();
    });
}

QCoro::Task<int> AppDatabase::deleteUser(User user)
{
    const QVariant id = rowIdOrNull(user.userId);
    return write<int>(User::table().name, [id](DatabaseSession &session) {
        return RowStatements::remove(session, User::table(), QString::fromLatin1("\"user_id\" IS ?"), {id});
    });
}

QCoro::Task<int> AppDatabase::deleteUserData(qint64 userId)
{
    const QList<QPair<QString, QString>> owned = accountOwnedTables();
    const QPointer<TableNotifier> notifier(&m_notifier);
    auto pending = worker().run<int>([owned, userId](DatabaseSession &session) {
        return session.transaction([&] {
            int deleted = 0;
            for (const auto &[table, column] : owned)
                deleted += session
                               .exec(QString::fromLatin1("DELETE FROM %1 WHERE %2 = ?;").arg(quoted(table), quoted(column)),
                                     {userId})
                               .numRowsAffected();
            return deleted;
        });
    });
    const int deleted = co_await pending;
    for (const auto &entry : owned)
        if (notifier)
            Q_EMIT notifier->tableWritten(entry.first);
    co_return deleted;
}

QCoro::Task<int> AppDatabase::deleteUserWithUsername(QString baseUrl, QString username)
{
    return write<int>(User::table().name, [baseUrl, username](DatabaseSession &session) {
        return RowStatements::remove(session, User::table(), QString::fromLatin1("\"base_url\" = ? AND \"username\" = ?"),
                                     {baseUrl, username});
    });
}

QCoro::Task<int> AppDatabase::deleteUsersWithAccountId(QString accountId)
{
    return write<int>(User::table().name, [accountId](DatabaseSession &session) {
        if (accountId.isEmpty())
            return 0;
        return RowStatements::remove(session, User::table(), QString::fromLatin1("\"account_id\" = ?"), {accountId});
    });
}

std::unique_ptr<WatchedQuery<User>> AppDatabase::getAllUsers()
{
    return std::make_unique<WatchedQuery<User>>(&m_notifier, QStringList{User::table().name}, [this] {
        return selectRows<User>({}, {}, QString::fromLatin1("ORDER BY \"display_name\" IS NULL, \"display_name\" DESC"));
    });
}

QCoro::Task<bool> AppDatabase::updateUser(User user)
{
    return write<bool>(User::table().name, [values = user.values()](DatabaseSession &session) {
        return RowStatements::replace(session, User::table(), values);
    });
}

void AppDatabase::updateUserColumn(const User &user, const QString &column, QVariant value)
{
    const qint64 id = requireUserId(user);
    auto pending = worker().run<int>([column, value, id](DatabaseSession &session) {
        return session
            .exec(QString::fromLatin1("UPDATE \"user_table\" SET %1 = ? WHERE \"user_id\" = ?;").arg(quoted(column)),
                  {value, id})
            .numRowsAffected();
    });
    finishDetached(&m_notifier, std::move(pending), User::table().name);
}

void AppDatabase::updateUserTimeDate(const User &user)
{
    const int index = User::table().indexOf(QString::fromLatin1("time_date"));
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_clock.nowMs());
    updateUserColumn(user, QString::fromLatin1("time_date"), User::table().columns[index].toSql(now));
}

void AppDatabase::updateUserState(const User &user)
{
    updateUserColumn(user, QString::fromLatin1("is_logged_in"), 0);
}

std::unique_ptr<WatchedQuery<RecentlyViewed>> AppDatabase::watchRecent(qint64 userId, bool issues)
{
    // A NULL item type is in neither list.
    const QString where = QString::fromLatin1("\"user_i_d\" = ? AND \"item_type\" %1 IN (?, ?)")
                              .arg(issues ? QString() : QString::fromLatin1("NOT"));
    return std::make_unique<WatchedQuery<RecentlyViewed>>(
        &m_notifier, QStringList{RecentlyViewed::table().name}, [this, where, userId] {
            return selectRows<RecentlyViewed>(where, {userId, QString::fromLatin1("issue"), QString::fromLatin1("support")},
                                              QString::fromLatin1("ORDER BY \"current_click_times_stamp\" DESC"));
        });
}

std::unique_ptr<WatchedQuery<RecentlyViewed>> AppDatabase::getAllRecentIssues(qint64 userId)
{
    return watchRecent(userId, true);
}

std::unique_ptr<WatchedQuery<RecentlyViewed>> AppDatabase::getAllRecentItems(qint64 userId)
{
    return watchRecent(userId, false);
}

QCoro::Task<qint64> AppDatabase::insertRecentItems(RecentlyViewed item)
{
    return write<qint64>(RecentlyViewed::table().name, [values = item.values()](DatabaseSession &session) {
        return RowStatements::upsert(session, RecentlyViewed::table(), values);
    });
}

QCoro::Task<QList<RecentProjects>> AppDatabase::getRecentProjects(qint64 userId)
{
    return selectRows<RecentProjects>(QString::fromLatin1("\"user_i_d\" = ?"), QVariantList() << userId,
                                                  QString::fromLatin1("ORDER BY \"current_click_times_stamp\" DESC LIMIT 5"));
}

QCoro::Task<qint64> AppDatabase::insertRecentProjects(RecentProjects project)
{
    return write<qint64>(RecentProjects::table().name,
                                     [values = project.values()](DatabaseSession &session) {
                                         return RowStatements::insert(session, RecentProjects::table(), values);
                                     });
}

QCoro::Task<bool> AppDatabase::updateRecentProjects(RecentProjects project)
{
    return write<bool>(RecentProjects::table().name, [values = project.values()](DatabaseSession &session) {
        return RowStatements::replace(session, RecentProjects::table(), values);
    });
}

QCoro::Task<bool> AppDatabase::updateFavoriteFilter(FavoriteFilters filter)
{
    return write<bool>(FavoriteFilters::table().name, [values = filter.values()](DatabaseSession &session) {
        return RowStatements::replace(session, FavoriteFilters::table(), values);
    });
}

QCoro::Task<qint64> AppDatabase::insertHomePageItem(HomePageItem item)
{
    return write<qint64>(HomePageItem::table().name, [values = item.values()](DatabaseSession &session) {
        return RowStatements::upsert(session, HomePageItem::table(), values);
    });
}

QCoro::Task<QList<ClientCertificate>> AppDatabase::getAllCertificates()
{
    return selectRows<ClientCertificate>(QString(), QVariantList(), QString::fromLatin1("ORDER BY \"id\""));
}

QCoro::Task<qint64> AppDatabase::insertClientCertificate(ClientCertificate certificate)
{
    return write<qint64>(ClientCertificate::table().name,
                                     [values = certificate.values()](DatabaseSession &session) {
                                         return RowStatements::insert(session, ClientCertificate::table(), values);
                                     });
}

QCoro::Task<bool> AppDatabase::updateClientCertificate(ClientCertificate certificate)
{
    return write<bool>(ClientCertificate::table().name,
                                   [values = certificate.values()](DatabaseSession &session) {
                                       return RowStatements::replace(session, ClientCertificate::table(), values);
                                   });
}

QCoro::Task<int> AppDatabase::deleteClientCertificate(ClientCertificate certificate)
{
    const QVariant id = rowIdOrNull(certificate.id);
    return write<int>(ClientCertificate::table().name, [id](DatabaseSession &session) {
        return RowStatements::remove(session, ClientCertificate::table(), QString::fromLatin1("\"id\" IS ?"), {id});
    });
}
