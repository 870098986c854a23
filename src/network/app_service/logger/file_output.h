#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class KeyValueStore;

/// Where and when the log file is written; the app gives its documents
/// folder and display name, tests a fixed clock. An empty member keeps its
/// default: the system time, no folder, the application's name.
struct LogFileSettings
{
    std::function<QDateTime()> now;
    /// The app's documents folder; while it gives the empty text nothing is written.
    std::function<QString()> documentsDirectory;
    std::function<QString()> appName;
    /// Keeps the file's start time; without it nothing is written.
    std::shared_ptr<KeyValueStore> store;
};

/// Appends records to "<AppName>_logs.txt" and empties the file when it was
/// started 24 hours or more ago. Write failures are swallowed: logging never
/// affects the request that was logged.
class FileOutput
{
public:
    explicit FileOutput(LogFileSettings settings = {});

    const LogFileSettings &settings() const { return m_settings; }

    /// The log file's path, or the empty text while no folder is known.
    QString logFilePath() const;
    /// False while no folder is known: a record given now would be dropped.
    bool writes() const;
    void output(const QString &record) const;

    /// "yyyy-MM-dd HH:mm:ss.mmm", the form of the stored start time.
    static QString creationTimeText(const QDateTime &time);
    static const QString &creationTimeKey();

private:
    LogFileSettings m_settings;
};
