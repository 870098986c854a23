/*
 * Drives the real root view in a window through the app's navigator, toasts, dialogs and
 * certificate prompt, and reads the outcome back from the item tree by object name. Each test gets
 * its own scope, engine and view and starts on the splash screen. What may take a frame or an
 * animation is waited for; what is read right after a call must have happened within that call.
 * Taps and keys are sent to the window as events, so stacking and focus count, while some buttons
 * are pressed by calling their clicked signal. Tests that send keys first wait for the window to
 * become active.
 */
#include "app/back_keys.h"
#include "app/certificate_prompt.h"
#include "qml/app_scope.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/screen_util/screen_util.h"
#include "qml/loaded_view.h"
#include "theme_manager/color_key.h"

#include "support/await.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>

#include <optional>

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The root view renders what the navigator, toasts and dialogs hold.
namespace {

// Depth-first search that tests each child before its descendants and answers the first match, or
// null. The item it starts from is not tested itself. The text must be equal as a whole, and a
// hidden button is found as well.
QQuickItem *buttonWithText(QQuickItem *from, const QString &text)
{
    for (QQuickItem *child : from->childItems()) {
        if (child->inherits("QQuickAbstractButton") && child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = buttonWithText(child, text))
            return found;
    }
    return nullptr;
}

// Holds a loaded root view and the helpers that look into it.
class RootView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from the first screen of a start.
        scope.app->navigator().reset(QStringLiteral("splash"));
        // The engine has to be attached to the scope before the view is loaded from it, as the QML
        // reads the app's objects through the engine.
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        // A fatal failure in SetUp makes gtest skip the test's body, so the tests can use the view
        // without checking it.
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
    }

    // Searches anew on each call, so pages that were loaded or dropped in between are taken into
    // account. Absent items give null.
    QQuickItem *item(const QString &name) const { return findItem(view->window()->contentItem(), name); }

    // An item that does not exist counts as not shown, so a negative check passes both for a
    // hidden item and for a missing one. isVisible() is also false when a parent is hidden.
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

    // Counts the item itself and everything below it. The class name is compared by its beginning
    // because the engine adds a suffix to types defined in QML, as in SplashScreen_QMLTYPE_7,
    // which inherits() with the bare name would not match.
    int countOf(QQuickItem *from, const char *type) const
    {
        int count = from->inherits(type) || QString::fromLatin1(from->metaObject()->className()).startsWith(QLatin1String(type));
        for (QQuickItem *child : from->childItems())
            count += countOf(child, type);
        return count;
    }

    // The order of these three matters: they are destroyed from the last to the first, so the view
    // goes before its engine and the engine before the scope.
    AppScope scope{QStringLiteral("Zephra Jira")};
    QQmlEngine engine;
    std::optional<LoadedView> view;
};

TEST_F(RootView, TheSplashIsTheNavigatorsFirstScreenAndTheOnlyOne)
{
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("page:splash")); }));
    EXPECT_EQ(view->window()->title(), QStringLiteral("Zephra Jira"));
    // The root window draws no splash of its own.
    EXPECT_EQ(countOf(view->window()->contentItem(), "SplashScreen"), 1);

    // Replacing the stack must remove the splash from the item tree and not just hide it, hence
    // the count of 0 below.
    scope.app->navigator().reset(QStringLiteral("home"));
    EXPECT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("home")); }));
    EXPECT_EQ(countOf(view->window()->contentItem(), "SplashScreen"), 0);
}

TEST_F(RootView, ShowsOnlyTheTopOfTheStack)
{
    scope.app->navigator().reset(QStringLiteral("url"));
    scope.app->navigator().push(QStringLiteral("shakeFeedback"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("shakeScreen")); }));
    // The pointer is kept to tell later whether the same page came back or a new one was built.
    QQuickItem *below = item(QStringLiteral("url"));
    ASSERT_TRUE(below) << "the page below stays loaded";
    EXPECT_FALSE(below->isVisible());

    scope.app->navigator().pop();
    EXPECT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("url")); }));
    EXPECT_EQ(item(QStringLiteral("url")), below) << "popping keeps the page below as it was";
    // The popped page must be gone altogether, so this asks for the item and not for its
    // visibility.
    EXPECT_FALSE(item(QStringLiteral("shakeScreen")));
}

