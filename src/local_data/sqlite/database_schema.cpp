/*
 * Describes the database's tables as data; no SQL is run here. Each table accessor builds its
 * definition on the first call, in a function-local static, and then hands out the same object, so
 * the pointers collected by allSchemaEntities() stay valid while the program runs. The helpers in
 * the unnamed namespace set the column flags that the row code later reads. The order of the
 * columns is a contract: RowStatements and RowFormat pair the value at index i with the column at
 * index i, so a column moved here must move in the value lists too.
 */
#include "local_data/sqlite/database_schema.h"


namespace {
using T = ColumnType;

// A maxLength of 0 means no limit, because RowStatements::validate() only checks limits above
// zero. With text("filterName", 100), a value of 100 characters passes and one of 101 is refused
// before anything is written.
ColumnDefinition text(const char *field, int maxLength = 0)
{
    ColumnDefinition c{QString::fromLatin1(field)};
    c.maxLength = maxLength;
    return c;
}

ColumnDefinition integer(const char *field)
{
    return {QString::fromLatin1(field), T::Integer};
}

// A null value for this column is left out of the INSERT, which leaves the numbering to the
// database; insert() then answers the id it reads back.
ColumnDefinition autoKey(const char *field)
{
    ColumnDefinition c{QString::fromLatin1(field), T::Integer};
    c.autoIncrementKey = true;
    return c;
}

// With a default the column also becomes NOT NULL: an insert that leaves the field null takes the
// default, while a replace with null is refused. With std::nullopt neither flag is touched, so
// "not known" can be stored as a third state beside true and false.
ColumnDefinition boolean(const char *field, std::optional<bool> defaultValue)
{
    ColumnDefinition c{QString::fromLatin1(field), T::Boolean};
    if (defaultValue) {
        c.nullable = false;
        c.defaultValue = *defaultValue;
    }
    return c;
}

// The column is plain text in the file, but what the row code stores in it is a reference to a
// secure-store entry. The flag also keeps the field out of the text and JSON forms of a row.
ColumnDefinition secret(const char *field)
{
    ColumnDefinition c = text(field);
    c.secret = true;
    return c;
}

ColumnDefinition clickTime()
{
    // The default is the time at which the tables count as created
    // (DatabaseSession::creationMs()), not the moment of the insert. A caller that wants the time
    // of the click must therefore pass it.
    ColumnDefinition c = integer("currentClickTimesStamp");
    c.defaultsToCreationTime = true;
    return c;
}

QString name(const char *table)
{
    return QString::fromLatin1(table);
}
} // namespace

const TableDefinition &DatabaseSchema::boardsTable()
{
    static const TableDefinition t{name("boards_table"),
                                   {autoKey("id"), integer("userId"), text("boardName"), integer("boardId")}};
    return t;
}

const TableDefinition &DatabaseSchema::createIssueTable()
{
    static const TableDefinition t{name("create_issue_table"),
                                   {integer("userId"), text("projectId"), text("projectName"), text("projectAvatar"),
                                    text("issueTypeId"), text("issueTypeName"), text("issueTypeAvatar")}};
    return t;
}

const TableDefinition &DatabaseSchema::dashboardsTable()
{
    static const TableDefinition t{name("dashboards_table"),
                                   {autoKey("id"), integer("userId"), text("dashboardName"), integer("dashboardId")}};
    return t;
}

const TableDefinition &DatabaseSchema::filtersTable()
{
    static const TableDefinition t{name("filters_table"),
                                   {autoKey("id"), integer("userId"), text("filterId"), text("filterName", 100)}};
    return t;
}

const TableDefinition &DatabaseSchema::issuesTable()
{
    static const TableDefinition t{
        name("issues_table"),
        {autoKey("id"), integer("userId"), text("issueID"), text("issueKey"), text("issueSummary")}};
    return t;
}

const TableDefinition &DatabaseSchema::queueTable()
{
    static const TableDefinition t{name("queue_table"),
                                   {autoKey("id"), integer("userId"), text("queueName"), text("jql"),
                                    text("projectKey", 100), text("queueId", 100)}};
    return t;
}

const TableDefinition &DatabaseSchema::projectsTable()
{
    static const TableDefinition t{name("projects_table"),
                                   {autoKey("id"), integer("userId"), text("projectId"), text("projectName", 100),
                                    text("iconPath", 1000), text("projectKey", 1000), text("projectType", 100)}};
    return t;
}

