// The settings tab offscreen on a tablet window against the fake Data Center site, with a
// spinner turning over it. Smoothness: the longest gap between frames while each of five
// sub-screens opens in the tab's pane (languages, app settings, about, what's new, profile)
// and while the language changes twice (German, then English again: every title is rebuilt),
// each against the idle tab's median frame interval of the same run.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "app/localization/app_texts.h"
#include "core/navigation/navigator.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "network/extensions/notifications/push_registration.h"
#include "screens/settings_screen/settings_bloc/settings_bloc.h"
#include "config_manager/types/trelliq_config_type.h"

#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;

class SettingsBench : public bench::ScreenBench
{
public:
    SettingsBench()
        : ScreenBench(300)
    {
        registerAppScreens(app->navigator(), app->session);
        ConfigModel brand = TrelliqConfigType::instance().getConfiguration();
        app->session.brandConfig = brand;
        // The sign-out row's parts ask for the push registration, as in the app.
        const auto push = std::make_shared<NotificationsApiCalls>(
            app->api(), app->preferences(), [this] { return app->session.currentUser; }, brand,
            NotificationsApiCalls::Device{});
        services.registerSingleton<PushRegistration>(push);
        services.registerSingleton<NotificationsApiCalls>(push);
        window.resize(1280, 800);
        app->navigator().setWindowSize(QSizeF(1280, 800));
    }

    bool open()
    {
        Navigator &navigator = app->navigator();
        QQuickItem *tab = show(navigator.screenSource(QStringLiteral("settings")));
        return tab && spinUntil([&] {
            QQuickItem *rows = bench::itemNamed(window.contentItem(), QStringLiteral("settingsRows"));
            return rows && rows->isVisible();
        }, 30000);
    }

    /// The longest frame gap (ms) from `act` until `done` holds and a few frames more have
    /// been drawn; -1 when `done` never holds.
    double gapWhile(const std::function<void()> &act, const std::function<bool()> &done)
    {
        frames.clear();
        frames.push_back(now());
        recording = true;
        act();
        const bool reached = spinUntil(done, 30000);
        const size_t drawn = frames.size();
        spinUntil([&] { return frames.size() > drawn + 5; }, 5000);
        recording = false;
        if (!reached)
            return -1;
        const std::vector<double> gaps = intervals(frames);
        double longest = 0;
        for (double gap : gaps)
            longest = std::max(longest, gap);
        return longest;
    }

    /// Opens the sub-screen in the pane as its row does.
    double openPane(const QString &screen)
    {
        return gapWhile(
            [&] {
                components->get<SettingsBloc>().add(
                    settings::SetSecondPane{SettingsPane{screen, {{QStringLiteral("isTablet"), true}}}});
            },
            [&] {
                QQuickItem *loader = bench::itemNamed(window.contentItem(), QStringLiteral("settingsPaneLoader"));
                auto *shown = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
                return shown && shown->objectName() == screen && shown->isVisible();
            });
    }

    double changeLanguage(const QString &code, const QString &title)
    {
        return gapWhile([&] { app->texts().setLanguage(code, false); },
                        [&] {
                            QQuickItem *row = bench::itemNamed(window.contentItem(), QStringLiteral("settingsRow:about"));
                            return row && row->property("title").toString() == title;
                        });
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    SettingsBench run;
    if (!run.start() || !run.open()) {
        std::fprintf(stderr, "the settings tab did not show\n");
        return 1;
    }
    if (!run.turnSpinner() || !run.settle())
        return 2;
    const double idle = median(run.idleIntervals(2000));
    std::printf("settings tab on a tablet window, idle median frame interval %.1f ms; longest frame gaps "
                "(target: at most 2 times the idle interval each):\n",
                idle);
    int failed = 0;
    for (const char *screen : {"languages", "appSettings", "about", "whatsNew", "editProfile"}) {
        const double gap = run.openPane(QString::fromLatin1(screen));
        if (gap < 0) {
            std::fprintf(stderr, "the pane did not show %s\n", screen);
            ++failed;
            continue;
        }
        std::printf("  %s opened in the pane: %.1f ms, %.2fx\n", screen, gap, gap / idle);
    }
    const struct
    {
        const char *code;
        const char *title;
    } languages[] = {{"de", "Über"}, {"en", "About"}};
    for (const auto &language : languages) {
        const double gap = run.changeLanguage(QString::fromLatin1(language.code), QString::fromUtf8(language.title));
        if (gap < 0) {
            std::fprintf(stderr, "the rows did not read %s\n", language.code);
            ++failed;
            continue;
        }
        std::printf("  language changed to %s: %.1f ms, %.2fx\n", language.code, gap, gap / idle);
    }
    return failed == 0 ? 0 : 3;
}
