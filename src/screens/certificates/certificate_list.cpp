/*
 * Splits the stored certificates into a selected one and the others for display, and carries out
 * adding, editing, deleting and linking. The layout is a snapshot that rebuild takes from the
 * manager; actions look certificates up by id and refresh the snapshot through rebuildLater. At
 * login, switching a certificate on or off closes the list with that choice as its result, while
 * elsewhere it changes the link to the active address. The longer steps run as coroutines that
 * take the ui and their data as parameters instead of reading the list's members.
 */
#include "screens/certificates/certificate_list.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/certificates_manager/certificates_manager.h"
#include "screens/certificates/certificates_manager_ui.h"

namespace {
bool linksUrl(const ClientCertificate &certificate, const QString &url)
{
    try {
        return certificate.baseUrls().contains(url);
    } catch (const std::runtime_error &) {
        // A certificate whose addresses cannot be read counts as not linked, so one bad entry does
        // not stop the whole list from being laid out.
        return false;
    }
}
} // namespace

// The first certificate that passes is selected; later ones that pass join the others, and the
// order is kept. For A, B, C with B and C linked to the active address, B is selected and the
// others are A, C. With no login choice or no active address, nothing is selected.
CertificateListLayout CertificateListLayout::of(const QList<ClientCertificate> &certificates, bool isLogin,
                                                const std::optional<ClientCertificate> &loginChoice,
                                                const std::optional<QString> &activeBaseUrl)
{
    const auto passes = [&](const ClientCertificate &certificate) {
        if (isLogin)
            return loginChoice && certificate == *loginChoice;
        return activeBaseUrl && linksUrl(certificate, *activeBaseUrl);
    };
    CertificateListLayout layout;
    for (const ClientCertificate &certificate : certificates) {
        if (!layout.selected && passes(certificate))
            layout.selected = certificate;
        else
            layout.others.append(certificate);
    }
    return layout;
}

CertificateList::CertificateList(CertificatesManagerUi &ui, bool isLogin, std::optional<ClientCertificate> loginChoice,
                                 QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_isLogin(isLogin)
    , m_loginChoice(std::move(loginChoice))
    , m_texts{
          {QStringLiteral("certificates"), ui.text("certificates", "Certificates")},
          {QStringLiteral("addNew"), ui.text("addNew", "Add New")},
          {QStringLiteral("noCertificates"), ui.text("noCertificates", "No Certificates")},
          {QStringLiteral("selectedCertificate"), ui.text("selectedCertificate", "Selected Certificate")},
          {QStringLiteral("others"), ui.text("others", "Others")},
          {QStringLiteral("clickToEdit"), ui.text("clickToEdit", "Click to edit")},
          {QStringLiteral("edit"), ui.text("edit", "Edit")},
          {QStringLiteral("delete"), ui.text("delete", "Delete")},
      }
{
    // Fills the layout before the view first reads the tiles.
    rebuild();
}

void CertificateList::rebuild()
{
    const auto &services = m_ui.services();
    m_layout = CertificateListLayout::of(services.manager.certificates(), m_isLogin, m_loginChoice,
                                         services.activeBaseUrl());
    Q_EMIT changed();
}

// Until the delay has passed the tiles show the old snapshot, although the manager may already
// hold the new data.
void CertificateList::rebuildLater()
{
    m_rebuild = m_ui.services().clock.schedule(CertificatesManagerUi::kRebuildDelayMs, this, [this] { rebuild(); });
}

QVariantMap CertificateList::tile(const ClientCertificate &certificate, bool selected, bool swipeHint) const
{
    // An id of -1 marks a certificate that has none; find does not match such a certificate,
    // because an empty optional never equals a number.
    return {{QStringLiteral("id"), certificate.id.value_or(-1)},
            {QStringLiteral("tag"), certificate.tag.value_or(QString())},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("swipeHint"), swipeHint}};
}

QVariantMap CertificateList::selectedTile() const
{
    return m_layout.selected ? tile(*m_layout.selected, true, true) : QVariantMap();
}

QVariantList CertificateList::otherTiles() const
{
    QVariantList tiles;
    // At most one tile carries the swipe hint: the selected one, or else the first of the others.
    // With nothing selected and three others the hints are true, false, false.
    for (const ClientCertificate &certificate : m_layout.others)
        tiles.append(tile(certificate, false, !m_layout.selected && tiles.isEmpty()));
    return tiles;
}

// Searches the manager and not m_layout, so an action gets the current data even while a rebuild
// is still pending.
std::optional<ClientCertificate> CertificateList::find(qint64 id) const
{
    for (const ClientCertificate &certificate : m_ui.services().manager.certificates()) {
        if (certificate.id == id)
            return certificate;
    }
    return std::nullopt;
}

