/*
 * Checks the screen stack, toasts and dialogs that a QML interface draws from. The navigator is a
 * list model with one row per screen, bottom first; each row carries the view's source, its
 * properties and how it is presented, and the window size decides between page, sheet and dialog.
 * Calls that wait for an answer return a task, which completes when the screen or dialog closes,
 * whatever closed it. Toasts take their time from a manual clock, so tests move it to the exact
 * edge. The last test reaches all three objects through the scope attached to an engine.
 */
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <QJSEngine>
#include <QMap>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace {

QStringList names(const Navigator &navigator)
{
    QStringList out;
    for (const ScreenEntry &entry : navigator.entries())
        out << entry.name;
    return out;
}

// One row of the stack table: the names pushed at the start, the single change under test and the
// names expected afterwards, bottom first.
struct StackCase
{
    const char *title;
    QStringList start;
    std::function<void(Navigator &)> change;
    QStringList expected;
};

class NavigatorStack : public ::testing::TestWithParam<StackCase>
{
};

TEST_P(NavigatorStack, ChangesTheStack)
{
    // No screens are registered here. Unknown names are still accepted because
    // refuseUnknownScreens has not been called.
    Navigator navigator{nullptr};
    for (const QString &name : GetParam().start)
        navigator.push(name);
    // Attached after the starting pushes, so it counts only the change under test.
    QSignalSpy changes(&navigator, &Navigator::changed);
    GetParam().change(navigator);
    EXPECT_EQ(names(navigator), GetParam().expected);
    EXPECT_EQ(navigator.rowCount(), GetParam().expected.size());
    // One call gives one signal however many screens it removes: popUntil "a" on a, b, c drops two
    // and signals once. The comparison is by name, so a row that swaps a screen for one of the
    // same name would not fit this check.
    EXPECT_EQ(changes.size(), GetParam().expected == GetParam().start ? 0 : 1);
    // For an empty stack the index is -1, for which value() gives an empty string; the current
    // name is then expected to be empty.
    EXPECT_EQ(navigator.currentName(), GetParam().expected.value(GetParam().expected.size() - 1));
}

const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

// The title becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits, without spaces.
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
        StackCase{"reset", abc, [](Navigator &n) { n.reset(QStringLiteral("home")); }, {QStringLiteral("home")}},
        StackCase{"replaceRootKeepsTheScreensAbove", abc, [](Navigator &n) { n.replaceRoot(QStringLiteral("home")); },
                  {QStringLiteral("home"), QStringLiteral("b"), QStringLiteral("c")}},
        StackCase{"replaceRootOfOne", {QStringLiteral("a")}, [](Navigator &n) { n.replaceRoot(QStringLiteral("x")); },
                  {QStringLiteral("x")}},
        StackCase{"replaceRootOnEmpty", {}, [](Navigator &n) { n.replaceRoot(QStringLiteral("x")); },
                  {QStringLiteral("x")}}),
    [](const auto &info) { return std::string(info.param.title); });

TEST(Navigator, ModelGivesTheRegisteredViewWithDefaultsUnderArguments)
{
    Navigator navigator{nullptr};
    const QUrl source(QStringLiteral("qrc:/Test/List.qml"));
    navigator.registerScreen(QStringLiteral("list"), source,
                             {{QStringLiteral("mode"), QStringLiteral("all")}, {QStringLiteral("title"), QStringLiteral("Issues")}});
    // The argument "mine" wins over the default "all", while the title, not passed here, keeps its
    // default.
    navigator.push(QStringLiteral("list"), {{QStringLiteral("mode"), QStringLiteral("mine")}});

    const QModelIndex top = navigator.index(0);
    EXPECT_EQ(top.data(Navigator::ScreenNameRole).toString(), QStringLiteral("list"));
    EXPECT_EQ(top.data(Navigator::ScreenSourceRole).toUrl(), source);
    const QVariantMap properties = top.data(Navigator::ScreenPropertiesRole).toMap();
    EXPECT_EQ(properties.value(QStringLiteral("mode")).toString(), QStringLiteral("mine"));
    EXPECT_EQ(properties.value(QStringLiteral("title")).toString(), QStringLiteral("Issues"));
    // QML binds to roles by these names, so renaming one breaks the delegates without a compile
    // error.
    EXPECT_TRUE(navigator.roleNames().values().contains("screenSource"));
}

TEST(Navigator, PushAndPopKeepTheRowsBelow)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("a"));
    // Attached above an existing row, to see which rows each change touches. Push inserts one, pop
    // removes one, and replace does both, which makes two of each.
    QSignalSpy inserted(&navigator, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&navigator, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&navigator, &QAbstractItemModel::modelReset);
    navigator.push(QStringLiteral("b"));
    navigator.pop();
    navigator.replace(QStringLiteral("c"));
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(removed.size(), 2);
    // A model reset would make the views build every screen again, including those below that did
    // not change.
    EXPECT_EQ(resets.size(), 0);
}

