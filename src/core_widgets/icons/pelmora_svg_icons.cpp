/*
 * Composes complete SVG documents as text, with the accent or gray colour written straight into
 * the markup. Requests by name are turned into an enum value and requests with a theme into two
 * colours, and both end in the same switch, which picks the drawing. Most drawings are a fixed
 * body wrapped by shared helpers that add the root element and its size. The stopwatch icons share
 * one watch body and differ only in the sector computed for the dial. No state is kept, so a text
 * already handed out keeps its old colours until it is asked for again.
 */
#include "core_widgets/icons/pelmora_svg_icons.h"

#include "theme_manager/theme_manager.h"

#include <QMetaEnum>
#include <QtMath>

namespace {

// Left unclosed and ending in a space, so that the size attributes can follow directly; whoever
// uses it must add the closing bracket.
const char *const kOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";

// Joins the parts without filling any markers, so the body must arrive with its colours already in
// place.
QString document(const QString &size, const QString &body)
{
    return QString::fromLatin1(kOpen) + size + QLatin1Char('>') + body + QStringLiteral("</svg>");
}

// Each arg call fills both places of its marker, so the view box equals the stated size and one
// drawing unit is one pixel at natural size. For 18 and 18 the result is width="18" height="18"
// viewBox="0 0 18 18".
QString sized(double width, double height)
{
    return QStringLiteral("width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\"").arg(width).arg(height);
}

// The stopwatch: body with crown and side buttons and a ring around the face,
// with `face` drawn over the dial.
QString stopwatchWith(const QString &face)
{
    // Later elements paint over earlier ones, so the order matters: the white disc of radius 29
    // covers the gray one of radius 34 and leaves a ring 5 wide, and the face comes last. Each
    // side button turns about its own centre, for example 64,17 for the one that starts at 60,14
    // and measures 8 by 6.
    return document(sized(72.02, 83.771),
                    QStringLiteral("<rect x=\"30\" y=\"0\" width=\"12\" height=\"8\" rx=\"2\" fill=\"#4c6166\"/>"
                                   "<rect x=\"33\" y=\"7\" width=\"6\" height=\"7\" fill=\"#4c6166\"/>"
                                   "<rect x=\"60\" y=\"14\" width=\"8\" height=\"6\" rx=\"2\" fill=\"#4c6166\" "
                                   "transform=\"rotate(45 64 17)\"/>"
                                   "<rect x=\"4\" y=\"14\" width=\"8\" height=\"6\" rx=\"2\" fill=\"#4c6166\" "
                                   "transform=\"rotate(-45 8 17)\"/>"
                                   "<circle cx=\"36.01\" cy=\"47.76\" r=\"34\" fill=\"#4c6166\"/>"
                                   "<circle cx=\"36.01\" cy=\"47.76\" r=\"29\" fill=\"#fff\"/>")
                        + face);
}

// The face filled clockwise from twelve o'clock by `share` of a turn.
QString stopwatch(double share, const QString &accent)
{
    // The centre must stay equal to that of the dial circles in stopwatchWith(). Radius 27 leaves
    // a white margin of 2 inside the dial of 29.
    const double cx = 36.01, cy = 47.76, radius = 27;
    QString face;
    // A full turn needs a real circle: its arc would end where it began, and SVG draws nothing for
    // an arc whose two ends coincide.
    if (share >= 1) {
        face = QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>").arg(cx).arg(cy).arg(radius).arg(accent);
    } else {
        // The share becomes an angle in radians, measured from twelve o'clock.
        const double angle = share * 2 * M_PI;
        // SVG's y axis points down, so subtracting the cosine starts at the top and adding the
        // sine moves to the right, which is clockwise. A share of 1/4 gives the point 63.01,47.76,
        // at three o'clock.
        const double x = cx + radius * qSin(angle), y = cy - radius * qCos(angle);
        // The path runs from the centre to the top, along the arc and back. The large-arc flag
        // must be 1 beyond half a turn, or the shorter arc would be drawn. A share of 3/4 gives
        // "M36.01 47.76 L36.01 20.76 A27 27 0 1 1 9.010 47.760 Z". The arg calls fill the lowest
        // marker left, so their order has to follow the numbering.
        face = QStringLiteral("<path d=\"M%1 %2 L%1 %3 A%4 %4 0 %5 1 %6 %7 Z\" fill=\"%8\"/>")
                   .arg(cx).arg(cy).arg(cy - radius).arg(radius).arg(share > 0.5 ? 1 : 0)
                   .arg(x, 0, 'f', 3).arg(y, 0, 'f', 3).arg(accent);
    }
    return stopwatchWith(face);
}

} // namespace

