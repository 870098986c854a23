#pragma once

#include "local_data/records/client_certificate.h"
#include "local_data/sqlite/database_worker.h"
#include "local_data/records/favorite_filters.h"
#include "local_data/records/home_page_item.h"
#include "local_data/records/recent_projects.h"
#include "local_data/records/recently_viewed.h"
#include "local_data/sqlite/table_notifier.h"
#include "local_data/records/user.h"
#include "local_data/sqlite/watched_query.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

class Clock;
class SecureStore;

/// The app's SQLite database "pelmora_db.sqlite". Statements run on a worker
/// thread one after another in the order they were issued; every operation
/// answers asynchronously on the caller's (UI) thread and fails with
/// DatabaseError. Secrets (account credentials, Tempo tokens, certificate
/// passwords) go to the secure store and never into the file.
class AppDatabase : public QObject
{
    Q_OBJECT
public:
    /// A connection to one file, shared by every database object over it.
    using Handle = std::shared_ptr<DatabaseWorker>;

    /// The app's file in the platform's folder for app data, its secrets in
    /// `secrets`. Nothing is opened until the first statement; a second call
    /// while the first handle lives answers the same connection (and keeps the
    /// store that connection was opened with).
    static Handle openDatabase(std::shared_ptr<SecureStore> secrets);
    /// The same for a file of the caller's choosing.
    static Handle openDatabase(const QString &path, std::shared_ptr<SecureStore> secrets);

    /// `clock` stamps the account's last use; it outlives the object.
    AppDatabase(Handle handle, const Clock &clock, QObject *parent = nullptr);

    /// Lets go of the file: the answers still to come are delivered now,
    /// with their value or the closed file's error, and every later call
    /// fails. Its owner calls it while what those answers reach still lives.
    void close();
    ~AppDatabase() override;

    // Accounts.
    QCoro::Task<int> getUsersCount();
    /// Fails with NotFound when no row has the id.
    QCoro::Task<User> getUser(qint64 userId);
    /// Answers the new "user_id".
    QCoro::Task<qint64> insertUser(User user);
    /// Exact, case-sensitive comparison of both texts.
    QCoro::Task<bool> checkUser(QString baseUrl, QString username);
    /// The id of the oldest account row of that site and user name, if any.
    QCoro::Task<std::optional<qint64>> getUserId(QString baseUrl, QString username);
    QCoro::Task<int> deleteUser(User user);
    /// Deletes, in one transaction, every row the account owns in the other
    /// tables (recent items and projects, favourite filters, the home page,
    /// settings, saved boards, dashboards, filters, issues, queues, projects,
    /// create choices); answers the number of rows deleted.
    QCoro::Task<int> deleteUserData(qint64 userId);
    QCoro::Task<int> deleteUserWithUsername(QString baseUrl, QString username);
    /// Deletes every account with the account id; an empty id matches none.
    QCoro::Task<int> deleteUsersWithAccountId(QString accountId);
    /// Every account, display name descending, rows without a name last.
    std::unique_ptr<WatchedQuery<User>> getAllUsers();
    /// Writes every column of the row with the user's id; answers whether one changed.
    QCoro::Task<bool> updateUser(User user);
    /// Stamps "time_date" with the current time; issued at once, not awaited.
    /// Throws DatabaseError (InvalidCall) for a user without id.
    void updateUserTimeDate(const User &user);
    /// Sets "is_logged_in" to false; issued at once, not awaited.
    void updateUserState(const User &user);

    // Recent items, recent projects, favourite filters; all kept per account.
    std::unique_ptr<WatchedQuery<RecentlyViewed>> getAllRecentIssues(qint64 userId);
    std::unique_ptr<WatchedQuery<RecentlyViewed>> getAllRecentItems(qint64 userId);
    QCoro::Task<qint64> insertRecentItems(RecentlyViewed item);
    /// The five most recently opened projects of the account, newest first.
    QCoro::Task<QList<RecentProjects>> getRecentProjects(qint64 userId);
    /// Fails with Sql when the account already has a row for the project URL.
    QCoro::Task<qint64> insertRecentProjects(RecentProjects project);
    QCoro::Task<bool> updateRecentProjects(RecentProjects project);
    QCoro::Task<bool> updateFavoriteFilter(FavoriteFilters filter);

    // Home page.
    QCoro::Task<qint64> insertHomePageItem(HomePageItem item);

    // Client certificates, in table order.
    QCoro::Task<QList<ClientCertificate>> getAllCertificates();
    QCoro::Task<qint64> insertClientCertificate(ClientCertificate certificate);
    QCoro::Task<bool> updateClientCertificate(ClientCertificate certificate);
    QCoro::Task<int> deleteClientCertificate(ClientCertificate certificate);

private:
    template<typename Row>
    QCoro::Task<QList<Row>> selectRows(QString where, QVariantList binds, QString orderAndLimit = {});
    template<typename T>
    QCoro::Task<T> read(std::function<T(DatabaseSession &)> job);
    template<typename T>
    QCoro::Task<T> write(QString table, std::function<T(DatabaseSession &)> job);
    std::unique_ptr<WatchedQuery<RecentlyViewed>> watchRecent(qint64 userId, bool issues);
    void updateUserColumn(const User &user, const QString &column, QVariant value);

    DatabaseWorker &worker();

    Handle m_worker;
    const Clock &m_clock;
    TableNotifier m_notifier;
};
