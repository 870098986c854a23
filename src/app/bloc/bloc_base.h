#pragma once

#include <QObject>

/// The QObject half of Bloc<Event, State>: templates cannot carry signals.
class BlocBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    /// A new state, different from the previous one, has been emitted.
    void stateChanged();
};
