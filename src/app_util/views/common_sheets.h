#pragma once

#include <QObject>
#include <QVariantList>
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
    /// The action entries whose title holds the typed text (see CommonFunctions::filterActions).
    Q_INVOKABLE QVariantList filterActions(const QVariantList &actions, const QString &query) const;

    /// Registers the shared sheets' views: the action sheet, the board menu's popup and the transition picker.
    static void registerScreens(Navigator &navigator);

private:
    Navigator &m_navigator;
};
