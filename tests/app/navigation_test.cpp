/*
 * Checks the navigator's stack of screens, which is also a list model, and the toasts and dialogs
 * shown over it. The stack changes run through one table that compares names, row count and
 * signals, and the tests after it look at rows, entry ids and results. A page pushed for a result
 * and a dialog both answer through a task, which the tests await after they have caused the
 * answer. The tests build their own objects, except for the last, which compares the shared
 * instances.
 */
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"

#include "support/await.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The screen names from the root to the top, the order the table uses for its stacks.
QStringList names(const Navigator &navigator)
{
    QStringList out;
    for (const ScreenEntry &entry : navigator.entries())
        out << entry.name;
    return out;
}

struct StackCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest demands.
    const char *title;
    QStringList start;
    // The change under test. It may hold checks of its own, as the pop cases do for the returned
    // value.
    std::function<void(Navigator &)> change;
    QStringList expected;
};

class NavigatorStack : public ::testing::TestWithParam<StackCase>
{
};

TEST_P(NavigatorStack, ChangesTheStack)
{
    Navigator navigator{nullptr};
    for (const QString &name : GetParam().start)
        navigator.push(name);
    // Set up after the starting pushes, so that it counts just the signals of the change.
    QSignalSpy changes(&navigator, &Navigator::changed);
    GetParam().change(navigator);
    EXPECT_EQ(names(navigator), GetParam().expected);
    EXPECT_EQ(navigator.rowCount(), GetParam().expected.size());
    // One change gives one signal however many screens it removes: popUntil from a, b, c to a
    // drops two and signals once. A change that leaves the stack as it was stays silent.
    EXPECT_EQ(changes.size(), GetParam().expected == GetParam().start ? 0 : 1);
    // For an empty stack the index is -1, for which value() gives an empty string, so the current
    // name has to be empty too.
    EXPECT_EQ(navigator.currentName(), GetParam().expected.value(GetParam().expected.size() - 1));
}

// A stack of three with a as the root and c on top.
const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

// The edges of the table: pop refuses to remove the last screen and answers false, on an empty
// stack as well; replace on an empty stack acts as a push; popUntil with a name that is not there
// removes c and b and stops at the root.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigatorStack,
    ::testing::Values(
        StackCase{"push", {QStringLiteral("a")}, [](Navigator &n) { n.push(QStringLiteral("b")); },
                  {QStringLiteral("a"), QStringLiteral("b")}},
        StackCase{"pop", abc, [](Navigator &n) { EXPECT_TRUE(n.pop()); }, {QStringLiteral("a"), QStringLiteral("b")}},
        StackCase{"popKeepsTheRoot", {QStringLiteral("a")}, [](Navigator &n) { EXPECT_FALSE(n.pop()); },
                  {QStringLiteral("a")}},
        StackCase{"popOnEmpty", {}, [](Navigator &n) { EXPECT_FALSE(n.pop()); }, {}},
        StackCase{"replaceTop", abc, [](Navigator &n) { n.replace(QStringLiteral("x")); },
                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x")}},
        StackCase{"replaceOnEmpty", {}, [](Navigator &n) { n.replace(QStringLiteral("x")); }, {QStringLiteral("x")}},
        StackCase{"popUntil", abc, [](Navigator &n) { n.popUntil(QStringLiteral("a")); }, {QStringLiteral("a")}},
        StackCase{"popUntilTopChangesNothing", abc, [](Navigator &n) { n.popUntil(QStringLiteral("c")); }, abc},
        StackCase{"popUntilUnknownKeepsTheRoot", abc, [](Navigator &n) { n.popUntil(QStringLiteral("z")); },
                  {QStringLiteral("a")}},
        StackCase{"popToRoot", abc, [](Navigator &n) { n.popToRoot(); }, {QStringLiteral("a")}},
        StackCase{"reset", abc, [](Navigator &n) { n.reset(QStringLiteral("home")); }, {QStringLiteral("home")}}),
    [](const auto &info) { return std::string(info.param.title); });

