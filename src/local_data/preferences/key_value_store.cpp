#include "local_data/preferences/key_value_store.h"

#include <QCoreApplication>
#include <QSettings>

namespace {
QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}
} // namespace

std::optional<QVariant> SettingsKeyValueStore::value(const QString &key) const
{
    const QSettings file = settings();
    if (file.status() != QSettings::NoError)
        throw StoreError("the settings file cannot be read");
    if (!file.contains(key))
        return std::nullopt;
    return file.value(key);
}

void SettingsKeyValueStore::setValue(const QString &key, const QVariant &value)
{
    QSettings file = settings();
    file.setValue(key, value);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw StoreError("the settings file cannot be written");
}

void SettingsKeyValueStore::remove(const QString &key)
{
    QSettings file = settings();
    file.remove(key);
    file.sync();
}

QStringList SettingsKeyValueStore::keysStartingWith(const QString &prefix) const
{
    const QSettings file = settings();
    if (file.status() != QSettings::NoError)
        throw StoreError("the settings file cannot be read");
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
