#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// The checks every shot of a screen passes, whichever gallery takes it: each
// names what fails (an item's object name or its text) so that the report
// says where to look.
namespace testing_support {

/// The window's clear colour while a shot is taken: what shows it in the
/// shot is a part of the window that nothing of the screen paints.
inline const QColor kUnpaintedSentinel{0xFF, 0x00, 0xFE};

/// Texts of the shown screen that show less than their content: elided,
/// cut to fewer lines, or wider or taller than their box. A text that may
/// elide (a long summary) says so with `property bool mayElide: true`.
QStringList clippedTexts(QQuickWindow &window);
/// Shown texts that read below 4.5:1 against the pixels behind them in
/// `shot` (3:1 for large text and for glyph icons). An item that draws texts
/// itself lists them in its `drawnTexts` property, each a map of its "text",
/// "box" (in the item), "color", "pixelSize" and "bold".
QStringList faintTexts(QQuickWindow &window, const QImage &shot);
/// Words of the shown rich text edits (an editor's text) that read below 4.5:1 against
/// their own background or the pixels behind them in `shot`: a word's colour is its
/// own, which the item's `color` does not tell.
QStringList faintRichTextWords(QQuickWindow &window, const QImage &shot);
/// Shown, enabled controls that take taps (none does under a modal popup's barrier) and overlap without one lying
/// inside the other.
QStringList overlappingControls(QQuickWindow &window);
/// Whether `shot`, taken over kUnpaintedSentinel, shows any of it.
QStringList unpaintedAreas(const QImage &shot);
/// The shared checks, to name the ones a gallery holds.
enum ShotCheck : unsigned {
    Glyphs = 1,
    Clipped = 2,
    Contrast = 4,
    Overlap = 8,
    Unpainted = 16,
    AllShotChecks = 31,
};

/// The checks of a view shown in a bare window rather than the app's: the
/// theme's style reaches neither its controls nor its popups there, so their
/// contrast is not what the app shows (the galleries in the app's window
/// hold it).
inline constexpr unsigned kBareWindowShotChecks = AllShotChecks & ~Contrast;

/// The `checks` of one shot, each fault prefixed by its check.
QStringList shotFaults(QQuickWindow &window, const QImage &shot, unsigned checks = AllShotChecks);

/// Waits until the screen has settled: nothing that would change it is on its way (an answer,
/// a request, a worker's result, a picture, an animation that ends), and two frames drawn one
/// after the other show the same. False when the wait ended first: a screen that keeps
/// changing is shot as it is after 3 s.
bool settleShot(QQuickWindow &window, std::chrono::milliseconds longest = std::chrono::seconds(3));

/// Grabs `window` once it has settled and a frame shows it, and checks the shot: the shared
/// checks above, the page's colour at `pagePoint` dark exactly in dark mode
/// (no point where a sheet's backdrop covers the page), and no QML warning.
/// Saves it as `fileName` when pictures are wanted, and in `taken` when
/// given. A gallery whose screens still fail some of the shared checks names
/// the ones it holds.
void checkShot(QQuickWindow &window, const QString &fileName, bool dark, const QStringList &warnings,
               std::optional<QPoint> pagePoint, unsigned checks = AllShotChecks, QImage *taken = nullptr);

} // namespace testing_support
