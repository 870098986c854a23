/*
 * Gives the application named, typed getters and setters over PreferenceStore, mostly as
 * coroutines, so a failure reaches the caller when the task is awaited. A getter takes the stored
 * value or falls back to a default, an empty optional or the brand configuration; a setter turns
 * its argument into the stored form and writes it under the key its getter reads. JSON entries are
 * decoded inside readOrFail, which gives shape errors the same exception type as the store's own.
 * The home-page selection is spread over seventeen keys, whose table and value list must agree
 * position by position.
 */
#include "local_data/preferences/shared_preference_wrapper.h"

#include "core/clock/clock.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/preference_error.h"
#include "local_data/preferences/preference_keys.h"
#include "local_data/sqlite/app_database.h"
#include "model/json_reader.h"
#include "model/json_writer.h"

#include <QLoggingCategory>

#include <array>
#include <variant>

// handOver reports a failed save here and nowhere else.
Q_LOGGING_CATEGORY(lcPreferences, "trelliq.preferences")

namespace json = boost::json;
namespace keys = preference_keys;
using Without = PreferenceStore::WithoutAccount;

namespace {
constexpr qint64 kMsPerHour = 3'600'000;
constexpr qint64 kMsPerDay = 86'400'000;

// A stored value of the wrong shape fails as a type error; the value stays.
template<typename Read>
auto readOrFail(const QString &key, Read read)
{
    try {
        return read();
    } catch (const model::ReadError &error) {
        // Adds the key to the reader's message, which knows only the JSON. Other exceptions pass
        // through unchanged.
        throw PreferenceError(PreferenceError::Kind::Type,
                              QStringLiteral("preference \"%1\": %2").arg(key, QString::fromUtf8(error.what())));
    }
}

// The seventeen home-page keys of the active account, in the order of the map
// that the reader answers, each with its entry name in that map.
using HomePagePreference = std::variant<Preference<QString>, Preference<qint64>, Preference<bool>>;
// The alternative held by `preference` fixes the stored type of the key; the value at the same
// index in homePageValues must hold that same type.
struct HomePageKey
{
    const char *entry;
    HomePagePreference preference;
};

// Without `absent` the default is an empty text, 0 or false, so the reader has a value to give for
// a key that was never written.
template<typename T>
HomePagePreference homePage(const char *key, T absent = {})
{
    return Preference<T>{key, absent, PreferenceScope::Account};
}

const std::array<HomePageKey, 17> &homePageKeys()
{
    // Built on the first call and shared from then on. Entry name and stored key may differ:
    // "title" in the map is kept under "titleHomePageSelection". Inserting or moving a row needs
    // the same change in homePageValues, and a new row also changes the 17 in both array types.
    static const std::array<HomePageKey, 17> table{{
        {"homePageSelection", homePage<QString>("homePageSelection", QStringLiteral("assignedToMe"))},
        {"title", homePage<QString>("titleHomePageSelection", QStringLiteral("assignedToMe"))},
        {"jql", homePage<QString>("jqlHomePageSelection",
                                  QStringLiteral("assignee = currentUser() order by created DESC"))},
        {"boardId", homePage<qint64>("boardId")},
        {"viewUrl", homePage<QString>("viewUrl")},
        {"showProjectQueues", homePage<bool>("showProjectQueues")},
        {"sprintSupportEnabled", homePage<bool>("isSprintSupportEnabled")},
        {"projectKey", homePage<QString>("projectKey")},
        {"queue", homePage<QString>("queueHomePageSelection")},
        {"projectTypeKey", homePage<QString>("projectTypeKey")},
        {"workspaceId", homePage<QString>("workspaceId")},
        {"schema", homePage<QString>("schema")},
        {"aql", homePage<QString>("aql")},
        {"showBackButton", homePage<bool>("showBackButton")},
        {"objecttype", homePage<QString>("objecttype")},
        {"projectId", homePage<qint64>("projectId")},
        {"projectInitialTab", homePage<qint64>("projectInitialTab")},
    }};
    return table;
}

// The value written for each home-page key, in the order of homePageKeys().
std::array<std::variant<QString, qint64, bool>, 17> homePageValues(const QString &kind, const HomePageSelectionValues &v)
{
    // Missing values are written as empty text, 0 or false instead of being skipped. A selection
    // with a board followed by one without therefore stores boardId 0, and the old board does not
    // linger beside the new selection. The queue and the initial tab take no value from `v`; they
    // are reset with each selection.
    const QString none;
    return {kind,
            v.title.value_or(none),
            v.jql.value_or(none),
            v.boardId.value_or(0),
            v.viewUrl.value_or(none),
            v.showProjectQueues.value_or(false),
            v.sprintSupportEnabled.value_or(false),
            v.projectKey.value_or(none),
            none,
            v.projectTypeKey.value_or(none),
            v.workspaceId.value_or(none),
            v.schema.value_or(none),
            v.aql.value_or(none),
            v.showBackButton.value_or(false),
            v.objecttype.value_or(none),
            v.projectId.value_or(0),
            qint64(0)};
}

// The three overloads let getHomePageSelection visit a preference of any of its types with one
// lambda; the type of the value picks the conversion.
json::value asJson(const QString &text)
{
    return model::JsonWriter::toValue(text);
}

json::value asJson(qint64 number)
{
    return number;
}

// Without this overload a bool would convert to qint64 and appear in the map as a number.
json::value asJson(bool flag)
{
    return flag;
}

json::value quickFiltersJson(const QList<stored::BoardQuickFilter> &filters)
{
    // BoardQuickFilter::fromJson marks what it reads as selected, so an unselected filter must not
    // be stored or it would come back selected. Of three filters with one selected, one is
    // written.
    QList<stored::BoardQuickFilter> selected;
    for (const stored::BoardQuickFilter &filter : filters)
        if (filter.isSelected)
            selected << filter;
    return model::JsonWriter::array(selected);
}

// The records whose JSON form is an array of texts under each key.
struct Messages
{
    QMap<QString, QStringList> byKey;

