#pragma once

#include "support/fake_jira/saved_filters.h"

#include <memory>

namespace fake_jira {

class FakeJira;

/// Filter CRUD ("/rest/api/2/filter"), the favourite filters, the gadget
/// filter picker, the dashboard lists (paged by "startAt", 20 at a time) and
/// starring: "/rest/api/1.0/filters|dashboards/{id}/favourite" on Data Center,
/// "/rest/internal/2/favourites" on Cloud (both always served). Favourites are the caller's;
/// on a seeded site the filters are the store's, which `filter = ` in a query reads.
class FilterRoutes
{
public:
    static std::shared_ptr<SavedFilters> install(FakeJira &jira);
};

} // namespace fake_jira
