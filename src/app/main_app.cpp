#include "app/main_app.h"

#include "app/app_bloc.h"
#include "app/app_home.h"
#include "app/app_texts.h"
#include "app/device_flags.h"
#include "app/directories_manager/directories_model.h"
#include "core/navigation/navigator.h"
#include "app/shake/accelerometer_shake_source.h"
#include "app/shake/shake_detector.h"
#include "app/shake/shake_feedback_flow.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace {

std::function<void()> &updateCheck()
{
    static std::function<void()> check;
    return check;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

MainApp::MainApp(FlavorConfig flavorConfig, QString savedLanguage, AppBloc &appBloc, Navigator &navigator, QObject *parent)
    : QObject(parent)
    , m_flavorConfig(std::move(flavorConfig))
    , m_savedLanguage(std::move(savedLanguage))
    , m_appBloc(appBloc)
    , m_navigator(navigator)
{
    m_shakeDetector = std::make_unique<ShakeDetector>([] { return QDateTime::currentMSecsSinceEpoch(); },
                                                      [this] { onPhoneShake(); });
    m_feedback = std::make_unique<ShakeFeedbackFlow>(ShakeFeedbackFlow::Hooks{
        []() -> QCoro::Task<bool> { co_return co_await AppBloc::preferences().getShakeToSendFeedback(); },
        []() -> QCoro::Task<QString> { co_return co_await AppBloc::directoriesModel().getCacheDirectory(); },
        [this]() -> QCoro::Task<QByteArray> { co_return pngOf(m_window ? m_window->grabWindow() : QImage()); },
        [this](const QString &path) -> QCoro::Task<> {
            const QVariantMap arguments{{QStringLiteral("screenshotPath"), path}};
            co_await m_navigator.pushForResult(QStringLiteral("shakeFeedback"), arguments);
        },
    });
}

MainApp::~MainApp() = default;

void MainApp::setUpdateCheck(std::function<void()> check)
{
    updateCheck() = std::move(check);
}

void MainApp::initState()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &MainApp::didChangeAppLifecycleState);
    m_accelerometer = new AccelerometerShakeSource(*m_shakeDetector, this);
    connect(&m_appBloc, &BlocBase::stateChanged, this, &MainApp::onAppState);
    AppTexts::instance().setLanguage(m_savedLanguage);
    showStateScreen(m_appBloc.state().kind);
    m_appBloc.add(ReadUser{m_flavorConfig});
}

void MainApp::attachWindow(QQuickWindow *window)
{
    m_window = window;
    if (!window)
        return;
    const auto follow = [this] { DeviceFlags::updateForShortestSide(shortestSide()); };
    connect(window, &QWindow::widthChanged, this, follow);
    connect(window, &QWindow::heightChanged, this, follow);
    follow();
}

double MainApp::shortestSide() const
{
    if (m_window)
        return std::min(m_window->width(), m_window->height());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? std::min(screen->size().width(), screen->size().height()) : 0.0;
}

void MainApp::didChangeAppLifecycleState(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive && m_appBloc.state().kind != AppStateKind::FirstTime && updateCheck())
        updateCheck()();
}

void MainApp::onPhoneShake()
{
    [[maybe_unused]] auto flow = m_feedback->onPhoneShake();
}

void MainApp::showStateScreen(AppStateKind state)
{
    const QString brandKey = brandConfig() ? brandConfig()->brandKey : QString();
    const FirstScreen screen = AppHome::build(state, brandKey, shortestSide());
    m_navigator.reset(screen.name.isEmpty() ? QStringLiteral("empty") : screen.name, screen.arguments);
}

void MainApp::onAppState()
{
    const AppStateKind state = m_appBloc.state().kind;
    showStateScreen(state);
    if (state != AppStateKind::FirstTime && updateCheck())
        updateCheck()();
}
