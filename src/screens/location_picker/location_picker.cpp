#include "screens/location_picker/location_picker.h"

#include "app/location_services_manager/location_handler.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/location_picker/map_projection.h"
#include "screens/location_picker/tile_source.h"

#include <QDebug>
#include <QQmlEngine>
#include <QUrl>

#include <exception>

const QString LocationPicker::kindSheet = QStringLiteral("mapKinds");

LocationPicker::LocationPicker(LocationPickerServices services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    if (!m_services.navigator.hasScreen(LocationHandler::mapScreen))
        m_services.navigator.registerScreen(LocationHandler::mapScreen,
                                            QUrl(QStringLiteral("qrc:/Trelliq/LocationPicker/qml/TileMapScreen.qml")));
    if (!m_services.navigator.hasScreen(kindSheet))
        m_services.navigator.registerScreen(kindSheet,
                                            QUrl(QStringLiteral("qrc:/Trelliq/LocationPicker/qml/MapKindSheet.qml")));
}

LocationPicker *LocationPicker::create(QQmlEngine *engine, QJSEngine *)
{
    LocationPicker *picker = scopeOf(engine).get<LocationPicker>().get();
    QQmlEngine::setObjectOwnership(picker, QQmlEngine::CppOwnership);
    return picker;
}

QString LocationPicker::kindNameOf(qint64 storedIndex)
{
    if (storedIndex == qint64(stored::MapKind::normal))
        return QStringLiteral("Normal");
    if (storedIndex == qint64(stored::MapKind::hybrid))
        return QStringLiteral("Satellite");
    return QStringLiteral("Terrain");
}

QString LocationPicker::title() const
{
    return m_services.texts(QStringLiteral("chooseLocation"), QStringLiteral("Choose Location"));
}

QString LocationPicker::doneLabel() const
{
    return m_services.texts(QStringLiteral("done"), QStringLiteral("Done"));
}

void LocationPicker::setKindName(const QString &name)
{
    // Without the satellite tiles the map stays usable on the normal ones.
    const QString kind = m_services.templates.forKind(name).isEmpty() ? QStringLiteral("Normal") : name;
    if (kind == m_kindName)
        return;
    m_kindName = kind;
    Q_EMIT kindChanged();
}

void LocationPicker::load()
{
    [[maybe_unused]] auto task = loadTask();
}

QCoro::Task<> LocationPicker::loadTask()
{
    QString name = QStringLiteral("Normal");
    try {
        auto read = m_services.preferences.getMapType();
        const stored::MapKind kind = co_await std::move(read);
        name = kindNameOf(qint64(kind));
    } catch (const std::exception &error) {
        qInfo() << "map kind not read:" << error.what();
    }
    setKindName(name);
}

QVariantList LocationPicker::kindRows() const
{
    const auto row = [this](const char *key, const char *fallback, const char *icon, stored::MapKind kind) {
        return QVariantMap{{QStringLiteral("title"), m_services.texts(QString::fromLatin1(key), QString::fromLatin1(fallback))},
                           {QStringLiteral("icon"), QString::fromUtf8(icon)},
                           {QStringLiteral("index"), int(kind)}};
    };
    QVariantList rows{row("normal", "Normal", "\U0001F5FA", stored::MapKind::normal)};
    if (!m_services.templates.satellite.isEmpty())
        rows << row("satellite", "Satellite", "\U0001F6F0", stored::MapKind::hybrid);
    rows << row("terrain", "Terrain", "\u26F0", stored::MapKind::terrain);
    return rows;
}

void LocationPicker::openKinds()
{
    SheetOptions options;
    options.showTitleBar = false;
    options.dialogMinHeight = 200;
    [[maybe_unused]] auto sheet =
        m_services.navigator.showDialogOrBottomSheet(kindSheet, {{QStringLiteral("rows"), kindRows()}}, options);
}

void LocationPicker::selectKind(int storedIndex)
{
    [[maybe_unused]] auto task = selectKindTask(storedIndex);
}

QCoro::Task<> LocationPicker::selectKindTask(int storedIndex)
{
    setKindName(kindNameOf(storedIndex));
    if (m_services.navigator.currentName() == kindSheet)
        m_services.navigator.pop();
    try {
        auto store = m_services.preferences.setMapType(stored::MapKind(storedIndex));
        co_await std::move(store);
    } catch (const std::exception &error) {
        qWarning() << "map kind not stored:" << error.what();
    }
}

void LocationPicker::done(double latitude, double longitude)
{
    const LocationModelObject marker = MapProjection::normalise(latitude, longitude);
    m_services.navigator.pop(QVariantMap{{QStringLiteral("latitude"), marker.latitude},
                                         {QStringLiteral("longitude"), marker.longitude}});
}