    static Messages fromJson(const json::value &value)
    {
        // One member that is not a list of texts makes the whole map unreadable; no partial result
        // is returned.
        const model::JsonReader r(value, "userMessages");
        Messages messages;
        for (const auto &member : r.object())
            messages.byKey.insert(model::JsonReader::toQString(member.key()), r.textList(member.key()));
        return messages;
    }
};
} // namespace

// m_store takes its copy of currentUser before `sources` is moved from. Members are initialised in
// the order of their declaration, so m_store has to stay declared ahead of m_sources.
SharedPreferenceWrapper::SharedPreferenceWrapper(KeyValueStore &store, const Clock &clock, PreferenceSources sources)
    : m_store(store, sources.currentUser)
    , m_clock(clock)
    , m_sources(std::move(sources))
{
}

// Saves without letting a StoreError reach the caller: it is logged with the key, not the value. A
// PreferenceError, such as a missing account, still gets through.
template<typename T>
void SharedPreferenceWrapper::handOver(const Preference<T> &preference, const T &value)
{
    try {
        m_store.set(preference, value);
    } catch (const StoreError &error) {
        qCWarning(lcPreferences) << "a preference could not be saved:" << preference.key << error.what();
    }
}

// Reads a stored JSON array as records, in order. A key never written gives the descriptor's
// default, which has to be an array too. A single element that does not decode fails the whole
// list.
template<typename Record>
QList<Record> SharedPreferenceWrapper::recordList(const Preference<json::value> &preference, const QString &item)
{
    const json::value value = m_store.get(preference, item);
    return readOrFail(m_store.keyOf(preference, item), [&] {
        QList<Record> records;
        // if_array answers null for any other JSON kind; throwing ReadError here lets readOrFail
        // report it like a bad element.
        const json::array *array = value.if_array();
        if (!array)
            throw model::ReadError("not a JSON array");
        for (const json::value &element : *array)
            records << Record::fromJson(element);
        return records;
    });
}

// Uses find and not get, so an entry that was never written stays distinct from one that is stored
// but does not decode: the first gives nothing, the second throws.
template<typename Record>
std::optional<Record> SharedPreferenceWrapper::record(const Preference<json::value> &preference, const QString &item)
{
    const auto value = m_store.find(preference, item);
    if (!value)
        return std::nullopt;
    return readOrFail(m_store.keyOf(preference, item), [&] { return std::optional<Record>(Record::fromJson(*value)); });
}

