#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Navigator;
class QJSEngine;
class QQmlEngine;

/// The shared sheets that views of any feature open by themselves, such as
/// the short settings sheet of the login screens' app bars.
class CommonSheets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CommonSheets(Navigator &navigator, QObject *parent = nullptr);

    /// Over the navigator of the engine's service scope.
    static CommonSheets *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE void showSimpleSettingsBottomsheet();

private:
    Navigator &m_navigator;
};
