#include "screens/board_screen/common/board_list_rules.h"

#include <algorithm>

namespace board_list_rules {

namespace {

constexpr qreal kEdge = 100;
constexpr qreal kSidewaysStep = 7;
constexpr int kVerticalStep = 20;

QString datePart(const OptString &text)
{
    return text ? text->section(QLatin1Char('T'), 0, 0) : QString();
}

} // namespace

bool holds(const QList<model::IssuePtr> &issues, const model::IssuePtr &issue)
{
    if (!issue)
        return false;
    return std::any_of(issues.cbegin(), issues.cend(),
                       [&issue](const model::IssuePtr &held) { return held && *held == *issue; });
}

Layout columnLayout(const model::BoardColumn &column, bool isDragging, const model::IssuePtr &dragged)
{
    if (isDragging && column.canAcceptDrop)
        return Layout::Transitions;
    if (isDragging && holds(column.issues.value_or(QList<model::IssuePtr>{}), dragged))
        return Layout::Ranking;
    return Layout::Normal;
}

Layout sectionLayout(const model::Sprint &section, bool isDragging, const model::IssuePtr &dragged, bool isLoading)
{
    if (isDragging && holds(section.issues.value_or(QList<model::IssuePtr>{}), dragged))
        return Layout::Ranking;
    if (isLoading)
        return Layout::Placeholders;
    if (isDragging)
        return Layout::AddToSprint;
    return Layout::Normal;
}

bool hasDropSlots(const QList<model::IssuePtr> &issues, const model::IssuePtr &dragged)
{
    return !issues.isEmpty() && !(issues.last() && dragged && *issues.last() == *dragged);
}

QString activeDates(const model::Sprint &section)
{
    if (section.state != QStringLiteral("active"))
        return QString();
    return datePart(section.startDate) + QStringLiteral(" - ") + datePart(section.endDate);
}

qreal sidewaysOffset(qreal x, qreal left, qreal width, qreal offset, bool rightToLeft)
{
    const bool nearLeft = x < left + kEdge;
    const bool nearRight = x > left + width - kEdge;
    const bool nearStart = rightToLeft ? nearRight : nearLeft;
    const bool nearEnd = rightToLeft ? nearLeft : nearRight;
    if (nearStart)
        offset = std::max<qreal>(0, offset - kSidewaysStep);
    if (nearEnd)
        offset += kSidewaysStep;
    return offset;
}

int verticalStep(qreal y, qreal top, qreal height)
{
    if (y < top + kEdge)
        return -kVerticalStep;
    if (y > top + height - kEdge)
        return kVerticalStep;
    return 0;
}

} // namespace board_list_rules
