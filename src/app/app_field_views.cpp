/*
 * Assembles the bundle of services that a form's field views work with, wrapping the navigator,
 * the API and the attachment sheet in callbacks. The in() method keeps one instance per GetIt, and
 * forForm() makes a new bundle from it, adding the form's own searches, sheet form and sheet
 * opener. The callbacks hold references, so the app services, the sheet opener and the GetIt must
 * outlive the forms that use them.
 */
#include "app/app_field_views.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app_util/support_mail.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "core_widgets/attachments/attachments_screen.h"
#include "core_widgets/fields/widgets/attachment_field_files.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/comments_screen/comments_screen_services.h"
#include "screens/comments_screen/view/visibility_adapter.h"

#include <QStandardPaths>

namespace {

// The sheet that uploads to the issue; each file the issue took goes to `uploaded`.
QCoro::Task<> uploadToIssue(AttachmentSheetOpener &sheets, QString issueKey,
                            std::function<void(const PickedAttachment &)> uploaded)
{
    // The key and the callback arrive by value, so the coroutine's frame owns them while the sheet
    // is open, even after the caller's own copies are gone.
    AttachmentSheet::Options options;
    options.issueKey = std::move(issueKey);
    options.updateToolbar = std::move(uploaded);
    co_await sheets.attachmentBottomSheet(std::move(options));
}

QCoro::Task<> showFieldFiles(Navigator &navigator, AttachmentFieldFiles *files)
{
    co_await navigator.openScreen(attachmentsScreen, AttachmentsScreenController::fieldArguments(files));
}

// The users of the form's project for a mention in a rich-text field.
QCoro::Task<Result<boost::json::value>> projectMentionUsers(ApiService &api, QString projectKey, QString query)
{
    // A local of the coroutine, so it survives until the answer is there; a plain function
    // returning the task would destroy it at once.
    UsersApiCalls calls(api);
    co_return co_await calls.mentionUserInCreate(std::move(projectKey), std::move(query));
}

} // namespace

AppFieldViews::AppFieldViews(AppServices &app, AttachmentSheetOpener &sheets, QString editedImagesFolder,
                             std::function<QString()> deviceSpecs,
                             std::function<VisibilityChoices *(QString issueKey, QObject *parent)> visibilityChoices)
    : m_app(app)
    , m_sheets(sheets)
    , m_editedImagesFolder(std::move(editedImagesFolder))
    , m_deviceSpecs(std::move(deviceSpecs))
    , m_visibilityChoices(std::move(visibilityChoices))
{
}

AppFieldViews &AppFieldViews::in(GetIt &services)
{
    // Later calls skip this block and only look the instance up. The first call needs AppServices
    // and AttachmentSheetOpener to be registered already, as both are resolved here.
    if (!services.isRegistered<AppFieldViews>()) {
        // Edited pictures go where the sheet keeps its photos and voice notes.
        services.registerSingleton<AppFieldViews>(std::make_shared<AppFieldViews>(
            *services.get<AppServices>(), *services.get<AttachmentSheetOpener>(),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
            [&services] {
                // Looked up at the time of use, so SupportMail may be registered after this
                // instance; until then the device text is empty.
                return services.isRegistered<SupportMail>() ? services.get<SupportMail>()->getAppInfoForComment() : QString();
            },
            // The same list over the app-wide roles as the comments' composer shows.
            [&services](QString issueKey, QObject *parent) -> VisibilityChoices * {
                // Callers must expect null here: there are no choices to offer until the comments'
                // services are registered.
                if (!services.isRegistered<CommentsScreenServices>())
                    return nullptr;
                return new VisibilityAdapter(*services.get<CommentsScreenServices>(), std::move(issueKey), parent);
            }));
    }
    return *services.get<AppFieldViews>();
}

FieldViewServices AppFieldViews::forForm(SearchCalls &searches, std::shared_ptr<const SheetForm> form,
                                         std::function<void(FieldSheet, bool)> openSheet) const
{
    FieldAttachmentServices attachments;
    // This and the following callbacks capture the objects behind the members, not `this`, and the
    // folder and stored functions are copied. A bundle therefore holds no pointer back to the
    // AppFieldViews that made it.
    attachments.pick = [&sheets = m_sheets]() {
        AttachmentSheet::Options options;
        // Asks the sheet to hand the picked files back; no issue key is set, unlike in
        // uploadToIssue.
        options.returnAttachments = true;
        return sheets.attachmentBottomSheet(std::move(options));
    };
    attachments.upload = [&sheets = m_sheets](QString issueKey, std::function<void(const PickedAttachment &)> uploaded) {
        return uploadToIssue(sheets, std::move(issueKey), std::move(uploaded));
    };
    attachments.editImage = [&sheets = m_sheets](QByteArray bytes) { return sheets.editImage(std::move(bytes)); };
    attachments.editedImagesFolder = m_editedImagesFolder;
    attachments.openAll = [&navigator = m_app.navigator()](AttachmentFieldFiles *files) {
        return showFieldFiles(navigator, files);
    };
    FieldWritingServices writing;
    writing.deviceSpecs = m_deviceSpecs;
    writing.mentionUsers = [&api = m_app.api()](QString projectKey, QString query) {
        return projectMentionUsers(api, std::move(projectKey), std::move(query));
    };
    writing.visibilityChoices = m_visibilityChoices;
    // The values follow the member order of FieldViewServices. Writing direction and layout kind
    // are asked once at this point, so a later change shows only in bundles made afterwards.
    return FieldViewServices{m_app.fieldContext(),
                             searches,
                             m_app.clock(),
                             std::move(form),
                             std::move(openSheet),
                             m_app.texts().rightToLeft(),
                             m_app.navigator().isDesktopOrTablet(),
                             std::move(attachments),
                             std::nullopt,
                             std::move(writing)};
}
