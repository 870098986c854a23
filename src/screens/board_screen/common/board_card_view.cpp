/*
 * Flattens an issue into a map of plain values for QML, where absent data becomes an empty string
 * or false, so a card needs no null checks.
 */
#include "screens/board_screen/common/board_card_view.h"

#include "screens/board_screen/common/card_colors.h"
#include "screens/board_screen/common/card_texts.h"

QVariantMap boardCardView(const model::Issue &issue, bool cloud)
{
    const model::Fields *fields = issue.fields.get();
    const std::optional<model::Epic> epic = fields ? fields->epic : std::nullopt;
    // A missing colour and one that hexToColor rejects both end as an empty "stripe". A colour
    // that is read is written as #AARRGGBB, which keeps its alpha.
    const std::optional<QColor> stripe = issue.color ? hexToColor(*issue.color) : std::nullopt;
    const std::optional<model::IssueType> type = fields ? fields->issuetype : std::nullopt;
    const std::optional<model::Priority> priority = fields ? fields->priority : std::nullopt;
    const std::optional<model::Assignee> assignee = fields ? fields->assignee : std::nullopt;
    // The avatar may be missing at three levels: no assignee, no avatar set, or no x48 entry in
    // it.
    const OptString avatar = assignee && assignee->avatarUrls ? assignee->avatarUrls->x48 : std::nullopt;
    // "epicName" falls back from the name to the summary, so an epic with only the summary "Login"
    // shows "Login". "epicColor" goes through getColorFromKey even without an epic.
    return {
        {QStringLiteral("key"), issue.key.value_or(QString())},
        {QStringLiteral("id"), issue.id.value_or(QString())},
        {QStringLiteral("summary"), board_card_texts::summary(issue)},
        {QStringLiteral("lines"), board_card_texts::extraFieldLines(issue)},
        {QStringLiteral("flagged"), fields && fields->flagged.value_or(false)},
        {QStringLiteral("stripe"), stripe ? stripe->name(QColor::HexArgb) : QString()},
        {QStringLiteral("hasEpic"), epic.has_value()},
        {QStringLiteral("epicName"), epic ? epic->name.value_or(epic->summary.value_or(QString())) : QString()},
        {QStringLiteral("epicColor"), getColorFromKey(epic ? epic->color.key.value_or(QString()) : QString())},
        {QStringLiteral("epicBold"), cloud},
        {QStringLiteral("typeIcon"), type ? type->iconUrl.value_or(QString()) : QString()},
        {QStringLiteral("priorityIcon"), priority ? priority->iconUrl.value_or(QString()) : QString()},
        {QStringLiteral("avatar"), avatar.value_or(QString())},
        {QStringLiteral("isSubTask"), type && type->subtask.value_or(false)},
        {QStringLiteral("parentLine"), board_card_texts::parentLine(issue)},
    };
}