TEST(Navigator, EntriesOfTheSameNameAreDistinct)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("issue"), {{QStringLiteral("key"), QStringLiteral("A-1")}});
    navigator.push(QStringLiteral("issue"), {{QStringLiteral("key"), QStringLiteral("A-1")}});
    ASSERT_EQ(navigator.depth(), 2);
    // Name and arguments are equal, so only the id tells the two entries apart.
    EXPECT_NE(navigator.entries().at(0).id, navigator.entries().at(1).id);
}

TEST(Navigator, PushForResultCompletesWithWhatThePageIsPoppedWith)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("home"));
    // The page is on the stack as soon as the call returns; the task only waits for its result.
    auto picked = navigator.pushForResult(QStringLiteral("picker"));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("picker"));
    navigator.pop(42);
    const auto result = testing_support::await(std::move(picked));
    // Two levels: this check says that the task finished in time, and the value inside is what the
    // page was popped with.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toInt(), 42);
}

TEST(Navigator, PushForResultCompletesEmptyWhenThePageIsRemovedOtherwise)
{
    Navigator navigator{nullptr};
    navigator.push(QStringLiteral("home"));
    auto replaced = navigator.pushForResult(QStringLiteral("picker"));
    // Takes the picker away without a result. Its waiting caller still has to be answered, or its
    // coroutine would hang for good.
    navigator.replace(QStringLiteral("other"));
    auto reset = navigator.pushForResult(QStringLiteral("sheet"));
    navigator.reset(QStringLiteral("url"));

    // Pointers, because the elements of an initializer list are const and could not be moved from.
    for (auto *task : {&replaced, &reset}) {
        const auto result = testing_support::await(std::move(*task));
        ASSERT_TRUE(result);
        // The task did finish, but with an invalid QVariant, which is how a caller tells "closed
        // without an answer" from a real value.
        EXPECT_FALSE(result->isValid());
    }
}

// Each way of changing the stack to `screen` is left undone and told with
// the error toast; an awaited screen completes with an invalid value.
void expectEveryChangeToRefuse(Navigator &navigator, Toasts &toasts, const QString &screen)
{
    const QStringList before = names(navigator);
    // The last two return tasks, which are awaited so that a refusal that left its caller waiting
    // would show. Their results are ignored here.
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"push", [&] { navigator.push(screen); }},
        {"replace", [&] { navigator.replace(screen); }},
        {"reset", [&] { navigator.reset(screen); }},
        {"replace the root", [&] { navigator.replaceRoot(screen); }},
        {"open", [&] { std::ignore = testing_support::await(navigator.openScreen(screen)); }},
        {"sheet", [&] { std::ignore = testing_support::await(navigator.showDialogOrBottomSheet(screen, {}, {})); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        // Without this, the toast left by the change before would satisfy the visibility check.
        toasts.hide();
        QSignalSpy stackChanges(&navigator, &Navigator::changed);
        change();
        EXPECT_EQ(names(navigator), before);
        EXPECT_TRUE(stackChanges.isEmpty());
        EXPECT_TRUE(toasts.isVisible());
        EXPECT_EQ(toasts.kind(), Toasts::Kind::Error);
        EXPECT_EQ(toasts.text(), QStringLiteral("This page is not available"));
    }
    // Kept out of the table because its result matters: a refused screen gives an invalid value at
    // once, as there is no page that could be popped later.
    const auto awaited = testing_support::await(navigator.pushForResult(screen));
    ASSERT_TRUE(awaited);
    EXPECT_FALSE(awaited->isValid());
    EXPECT_EQ(names(navigator), before);
    // Leaves no toast behind, since the callers go on to check that an accepted screen shows none.
    toasts.hide();
}

TEST(Navigator, AScreenWithoutAViewIsRefusedWithAnErrorToast)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    Navigator navigator{nullptr};
    navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/Home.qml")));
    navigator.registerScreen(QStringLiteral("details"), QUrl(QStringLiteral("qrc:/Details.qml")));
    navigator.refuseUnknownScreens(toasts, [] { return QStringLiteral("This page is not available"); });
    navigator.push(QStringLiteral("home"));
    // Two screens, so that replacing the top, replacing the root and resetting would each leave a
    // different stack if it were not refused.
    navigator.push(QStringLiteral("details"));

    expectEveryChangeToRefuse(navigator, toasts, QStringLiteral("addEvent"));

    // The refusal applies only to names without a view: a registered one is still pushed, and no
    // toast appears.
    navigator.push(QStringLiteral("details"));
    EXPECT_EQ(navigator.depth(), 3);
    EXPECT_FALSE(toasts.isVisible());
}

