#pragma once

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QJSEngine>

/// The create() of a QML singleton that the app owns: the object of the
/// engine's service scope, handed to QML without giving QML ownership.
template<typename T>
T *scopedSingleton(QJSEngine *engine)
{
    T *object = scopeOf(engine).get<T>().get();
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
