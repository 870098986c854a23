/*
 * Loads a QML view for a test, gives it a window when it has none of its own, and finds items in
 * it by object name. A failed load leaves a message and no window, so callers read error() first
 * and then call show() before sending input or grabbing pixels.
 */
#include "qml/loaded_view.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

// Adds no import path itself, so the engine must already find Trelliq.Theme; the LoadedView
// constructor adds qrc:/ before it calls this.
std::unique_ptr<QQuickWindow> themedWindow(QQmlEngine &engine, QString *error)
{
    QQmlComponent component(&engine);
    component.setData("import Trelliq.Theme\nThemedWindow {}\n", QUrl(QStringLiteral("qrc:/loaded_view_host.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window && error)
        *error = component.errorString();
    return window;
}

LoadedView::LoadedView(QQmlEngine &engine, const QUrl &url, const QVariantMap &properties, Host host)
{
    // The graphics API must be chosen before the first window is made; the static does this once
    // per process.
    static const bool software = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(software);
    engine.addImportPath(QStringLiteral("qrc:/"));
    m_component = std::make_unique<QQmlComponent>(&engine, url);
    // Nothing waits for a component still loading, so the URL must be one that loads at once, such
    // as qrc.
    if (!m_component->isReady()) {
        m_error = m_component->errorString();
        return;
    }
    m_root.reset(m_component->createWithInitialProperties(properties));
    if (!m_root) {
        m_error = m_component->errorString();
        return;
    }
    // A window root is owned by m_root; m_window only points at it.
    if (auto *window = qobject_cast<QQuickWindow *>(m_root.get())) {
        m_window = window;
        return;
    }
    auto *item = qobject_cast<QQuickItem *>(m_root.get());
    if (!item) {
        m_error = QStringLiteral("the view is neither an item nor a window");
        return;
    }
    if (host == Host::AppWindow) {
        m_ownWindow = themedWindow(engine, &m_error);
        if (!m_ownWindow)
            return;
    } else {
        m_ownWindow = std::make_unique<QQuickWindow>();
    }
    m_window = m_ownWindow.get();
    m_window->resize(400, 800);
    // This sets the visual parent only; m_root keeps ownership. The size is given once and doesn't
    // follow later resizes.
    item->setParentItem(m_window->contentItem());
    item->setSize(m_window->size());
}

LoadedView::~LoadedView()
{
    // The view goes before the window that shows it.
    m_root.reset();
}

// False without a window, or when it isn't exposed before QTest's timeout.
bool LoadedView::show()
{
    if (!m_window)
        return false;
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window);
}

// Depth first, without testing `from` itself. Null is accepted, so lookups can be nested.
QQuickItem *findItem(QQuickItem *from, const QString &objectName)
{
    if (!from)
        return nullptr;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Goes on below a match, so matches nested in one another are both returned.
QList<QQuickItem *> findItems(QQuickItem *from, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!from)
        return found;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == objectName)
            found << child;
        found << findItems(child, objectName);
    }
    return found;
}