// Counts whole spans since the stored time; the division drops the remainder. With hours and 24
// units, 23 h 59 min counts as 23 and is false, and exactly 24 h is true. With days,
// `strictlyMore` and 1 unit, 47 h counts as 1 and is still false; it turns true at 48 h. A stored
// time ahead of the clock gives zero or a negative count, so the answer is false for these
// positive units.
bool SharedPreferenceWrapper::olderThan(const Preference<qint64> &since, qint64 spanMs, bool strictlyMore,
                                        qint64 units) const
{
    const qint64 elapsed = (m_clock.nowMs() - m_store.get(since)) / spanMs;
    return strictlyMore ? elapsed > units : elapsed >= units;
}

// The order of the tests decides: the first-run flag wins over the logged-in flag, and the
// accounts are counted only when both are false. No accounts means logged out; one is enough for
// MultiAccount.
QCoro::Task<LocalUserState> SharedPreferenceWrapper::getUserState()
{
    if (m_store.get(keys::isFirstTime))
        co_return LocalUserState::IsFirstTime;
    if (m_store.get(keys::isLoggedIn))
        co_return LocalUserState::IsLoggedIn;
    // A source that was not set and a source that returns null end in the same error.
    AppDatabase *database = m_sources.database ? m_sources.database() : nullptr;
    if (!database)
        throw PreferenceError(PreferenceError::Kind::NoAccount, QString::fromLatin1("no database to count accounts in"));
    auto pending = database->getUsersCount();
    const int count = co_await pending;
    co_return count < 1 ? LocalUserState::IsLoggedOut : LocalUserState::MultiAccount;
}

// Writes false, which ends the first run. The true it returns says only that the value was handed
// over; a failed save is in the log.
QCoro::Task<bool> SharedPreferenceWrapper::setIsFirstTime()
{
    handOver(keys::isFirstTime, false);
    co_return true;
}

QCoro::Task<bool> SharedPreferenceWrapper::setIsLoggedIn(bool value)
{
    handOver(keys::isLoggedIn, value);
    co_return true;
}

// Leaves the default out, so the caller can tell that no id was ever saved.
QCoro::Task<std::optional<qint64>> SharedPreferenceWrapper::getLastUserId()
{
    co_return m_store.find(keys::userAccountId);
}

QCoro::Task<bool> SharedPreferenceWrapper::setLastUserId(qint64 id)
{
    handOver(keys::userAccountId, id);
    co_return true;
}

// Three steps: the language the user saved, then the brand's default if it is not empty, then the
// built-in default. A saved value wins even when the brand changes later.
QCoro::Task<QString> SharedPreferenceWrapper::getLocale()
{
    if (const auto stored = m_store.find(keys::locale))
        co_return *stored;
    const auto brand = m_sources.brandConfig ? m_sources.brandConfig() : std::nullopt;
    co_return brand && !brand->defaultLanguage.isEmpty() ? brand->defaultLanguage : keys::locale.defaultValue;
}

QCoro::Task<> SharedPreferenceWrapper::setLocale(QString code)
{
    m_store.set(keys::locale, code);
    co_return;
}

QCoro::Task<ThemeType> SharedPreferenceWrapper::getThemeMode()
{
    // Only the exact text "dark" gives the dark theme; an unknown name reads as light and raises
    // no error.
    co_return m_store.get(keys::themeMode) == QLatin1String("dark") ? ThemeType::DarkMode : ThemeType::LightMode;
}

