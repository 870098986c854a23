/*
 * Turns typed preference requests into prefixed text keys and checks the values that come back
 * from the key-value store. A request first gets its key from buildKey, which asks for the current
 * user at that moment; a reader then fetches the value through `stored` and tests its type. The
 * readers share one contract: nothing for a key that was never written, a PreferenceError for a
 * value of another kind. JSON travels as plain text, so readJson builds on readText and writeJson
 * on write.
 */
#include "local_data/preferences/preference_store.h"

#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/preference_error.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace {
[[noreturn]] void fail(PreferenceError::Kind kind, const QString &key, const char *what)
{
    throw PreferenceError(kind, QStringLiteral("preference \"%1\": %2").arg(key, QLatin1String(what)));
}

// The account prefix: base URL, "_", user name, "_"; a missing part reads "null".
QString prefix(const std::optional<User> &user)
{
    const auto part = [](const std::optional<QString> &text) { return text.value_or(QStringLiteral("null")); };
    return user ? part(user->baseUrl) + QLatin1Char('_') + part(user->username) + QLatin1Char('_')
                : QStringLiteral("null_null_");
}
} // namespace

PreferenceStore::PreferenceStore(KeyValueStore &store, CurrentUser currentUser)
    : m_store(store)
    , m_currentUser(std::move(currentUser))
{
}

bool PreferenceStore::hasAccount() const
{
    return m_currentUser && m_currentUser().has_value();
}

// `others` must not contain the account itself: an equal prefix ends the method before anything is
// removed.
void PreferenceStore::removeAccountKeys(const User &account, const QList<User> &others)
{
    const QString own = prefix(account);
    QStringList kept;
    for (const User &other : others) {
        const QString theirs = prefix(other);
        if (theirs == own)
            return;
        // The prefix "site_ann_" also matches "site_ann_b_theme" of user "ann_b", so the keys
        // under the longer prefix are collected before any removal. An item key of "ann" whose
        // item begins with "b_" is spared as well.
        if (theirs.startsWith(own))
            kept << m_store.keysStartingWith(theirs);
    }
    for (const QString &key : m_store.keysStartingWith(own))
        if (!kept.contains(key))
            m_store.remove(key);
}

QString PreferenceStore::buildKey(const char *name, PreferenceScope scope, const QString &item,
                                  WithoutAccount without) const
{
    const QString key = QString::fromLatin1(name);
    // Global keys return before the user is asked for, so they work with no account.
    if (scope == PreferenceScope::Global)
        return key;
    const std::optional<User> user = m_currentUser ? m_currentUser() : std::nullopt;
    if (!user && without == WithoutAccount::Fail)
        fail(PreferenceError::Kind::NoAccount, key, "no account is signed in");
    // With base URL "site", user "ann", item "12" and name "sprint", an AccountItem key is
    // "site_ann_12_sprint"; an Account key ignores the item and is "site_ann_sprint".
    const QString scoped = scope == PreferenceScope::AccountItem ? item + QLatin1Char('_') + key : key;
    return prefix(user) + scoped;
}

// Matches what buildKey gives for an Account key. It sees neither scope nor item, so it suits only
// descriptors of that scope.
QString PreferenceStore::accountKey(const User &account, const char *name)
{
    return prefix(account) + QString::fromLatin1(name);
}

std::optional<QVariant> PreferenceStore::stored(const QString &key) const
{
    return m_store.value(key);
}

// QSettings gives back text for every value of a file loaded from disk, and
// typed values for those written in this run; both forms are accepted.
std::optional<bool> PreferenceStore::readBool(const QString &key) const
{
    const auto value = stored(key);
    if (!value)
        return std::nullopt;
    if (value->typeId() == QMetaType::Bool)
        return value->toBool();
    // Only these two lowercase spellings count; "1" or "TRUE" ends in the type error.
    if (value->typeId() == QMetaType::QString && (*value == QLatin1String("true") || *value == QLatin1String("false")))
        return *value == QLatin1String("true");
    fail(PreferenceError::Kind::Type, key, "not a boolean");
}

std::optional<qint64> PreferenceStore::readInt(const QString &key) const
{
    const auto value = stored(key);
    if (!value)
        return std::nullopt;
    switch (value->typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value->toLongLong();
    case QMetaType::QString: {
        bool ok = false;
        // "42" gives 42, while "4.5" or a number beyond 64 bits clears `ok` and ends in the type
        // error.
        const qint64 number = value->toString().toLongLong(&ok);
        if (ok)
            return number;
        break;
    }
    default:
        break;
    }
    fail(PreferenceError::Kind::Type, key, "not an integer");
}

std::optional<QString> PreferenceStore::readText(const QString &key) const
{
    const auto value = stored(key);
    if (!value)
        return std::nullopt;
    if (value->typeId() != QMetaType::QString)
        fail(PreferenceError::Kind::Type, key, "not a text");
    return value->toString();
}

std::optional<QStringList> PreferenceStore::readList(const QString &key) const
{
    const auto value = stored(key);
    if (!value)
        return std::nullopt;
    // An INI file keeps an empty list as an invalid value and one text as a plain text.
    if (!value->isValid())
        return QStringList();
    if (value->typeId() == QMetaType::QStringList || value->typeId() == QMetaType::QString)
        return value->toStringList();
    fail(PreferenceError::Kind::Type, key, "not a list of texts");
}

std::optional<boost::json::value> PreferenceStore::readJson(const QString &key) const
{
    const auto text = readText(key);
    if (!text)
        return std::nullopt;
    boost::system::error_code error;
    // The error_code overload reports bad text without throwing, so the failure leaves as a Decode
    // error that names the key.
    boost::json::value value = boost::json::parse(text->toStdString(), error);
    if (error)
        fail(PreferenceError::Kind::Decode, key, "not valid JSON");
    return value;
}

void PreferenceStore::write(const QString &key, const QVariant &value)
{
    m_store.setValue(key, value);
}

void PreferenceStore::writeJson(const QString &key, const boost::json::value &value)
{
    write(key, QString::fromStdString(boost::json::serialize(value)));
}
