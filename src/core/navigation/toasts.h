#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The visible toast as data; the QML root shows it. A new toast takes the
/// place of the one on screen.
class Toasts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
public:
    enum class Kind { Info, Success, Error };
    Q_ENUM(Kind)

    static constexpr int kShortMs = 2000;

    // No default argument: Qt 6.4 registers a default-constructible
    // singleton by construction per engine and would never call create().
    explicit Toasts(QObject *parent);

    /// The process-wide toasts, handed to QML without giving QML ownership.
    static Toasts *create(QQmlEngine *, QJSEngine *);
    static Toasts &instance();

    /// Shows the toast for `durationMs`; zero or less keeps it until hide().
    Q_INVOKABLE void show(const QString &text, Toasts::Kind kind = Kind::Info, int durationMs = kShortMs);
    Q_INVOKABLE void hide();

    bool isVisible() const { return m_visible; }
    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }

Q_SIGNALS:
    void changed();

private:
    QTimer m_timer;
    QString m_text;
    Kind m_kind = Kind::Info;
    bool m_visible = false;
};