TEST_F(RootView, EveryRegisteredScreenLoads)
{
    for (const char *name : {"welcome", "url", "home", "greeting", "accountList", "switchToVantry", "splash"}) {
        scope.app->navigator().reset(QString::fromLatin1(name));
        // Read straight after the reset without waiting, so the page has to be created within that
        // call.
        QQuickItem *page = item(QStringLiteral("page:") + QString::fromLatin1(name));
        ASSERT_TRUE(page) << name;
        // A page exists even when its content failed to load; its "item" property then holds null.
        EXPECT_TRUE(page->property("item").value<QObject *>()) << name << " has no view";
    }
}

TEST_F(RootView, ShowsTheVisibleToast)
{
    EXPECT_FALSE(shown(QStringLiteral("toastBar")));
    // Showing and hiding are both checked without a wait, so the bar has to follow the toasts at
    // once.
    scope.app->toasts().show(QStringLiteral("Saved"), Toasts::Kind::Success, 0);
    EXPECT_TRUE(shown(QStringLiteral("toastBar")));
    scope.app->toasts().hide();
    EXPECT_FALSE(shown(QStringLiteral("toastBar")));
}

TEST_F(RootView, ATapOnThePlainToastReachesWhatIsBelowIt)
{
    // A plain toast only tells; a Retry or a list row under it must still take the tap.
    QQmlComponent catcher(&engine);
    // A bare area that fills its parent and counts the clicks that reach it.
    catcher.setData("import QtQuick\nMouseArea { anchors.fill: parent; property int taps: 0; onClicked: taps++ }", QUrl());
    auto *below = qobject_cast<QQuickItem *>(catcher.create());
    ASSERT_TRUE(below) << catcher.errorString().toStdString();
    QQuickItem *toast = item(QStringLiteral("toastBar"));
    ASSERT_TRUE(toast);
    // stackBefore() works only between siblings, so the catcher first gets the toast's parent and
    // is then put right below the toast.
    below->setParentItem(toast->parentItem());
    below->stackBefore(toast);

    scope.app->toasts().show(QStringLiteral("Saved"), Toasts::Kind::Success, 0);
    // The middle of the toast is worked out from its size, which is of use only after the layout
    // has given it a height.
    ASSERT_TRUE(testing_support::waitUntil([&] { return toast->isVisible() && toast->height() > 0; }));
    const QPointF centre = toast->mapToScene(QPointF(toast->width() / 2, toast->height() / 2));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    EXPECT_EQ(below->property("taps").toInt(), 1);
    // A visual parent does not own its child items, so the catcher has to be deleted here.
    delete below;
}


TEST_F(RootView, DialogButtonAnswersTheDialog)
{
    scope.app->navigator().reset(QStringLiteral("home"));
    auto answer = scope.app->dialogs().alertDialog(QStringLiteral("Alert"), QStringLiteral("Delete?"),
                                                   {QStringLiteral("no"), QStringLiteral("yes")});
    // Looked up among the objects below the root and not in the item tree, which is where the
    // other tests look.
    QObject *dialog = view->root()->findChild<QObject *>(QStringLiteral("alertDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(testing_support::waitUntil([&] { return dialog->property("visible").toBool(); }));

    QQuickItem *no = nullptr;
    // The assignment inside the condition keeps the button once it is found; until then its null
    // lets the wait go on.
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return (no = buttonWithText(view->window()->contentItem(), QStringLiteral("no"))); }));
    // Raises the signal directly, so the result does not depend on where the button lies.
    QMetaObject::invokeMethod(no, "clicked");
    // The first of the two labels, "no", stands for Cancelled. The await also proves that the
    // press finished the dialog's answer.
    EXPECT_EQ(testing_support::await(std::move(answer)), Dialogs::Answer::Cancelled);
    EXPECT_FALSE(scope.app->dialogs().isOpen());
    EXPECT_TRUE(testing_support::waitUntil([&] { return !dialog->property("visible").toBool(); }));
}

