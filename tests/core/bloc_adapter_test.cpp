/*
 * Runs a small adapter over a counter bloc and checks what a view would see: the kind, the data
 * and how often changed fires. An event goes in through the invokable, the bloc handles it on a
 * later turn, and the resulting state is turned into a view by parityView; only a view that
 * differs from the one shown is announced. Because handling is deferred, the tests spin the event
 * loop before they count signals.
 */
#include "core/bloc_adapter/bloc_adapter.h"
#include "core/counter_bloc.h"

#include "support/await.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

using counter::CounterBloc;

namespace {

// What a feature writes: the view of each state, and the invokables.
StateView parityView(const counter::State &state)
{
    // Division and remainder truncate toward zero, so -1 % 2 is -1 (not 0, hence Odd) and -1 / 2
    // is 0. The view of -1 therefore equals that of 1.
    return {state.value % 2 == 0 ? QStringLiteral("Even") : QStringLiteral("Odd"),
            {{QStringLiteral("half"), state.value / 2}}};
}

class CounterAdapter : public BlocAdapter
{
    Q_OBJECT
public:
    explicit CounterAdapter(CounterBloc &bloc)
        : m_bloc(bloc)
    {
        follow(bloc, parityView);
    }

    Q_INVOKABLE void set(int value) { m_bloc.add(counter::Set{value}); }

private:
    // Not owned. The bloc has to outlive the adapter, which is why the tests declare the owning
    // pointer first.
    CounterBloc &m_bloc;
};

TEST(BlocAdapter, ShowsTheCurrentStateAndEachNewView)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    CounterAdapter adapter(bloc);
    EXPECT_EQ(adapter.kind(), QStringLiteral("Even"));
    EXPECT_EQ(adapter.data().value(QStringLiteral("half")).toInt(), 0);

    // The spy starts after construction, so the view shown at the start is not counted.
    QSignalSpy changes(&adapter, &BlocAdapter::changed);
    adapter.set(3);
    ASSERT_TRUE(testing_support::waitForSignal(changes));
    EXPECT_EQ(adapter.kind(), QStringLiteral("Odd"));
    EXPECT_EQ(adapter.data().value(QStringLiteral("half")).toInt(), 1);
}

TEST(BlocAdapter, NewStateWithTheSameViewDoesNotNotify)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    CounterAdapter adapter(bloc);
    QSignalSpy changes(&adapter, &BlocAdapter::changed);
    adapter.set(1); // Odd, half 0: a new view
    adapter.set(1); // equal state: the bloc emits nothing
    // An equal state gives no signal to wait for, so the count of started handlers shows that both
    // events were taken. Set's handler does not suspend, so its emit is over by then too.
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.started.size() == 2; }));
    EXPECT_EQ(changes.size(), 1);
    ASSERT_EQ(bloc.state().value, 1);

    bloc.add(counter::Set{0});
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.state().value == 0; }));
    EXPECT_EQ(changes.size(), 2);
}

// Two different states with one view: 1 and -1 are both odd with half 0.
TEST(BlocAdapter, DifferentStateWithTheSameViewDoesNotNotify)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    CounterAdapter adapter(bloc);
    QSignalSpy changes(&adapter, &BlocAdapter::changed);
    adapter.set(1);
    adapter.set(-1);
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc.started.size() == 2; }));
    // Without this check the count below could also be 1 because the second state was missing.
    ASSERT_EQ(bloc.state().value, -1) << "the bloc emitted the second state";
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(adapter.kind(), QStringLiteral("Odd"));
}

TEST(BlocAdapter, QmlBindsToKindAndDataAndSendsEvents)
{
    const BlocPtr<CounterBloc> owned = makeBloc<CounterBloc>();
    CounterBloc &bloc = *owned;
    CounterAdapter adapter(bloc);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            required property QtObject adapter
            readonly property string shown: adapter.kind + ":" + adapter.data.half
            function send(value: int): void { adapter.set(value) }
        })",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The component hands over a parentless object. Declared last, it is destroyed before the
    // engine and the adapter its binding reads.
    std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{QStringLiteral("adapter"), QVariant::fromValue<QObject *>(&adapter)}}));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->property("shown").toString(), QStringLiteral("Even:0"));

    ASSERT_TRUE(QMetaObject::invokeMethod(view.get(), "send", Q_ARG(int, 5)));
    // The event is handled after send returns, so the binding is polled: 5 is odd and 5 / 2 is 2.
    ASSERT_TRUE(testing_support::waitUntil([&] { return view->property("shown").toString() == QStringLiteral("Odd:2"); }))
        << view->property("shown").toString().toStdString();
    EXPECT_EQ(bloc.state().value, 5);
}

} // namespace

#include "bloc_adapter_test.moc"
