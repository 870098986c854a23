#pragma once

#include "screens/location_picker/tile_templates.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Navigator;
class QJSEngine;
class QQmlEngine;
class SharedPreferenceWrapper;
#include "screens/location_picker/tile_source.h"

/// What the map picker works with; references outlive it.
struct LocationPickerServices
{
    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    SharedPreferenceWrapper &preferences;
    Navigator &navigator;
    TileSource &tiles;
    TileTemplates templates;
    Translate texts;
};

/// The map picker's choices: the map kind, stored across runs as the map
/// service's index, the kind sheet, and Done with the marker.
class LocationPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString kindName READ kindName NOTIFY kindChanged)
    Q_PROPERTY(QString urlTemplate READ urlTemplate NOTIFY kindChanged)
    Q_PROPERTY(TileSource *tiles READ tiles CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT)
public:
    /// The page is LocationHandler::mapScreen.
    static const QString kindSheet;

    explicit LocationPicker(LocationPickerServices services, QObject *parent = nullptr);

    /// The one of the engine's service scope.
    static LocationPicker *create(QQmlEngine *engine, QJSEngine *);

    /// "Normal" for index 1, "Satellite" for 4, "Terrain" for any other.
    static QString kindNameOf(qint64 storedIndex);

    QString kindName() const { return m_kindName; }
    QString urlTemplate() const { return m_services.templates.forKind(m_kindName); }
    TileSource *tiles() const { return &m_services.tiles; }
    QString title() const;
    QString doneLabel() const;

    /// Reads the stored kind; a kind that cannot be read leaves the normal one.
    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    /// The sheet of kinds; its rows call selectKind.
    Q_INVOKABLE void openKinds();
    /// The rows: "title", "icon" and the stored "index"; Satellite only with its tiles.
    QVariantList kindRows() const;
    /// Takes the kind, stores its index and closes the sheet.
    Q_INVOKABLE void selectKind(int storedIndex);
    QCoro::Task<> selectKindTask(int storedIndex);
    /// Closes the page with the marker.
    Q_INVOKABLE void done(double latitude, double longitude);

Q_SIGNALS:
    void kindChanged();

private:
    void setKindName(const QString &name);

    LocationPickerServices m_services;
    QString m_kindName = QStringLiteral("Normal");
};