// Recent rows are keyed by URL and account together, so that two accounts
// whose items share a URL (a board "42", "project=KEY") keep their own rows.
const TableDefinition &DatabaseSchema::recentlyViewedTable()
{
    // Key columns are given by their column names, not their field names: itemURL becomes
    // item_u_r_l and userID becomes user_i_d, with every capital split off. They must equal what
    // ColumnDefinition::name() yields, or the key lookups in RowStatements find no column.
    static const TableDefinition t{name("recently_viewed_table"),
                                   {clickTime(), text("itemURL"), text("itemIconURL"), text("itemType"),
                                    text("itemKeys"), text("itemName", 100), text("projectType"), integer("userID"),
                                    integer("projectID"), boolean("sprintSupportEnabled", std::nullopt)},
                                   {name("item_u_r_l"), name("user_i_d")}};
    return t;
}

const TableDefinition &DatabaseSchema::settingsTable()
{
    static const TableDefinition t{name("settings_table"),
                                   {integer("userId"), text("selectedLang"), boolean("isNotificationEnabled", true),
                                    boolean("showResolvedIssues", true)}};
    return t;
}

const TableDefinition &DatabaseSchema::userTable()
{
    // A lambda builds this table because the signature column needs a default value that none of
    // the helpers can set; it still runs just once, as the static's initialiser.
    static const TableDefinition t = [] {
        ColumnDefinition signature = text("signature");
        signature.defaultValue = QStringLiteral("Sent from Trelliq");
        return TableDefinition{name("user_table"),
                               {autoKey("userId"), text("baseUrl"), text("key"),
                                secret("tempoCloudAuthenticationToken"), text("username"), secret("authentication"),
                                text("authenticationType"), text("emailAddress"), text("accountId"),
                                text("displayName"), text("timeZone"), text("avatarURL"), text("jiraVersion"),
                                {name("timeDate"), T::DateTime}, signature, boolean("isCloud", false),
                                boolean("isLoggedIn", true), text("cloudCustomDomainUrl")}};
    }();
    return t;
}

const TableDefinition &DatabaseSchema::favoriteFiltersTable()
{
    static const TableDefinition t{name("favorite_filters_table"),
                                   {clickTime(), text("filterURL"), text("filterName", 100), integer("userID")},
                                   {name("filter_u_r_l")}};
    return t;
}

const TableDefinition &DatabaseSchema::recentProjectsTable()
{
    static const TableDefinition t{name("recent_projects_table"),
                                   {clickTime(), text("projectURL"), text("projectName", 100), text("iconPath", 1000),
                                    text("projectImageUrl", 1000), text("priorityKey", 100), text("leaderName", 100),
                                    text("projectKey", 100), integer("userID"), integer("projectID")},
                                   {name("project_u_r_l"), name("user_i_d")}};
    return t;
}

const TableDefinition &DatabaseSchema::homePageTable()
{
    // The user's id alone is the key, so an upsert for a user who already has a home page updates
    // that row instead of adding a second one.
    static const TableDefinition t{
        name("home_page_table"),
        {integer("userId"), text("homePageId"), text("homePageKey"), text("homePageTitle")},
        {name("user_id")}};
    return t;
}

const TableDefinition &DatabaseSchema::certificatesTable()
{
    static const TableDefinition t{
        name("certificates_table"),
        {autoKey("id"), text("tag"), text("path"), secret("password"), text("baseUrlsEncoded")}};
    return t;
}

const TableDefinition &DatabaseSchema::secretRemovalsTable()
{
    // The only column is also the key, so upserting a reference that is already listed finds its
    // row and changes nothing.
    static const TableDefinition t{name("secret_removals_table"), {text("reference")}, {name("reference")}};
    return t;
}

// This list is kept by hand: a new accessor does not reach the callers that walk the schema until
// it is added here.
QList<const TableDefinition *> DatabaseSchema::allSchemaEntities()
{
    return {&boardsTable(),         &createIssueTable(),     &dashboardsTable(),     &filtersTable(),
            &issuesTable(),         &queueTable(),           &projectsTable(),       &recentlyViewedTable(),
            &settingsTable(),       &userTable(),            &favoriteFiltersTable(), &recentProjectsTable(),
            &homePageTable(),       &certificatesTable(),    &secretRemovalsTable()};
}
