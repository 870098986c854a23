#include "qml/shot_checks.h"

#include "qml/approved_scenes.h"
#include "qml/scene_text.h"
#include "qml/work_in_flight.h"

#include "support/await.h"
#include "support/screenshots.h"
#include "support/view_probes.h"
#include "support/withheld_answers.h"
#include "theme_manager/contrast.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace testing_support {
namespace {

/// One item the window draws: the part of its box that shows (cut by its
/// clipping ancestors and the window) and its place in the order of painting.
struct Drawn
{
    QQuickItem *item;
    QRectF shown;
    int order;
    double opacity;
};

/// Every visible item under `item`, in the order the scene graph paints them:
/// children of negative z before their parent, the others after it, each set
/// by z and then by their order as children.
void collectDrawn(QQuickItem *item, const QRectF &area, double opacity, std::vector<Drawn> &out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    opacity *= item->opacity();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF childArea = item->clip() ? area.intersected(box) : area;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    auto below = std::partition_point(children.begin(), children.end(), [](const QQuickItem *c) { return c->z() < 0; });
    for (auto it = children.begin(); it != below; ++it)
        collectDrawn(*it, childArea, opacity, out);
    out.push_back({item, box.intersected(area), int(out.size()), opacity});
    for (auto it = below; it != children.end(); ++it)
        collectDrawn(*it, childArea, opacity, out);
}

bool holds(const QRectF &outer, const QRectF &inner)
{
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

/// What the window shows, with the surfaces (rectangles of some opacity)
/// that hide what was painted before them.
class Scene
{
public:
    explicit Scene(QQuickWindow &window)
    {
        collectDrawn(window.contentItem(), QRectF(QPointF(0, 0), window.size()), 1, m_drawn);
        for (const Drawn &d : m_drawn) {
            if (!d.item->inherits("QQuickRectangle") || d.shown.isEmpty())
                continue;
            const QColor color = d.item->property("color").value<QColor>();
            if (color.alphaF() * d.opacity >= 0.25)
                m_surfaces.push_back(&d);
        }
    }

    const std::vector<Drawn> &drawn() const { return m_drawn; }

    /// Whether a modal popup's barrier, painted later than `d`, lies over all of it: whatever
    /// its colour, what lies under it takes no tap.
    bool barred(const Drawn &d) const
    {
        return std::any_of(m_drawn.begin(), m_drawn.end(), [&](const Drawn &b) {
            const QQuickItem *layer = b.item->parentItem();
            return b.order > d.order && layer && layer->inherits("QQuickOverlay") && !b.item->inherits("QQuickPopupItem") &&
                   holds(b.shown, d.shown);
        });
    }

    /// Whether a surface painted later than `d`, and not a part of it,
    /// lies over the middle of what shows of it (a sheet, a dialog, a dim),
    /// or with `whole` over all of it (a control's background over part of
    /// another control is the overlap the checks look for).
    bool covered(const Drawn &d, bool whole = false) const
    {
        const QPointF middle = d.shown.center();
        return std::any_of(m_surfaces.begin(), m_surfaces.end(), [&](const Drawn *s) {
            return s->order > d.order && (whole ? holds(s->shown, d.shown) : s->shown.contains(middle)) &&
                   !d.item->isAncestorOf(s->item);
        });
    }

    /// Whether a surface painted later than `d`, and not a part of it, lies over the middle
    /// of `area` (a part of what `d` draws).
    bool covers(const Drawn &d, const QRectF &area) const
    {
        const QPointF middle = area.center();
        return std::any_of(m_surfaces.begin(), m_surfaces.end(), [&](const Drawn *s) {
            return s->order > d.order && s->shown.contains(middle) && !d.item->isAncestorOf(s->item);
        });
    }

    /// The shown, uncovered texts with something to read.
    std::vector<const Drawn *> texts() const
    {
        std::vector<const Drawn *> out;
        for (const Drawn &d : m_drawn) {
            if (d.item->inherits("QQuickText") && !d.shown.isEmpty() &&
                !d.item->property("text").toString().trimmed().isEmpty() && !covered(d))
                out.push_back(&d);
        }
        return out;
    }

private:
    std::vector<Drawn> m_drawn;
    std::vector<const Drawn *> m_surfaces;
};

/// The item as a report names it: its object name or text, and where it is.
QString nameOf(const QQuickItem *item)
{
    QString name = item->objectName();
    const QString text = item->property("text").toString();
    const QVariant icon = item->property("name"); // a glyph icon is told by its glyph
    if (name.isEmpty() && icon.typeId() == QMetaType::QString)
        name = QStringLiteral("glyph ") + icon.toString();
    if (name.isEmpty() && !text.isEmpty())
        name = QLatin1Char('"') + text.left(60) + QLatin1Char('"');
    else if (name.isEmpty())
        name = QString::fromLatin1(item->metaObject()->className());
    else if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(60));
    const QPointF at = item->mapToScene(QPointF(0, 0));
    return QStringLiteral("%1 at %2,%3").arg(name).arg(qRound(at.x())).arg(qRound(at.y()));
}

/// The part of a text's box its lines take, placed as it aligns them.
QRectF inkBox(const QQuickItem *text)
{
    const qreal w = std::min(text->property("contentWidth").toReal(), text->width());
    const qreal h = std::min(text->property("contentHeight").toReal(), text->height());
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal x = (horizontal & Qt::AlignRight) ? text->width() - w : (horizontal & Qt::AlignHCenter) ? (text->width() - w) / 2 : 0;
    const qreal y = (vertical & Qt::AlignBottom) ? text->height() - h : (vertical & Qt::AlignVCenter) ? (text->height() - h) / 2 : 0;
    return text->mapRectToScene(QRectF(x, y, w, h));
}

/// The most common colour in `box` of `shot`: what a text or icon there is
/// drawn on.
QColor backgroundIn(const QImage &shot, const QRect &box)
{
    const QRect inside = box.intersected(shot.rect());
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(std::max(0, inside.width())) * size_t(std::max(0, inside.height())));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.push_back(line[x] | 0xFF000000u);
    }
    std::sort(pixels.begin(), pixels.end());
    QRgb background = 0xFFFFFFFFu;
    size_t bestRun = 0;
    for (size_t i = 0; i < pixels.size();) {
        size_t j = i;
        while (j < pixels.size() && pixels[j] == pixels[i])
            ++j;
        if (j - i > bestRun) {
            bestRun = j - i;
            background = pixels[i];
        }
        i = j;
    }
    return QColor::fromRgb(background);
}

