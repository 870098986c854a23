/*
 * Supplies the fixed table of ready-made JQL queries, with their title keys and icons. The drawn
 * icons are put together as SVG text: badge lays a white figure over a coloured circle, and one
 * figure can serve several colours or rows. The table is built on first use and then shared by
 * reference, so callers read it and copy what they need. Its order is the order in which the rows
 * are listed.
 */
#include "screens/filter_screen/view/built_in_filters.h"

namespace built_in_filters {

namespace {

// A filled circle of `colour` with a white figure, 25 by 25.
QString badge(const char *colour, const char *figure)
{
    // The two-argument arg fills %1 and %2 in a single pass, so a percent sign inside a figure
    // would not be taken for a placeholder. Latin-1 conversion is enough because colours and
    // figures are plain ASCII.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25\" height=\"25\" viewBox=\"0 0 25 25\">"
                          "<circle cx=\"12.5\" cy=\"12.5\" r=\"12.5\" fill=\"%1\"/>%2</svg>")
        .arg(QLatin1String(colour), QLatin1String(figure));
}

// The figures use the coordinates of the badge's 25 by 25 view box, whose centre is 12.5, so a new
// one must stay inside that circle.
const char *folderFigure = "<path fill=\"#FFFFFF\" d=\"M6 8.5h5l1.5 1.5H19v7.5H6z\"/>";
const char *tickFigure = "<circle cx=\"12.5\" cy=\"12.5\" r=\"6\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.6\"/>"
                   "<path d=\"M9.5 12.7l2 2 4-4.2\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.6\"/>";
const char *clockFigure = "<circle cx=\"12.5\" cy=\"12.5\" r=\"6\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.6\"/>"
                    "<path d=\"M12.5 9v3.8l2.6 1.6\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.6\"/>";
const char *pencilFigure = "<path fill=\"#FFFFFF\" d=\"M7 16.5l8.3-8.3 1.5 1.5-8.3 8.3H7zM16.2 7.3l1-1 1.5 1.5-1 1z\"/>";
const char *keyFigure = "<circle cx=\"9.5\" cy=\"12.5\" r=\"3\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.6\"/>"
                  "<path d=\"M12.5 12.5h6.5M17 12.5v2.5M15 12.5v2\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.6\"/>";
const char *arrowsFigure = "<path d=\"M8 11a4.8 4.8 0 0 1 8.4-2.2M17 14a4.8 4.8 0 0 1-8.4 2.2\" fill=\"none\" stroke=\"#FFFFFF\" "
                     "stroke-width=\"1.6\"/><path fill=\"#FFFFFF\" d=\"M17.4 6.5v3.4H14zM7.6 18.5v-3.4H11z\"/>";

} // namespace

const QList<BuiltInFilter> &all()
{
    // Each entry gives key, jql, svg and iconName in that order. Exactly one of the last two is
    // filled: "allIssues" names an app icon and leaves its SVG empty. In JQL "-1w" means one week
    // back from now.
    static const QList<BuiltInFilter> filters{
        {QStringLiteral("myOpenIssues"), QStringLiteral("assignee = currentUser() AND resolution = Unresolved order by updated DESC"),
         badge("#cf0fd6", folderFigure), {}},
        {QStringLiteral("allIssues"), QStringLiteral("order by created DESC"), {}, QStringLiteral("allIssuesFilterSVGIcon")},
        {QStringLiteral("openIssues"), QStringLiteral("resolution = Unresolved order by priority DESC,updated DESC"),
         badge("#cf0fd6", folderFigure), {}},
        {QStringLiteral("doneIssues"), QStringLiteral("statusCategory = Done order by updated DESC"), badge("#36c46b", tickFigure), {}},
        {QStringLiteral("viewedRecently"), QStringLiteral("issuekey in issueHistory() order by lastViewed DESC"),
         badge("#4c6166", clockFigure), {}},
        {QStringLiteral("createdRecently"), QStringLiteral("created >= -1w order by created DESC"), badge("#e1842a", pencilFigure), {}},
        {QStringLiteral("resolvedRecently"), QStringLiteral("resolutiondate >= -1w order by updated DESC"),
         badge("#f61515", keyFigure), {}},
        {QStringLiteral("updatedRecently"), QStringLiteral("updated >= -1w order by updated DESC"), badge("#c43674", arrowsFigure), {}},
    };
    return filters;
}

} // namespace built_in_filters
