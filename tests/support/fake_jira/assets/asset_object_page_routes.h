#pragma once

#include <memory>

namespace fake_jira {

class AssetStore;
class FakeJira;

/// The resources of one Assets object's page from the site's store, on both deployments where
/// the server has them: the object (Cloud) or the object and its attributes (server), the types
/// that refer to it, its connected issues, attachments with their media credentials, its
/// activity (20 a page with the total on Cloud, the whole history on a server), comments in the
/// document format, and the writes: create (201, or 400 with "errors" when "Name" is missing or
/// "Cost" is no whole number), edit (kept with a history entry per changed value) and the type's
/// editable attributes.
///
/// Seeded: "Laptop 1" (1001) has 35 activity entries (comments and history, newest first), two
/// attachments and the connected issues TRL-1 and TRL-2; every other object one comment and two
/// history entries; the issue fields' object 12 also has one attachment. The persons are
/// referred to by the laptops they own. The restricted user may read but not delete
/// attachments (403). The issue fields' objects (InsightObjects) are served too, with the
/// values written to them.
class AssetObjectPageRoutes
{
public:
    static void install(FakeJira &jira, std::shared_ptr<AssetStore> store);
};

} // namespace fake_jira
