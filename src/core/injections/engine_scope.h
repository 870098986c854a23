#pragma once

class GetIt;
class QObject;

/// Ties a service scope to a QML engine, so that the engine's singletons are
/// created from that scope's services. The scope must outlive the engine.
void attachScope(QObject &engine, GetIt &scope);

/// The scope attached to `engine`; throws LocatorError when there is none.
GetIt &scopeOf(const QObject *engine);
