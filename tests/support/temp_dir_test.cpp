#include "temp_dir_test.h"

#include <QDir>
#include <QSettings>

namespace testing_support {

void TempDirTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    m_savedHome = qgetenv("HOME");
    m_savedData = qgetenv("XDG_DATA_HOME");
    m_savedConfig = qgetenv("XDG_CONFIG_HOME");
    m_savedCache = qgetenv("XDG_CACHE_HOME");
    for (const char *sub : {"home", "data", "config", "cache", "home/Documents"})
        QDir().mkpath(path(QString::fromLatin1(sub)));
    qputenv("HOME", path(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toUtf8());
    // QSettings caches the config folder of the first use; point the format the
    // settings store uses (INI) at ours.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path(QStringLiteral("config")));
}

void TempDirTest::TearDown()
{
    qputenv("HOME", m_savedHome);
    qputenv("XDG_DATA_HOME", m_savedData);
    qputenv("XDG_CONFIG_HOME", m_savedConfig);
    qputenv("XDG_CACHE_HOME", m_savedCache);
}

QString TempDirTest::path(const QString &relative) const
{
    return dir.filePath(relative);
}

} // namespace testing_support
