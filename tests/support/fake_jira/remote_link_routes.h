#pragma once

namespace fake_jira {

class FakeJira;

/// An issue's remote links over the store, under "/rest/api/{version}/issue/{key}/remotelink":
/// create (or, for a known globalId, update), read one, replace and delete (by id or by
/// globalId). Each change shows in the next read of the list.
class RemoteLinkRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira
