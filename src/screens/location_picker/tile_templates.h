#pragma once

#include <QString>

/// The tile URL template of each map kind, with {s}, {x}, {y} and {z} for the
/// server, the column, the row and the zoom.
struct TileTemplates
{
    QString normal;
    QString terrain;
    /// Empty when the build has no key for the satellite tiles.
    QString satellite;

    /// The public OpenStreetMap and OpenTopoMap servers, and the satellite
    /// tiles with the build's key (none without one).
    static TileTemplates standard(const QString &satelliteKey);

    /// The template of a kind name ("Normal", "Terrain", "Satellite").
    QString forKind(const QString &kindName) const;

    /// One tile's address: "a", "b" or "c" for {s}, spread by the tile.
    static QString tileUrl(const QString &urlTemplate, int x, int y, int zoom);
};
