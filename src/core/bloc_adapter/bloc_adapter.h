#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/state_view.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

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

Q_SIGNALS:
    void changed();

protected:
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
};
