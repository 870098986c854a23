#include "local_data/preferences/key_value_store.h"

#include <QCoreApplication>
#include <QSettings>

SettingsKeyValueStore::SettingsKeyValueStore() = default;

SettingsKeyValueStore::~SettingsKeyValueStore() = default;

// A QSettings made for each value checked its file on disk and the time zone
// again: most of a value's read.
QSettings &SettingsKeyValueStore::file() const
{
    if (!m_file)
        m_file = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QCoreApplication::organizationName(), QCoreApplication::applicationName());
    return *m_file;
}

// QSettings keeps its first error: the file is opened anew at the next use, so
// that one failure fails only its own call.
void SettingsKeyValueStore::failWith(const char *what) const
{
    m_file.reset();
    throw StoreError(what);
}

std::optional<QVariant> SettingsKeyValueStore::value(const QString &key) const
{
    const QMutexLocker locked(&m_lock);
    const QSettings &file = this->file();
    if (file.status() != QSettings::NoError)
        failWith("the settings file cannot be read");
    if (!file.contains(key))
        return std::nullopt;
    return file.value(key);
}

void SettingsKeyValueStore::setValue(const QString &key, const QVariant &value)
{
    const QMutexLocker locked(&m_lock);
    QSettings &file = this->file();
    file.setValue(key, value);
    file.sync();
    if (file.status() != QSettings::NoError)
        failWith("the settings file cannot be written");
}

void SettingsKeyValueStore::remove(const QString &key)
{
    const QMutexLocker locked(&m_lock);
    QSettings &file = this->file();
    file.remove(key);
    file.sync();
}

QStringList SettingsKeyValueStore::keysStartingWith(const QString &prefix) const
{
    const QMutexLocker locked(&m_lock);
    const QSettings &file = this->file();
    if (file.status() != QSettings::NoError)
        failWith("the settings file cannot be read");
    QString spelt;
    for (const QChar c : prefix)
        if (c != QLatin1Char('/') || (!spelt.isEmpty() && !spelt.endsWith(QLatin1Char('/'))))
            spelt += c;
    QStringList matching;
    for (const QString &key : file.allKeys())
        if (key.startsWith(spelt))
            matching << key;
    return matching;
}
