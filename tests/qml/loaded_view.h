#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/// The app's own themed window, made in `engine`: its controls' style, font and colours follow
/// the theme's mode as every screen's do in the app. Null, with `error` said, when it cannot be made.
std::unique_ptr<QQuickWindow> themedWindow(QQmlEngine &engine, QString *error = nullptr);

/// A QML view loaded offscreen with its initial properties: a window as it
/// is, any other item placed in a phone-sized window. Rendering is in
/// software, so that tests need no GPU.
class LoadedView
{
public:
    /// What an item is shown in: a bare window, or the app's own themed
    /// window (its controls' style, font and colours follow the theme's mode,
    /// as every screen's do in the app).
    enum class Host { PlainWindow, AppWindow };

    LoadedView(QQmlEngine &engine, const QUrl &url, const QVariantMap &properties = {},
               Host host = Host::PlainWindow);
    ~LoadedView();

    /// Empty when the view loaded.
    QString error() const { return m_error; }
    QObject *root() const { return m_root.get(); }
    QQuickWindow *window() const { return m_window; }

    /// Shows the window and waits until it has been exposed.
    bool show();

private:
    // Kept while the view lives: bound delegates made later (a list whose
    // rows arrive after the view loaded) are made in its context.
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
    QString m_error;
};

/// The first item under `from` (its children, recursively) with this object name.
QQuickItem *findItem(QQuickItem *from, const QString &objectName);
/// Every item under `from` with this object name, in tree order.
QList<QQuickItem *> findItems(QQuickItem *from, const QString &objectName);
