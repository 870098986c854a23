#include "core_widgets/fields/configs/attachment_field_rules.h"

#include "core_widgets/fields/models/attachment_field_model.h"

AttachmentFieldRules::Trailing AttachmentFieldRules::trailingFor(const AttachmentFieldModel &model)
{
    if (model.entries.isEmpty())
        return Trailing::None;
    if (model.hasFailedUploads)
        return Trailing::Retry;
    if (model.uploading)
        return Trailing::Progress;
    if (model.uploaded)
        return Trailing::Done;
    return Trailing::Add;
}

QString AttachmentFieldRules::trailingName(Trailing trailing)
{
    switch (trailing) {
    case Trailing::None:
        return QStringLiteral("none");
    case Trailing::Retry:
        return QStringLiteral("retry");
    case Trailing::Progress:
        return QStringLiteral("progress");
    case Trailing::Done:
        return QStringLiteral("done");
    case Trailing::Add:
        break;
    }
    return QStringLiteral("add");
}

int AttachmentFieldRules::tileCount(int entries)
{
    // Past nine files the last slot counts the rest instead of showing one.
    return entries > maxSlots ? maxSlots - 1 : qMax(entries, 0);
}

int AttachmentFieldRules::moreCount(int entries)
{
    return entries > maxSlots ? entries - tileCount(entries) : 0;
}