TEST_F(RootView, ASheetShowsOverTheTopPageAndItsCloseButtonClosesTheDialogForm)
{
    Navigator &navigator = scope.app->navigator();
    navigator.reset(QStringLiteral("home"));
    SheetOptions options;
    options.title = QStringLiteral("Sort by");
    auto sheet = navigator.showDialogOrBottomSheet(QStringLiteral("empty"), {}, options);
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("sheet")); }));
    EXPECT_TRUE(shown(QStringLiteral("page:home"))) << "the page stays visible below the sheet";
    EXPECT_FALSE(shown(QStringLiteral("sheetClose"))) << "a sheet has no close button";
    // The value given to pop() is what the caller waiting on the sheet receives.
    navigator.pop(QStringLiteral("priority"));
    const auto sorted = testing_support::await(std::move(sheet));
    ASSERT_TRUE(sorted);
    EXPECT_EQ(sorted->toString(), QStringLiteral("priority"));

    // The same options now lead to a dialog, as the navigator is told a tablet's size and the
    // options allow a dialog there. The first half ran without either and got a sheet.
    navigator.setWindowSize(QSizeF(800, 1200));
    options.showDialogOnTablet = true;
    auto dialog = navigator.showDialogOrBottomSheet(QStringLiteral("empty"), {}, options);
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("sheetClose")); }));
    EXPECT_TRUE(shown(QStringLiteral("dialog")));
    EXPECT_TRUE(shown(QStringLiteral("divider")));
    QMetaObject::invokeMethod(item(QStringLiteral("sheetClose")), "clicked");
    EXPECT_TRUE(testing_support::await(std::move(dialog)));
    // One page left means that the dialog took its own entry off the stack and nothing else.
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(RootView, ATapOnASheetKeepsItAndATapBesideItClosesIt)
{
    Navigator &navigator = scope.app->navigator();
    navigator.reset(QStringLiteral("home"));
    SheetOptions options;
    options.title = QStringLiteral("Sort by");
    auto sheet = navigator.showDialogOrBottomSheet(QStringLiteral("empty"), {}, options);
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("sheet")); }));
    QQuickItem *panel = item(QStringLiteral("sheet"));
    // Takes a point in scene coordinates and sends a real click through the window, so whatever
    // lies on top there receives it.
    const auto tapAt = [&](QPointF point) {
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, point.toPoint());
    };

    tapAt(panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 2)));
    // Two entries: the home page and the sheet.
    EXPECT_EQ(navigator.depth(), 2) << "a tap on the sheet itself is not a tap outside";

    // A y of -20 in the panel's own coordinates lies 20 above its upper edge, so beside the sheet
    // but still inside the window.
    tapAt(panel->mapToScene(QPointF(panel->width() / 2, -20)));
    ASSERT_EQ(navigator.depth(), 1);
    const auto closed = testing_support::await(std::move(sheet));
    ASSERT_TRUE(closed);
    // The optional is filled because the sheet did end, but the value in it is invalid because no
    // result was given.
    EXPECT_FALSE(closed->isValid()) << "closed without a result";
}

TEST_F(RootView, TheWindowFollowsTheDarkMode)
{
    const QColor light = view->window()->color();
    // Also fixes that a new scope starts in light mode, as nothing has set the theme before this.
    EXPECT_EQ(light, scope.themeManager.getThemeData(ThemeType::LightMode).scaffoldBackground);
    scope.theme().setDark(true);
    const QColor dark = scope.themeManager.getThemeData(ThemeType::DarkMode).scaffoldBackground;
    // If both modes had the same background, the wait below would pass without the window having
    // changed.
    ASSERT_NE(dark, light);
    EXPECT_TRUE(testing_support::waitUntil([&] { return view->window()->color() == dark; }));
}