TEST(Navigator, AScreenThatCannotBeShownHereIsRefusedAndGivesNoViewToEmbed)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    Navigator navigator{nullptr};
    bool canShow = false;
    const QUrl page(QStringLiteral("qrc:/WebPage.qml"));
    navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/Home.qml")));
    // The condition reads canShow by reference and is asked again for later changes, so flipping
    // the flag is enough and the screen need not be registered twice.
    navigator.registerScreen(QStringLiteral("webPage"), page, {}, [&canShow] { return canShow; });
    navigator.push(QStringLiteral("home"));

    // Refused even before the app asks for refusals to be told.
    navigator.push(QStringLiteral("webPage"));
    EXPECT_EQ(names(navigator), QStringList{QStringLiteral("home")});
    // A caller that embeds the view instead of pushing it gets an empty URL while the screen
    // cannot be shown.
    EXPECT_TRUE(navigator.screenSource(QStringLiteral("webPage")).isEmpty());

    navigator.refuseUnknownScreens(toasts, [] { return QStringLiteral("This page is not available"); });
    expectEveryChangeToRefuse(navigator, toasts, QStringLiteral("webPage"));

    canShow = true;
    navigator.push(QStringLiteral("webPage"));
    EXPECT_EQ(names(navigator), (QStringList{QStringLiteral("home"), QStringLiteral("webPage")}));
    EXPECT_EQ(navigator.screenSource(QStringLiteral("webPage")), page);
    EXPECT_FALSE(toasts.isVisible());
}

TEST(Toasts, ShowsAToastUntilItsTimeIsUp)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    toasts.show(QStringLiteral("Saved"), Toasts::Kind::Success, 30);
    EXPECT_TRUE(toasts.isVisible());
    EXPECT_EQ(toasts.text(), QStringLiteral("Saved"));
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Success);
    // One millisecond before the end the toast has to be there still; the next step reaches
    // exactly 30.
    clock.advanceMs(29);
    EXPECT_TRUE(toasts.isVisible());
    clock.advanceMs(1);
    EXPECT_FALSE(toasts.isVisible());
}

TEST(Toasts, NewToastTakesThePlaceAndRestartsTheTime)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    toasts.show(QStringLiteral("first"), Toasts::Kind::Info, 150);
    // The first toast would end at 150. The second, shown at 100, ends at 250: at 200 it is still
    // up although the first one's time has passed, and 50 more hides it.
    clock.advanceMs(100);
    toasts.show(QStringLiteral("second"), Toasts::Kind::Error, 150);
    clock.advanceMs(100);
    EXPECT_TRUE(toasts.isVisible()) << "the first toast's time must not hide the second";
    EXPECT_EQ(toasts.text(), QStringLiteral("second"));
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Error);
    clock.advanceMs(50);
    EXPECT_FALSE(toasts.isVisible());
}

TEST(Toasts, ToastWithoutTimeStaysUntilHidden)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    QSignalSpy changes(&toasts, &Toasts::changed);
    toasts.show(QStringLiteral("Update available"), Toasts::Kind::Info, 0);
    clock.advanceMs(60'000);
    EXPECT_TRUE(toasts.isVisible());
    // A duration of 0 schedules nothing at all, instead of a call that is due at once.
    EXPECT_EQ(clock.pendingCount(), 0u);
    toasts.hide();
    toasts.hide();
    EXPECT_FALSE(toasts.isVisible());
    // One signal for showing and one for hiding; hiding a toast that is already hidden is silent.
    EXPECT_EQ(changes.size(), 2);
}

TEST(Toasts, HiddenToastCancelsItsTime)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    toasts.show(QStringLiteral("first"), Toasts::Kind::Info, 100);
    toasts.hide();
    // Hiding has to drop the scheduled call as well. Left pending, it would come due at 100 and
    // hide the second toast, which has no time of its own.
    EXPECT_EQ(clock.pendingCount(), 0u);
    toasts.show(QStringLiteral("second"), Toasts::Kind::Info, 0);
    clock.advanceMs(200);
    EXPECT_TRUE(toasts.isVisible());
}

// Options paired with the duration they should resolve to, which depends on both length and
// seconds.
struct ToastOptionsCase
{
    const char *title;
    Toasts::Options options;
    int durationMs;
};

class ToastOptions : public ::testing::TestWithParam<ToastOptionsCase>
{
};

TEST_P(ToastOptions, StayForTheirTimeWithTheirLook)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    toasts.show(QStringLiteral("Transition Done!"), GetParam().options);
    EXPECT_EQ(toasts.durationMs(), GetParam().durationMs);
    EXPECT_EQ(toasts.gravity(), GetParam().options.gravity);
    EXPECT_EQ(toasts.backgroundColor(), GetParam().options.backgroundColor);
    EXPECT_EQ(toasts.textColor(), GetParam().options.textColor);
    EXPECT_EQ(toasts.fontSize(), GetParam().options.fontSize);
    // Stops one millisecond short and then takes the last step, so a duration that is off by one
    // either way fails.
    clock.advanceMs(GetParam().durationMs - 1);
    EXPECT_TRUE(toasts.isVisible());
    clock.advanceMs(1);
    EXPECT_FALSE(toasts.isVisible());
}

