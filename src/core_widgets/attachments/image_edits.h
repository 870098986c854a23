#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

/// The drawing tools of the image editor as pure functions: each takes a
/// picture and gives the edited copy; the input is never changed. Positions
/// are fractions of the picture's width and height (0 to 1), so that the
/// page can pass what the user touched without knowing the picture's size.
/// An edit that has nothing to do gives the picture back as it was.
class ImageEdits
{
public:
    /// A brush colour and the colour that stands out against it (the ground of text in it).
    struct BrushColour
    {
        QString name;
        QColor colour;
        QColor contrast;
    };

    /// The eight brushes: black, white, blue, green, pink, purple, brown, indigo.
    static const QList<BrushColour> &brushColours();
    /// The emoji the emoji tool offers.
    static const QStringList &emoji();

    /// A freehand line through the points with round ends; `width` is a
    /// fraction of the picture's shorter side. Fewer than one point draws nothing.
    static QImage drawStroke(const QImage &image, const QList<QPointF> &points, const QColor &colour, qreal width);
    /// Blurs the whole picture with a box of `radius` pixels each way,
    /// applied twice (close to a Gaussian); a radius below 1 keeps it.
    static QImage blur(const QImage &image, int radius);
    /// Writes a line of text (or an emoji) centred on the point, its height a
    /// fraction of the picture's shorter side, on a rounded ground when
    /// `ground` is valid. Blank text draws nothing.
    static QImage placeText(const QImage &image, const QString &text, QPointF centre, qreal size,
                            const QColor &colour, const QColor &ground = QColor());
};
