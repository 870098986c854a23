/*
 * Holds one address pattern per map kind and fills it in for a single tile.
 */
#include "screens/location_picker/tile_templates.h"

#include <QUrl>

TileTemplates TileTemplates::standard(const QString &satelliteKey)
{
    TileTemplates templates;
    templates.normal = QStringLiteral("https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png");
    templates.terrain = QStringLiteral("https://{s}.tile.opentopomap.org/{z}/{x}/{y}.png");
    // Left empty without a key, which the picker takes as "no satellite tiles". The key is
    // percent-encoded so that a character such as & cannot end the query value early.
    if (!satelliteKey.isEmpty())
        templates.satellite = QStringLiteral("https://mt0.google.com/vt/lyrs=s&x={x}&y={y}&z={z}&key=")
                              + QString::fromLatin1(QUrl::toPercentEncoding(satelliteKey));
    return templates;
}

QString TileTemplates::forKind(const QString &kindName) const
{
    if (kindName == QLatin1String("Satellite"))
        return satellite;
    if (kindName == QLatin1String("Terrain"))
        return terrain;
    // Any other name gets the normal tiles.
    return normal;
}

QString TileTemplates::tileUrl(const QString &urlTemplate, int x, int y, int zoom)
{
    static const QString servers[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QString url = urlTemplate;
    // Neighbouring tiles go to different servers: x 5 and y 6 give 11 % 3 = 2, so "c". x + y must
    // not be negative, or the index leaves the array; TileMap passes wrapped columns and clamped
    // rows.
    url.replace(QLatin1String("{s}"), servers[(x + y) % 3]);
    url.replace(QLatin1String("{x}"), QString::number(x));
    url.replace(QLatin1String("{y}"), QString::number(y));
    url.replace(QLatin1String("{z}"), QString::number(zoom));
    return url;
}
