/*
 * Gives each database test its own file, secret store and clock, and opens the app's database only
 * when database() is first called. Tests drive the app through database() and check the result
 * from outside with sql(), columnsOf(), fileVersion() and fileBytes(). closeDatabase() drops the
 * app's connection in between; a later database() call reopens the same file with the same secrets
 * and clock.
 */
#pragma once

#include "local_data/sqlite/app_database.h"
#include "support/manual_clock.h"
#include "support/memory_secure_store.h"
#include "support/temp_dir_test.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

/// A database file in a fresh temporary folder, with secrets in memory.
class DatabaseFixture : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        // The base class runs first because path() is resolved inside the folder it sets up.
        TempDirTest::SetUp();
        file = path(QStringLiteral("data/pelmora_db.sqlite"));
    }

    void TearDown() override
    {
        // The connection goes before the base class tears down, so the file is not held open at
        // that point.
        db.reset();
        TempDirTest::TearDown();
    }

    // A returned reference is valid only until closeDatabase(), which destroys the object; call
    // this again instead of keeping it.
    AppDatabase &database()
    {
        if (!db)
            db = std::make_unique<AppDatabase>(AppDatabase::openDatabase(file, secrets), clock);
        return *db;
    }

    /// Closes the app's connection, so that the file can be inspected or reopened.
    void closeDatabase() { db.reset(); }

    /// Runs statements on the file through a connection of the test's own.
    QList<QVariantList> sql(const QString &statement, const QVariantList &binds = {})
    {
        // Qt replaces an existing connection when a name is reused, so each call takes a fresh
        // one.
        const QString name = QUuid::createUuid().toString();
        QList<QVariantList> rows;
        {
            // The inner scope destroys the query and the connection handle before removeDatabase,
            // which Qt requires to be called with neither still in use.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            raw.setDatabaseName(file);
            EXPECT_TRUE(raw.open());
            QSqlQuery query(raw);
            EXPECT_TRUE(query.prepare(statement)) << statement.toStdString();
            for (const QVariant &bind : binds)
                query.addBindValue(bind);
            EXPECT_TRUE(query.exec()) << statement.toStdString();
            while (query.next()) {
                QVariantList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row << query.value(i);
                rows << row;
            }
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }

    QStringList columnsOf(const QString &table)
    {
        QStringList names;
        // Column 1 of a table_info row is the column's name; column 0 is its position.
        for (const QVariantList &row : sql(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            names << row[1].toString();
        return names;
    }

    // value(0) yields a default when the list is empty, so a failed read gives 0 here, beside the
    // failures sql() records.
    int fileVersion() { return sql(QStringLiteral("PRAGMA user_version")).value(0).value(0).toInt(); }

    /// The bytes of the file and of any journal beside it.
    QByteArray fileBytes()
    {
        QByteArray bytes;
        for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
            // A file that cannot be opened adds nothing, so an empty result does not prove that a
            // text is absent.
            QFile f(file + suffix);
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll();
        }
        return bytes;
    }

    QString file;
    // Held by the fixture and not only by the database, so the entries survive a close and reopen.
    std::shared_ptr<MemorySecureStore> secrets = std::make_shared<MemorySecureStore>();
    ManualClock clock{1'700'000'000'000};
    std::unique_ptr<AppDatabase> db;
};