// Starts from the defaults and applies one change, so a table row names only what differs from
// them.
Toasts::Options optionsWith(std::function<void(Toasts::Options &)> change)
{
    Toasts::Options options;
    change(options);
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToastOptions,
    ::testing::Values(
        // The defaults: at the bottom edge, the theme's colours (unset here), 2 seconds.
        ToastOptionsCase{"defaults", {}, 2000},
        ToastOptionsCase{"long", optionsWith([](auto &o) { o.length = Toasts::Length::Long; }), Toasts::kLongMs},
        ToastOptionsCase{"longForOneSecond", optionsWith([](auto &o) {
                             // An explicit number of seconds wins over the length: Long with 1
                             // second gives 1000, not kLongMs.
                             o.length = Toasts::Length::Long;
                             o.seconds = 1;
                         }),
                         1000},
        ToastOptionsCase{"centredWhite", optionsWith([](auto &o) {
                             o.gravity = Toasts::Gravity::Center;
                             o.seconds = 1;
                             o.backgroundColor = QColor(Qt::white);
                             o.textColor = QColor(0xff123456);
                         }),
                         1000}),
    [](const auto &info) { return std::string(info.param.title); });

TEST(Toasts, DefaultToastLeavesTheColoursToTheTheme)
{
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    toasts.show(QStringLiteral("Comment added successfully"), Toasts::Options{});
    EXPECT_EQ(toasts.gravity(), Toasts::Gravity::Bottom);
    // An invalid colour means "not set" and leaves the choice to the view. A concrete default here
    // would override the theme.
    EXPECT_FALSE(toasts.backgroundColor().isValid());
    EXPECT_FALSE(toasts.textColor().isValid());
    EXPECT_EQ(toasts.fontSize(), 16);
}

// Stands for the app's texts. A key that is not in the map, such as "no" or "delete", gives the
// fallback passed in.
QString translated(const QString &key, const QString &fallback)
{
    static const QMap<QString, QString> texts{{QStringLiteral("cancel"), QStringLiteral("Cancel")},
                                              {QStringLiteral("ok"), QStringLiteral("OK")},
                                              {QStringLiteral("yes"), QStringLiteral("Yes")}};
    return texts.value(key, fallback);
}

