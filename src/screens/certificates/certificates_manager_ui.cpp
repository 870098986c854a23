/*
 * Opens the two certificate sheets through the navigator and answers with the certificate that
 * came out of them. Both openers are coroutines with the same course: build the sheet's object,
 * hand the view a bare pointer to it in the arguments, wait for the close, then read the object's
 * result. Picking a file is a separate coroutine that checks the file's name and copies it into
 * the app's folder. Copies the form did not use are removed after the add dialog closes and before
 * its caller gets an answer.
 */
#include "screens/certificates/certificates_manager_ui.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/certificates_manager/certificates_manager.h"
#include "platform/file_picker.h"
#include "screens/certificates/certificate_file.h"
#include "screens/certificates/certificate_form.h"
#include "screens/certificates/certificate_list.h"

#include <QDebug>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace {
/// A sheet's object goes once the event loop has let go of the view.
struct LaterDeleter
{
    void operator()(QObject *object) const { object->deleteLater(); }
};
} // namespace

const QString CertificatesManagerUi::listSheet = QStringLiteral("certificatesListPicker");
const QString CertificatesManagerUi::addSheet = QStringLiteral("addCertificate");

CertificatesManagerUi::CertificatesManagerUi(CertificatesUiServices services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // Each sheet is registered only while its name is free, so a second object over the same
    // navigator leaves the existing registration as it is.
    if (!m_services.navigator.hasScreen(listSheet))
        m_services.navigator.registerScreen(
            listSheet, QUrl(QStringLiteral("qrc:/Trelliq/Certificates/qml/CertificatesListSheet.qml")));
    if (!m_services.navigator.hasScreen(addSheet))
        m_services.navigator.registerScreen(
            addSheet, QUrl(QStringLiteral("qrc:/Trelliq/Certificates/qml/AddCertificateSheet.qml")));
}

CertificatesManagerUi *CertificatesManagerUi::create(QQmlEngine *engine, QJSEngine *)
{
    CertificatesManagerUi *ui = scopeOf(engine).get<CertificatesManagerUi>().get();
    // The object is held on the C++ side. Without this mark the QML engine would take a singleton
    // handed out by create() as its own and delete it with the engine.
    QQmlEngine::setObjectOwnership(ui, QQmlEngine::CppOwnership);
    return ui;
}

QString CertificatesManagerUi::text(const char *key, const char *fallback) const
{
    // Keys are read as Latin-1, while the fallback is text for people and may hold characters
    // beyond that, hence UTF-8.
    return m_services.texts(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

void CertificatesManagerUi::log(AnalyticsEventKey key, QVariantMap properties)
{
    m_services.analytics.logEvent(properties, key);
}

QVariantMap CertificatesManagerUi::tagProperty(const std::optional<ClientCertificate> &certificate)
{
    // No certificate at all gives the same empty string as one without a tag, so the property is
    // present either way.
    return {{QStringLiteral("certificate_tag"), certificate ? certificate->tag.value_or(QString()) : QString()}};
}

QCoro::Task<std::optional<ClientCertificate>> CertificatesManagerUi::showCertificatesListPicker(
    bool isLogin, std::optional<ClientCertificate> selectedCertificate)
{
    // With nothing to list, the add dialog's answer becomes this method's answer, in login mode as
    // in account mode. The list's opening event is not logged on this path.
    if (m_services.manager.certificates().isEmpty()) {
        auto added = showAddCertificateDialog();
        co_return co_await std::move(added);
    }
    log(AnalyticsEventKey::certificateManagerOpenedCertificatesListBottomsheet);
    // The coroutine's frame owns the list, so it lives through the wait below and its result can
    // still be read after the close. The list refers back to this object, which must therefore
    // outlive the open sheet.
    std::unique_ptr<CertificateList, LaterDeleter> list(new CertificateList(*this, isLogin, selectedCertificate));
    SheetOptions options;
    options.title = text("certificateManager", "Certificates Manager");
    const QVariantMap arguments{{QStringLiteral("list"), QVariant::fromValue(list.get())}};
    auto closed = m_services.navigator.showDialogOrBottomSheet(listSheet, arguments, options);
    co_await std::move(closed);
    co_return list->result();
}

QCoro::Task<std::optional<ClientCertificate>> CertificatesManagerUi::showAddCertificateDialog(
    bool isEditMode, std::optional<ClientCertificate> certificate)
{
    if (isEditMode)
        log(AnalyticsEventKey::certificateManagerOpenedEditCertificateBottomsheet, tagProperty(certificate));
    else
        log(AnalyticsEventKey::certificateManagerOpenedAddCertificateBottomsheet);
    std::unique_ptr<CertificateForm, LaterDeleter> form(new CertificateForm(*this, isEditMode, certificate));
    SheetOptions options;
    options.title = isEditMode ? text("editCertificate", "Edit Certificate")
                               : text("addNewCertificate", "Add new certificate");
    options.isScrollable = true;
    const QVariantMap arguments{{QStringLiteral("form"), QVariant::fromValue(form.get())}};
    auto closed = m_services.navigator.showDialogOrBottomSheet(addSheet, arguments, options);
    co_await std::move(closed);
    form->sheetClosed();
    // A private key copied in but not kept must not stay on disk.
    for (const QString &copy : form->unusedCopies()) {
        auto remove = removeCopy(copy);
        co_await std::move(remove);
    }
    co_return form->result();
}

// Ends without a value in three cases: nothing was picked, the name is refused, or the copy
// failed. The last two tell the user by a toast, a cancelled pick stays silent.
QCoro::Task<std::optional<QString>> CertificatesManagerUi::pickCertificate()
{
    log(AnalyticsEventKey::certificateManagerPickCertificate);
    auto pick = m_services.files.pickFiles(FilePicker::Kind::Any, false);
    const QStringList picked = co_await std::move(pick);
    // An empty first entry counts as a cancelled pick. The list is tested first because first()
    // needs at least one entry.
    if (picked.isEmpty() || picked.first().isEmpty()) {
        qDebug() << "No certificate found or selected";
        co_return std::nullopt;
    }
    // The name is checked before anything is copied, so a refused file leaves no copy behind.
    if (!CertificateFile::isAccepted(CertificateFile::displayName(picked.first()))) {
        m_services.toasts.show(text("certificatePickerExtensionError", "Certificate should have '.p12' extension."));
        co_return std::nullopt;
    }
    auto documents = m_services.documentsDirectory();
    const QString folder = co_await std::move(documents);
    const QString copy = CertificateFile::copyIn(picked.first(), folder, m_services.clock.nowMs());
    if (copy.isEmpty()) {
        qWarning() << "The certificate could not be copied into the app's folder";
        m_services.toasts.show(text("certificateCopyFailed", "The certificate could not be copied."),
                               Toasts::Kind::Error);
        co_return std::nullopt;
    }
    co_return copy;
}

// The path is taken by value because the coroutine waits for the folder before it uses it; a
// reference could dangle by then.
QCoro::Task<> CertificatesManagerUi::removeCopy(QString path)
{
    auto documents = m_services.documentsDirectory();
    const QString folder = co_await std::move(documents);
    CertificateFile::removeCopy(path, folder);
}

void CertificatesManagerUi::openAccountCertificates()
{
    // Account mode acts on the list's own taps; its answer is nobody's.
    m_tasks.run(showCertificatesListPicker(), [](const std::optional<ClientCertificate> &) {});
}
