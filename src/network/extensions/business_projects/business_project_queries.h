#pragma once

/// The GraphQL documents the business-project list view sends to the site's gateway.
class BusinessProjectQueries
{
public:
    /// `JWMListViewItems`: one page of list rows with the chosen fields.
    static const char *listViewItems();
    /// `JiraBusinessAvailableFieldsListView`: the fields each issue type offers.
    static const char *availableFields();
    /// `JwmInitialFilterValues`: the values the list's filter offers.
    static const char *initialFilterValues();
};
