#pragma once

class QQmlApplicationEngine;

/// The option that asks the app to leave once its window has drawn: a check
/// of an installed app starts it so (offscreen) to see that it starts.
inline constexpr char kQuitAfterFirstFrameOption[] = "--quit-after-first-frame";

/// Ends the event loop with 0 after the first frame of the first window the
/// engine makes.
void quitAfterFirstFrame(QQmlApplicationEngine &engine);
