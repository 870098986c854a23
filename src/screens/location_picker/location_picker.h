#pragma once

#include "core/bloc/owned_tasks.h"
#include "screens/location_picker/tile_source.h"
#include "screens/location_picker/tile_templates.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Navigator;
class SharedPreferenceWrapper;

/// What the map picker works with: the scope's services, which outlive
/// every map screen.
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
/// service's index, the kind sheet, and Done with the marker. Made by the map
/// screen and gone with it: a stored kind read, or a kind chosen on the
/// sheet, after the screen has gone changes nothing.
class LocationPicker : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString kindName READ kindName NOTIFY kindChanged)
    Q_PROPERTY(QString urlTemplate READ urlTemplate NOTIFY kindChanged)
    Q_PROPERTY(TileSource *tiles READ tiles CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT)
public:
    /// The page is LocationHandler::mapScreen.
    static const QString kindSheet;

    /// The screen's controller: its services come from the engine's scope.
    explicit LocationPicker(QObject *parent = nullptr);
    explicit LocationPicker(const LocationPickerServices &services, QObject *parent = nullptr);

    /// The map screen and its kind sheet, on the app's navigator.
    static void registerScreens(Navigator &navigator);

    void classBegin() override;
    /// Reads the stored kind.
    void componentComplete() override { load(); }

    /// "Normal" for index 1, "Satellite" for 4, "Terrain" for any other.
    static QString kindNameOf(qint64 storedIndex);

    QString kindName() const { return m_kindName; }
    QString urlTemplate() const { return m_services ? m_services->templates.forKind(m_kindName) : QString(); }
    TileSource *tiles() const { return m_services ? &m_services->tiles : nullptr; }
    QString title() const;
    QString doneLabel() const;

    /// Reads the stored kind; a kind that cannot be read leaves the normal one.
    void load();
    /// The sheet of kinds; the stored index of the row tapped there comes
    /// back as the sheet's result and goes to selectKind.
    Q_INVOKABLE void openKinds();
    /// The rows: "title", "icon" and the stored "index"; Satellite only with its tiles.
    QVariantList kindRows() const;
    /// Takes the kind and stores its index.
    void selectKind(int storedIndex);
    /// Reads and writes of the stored kind, and an open sheet, not ended yet.
    int runningCount() const { return m_tasks.runningCount(); }
    /// Closes the page with the marker.
    Q_INVOKABLE void done(double latitude, double longitude);

Q_SIGNALS:
    void kindChanged();

private:
    void setKindName(const QString &name);

    QString text(const char *key, const char *fallback) const;

    const LocationPickerServices *m_services = nullptr;
    QString m_kindName = QStringLiteral("Normal");
    OwnedTasks m_tasks;
};
