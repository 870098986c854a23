#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

// What a shown screen says to a person, as text: the thing a gallery shot is
// about, checked against its approved copy so that a changed text, a hidden
// item or a wrong colour fails the test that shows it.
namespace testing_support {

/// One line per visible item that shows something, indented by nesting, in
/// reading order (top to bottom, then by the reading direction):
/// - texts: `text "Done"`, `(elided)` when cut short;
/// - inputs: `field "typed"` (the placeholder is a text of its own);
/// - controls: their kind (the QML type, such as `PrimaryButton`), text and
///   state: `[disabled]`, `[checked]`/`[unchecked]` when checkable, `[highlighted]`;
///   a button that draws its label with an item of its own leaves its text to that item;
/// - images and icons: `image avatar.png`, `icon search`;
/// - coloured marks (a chip's or a dot's fill): `mark #36b37e`, or
///   `colour KEY` where an item names its rule with `property string sceneColorKey`;
///   a fill of any size whose colour is a rule (a flagged card) says so with
///   `property bool sceneColour: true`;
/// - an item's object name as `#name`, and its rounded place and size as
///   `@x,y WxH` where it says that they are a rule (`property bool sceneGeometry: true`).
/// What a list or a scrolling strip holds is told whether or not it is scrolled into view.
/// Nothing of times, pointers or animations: the same screen gives the same text.
QString sceneText(QQuickWindow &window);
/// The same for one item and what it holds, placed as it is in its window.
QString sceneText(QQuickItem &root);
/// Whether a picture of the shown screen (one shown, or the stand-in of one that
/// shows once loaded) is still loading.
bool picturesLoading(QQuickWindow &window);

} // namespace testing_support