QCoro::Task<> SharedPreferenceWrapper::setThemeMode(ThemeType mode)
{
    m_store.set(keys::themeMode, QString::fromLatin1(mode == ThemeType::DarkMode ? "dark" : "light"));
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getRegistrationId()
{
    co_return m_store.get(keys::registrationId);
}

QCoro::Task<> SharedPreferenceWrapper::setRegistrationId(QString token)
{
    m_store.set(keys::registrationId, token);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getLastUpdateCheck()
{
    co_return m_store.get(keys::lastUpdateCheck);
}

QCoro::Task<> SharedPreferenceWrapper::setLastUpdateCheck(qint64 ms)
{
    m_store.set(keys::lastUpdateCheck, ms);
    co_return;
}

// True from exactly 24 hours on, not only after them.
QCoro::Task<bool> SharedPreferenceWrapper::isCheckForUpdateMoreThan24Hours()
{
    co_return olderThan(keys::lastUpdateCheck, kMsPerHour, false, 24);
}

QCoro::Task<std::optional<QString>> SharedPreferenceWrapper::getLastSavedAppVersion()
{
    co_return m_store.find(keys::lastSavedAppVersion);
}

QCoro::Task<> SharedPreferenceWrapper::setLastSavedAppVersion(QString version)
{
    m_store.set(keys::lastSavedAppVersion, version);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getTimezone()
{
    co_return m_store.get(keys::timezone);
}

QCoro::Task<> SharedPreferenceWrapper::setTimezone(QString id)
{
    m_store.set(keys::timezone, id);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getLastTimezoneCheck()
{
    co_return m_store.get(keys::timezoneLastCheck);
}

QCoro::Task<> SharedPreferenceWrapper::setLastTimezoneCheck(qint64 ms)
{
    m_store.set(keys::timezoneLastCheck, ms);
    co_return;
}

// Whole days are counted and one is not enough, so this turns true when two full days have passed.
QCoro::Task<bool> SharedPreferenceWrapper::isTimezoneMoreThan1Day()
{
    co_return olderThan(keys::timezoneLastCheck, kMsPerDay, true, 1);
}

// Falls back like getLocale, except that a brand configuration always decides: a bool has no empty
// state that could pass the choice on to the default.
QCoro::Task<bool> SharedPreferenceWrapper::getUseHumanDates()
{
    if (const auto stored = m_store.find(keys::useHumanDates))
        co_return *stored;
    const auto brand = m_sources.brandConfig ? m_sources.brandConfig() : std::nullopt;
    co_return brand ? brand->useHumanDates : keys::useHumanDates.defaultValue;
}

QCoro::Task<> SharedPreferenceWrapper::setUseHumanDates(bool value)
{
    m_store.set(keys::useHumanDates, value);
    co_return;
}

QCoro::Task<stored::MapKind> SharedPreferenceWrapper::getMapType()
{
    const qint64 position = m_store.get(keys::selectedMapType);
    // Checked before the cast, so a number outside the enum never becomes a MapKind. Positions 0
    // to 4 are accepted; 5 or -1 gives a Range error. Since positions are what is stored,
    // reordering the enum would change the meaning of values already saved.
    if (position < 0 || position > static_cast<qint64>(stored::MapKind::hybrid))
        throw PreferenceError(PreferenceError::Kind::Range,
                              QStringLiteral("preference \"%1\": no map kind at that position")
                                  .arg(QLatin1String(keys::selectedMapType.key)));
    co_return static_cast<stored::MapKind>(position);
}

QCoro::Task<> SharedPreferenceWrapper::setMapType(stored::MapKind kind)
{
    m_store.set(keys::selectedMapType, static_cast<qint64>(kind));
    co_return;
}

// Takes no argument and stores false; this method cannot set the flag back to true.
QCoro::Task<> SharedPreferenceWrapper::setIsMapDialogShown()
{
    m_store.set(keys::mapDialogShown, false);
    co_return;
}

QCoro::Task<std::vector<json::object>> SharedPreferenceWrapper::getLocationFields()
{
    const json::value value = m_store.get(keys::locationFields);
    co_return readOrFail(m_store.keyOf(keys::locationFields), [&] {
        const json::array *array = value.if_array();
        if (!array)
            throw model::ReadError("not a JSON array");
        std::vector<json::object> fields;
        // Each element must be a JSON object; the first that is not fails the read, and the fields
        // collected so far are dropped.
        for (const json::value &element : *array)
            fields.push_back(model::JsonReader(element, "locationFields").object());
        return fields;
    });
}

QCoro::Task<> SharedPreferenceWrapper::setLocationFields(std::vector<json::object> fields)
{
    // `set` deduces its type from the descriptor and from the value, so the array has to be
    // wrapped in a json::value of exactly the descriptor's type. An empty vector stores an empty
    // array.
    m_store.set(keys::locationFields, json::value(json::array(fields.begin(), fields.end())));
    co_return;
}

QCoro::Task<json::object> SharedPreferenceWrapper::getJpdConfigs()
{
    const json::value value = m_store.get(keys::jpdConfigs);
    // The lambda returns by value, so the object is copied out before the temporary reader is
    // gone.
    co_return readOrFail(m_store.keyOf(keys::jpdConfigs),
                         [&] { return model::JsonReader(value, "jpdConfigs").object(); });
}

QCoro::Task<> SharedPreferenceWrapper::setJpdConfigs(json::object configs)
{
    m_store.set(keys::jpdConfigs, json::value(std::move(configs)));
    co_return;
}

// Maps a conversation name, in the form conversationKey builds, to its texts. All conversations
// sit in one JSON entry, so changing one means reading and writing the whole map.
QCoro::Task<QMap<QString, QStringList>> SharedPreferenceWrapper::getMessages()
{
    const json::value value = m_store.get(keys::userMessages);
    co_return readOrFail(m_store.keyOf(keys::userMessages), [&] { return Messages::fromJson(value).byKey; });
}

// Replaces the stored map as a whole; a name absent from `messages` is gone afterwards.
QCoro::Task<> SharedPreferenceWrapper::setMessages(QMap<QString, QStringList> messages)
{
    model::JsonWriter writer(std::size_t(messages.size()));
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        writer.add(it.key().toStdString(), json::value(model::JsonWriter::array(it.value())));
    m_store.set(keys::userMessages, json::value(writer.take()));
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowAppearance()
{
    co_return m_store.get(keys::showAppearance);
}

// Stores false and can only switch the flag off. The onboarding-tip setters below work the same
// way, each on its own key.
QCoro::Task<> SharedPreferenceWrapper::setShowAppearance()
{
    m_store.set(keys::showAppearance, false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowLumeqOnboardingTips()
{
    co_return m_store.get(keys::showLumeqOnboardingTips);
}

QCoro::Task<> SharedPreferenceWrapper::setShowLumeqOnboardingTips()
{
    m_store.set(keys::showLumeqOnboardingTips, false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowWorkLogOnboardingTips()
{
    co_return m_store.get(keys::showWorkLogOnboardingTips);
}

QCoro::Task<> SharedPreferenceWrapper::setShowWorkLogOnboardingTips()
{
    m_store.set(keys::showWorkLogOnboardingTips, false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowTempoListViewOnboardingTips()
{
    co_return m_store.get(keys::showTempoListViewOnboardingTips);
}

QCoro::Task<> SharedPreferenceWrapper::setShowTempoListViewOnboardingTips()
{
    m_store.set(keys::showTempoListViewOnboardingTips, false);
    co_return;
}

QCoro::Task<> SharedPreferenceWrapper::setShowTokenLoginOnboardingTips()
{
    m_store.set(keys::showTokenLoginTips, false);
    co_return;
}

QCoro::Task<> SharedPreferenceWrapper::setShowCredentialsOnboardingTips()
{
    m_store.set(keys::showCredentialsTips, false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowIssueListOnboardingTips()
{
    co_return false;
}

// An unknown name falls back to roomy, where getMapType would throw for an unknown position.
QCoro::Task<stored::IssueListViewEnum> SharedPreferenceWrapper::getIssueListView()
{
    const QString stored = m_store.get(keys::issueListView);
    if (stored == QLatin1String("cozy"))
        co_return stored::IssueListViewEnum::cozy;
    if (stored == QLatin1String("compact"))
        co_return stored::IssueListViewEnum::compact;
    co_return stored::IssueListViewEnum::roomy;
}

QCoro::Task<> SharedPreferenceWrapper::setIssueListView(stored::IssueListViewEnum view)
{
    // Indexed by the enum's value, so the names must keep its order: compact is 2 and gives
    // "compact". A new density needs a name here and a branch in getIssueListView.
    const char *names[] = {"roomy", "cozy", "compact"};
    m_store.set(keys::issueListView, QString::fromLatin1(names[static_cast<int>(view)]));
    co_return;
}

QCoro::Task<QStringList> SharedPreferenceWrapper::getSelectedFields()
{
    co_return m_store.get(keys::selectedFields);
}

QCoro::Task<> SharedPreferenceWrapper::setSelectedFields(QStringList fieldIds)
{
    m_store.set(keys::selectedFields, fieldIds);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getLastTempoScreen()
{
    co_return m_store.get(keys::lastTempoScreen);
}

QCoro::Task<> SharedPreferenceWrapper::setLastTempoScreen(qint64 index)
{
    m_store.set(keys::lastTempoScreen, index);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getNotificationCount()
{
    co_return m_store.get(keys::notificationCount);
}

QCoro::Task<> SharedPreferenceWrapper::setNotificationCount(QString count)
{
    m_store.set(keys::notificationCount, count);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getRecentIssueType()
{
    co_return m_store.get(keys::lastSelectedIssueType);
}

// With no account the value is dropped quietly. Without the test, `set` would raise NoAccount for
// an account key.
QCoro::Task<> SharedPreferenceWrapper::setRecentIssueType(QString value)
{
    if (m_store.hasAccount())
        m_store.set(keys::lastSelectedIssueType, value);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getRecentProject()
{
    co_return m_store.get(keys::lastSelectedProject);
}

QCoro::Task<> SharedPreferenceWrapper::setRecentProject(QString value)
{
    if (m_store.hasAccount())
        m_store.set(keys::lastSelectedProject, value);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getRegistrationToPush()
{
    co_return m_store.get(keys::registrationToPush);
}

QCoro::Task<> SharedPreferenceWrapper::setRegistrationToPush(bool value)
{
    m_store.set(keys::registrationToPush, value);
    co_return;
}

// Takes the account as an argument, so the key does not depend on who is signed in when the call
// runs. It meets the key of setRegistrationToPush only while that descriptor has Account scope.
QCoro::Task<> SharedPreferenceWrapper::setRegistrationToPushOf(User account, bool value)
{
    m_store.setFor(account, keys::registrationToPush, value);
    co_return;
}

// `get` cannot be told to accept a missing account, so the default is applied by hand to the
// result of find.
QCoro::Task<bool> SharedPreferenceWrapper::getShakeToSendFeedback()
{
    // Read where it is written: the login screens show the switch before any account.
    co_return m_store.find(keys::shakeToSendFeedback, {}, Without::NullPrefix)
        .value_or(keys::shakeToSendFeedback.defaultValue);
}

// Must pass the same NullPrefix as the getter. With no account, both then work on the key that
// starts with "null_null_".
QCoro::Task<> SharedPreferenceWrapper::setShakeToSendFeedback(bool value)
{
    m_store.set(keys::shakeToSendFeedback, value, {}, Without::NullPrefix);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getDashboardViewMode()
{
    co_return m_store.get(keys::dashboardViewMode);
}

QCoro::Task<> SharedPreferenceWrapper::setDashboardViewMode(bool value)
{
    m_store.set(keys::dashboardViewMode, value);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getAccountForShowResolvedIsses()
{
    co_return m_store.get(keys::showResolvedIssues);
}

QCoro::Task<> SharedPreferenceWrapper::setAccountForShowResolvedIssues(bool value)
{
    // Without an account this fails like the other account keys; only a failed save is not reported.
    handOver(keys::showResolvedIssues, value);
    co_return;
}

QCoro::Task<> SharedPreferenceWrapper::setHomePageSelections(QString kind, HomePageSelectionValues values)
{
    // Without an account the first key fails, before anything is written.
    const auto written = homePageValues(kind, values);
    // The keys are saved one after another, not as a unit: a StoreError at index 5 leaves the
    // first five with their new values and the rest with their old ones.
    for (std::size_t i = 0; i < written.size(); ++i)
        std::visit(
            [this, &written, i](const auto &preference) {
                using T = std::decay_t<decltype(preference.defaultValue)>;
                // std::get needs the exact type: a row whose type differs from the value at its
                // index throws std::bad_variant_access at run time, and the compiler does not
                // catch it.
                m_store.set(preference, std::get<T>(written[i]));
            },
            homePageKeys()[i].preference);
    co_return;
}

// Puts the user name first, the reverse of the store's key prefix. "ann", "site" and "AB-1" give
// "ann_site_AB-1"; an empty issue key gives "ann_site_", the start shared by that account's
// conversations.
QString SharedPreferenceWrapper::conversationKey(const QString &username, const QString &baseUrl, const QString &issueKey)
{
    return username + QLatin1Char('_') + baseUrl + QLatin1Char('_') + issueKey;
}

// Clears the account's own keys first, then its conversations, which are members of one JSON entry
// and so cannot be found by key prefix. The arguments are taken by value because the coroutine
// still uses them after it awaits.
QCoro::Task<> SharedPreferenceWrapper::removeAccountKeys(User account, QList<User> others)
{
    m_store.removeAccountKeys(account, others);
    // Both parts are needed to form a conversation prefix. For an incomplete account prefixOf
    // gives an empty text, and since every name starts with that, all conversations would match.
    if (!account.username || !account.baseUrl)
        co_return;
    const auto prefixOf = [](const User &user) {
        return user.username && user.baseUrl ? conversationKey(*user.username, *user.baseUrl, QString()) : QString();
    };
    const QString removed = prefixOf(account);
    QMap<QString, QStringList> messages;
    try {
        messages = co_await getMessages();
    } catch (const std::exception &) {
        co_return; // an unreadable entry is left as it is
    }
    // A name that a staying account's prefix also starts stays: it may be that account's.
    const qsizetype before = messages.size();
    // Removing "ann" at "site" looks for "ann_site_". If "ann" at "site_2" stays, the name
    // "ann_site_2_AB-1" matches both prefixes and is kept, while "ann_site_AB-1" goes.
    messages.removeIf([&](const auto &entry) {
        if (!entry.key().startsWith(removed))
            return false;
        for (const User &other : std::as_const(others)) {
            // An incomplete account gives an empty prefix, which has to be skipped: it would match
            // every name and nothing would be removed.
            const QString kept = prefixOf(other);
            if (!kept.isEmpty() && entry.key().startsWith(kept))
                return false;
        }
        return true;
    });
    // The entry is written back only if something was removed, so an account without conversations
    // causes no write.
    if (messages.size() != before)
        co_await setMessages(std::move(messages));
}

// Reads the keys one by one and falls back to each default, so the map has all seventeen entries
// even before a selection was saved: "homePageSelection" is then "assignedToMe" and "boardId" is
// 0. One value of the wrong type fails the whole map.
QCoro::Task<json::object> SharedPreferenceWrapper::getHomePageSelection()
{
    json::object selection;
    for (const HomePageKey &key : homePageKeys())
        selection[key.entry] = std::visit([this](const auto &preference) { return asJson(m_store.get(preference)); },
                                          key.preference);
    co_return selection;
}

QCoro::Task<stored::Sprint> SharedPreferenceWrapper::getRecentSelectedSprint(QString boardId)
{
    // Only the id is stored, so isSelected comes back false. The id is always filled: with the
    // default if nothing was saved, and with -1 for a sprint saved without an id.
    co_return stored::Sprint{m_store.get(keys::sprint, boardId), false};
}

QCoro::Task<> SharedPreferenceWrapper::setRecentSelectedSprint(QString boardId, stored::Sprint sprint)
{
    if (m_store.hasAccount())
        m_store.set(keys::sprint, sprint.id.value_or(-1), boardId);
    co_return;
}

QCoro::Task<QList<stored::BoardQuickFilter>> SharedPreferenceWrapper::getActiveBoardsRecentSelectedFilters(QString boardId)
{
    co_return recordList<stored::BoardQuickFilter>(keys::activeFilters, boardId);
}

// The list replaces the board's earlier one, and only its selected filters are kept. The backlog
// methods below do the same under a key of their own, so the two views of a board do not affect
// each other.
QCoro::Task<> SharedPreferenceWrapper::setActiveBoardsRecentSelectedFilter(QString boardId,
                                                                           QList<stored::BoardQuickFilter> filters)
{
    if (m_store.hasAccount())
        m_store.set(keys::activeFilters, quickFiltersJson(filters), boardId);
    co_return;
}

QCoro::Task<QList<stored::BoardQuickFilter>> SharedPreferenceWrapper::getBacklogRecentSelectedFilters(QString boardId)
{
    co_return recordList<stored::BoardQuickFilter>(keys::backlogFilters, boardId);
}

QCoro::Task<> SharedPreferenceWrapper::setBacklogRecentSelectedFilter(QString boardId,
                                                                      QList<stored::BoardQuickFilter> filters)
{
    if (m_store.hasAccount())
        m_store.set(keys::backlogFilters, quickFiltersJson(filters), boardId);
    co_return;
}

// The item is the project's key here and in the other cloud methods, but its id in the initial
// board and tab methods. A getter and its setter must use the same one.
QCoro::Task<QStringList> SharedPreferenceWrapper::getCloudProjectFields(stored::Project project)
{
    co_return m_store.get(keys::cloudFields, project.key);
}

QCoro::Task<> SharedPreferenceWrapper::setCloudProjectFields(stored::Project project, QStringList fieldIds)
{
    m_store.set(keys::cloudFields, fieldIds, project.key);
    co_return;
}

QCoro::Task<std::optional<model::JiraProjectField>>
SharedPreferenceWrapper::getCloudIssueListGroupByField(stored::Project project)
{
    const auto fieldId = m_store.find(keys::groupByFieldId, project.key);
    // saveCloudIssueListGroupByField stores an empty text for a field without an id, so empty
    // counts as no grouping, just like a key never written. Of a saved field only the id survives.
    if (!fieldId || fieldId->isEmpty())
        co_return std::nullopt;
    co_return model::JiraProjectField::withId(*fieldId);
}

QCoro::Task<> SharedPreferenceWrapper::saveCloudIssueListGroupByField(model::JiraProjectField field,
                                                                     stored::Project project)
{
    m_store.set(keys::groupByFieldId, field.fieldId.value_or(QString()), project.key);
    co_return;
}

QCoro::Task<std::optional<model::FilterData>> SharedPreferenceWrapper::getCloudIssueListFilterData(stored::Project project)
{
    const auto value = m_store.find(keys::cloudFilterData, project.key);
    if (!value)
        co_return std::nullopt;
    // fromSharedPreferences has to accept what FilterData::toJson produces, the form its setter
    // stores; a shape it rejects with ReadError becomes a type error for this project's key.
    co_return readOrFail(m_store.keyOf(keys::cloudFilterData, project.key),
                         [&] { return std::optional(model::FilterData::fromSharedPreferences(*value)); });
}

QCoro::Task<> SharedPreferenceWrapper::saveCloudIssueListFilterData(model::FilterData filterData,
                                                                    stored::Project project)
{
    m_store.set(keys::cloudFilterData, json::value(filterData.toJson()), project.key);
    co_return;
}

// Gives nothing for a project without a saved queue. Queue::fromJson must accept an object with
// just the two members that setQueue writes.
QCoro::Task<std::optional<model::Queue>> SharedPreferenceWrapper::getQueue(QString projectId)
{
    co_return record<model::Queue>(keys::queue, projectId);
}

QCoro::Task<> SharedPreferenceWrapper::setQueue(QString projectId, model::Queue queue)
{
    // Only what reopening the queue needs is kept.
    m_store.set(keys::queue, json::value(model::JsonWriter(2).add("id", queue.id).add("completeJql", queue.completeJql).take()),
                projectId);
    co_return;
}

// Project 10042 becomes the item "10042" in the key. Getter and setter both pass NullPrefix, so
// the view can be saved and found again with no account.
QCoro::Task<std::optional<QString>> SharedPreferenceWrapper::getJpdSelectedView(qint64 projectId)
{
    co_return m_store.find(keys::jpdSelectedView, QString::number(projectId), Without::NullPrefix);
}

QCoro::Task<> SharedPreferenceWrapper::setJpdSelectedView(qint64 projectId, QString viewId)
{
    m_store.set(keys::jpdSelectedView, viewId, QString::number(projectId), Without::NullPrefix);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getProjectViewModeInitialBoard(stored::Project project)
{
    co_return m_store.get(keys::projectInitialBoard, project.id);
}

QCoro::Task<> SharedPreferenceWrapper::setProjectViewModeInitialBoard(stored::Project project, stored::Board board)
{
    // A board without an id is stored as -1, and the getter returns that number as it is. The
    // board's type is not kept.
    m_store.set(keys::projectInitialBoard, board.id.value_or(-1), project.id);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getProjectViewModeInitialTab(stored::Project project)
{
    co_return m_store.get(keys::projectInitialTab, project.id);
}

QCoro::Task<> SharedPreferenceWrapper::setProjectViewModeInitialTab(stored::Project project, qint64 tab)
{
    m_store.set(keys::projectInitialTab, tab, project.id);
    co_return;
}