/// How well an item's colour, drawn at its opacity, reads on what lies
/// behind it in the shot. The colour it is given is what counts (as WCAG
/// measures it), not the smoothed edges of its thin strokes.
double contrastOf(const QImage &shot, const QColor &ink, double opacity, const QRect &box)
{
    const QColor back = backgroundIn(shot, box);
    const double alpha = ink.alphaF() * opacity;
    const QColor drawn = QColor::fromRgbF(float(ink.redF() * alpha + back.redF() * (1 - alpha)),
                                          float(ink.greenF() * alpha + back.greenF() * (1 - alpha)),
                                          float(ink.blueF() * alpha + back.blueF() * (1 - alpha)));
    return Contrast::ratio(drawn, back);
}

/// The list or page that scrolls `item`, if any.
const QQuickItem *scrollerOf(const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            return up;
    return nullptr;
}

/// Whether `top` floats over the scrolling content that holds `under` (an
/// action button over a list): what scrolls passes under it by design.
bool floatsOver(const Drawn &top, const Drawn &under)
{
    const QQuickItem *scroller = scrollerOf(under.item);
    return top.order > under.order && scroller && !scroller->isAncestorOf(top.item);
}

bool takesTaps(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return item->property("acceptedButtons").toInt() != 0;
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField") ||
           item->inherits("QQuickTextArea") || item->inherits("QQuickComboBox") || item->inherits("QQuickSlider") ||
           item->inherits("QQuickSpinBox");
}

