#pragma once

/// Where a preference's key lives.
enum class PreferenceScope {
    Global,      ///< the key itself
    Account,     ///< the active account's base URL, "_", its user name, "_", the key
    AccountItem, ///< the same with an item's text (a board id, a project key) and "_" before the key
};

/// One stored setting: its key, what it reads as while it has never been
/// written, and its scope. The value type picks how it is stored: bool,
/// qint64, QString and QStringList as themselves, a boost::json::value as its
/// JSON text.
template<typename T>
struct Preference
{
    const char *key;
    T defaultValue;
    PreferenceScope scope = PreferenceScope::Global;
};
