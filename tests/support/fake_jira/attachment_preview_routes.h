#pragma once

namespace fake_jira {

class FakeJira;

/// The pictures Jira makes of image attachments: GET /secure/thumbnail/{id}/{name} answers
/// with the kept picture of that id (404 for an id that is no picture).
struct AttachmentPreviewRoutes
{
    static void install(FakeJira &jira);
};

} // namespace fake_jira