TEST_F(RootView, TheCertificateNoticeIsAToastBarThatConfiguresOrCloses)
{
    scope.app->navigator().reset(QStringLiteral("home"));
    CertificatePrompt &prompt = scope.app->certificatePrompt();
    EXPECT_FALSE(shown(QStringLiteral("toastBarCard")));
    // Counts how often the prompt closes; the counter next to it counts the presses of Configure.
    int closed = 0;
    int pickers = 0;
    prompt.show(QStringLiteral("The app failed to connect"), QStringLiteral("Configure"), [&] { ++pickers; },
                [&] { ++closed; });
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("toastBarCard")); }));
    QQuickItem *card = item(QStringLiteral("toastBarCard"));
    // The card's parent is the box that limits the width, so the two are measured apart.
    QQuickItem *box = card->parentItem();
    // The box is as wide as the window, at most 640; the card keeps 20 from its sides.
    EXPECT_DOUBLE_EQ(box->width(), std::min(640.0, double(view->window()->width())));
    // At 1000 wide the limit takes hold: the box stops at 640, and the card, 20 in from both
    // sides, comes to 600.
    view->window()->resize(1000, 800);
    EXPECT_TRUE(testing_support::waitUntil([&] { return box->width() == 640; })) << box->width();
    EXPECT_EQ(card->width(), 600);
    EXPECT_EQ(card->property("radius").toReal(), 5);
    EXPECT_EQ(card->property("color").value<QColor>(), scope.themeManager.getColor(ColorKey::SecondaryColor));

    // Configure also closes the notice, so one press runs both callbacks and each counter stands
    // at 1.
    QMetaObject::invokeMethod(buttonWithText(card, QStringLiteral("Configure")), "clicked");
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_TRUE(testing_support::waitUntil([&] { return !shown(QStringLiteral("toastBarCard")); }));

    // The same prompt is used a second time, which shows that closing leaves it ready for another
    // notice.
    prompt.show(QStringLiteral("again"), QStringLiteral("Configure"), [&] { ++pickers; }, [&] { ++closed; });
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("toastBarCard")); }));
    QMetaObject::invokeMethod(item(QStringLiteral("toastBarClose")), "clicked");
    // Still 1: the close button runs only the closing callback, which brings the other counter to
    // 2.
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(prompt.isVisible());
}

TEST_F(RootView, TheScalingFollowsTheWindowWithoutRebuildingTheStack)
{
    scope.app->navigator().reset(QStringLiteral("url"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("url")); }));
    // Kept as a reference, so the values read after the resize come from the same object and show
    // that it was updated in place.
    const ScreenUtil &util = scope.services.get<CoreWidgetServices>()->screenUtil();
    EXPECT_DOUBLE_EQ(util.screenWidth(), view->window()->width());
    EXPECT_DOUBLE_EQ(util.screenHeight(), view->window()->height());
    QQuickItem *page = item(QStringLiteral("url"));
    QQuickItem *input = item(QStringLiteral("urlFieldInput"));
    ASSERT_TRUE(input);
    // Text put in by hand would be lost if the page were built again, so it serves as a mark
    // together with the two pointers.
    input->setProperty("text", QStringLiteral("https://typed.example"));

    view->window()->resize(1280, 800);
    ASSERT_TRUE(testing_support::waitUntil([&] { return util.screenWidth() == 1280; }));
    EXPECT_DOUBLE_EQ(util.screenHeight(), 800);
    // The scale is the window's width over a base width of 375, here about 3.41.
    EXPECT_DOUBLE_EQ(util.scaleWidth(), 1280 / 375.0);
    EXPECT_EQ(item(QStringLiteral("url")), page) << "a resize keeps the page";
    EXPECT_EQ(item(QStringLiteral("urlFieldInput")), input);
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("https://typed.example"));
}