/// Whether every popup shown over the window (a dialog, a sheet and its dim)
/// has faded in: a shot mid-way shows neither it nor the page.
bool popupsShown(QQuickWindow &window)
{
    for (QQuickItem *layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem *popup : layer->childItems())
            if (popup->isVisible() && popup->opacity() < 1)
                return false;
    }
    return true;
}

/// Whether nothing that would change the screen is still on its way: no answer the app
/// waits for (beyond those a test server keeps back on purpose), no request or frame on a
/// socket, no answer being parsed on a worker, no picture or deferred view loading, no
/// animation that ends by itself running.
bool nothingOnItsWay(QQuickWindow &window)
{
    // The engine that made the window (the app's), or the screen shown in a window of its own.
    const QQmlEngine *engine = qmlEngine(&window);
    for (const QQuickItem *item : window.contentItem()->childItems())
        engine = engine ? engine : qmlEngine(item);
    const QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
    return repliesInFlight() <= withheldAnswers() && !socketBytesInFlight() &&
           QThreadPool::globalInstance()->activeThreadCount() == 0 && !picturesLoading(window) &&
           !(incubation && incubation->incubatingObjectCount() > 0) && !animationsRunning();
}

} // namespace

QStringList clippedTexts(QQuickWindow &window)
{
    const Scene scene(window);
    QStringList out;
    for (const Drawn *d : scene.texts()) {
        const QQuickItem *text = d->item;
        if (text->property("mayElide").toBool() || text->width() <= 0)
            continue;
        const qreal w = text->property("contentWidth").toReal();
        const qreal h = text->property("contentHeight").toReal();
        // A line box a little taller than the text's box loses nothing; half
        // a line more than the box shows is a line cut or laid over another.
        const int lines = std::max(1, text->property("lineCount").toInt());
        if (text->property("truncated").toBool())
            out << QStringLiteral("%1 is cut short (%2 wide of the %3 it needs)")
                       .arg(nameOf(text))
                       .arg(text->width())
                       .arg(text->implicitWidth());
        else if (w > text->width() + 1 || h - text->height() > h / lines / 2)
            out << QStringLiteral("%1 needs %2x%3 in a box of %4x%5")
                       .arg(nameOf(text))
                       .arg(w)
                       .arg(h)
                       .arg(text->width())
                       .arg(text->height());
    }
    return out;
}

QStringList faintTexts(QQuickWindow &window, const QImage &shot)
{
    const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
    const Scene scene(window);
    QStringList out;
    for (const Drawn *d : scene.texts()) {
        if (!d->item->isEnabled())
            continue; // a control that cannot be used need not read (as WCAG has it)
        const QFont font = d->item->property("font").value<QFont>();
        const int pixelSize = QFontInfo(font).pixelSize();
        const bool large = pixelSize >= 24 || (font.bold() && pixelSize >= 18.5);
        const double least = large ? 3.0 : Contrast::kReadable;
        // A text scrolled half out of its list cannot be measured.
        const QRectF ink = inkBox(d->item);
        const QRectF shownInk = ink.intersected(d->shown);
        if (shownInk.width() * shownInk.height() < 0.6 * ink.width() * ink.height())
            continue;
        const double ratio = contrastOf(pixels, d->item->property("color").value<QColor>(), d->opacity, shownInk.toAlignedRect());
        if (ratio < least)
            out << QStringLiteral("%1 reads %2:1 (needs %3)").arg(nameOf(d->item)).arg(ratio, 0, 'f', 2).arg(least);
    }
    // Items that draw their texts themselves (a table's row) list them.
    for (const Drawn &d : scene.drawn()) {
        const QVariant listed = d.item->property("drawnTexts");
        if (!listed.isValid() || d.shown.isEmpty() || !d.item->isEnabled())
            continue;
        for (const QVariant &entry : listed.toList()) {
            const QVariantMap text = entry.toMap();
            const QRectF ink = d.item->mapRectToScene(text.value(QStringLiteral("box")).toRectF());
            const QRectF shownInk = ink.intersected(d.shown);
            if (shownInk.width() * shownInk.height() < 0.6 * ink.width() * ink.height() || scene.covers(d, shownInk))
                continue;
            const int pixelSize = text.value(QStringLiteral("pixelSize")).toInt();
            const bool large = pixelSize >= 24 || (text.value(QStringLiteral("bold")).toBool() && pixelSize >= 18.5);
            const double least = large ? 3.0 : Contrast::kReadable;
            const double ratio = contrastOf(pixels, text.value(QStringLiteral("color")).value<QColor>(), d.opacity,
                                            shownInk.toAlignedRect());
            if (ratio < least)
                out << QStringLiteral("%1's \"%2\" reads %3:1 (needs %4)")
                           .arg(nameOf(d.item), text.value(QStringLiteral("text")).toString())
                           .arg(ratio, 0, 'f', 2)
                           .arg(least);
        }
    }
    for (const Drawn &d : scene.drawn()) {
        if (!d.item->inherits("SvgImage") || !d.item->property("color").isValid() || d.shown.isEmpty() ||
            !d.item->isEnabled() || scene.covered(d))
            continue;
        const double ratio = contrastOf(pixels, d.item->property("color").value<QColor>(), d.opacity, d.shown.toAlignedRect());
        if (ratio < 3.0)
            out << QStringLiteral("icon %1 reads %2:1 (needs 3)").arg(nameOf(d.item)).arg(ratio, 0, 'f', 2);
    }
    return out;
}

