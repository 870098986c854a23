/*
 * Answers thumbnail requests with the unchanged bytes and media type of the seeded attachment,
 * found by its id alone; the name in the path plays no part.
 */
#include "support/fake_jira/attachment_preview_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"

namespace fake_jira {

void AttachmentPreviewRoutes::install(FakeJira &jira)
{
    jira.route("GET", QStringLiteral("/secure/thumbnail/{id}/{name}"), [&jira](const RecordedRequest &, const RouteParams &params) {
        const auto content = jira.seed()->attachmentContent.constFind(params.value(QStringLiteral("id")));
        // The lookup must be checked first, as the end iterator has no type to read.
        if (content == jira.seed()->attachmentContent.cend() || !content->type.startsWith("image/"))
            return FakeResponse::jiraError(404, QStringLiteral("The attachment has no thumbnail"));
        FakeResponse response{200, {}, content->bytes};
        return response.withHeader("Content-Type", content->type);
    });
}

} // namespace fake_jira
