#pragma once

namespace fake_jira {

class FakeJira;

/// The pictures the seed's answers point at: user, project and issue-type avatars and the
/// priority and status icons, each a small picture of its own (PNG, or SVG where Jira's own
/// file is one). They are served without credentials, as Jira serves its default avatars
/// and icons, so that a view that shows them needs nothing but the URL.
struct PictureRoutes
{
    static void install(FakeJira &jira);
};

} // namespace fake_jira
