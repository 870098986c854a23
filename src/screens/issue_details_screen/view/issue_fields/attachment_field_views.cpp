/*
 * Builds the drawing data of the attachments field. The attachments are read from the field's
 * value, and the shared attachment rules decide, from their number, how many tiles are shown, the
 * "more" text and the grid height. The two action texts come from the given text function with
 * English defaults.
 */
#include "screens/issue_details_screen/view/issue_fields/attachment_field_views.h"

#include "core_widgets/attachments/issue_attachment_rules.h"
#include "core_widgets/attachments/issue_attachment_tile.h"
#include "model/instance_field.h"

namespace attachment_field_views {

QList<model::Attachment> attachmentsOf(const model::InstanceField &field)
{
    return issue_attachment_rules::attachmentsOf(field.value);
}

QVariantMap attachments(const model::InstanceField &field, const FieldViewText &text)
{
    const QList<model::Attachment> all = attachmentsOf(field);
    const int count = int(all.size());
    QVariantList tiles;
    // Just the tiles with a place are built, while "count" below still gives the full number, so
    // the two can differ. The limit must not exceed count, since at() needs a valid index.
    for (int i = 0; i < issue_attachment_rules::shownTiles(count); ++i)
        tiles << IssueAttachmentTile::tileData(all.at(i));
    return {{QStringLiteral("tiles"), tiles},
            {QStringLiteral("count"), count},
            {QStringLiteral("moreText"), issue_attachment_rules::moreText(count)},
            {QStringLiteral("gridHeight"), issue_attachment_rules::gridHeight(count)},
            {QStringLiteral("addText"), text(QStringLiteral("add"), QStringLiteral("Add"))},
            {QStringLiteral("deleteTitle"),
             text(QStringLiteral("attachmentDeleteConfirmation"), QStringLiteral("Delete Attachment"))}};
}

} // namespace attachment_field_views