// Each first screen covers a desktop-sized window, after a resize as well.
TEST_F(RootView, EveryFirstScreenFillsADesktopWindow)
{
    // Done once, before the loop, so each page below is created in a window that already has the
    // desktop size.
    view->window()->resize(1280, 800);
    for (const char *name : {"welcome", "url", "greeting", "accountList", "switchToVantry"}) {
        SCOPED_TRACE(name);
        scope.app->navigator().reset(QString::fromLatin1(name));
        QQuickItem *page = nullptr;
        // The page is looked up again on every turn of the wait, so a page still being built or
        // not yet visible is not taken too early.
        ASSERT_TRUE(testing_support::waitUntil([&] {
            page = item(QStringLiteral("page:") + QString::fromLatin1(name));
            return page && page->isVisible();
        }));
        // The page is a wrapper; its "item" is the screen itself, and it is the screen that has to
        // be stretched.
        auto *screen = qobject_cast<QQuickItem *>(page->property("item").value<QObject *>());
        ASSERT_TRUE(screen);
        EXPECT_TRUE(testing_support::waitUntil([&] { return screen->width() == 1280 && screen->height() == 800; }))
            << screen->width() << " x " << screen->height();
        const QImage image = view->window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        // Drawn up to the far corners: nothing there is left black.
        for (const QPoint corner : {QPoint(image.width() - 2, 2), QPoint(image.width() - 2, image.height() - 2)})
            EXPECT_NE(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
    }
}

TEST_F(RootView, EscapeClosesTheSheetOnTop)
{
    Navigator &navigator = scope.app->navigator();
    navigator.reset(QStringLiteral("home"));
    SheetOptions options;
    options.title = QStringLiteral("Sort by");
    auto sheet = navigator.showDialogOrBottomSheet(QStringLiteral("empty"), {}, options);
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("sheet")); }));
    view->window()->requestActivate();
    // Key events go to the item with active focus, and no item has that while the window is
    // inactive.
    ASSERT_TRUE(testing_support::waitUntil([&] { return view->window()->isActive(); }));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    // Checked without a wait: Escape has to close the sheet while the key event is being handled.
    ASSERT_EQ(navigator.depth(), 1);
    const auto closed = testing_support::await(std::move(sheet));
    ASSERT_TRUE(closed);
    EXPECT_FALSE(closed->isValid()) << "closed without a result";
}

TEST_F(RootView, TheArrowKeysTurnTheWelcomePages)
{
    scope.app->navigator().reset(QStringLiteral("welcome"));
    QQuickItem *carousel = nullptr;
    // The carousel belongs to a page that was only just put on the stack, so the pointer is taken
    // once it can be found.
    ASSERT_TRUE(testing_support::waitUntil([&] { return (carousel = item(QStringLiteral("welcomeCarousel"))); }));
    view->window()->requestActivate();
    ASSERT_TRUE(testing_support::waitUntil([&] { return view->window()->isActive(); }));
    QTest::keyClick(view->window(), Qt::Key_Right);
    // The index goes from 0 to 1 to 2 and back to 1, one step per key.
    EXPECT_EQ(carousel->property("currentIndex").toInt(), 1);
    QTest::keyClick(view->window(), Qt::Key_Right);
    EXPECT_EQ(carousel->property("currentIndex").toInt(), 2);
    QTest::keyClick(view->window(), Qt::Key_Left);
    EXPECT_EQ(carousel->property("currentIndex").toInt(), 1);
}

