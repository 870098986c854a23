#pragma once

namespace testing_support {

/// Network replies of the main thread (the app's requests and the engine's pictures) that
/// have not finished: answers on their way, or ones a test server keeps back.
int repliesInFlight();

/// Whether a socket of the main thread (a test server's, a web socket's) has bytes that it
/// has not sent yet, or that have come and it has not read: a request or a frame on its way.
bool socketBytesInFlight();

/// Whether a QML animation or transition of the main thread that ends by itself is running
/// (one that loops for ever, such as a busy indicator's, never settles and is left out).
bool animationsRunning();

} // namespace testing_support
