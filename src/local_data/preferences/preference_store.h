#pragma once

#include "local_data/preferences/preference.h"
#include "local_data/records/user.h"

#include <boost/json/value.hpp>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <type_traits>

class KeyValueStore;

/// The one typed path between preference descriptors and the key-value store:
/// builds each key from its scope and the account active at that moment, and
/// reads and writes the value as the descriptor's type. Failures are
/// PreferenceError (a value of another kind, JSON that does not decode, no
/// account) or the store's StoreError.
class PreferenceStore
{
public:
    using CurrentUser = std::function<std::optional<User>()>;

    /// What a per-account key is built with while no account is active.
    enum class WithoutAccount {
        Fail,       ///< PreferenceError (NoAccount)
        NullPrefix, ///< "null" in place of both the base URL and the user name
    };

    /// `store` outlives the object.
    PreferenceStore(KeyValueStore &store, CurrentUser currentUser);

    bool hasAccount() const;

    /// Removes every key of the account's prefix. Keys that belong to one of
    /// `others` (whose prefix extends this one, a user "ann_b" beside "ann")
    /// are kept, and nothing goes while another account has the same prefix.
    void removeAccountKeys(const User &account, const QList<User> &others);

    template<typename T>
    QString keyOf(const Preference<T> &preference, const QString &item = {},
                  WithoutAccount without = WithoutAccount::Fail) const
    {
        return buildKey(preference.key, preference.scope, item, without);
    }

    /// The stored value, nothing when the key was never written.
    template<typename T>
    std::optional<T> find(const Preference<T> &preference, const QString &item = {},
                          WithoutAccount without = WithoutAccount::Fail) const
    {
        const QString key = keyOf(preference, item, without);
        if constexpr (std::is_same_v<T, bool>)
            return readBool(key);
        else if constexpr (std::is_same_v<T, qint64>)
            return readInt(key);
        else if constexpr (std::is_same_v<T, QString>)
            return readText(key);
        else if constexpr (std::is_same_v<T, QStringList>)
            return readList(key);
        else
            return readJson(key);
    }

    /// The stored value, or the descriptor's default.
    template<typename T>
    T get(const Preference<T> &preference, const QString &item = {}) const
    {
        return find(preference, item).value_or(preference.defaultValue);
    }

    template<typename T>
    void set(const Preference<T> &preference, const T &value, const QString &item = {},
             WithoutAccount without = WithoutAccount::Fail)
    {
        writeTyped(keyOf(preference, item, without), value);
    }

    /// Writes a per-account value of `account`, whichever account is active:
    /// for work that started under an account and ends after a switch.
    template<typename T>
    void setFor(const User &account, const Preference<T> &preference, const T &value)
    {
        writeTyped(accountKey(account, preference.key), value);
    }

private:
    template<typename T>
    void writeTyped(const QString &key, const T &value)
    {
        if constexpr (std::is_same_v<T, boost::json::value>)
            writeJson(key, value);
        else
            write(key, QVariant::fromValue(value));
    }
    static QString accountKey(const User &account, const char *name);
    QString buildKey(const char *name, PreferenceScope scope, const QString &item, WithoutAccount without) const;
    std::optional<QVariant> stored(const QString &key) const;
    std::optional<bool> readBool(const QString &key) const;
    std::optional<qint64> readInt(const QString &key) const;
    std::optional<QString> readText(const QString &key) const;
    std::optional<QStringList> readList(const QString &key) const;
    std::optional<boost::json::value> readJson(const QString &key) const;
    void write(const QString &key, const QVariant &value);
    void writeJson(const QString &key, const boost::json::value &value);

    KeyValueStore &m_store;
    CurrentUser m_currentUser;
};