QStringList faintRichTextWords(QQuickWindow &window, const QImage &shot)
{
    const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
    const Scene scene(window);
    QStringList out;
    for (const Drawn &d : scene.drawn()) {
        if (!d.item->inherits("QQuickTextEdit") || d.shown.isEmpty() || scene.covered(d))
            continue;
        const auto *document = d.item->property("textDocument").value<QQuickTextDocument *>();
        if (!document)
            continue;
        const QColor plain = d.item->property("color").value<QColor>();
        for (QTextBlock block = document->textDocument()->begin(); block.isValid(); block = block.next()) {
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (fragment.text().trimmed().isEmpty() || format.objectType() != QTextFormat::NoObject)
                    continue;
                QRectF caret;
                QMetaObject::invokeMethod(d.item, "positionToRectangle", Q_RETURN_ARG(QRectF, caret),
                                          Q_ARG(int, fragment.position()));
                // The start of the word and what follows it on its line.
                const QRectF box = d.item->mapRectToScene(
                    QRectF(caret.x(), caret.y(), std::min<qreal>(40, d.item->width() - caret.x()), caret.height()));
                if (box.isEmpty() || !holds(d.shown, box))
                    continue; // scrolled out of its editor
                const QColor ink = format.foreground().style() == Qt::NoBrush ? plain : format.foreground().color();
                const QColor back = format.background().style() == Qt::NoBrush ? backgroundIn(pixels, box.toAlignedRect())
                                                                               : format.background().color();
                const double ratio = Contrast::ratio(ink, back);
                if (ratio < Contrast::kReadable)
                    out << QStringLiteral("\"%1\" of %2 reads %3:1 (%4 on %5)")
                               .arg(fragment.text().left(40), nameOf(d.item))
                               .arg(ratio, 0, 'f', 2)
                               .arg(ink.name(), back.name());
            }
        }
    }
    return out;
}

QStringList overlappingControls(QQuickWindow &window)
{
    const Scene scene(window);
    std::vector<const Drawn *> controls;
    for (const Drawn &d : scene.drawn()) {
        if (takesTaps(d.item) && d.item->isEnabled() && d.shown.width() > 0.5 && d.shown.height() > 0.5 &&
            !scene.covered(d, true) && !scene.barred(d))
            controls.push_back(&d);
    }
    QStringList out;
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QRectF a = controls[i]->shown, b = controls[j]->shown;
            const QRectF both = a.intersected(b);
            if (both.width() > 0.5 && both.height() > 0.5 && !holds(a, b) && !holds(b, a) &&
                !floatsOver(*controls[i], *controls[j]) && !floatsOver(*controls[j], *controls[i]))
                out << QStringLiteral("%1 and %2 overlap").arg(nameOf(controls[i]->item), nameOf(controls[j]->item));
        }
    }
    return out;
}

