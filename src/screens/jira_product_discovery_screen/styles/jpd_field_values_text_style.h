#pragma once

#include "theme/theme_colors.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;
class Theme;

/// A text style of the discovery screens: Montserrat at a weight, a size (0 leaves the
/// surrounding size) and a colour.
struct JPDTextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(jpdTextStyle)
    QML_UNCREATABLE("Text styles come from JPDTheme.")
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QFont font;
    QColor color;

    static JPDTextStyle make(int weight, int pixelSize, const QColor &color);
    bool operator==(const JPDTextStyle &) const = default;
};

/// The styles, colours and width rule the discovery screens share. Styles on colour keys are
/// made from the theme at each read, so they follow light and dark mode; the fixed ones are made
/// once and look the same in both.
class JPDTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(JPDTextStyle jpdFieldsValuesStyle READ jpdFieldsValuesStyle NOTIFY changed)
    Q_PROPERTY(JPDTextStyle jpdFieldsValuesDarkStyle READ jpdFieldsValuesDarkStyle NOTIFY changed)
    Q_PROPERTY(JPDTextStyle jpdLightGroupByForeground READ jpdLightGroupByForeground CONSTANT)
    Q_PROPERTY(JPDTextStyle jpdDarkGroupByForeground READ jpdDarkGroupByForeground CONSTANT)
    Q_PROPERTY(JPDTextStyle jpdFieldsBottomSheetTextStyle READ jpdFieldsBottomSheetTextStyle NOTIFY changed)
    Q_PROPERTY(JPDTextStyle jpdFieldsBottomSheetSubTextStyle READ jpdFieldsBottomSheetSubTextStyle NOTIFY changed)
    Q_PROPERTY(JPDTextStyle jpdSortBottomSheetChosenSortersTextStyle READ jpdSortBottomSheetChosenSortersTextStyle
                   NOTIFY changed)
    Q_PROPERTY(JPDTextStyle overlayersTitleTextStyle READ overlayersTitleTextStyle NOTIFY changed)
    Q_PROPERTY(JPDTextStyle jpdFieldsBottomSheetStyle READ jpdFieldsBottomSheetStyle NOTIFY changed)
    Q_PROPERTY(JPDTextStyle jpdClearChosenFieldsButtonTextStyle READ jpdClearChosenFieldsButtonTextStyle CONSTANT)
    Q_PROPERTY(QColor jpdGroupByContainerColor READ jpdGroupByContainerColor NOTIFY changed)
    Q_PROPERTY(QColor switchActiveColorFieldsBottomSheetColor READ switchActiveColorFieldsBottomSheetColor CONSTANT)
public:
    static inline const QString family = QStringLiteral("Montserrat");

    /// Over the theme's colours; without a theme every colour key reads as invalid.
    explicit JPDTheme(Theme *theme, QObject *parent = nullptr);
    /// One per engine, over the engine's theme; the engine owns it.
    static JPDTheme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString fontFamily() const { return family; }
    JPDTextStyle jpdFieldsValuesStyle() const;
    JPDTextStyle jpdFieldsValuesDarkStyle() const;
    JPDTextStyle jpdLightGroupByForeground() const;
    JPDTextStyle jpdDarkGroupByForeground() const;
    JPDTextStyle jpdFieldsBottomSheetTextStyle() const;
    JPDTextStyle jpdFieldsBottomSheetSubTextStyle() const;
    JPDTextStyle jpdSortBottomSheetChosenSortersTextStyle() const;
    JPDTextStyle overlayersTitleTextStyle() const;
    JPDTextStyle jpdFieldsBottomSheetStyle() const;
    JPDTextStyle jpdClearChosenFieldsButtonTextStyle() const;
    QColor jpdGroupByContainerColor() const;
    QColor switchActiveColorFieldsBottomSheetColor() const;

    /// The light-colour style on a light background, the dark-colour one otherwise.
    Q_INVOKABLE JPDTextStyle groupByForeground(const QColor &background) const;
    /// A status value on its status colour: the values style on a light colour, else the dark one.
    Q_INVOKABLE JPDTextStyle statusValueStyle(const QColor &background) const;
    /// The fixed width of a card's field value, -1 for its natural width (see `getJpdFieldsWidth`).
    Q_INVOKABLE double fieldsWidth(double shortestSide, bool hasLanes) const;

    /// 150 on a tablet (shortest side over 600) while the view shows lanes; none otherwise.
    static std::optional<double> getJpdFieldsWidth(double shortestSide, bool hasLanes);

Q_SIGNALS:
    void changed();

private:
    ThemeColors colors() const;

    QPointer<Theme> m_theme;
};
