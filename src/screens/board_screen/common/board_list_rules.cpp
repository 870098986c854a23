/*
 * Decides from its arguments alone how a list is laid out during a drag and how far a pointer near
 * an edge scrolls. It keeps no state, so limiting the scroll rate is left to the caller.
 */
#include "screens/board_screen/common/board_list_rules.h"

#include <QDateTime>

#include <algorithm>

namespace board_list_rules {

namespace {

constexpr qreal kEdge = 100;
constexpr qreal kSidewaysStep = 7;
constexpr int kVerticalStep = 20;

// The day of a site's timestamp in the account's zone; a bare day as it is.
QString dayIn(const OptString &text, const QTimeZone &zone)
{
    if (!text)
        return QString();
    const QDateTime moment = QDateTime::fromString(*text, Qt::ISODateWithMs);
    // Text without a time is not converted, as a zone shift could move it to another day. With a
    // time, 23:30 UTC on the 1st becomes the 2nd in a zone two hours ahead.
    if (!moment.isValid() || !text->contains(QLatin1Char('T')))
        return text->section(QLatin1Char('T'), 0, 0);
    return moment.toTimeZone(zone).date().toString(Qt::ISODate);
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
    // Tested first, so a column that accepts the drop shows its transitions even if it holds the
    // card.
    if (isDragging && column.canAcceptDrop)
        return Layout::Transitions;
    if (isDragging && holds(column.issues.value_or(QList<model::IssuePtr>{}), dragged))
        return Layout::Ranking;
    return Layout::Normal;
}

Layout sectionLayout(const model::Sprint &section, bool isDragging, const model::IssuePtr &dragged, bool isLoading)
{
    // Comes before the loading test, so the section holding the dragged card stays rankable while
    // lists load.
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

QString activeDates(const model::Sprint &section, const QTimeZone &zone)
{
    if (section.state != QStringLiteral("active"))
        return QString();
    return dayIn(section.startDate, zone) + QStringLiteral(" - ") + dayIn(section.endDate, zone);
}

qreal sidewaysOffset(qreal x, qreal left, qreal width, qreal offset, bool rightToLeft)
{
    // With left 0 and width 400, the zones are x below 100 and above 300. In left-to-right, an
    // offset of 5 near the start becomes 0, not -2. Under a width of 200 the zones overlap, and
    // both steps apply.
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
    // With top 50 and height 600, y 149 gives -20 and y 551 gives 20. In a panel lower than 200
    // the zones overlap and the top wins.
    if (y < top + kEdge)
        return -kVerticalStep;
    if (y > top + height - kEdge)
        return kVerticalStep;
    return 0;
}

} // namespace board_list_rules
