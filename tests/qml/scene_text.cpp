#include "qml/scene_text.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace testing_support {
namespace {

// The two kinds of picture number their states differently.
constexpr int kQuickImageLoading = 2, kQuickImageError = 3;
constexpr int kNetworkImageLoading = 1;

/// The item's type as QML names it: the type a QML file declares (`PrimaryButton`),
/// else the Qt Quick class without its prefix (`Text`).
QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const char *marker : {"_QMLTYPE_", "_QML_"}) {
        const qsizetype at = name.indexOf(QLatin1String(marker));
        if (at > 0)
            name.truncate(at);
    }
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

/// The parts of a text that differ from run to run: the fake sites' loopback ports.
QString withoutRunParts(QString text)
{
    static const QRegularExpression loopback(QStringLiteral("(127\\.0\\.0\\.1|localhost|\\[::1\\]):\\d+"));
    return text.replace(loopback, QStringLiteral("\\1:PORT"));
}

QString quoted(QString text)
{
    text = withoutRunParts(text);
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\\n"));
    text.replace(QChar::ParagraphSeparator, QLatin1String("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

/// Controls a person reads a state of; containers (panes, pages, scroll bars) only hold.
bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
           item->inherits("QQuickSlider") || item->inherits("QQuickSpinBox") || item->inherits("QQuickBusyIndicator") ||
           item->inherits("QQuickProgressBar") || item->inherits("QQuickTabBar");
}

bool isInput(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

/// The plain text a text item shows: rich texts without their markup.
QString shownText(const QQuickItem *item)
{
    if (item->inherits("QQuickTextEdit")) {
        QString text;
        QMetaObject::invokeMethod(const_cast<QQuickItem *>(item), "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0),
                                  Q_ARG(int, item->property("length").toInt()));
        return text;
    }
    // A password shows as its dots.
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    const QString text = item->property("text").toString();
    const int format = item->property("textFormat").toInt();
    // Qt's Text.PlainText is 0; AutoText (2) reads markup only where it finds some.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

QString colourName(const QColor &colour)
{
    return colour.name(colour.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}

QString imageName(const QUrl &source)
{
    if (source.scheme() == QLatin1String("data"))
        return QStringLiteral("data:");
    const QString path = source.path();
    // A file made for this run (a copy, a capture) has a name of its own each time.
    if (source.isLocalFile() && QFileInfo(source.toLocalFile()).absoluteFilePath().startsWith(QDir::tempPath()))
        return QStringLiteral("(temporary file).") + QFileInfo(path).suffix();
    const QString file = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return file.isEmpty() ? source.host() : file;
}

/// A small rounded fill of its own colour: a dot, a lozenge, a badge, an avatar's disc.
bool isMark(const QQuickItem *item, double opacity)
{
    if (!item->inherits("QQuickRectangle") || item->property("radius").toReal() <= 0)
        return false;
    const QColor colour = item->property("color").value<QColor>();
    const qreal w = item->width(), h = item->height();
    return colour.alphaF() * opacity >= 0.1 && w >= 4 && h >= 4 && h <= 40 && w <= 240;
}

class SceneWriter
{
public:
    void visit(QQuickItem *item, const QRectF &area, double opacity, int depth, const QString &ownText,
               bool scrolled = false)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        opacity *= item->opacity();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // What a list or strip holds counts wherever it has scrolled to: where a scroll comes
        // to rest depends on when its rows were measured, which differs from run to run.
        const QRectF shown = scrolled ? box : box.intersected(area);
        const bool inSight = shown.width() > 0 && shown.height() > 0;

        QString line = inSight ? describe(item, opacity, ownText) : QString();
        if (inSight && !item->objectName().isEmpty())
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('#') + item->objectName();
        if (!line.isEmpty() && item->property("sceneGeometry").toBool())
            line += QStringLiteral(" @%1,%2 %3x%4")
                        .arg(std::lround(box.x()))
                        .arg(std::lround(box.y()))
                        .arg(std::lround(box.width()))
                        .arg(std::lround(box.height()));
        if (!line.isEmpty()) {
            m_out += QString(depth * 2, QLatin1Char(' ')) + line + QLatin1Char('\n');
            ++depth;
        }

        // A control's background is its look; its label repeats its text.
        QQuickItem *background = isControl(item) || isInput(item)
                                     ? item->property("background").value<QQuickItem *>()
                                     : nullptr;
        // Qt's own label of a control draws only the control's text and icon, which its line
        // tells; a network picture's parts are its stand-ins.
        if (item->inherits("QQuickIconLabel") || typeName(item) == QLatin1String("NetworkImage"))
            return;
        const QString childOwnText = isControl(item) ? controlText(item) : ownText;
        const QRectF childArea = item->clip() ? area.intersected(box) : area;
        const bool scrolls = scrolled || item->inherits("QQuickFlickable");
        for (QQuickItem *child : readingOrder(item)) {
            if (child != background)
                visit(child, childArea, opacity, depth, childOwnText, scrolls);
        }
    }

    QString text() const { return m_out; }

private:
    /// A button that draws its label with an item of its own: that item tells what shows, so
    /// a label that drops the button's text is seen.
    static bool hasOwnLabel(const QQuickItem *item)
    {
        if (!item->inherits("QQuickAbstractButton"))
            return false;
        const auto *content = item->property("contentItem").value<QQuickItem *>();
        return content && !content->inherits("QQuickIconLabel") && !content->inherits("QQuickCheckLabel");
    }

    static QString controlText(const QQuickItem *item)
    {
        if (hasOwnLabel(item))
            return {};
        const QVariant display = item->property("displayText");
        QString text = display.isValid() ? display.toString() : item->property("text").toString();
        return text.remove(QLatin1Char('&'));
    }

    /// The children of `item` as a person reads them: by layer, then top to bottom, then
    /// left to right (rounded, so that a subpixel shift reorders nothing).
    static QList<QQuickItem *> readingOrder(const QQuickItem *item)
    {
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) {
            if (a->z() != b->z())
                return a->z() < b->z();
            const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
            const long ya = std::lround(pa.y()), yb = std::lround(pb.y());
            if (ya != yb)
                return ya < yb;
            return std::lround(pa.x()) < std::lround(pb.x());
        });
        return children;
    }

    QString describe(const QQuickItem *item, double opacity, const QString &ownText) const
    {
        if (isControl(item))
            return describeControl(item);
        if (isInput(item)) {
            const bool readOnly = item->property("readOnly").toBool();
            const QString text = shownText(item);
            if (readOnly && text.trimmed().isEmpty())
                return {};
            QString line = (readOnly ? QStringLiteral("text ") : QStringLiteral("field ")) + quoted(text);
            if (!item->isEnabled())
                line += QStringLiteral(" [disabled]");
            return line;
        }
        if (item->inherits("QQuickText")) {
            const QString text = shownText(item);
            if (text.trimmed().isEmpty() || QString(text).remove(QLatin1Char('&')) == ownText)
                return {};
            QString line = QStringLiteral("text ") + quoted(text);
            if (item->property("truncated").toBool())
                line += QStringLiteral(" (elided)");
            return line;
        }
        // A picture from the network is told by its address alone: whether it has come yet
        // (its stand-in shows meanwhile) depends on the run.
        if (item->inherits("NetworkImageItem") || typeName(item) == QLatin1String("NetworkImage")) {
            const QString url = item->property("url").toString();
            return url.isEmpty() ? QString() : QStringLiteral("image ") + withoutRunParts(imageName(QUrl(url)));
        }
        if (item->inherits("QQuickImage") || item->inherits("QQuickBorderImage")) {
            const QUrl source = item->property("source").toUrl();
            if (source.isEmpty())
                return {};
            QString line = QStringLiteral("image ") + imageName(source);
            // The picture's fallback is what shows.
            if (item->property("status").toInt() == kQuickImageError)
                line += QStringLiteral(" [failed]");
            return line;
        }
        const QVariant glyph = item->property("name");
        if (item->inherits("SvgImage") && glyph.typeId() == QMetaType::QString && !glyph.toString().isEmpty())
            return QStringLiteral("icon ") + glyph.toString();
        const QVariant key = item->property("sceneColorKey");
        if (key.isValid() && !key.toString().isEmpty())
            return QStringLiteral("colour ") + key.toString();
        if (isMark(item, opacity) || (item->inherits("QQuickRectangle") && item->property("sceneColour").toBool()))
            return QStringLiteral("mark ") + colourName(item->property("color").value<QColor>());
        return {};
    }

    /// A control's icon (a gadget of Qt's): its theme name, else its picture's file name.
    static QString iconName(const QVariant &icon)
    {
        const QMetaObject *meta = icon.metaType().metaObject();
        if (!meta)
            return {};
        const auto read = [&](const char *name) {
            const int index = meta->indexOfProperty(name);
            return index < 0 ? QVariant() : meta->property(index).readOnGadget(icon.constData());
        };
        const QString name = read("name").toString();
        return name.isEmpty() ? imageName(read("source").toUrl()) : name;
    }

    static QString describeControl(const QQuickItem *item)
    {
        QString line = typeName(item);
        const QString text = controlText(item);
        if (!text.isEmpty())
            line += QLatin1Char(' ') + quoted(text);
        if (item->inherits("QQuickBusyIndicator"))
            line += item->property("running").toBool() ? QStringLiteral(" [running]") : QStringLiteral(" [stopped]");
        if (item->inherits("QQuickProgressBar") && !item->property("indeterminate").toBool())
            line += QStringLiteral(" %1%").arg(std::lround(item->property("position").toReal() * 100));
        if (!item->isEnabled())
            line += QStringLiteral(" [disabled]");
        if (item->property("checkable").toBool())
            line += item->property("checked").toBool() ? QStringLiteral(" [checked]") : QStringLiteral(" [unchecked]");
        if (item->property("highlighted").toBool())
            line += QStringLiteral(" [highlighted]");
        return line;
    }

    QString m_out;
};

} // namespace

namespace {

bool loadsAPicture(const QQuickItem *item)
{
    if (!item->isVisible() && !(item->parentItem() && item->parentItem()->isVisible()))
        return false;
    const int status = item->property("status").toInt();
    if ((item->inherits("NetworkImageItem") && status == kNetworkImageLoading) ||
        (item->inherits("QQuickImage") && status == kQuickImageLoading))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) { return loadsAPicture(child); });
}

} // namespace

bool picturesLoading(QQuickWindow &window)
{
    return loadsAPicture(window.contentItem());
}

QString sceneText(QQuickItem &root)
{
    const QQuickWindow *window = root.window();
    const QRectF area = window ? QRectF(QPointF(), window->size()) : QRectF(QPointF(-1e6, -1e6), QSizeF(2e6, 2e6));
    SceneWriter writer;
    writer.visit(&root, area, 1, 0, {});
    return writer.text();
}

QString sceneText(QQuickWindow &window)
{
    return sceneText(*window.contentItem());
}

} // namespace testing_support
