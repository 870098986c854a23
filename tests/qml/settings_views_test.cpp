/*
 * Drives the languages, about and accounts pages through the app's root QML view and checks their
 * texts, navigation, toasts, stored values and logged events. The fixture ties one app scope, a
 * recording analytics sink and a QML engine together; a test prepares the state, calls show() to
 * build the page stack and load the view over it, then acts by mouse clicks or by invoking a
 * page's controller. Results that arrive through the event loop are polled with waitUntil, so a
 * direct check after an action also states that the effect is immediate. The gallery builds its
 * own scope, engine and view for each page and hands the window to the shared shot checks. The
 * links by brand are checked as plain data.
 */
#include "app/analytics/analytics_manager.h"
#include "app_util/common_functions.h"
#include "app/app_bloc.h"
#include "app/localization/app_texts.h"
#include "app/localization/language_bloc.h"
#include "app/main_app.h"
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "screens/settings_screen/view/about/about_links.h"

#include "support/await.h"
#include "support/recording_analytics.h"
#include "qml/shot_checks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The languages and about pages over the real root view offscreen, with the
// language files the app ships.
namespace {

using testing_support::waitUntil;

// 15 June 2031, noon UTC: another year than the wall clock's.
constexpr qint64 kNowMs = 1939291200000;

class SettingsViews : public ::testing::Test
{
protected:
    // The installed version the pages read, set before a scope takes it.
    static void SetUpTestSuite() { QCoreApplication::setApplicationVersion(QStringLiteral("3.4.5+77")); }

