#pragma once

#include "core_widgets/attachments/attachment_sheet.h"

#include <QCoroTask>

#include <functional>

class AttachedFiles;
class Navigator;
class Toasts;

/// What the share screen works with.
struct ShareScreenServices
{
    Navigator &navigator;
    /// Opens the attachment sheet; completes with what it hands back.
    std::function<QCoro::Task<QList<PickedAttachment>>(AttachmentSheet::Options)> attachmentSheet;
    /// Tells which files an existing issue's sheet sent up.
    AttachedFiles &attached;
    Toasts &toasts;
};