// On the desktop the keys that mean back, and the mouse's back button, take a
// pushed page off; the first page stays, and a text field keeps its Backspace.
TEST_F(RootView, TheDesktopBackKeysTakeThePushedPageOff)
{
    Navigator &navigator = scope.app->navigator();
    view->window()->requestActivate();
    ASSERT_TRUE(testing_support::waitUntil([&] { return view->window()->isActive(); }));
    // Rebuilds the same starting point for each key: home below, the shake screen on top. It waits
    // until the focus is inside the pushed page, because a key sent earlier would go to some other
    // item.
    const auto pushed = [&] {
        navigator.reset(QStringLiteral("home"));
        navigator.push(QStringLiteral("shakeFeedback"));
        return testing_support::waitUntil([&] {
            QQuickItem *focused = view->window()->activeFocusItem();
            return shown(QStringLiteral("shakeScreen")) && focused && item(QStringLiteral("page:shakeFeedback"))->isAncestorOf(focused);
        });
    };
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // 1 if the key takes the pushed page off, 2 if the page has to stay.
        int depthAfter;
    };
    // The first four mean back. The last three come close to them but must do nothing: Left
    // without Alt, Escape with Shift, and Backspace with Control.
    for (const Case &keyCase : {Case{Qt::Key_Escape, Qt::NoModifier, 1}, Case{Qt::Key_Left, Qt::AltModifier, 1},
                                Case{Qt::Key_Backspace, Qt::NoModifier, 1}, Case{Qt::Key_Back, Qt::NoModifier, 1},
                                Case{Qt::Key_Left, Qt::NoModifier, 2}, Case{Qt::Key_Escape, Qt::ShiftModifier, 2},
                                Case{Qt::Key_Backspace, Qt::ControlModifier, 2}}) {
        SCOPED_TRACE(testing::Message() << "key " << keyCase.key << " modifiers " << int(keyCase.modifiers));
        // The stack is set up afresh for each key, since a key that worked has already removed the
        // page.
        ASSERT_TRUE(pushed());
        QTest::keyClick(view->window(), keyCase.key, keyCase.modifiers);
        EXPECT_EQ(navigator.depth(), keyCase.depthAfter);
        EXPECT_EQ(navigator.currentName(), keyCase.depthAfter == 1 ? QStringLiteral("home") : QStringLiteral("shakeFeedback"));
    }

    navigator.reset(QStringLiteral("home"));
    // The page has to be visible before the key is sent, or Escape might meet the page that was
    // there before the reset.
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("page:home")); }));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "the first page is no pushed one";

    // Backspace in a text field edits it.
    navigator.push(QStringLiteral("url"));
    QQuickItem *input = nullptr;
    ASSERT_TRUE(testing_support::waitUntil([&] { return (input = item(QStringLiteral("urlFieldInput"))) && input->isVisible(); }));
    input->setProperty("text", QStringLiteral("ab"));
    input->forceActiveFocus();
    ASSERT_TRUE(input->hasActiveFocus());
    // End puts the cursor behind the b, so Backspace has a letter to remove and "ab" becomes "a".
    QTest::keyClick(view->window(), Qt::Key_End);
    QTest::keyClick(view->window(), Qt::Key_Backspace);
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("a"));

    // The mouse's back button is handled by a separate call on the window, made only here, so the
    // key checks above ran without it.
    BackKeys::followMouseBack(*view->window());
    ASSERT_TRUE(pushed());
    // A left click on the same spot comes first, to show that the page does not close on just any
    // button.
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(navigator.depth(), 2) << "only the back button goes back";
    QTest::mouseClick(view->window(), Qt::BackButton, {}, QPoint(5, 5));
    EXPECT_EQ(navigator.depth(), 1);
}

// A pushed screen with a back of its own is offered the key first.
TEST_F(RootView, AScreensOwnBackRunsBeforeThePop)
{
    Navigator &navigator = scope.app->navigator();
    view->window()->requestActivate();
    ASSERT_TRUE(testing_support::waitUntil([&] { return view->window()->isActive(); }));
    navigator.reset(QStringLiteral("url"));
    // Home is pushed on top of another page on purpose: with a page below it a pop would be
    // possible, so staying on the stack is the screen's own doing.
    navigator.push(QStringLiteral("home"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("page:home")); }));
    auto *home = qobject_cast<QQuickItem *>(item(QStringLiteral("page:home"))->property("item").value<QObject *>());
    ASSERT_TRUE(home);
    // The answer tells whether the screen took the back for itself; true means that no pop should
    // follow.
    EXPECT_TRUE(BackKeys::offerBack(home)) << "the home screen takes the system back itself";
    QQuickItem *url = qobject_cast<QQuickItem *>(item(QStringLiteral("page:url"))->property("item").value<QObject *>());
    ASSERT_TRUE(url);
    EXPECT_FALSE(BackKeys::offerBack(url)) << "the address screen has no back of its own";
    // With no screen at all there is nobody to take the key, and the answer is false and not a
    // crash.
    EXPECT_FALSE(BackKeys::offerBack(nullptr));

    // Escape on the pushed home screen goes to its own back, which keeps it on the stack.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        QQuickItem *focused = view->window()->activeFocusItem();
        return focused && item(QStringLiteral("page:home"))->isAncestorOf(focused);
    }));
    QTest::keyClick(view->window(), Qt::Key_Escape);
    // Both entries are still there, whereas the shake screen is popped by the same key in the test
    // above.
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

} // namespace