TEST(Dialogs, DefaultButtonsAreTheTextsOfCancelAndOk)
{
    Dialogs dialogs{translated, nullptr};
    // The dialog opens during the call, so its fields can be checked before the task is awaited.
    auto answer = dialogs.alertDialog(QStringLiteral("Alert"), QStringLiteral("Delete this certificate?"));
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Delete this certificate?"));
    EXPECT_EQ(dialogs.cancelLabel(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("OK"));
    dialogs.submit();
    EXPECT_FALSE(dialogs.isOpen());
    // Closing clears the content too, so nothing of this alert can be seen in the next one.
    EXPECT_TRUE(dialogs.title().isEmpty());
    EXPECT_EQ(testing_support::await(std::move(answer)), Dialogs::Answer::Submitted);
}

// Takes button keys and gives the labels expected for them. An empty key means that the button is
// not shown, and its label is then empty as well.
struct ButtonsCase
{
    const char *title;
    DialogButtons buttons;
    QString cancelLabel;
    QString submitLabel;
};

class DialogButtonsTable : public ::testing::TestWithParam<ButtonsCase>
{
};

TEST_P(DialogButtonsTable, ShowsTheButtonsWhoseKeysAreGiven)
{
    Dialogs dialogs{translated, nullptr};
    auto answer = dialogs.alertDialog(QStringLiteral("Alert"), {}, GetParam().buttons);
    EXPECT_EQ(dialogs.cancelLabel(), GetParam().cancelLabel);
    EXPECT_EQ(dialogs.submitLabel(), GetParam().submitLabel);
    // A button that is not shown cannot be chosen.
    dialogs.cancel();
    // Cancel and submit are both tried in turn, and the first one shown gives the answer. With
    // only OK, cancel is ignored and submit closes the dialog; with only Cancel, submit comes too
    // late; with neither, the dialog stays open.
    dialogs.submit();
    const bool anyButton = !GetParam().cancelLabel.isEmpty() || !GetParam().submitLabel.isEmpty();
    EXPECT_EQ(dialogs.isOpen(), !anyButton);
    // Closes the alert that has no buttons. For the others the answer is already given, and this
    // must not change it.
    dialogs.dismiss();
    // Follows the order of the calls above: cancel came first, so it wins where both buttons are
    // shown.
    const auto expected = !GetParam().cancelLabel.isEmpty() ? Dialogs::Answer::Cancelled
                          : !GetParam().submitLabel.isEmpty() ? Dialogs::Answer::Submitted
                                                              : Dialogs::Answer::Dismissed;
    EXPECT_EQ(testing_support::await(std::move(answer)), expected);
}

// In the last row "no" has no text and so appears as the key itself, while "yes" is translated to
// "Yes".
INSTANTIATE_TEST_SUITE_P(
    Table, DialogButtonsTable,
    ::testing::Values(
        ButtonsCase{"noticeWithOk", {QString(), QStringLiteral("ok")}, QString(), QStringLiteral("OK")},
        ButtonsCase{"onlyDismiss", {QStringLiteral("cancel"), QString()}, QStringLiteral("Cancel"), QString()},
        ButtonsCase{"noButtons", {QString(), QString()}, QString(), QString()},
        ButtonsCase{"untranslatedKeyShowsItself", {QStringLiteral("no"), QStringLiteral("yes")}, QStringLiteral("no"),
                    QStringLiteral("Yes")}),
    [](const auto &info) { return std::string(info.param.title); });

// A deletion's alert marks its submit button; the mark goes with the alert, so that the next
// one (a plain question) is not drawn as a deletion.
TEST(Dialogs, ADestructiveSubmitIsMarkedOnlyWhileItsAlertIsOpen)
{
    Dialogs dialogs{translated, nullptr};
    EXPECT_FALSE(dialogs.submitDestructive());
    // The third field marks the submit button as destructive; it is false unless given, as the
    // plain alert further down shows.
    auto deletion = dialogs.alertDialog(QStringLiteral("Delete this issue?"), {},
                                        DialogButtons{QStringLiteral("cancel"), QStringLiteral("delete"), true});
    EXPECT_TRUE(dialogs.submitDestructive());
    dialogs.submit();
    EXPECT_FALSE(dialogs.submitDestructive());
    EXPECT_EQ(testing_support::await(std::move(deletion)), Dialogs::Answer::Submitted);
    auto question = dialogs.alertDialog(QStringLiteral("Alert"), {});
    EXPECT_FALSE(dialogs.submitDestructive()) << "a plain alert's buttons are not red";
    // Opened while the question is still up, so it takes the place and answers the question with
    // Dismissed. The mark has to come from the new alert and not be cleared along with the old
    // one.
    auto replaced = dialogs.alertDialog(QStringLiteral("Delete?"), {}, DialogButtons{{}, QStringLiteral("delete"), true});
    EXPECT_EQ(testing_support::await(std::move(question)), Dialogs::Answer::Dismissed);
    EXPECT_TRUE(dialogs.submitDestructive());
    dialogs.dismiss();
    EXPECT_FALSE(dialogs.submitDestructive());
    EXPECT_EQ(testing_support::await(std::move(replaced)), Dialogs::Answer::Dismissed);
}

// A question shows above the message only in the dialog that asks it.
TEST(Dialogs, AQuestionGoesWithItsDialog)
{
    Dialogs dialogs{translated, nullptr};
    auto asked = dialogs.questionDialog(QStringLiteral("Alert"), QStringLiteral("Archive this version?"),
                                        QStringLiteral("You can still access it."), {});
    EXPECT_EQ(dialogs.question(), QStringLiteral("Archive this version?"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("You can still access it."));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("OK"));
    dialogs.cancel();
    // The question is cleared on closing, whatever the answer; otherwise the plain alert below
    // would show it above its own message.
    EXPECT_TRUE(dialogs.question().isEmpty());
    EXPECT_EQ(testing_support::await(std::move(asked)), Dialogs::Answer::Cancelled);
    auto plain = dialogs.alertDialog(QStringLiteral("Alert"), QStringLiteral("Done"));
    EXPECT_TRUE(dialogs.question().isEmpty());
    dialogs.dismiss();
    EXPECT_EQ(testing_support::await(std::move(plain)), Dialogs::Answer::Dismissed);
}

TEST(Dialogs, TapOutsideOrNewerDialogAnswersDismissed)
{
    Dialogs dialogs{translated, nullptr};
    auto first = dialogs.alertDialog(QStringLiteral("One"), {});
    // There is room for one dialog. The second takes over at once, and the first caller is
    // answered instead of being left to wait for a dialog nobody can see.
    auto second = dialogs.alertDialog(QStringLiteral("Two"), {});
    EXPECT_EQ(dialogs.title(), QStringLiteral("Two"));
    EXPECT_EQ(testing_support::await(std::move(first)), Dialogs::Answer::Dismissed);
    dialogs.dismiss();
    EXPECT_EQ(testing_support::await(std::move(second)), Dialogs::Answer::Dismissed);
}

TEST(Dialogs, AdvancedAlertHasOneOkButton)
{
    for (const bool hasTranslation : {true, false}) {
        // The second translator knows no keys and returns the fallback, which shows the text built
        // into the dialogs: "Ok", where the translated one is "OK". The cast gives both branches
        // of the conditional one type.
        Dialogs dialogs{hasTranslation ? Dialogs::Translate(translated)
                                       : [](const QString &, const QString &fallback) { return fallback; },
                        nullptr};
        auto answer = dialogs.alertDialogForAdvanced(QStringLiteral("Alert"), QStringLiteral("Fill at least one field"));
        EXPECT_TRUE(dialogs.cancelLabel().isEmpty());
        EXPECT_EQ(dialogs.submitLabel(), hasTranslation ? QStringLiteral("OK") : QStringLiteral("Ok"));
        dialogs.submit();
        EXPECT_EQ(testing_support::await(std::move(answer)), Dialogs::Answer::Submitted);
    }
}

TEST(Dialogs, DestroyedDialogsAnswerDismissed)
{
    auto dialogs = std::make_unique<Dialogs>(translated, nullptr);
    auto answer = dialogs->alertDialog(QStringLiteral("Alert"), {});
    // Goes away with an alert open. The caller's coroutine outlives the object and still needs an
    // answer.
    dialogs.reset();
    EXPECT_EQ(testing_support::await(std::move(answer)), Dialogs::Answer::Dismissed);
}

TEST(Navigator, TabletRuleIsTheShortestSideAbove600)
{
    // The limit itself is excluded, and the orientation does not matter: 600 by 1000 and 1000 by
    // 600 are both too small, while 601 is enough. A default QSizeF is invalid, with sides of -1,
    // and so counts as small.
    EXPECT_FALSE(Navigator::isTablet(QSizeF(600, 1000)));
    EXPECT_TRUE(Navigator::isTablet(QSizeF(601, 1000)));
    EXPECT_FALSE(Navigator::isTablet(QSizeF(1000, 600)));
    EXPECT_FALSE(Navigator::isTablet(QSizeF()));

    Navigator navigator{nullptr};
    QSignalSpy changes(&navigator, &Navigator::windowSizeChanged);
    navigator.setWindowSize(QSizeF(400, 800));
    EXPECT_FALSE(navigator.isDesktopOrTablet());
    navigator.setWindowSize(QSizeF(800, 1200));
    navigator.setWindowSize(QSizeF(900, 1200));
    EXPECT_TRUE(navigator.isDesktopOrTablet());
    // Three sizes but one signal. It fires when the answer to "large or not" flips, here at 800 by
    // 1200, and not when a large window merely grows to 900.
    EXPECT_EQ(changes.size(), 1);
}

// A window size and options, with the presentation the navigator should choose for them.
struct OpenCase
{
    const char *title;
    QSizeF window;
    ScreenOptions options;
    Navigator::Presentation presentation;
};

class OpenScreen : public ::testing::TestWithParam<OpenCase>
{
};

TEST_P(OpenScreen, IsADialogOnLargeWindowsElseAPage)
{
    Navigator navigator{nullptr};
    navigator.setWindowSize(GetParam().window);
    navigator.push(QStringLiteral("home"));
    auto closed = navigator.openScreen(QStringLiteral("filter"), {}, GetParam().options);
    // Row 0 is home, so the opened screen is row 1.
    const QModelIndex top = navigator.index(1);
    EXPECT_EQ(top.data(Navigator::ScreenPresentationRole).toInt(), int(GetParam().presentation));
    const QVariantMap frame = top.data(Navigator::ScreenFrameRole).toMap();
    if (GetParam().presentation == Navigator::Presentation::Dialog) {
        // The width is the same for every dialog row of the table, so it does not follow the
        // window.
        EXPECT_EQ(frame.value(QStringLiteral("width")).toReal(), 640);
        EXPECT_EQ(frame.value(QStringLiteral("padding")).toReal(), GetParam().options.contentPadding);
        EXPECT_EQ(frame.value(QStringLiteral("alertStyle")).toBool(), GetParam().options.useAlertDialog);
        EXPECT_TRUE(frame.value(QStringLiteral("fillHeight")).toBool()) << "the screen fills the dialog's height";
        // The page index tells the view which page to keep visible beneath: home at row 0,
        // although the dialog is the top entry.
        EXPECT_EQ(navigator.topPageIndex(), 0) << "a dialog is shown over the page below";
    } else {
        // A page fills the window and has no frame to describe, and it becomes the top page
        // itself.
        EXPECT_TRUE(frame.isEmpty());
        EXPECT_EQ(navigator.topPageIndex(), 1);
    }
    // The result reaches the caller in the same way whether the screen became a dialog or a page.
    navigator.pop(QStringLiteral("saved"));
    const auto result = testing_support::await(std::move(closed));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toString(), QStringLiteral("saved"));
}