    void SetUp() override
    {
        // Fixed before a page loads, since the about page's footer takes its year, 2031, from this
        // clock.
        scope.clock.setNowMs(kNowMs);
        analytics = &scope.app->analytics();
        // The recorder must be in place before show(), because the pages log their event on
        // opening.
        analytics->configure({&recorded});
        scope.attach(engine);
        // Collects QML warnings from here on, including those raised while the view loads; tests
        // that care check at their end that the list is empty.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    /// Loads the root view over the stack `names` (the first is the root).
    void show(const QStringList &names)
    {
        Navigator &navigator = scope.app->navigator();
        // `names` must not be empty: first() and last() need an element.
        navigator.reset(names.first());
        for (qsizetype i = 1; i < names.size(); ++i)
            navigator.push(names.at(i));
        // The stack is complete before the view is made, so the root view starts on the last page.
        // Calling show() again would replace the view.
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
        // A fatal assertion in this helper ends the helper, not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return shown(names.last()); }));
    }

    // Needs the view, so it and the helpers built on it can be used only after show().
    QQuickItem *item(const QString &name) const { return findItem(view->window()->contentItem(), name); }
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        // An item counts as shown when it exists and is visible together with its ancestors, so a
        // page not yet created and one that is hidden both give false.
        return found && found->isVisible();
    }
    // A missing item gives an empty string instead of a failure, which lets the call be polled
    // while a page is still being made. `property` serves items that keep their words elsewhere,
    // such as the login button's "label".
    QString textOf(const QString &name, const char *property = "text") const
    {
        QQuickItem *found = item(name);
        return found ? found->property(property).toString() : QString();
    }
    // Looks for a QObject below the page rather than for an item, as a controller need not be a
    // visual one. Gives null when the page or the controller is not there.
    QObject *controller(const QString &page, const QString &name) const
    {
        QQuickItem *screen = item(page);
        return screen ? screen->findChild<QObject *>(name) : nullptr;
    }
    // Clicks at a fraction of the item's width and half its height. With 0.98 on a row 400 wide
    // the click lands at x 392, near its right end, which is how the about test reaches a row's
    // end instead of its text.
    void click(const QString &name, double xFraction = 0.5)
    {
        QQuickItem *target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        const QPointF point = target->mapToScene(QPointF(target->width() * xFraction, target->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, point.toPoint());
    }

    AppScope scope{QStringLiteral("Trelliq")};
    AnalyticsManager *analytics = nullptr;
    RecordingAnalytics recorded;
    QQmlEngine engine;
    QStringList warnings;
    // Optional because it can be made only once the stack is set. Being declared last, it is
    // destroyed first, while the engine and the scope it uses still live.
    std::optional<LoadedView> view;
};

TEST_F(SettingsViews, AChosenLanguageIsStoredAndTheScreenBelowShowsItsTextsAtOnce)
{
    // The real root view logic, so that the texts follow the language component.
    AppBloc &appBloc = scope.components->get<AppBloc>();
    MainApp mainApp(FlavorConfig{QStringLiteral("trelliq")}, QStringLiteral("en"), *scope.app, appBloc,
                    scope.components->get<LanguageBloc>(), scope.app->navigator(), {});
    mainApp.initState();
    // Waits for the app to leave its initial state before the view is loaded.
    ASSERT_TRUE(waitUntil([&] { return appBloc.state().kind != AppStateKind::AppStateInitial; }));
    show({QStringLiteral("url"), QStringLiteral("languages")});
    EXPECT_EQ(textOf(QStringLiteral("languagesTitle")), QStringLiteral("Change Language"));

    // Nothing stored: English, the first row.
    QObject *languages = controller(QStringLiteral("languages"), QStringLiteral("languagesController"));
    ASSERT_TRUE(languages);
    ASSERT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 1; }));
    // Kept as a baseline: opening must log the event at least once, and the tap below must add
    // exactly one more.
    const qsizetype opened = recorded.names().count(QStringLiteral("trelliq_language_page"));
    EXPECT_GE(opened, 1);

    // A tap on a row's name selects it, and the page logs its event again.
    QQuickItem *list = item(QStringLiteral("languagesList"));
    ASSERT_TRUE(list);
    QList<QQuickItem *> names;
    // The names lie somewhere inside the list's delegates, so the whole item tree is walked. A
    // std::function is used because the lambda has to call itself.
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *from) {
        for (QQuickItem *child : from->childItems()) {
            if (child->objectName() == QLatin1String("languageName"))
                names << child;
            collect(child);
        }
    };
    collect(list);
    const auto german = std::find_if(names.cbegin(), names.cend(), [](QQuickItem *name) {
        return name->property("text").toString() == QStringLiteral("Deutsche");
    });
    ASSERT_NE(german, names.cend());
    // Four pixels in from the left edge of the name, at half its height, so that the tap hits the
    // text itself and not the rest of the row.
    const QPointF point = (*german)->mapToScene(QPointF(4, (*german)->height() / 2));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, point.toPoint());
    ASSERT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 3; }));
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_language_page")), opened + 1);
    // The event logged by the tap carries no parameters.
    EXPECT_TRUE(recorded.events.last().second.isEmpty());

    click(QStringLiteral("languagesUpdate"));
    // A successful update also leaves the languages page, which brings the URL screen below it
    // back to the top.
    ASSERT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == QStringLiteral("url"); }));
    // Confirmed in the language of the moment the button was pressed.
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Language changed to Deutsche"));
    EXPECT_EQ(scope.app->toasts().textColor(), QColor(Qt::white));
    EXPECT_EQ(scope.app->toasts().backgroundColor(), scope.themeManager.getColor(ColorKey::SecondaryText));
    EXPECT_EQ(scope.app->keyValueStore()->value(QStringLiteral("locale"))->toString(), QStringLiteral("de"));

    // The URL screen, shown all along, now reads German.
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("urlLoginButton"), "label") == QStringLiteral("Anmelden"); }))
        << textOf(QStringLiteral("urlLoginButton"), "label").toStdString();
    EXPECT_EQ(textOf(QStringLiteral("notAbleToLogin")), QStringLiteral("Anmeldung nicht möglich?"));
    EXPECT_EQ(scope.app->texts().language(), QStringLiteral("de"));
    EXPECT_FALSE(scope.app->texts().rightToLeft());

    // Arabic mirrors the layout: the back arrow moves to the right.
    scope.app->navigator().push(QStringLiteral("languages"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("languages")); }));
    EXPECT_EQ(textOf(QStringLiteral("languagesTitle")), QStringLiteral("Sprache ändern"));
    // The page was left and opened again, so its controller has to be looked up afresh instead of
    // using the earlier pointer.
    languages = controller(QStringLiteral("languages"), QStringLiteral("languagesController"));
    ASSERT_TRUE(languages);
    // This time the page starts on 3, since the "de" stored above is read back.
    ASSERT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 3; }));
    QQuickItem *back = item(QStringLiteral("languagesBack"));
    ASSERT_TRUE(back);
    // The starting point for the mirroring check: in German the arrow is still in the left half.
    EXPECT_LT(back->mapToScene(QPointF(0, 0)).x(), view->window()->width() / 2.0);
    // Row 2 is Arabic. The controller is invoked directly, as the tap on a row and on the button
    // was covered above.
    ASSERT_TRUE(QMetaObject::invokeMethod(languages, "select", Q_ARG(int, 2)));
    ASSERT_TRUE(QMetaObject::invokeMethod(languages, "update"));
    // Read without waiting: the toast is up when update() returns, and it is still worded in
    // German because the new language has not taken over yet.
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("Sprache geändert zu العربية"));
    ASSERT_TRUE(waitUntil([&] { return scope.app->texts().rightToLeft(); }));
    EXPECT_TRUE(scope.app->session.isAppRtl);
    scope.app->navigator().push(QStringLiteral("languages"));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("languages")); }));
    back = item(QStringLiteral("languagesBack"));
    ASSERT_TRUE(back);
    // Polled because the page can be visible before its mirrored layout has put the arrow in
    // place.
    ASSERT_TRUE(waitUntil([&] { return back->mapToScene(QPointF(0, 0)).x() > view->window()->width() / 2.0; }));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsViews, TextsThatAControllerBuildsFollowALanguageChangeToo)
{
    AppBloc &appBloc = scope.components->get<AppBloc>();
    LanguageBloc &language = scope.components->get<LanguageBloc>();
    MainApp mainApp(FlavorConfig{QStringLiteral("trelliq")}, QStringLiteral("en"), *scope.app, appBloc, language,
                    scope.app->navigator(), {});
    mainApp.initState();
    ASSERT_TRUE(waitUntil([&] { return appBloc.state().kind != AppStateKind::AppStateInitial; }));
    // Opened once the app has left its initial state, so the first check sees the English text and
    // the change below happens on a page that is already open.
    show({QStringLiteral("url"), QStringLiteral("switchToVantry")});
    EXPECT_EQ(textOf(QStringLiteral("vantryInstall")), QStringLiteral("Install Now"));

    // The event goes straight to the language component, without the languages page. The open page
    // must take up the new text without being reopened.
    language.add(LoadLanguage{{QStringLiteral("de"), {}}});
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("vantryInstall")) == QStringLiteral("Jetzt installieren"); }))
        << textOf(QStringLiteral("vantryInstall")).toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsViews, UpdateBeforeTheStoredLanguageIsReadSaysNoLanguageIsSelected)
{
    show({QStringLiteral("home"), QStringLiteral("languages")});
    QObject *languages = controller(QStringLiteral("languages"), QStringLiteral("languagesController"));
    ASSERT_TRUE(languages);
    // The controller's own read has to finish first; if it came later, it would put 1 over the -1
    // set below.
    ASSERT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 1; }));
    // As before the read: no row selected.
    ASSERT_TRUE(QMetaObject::invokeMethod(languages, "select", Q_ARG(int, -1)));
    ASSERT_TRUE(QMetaObject::invokeMethod(languages, "update"));
    EXPECT_EQ(scope.app->toasts().text(), QStringLiteral("No Language Selected"));
    // A refused update leaves the page open and stores nothing.
    EXPECT_EQ(scope.app->navigator().currentName(), QStringLiteral("languages"));
    EXPECT_FALSE(scope.app->keyValueStore()->value(QStringLiteral("locale")));

    click(QStringLiteral("languagesBack"));
    EXPECT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == QStringLiteral("home"); }));
}