QStringList unpaintedAreas(const QImage &shot)
{
    // A cell of 8x8 pixels all of the clear colour: what antialiased or rounded
    // edges leave of it is smaller.
    constexpr int kCell = 8;
    const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
    const QRgb sentinel = kUnpaintedSentinel.rgb();
    QRect unpainted;
    for (int top = 0; top + kCell <= pixels.height(); top += kCell) {
        for (int left = 0; left + kCell <= pixels.width(); left += kCell) {
            bool all = true;
            for (int y = top; all && y < top + kCell; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
                for (int x = left; all && x < left + kCell; ++x)
                    all = (line[x] | 0xFF000000u) == sentinel;
            }
            if (all)
                unpainted |= QRect(left, top, kCell, kCell);
        }
    }
    if (unpainted.isNull())
        return {};
    return {QStringLiteral("nothing paints %1,%2 %3x%4 of the window")
                .arg(unpainted.x())
                .arg(unpainted.y())
                .arg(unpainted.width())
                .arg(unpainted.height())};
}

QStringList shotFaults(QQuickWindow &window, const QImage &shot, unsigned checks)
{
    QStringList out;
    const auto add = [&](ShotCheck check, const char *name, const auto &faultsOf) {
        if (!(checks & check))
            return;
        for (const QString &fault : faultsOf())
            out << QStringLiteral("%1: %2").arg(QLatin1String(name), fault);
    };
    add(Glyphs, "glyphs", [&] { return missingGlyphs(window.contentItem()); });
    add(Clipped, "clipped", [&] { return clippedTexts(window); });
    add(Contrast, "contrast", [&] { return faintTexts(window, shot); });
    add(Overlap, "overlap", [&] { return overlappingControls(window); });
    add(Unpainted, "unpainted", [&] { return unpaintedAreas(shot); });
    return out;
}

bool settleShot(QQuickWindow &window, std::chrono::milliseconds longest)
{
    // Emitted on the render thread where there is one: a counter, not a queued call. The
    // connection ends with this call.
    const QObject counting;
    std::atomic<int> frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [&frames] { ++frames; }, Qt::DirectConnection);
    int seen = 0;
    QString last;
    bool lastQuiet = false;
    return waitUntil(
        [&] {
            // Each look is at a new frame, and asks for the next.
            window.update();
            if (frames.load() == seen)
                return false;
            seen = frames.load();
            const bool quiet = nothingOnItsWay(window);
            const QString now = quiet ? sceneText(window) : QString();
            const bool same = quiet && lastQuiet && now == last;
            last = now;
            lastQuiet = quiet;
            return same;
        },
        longest);
}

void checkShot(QQuickWindow &window, const QString &fileName, bool dark, const QStringList &warnings,
               std::optional<QPoint> pagePoint, unsigned checks, QImage *taken)
{
    // A plain window's clear colour is only what no item paints; an
    // application window paints it in the theme's colour, as the app does.
    EXPECT_TRUE(waitUntil([&] { return popupsShown(window); })) << fileName.toStdString() << ": a popup still fades in";
    // The screen as it settles: nothing left on its way, and two frames the same.
    settleShot(window);
    const bool plain = !window.inherits("QQuickApplicationWindow");
    const QColor clear = window.color();
    if (plain)
        window.setColor(kUnpaintedSentinel);
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    const bool drawn = waitUntil([&] { return !frames.isEmpty(); });
    const QImage image = window.grabWindow();
    if (plain)
        window.setColor(clear);
    ASSERT_TRUE(drawn);
    ASSERT_FALSE(image.isNull());
    if (pagePoint) {
        const QColor page = image.pixelColor(*pagePoint);
        EXPECT_EQ(page.lightness() < 128, dark) << page.name().toStdString();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const QStringList faults = shotFaults(window, image, checks);
    EXPECT_TRUE(faults.isEmpty()) << fileName.toStdString() << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    expectScene(window, QFileInfo(fileName).completeBaseName());
    EXPECT_TRUE(saveScreenshot(image, fileName)) << fileName.toStdString();
    if (taken)
        *taken = image;
}

} // namespace testing_support
