#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class ThemeManager;

/// The app's own SVG icons. Each text is built at the moment it is asked for
/// from the colours given, so icons follow a light/dark switch; views pass the
/// theme's current accent and gray colours.
class PelmoraSVGIcons : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PelmoraSVGIcons)
    QML_SINGLETON

public:
    enum class Icon {
        selectFieldRightIcon,
        projectsSVG,
        tempoSVGIcon,
        bottomsheetAssets,
        filtersSVG,
        boardSVG,
        dashboardSVG,
        addSVG,
        transitionRightArrowSVGIcon,
        allIssuesFilterSVGIcon,
        eyeSVGIcon,
        actionBarArrowSVG,
        oneToFivePercentClock,
        fiveToTenPercentClock,
        tenToFifteenPercentClock,
        fifteenToTwentyfivePercentClock,
        twentyfiveToFourtyPercentClock,
        fourtyToFiftyPercentClock,
        fiftyToSeventyfivePercentClock,
        seventyFiveToEightyfivePercentClock,
        eightyFiveToHundredPercentClock,
    };
    Q_ENUM(Icon)

    static PelmoraSVGIcons *create(QQmlEngine *, QJSEngine *) { return new PelmoraSVGIcons; }

    /// The icon's SVG document in the given accent and gray colours.
    static QString svg(Icon icon, const QColor &accent, const QColor &actionsGray);
    /// The icon in the theme manager's current colours.
    static QString svg(Icon icon, const ThemeManager &theme);
    /// "#" and the colour's red, green and blue bytes in upper-case hex; alpha dropped.
    static QString hex(const QColor &color);

    /// The icon named as in Icon; the empty text for an unknown name.
    Q_INVOKABLE QString named(const QString &name, const QColor &accent, const QColor &actionsGray) const;
    /// The stopwatch without a filled sector: nothing of the estimate spent.
    Q_INVOKABLE static QString emptyStopwatch();
    /// Every icon's name, in declaration order.
    Q_INVOKABLE QStringList names() const;
};
