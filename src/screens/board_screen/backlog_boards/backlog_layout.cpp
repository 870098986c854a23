/*
 * Works out the backlog screen's titles and sizes from plain values, keeping no state.
 */
#include "screens/board_screen/backlog_boards/backlog_layout.h"

namespace backlog_layout {

namespace {

constexpr qreal kWideSide = 600;

} // namespace

QString title(const QString &boardName)
{
    QString name = boardName;
    // The pair goes first, so a Windows line break gives one blank; replacing the single
    // characters first would give two.
    name.replace(QLatin1String("\r\n"), QLatin1String(" "));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QStringLiteral("Backlog - ") + name;
}

QString tooltip(const QString &boardName)
{
    return QStringLiteral("Backlog - ") + boardName;
}

qreal boardHeight(const Frame &frame)
{
    const bool withoutBottomBar = frame.isFromLink || (frame.isDesktopOrTablet && frame.shortestSide > kWideSide);
    // A phone 800 high with insets 40 and 20 and quick filters gets 800 - 60 - 40 - 20 - 56 - 62 =
    // 562.
    return frame.screenHeight - (withoutBottomBar ? 0 : 60) - frame.topInset - frame.bottomInset - 56
           - (frame.hasQuickFilters ? 62 : 0) - (frame.isProjectTab ? 45 : 0);
}

bool showsBothPanes(bool hasSecondPane, qreal shortestSide)
{
    return hasSecondPane && shortestSide > kWideSide;
}

qreal firstPaneProportion(bool rightToLeft)
{
    return rightToLeft ? 0.4 : 0.6;
}

} // namespace backlog_layout
