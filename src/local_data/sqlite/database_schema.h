#pragma once

#include "local_data/sqlite/table_definition.h"

/// The tables of the app's database at the current schema version.
class DatabaseSchema
{
public:
    static constexpr int version = 6;

    static const TableDefinition &boardsTable();
    static const TableDefinition &createIssueTable();
    static const TableDefinition &dashboardsTable();
    static const TableDefinition &filtersTable();
    static const TableDefinition &issuesTable();
    static const TableDefinition &queueTable();
    static const TableDefinition &projectsTable();
    static const TableDefinition &recentlyViewedTable();
    static const TableDefinition &settingsTable();
    static const TableDefinition &userTable();
    static const TableDefinition &favoriteFiltersTable();
    static const TableDefinition &recentProjectsTable();
    static const TableDefinition &homePageTable();
    static const TableDefinition &certificatesTable();
    /// The secure-store entries whose removal failed, tried again at every open.
    static const TableDefinition &secretRemovalsTable();

    /// The fourteen tables in creation order.
    static QList<const TableDefinition *> allSchemaEntities();
};
