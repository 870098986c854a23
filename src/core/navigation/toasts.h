#pragma once

#include "core/clock/clock.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

/// The visible plain toast as data; the QML root shows it. At most one is
/// visible: a new toast takes the place of the one on screen.
class Toasts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(Gravity gravity READ gravity NOTIFY changed)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY changed)
    /// Invalid when the caller left the colour out: the view uses the theme's.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    /// In the screen-adapted font unit, which the view converts.
    Q_PROPERTY(qreal fontSize READ fontSize NOTIFY changed)
public:
    enum class Kind { Info, Success, Error };
    Q_ENUM(Kind)
    enum class Length { Short, Long };
    Q_ENUM(Length)
    enum class Gravity { Bottom, Center };
    Q_ENUM(Gravity)

    static constexpr int kShortMs = 2000;
    static constexpr int kLongMs = 3500;
    static constexpr qreal kFontSize = 16;

    /// What a caller may set; whatever it leaves out takes the default.
    struct Options
    {
        Kind kind = Kind::Info;
        Length length = Length::Short;
        Gravity gravity = Gravity::Bottom;
        /// Display time; unset: two seconds for a short toast, longer for a long one.
        std::optional<int> seconds;
        QColor backgroundColor;
        QColor textColor;
        qreal fontSize = kFontSize;
    };

    Toasts(Clock &clock, QObject *parent);

    /// The app's toasts from the engine's service scope; QML does not own them.
    static Toasts *create(QQmlEngine *, QJSEngine *engine);

    /// Shows the toast for `durationMs`; zero or less keeps it until hide().
    Q_INVOKABLE void show(const QString &text, Toasts::Kind kind = Kind::Info, int durationMs = kShortMs);
    /// Shows the toast with the caller's options, cancelling the one showing.
    void show(const QString &text, const Options &options);
    Q_INVOKABLE void hide();

    bool isVisible() const { return m_visible; }
    QString text() const { return m_text; }
    Kind kind() const { return m_options.kind; }
    Gravity gravity() const { return m_options.gravity; }
    int durationMs() const { return m_durationMs; }
    QColor backgroundColor() const { return m_options.backgroundColor; }
    QColor textColor() const { return m_options.textColor; }
    qreal fontSize() const { return m_options.fontSize; }

    /// How long a toast with these options stays.
    static int durationOf(const Options &options);

Q_SIGNALS:
    void changed();

private:
    void present(const QString &text, const Options &options, int durationMs);

    Clock &m_clock;
    ScheduledCall m_hideCall;
    QString m_text;
    Options m_options;
    int m_durationMs = 0;
    bool m_visible = false;
};
