/*
 * Redirects the home and XDG folders into a temporary folder for one test and puts the variables
 * back afterwards. pointHomeInto() returns the earlier values, which the fixture keeps from set-up
 * until tear-down.
 */
#include "temp_dir_test.h"

#include <QDir>
#include <QSettings>

namespace testing_support {

SavedHome pointHomeInto(const QTemporaryDir &dir)
{
    // Read before the first qputenv() below, or restore() would put back the temporary paths.
    const SavedHome saved{qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_CACHE_HOME")};
    const auto path = [&dir](const char *sub) { return dir.filePath(QString::fromLatin1(sub)); };
    // mkpath() also creates missing parents and succeeds when the folder already exists.
    for (const char *sub : {"home", "data", "config", "cache", "home/Documents"})
        QDir().mkpath(path(sub));
    qputenv("HOME", path("home").toUtf8());
    qputenv("XDG_DATA_HOME", path("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
    qputenv("XDG_CACHE_HOME", path("cache").toUtf8());
    // QSettings caches the config folder of the first use; point the format the
    // settings store uses (INI) at ours.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path("config"));
    return saved;
}

void SavedHome::restore() const
{
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", data);
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_CACHE_HOME", cache);
}

void TempDirTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    m_saved = pointHomeInto(dir);
}

void TempDirTest::TearDown()
{
    m_saved.restore();
}

QString TempDirTest::path(const QString &relative) const
{
    return dir.filePath(relative);
}

} // namespace testing_support