ScreenOptions fullScreenOptions()
{
    ScreenOptions options;
    options.fullScreenDialog = true;
    return options;
}

// Both sides of the limit are covered: 600 gives a page and 601 a dialog. The full-screen option
// matters only on a small window; on a tablet the dialog wins over it.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenScreen,
    ::testing::Values(
        OpenCase{"phone", QSizeF(400, 800), {}, Navigator::Presentation::Page},
        OpenCase{"exactly600", QSizeF(600, 900), {}, Navigator::Presentation::Page},
        OpenCase{"at601", QSizeF(601, 900), {}, Navigator::Presentation::Dialog},
        OpenCase{"phoneFullScreen", QSizeF(400, 800), fullScreenOptions(), Navigator::Presentation::FullScreenPage},
        OpenCase{"tabletFullScreenIsStillADialog", QSizeF(800, 1200), fullScreenOptions(),
                 Navigator::Presentation::Dialog}),
    [](const auto &info) { return std::string(info.param.title); });

TEST(Navigator, TapOutsideClosesOnlyWhatAllowsIt)
{
    Navigator navigator{nullptr};
    // Large enough for openScreen to give dialogs, since the test is about taps beside one.
    navigator.setWindowSize(QSizeF(800, 1200));
    navigator.push(QStringLiteral("home"));
    auto fixed = navigator.openScreen(QStringLiteral("filter"));
    navigator.tapOutside();
    EXPECT_EQ(navigator.depth(), 2) << "barrierDismissible is false by default";
    ScreenOptions dismissible;
    dismissible.barrierDismissible = true;
    // Lies on top of the fixed dialog. The tap closes this one only, and "filter" is the current
    // screen again.
    auto loose = navigator.openScreen(QStringLiteral("sort"), {}, dismissible);
    navigator.tapOutside();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("filter"));
    const auto result = testing_support::await(std::move(loose));
    ASSERT_TRUE(result);
    // A tap carries no value, so the caller gets a finished task with an invalid result.
    EXPECT_FALSE(result->isValid());

    navigator.showTransparentLoadingIndicator();
    navigator.tapOutside();
    // The stack holds home, the filter dialog and the spinner; the tap leaves all three.
    EXPECT_EQ(navigator.depth(), 3) << "the spinner closes only when its caller pops it";
    EXPECT_EQ(navigator.index(2).data(Navigator::ScreenPresentationRole).toInt(),
              int(Navigator::Presentation::LoadingIndicator));
    navigator.pop();

    // An overlay draws its own frame and takes taps beside its panel itself.
    auto overlay = navigator.showOverlay(QStringLiteral("homeSheet"));
    EXPECT_EQ(navigator.index(2).data(Navigator::ScreenPresentationRole).toInt(), int(Navigator::Presentation::Overlay));
    // Neither the overlay nor the dialog beneath it counts as a page, so the index goes down to
    // home.
    EXPECT_EQ(navigator.topPageIndex(), 0) << "shown over the pages below";
    navigator.tapOutside();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("homeSheet"));
    navigator.pop(QStringLiteral("closed"));
    const auto closedWith = testing_support::await(std::move(overlay));
    ASSERT_TRUE(closedWith);
    EXPECT_EQ(closedWith->toString(), QStringLiteral("closed"));

    // Removes the filter dialog, which the taps left open all along, so that its task can finish
    // too.
    navigator.pop();
    EXPECT_TRUE(testing_support::await(std::move(fixed)));
}