TEST(Navigator, ModelGivesTheRegisteredViewWithDefaultsUnderArguments)
{
    Navigator navigator{nullptr};
    const QUrl source(QStringLiteral("qrc:/Test/List.qml"));
    // These are defaults. The push below overrides mode and leaves title alone, so the merged
    // properties hold "mine" and "Issues".
    navigator.registerScreen(QStringLiteral("list"), source,
                             {{QStringLiteral("mode"), QStringLiteral("all")}, {QStringLiteral("title"), QStringLiteral("Issues")}});
    navigator.push(QStringLiteral("list"), {{QStringLiteral("mode"), QStringLiteral("mine")}});

    const QModelIndex top = navigator.index(0);
    EXPECT_EQ(top.data(Navigator::ScreenNameRole).toString(), QStringLiteral("list"));
    EXPECT_EQ(top.data(Navigator::ScreenSourceRole).toUrl(), source);
    const QVariantMap properties = top.data(Navigator::ScreenPropertiesRole).toMap();
    EXPECT_EQ(properties.value(QStringLiteral("mode")).toString(), QStringLiteral("mine"));
    EXPECT_EQ(properties.value(QStringLiteral("title")).toString(), QStringLiteral("Issues"));
    // QML delegates reach a role by this name, so changing it breaks them without a compile error.
    EXPECT_TRUE(navigator.roleNames().values().contains("screenSource"));
}

TEST(Navigator, PushAndPopKeepTheRowsBelow)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("a"));
    // The spies start after the first push, so the row of a is not counted.
    QSignalSpy inserted(&navigator, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&navigator, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&navigator, &QAbstractItemModel::modelReset);
    navigator.push(QStringLiteral("b"));
    navigator.pop();
    // At this point a is the only row. Replacing it is one removal and one insertion, which with
    // the push and pop of b makes two of each.
    navigator.replace(QStringLiteral("c"));
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(removed.size(), 2);
    // A reset would make a view rebuild its delegates for the screens that stay.
    EXPECT_EQ(resets.size(), 0);
}

TEST(Navigator, EntriesOfTheSameNameAreDistinct)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("issue"), {{QStringLiteral("key"), QStringLiteral("A-1")}});
    // The same name and the same arguments on purpose: the id alone has to tell the two entries
    // apart.
    navigator.push(QStringLiteral("issue"), {{QStringLiteral("key"), QStringLiteral("A-1")}});
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_NE(navigator.entries().at(0).id, navigator.entries().at(1).id);
}

TEST(Navigator, PushForResultCompletesWithWhatThePageIsPoppedWith)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("home"));
    // The page is on the stack as soon as this returns. The task stays pending until the page is
    // popped.
    auto picked = navigator.pushForResult(QStringLiteral("picker"));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("picker"));
    navigator.pop(42);
    const auto result = testing_support::await(std::move(picked));
    // Two layers: the outer value says that the task ended in time, the inner one is what the page
    // was popped with.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toInt(), 42);
}

TEST(Navigator, PushForResultCompletesEmptyWhenThePageIsRemovedOtherwise)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("home"));
    auto replaced = navigator.pushForResult(QStringLiteral("picker"));
    // Takes the picker off without a result. The reset further down does the same to the sheet, so
    // two ways of removal are covered.
    navigator.replace(QStringLiteral("other"));
    auto reset = navigator.pushForResult(QStringLiteral("sheet"));
    navigator.reset(QStringLiteral("url"));

    // Pointers, because tasks can be moved but not copied into a list.
    for (auto *task : {&replaced, &reset}) {
        const auto result = testing_support::await(std::move(*task));
        ASSERT_TRUE(result);
        // An invalid variant stands for no answer. The task still has to end, or its caller would
        // wait for ever.
        EXPECT_FALSE(result->isValid());
    }
}

TEST(Toasts, ShowsAToastUntilItsTimeIsUp)
{
    Toasts toasts{nullptr};
    toasts.show(QStringLiteral("Saved"), Toasts::Kind::Success, 30);
    EXPECT_TRUE(toasts.isVisible());
    EXPECT_EQ(toasts.text(), QStringLiteral("Saved"));
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Success);
    EXPECT_TRUE(testing_support::waitUntil([&] { return !toasts.isVisible(); }, 2s));
}

