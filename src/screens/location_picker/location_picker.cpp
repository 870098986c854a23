/*
 * Connects the map screen to the stored map kind, the kind sheet and the navigator. QML calls
 * classBegin, which finds the services, and then componentComplete, which starts reading the
 * stored kind. A kind read or chosen goes through setKindName, whose signal also refreshes the
 * tile URL template. Without services the object still works, with the Normal kind, English texts
 * and no tiles.
 */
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

namespace {

// These reach only the scope's preferences, so that they may end after the screen.
QCoro::Task<QString> readMapKindName(SharedPreferenceWrapper &preferences)
{
    // A failed read is logged and ends as "Normal", so the caller's continuation gets a usable
    // name either way.
    try {
        auto read = preferences.getMapType();
        const stored::MapKind kind = co_await std::move(read);
        co_return LocationPicker::kindNameOf(qint64(kind));
    } catch (const std::exception &error) {
        qInfo() << "map kind not read:" << error.what();
    }
    co_return QStringLiteral("Normal");
}

// Answers false instead of throwing when the write fails. The map then keeps the chosen kind while
// this screen lives, though it was not stored.
QCoro::Task<bool> storeMapKind(SharedPreferenceWrapper &preferences, int storedIndex)
{
    try {
        auto store = preferences.setMapType(stored::MapKind(storedIndex));
        co_await std::move(store);
        co_return true;
    } catch (const std::exception &error) {
        qWarning() << "map kind not stored:" << error.what();
    }
    co_return false;
}

} // namespace

LocationPicker::LocationPicker(QObject *parent)
    : QObject(parent)
{
}

LocationPicker::LocationPicker(const LocationPickerServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void LocationPicker::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(LocationHandler::mapScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/LocationPicker/qml/TileMapScreen.qml")));
    navigator.registerScreen(kindSheet, QUrl(QStringLiteral("qrc:/Trelliq/LocationPicker/qml/MapKindSheet.qml")));
}

void LocationPicker::classBegin()
{
    // An object made outside QML has no engine; it keeps the services given to its constructor, or
    // none. This has to happen before componentComplete, because load does nothing without
    // services.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<LocationPickerServices>().get();
}

QString LocationPicker::kindNameOf(qint64 storedIndex)
{
    if (storedIndex == qint64(stored::MapKind::normal))
        return QStringLiteral("Normal");
    if (storedIndex == qint64(stored::MapKind::hybrid))
        return QStringLiteral("Satellite");
    return QStringLiteral("Terrain");
}

// The English text is both the fallback handed to the translator and the answer when there are no
// services.
QString LocationPicker::text(const char *key, const char *fallback) const
{
    const QString english = QString::fromLatin1(fallback);
    return m_services ? m_services->texts(QString::fromLatin1(key), english) : english;
}

QString LocationPicker::title() const
{
    return text("chooseLocation", "Choose Location");
}

QString LocationPicker::doneLabel() const
{
    return text("done", "Done");
}

// The one place that changes m_kindName. A kind whose template is empty becomes Normal before the
// comparison, so choosing Satellite without its tiles while on Normal emits nothing.
void LocationPicker::setKindName(const QString &name)
{
    // Without the satellite tiles the map stays usable on the normal ones.
    const QString kind = !m_services || m_services->templates.forKind(name).isEmpty() ? QStringLiteral("Normal") : name;
    if (kind == m_kindName)
        return;
    m_kindName = kind;
    Q_EMIT kindChanged();
}

void LocationPicker::load()
{
    // The task belongs to m_tasks, a member of this object, and its continuation uses `this`; it
    // must not be moved to an owner that outlives the picker.
    if (m_services)
        m_tasks.run(readMapKindName(m_services->preferences), [this](QString name) { setKindName(name); });
}

QVariantList LocationPicker::kindRows() const
{
    const auto row = [this](const char *key, const char *fallback, const char *icon, stored::MapKind kind) {
        // "index" holds the stored enum value, not the row's position: the sheet hands it back and
        // selectKind stores it as it is.
        return QVariantMap{{QStringLiteral("title"), text(key, fallback)},
                           {QStringLiteral("icon"), QString::fromUtf8(icon)},
                           {QStringLiteral("index"), int(kind)}};
    };
    QVariantList rows{row("normal", "Normal", "\U0001F5FA", stored::MapKind::normal)};
    // The same condition that makes setKindName fall back to Normal, so the sheet offers no kind
    // that the map would refuse.
    if (m_services && !m_services->templates.satellite.isEmpty())
        rows << row("satellite", "Satellite", "\U0001F6F0", stored::MapKind::hybrid);
    rows << row("terrain", "Terrain", "\u26F0", stored::MapKind::terrain);
    return rows;
}

void LocationPicker::openKinds()
{
    if (!m_services)
        return;
    SheetOptions options;
    options.showTitleBar = false;
    options.dialogMinHeight = 200;
    // The rows are built when the sheet opens. An invalid result must be told apart here, since
    // toInt would turn it into 0, which kindNameOf reads as Terrain.
    m_tasks.run(m_services->navigator.showDialogOrBottomSheet(kindSheet, {{QStringLiteral("rows"), kindRows()}}, options),
                [this](QVariant chosen) {
                    // Closed without a choice: the kind stays.
                    if (chosen.isValid())
                        selectKind(chosen.toInt());
                });
}

void LocationPicker::selectKind(int storedIndex)
{
    // The map changes at once, without waiting for the write. What gets stored is the index
    // chosen, even where setKindName falls back to Normal.
    setKindName(kindNameOf(storedIndex));
    if (m_services)
        m_tasks.run(storeMapKind(m_services->preferences, storedIndex), [](bool) {});
}

void LocationPicker::done(double latitude, double longitude)
{
    // The map's longitude may come from outside the usual range: 190 is handed back as -170.
    const LocationModelObject marker = MapProjection::normalise(latitude, longitude);
    if (m_services)
        m_services->navigator.pop(QVariantMap{{QStringLiteral("latitude"), marker.latitude},
                                              {QStringLiteral("longitude"), marker.longitude}});
}
