#pragma once

class QObject;

/// Whether `item` is a text field or text area, told from its meta-object alone: the focused
/// item may be of a type whose layout this build cannot see (the web engine's view of a page),
/// and a read-only field counts too, since the kind is what matters, not whether it took a key.
bool isTextField(const QObject *item);
