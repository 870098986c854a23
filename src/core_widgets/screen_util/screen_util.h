#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// Turns sizes of the 375 x 815 design canvas into sizes for the space the app
/// has. The root item re-initialises it on every layout change; C++ reads it
/// through the getters, which compute the factors on each call, and QML
/// bindings through the factor properties, which notify every change.
class ScreenUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double statusBarHeight READ statusBarHeight NOTIFY changed)
    Q_PROPERTY(double screenWidth READ screenWidth NOTIFY changed)
    Q_PROPERTY(double screenHeight READ screenHeight NOTIFY changed)
    // Bindings read the factors as properties so that they follow the space.
    Q_PROPERTY(double scaleWidth READ scaleWidth NOTIFY changed)
    Q_PROPERTY(double scaleHeight READ scaleHeight NOTIFY changed)
    Q_PROPERTY(double scaleText READ scaleText NOTIFY changed)

public:
    static constexpr double kDesignWidth = 375;
    static constexpr double kDesignHeight = 815;

    // No default constructor: QML builds a singleton through it in preference
    // to create(), which would leave the views scaling an instance of their own.
    explicit ScreenUtil(QObject *parent);
    /// The engine's own instance, from the service scope attached to it.
    static ScreenUtil *create(QQmlEngine *engine, QJSEngine *);

    /// Takes the largest space the layout allows, the window's device pixel
    /// ratio and its top inset in device pixels. A zero width keeps the
    /// previous values and answers false: nothing below may be built yet.
    Q_INVOKABLE bool init(double maxWidth, double maxHeight, double pixelRatio, double statusBarDevicePixels,
                          double designWidth = kDesignWidth, double designHeight = kDesignHeight);

    double scaleWidth() const { return m_screenWidth / m_designWidth; }
    double scaleHeight() const { return m_screenHeight / m_designHeight; }
    double scaleText() const { return qMin(scaleWidth(), scaleHeight()); }

    Q_INVOKABLE double w(double value) const { return value * scaleWidth(); }
    Q_INVOKABLE double h(double value) const { return value * scaleHeight(); }
    Q_INVOKABLE double r(double value) const { return value * qMin(scaleWidth(), scaleHeight()); }
    Q_INVOKABLE double sp(double value) const { return value * scaleText(); }
    Q_INVOKABLE double sw(double share) const { return share * m_screenWidth; }
    Q_INVOKABLE double sh(double share) const { return share * m_screenHeight; }
    Q_INVOKABLE double dp(double value) const { return value * m_pixelRatio; }

    double statusBarHeight() const { return m_statusBarHeight / m_pixelRatio; }
    double screenWidth() const { return m_screenWidth; }
    double screenHeight() const { return m_screenHeight; }

Q_SIGNALS:
    void changed();

private:
    double m_designWidth = kDesignWidth;
    double m_designHeight = kDesignHeight;
    // Until the first layout pass the design canvas itself stands in.
    double m_screenWidth = kDesignWidth;
    double m_screenHeight = kDesignHeight;
    double m_pixelRatio = 1;
    double m_statusBarHeight = 0;
};
