/*
 * Runs a screen with two modes, told apart solely by whether m_screenshotPath is empty. With a
 * screenshot it opens the editor, mails a copy and deletes the file on closing; without one it
 * renders the link as a PNG and passes it on for sharing. Files go through shake_screen_files into
 * the cache folder, and the editor and mail run as tasks in m_tasks. The services must be set, by
 * the constructor or classBegin(), before the actions do anything.
 */
#include "screens/shake_screen/shake_screen_controller.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/shake_screen/qr_code/qr_code_image.h"
#include "screens/shake_screen/shake_screen_files.h"
#include "screens/shake_screen/shake_screen_services.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcShakeScreen, "trelliq.shake.screen")

namespace {

constexpr int kCodeSide = 280;
constexpr int kCodeMargin = 40;

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened and an empty one look the same to the caller, which stops for
    // either.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor over the bytes, its edit written into the cache folder; the
// edit's path, or empty when the editor was left or the file not written.
QCoro::Task<QString> editInCache(ShakeScreenServices &services, QByteArray bytes)
{
    // The bytes are a by-value parameter, so the coroutine holds them while it waits. The services
    // are only a reference and are used again after the wait, so they must outlive the edit.
    const std::optional<QByteArray> edited = co_await services.editImage(std::move(bytes));
    if (!edited || edited->isEmpty())
        co_return QString();
    const QString path = shake_screen_files::writeEdit(services.cacheDirectory(), *edited);
    if (path.isEmpty())
        qCWarning(lcShakeScreen) << "the edited screenshot could not be written";
    co_return path;
}

} // namespace

ShakeScreenController::ShakeScreenController(QObject *parent)
    : QObject(parent)
{
}

ShakeScreenController::ShakeScreenController(ShakeScreenServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void ShakeScreenController::classBegin()
{
    // Runs before QML assigns the properties. If the services are not registered, m_services stays
    // null and the title and caption are empty.
    QQmlEngine *engine = qmlEngine(this);
    if (engine && scopeOf(engine).isRegistered<ShakeScreenServices>())
        m_services = scopeOf(engine).get<ShakeScreenServices>().get();
}

void ShakeScreenController::setScreenshotPath(const QString &path)
{
    if (path == m_screenshotPath)
        return;
    m_screenshotPath = path;
    Q_EMIT screenshotChanged();
}

QUrl ShakeScreenController::screenshotSource() const
{
    return m_screenshotPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_screenshotPath);
}

QString ShakeScreenController::title() const
{
    // The title depends on the mode, which is why its property is notified by screenshotChanged.
    if (!m_services)
        return {};
    return feedbackMode() ? m_services->translate(QStringLiteral("sendFeedback"), QStringLiteral("Send Feedback"))
                          : m_services->translate(QStringLiteral("qrCode"), QStringLiteral("QR Code"));
}

QString ShakeScreenController::captionText() const
{
    if (!m_services)
        return {};
    if (m_services->isRightToLeft && m_services->isRightToLeft())
        return QStringLiteral("مسح رمز الاستجابة السريعة لعرض ");
    return m_services->translate(QStringLiteral("scanQRCodeToView"), QStringLiteral("Scan QR Code to view "));
}

QString ShakeScreenController::captionHtml() const
{
    // Escaping is done on the two texts separately, before the bold tags are added, so only those
    // tags act as markup. An empty name adds no tags.
    const QString fixed = captionText().toHtmlEscaped();
    return m_name.isEmpty() ? fixed : fixed + QStringLiteral("<b>") + m_name.toHtmlEscaped() + QStringLiteral("</b>");
}

void ShakeScreenController::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ShakeScreenController::close()
{
    if (!m_services)
        return;
    // The existence test comes first so that a file already gone gives no warning. A failed
    // removal is only logged, and the screen closes regardless.
    if (feedbackMode() && QFile::exists(m_screenshotPath) && !QFile::remove(m_screenshotPath))
        qCWarning(lcShakeScreen) << "the screenshot could not be removed";
    m_services->navigator.pop();
}

void ShakeScreenController::editScreenshot()
{
    // The busy check keeps a second editor from opening over the first.
    if (!m_services || !feedbackMode() || m_busy || !m_services->editImage)
        return;
    // Read before the busy flag is raised, so that an unreadable screenshot leaves the screen
    // usable.
    const QByteArray bytes = readFile(m_screenshotPath);
    if (bytes.isEmpty())
        return;
    setBusy(true);
    // The flag is lowered on either outcome. An empty path means that the editor was left or the
    // write failed, and the current screenshot then stays.
    m_tasks.run(
        editInCache(*m_services, bytes),
        [this](const QString &path) {
            setBusy(false);
            if (!path.isEmpty())
                setScreenshotPath(path);
        },
        // The screen went while the editor was open: its edit is nobody's.
        [](const QString &path) {
            if (!path.isEmpty())
                QFile::remove(path);
        });
}

void ShakeScreenController::sendFeedback()
{
    if (!m_services || !feedbackMode() || !m_services->sendFeedback)
        return;
    // The mail gets its own copy because close() deletes the current screenshot, possibly while
    // the mail is still being prepared.
    const QString copy = shake_screen_files::copyForMail(m_services->cacheDirectory(), m_screenshotPath);
    if (copy.isEmpty()) {
        qCWarning(lcShakeScreen) << "the screenshot could not be copied for the mail";
        return;
    }
    m_tasks.run(m_services->sendFeedback(copy), [] {});
}

QImage ShakeScreenController::sharedPicture() const
{
    // Encoded afresh from the link on each call. The result is 360 pixels square, 280 for the code
    // and 40 on either side, and the code is black when no codeColor function is set.
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(m_link);
    if (!matrix || !m_services)
        return {};
    const QColor color = m_services->codeColor ? m_services->codeColor() : QColor(Qt::black);
    return qr_code_image::render(*matrix, kCodeSide, color, qr_code_image::centerPicture(), kCodeMargin);
}

void ShakeScreenController::shareQrCode()
{
    if (!m_services || feedbackMode())
        return;
    const QImage picture = sharedPicture();
    QByteArray png;
    QBuffer buffer(&png);
    // The order matters: a null picture, from a link that cannot be encoded, ends this before the
    // buffer is opened, and saving needs the open buffer.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        qCDebug(lcShakeScreen) << "the code could not be made into a picture";
        return;
    }
    // The time comes from the services' clock, not the system's directly, and becomes part of the
    // file name.
    const QString path = shake_screen_files::writeSharedCode(
        m_services->cacheDirectory(), QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs()), png);
    if (path.isEmpty()) {
        qCDebug(lcShakeScreen) << "the code's picture could not be written";
        return;
    }
    // Without a share function the picture is still written and simply stays in the cache folder.
    if (m_services->shareFile)
        m_services->shareFile(path);
}
