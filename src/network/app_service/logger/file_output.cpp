#include "network/app_service/logger/file_output.h"

#include "local_data/preferences/key_value_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
LogFileSettings defaults()
{
    return LogFileSettings{
        [] { return QDateTime::currentDateTime(); },
        [] { return QString(); },
        [] { return QCoreApplication::applicationName(); },
        nullptr,
    };
}

LogFileSettings &current()
{
    static LogFileSettings settings = defaults();
    return settings;
}

QDateTime parseCreationTime(const QString &text)
{
    // Also reads texts with microseconds, as other writers of the key produce.
    QString trimmed = text;
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    if (point >= 0)
        trimmed = trimmed.left(point + 4);
    return QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}
} // namespace

void FileOutput::configure(LogFileSettings settings)
{
    LogFileSettings merged = defaults();
    if (settings.now)
        merged.now = std::move(settings.now);
    if (settings.documentsDirectory)
        merged.documentsDirectory = std::move(settings.documentsDirectory);
    if (settings.appName)
        merged.appName = std::move(settings.appName);
    merged.store = std::move(settings.store);
    current() = std::move(merged);
}

const LogFileSettings &FileOutput::settings()
{
    return current();
}

const QString &FileOutput::creationTimeKey()
{
    static const QString key = QStringLiteral("logFileCreationTime");
    return key;
}

QString FileOutput::creationTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString FileOutput::logFilePath()
{
    const QString folder = current().documentsDirectory();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(current().appName() + QStringLiteral("_logs.txt"));
}

void FileOutput::output(const QString &record) const
{
    try {
        const QDateTime now = current().now();
        const QString path = logFilePath();
        if (path.isEmpty())
            return;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!current().store)
            return;
        KeyValueStore &store = *current().store;
        bool empty = false;
        if (const auto stored = store.value(creationTimeKey())) {
            const QDateTime started = parseCreationTime(stored->toString());
            // An unreadable start time counts as old: the file starts afresh.
            const qint64 hours = started.isValid() ? started.msecsTo(now) / 3'600'000 : 24;
            if (hours > 23) {
                store.setValue(creationTimeKey(), creationTimeText(now));
                empty = true;
            }
        } else {
            store.setValue(creationTimeKey(), creationTimeText(now));
        }
        QFile file(path);
        if (!file.open(empty ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append))
            return;
        file.write((record + QStringLiteral("\n\n")).toUtf8());
    } catch (const StoreError &) {
        // The preference store is unreachable: the record is dropped.
    }
}
