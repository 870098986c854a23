#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

/// The card that says a server wants a client certificate: it stays until
/// the user closes it or chooses "Configure", which opens the certificate
/// picker. The root view draws it while `visible` holds.
class CertificatePrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    explicit CertificatePrompt(QObject *parent);

    /// The one of the engine's service scope.
    static CertificatePrompt *create(QQmlEngine *engine, QJSEngine *);

    /// Shows the card with `text`; `openPicker` runs when the user chooses
    /// "Configure". `onClosed` runs once, when the card goes.
    void show(const QString &text, std::function<void()> openPicker, std::function<void()> onClosed);

    bool isVisible() const { return m_visible; }
    QString text() const { return m_text; }

    /// Closes the card and opens the certificate picker.
    Q_INVOKABLE void configure();
    /// Closes the card.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    bool m_visible = false;
    QString m_text;
    std::function<void()> m_openPicker;
    std::function<void()> m_onClosed;
};