// Since alpha is lost, a half-transparent accent is drawn opaque in these icons.
QString PelmoraSVGIcons::hex(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

// Reads both colours at the time of the call and passes them on to the overload below.
QString PelmoraSVGIcons::svg(Icon icon, const ThemeManager &theme)
{
    return svg(icon, theme.getColor(ColorKey::AccentColor), theme.getColor(ColorKey::ActionsGray));
}

QString PelmoraSVGIcons::svg(Icon icon, const QColor &accentColor, const QColor &actionsGray)
{
    const QString accent = hex(accentColor);
    const QString gray = hex(actionsGray);
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out an icon added without a drawing.
    switch (icon) {
    // The tip at 9,11.25 lies below both ends, so this chevron points down. It is drawn in gray,
    // like transitionRightArrowSVGIcon; the other icons use the accent.
    case Icon::selectFieldRightIcon:
        return document(sized(18, 18), QStringLiteral("<path d=\"M4.5 6.75 9 11.25l4.5-4.5\" fill=\"none\" stroke=\"%1\" "
                                                      "stroke-width=\"2\" stroke-linecap=\"round\"/>").arg(gray));
    case Icon::projectsSVG:
        return document(sized(24, 24),
                        QStringLiteral("<path d=\"M12 6a5 5 0 0 0-3 9v2h6v-2a5 5 0 0 0-3-9z\" fill=\"%1\"/>"
                                       "<rect x=\"9\" y=\"18\" width=\"6\" height=\"2\" rx=\"1\" fill=\"%1\"/>"
                                       "<path d=\"M12 1v2M4.2 4.2l1.4 1.4M19.8 4.2l-1.4 1.4M1 12h2M21 12h2M3.5 18"
                                       "l1.5-1M20.5 18l-1.5-1\" stroke=\"%1\" stroke-width=\"1.5\" "
                                       "stroke-linecap=\"round\"/>").arg(accent));
    // The grid is 512 wide, hence the stroke of 40: shown at 24 pixels it comes to about 1.9.
    case Icon::tempoSVGIcon:
        return document(sized(512, 512),
                        QStringLiteral("<g fill=\"none\" stroke=\"%1\" stroke-width=\"40\" stroke-linecap=\"round\">"
                                       "<path d=\"M256 56a200 200 0 0 1 173 100\"/>"
                                       "<path d=\"M456 256a200 200 0 0 1-100 173\"/>"
                                       "<path d=\"M256 456A200 200 0 0 1 83 156\"/>"
                                       "<path d=\"M170 260l60 60 110-120\"/></g>").arg(accent));
    // Written without document() and sized(), because sized() takes only numbers and this root is
    // 100% wide and high. The three circles name no fill and so take SVG's default, black.
    case Icon::bottomsheetAssets:
        return QString::fromLatin1(kOpen)
               + QStringLiteral("width=\"100%\" height=\"100%\" viewBox=\"0 0 48 48\">"
                                "<rect x=\"2\" y=\"2\" width=\"44\" height=\"44\" rx=\"10\" fill=\"%1\" "
                                "fill-opacity=\"0.2\" stroke=\"%1\" stroke-width=\"2\"/>"
                                "<path d=\"M24 16v8M24 24l-8 8M24 24l8 8\" stroke=\"black\" stroke-width=\"2\"/>"
                                "<circle cx=\"24\" cy=\"14\" r=\"4\"/><circle cx=\"15\" cy=\"33\" r=\"4\"/>"
                                "<circle cx=\"33\" cy=\"33\" r=\"4\"/></svg>").arg(accent);
    // The knobs come after the lines and are filled with the background's accent, so they hide the
    // line beneath them.
    case Icon::filtersSVG:
        return document(sized(19.998, 19.998),
                        QStringLiteral("<rect width=\"19.998\" height=\"19.998\" rx=\"4\" fill=\"%1\"/>"
                                       "<path d=\"M4 5h12M4 10h12M4 15h12\" stroke=\"#fff\" stroke-width=\"1.5\"/>"
                                       "<circle cx=\"7\" cy=\"5\" r=\"2\" fill=\"%1\" stroke=\"#fff\"/>"
                                       "<circle cx=\"13\" cy=\"10\" r=\"2\" fill=\"%1\" stroke=\"#fff\"/>"
                                       "<circle cx=\"9\" cy=\"15\" r=\"2\" fill=\"%1\" stroke=\"#fff\"/>").arg(accent));
    case Icon::boardSVG:
        return document(sized(20.26, 20.26),
                        QStringLiteral("<rect x=\"1\" y=\"1\" width=\"18.26\" height=\"12\" rx=\"1.5\" fill=\"%1\"/>"
                                       "<path d=\"M10.13 13v6M10.13 13l-6 6.26M10.13 13l6 6.26\" stroke=\"%1\" "
                                       "stroke-width=\"1.5\"/>").arg(accent));
    // The group passes its fill to the four tiles. The columns mirror each other, 6 over 10.26 and
    // 10.26 over 6, with a gap of 2.
    case Icon::dashboardSVG:
        return document(sized(20.26, 20.26),
                        QStringLiteral("<g fill=\"%1\"><rect x=\"1\" y=\"1\" width=\"8\" height=\"6\" rx=\"1.5\"/>"
                                       "<rect x=\"1\" y=\"9\" width=\"8\" height=\"10.26\" rx=\"1.5\"/>"
                                       "<rect x=\"11.26\" y=\"1\" width=\"8\" height=\"10.26\" rx=\"1.5\"/>"
                                       "<rect x=\"11.26\" y=\"13.26\" width=\"8\" height=\"6\" rx=\"1.5\"/></g>")
                            .arg(accent));
    // The even-odd rule turns the plus inside the disc into a hole, so whatever lies behind the
    // icon shows through it.
    case Icon::addSVG:
        return document(sized(19.85, 19.85),
                        QStringLiteral("<path fill-rule=\"evenodd\" fill=\"%1\" d=\"M9.925 0a9.925 9.925 0 1 1 0 "
                                       "19.85A9.925 9.925 0 0 1 9.925 0zM9.1 5v4.1H5v1.65h4.1v4.1h1.65v-4.1h4.1V9.1"
                                       "h-4.1V5z\"/>").arg(accent));
    case Icon::transitionRightArrowSVGIcon:
        return document(sized(9.326, 17.153),
                        QStringLiteral("<path d=\"M1 1l7.3 7.58L1 16.15\" fill=\"none\" stroke=\"%1\" "
                                       "stroke-width=\"1.5\" stroke-linecap=\"round\"/>").arg(gray));
    // The lines are 12, 8 and 4 long, each centred on x = 12.5.
    case Icon::allIssuesFilterSVGIcon:
        return document(sized(25, 25),
                        QStringLiteral("<circle cx=\"12.5\" cy=\"12.5\" r=\"12.5\" fill=\"%1\"/>"
                                       "<path d=\"M6.5 8.5h12M8.5 12.5h8M10.5 16.5h4\" stroke=\"#fff\" "
                                       "stroke-width=\"1.5\"/>").arg(accent));
    case Icon::eyeSVGIcon:
        return document(sized(25.467, 16.394),
                        QStringLiteral("<path d=\"M12.73 1C6.9 1 2.4 5.2 1 8.2c1.4 3 5.9 7.2 11.73 7.2s10.33-4.2 "
                                       "11.73-7.2C23.06 5.2 18.56 1 12.73 1z\" fill=\"none\" stroke=\"%1\" "
                                       "stroke-width=\"1.5\"/><circle cx=\"12.73\" cy=\"8.2\" r=\"4\" fill=\"%1\"/>"
                                       "<circle cx=\"14\" cy=\"7\" r=\"1\" fill=\"%1\" fill-opacity=\"0.4\"/>")
                            .arg(accent));
    case Icon::actionBarArrowSVG:
        return document(sized(23.251, 23.251),
                        QStringLiteral("<circle cx=\"11.63\" cy=\"11.63\" r=\"11.63\" fill=\"#fff\"/>"
                                       "<circle cx=\"11.63\" cy=\"11.63\" r=\"10.5\" fill=\"none\" stroke=\"#fff\"/>"
                                       "<path d=\"M7.5 10l4.13 4.13L15.75 10\" fill=\"none\" stroke=\"%1\" "
                                       "stroke-width=\"1.5\"/>").arg(accent));
    // Each range has one fixed sector, so the dial shows a step and not the exact percentage: 1/24
    // of a turn is 15 degrees, 1/12 is 30 and 1/8 is 45.
    case Icon::oneToFivePercentClock:
        return stopwatch(1.0 / 24, accent);
    case Icon::fiveToTenPercentClock:
        return stopwatch(1.0 / 12, accent);
    case Icon::tenToFifteenPercentClock:
        return stopwatch(1.0 / 8, accent);
    case Icon::fifteenToTwentyfivePercentClock:
        return stopwatch(1.0 / 4, accent);
    case Icon::twentyfiveToFourtyPercentClock:
        return stopwatch(3.0 / 8, accent);
    // Exactly half keeps the large-arc flag at 0; the next step, 3/4, is the first to set it.
    case Icon::fourtyToFiftyPercentClock:
        return stopwatch(1.0 / 2, accent);
    case Icon::fiftyToSeventyfivePercentClock:
        return stopwatch(3.0 / 4, accent);
    case Icon::seventyFiveToEightyfivePercentClock:
        return stopwatch(7.0 / 8, accent);
    // The top range already shows a full dial, through the circle branch of stopwatch().
    case Icon::eightyFiveToHundredPercentClock:
        return stopwatch(1, accent);
    }
    // Only a value outside the enum gets here, for instance one cast from an integer.
    return {};
}

// Has no value in Icon, so names() does not list it and named() cannot return it.
QString PelmoraSVGIcons::emptyStopwatch()
{
    return stopwatchWith(QString());
}

QString PelmoraSVGIcons::named(const QString &name, const QColor &accent, const QColor &actionsGray) const
{
    bool ok = false;
    // The lookup is by the exact enum key, such as "addSVG". The flag decides the outcome, because
    // the number returned for a failed lookup is no icon.
    const int value = QMetaEnum::fromType<Icon>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? svg(Icon(value), accent, actionsGray) : QString();
}

QStringList PelmoraSVGIcons::names() const
{
    const QMetaEnum icons = QMetaEnum::fromType<Icon>();
    QStringList out;
    // Keys come from the enum's meta-object, so a new Icon value appears here without a change to
    // this method.
    for (int i = 0; i < icons.keyCount(); ++i)
        out << QString::fromLatin1(icons.key(i));
    return out;
}
