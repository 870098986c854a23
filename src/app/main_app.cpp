/*
 * Connects the app's state, language, window and shake sources to the root view. initState makes
 * the connections, sets the saved language, shows the first screen and then sends the events that
 * start the blocs. After that the slots drive everything: app states choose the root screen,
 * language states reload the texts, and window sizes update the device flags and font scale. The
 * services, blocs and navigator are held by reference and must outlive this object.
 */
#include "app/main_app.h"

#include "app/app_bloc.h"
#include "app/app_home.h"
#include "app/app_services.h"
#include "app/back_keys.h"
#include "app/keyboard_dismisser.h"
#include "app/localization/app_texts.h"
#include "app/localization/language_bloc.h"
#include "app/shake/accelerometer_shake_source.h"
#include "app/shake/shake_detector.h"
#include "app/shake/shake_feedback_flow.h"
#include "core/clock/clock.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "theme_manager/theme_manager.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

// The design canvas that screens size their fonts against.
constexpr double kDesignWidth = 375;
constexpr double kDesignHeight = 815;

// Returns empty bytes for a null image or a failed save, so the caller has one case to check.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

MainApp::MainApp(FlavorConfig flavorConfig, QString savedLanguage, AppServices &services, AppBloc &appBloc,
                 LanguageBloc &languageBloc, Navigator &navigator, std::function<void()> updateCheck,
                 QObject *parent)
    : QObject(parent)
    , m_flavorConfig(std::move(flavorConfig))
    , m_savedLanguage(std::move(savedLanguage))
    , m_services(services)
    , m_appBloc(appBloc)
    , m_languageBloc(languageBloc)
    , m_navigator(navigator)
    , m_updateCheck(std::move(updateCheck))
{
    Clock &clock = services.clock();
    // The detector asks the clock through this function rather than reading the time itself; the
    // clock is captured by reference and has to outlive it.
    m_shakeDetector = std::make_unique<ShakeDetector>([&clock] { return clock.nowMs(); }, [this] { onPhoneShake(); });
    m_feedback = std::make_unique<ShakeFeedbackFlow>(ShakeFeedbackFlow::Hooks{
        [&services]() -> QCoro::Task<bool> { co_return co_await services.preferences().getShakeToSendFeedback(); },
        [&services] { return services.directoriesModel().getCacheDirectory(); },
        [this]() -> QCoro::Task<QByteArray> { co_return pngOf(m_window ? m_window->grabWindow() : QImage()); },
        [this](const QString &path) -> QCoro::Task<> {
            const QVariantMap arguments{{QStringLiteral("screenshotPath"), path}};
            co_await m_navigator.pushForResult(QStringLiteral("shakeFeedback"), arguments);
        },
    });
}

MainApp::~MainApp() = default;

void MainApp::initState()
{
    // The connections come before the first setLanguage() and the first event, so the saved
    // language's direction reaches the theme and no early state change is missed.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &MainApp::didChangeAppLifecycleState);
    m_accelerometer = new AccelerometerShakeSource(*m_shakeDetector, this);
    connect(&m_appBloc, &BlocBase::stateChanged, this, &MainApp::onAppState);
    connect(&m_services.texts(), &AppTexts::languageChanged, this, &MainApp::followLanguage);
    connect(&m_languageBloc, &BlocBase::stateChanged, this, &MainApp::onLanguageState);
    // The saved language until the language component has restored it, so
    // that the first frame is not shown in another one.
    m_services.texts().setLanguage(m_savedLanguage, AppLocalization::isRightToLeft(m_savedLanguage));
    showRootView();
    m_appBloc.add(ReadUser{m_flavorConfig});
    if (m_flavorConfig.flavor == QLatin1String("talpen"))
        m_languageBloc.add(LoadLanguage{AppLocale{m_savedLanguage, {}}});
}

void MainApp::attachWindow(QQuickWindow *window)
{
    m_window = window;
    if (!window)
        return;
    connect(window, &QWindow::widthChanged, this, &MainApp::followWindow);
    connect(window, &QWindow::heightChanged, this, &MainApp::followWindow);
    new KeyboardDismisser(*window);
    BackKeys::followMouseBack(*window);
    // The size signals report only later changes, so the current size is applied once by hand.
    followWindow();
}

// The smaller ratio wins so that text fits both ways: a window of 750 by 815 gives min(2, 1) = 1,
// and one of 750 by 1630 gives 2, which turns size 16 into 32. Without a window only the device
// flags are updated, from the screen's size.
void MainApp::followWindow()
{
    m_services.deviceFlags().updateForShortestSide(shortestSide());
    if (!m_window)
        return;
    // Design font sizes scale by the smaller of the two screen-to-design ratios.
    const double factor = std::min(m_window->width() / kDesignWidth, m_window->height() / kDesignHeight);
    // Every new scale rebuilds the theme the views read: only a changed one.
    if (factor == m_fontFactor)
        return;
    m_fontFactor = factor;
    // The factor is captured by value, so the stored function stays valid after this call returns.
    m_services.themeManager().setFontScale([factor](qreal size) { return size * factor; });
}

void MainApp::followLanguage()
{
    m_services.themeManager().setRightToLeft(m_services.texts().rightToLeft());
}

void MainApp::onLanguageState()
{
    // A state without a locale is skipped, which leaves the saved language in place. The direction
    // comes from the session here, not from the code as in initState; the language bloc refreshes
    // the flag before it emits.
    if (const auto locale = localeOf(m_languageBloc.state()))
        m_services.texts().setLanguage(locale->name(), m_services.session.isAppRtl);
}

double MainApp::shortestSide() const
{
    if (m_window)
        return std::min(m_window->width(), m_window->height());
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With neither window nor screen the side counts as 0.
    return screen ? std::min(screen->size().width(), screen->size().height()) : 0.0;
}

void MainApp::runUpdateCheck()
{
    // exchange() returns the old flag and sets it in one step, so the first call goes on and later
    // ones stop. It is evaluated only when a check exists.
    if (!m_updateCheck || std::exchange(m_updateCheckStarted, true))
        return;
    m_updateCheck();
}

void MainApp::didChangeAppLifecycleState(Qt::ApplicationState state)
{
    // Activation and app states can both start the check, in either order; runUpdateCheck() lets
    // just one through. In FirstTime it is held back until another state arrives.
    if (state == Qt::ApplicationActive && m_appBloc.state().kind != AppStateKind::FirstTime)
        runUpdateCheck();
}

void MainApp::showRootView()
{
    AppHome::showRootView(m_navigator, rootScreen(m_appBloc.state().kind));
}

void MainApp::onPhoneShake()
{
    // Nobody waits for the flow: a QCoro task keeps running after its handle is destroyed, so this
    // slot can return at once.
    [[maybe_unused]] auto flow = m_feedback->onPhoneShake();
}

bool MainApp::canShake() const
{
    return m_accelerometer && m_accelerometer->isActive();
}

FirstScreen MainApp::rootScreen(AppStateKind state)
{
    // The size is read at the time of the call, so a later resize alone does not choose another
    // screen.
    return AppHome::build(m_services.deviceFlags(), state, m_services.session.brandKey(), shortestSide());
}

void MainApp::onAppState()
{
    const AppStateKind state = m_appBloc.state().kind;
    // The screen follows the state first, so an update check started below finds the new root
    // already requested.
    AppHome::followState(m_navigator, rootScreen(state));
    if (state != AppStateKind::FirstTime)
        runUpdateCheck();
}