TEST(Toasts, NewToastTakesThePlaceAndRestartsTheTime)
{
    Toasts toasts{nullptr};
    toasts.show(QStringLiteral("first"), Toasts::Kind::Info, 150);
    // The first toast would end at 150 ms. The second starts at 100 and ends at 250, so the check
    // at about 200 falls between the two.
    testing_support::spinFor(100ms);
    toasts.show(QStringLiteral("second"), Toasts::Kind::Error, 150);
    testing_support::spinFor(100ms);
    EXPECT_TRUE(toasts.isVisible()) << "the first toast's time must not hide the second";
    EXPECT_EQ(toasts.text(), QStringLiteral("second"));
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Error);
}

TEST(Toasts, ToastWithoutTimeStaysUntilHidden)
{
    Toasts toasts{nullptr};
    QSignalSpy changes(&toasts, &Toasts::changed);
    toasts.show(QStringLiteral("Update available"), Toasts::Kind::Info, 0);
    // Time enough for a timer of 0 ms to fire, had one been started.
    testing_support::spinFor(50ms);
    EXPECT_TRUE(toasts.isVisible());
    toasts.hide();
    toasts.hide();
    EXPECT_FALSE(toasts.isVisible());
    // One signal for the show and one for the first hide. Hiding what is already hidden signals
    // nothing.
    EXPECT_EQ(changes.size(), 2);
}

TEST(Dialogs, AnswerIsTheIndexOfTheChosenButton)
{
    Dialogs dialogs{nullptr};
    auto answer = dialogs.ask(QStringLiteral("Alert"), QStringLiteral("Delete this certificate?"),
                              {QStringLiteral("Yes"), QStringLiteral("No")});
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Delete this certificate?"));
    EXPECT_EQ(dialogs.buttons(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));

    // Buttons count from 0, so with two of them 2 is out of range: the call is ignored and the
    // dialog goes on waiting.
    dialogs.answer(2);
    EXPECT_TRUE(dialogs.isOpen()) << "no third button";
    dialogs.answer(1);
    EXPECT_FALSE(dialogs.isOpen());
    // Closing also empties the title.
    EXPECT_TRUE(dialogs.title().isEmpty());
    EXPECT_EQ(testing_support::await(std::move(answer)), 1);
}

TEST(Dialogs, DismissedOrReplacedDialogAnswersDismissed)
{
    Dialogs dialogs{nullptr};
    auto first = dialogs.ask(QStringLiteral("One"), {}, {QStringLiteral("OK")});
    // There is one dialog at a time and no queue: the second question ends the first one's task
    // with the dismissed value.
    auto second = dialogs.ask(QStringLiteral("Two"), {}, {QStringLiteral("OK")});
    EXPECT_EQ(dialogs.title(), QStringLiteral("Two"));
    EXPECT_EQ(testing_support::await(std::move(first)), Dialogs::kDismissed);
    dialogs.dismiss();
    EXPECT_EQ(testing_support::await(std::move(second)), Dialogs::kDismissed);
}

TEST(Dialogs, DestroyedDialogsAnswerDismissed)
{
    auto dialogs = std::make_unique<Dialogs>(nullptr);
    auto answer = dialogs->ask(QStringLiteral("Alert"), {}, {QStringLiteral("OK")});
    // The question is still open here. Its task has to end all the same, so that the code awaiting
    // it goes on.
    dialogs.reset();
    EXPECT_EQ(testing_support::await(std::move(answer)), Dialogs::kDismissed);
}

TEST(NavigatorKey, IsTheOneNavigatorQmlGets)
{
    // The addresses are compared: what create() hands to QML must be the very object C++ code
    // uses, or a push from one side would not show on the other.
    EXPECT_EQ(Navigator::create(nullptr, nullptr), &navigatorKey());
    EXPECT_EQ(Toasts::create(nullptr, nullptr), &Toasts::instance());
    EXPECT_EQ(Dialogs::create(nullptr, nullptr), &Dialogs::instance());
}

} // namespace
