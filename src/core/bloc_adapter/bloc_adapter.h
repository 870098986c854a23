#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc/owned_tasks.h"
#include "core/bloc_adapter/state_view.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <utility>

/// The one way a bloc reaches QML. A feature derives from this class, calls
/// follow() with its bloc and a function from the bloc's state to a
/// StateView, and adds Q_INVOKABLE methods that add events to the bloc.
/// QML reads `kind` and `data` and hears `changed` on every new view.
class BlocAdapter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Adapters are created in C++ over their bloc")
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    // A plain var for QML, so that qmllint lets views read the state's keys.
    Q_PROPERTY(QVariant data READ qmlData NOTIFY changed)
public:
    using QObject::QObject;

    QString kind() const { return m_view.kind; }
    QVariantMap data() const { return m_view.data; }
    QVariant qmlData() const { return m_view.data; }
    /// Tasks started through run() that have not ended yet.
    int runningCount() const { return m_tasks.runningCount(); }

Q_SIGNALS:
    void changed();

protected:
    /// Awaits `task` and hands its result to `then`, unless the adapter has
    /// gone by then: the one way an adapter waits for something (an answer
    /// of a dialog or a sheet), so that a late answer touches nothing of it.
    /// A task that fails is logged and calls nothing.
    template<typename T, typename Then>
    void run(QCoro::Task<T> task, Then then)
    {
        m_tasks.run(std::move(task), std::move(then));
    }

    /// Shows the bloc's current state now and each new state as it comes.
    /// The bloc must outlive the adapter or be closed; its state is read
    /// only while it is alive.
    template<typename B, typename ToView>
    void follow(B &bloc, ToView toView)
    {
        const auto refresh = [this, &bloc, toView] { show(toView(bloc.state())); };
        connect(&bloc, &BlocBase::stateChanged, this, refresh);
        refresh();
    }

private:
    void show(StateView view);

    StateView m_view;
    OwnedTasks m_tasks;
};
