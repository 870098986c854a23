#pragma once

#include "app/app_home.h"
#include "app/app_state.h"
#include "app/flavor_config.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AccelerometerShakeSource;
class AppBloc;
class AppServices;
class LanguageBloc;
class Navigator;
class QQuickWindow;
class ShakeDetector;
class ShakeFeedbackFlow;

/// The root view's logic: sends the first ReadUser, puts the first screen of
/// every AppBloc state on the navigator (through AppHome), builds the views
/// with the language of every LanguageBloc state, keeps the
/// large-layout flag in step with the window, runs the update check when the
/// app comes back to the foreground, and turns a shake of the phone into a
/// screenshot and the feedback page.
class MainApp : public QObject
{
    Q_OBJECT
public:
    /// `updateCheck` runs once a start: at the first resume or new state outside
    /// the first run. A desktop window is "resumed" at every focus change and the
    /// root state changes with every sign-in, so running it each time would ask the
    /// update host again and again; it may be empty.
    MainApp(FlavorConfig flavorConfig, QString savedLanguage, AppServices &services, AppBloc &appBloc,
            LanguageBloc &languageBloc, Navigator &navigator, std::function<void()> updateCheck,
            QObject *parent = nullptr);
    ~MainApp() override;

    /// Starts watching the lifecycle and the accelerometer, shows the first
    /// screen of the initial state and sends ReadUser with the flavour; a
    /// brand that fixes its language sends it to the language component.
    void initState();

    /// The window the views are shown in: its size decides the large layout
    /// and the font scale, taps outside a text field close the keyboard, and
    /// shake reports take their screenshot of it.
    void attachWindow(QQuickWindow *window);

    void didChangeAppLifecycleState(Qt::ApplicationState state);

    /// Replaces the whole stack by the first screen of the current state.
    void showRootView();

    /// The feedback flow of a reported shake.
    void onPhoneShake();
    /// Whether the device has an accelerometer that reports shakes (most desktops have none).
    bool canShake() const;

    ShakeDetector &shakeDetector() { return *m_shakeDetector; }
    const ShakeFeedbackFlow &feedbackFlow() const { return *m_feedback; }

private:
    FirstScreen rootScreen(AppStateKind state);
    void onAppState();
    void followWindow();
    void followLanguage();
    void onLanguageState();
    void runUpdateCheck();
    double shortestSide() const;

    FlavorConfig m_flavorConfig;
    QString m_savedLanguage;
    AppServices &m_services;
    AppBloc &m_appBloc;
    LanguageBloc &m_languageBloc;
    Navigator &m_navigator;
    std::function<void()> m_updateCheck;
    bool m_updateCheckStarted = false;
    QPointer<QQuickWindow> m_window;
    double m_fontFactor = -1;
    std::unique_ptr<ShakeDetector> m_shakeDetector;
    std::unique_ptr<ShakeFeedbackFlow> m_feedback;
    AccelerometerShakeSource *m_accelerometer = nullptr;
};