void CertificateList::close(std::optional<ClientCertificate> result)
{
    // The result is set before the pop, so it is there for whatever reacts to the closing.
    m_result = std::move(result);
    m_ui.services().navigator.pop();
}

void CertificateList::addNew()
{
    addNewTask();
}

QCoro::Task<> CertificateList::addNewTask()
{
    // The dialog's outcome is ignored: the list is rebuilt after a cancel as well.
    return m_tasks.run(m_ui.showAddCertificateDialog(), [this](const auto &) { rebuildLater(); });
}

void CertificateList::edit(qint64 id)
{
    editTask(id);
}

QCoro::Task<> CertificateList::editTask(qint64 id)
{
    const auto certificate = find(id);
    // The tile may be older than the manager's data, so its certificate can be gone by now.
    if (!certificate)
        return OwnedTasks::finished();
    return m_tasks.run(m_ui.showAddCertificateDialog(true, certificate), [this](const auto &) { rebuildLater(); });
}

void CertificateList::requestDelete(qint64 id)
{
    deleteTask(id);
}

QCoro::Task<> CertificateList::deleteTask(qint64 id)
{
    return m_tasks.run(askAndDelete(m_ui, find(id)), [this, id](bool deleted) {
        // The view is answered for a refusal or an unknown id too; only a real deletion leads to a
        // rebuild.
        Q_EMIT deleteAnswered(int(id), deleted);
        if (deleted)
            rebuildLater();
    });
}

QCoro::Task<bool> CertificateList::askAndDelete(CertificatesManagerUi &ui, std::optional<ClientCertificate> certificate)
{
    if (!certificate)
        co_return false;
    const auto &services = ui.services();
    auto ask = services.dialogs.alertDialog(
        ui.text("alert", "Alert"),
        ui.text("certificateDeletionConfirmation", "Are you sure you want to delete this certificate?"),
        {QStringLiteral("no"), QStringLiteral("yes")});
    const Dialogs::Answer answer = co_await std::move(ask);
    // Anything but a submitted answer counts as no.
    if (answer != Dialogs::Answer::Submitted)
        co_return false;
    ui.log(AnalyticsEventKey::certificateManagerDeletedCertificate, CertificatesManagerUi::tagProperty(certificate));
    auto remove = services.manager.deleteCertificate(*certificate);
    co_await std::move(remove);
    // The record goes before its file, so no stored certificate is left pointing at a deleted copy
    // if the first step throws.
    auto removeFile = ui.removeCopy(certificate->path.value_or(QString()));
    co_await std::move(removeFile);
    co_return true;
}

void CertificateList::toggle(qint64 id, bool on)
{
    toggleTask(id, on);
}

QCoro::Task<> CertificateList::toggleTask(qint64 id, bool on)
{
    const auto certificate = find(id);
    if (!certificate)
        return OwnedTasks::finished();
    QVariantMap properties = CertificatesManagerUi::tagProperty(certificate);
    // At login nothing is linked here: the list closes with the certificate when switched on, and
    // with an empty result when switched off.
    if (m_isLogin) {
        m_ui.log(on ? AnalyticsEventKey::certificateManagerLoginLinkingCertificate
                    : AnalyticsEventKey::certificateManagerLoginUnlinkingCertificate,
                 properties);
        close(on ? certificate : std::nullopt);
        return OwnedTasks::finished();
    }
    const auto baseUrl = m_ui.services().activeBaseUrl();
    // Without an active address there is nothing to link to, so the tap changes and logs nothing.
    if (!baseUrl)
        return OwnedTasks::finished();
    // The site's address stays out of the events: it names the user's company.
    m_ui.log(on ? AnalyticsEventKey::certificateManagerLinkingCertificate
                : AnalyticsEventKey::certificateManagerUnlinkingCertificate,
             properties);
    return m_tasks.run(switchLink(m_ui, *baseUrl, *certificate, on), [this] { rebuildLater(); });
}

// The address and certificate are taken by value because they must live in the coroutine's frame
// across its suspension; references to the caller's locals would dangle.
QCoro::Task<> CertificateList::switchLink(CertificatesManagerUi &ui, QString baseUrl, ClientCertificate certificate,
                                          bool on)
{
    const auto &services = ui.services();
    if (on) {
        auto link = services.manager.linkCertificate(baseUrl, certificate);
        co_await std::move(link);
    } else {
        auto unlink = services.manager.unLinkCertificate(baseUrl, certificate);
        co_await std::move(unlink);
    }
    // Runs after the awaited change, so the root view is not shown while the link is still being
    // switched.
    services.showRootView();
}
