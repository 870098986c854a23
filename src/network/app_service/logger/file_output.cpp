/*
 * Appends log records to one text file and starts it afresh once a day has passed. The start time
 * lives in the preference store rather than in the file, so output() consults the store first and
 * then chooses between truncating and appending. Folder, name and clock are asked for through
 * functions on each use, so a folder that becomes known later is picked up.
 */
#include "network/app_service/logger/file_output.h"

#include "local_data/preferences/key_value_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
QDateTime parseCreationTime(const QString &text)
{
    // Also reads texts with microseconds, as other writers of the key produce.
    QString trimmed = text;
    // Keeps the point and three digits, which is what "zzz" reads: "03:04:05.678901" becomes
    // "03:04:05.678".
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    if (point >= 0)
        trimmed = trimmed.left(point + 4);
    return QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}
} // namespace

FileOutput::FileOutput(LogFileSettings settings) : m_settings(std::move(settings))
{
    // Calling an empty std::function throws, so each gap is filled here and the other methods call
    // these without a check.
    if (!m_settings.now)
        m_settings.now = [] { return QDateTime::currentDateTime(); };
    if (!m_settings.documentsDirectory)
        m_settings.documentsDirectory = [] { return QString(); };
    if (!m_settings.appName)
        m_settings.appName = [] { return QCoreApplication::applicationName(); };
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

QString FileOutput::logFilePath() const
{
    const QString folder = m_settings.documentsDirectory();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(m_settings.appName() + QStringLiteral("_logs.txt"));
}

bool FileOutput::writes() const
{
    return !m_settings.documentsDirectory().isEmpty();
}

void FileOutput::output(const QString &record) const
{
    try {
        const QDateTime now = m_settings.now();
        const QString path = logFilePath();
        if (path.isEmpty())
            return;
        // Opening a QFile does not create missing folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!m_settings.store)
            return;
        KeyValueStore &store = *m_settings.store;
        bool empty = false;
        if (const auto stored = store.value(creationTimeKey())) {
            const QDateTime started = parseCreationTime(stored->toString());
            // An unreadable start time counts as old: the file starts afresh.
            const qint64 hours = started.isValid() ? started.msecsTo(now) / 3'600'000 : 24;
            // Whole hours are compared: 23 h 59 min divides down to 23 and the file goes on, while
            // exactly 24 h empties it.
            if (hours > 23) {
                store.setValue(creationTimeKey(), creationTimeText(now));
                empty = true;
            }
        } else {
            // The first record without a stored time starts the period but does not empty a file
            // that already exists.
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