TEST_F(SettingsViews, TheStoredCodeSelectsItsRowWithoutBeingChanged)
{
    // Stored before show(), because the controller reads the language when its page opens.
    scope.app->keyValueStore()->setValue(QStringLiteral("locale"), QStringLiteral("zh_CN"));
    show({QStringLiteral("home"), QStringLiteral("languages")});
    QObject *languages = controller(QStringLiteral("languages"), QStringLiteral("languagesController"));
    ASSERT_TRUE(languages);
    EXPECT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 7; }));
    // Selecting the row must not write the code back in some other spelling.
    EXPECT_EQ(scope.app->keyValueStore()->value(QStringLiteral("locale"))->toString(), QStringLiteral("zh_CN"));
}

TEST_F(SettingsViews, AboutShowsTheVersionAndOpensTheDocumentationPagesUnderTheirTexts)
{
    // The configuration is copied, changed and put back whole. This brand is used because its
    // policy page, /x/OwDaBw, differs from the /x/kaAT that an unknown brand gets, so the first
    // case below proves that the key is read.
    ConfigModel brand = *scope.app->session.brandConfig;
    brand.brandKey = QStringLiteral("mervane");
    scope.app->session.brandConfig = brand;
    // The pages open by name; a plain page stands in for the web view here.
    scope.app->navigator().registerScreen(QStringLiteral("webView"),
                                          QUrl(QStringLiteral("qrc:/settings_views_test/WebViewStandIn.qml")));
    show({QStringLiteral("home"), QStringLiteral("about")});
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_about_page")), 1);
    EXPECT_EQ(textOf(QStringLiteral("aboutTitle")), QStringLiteral("About"));
    // The version name, without the build number.
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("versionText")) == QStringLiteral("3.4.5"); }));
    EXPECT_EQ(textOf(QStringLiteral("aboutFooter")), QStringLiteral("© 2031 Trelliq"));

    // Each link's German text is also its web page's title.
    scope.app->texts().setLanguage(QStringLiteral("de"), false);
    // Checked without waiting: the open page's texts change within setLanguage().
    EXPECT_EQ(textOf(QStringLiteral("aboutTitle")), QStringLiteral("Über"));
    EXPECT_EQ(textOf(QStringLiteral("aboutLinkText0")), QStringLiteral("Produktrichtlinien"));
    EXPECT_EQ(textOf(QStringLiteral("aboutLinkText1")), QStringLiteral("Rechtliche Dienstvereinbarung"));
    EXPECT_EQ(textOf(QStringLiteral("aboutLinkText2")), QStringLiteral("Dokumentation"));

    struct Case
    {
        const char *target;
        double x;
        const char *path;
        const char *title;
    };
    // A link is clicked on its text and again near the right end of its row. For the first link
    // the two open different pages, /x/OwDaBw and /x/Bi6VAQ; for the other two they open the same
    // one.
    const Case cases[] = {
        {"aboutLinkText0", 0.5, "/x/OwDaBw", "Produktrichtlinien"},
        {"aboutLinkRow0", 0.98, "/x/Bi6VAQ", "Produktrichtlinien"},
        {"aboutLinkText1", 0.5, "/x/kKAT", "Rechtliche Dienstvereinbarung"},
        {"aboutLinkRow1", 0.98, "/x/kKAT", "Rechtliche Dienstvereinbarung"},
        {"aboutLinkText2", 0.5, "/x/ii2VAQ", "Dokumentation"},
        {"aboutLinkRow2", 0.98, "/x/ii2VAQ", "Dokumentation"},
    };
    Navigator &navigator = scope.app->navigator();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        click(QLatin1String(c.target), c.x);
        ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("webView"); }));
        // The top entry holds the arguments the page was opened with. They are copied, so they do
        // not depend on the entry that pop() removes.
        const QVariantMap arguments = navigator.entries().last().arguments;
        EXPECT_EQ(arguments.value(QStringLiteral("url")).toString(),
                  CommonFunctions::documentationBaseUrl() + QLatin1String(c.path));
        EXPECT_EQ(arguments.value(QStringLiteral("title")).toString(), QString::fromUtf8(c.title));
        EXPECT_TRUE(arguments.value(QStringLiteral("isDocumentation")).toBool());
        EXPECT_FALSE(arguments.value(QStringLiteral("elementsToHideList")).toStringList().isEmpty());
        navigator.pop();
        // The about page must be visible again before the next case clicks, or the click could
        // land on the page that is going away.
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("about")); }));
    }
    click(QStringLiteral("aboutBack"));
    EXPECT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("home"); }));
}

