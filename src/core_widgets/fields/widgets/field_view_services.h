#pragma once

#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/fields/models/picked_attachment.h"
#include "core_widgets/seach_bottom_sheet/field_sheets.h"
#include "network/app_service/result.h"

#include <QByteArray>
#include <QList>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>

class AttachmentFieldFiles;
class Clock;
class QObject;
class VisibilityChoices;
class SearchCalls;
class SheetForm;

/// What the attachment field opens: the sheet, the image editor and the list of all its files.
struct FieldAttachmentServices
{
    /// The attachment sheet in the mode that hands the chosen files back; empty when closed without a choice.
    std::function<QCoro::Task<QList<PickedAttachment>>()> pick;
    /// The attachment sheet in the mode that uploads each chosen file to the issue, calling
    /// `uploaded` with each one the issue took; done when the sheet closes.
    std::function<QCoro::Task<>(QString issueKey, std::function<void(const PickedAttachment &)> uploaded)> upload;
    /// The image editor: the picture's bytes in, the edited JPEG out, none when left unchanged.
    std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray bytes)> editImage;
    /// The app's own folder, where edited pictures are written.
    QString editedImagesFolder;
    /// The page of every file of a field, working on the given files; done when it closes.
    std::function<QCoro::Task<>(AttachmentFieldFiles *files)> openAll;
};

/// What a rich-text field's writing page adds to its editor beside the attachment sheet.
struct FieldWritingServices
{
    /// The device text of the device-details box; empty while it is not known.
    std::function<QString()> deviceSpecs;
    /// The users of a project for the word typed after "@": Jira's user list, or the failure with its text.
    std::function<QCoro::Task<Result<boost::json::value>>(QString projectKey, QString query)> mentionUsers;
    /// The roles a comment on the issue can be restricted to, as the composer's padlock lists them,
    /// owned by `parent`; unset where forms offer no visibility.
    std::function<VisibilityChoices *(QString issueKey, QObject *parent)> visibilityChoices;
};

/// What the field views of one form talk to: the field system's services,
/// the sheets' searches, the form the sheets read, and the opening of a
/// picker sheet, which the form's view draws.
struct FieldViewServices
{
    FieldContext fields;
    SearchCalls &searchCalls;
    /// The sheets' search pauses.
    Clock &clock;
    /// The form the field views sit on, as the sheets read it; none outside a form.
    std::shared_ptr<const SheetForm> sheetForm;
    /// Shows a single-select (`multi` false) or multi-select sheet.
    std::function<void(FieldSheet sheet, bool multi)> openSheet;
    /// The app runs right to left: the error line and the input align right.
    bool rightToLeft = false;
    /// A desktop or tablet layout: rich-text fields embed their editor.
    bool wideLayout = false;
    FieldAttachmentServices attachments = {};
    /// The issue's project type on a transition form: its comment offers the
    /// service desk's reply and internal note by it.
    std::optional<QString> projectTypeKey = std::nullopt;
    FieldWritingServices writing = {};
    /// The issue a transition form moves: its rich-text fields' files are uploaded to it.
    std::optional<QString> issueKey = std::nullopt;
};
