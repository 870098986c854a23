#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Navigator;
class QJSEngine;
class QQmlEngine;
class Toasts;
class UrlOpener;

/// The hand-over screen shown to a service-desk customer when the customer
/// app did not open: its layout variant, the store page and Skip.
class SwitchToVantryController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using Translate = std::function<QString(const QString &key, const QString &english)>;

    SwitchToVantryController(Navigator &navigator, Toasts &toasts, UrlOpener &opener, QUrl storePage,
                             Translate translate, QObject *parent = nullptr);

    static SwitchToVantryController *create(QQmlEngine *, QJSEngine *engine);

    /// The variant of a screen size: "tablet" when the shortest side exceeds
    /// 600, "landscape" when wider than high; "variant" is "phone" for every
    /// phone, else "tabletPortrait" or "tabletLandscape"; "background" and
    /// "picture" are the variant's pictures.
    Q_INVOKABLE static QVariantMap layoutFor(double width, double height);

    /// The texts of the screen: "headline", "message", "install", "skip".
    Q_INVOKABLE QVariantMap texts() const;

    /// Opens the customer app's store page, or tells that the store is out of reach.
    Q_INVOKABLE void install();
    /// Leaves this screen and the login screen under it.
    Q_INVOKABLE void skip();

private:
    Navigator &m_navigator;
    Toasts &m_toasts;
    UrlOpener &m_opener;
    QUrl m_storePage;
    Translate m_translate;
};