// The accounts page, opened from the settings: its two title lines stand
// inside its bar, and its texts follow the app's language.
TEST_F(SettingsViews, TheAccountsTitleFitsItsBarAndFollowsTheLanguage)
{
    show({QStringLiteral("accountList")});
    QQuickItem *bar = item(QStringLiteral("accountsToolBar"));
    ASSERT_TRUE(bar);
    // Both boxes are mapped to scene coordinates, since the bar and the labels have different
    // parents and their own positions could not be compared.
    const QRectF barBox = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    for (const char *line : {"accountsTitle", "accountsSubtitle"}) {
        QQuickItem *label = item(QLatin1String(line));
        ASSERT_TRUE(label) << line;
        const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        // Tells a label that has no height apart from one that sticks out of the bar.
        EXPECT_GT(box.height(), 0) << line;
        EXPECT_TRUE(barBox.contains(box)) << line << ": " << box.top() << ".." << box.bottom() << " in "
                                          << barBox.top() << ".." << barBox.bottom();
    }
    EXPECT_EQ(textOf(QStringLiteral("accountsTitle")), QStringLiteral("My Accounts"));
    scope.app->texts().setLanguage(QStringLiteral("de"), false);
    EXPECT_EQ(textOf(QStringLiteral("accountsTitle")), QStringLiteral("Meine Konten"));
    EXPECT_EQ(textOf(QStringLiteral("accountsSubtitle")), QStringLiteral("Select an account to log in"))
        << "without a German text, the English one";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST(AboutLinksTest, EachBrandHasItsPolicyPageAndTheOtherLinksAreShared)
{
    struct Case
    {
        const char *brand;
        const char *policies;
    };
    // The key is matched by its exact case: "Mervane" gets the same policy page as an empty key,
    // /x/kaAT, while "mervane" gets its own.
    for (const Case &c : {Case{"trelliq", "/x/kaAT"}, Case{"mervane", "/x/OwDaBw"}, Case{"talpen", "/x/PwDaBw"},
                          Case{"zephra", "/x/kaAT"}, Case{"", "/x/kaAT"}, Case{"Mervane", "/x/kaAT"}}) {
        SCOPED_TRACE(c.brand);
        const QList<AboutLink> links = AboutLinks::links(QLatin1String(c.brand));
        // Fatal, because the at() calls below need three entries.
        ASSERT_EQ(links.size(), 3);
        // The third field is the page opened from the link's text and the fourth the one opened
        // from the end of its row. Of these, the brand changes just the first link's third field.
        EXPECT_EQ(links.at(0), (AboutLink{"productPolicies", "Product Policies", QLatin1String(c.policies), "/x/Bi6VAQ"}));
        EXPECT_EQ(links.at(1), (AboutLink{"serviceLegalAgreement", "Service Legal Agreement", "/x/kKAT", "/x/kKAT"}));
        EXPECT_EQ(links.at(2), (AboutLink{"documentation", "Documentation", "/x/ii2VAQ", "/x/ii2VAQ"}));
    }
}

// Both pages at phone, tablet and desktop sizes, light and dark, without QML
// warnings. With TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/<page>_<mode>.png.
struct GalleryMode
{
    // Goes into both the test's name and the picture's file name, so it must be unique and made of
    // letters, digits or underscores.
    const char *name;
    bool dark;
    QSize size;
    bool rightToLeft = false;
};

class SettingsViewsGallery : public testing::TestWithParam<GalleryMode>
{
};

TEST_P(SettingsViewsGallery, BothPagesDrawInTheTheme)
{
    const GalleryMode &mode = GetParam();
    // This suite does not derive from SettingsViews, so it sets the version itself, again before a
    // scope is made.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.4.5+77"));
    for (const char *page : {"languages", "about"}) {
        SCOPED_TRACE(page);
        // A new scope, engine and view for each page, so that nothing the first page stored or
        // selected reaches the second.
        AppScope scope(QStringLiteral("Trelliq"));
        scope.clock.setNowMs(kNowMs);
        scope.theme().setDark(mode.dark);
        // The theme must have switched before the view is loaded, or the first frames could be
        // drawn in the other colours.
        ASSERT_TRUE(waitUntil([&] { return scope.theme().dark() == mode.dark; }));
        QQmlEngine engine;
        scope.attach(engine);
        QStringList warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        // Changes the texts and their direction without storing a language, so the languages page
        // still selects row 1 in this mode.
        if (mode.rightToLeft)
            scope.app->texts().setLanguage(QStringLiteral("ar"), true);
        scope.app->navigator().reset(QStringLiteral("home"));
        // With the arguments the settings rows open them with.
        scope.app->navigator().push(QLatin1String(page), {{QStringLiteral("isTablet"), false}});
        LoadedView loaded(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(loaded.error().isEmpty()) << loaded.error().toStdString();
        // Sized before it is shown, so the layout starts at the mode's size.
        loaded.window()->resize(mode.size);
        // Made before show(), so that the first frame cannot be missed.
        QSignalSpy frames(loaded.window(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(loaded.show());
        ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        QQuickItem *screen = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Assigned inside the polled lambda, so once the wait succeeds `screen` holds the
            // visible page for the code below.
            screen = findItem(loaded.window()->contentItem(), QLatin1String(page));
            return screen && screen->isVisible();
        }));
        // The selection arrives after the page is visible; a picture taken earlier could lack the
        // marked row.
        if (QLatin1String(page) == QLatin1String("languages")) {
            QObject *languages = screen->findChild<QObject *>(QStringLiteral("languagesController"));
            ASSERT_TRUE(languages);
            ASSERT_TRUE(waitUntil([&] { return languages->property("selectedId").toInt() == 1; }));
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        // The back arrow sits on the leading side: the right one when mirrored.
        const QString backName = QLatin1String(page) + QStringLiteral("Back");
        QQuickItem *back = findItem(loaded.window()->contentItem(), backName);
        ASSERT_TRUE(back);
        // One comparison covers both directions. On a phone 375 wide the middle is 187.5: the
        // arrow's x must be beyond it when mirrored and must not be otherwise.
        EXPECT_EQ(back->mapToScene(QPointF(0, 0)).x() > mode.size.width() / 2.0, mode.rightToLeft);

        // Gives, for example, "languages_phone_light.png". Its base name also picks the approved
        // scene inside checkShot(), so renaming a mode or page means a new approved scene.
        const QString file = QLatin1String(page) + QLatin1Char('_') + QLatin1String(mode.name) + QStringLiteral(".png");
        QImage image;
        // The warnings were checked above, so an empty list is passed. No page point is given
        // either, because the two corners below check the brightness.
        testing_support::checkShot(*loaded.window(), file, mode.dark, {}, std::nullopt, testing_support::AllShotChecks,
                                   &image);
        // checkShot() fills `image` as its last step, so a fatal failure in there leaves it null,
        // and the pixel reads below must not run.
        ASSERT_FALSE(image.isNull());
        // The page fills the window: both bottom corners are the page's.
        for (const QPoint at : {QPoint(4, image.height() - 4), QPoint(image.width() - 4, image.height() - 4)}) {
            const QColor corner = image.pixelColor(at);
            EXPECT_EQ(corner.lightness() < 128, mode.dark) << corner.name().toStdString() << " at " << at.x();
        }
    }
}

// Each size comes in light and dark; the mirrored layout is drawn on the light phone only.
INSTANTIATE_TEST_SUITE_P(Modes, SettingsViewsGallery,
                         testing::Values(GalleryMode{"phone_light", false, {375, 812}},
                                         GalleryMode{"phone_dark", true, {375, 812}},
                                         GalleryMode{"tablet_light", false, {820, 1180}},
                                         GalleryMode{"tablet_dark", true, {820, 1180}},
                                         GalleryMode{"desktop_light", false, {1280, 800}},
                                         GalleryMode{"desktop_dark", true, {1280, 800}},
                                         GalleryMode{"phone_right_to_left", false, {375, 812}, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