// The window and the two flags go in; the form and the header details of its frame come out.
struct SheetCase
{
    const char *title;
    QSizeF window;
    bool showDialogOnTablet;
    bool showTitleBar;
    Navigator::Presentation presentation;
    bool closeButton;
    int topGap;
};

class SheetOrDialog : public ::testing::TestWithParam<SheetCase>
{
};

TEST_P(SheetOrDialog, ChoosesTheFormAndItsHeader)
{
    Navigator navigator{nullptr};
    navigator.setWindowSize(GetParam().window);
    navigator.push(QStringLiteral("home"));
    SheetOptions options;
    options.title = QStringLiteral("Sort by");
    // Both flags are set from the row, so the outcome does not depend on the defaults of
    // SheetOptions.
    options.showDialogOnTablet = GetParam().showDialogOnTablet;
    options.showTitleBar = GetParam().showTitleBar;
    auto closed = navigator.showDialogOrBottomSheet(QStringLiteral("sort"), {}, options);
    const QModelIndex top = navigator.index(1);
    EXPECT_EQ(top.data(Navigator::ScreenPresentationRole).toInt(), int(GetParam().presentation));
    const QVariantMap frame = top.data(Navigator::ScreenFrameRole).toMap();
    EXPECT_EQ(frame.value(QStringLiteral("title")).toString(), QStringLiteral("Sort by"));
    EXPECT_EQ(frame.value(QStringLiteral("showTitleBar")).toBool(), GetParam().showTitleBar);
    EXPECT_EQ(frame.value(QStringLiteral("closeButton")).toBool(), GetParam().closeButton);
    // The divider goes with the close button: in these rows both appear only in a dialog that has
    // a title bar.
    EXPECT_EQ(frame.value(QStringLiteral("divider")).toBool(), GetParam().closeButton);
    EXPECT_EQ(frame.value(QStringLiteral("topGap")).toInt(), GetParam().topGap);
    // A negative padding stands for "not given", since 0 would be a real padding.
    EXPECT_EQ(frame.value(QStringLiteral("padding")).toReal(), -1) << "no padding given: the view's default";
    // Unlike a screen opened with openScreen, a sheet or its dialog closes on a tap outside
    // without being asked to allow it.
    navigator.tapOutside();
    const auto result = testing_support::await(std::move(closed));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isValid());
}

