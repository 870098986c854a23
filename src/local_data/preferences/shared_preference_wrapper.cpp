#include "local_data/preferences/shared_preference_wrapper.h"

#include "local_data/sqlite/app_database.h"
#include "core/clock/clock.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/preference_error.h"

#include <boost/json.hpp>

#include <QLoggingCategory>

#include <array>

Q_LOGGING_CATEGORY(lcPreferences, "trelliq.preferences")

namespace json = boost::json;

namespace {
constexpr qint64 kMsPerHour = 3'600'000;
constexpr qint64 kMsPerDay = 86'400'000;

PreferenceSources &sources()
{
    static PreferenceSources holder;
    return holder;
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

[[noreturn]] void fail(PreferenceError::Kind kind, const QString &key, const char *what)
{
    throw PreferenceError(kind, QStringLiteral("preference \"%1\": %2").arg(key, QLatin1String(what)));
}

// QSettings gives back text for every value of a file loaded from disk, and
// typed values for those written in this run; both forms are accepted.
std::optional<bool> readBool(const QString &key)
{
    const auto value = KeyValueStore::instance().value(key);
    if (!value)
        return std::nullopt;
    if (value->typeId() == QMetaType::Bool)
        return value->toBool();
    if (value->typeId() == QMetaType::QString && (*value == QLatin1String("true") || *value == QLatin1String("false")))
        return *value == QLatin1String("true");
    fail(PreferenceError::Kind::Type, key, "not a boolean");
}

std::optional<qint64> readInt(const QString &key)
{
    const auto value = KeyValueStore::instance().value(key);
    if (!value)
        return std::nullopt;
    switch (value->typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value->toLongLong();
    case QMetaType::QString: {
        bool ok = false;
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

std::optional<QString> readText(const QString &key)
{
    const auto value = KeyValueStore::instance().value(key);
    if (!value)
        return std::nullopt;
    if (value->typeId() != QMetaType::QString)
        fail(PreferenceError::Kind::Type, key, "not a text");
    return value->toString();
}

std::optional<QStringList> readList(const QString &key)
{
    const auto value = KeyValueStore::instance().value(key);
    if (!value)
        return std::nullopt;
    // An INI file keeps an empty list as an invalid value and one text as a plain text.
    if (!value->isValid())
        return QStringList();
    if (value->typeId() == QMetaType::QStringList || value->typeId() == QMetaType::QString)
        return value->toStringList();
    fail(PreferenceError::Kind::Type, key, "not a list of texts");
}

void save(const QString &key, const QVariant &value)
{
    KeyValueStore::instance().setValue(key, value);
}

// For the markers whose setters do not wait for the save and never report one.
void handOver(const QString &key, const QVariant &value)
{
    try {
        save(key, value);
    } catch (const StoreError &error) {
        qCWarning(lcPreferences) << "a preference could not be saved:" << key << error.what();
    }
}

std::optional<json::value> readJson(const QString &key)
{
    const auto text = readText(key);
    if (!text)
        return std::nullopt;
    boost::system::error_code error;
    json::value value = json::parse(text->toStdString(), error);
    if (error)
        fail(PreferenceError::Kind::Decode, key, "not valid JSON");
    return value;
}

void saveJson(const QString &key, const json::value &value)
{
    save(key, QString::fromStdString(json::serialize(value)));
}

QString jsonText(const json::value &value, const QString &key)
{
    if (!value.is_string())
        fail(PreferenceError::Kind::Type, key, "a member is not a text");
    return QString::fromStdString(std::string(value.as_string()));
}

std::optional<QString> optionalText(const json::object &object, const char *member, const QString &key)
{
    const json::value *value = object.if_contains(member);
    if (!value || value->is_null())
        return std::nullopt;
    return jsonText(*value, key);
}

std::optional<qint64> optionalInt(const json::object &object, const char *member, const QString &key)
{
    const json::value *value = object.if_contains(member);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_int64() && !value->is_uint64())
        fail(PreferenceError::Kind::Type, key, "a member is not an integer");
    return value->to_number<qint64>();
}

const json::object &asObject(const json::value &value, const QString &key)
{
    if (!value.is_object())
        fail(PreferenceError::Kind::Type, key, "not a JSON object");
    return value.as_object();
}

const json::array &asArray(const json::value &value, const QString &key)
{
    if (!value.is_array())
        fail(PreferenceError::Kind::Type, key, "not a JSON array");
    return value.as_array();
}

json::value jsonOf(const std::optional<QString> &text)
{
    return text ? json::value(text->toStdString()) : json::value(nullptr);
}

json::value jsonOf(const std::optional<qint64> &number)
{
    return number ? json::value(*number) : json::value(nullptr);
}

// The account prefix: base URL, "_", user name, "_"; a missing part reads "null".
QString prefix(const User &user)
{
    return user.baseUrl.value_or(QStringLiteral("null")) + QLatin1Char('_') +
           user.username.value_or(QStringLiteral("null")) + QLatin1Char('_');
}

std::optional<User> activeUser()
{
    return sources().currentUser ? sources().currentUser() : std::nullopt;
}

QString accountKey(const QString &name)
{
    const auto user = activeUser();
    if (!user)
        fail(PreferenceError::Kind::NoAccount, name, "no account is signed in");
    return prefix(*user) + name;
}

QString scopedKey(const QString &scope, const char *name)
{
    return accountKey(scope + QLatin1Char('_') + QLatin1String(name));
}

// Keys built with "null" for both parts when no account is signed in.
QString accountKeyOrNull(const QString &name)
{
    const auto user = activeUser();
    return (user ? prefix(*user) : QStringLiteral("null_null_")) + name;
}

json::value quickFiltersJson(const QList<stored::BoardQuickFilter> &filters)
{
    json::array array;
    for (const stored::BoardQuickFilter &filter : filters)
        if (filter.isSelected)
            array.push_back(json::object{{"id", jsonOf(filter.id)}, {"jql", jsonOf(filter.jql)}, {"name", jsonOf(filter.name)}});
    return array;
}

QList<stored::BoardQuickFilter> quickFiltersFrom(const QString &key)
{
    const auto value = readJson(key);
    if (!value)
        return {};
    QList<stored::BoardQuickFilter> filters;
    for (const json::value &element : asArray(*value, key)) {
        const json::object &object = asObject(element, key);
        stored::BoardQuickFilter filter;
        filter.id = optionalInt(object, "id", key);
        filter.jql = optionalText(object, "jql", key);
        filter.name = optionalText(object, "name", key);
        filter.isSelected = true;
        filters << filter;
    }
    return filters;
}

json::value dateJson(const std::optional<QDateTime> &date)
{
    return date ? json::value(date->toString(Qt::ISODateWithMs).toStdString()) : json::value(nullptr);
}

std::optional<QDateTime> dateFrom(const json::object &object, const char *member)
{
    const json::value *value = object.if_contains(member);
    if (!value || !value->is_string())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(QString::fromStdString(std::string(value->as_string())), Qt::ISODateWithMs);
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

json::value optionsJson(const std::optional<QList<stored::FilterOption>> &options)
{
    if (!options)
        return nullptr;
    json::array array;
    for (const stored::FilterOption &option : *options)
        array.push_back(json::object{{"jqlTerm", option.jqlTerm.toStdString()}, {"isSelected", option.isSelected}});
    return array;
}

QList<stored::FilterOption> optionsFrom(const json::object &object, const char *member, const QString &key)
{
    const json::value *value = object.if_contains(member);
    if (!value || value->is_null())
        return {};
    QList<stored::FilterOption> options;
    for (const json::value &element : asArray(*value, key)) {
        const json::object &option = asObject(element, key);
        const QString term = optionalText(option, "jqlTerm", key).value_or(QString());
        const json::value *selected = option.if_contains("isSelected");
        options << stored::FilterOption{term, term, selected && selected->is_bool() && selected->as_bool()};
    }
    return options;
}

bool flagFrom(const json::object &object, const char *member, const QString &key)
{
    const json::value *value = object.if_contains(member);
    if (!value || value->is_null())
        return false;
    if (!value->is_bool())
        fail(PreferenceError::Kind::Type, key, "a flag is not a boolean");
    return value->as_bool();
}

// The seventeen home-page keys, in the order of the map that the reader answers.
enum class Kind { Text, Integer, Boolean };
struct HomePageKey
{
    const char *key;
    const char *entry;
    Kind kind;
    const char *absentText; // for texts
};

constexpr std::array<HomePageKey, 17> kHomePageKeys{{
    {"homePageSelection", "homePageSelection", Kind::Text, "assignedToMe"},
    {"titleHomePageSelection", "title", Kind::Text, "assignedToMe"},
    {"jqlHomePageSelection", "jql", Kind::Text, "assignee = currentUser() order by created DESC"},
    {"boardId", "boardId", Kind::Integer, ""},
    {"viewUrl", "viewUrl", Kind::Text, ""},
    {"showProjectQueues", "showProjectQueues", Kind::Boolean, ""},
    {"isSprintSupportEnabled", "sprintSupportEnabled", Kind::Boolean, ""},
    {"projectKey", "projectKey", Kind::Text, ""},
    {"queueHomePageSelection", "queue", Kind::Text, ""},
    {"projectTypeKey", "projectTypeKey", Kind::Text, ""},
    {"workspaceId", "workspaceId", Kind::Text, ""},
    {"schema", "schema", Kind::Text, ""},
    {"aql", "aql", Kind::Text, ""},
    {"showBackButton", "showBackButton", Kind::Boolean, ""},
    {"objecttype", "objecttype", Kind::Text, ""},
    {"projectId", "projectId", Kind::Integer, ""},
    {"projectInitialTab", "projectInitialTab", Kind::Integer, ""},
}};

// The value written for each home-page key, in the order of kHomePageKeys.
QVariantList homePageValues(const QString &kind, const HomePageSelectionValues &v)
{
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
            0};
}

bool olderThan(const QString &key, qint64 spanMs, bool strictlyMore, qint64 units)
{
    const qint64 elapsed = (Clock::instance().nowMs() - readInt(key).value_or(0)) / spanMs;
    return strictlyMore ? elapsed > units : elapsed >= units;
}

const QStringList &defaultCloudFields()
{
    static const QStringList fields{
        QStringLiteral("issuekey"), QStringLiteral("issuetype"), QStringLiteral("duedate"), QStringLiteral("created"),
        QStringLiteral("updated"),  QStringLiteral("reporter"),  QStringLiteral("summary"), QStringLiteral("status"),
        QStringLiteral("labels"),   QStringLiteral("assignee"),  QStringLiteral("priority"), QStringLiteral("rank"),
        QStringLiteral("parent")};
    return fields;
}
} // namespace

void SharedPreferenceWrapper::setSources(PreferenceSources value)
{
    sources() = std::move(value);
}

QCoro::Task<LocalUserState> SharedPreferenceWrapper::getUserState()
{
    if (readBool(key("isFirstTime")).value_or(true))
        co_return LocalUserState::IsFirstTime;
    if (readBool(key("isLoggedIn")).value_or(false))
        co_return LocalUserState::IsLoggedIn;
    AppDatabase *database = sources().database ? sources().database() : nullptr;
    if (!database)
        throw PreferenceError(PreferenceError::Kind::NoAccount, QString::fromLatin1("no database to count accounts in"));
    auto pending = database->getUsersCount();
    const int count = co_await pending;
    co_return count < 1 ? LocalUserState::IsLoggedOut : LocalUserState::MultiAccount;
}

QCoro::Task<bool> SharedPreferenceWrapper::setIsFirstTime()
{
    handOver(key("isFirstTime"), false);
    co_return true;
}

QCoro::Task<bool> SharedPreferenceWrapper::setIsLoggedIn(bool value)
{
    handOver(key("isLoggedIn"), value);
    co_return true;
}

QCoro::Task<std::optional<qint64>> SharedPreferenceWrapper::getLastUserId()
{
    co_return readInt(key("userAccountId"));
}

QCoro::Task<bool> SharedPreferenceWrapper::setLastUserId(qint64 id)
{
    handOver(key("userAccountId"), id);
    co_return true;
}

QCoro::Task<QString> SharedPreferenceWrapper::getLocale()
{
    if (const auto stored = readText(key("locale")))
        co_return *stored;
    const auto brand = sources().brandConfig ? sources().brandConfig() : std::nullopt;
    co_return brand && !brand->defaultLanguage.isEmpty() ? brand->defaultLanguage : QString::fromLatin1("en");
}

QCoro::Task<> SharedPreferenceWrapper::setLocale(QString code)
{
    save(key("locale"), code);
    co_return;
}

QCoro::Task<ThemeType> SharedPreferenceWrapper::getThemeMode()
{
    const auto stored = readText(key("themeMode"));
    co_return stored == QLatin1String("dark") ? ThemeType::DarkMode : ThemeType::LightMode;
}

QCoro::Task<> SharedPreferenceWrapper::setThemeMode(ThemeType mode)
{
    save(key("themeMode"), QString::fromLatin1(mode == ThemeType::DarkMode ? "dark" : "light"));
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getRegistrationId()
{
    co_return readText(key("registerationId")).value_or(QString());
}

QCoro::Task<> SharedPreferenceWrapper::setRegistrationId(QString token)
{
    save(key("registerationId"), token);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getLastUpdateCheck()
{
    co_return readInt(key("lastUpdateCheck")).value_or(0);
}

QCoro::Task<> SharedPreferenceWrapper::setLastUpdateCheck(qint64 ms)
{
    save(key("lastUpdateCheck"), ms);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::isCheckForUpdateMoreThan24Hours()
{
    co_return olderThan(key("lastUpdateCheck"), kMsPerHour, false, 24);
}

QCoro::Task<std::optional<QString>> SharedPreferenceWrapper::getLastSavedAppVersion()
{
    co_return readText(key("lastSavedAppVersion"));
}

QCoro::Task<> SharedPreferenceWrapper::setLastSavedAppVersion(QString version)
{
    save(key("lastSavedAppVersion"), version);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getTimezone()
{
    co_return readText(key("timezonetag")).value_or(QString());
}

QCoro::Task<> SharedPreferenceWrapper::setTimezone(QString id)
{
    save(key("timezonetag"), id);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getLastTimezoneCheck()
{
    co_return readInt(key("timezoneLastCheck")).value_or(0);
}

QCoro::Task<> SharedPreferenceWrapper::setLastTimezoneCheck(qint64 ms)
{
    save(key("timezoneLastCheck"), ms);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::isTimezoneMoreThan1Day()
{
    co_return olderThan(key("timezoneLastCheck"), kMsPerDay, true, 1);
}

QCoro::Task<bool> SharedPreferenceWrapper::getUseHumanDates()
{
    if (const auto stored = readBool(key("useHumanDates")))
        co_return *stored;
    const auto brand = sources().brandConfig ? sources().brandConfig() : std::nullopt;
    co_return brand ? brand->useHumanDates : true;
}

QCoro::Task<> SharedPreferenceWrapper::setUseHumanDates(bool value)
{
    save(key("useHumanDates"), value);
    co_return;
}

QCoro::Task<stored::MapKind> SharedPreferenceWrapper::getMapType()
{
    const qint64 position = readInt(key("selectedMapType")).value_or(1);
    if (position < 0 || position > 4)
        fail(PreferenceError::Kind::Range, key("selectedMapType"), "no map kind at that position");
    co_return static_cast<stored::MapKind>(position);
}

QCoro::Task<> SharedPreferenceWrapper::setMapType(stored::MapKind kind)
{
    save(key("selectedMapType"), static_cast<qint64>(kind));
    co_return;
}

QCoro::Task<> SharedPreferenceWrapper::setIsMapDialogShown()
{
    save(key("mapDialogShown"), false);
    co_return;
}

QCoro::Task<std::vector<json::object>> SharedPreferenceWrapper::getLocationFields()
{
    const QString name = key("locationFields");
    std::vector<json::object> fields;
    if (const auto value = readJson(name))
        for (const json::value &element : asArray(*value, name))
            fields.push_back(asObject(element, name));
    co_return fields;
}

QCoro::Task<> SharedPreferenceWrapper::setLocationFields(std::vector<json::object> fields)
{
    saveJson(key("locationFields"), json::array(fields.begin(), fields.end()));
    co_return;
}

QCoro::Task<json::object> SharedPreferenceWrapper::getJpdConfigs()
{
    const QString name = key("jpdConfigs");
    const auto value = readJson(name);
    if (!value)
        co_return json::object{{"numberOfPinnedFields", 3}, {"showEmptyGroups", true}};
    co_return asObject(*value, name);
}

QCoro::Task<> SharedPreferenceWrapper::setJpdConfigs(json::object configs)
{
    saveJson(key("jpdConfigs"), configs);
    co_return;
}

QCoro::Task<QMap<QString, QStringList>> SharedPreferenceWrapper::getMessages()
{
    const QString name = key("userMessages");
    QMap<QString, QStringList> messages;
    if (const auto value = readJson(name)) {
        for (const auto &member : asObject(*value, name)) {
            QStringList texts;
            for (const json::value &text : asArray(member.value(), name))
                texts << jsonText(text, name);
            messages.insert(QString::fromStdString(std::string(member.key())), texts);
        }
    }
    co_return messages;
}

QCoro::Task<> SharedPreferenceWrapper::setMessages(QMap<QString, QStringList> messages)
{
    json::object object;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        json::array texts;
        for (const QString &text : it.value())
            texts.emplace_back(text.toStdString());
        object[it.key().toStdString()] = std::move(texts);
    }
    saveJson(key("userMessages"), object);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowAppearance()
{
    co_return readBool(key("isShowAppearanceFirstTime")).value_or(true);
}

QCoro::Task<> SharedPreferenceWrapper::setShowAppearance()
{
    save(key("isShowAppearanceFirstTime"), false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowLumeqOnboardingTips()
{
    co_return readBool(key("showLumeqOnboardingTips")).value_or(true);
}

QCoro::Task<> SharedPreferenceWrapper::setShowLumeqOnboardingTips()
{
    save(key("showLumeqOnboardingTips"), false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowWorkLogOnboardingTips()
{
    co_return readBool(key("showWorkLogOnboardingTips")).value_or(true);
}

QCoro::Task<> SharedPreferenceWrapper::setShowWorkLogOnboardingTips()
{
    save(key("showWorkLogOnboardingTips"), false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowTempoListViewOnboardingTips()
{
    co_return readBool(key("showTempoListViewOnboardingTips")).value_or(true);
}

QCoro::Task<> SharedPreferenceWrapper::setShowTempoListViewOnboardingTips()
{
    save(key("showTempoListViewOnboardingTips"), false);
    co_return;
}

QCoro::Task<> SharedPreferenceWrapper::setShowTokenLoginOnboardingTips()
{
    save(key("showTokenLoginTips"), false);
    co_return;
}

QCoro::Task<> SharedPreferenceWrapper::setShowCredentialsOnboardingTips()
{
    save(key("showCredentialsTips"), false);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShowIssueListOnboardingTips()
{
    KeyValueStore::instance();
    co_return false;
}

QCoro::Task<stored::IssueListViewEnum> SharedPreferenceWrapper::getIssueListView()
{
    const QString stored = readText(accountKey(key("issue_list_view"))).value_or(QString());
    if (stored == QLatin1String("cozy"))
        co_return stored::IssueListViewEnum::cozy;
    if (stored == QLatin1String("compact"))
        co_return stored::IssueListViewEnum::compact;
    co_return stored::IssueListViewEnum::roomy;
}

QCoro::Task<> SharedPreferenceWrapper::setIssueListView(stored::IssueListViewEnum view)
{
    const char *names[] = {"roomy", "cozy", "compact"};
    save(accountKey(key("issue_list_view")), QString::fromLatin1(names[static_cast<int>(view)]));
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getLastTempoScreen()
{
    co_return readInt(accountKey(key("lastTempoScreen"))).value_or(0);
}

QCoro::Task<> SharedPreferenceWrapper::setLastTempoScreen(qint64 index)
{
    save(accountKey(key("lastTempoScreen")), index);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getNotificationCount()
{
    co_return readText(accountKey(key("notificationCount"))).value_or(QString());
}

QCoro::Task<> SharedPreferenceWrapper::setNotificationCount(QString count)
{
    save(accountKey(key("notificationCount")), count);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getRecentIssueType()
{
    co_return readText(accountKey(key("lastSelectedIssueType"))).value_or(QString());
}

QCoro::Task<> SharedPreferenceWrapper::setRecentIssueType(QString value)
{
    if (activeUser())
        save(accountKey(key("lastSelectedIssueType")), value);
    co_return;
}

QCoro::Task<QString> SharedPreferenceWrapper::getRecentProject()
{
    co_return readText(accountKey(key("lastSelectedProject"))).value_or(QString());
}

QCoro::Task<> SharedPreferenceWrapper::setRecentProject(QString value)
{
    if (activeUser())
        save(accountKey(key("lastSelectedProject")), value);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getRegistrationToPush()
{
    co_return readBool(accountKey(key("registerationToPush"))).value_or(false);
}

QCoro::Task<> SharedPreferenceWrapper::setRegistrationToPush(bool value)
{
    save(accountKey(key("registerationToPush")), value);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getShakeToSendFeedback()
{
    co_return readBool(accountKey(key("shakeToSendFeedback"))).value_or(true);
}

QCoro::Task<> SharedPreferenceWrapper::setShakeToSendFeedback(bool value)
{
    save(accountKeyOrNull(key("shakeToSendFeedback")), value);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getDashboardViewMode()
{
    co_return readBool(accountKey(key("dashboard_view_mode"))).value_or(false);
}

QCoro::Task<> SharedPreferenceWrapper::setDashboardViewMode(bool value)
{
    save(accountKey(key("dashboard_view_mode")), value);
    co_return;
}

QCoro::Task<bool> SharedPreferenceWrapper::getAccountForShowResolvedIsses()
{
    co_return readBool(accountKey(key("showResolvedIssues"))).value_or(true);
}

QCoro::Task<> SharedPreferenceWrapper::setAccountForShowResolvedIssues(bool value)
{
    const QString name = accountKey(key("showResolvedIssues"));
    handOver(name, value);
    co_return;
}

QCoro::Task<> SharedPreferenceWrapper::setHomePageSelections(QString kind, HomePageSelectionValues values)
{
    const QVariantList written = homePageValues(kind, values);
    QStringList keys;
    for (const HomePageKey &homePageKey : kHomePageKeys)
        keys << accountKey(key(homePageKey.key));
    for (int i = 0; i < keys.size(); ++i)
        save(keys[i], written[i]);
    co_return;
}

QCoro::Task<json::object> SharedPreferenceWrapper::getHomePageSelection()
{
    json::object selection;
    for (const HomePageKey &homePageKey : kHomePageKeys) {
        const QString name = accountKey(key(homePageKey.key));
        switch (homePageKey.kind) {
        case Kind::Text:
            selection[homePageKey.entry] =
                readText(name).value_or(QString::fromLatin1(homePageKey.absentText)).toStdString();
            break;
        case Kind::Integer:
            selection[homePageKey.entry] = readInt(name).value_or(0);
            break;
        case Kind::Boolean:
            selection[homePageKey.entry] = readBool(name).value_or(false);
            break;
        }
    }
    co_return selection;
}

QCoro::Task<stored::Sprint> SharedPreferenceWrapper::getRecentSelectedSprint(QString boardId)
{
    co_return stored::Sprint{readInt(scopedKey(boardId, "sprint")).value_or(-1), false};
}

QCoro::Task<> SharedPreferenceWrapper::setRecentSelectedSprint(QString boardId, stored::Sprint sprint)
{
    if (activeUser())
        save(scopedKey(boardId, "sprint"), sprint.id.value_or(-1));
    co_return;
}

QCoro::Task<QList<stored::BoardQuickFilter>> SharedPreferenceWrapper::getActiveBoardsRecentSelectedFilters(QString boardId)
{
    co_return quickFiltersFrom(scopedKey(boardId, "activeFilters"));
}

QCoro::Task<> SharedPreferenceWrapper::setActiveBoardsRecentSelectedFilter(QString boardId,
                                                                           QList<stored::BoardQuickFilter> filters)
{
    if (activeUser())
        saveJson(scopedKey(boardId, "activeFilters"), quickFiltersJson(filters));
    co_return;
}

QCoro::Task<QList<stored::BoardQuickFilter>> SharedPreferenceWrapper::getBacklogRecentSelectedFilters(QString boardId)
{
    co_return quickFiltersFrom(scopedKey(boardId, "backlogFilters"));
}

QCoro::Task<> SharedPreferenceWrapper::setBacklogRecentSelectedFilter(QString boardId,
                                                                      QList<stored::BoardQuickFilter> filters)
{
    if (activeUser())
        saveJson(scopedKey(boardId, "backlogFilters"), quickFiltersJson(filters));
    co_return;
}

QCoro::Task<QStringList> SharedPreferenceWrapper::getCloudProjectFields(stored::Project project)
{
    co_return readList(scopedKey(project.key, "cloudFields")).value_or(defaultCloudFields());
}

QCoro::Task<> SharedPreferenceWrapper::setCloudProjectFields(stored::Project project, QStringList fieldIds)
{
    save(scopedKey(project.key, "cloudFields"), fieldIds);
    co_return;
}

QCoro::Task<std::optional<stored::JiraProjectField>>
SharedPreferenceWrapper::getCloudIssueListGroupByField(stored::Project project)
{
    const auto fieldId = readText(scopedKey(project.key, "groupByFieldId"));
    if (!fieldId || fieldId->isEmpty())
        co_return std::nullopt;
    co_return stored::JiraProjectField{*fieldId, false};
}

QCoro::Task<> SharedPreferenceWrapper::saveCloudIssueListGroupByField(stored::JiraProjectField field,
                                                                     stored::Project project)
{
    save(scopedKey(project.key, "groupByFieldId"), field.fieldId.value_or(QString()));
    co_return;
}

QCoro::Task<std::optional<stored::FilterData>> SharedPreferenceWrapper::getCloudIssueListFilterData(stored::Project project)
{
    const QString name = scopedKey(project.key, "cloud_filter_data");
    const auto value = readJson(name);
    if (!value)
        co_return std::nullopt;
    const json::object &object = asObject(*value, name);
    stored::FilterData data;
    data.assignedToMe = flagFrom(object, "assignedToMe", name);
    data.dueThisWeek = flagFrom(object, "dueThisWeek", name);
    data.doneItems = flagFrom(object, "doneItems", name);
    data.dateRangeStart = dateFrom(object, "dateRangeStart");
    data.dateRangeEnd = dateFrom(object, "dateRangeEnd");
    data.createdFrom = dateFrom(object, "createdFrom");
    data.createdTo = dateFrom(object, "createdTo");
    data.updatedFrom = dateFrom(object, "updatedFrom");
    data.updatedTo = dateFrom(object, "updatedTo");
    data.assignees = optionsFrom(object, "assignees", name);
    data.reporters = optionsFrom(object, "reporters", name);
    data.statuses = optionsFrom(object, "statuses", name);
    data.issueTypes = optionsFrom(object, "issueTypes", name);
    data.labels = optionsFrom(object, "labels", name);
    data.priorities = optionsFrom(object, "priorities", name);
    co_return data;
}

QCoro::Task<> SharedPreferenceWrapper::saveCloudIssueListFilterData(stored::FilterData d, stored::Project project)
{
    const json::object object{
        {"assignedToMe", d.assignedToMe},         {"dueThisWeek", d.dueThisWeek},
        {"doneItems", d.doneItems},               {"dateRangeStart", dateJson(d.dateRangeStart)},
        {"dateRangeEnd", dateJson(d.dateRangeEnd)}, {"createdFrom", dateJson(d.createdFrom)},
        {"createdTo", dateJson(d.createdTo)},     {"updatedFrom", dateJson(d.updatedFrom)},
        {"updatedTo", dateJson(d.updatedTo)},     {"assignees", optionsJson(d.assignees)},
        {"reporters", optionsJson(d.reporters)},  {"statuses", optionsJson(d.statuses)},
        {"issueTypes", optionsJson(d.issueTypes)}, {"labels", optionsJson(d.labels)},
        {"priorities", optionsJson(d.priorities)}};
    saveJson(scopedKey(project.key, "cloud_filter_data"), object);
    co_return;
}

QCoro::Task<std::optional<stored::Queue>> SharedPreferenceWrapper::getQueue(QString projectId)
{
    const QString name = scopedKey(projectId, "queue");
    const auto value = readJson(name);
    if (!value)
        co_return std::nullopt;
    const json::object &object = asObject(*value, name);
    stored::Queue queue;
    queue.id = optionalInt(object, "id", name);
    queue.name = optionalText(object, "name", name);
    queue.jql = optionalText(object, "jql", name);
    queue.completeJql = optionalText(object, "completeJql", name);
    queue.order = optionalInt(object, "order", name);
    if (const json::value *columns = object.if_contains("columns"); columns && !columns->is_null())
        for (const json::value &column : asArray(*columns, name))
            queue.columns << jsonText(column, name);
    co_return queue;
}

QCoro::Task<> SharedPreferenceWrapper::setQueue(QString projectId, stored::Queue queue)
{
    saveJson(scopedKey(projectId, "queue"), json::object{{"id", jsonOf(queue.id)}, {"completeJql", jsonOf(queue.completeJql)}});
    co_return;
}

QCoro::Task<std::optional<QString>> SharedPreferenceWrapper::getJpdSelectedView(qint64 projectId)
{
    co_return readText(accountKeyOrNull(QString::number(projectId) + QString::fromLatin1("_jpdSelectedView")));
}

QCoro::Task<> SharedPreferenceWrapper::setJpdSelectedView(qint64 projectId, QString viewId)
{
    save(accountKeyOrNull(QString::number(projectId) + QString::fromLatin1("_jpdSelectedView")), viewId);
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getProjectViewModeInitialBoard(stored::Project project)
{
    co_return readInt(scopedKey(project.id, "projectInitialBoard")).value_or(0);
}

QCoro::Task<> SharedPreferenceWrapper::setProjectViewModeInitialBoard(stored::Project project, stored::Board board)
{
    save(scopedKey(project.id, "projectInitialBoard"), board.id.value_or(-1));
    co_return;
}

QCoro::Task<qint64> SharedPreferenceWrapper::getProjectViewModeInitialTab(stored::Project project)
{
    co_return readInt(scopedKey(project.id, "projectInitialTab")).value_or(0);
}

QCoro::Task<> SharedPreferenceWrapper::setProjectViewModeInitialTab(stored::Project project, qint64 tab)
{
    save(scopedKey(project.id, "projectInitialTab"), tab);
    co_return;
}