// A sheet's width cap reaches its frame; without one the frame names none.
TEST(Navigator, ASheetsWidthCapReachesItsFrame)
{
    Navigator navigator{nullptr};
    navigator.setWindowSize(QSize(1024, 768));
    navigator.push(QStringLiteral("home"));
    auto plain = navigator.showDialogOrBottomSheet(QStringLiteral("sort"), {}, SheetOptions{});
    // The key is left out instead of being set to 0, which a view could take for a real width.
    EXPECT_FALSE(navigator.index(1).data(Navigator::ScreenFrameRole).toMap().contains(QStringLiteral("maxWidth")));
    // Closes the plain sheet first, so that the capped one is at row 1 again; this also finishes
    // the task awaited at the end.
    navigator.pop();
    SheetOptions capped;
    capped.maxWidth = 640;
    auto closed = navigator.showDialogOrBottomSheet(QStringLiteral("sort"), {}, capped);
    EXPECT_EQ(navigator.index(1).data(Navigator::ScreenFrameRole).toMap().value(QStringLiteral("maxWidth")).toReal(), 640);
    navigator.tapOutside();
    ASSERT_TRUE(testing_support::await(std::move(closed)));
    ASSERT_TRUE(testing_support::await(std::move(plain)));
}

// A small window gives a sheet even when a dialog is asked for, and a large one gives a sheet
// unless it is. The gap of 10 belongs to the dialog, so it stays when the title bar, and with it
// the close button, is switched off.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetOrDialog,
    ::testing::Values(
        SheetCase{"phoneSheet", QSizeF(400, 800), true, true, Navigator::Presentation::Sheet, false, 0},
        SheetCase{"tabletSheetUnlessAsked", QSizeF(800, 1200), false, true, Navigator::Presentation::Sheet, false, 0},
        SheetCase{"tabletDialog", QSizeF(800, 1200), true, true, Navigator::Presentation::Dialog, true, 10},
        SheetCase{"tabletDialogWithoutTitleKeepsTheGap", QSizeF(800, 1200), true, false,
                  Navigator::Presentation::Dialog, false, 10}),
    [](const auto &info) { return std::string(info.param.title); });

TEST(Navigator, SheetDialogFillsAWindowThatIsNotLargeBothWays)
{
    SheetOptions options;
    options.showDialogOnTablet = true;
    options.dialogMinHeight = 420;
    // All four windows are above 600 on the shortest side, so each gets a dialog; what varies is
    // whether it fills the window. That needs just one side to be too small: 681 by 649 is framed,
    // while a width of 680 or a height of 648 is full screen.
    for (const auto &[window, fullScreen] : {std::pair{QSizeF(800, 1200), false}, std::pair{QSizeF(681, 649), false},
                                            std::pair{QSizeF(680, 900), true}, std::pair{QSizeF(900, 648), true}}) {
        Navigator navigator{nullptr};
        navigator.setWindowSize(window);
        auto closed = navigator.showDialogOrBottomSheet(QStringLiteral("picker"), {}, options);
        // Nothing was pushed before, so the dialog is row 0.
        const QVariantMap frame = navigator.index(0).data(Navigator::ScreenFrameRole).toMap();
        EXPECT_EQ(frame.value(QStringLiteral("fullScreen")).toBool(), fullScreen);
        // Full screen is told by a width of 0, meaning no fixed width; a framed dialog keeps 640.
        // The minimum height is passed on in both cases.
        EXPECT_EQ(frame.value(QStringLiteral("width")).toReal(), fullScreen ? 0 : 640);
        EXPECT_EQ(frame.value(QStringLiteral("minHeight")).toReal(), 420);
    }
    // With a value given, the frame carries it in place of the -1 that stands for none.
    options.padding = 12;
    Navigator navigator{nullptr};
    auto closed = navigator.showDialogOrBottomSheet(QStringLiteral("picker"), {}, options);
    EXPECT_EQ(navigator.index(0).data(Navigator::ScreenFrameRole).toMap().value(QStringLiteral("padding")).toReal(), 12);
}

TEST(NavigationServices, QmlGetsTheOnesOfTheEnginesScope)
{
    ManualClock clock;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{translated, nullptr};
    GetIt scope;
    // The objects live on the stack, so each shared pointer has a deleter that does nothing; a
    // normal one would delete them a second time. They are declared before the scope and so
    // outlive its pointers.
    scope.registerSingleton<Navigator>(std::shared_ptr<Navigator>(&navigator, [](Navigator *) {}));
    scope.registerSingleton<Toasts>(std::shared_ptr<Toasts>(&toasts, [](Toasts *) {}));
    scope.registerSingleton<Dialogs>(std::shared_ptr<Dialogs>(&dialogs, [](Dialogs *) {}));
    QJSEngine engine;
    // Has to come before the create calls, which are given only the engine and find the scope
    // through it.
    attachScope(engine, scope);
    // The same addresses come back, so QML works on the objects the C++ side holds and not on
    // copies of its own.
    EXPECT_EQ(Navigator::create(nullptr, &engine), &navigator);
    EXPECT_EQ(Toasts::create(nullptr, &engine), &toasts);
    EXPECT_EQ(Dialogs::create(nullptr, &engine), &dialogs);
}

} // namespace
