#pragma once

#include "app/analytics/analytics_event_key.h"
#include "core/bloc/owned_tasks.h"
#include "local_data/records/client_certificate.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AnalyticsManager;
class CertificatesManager;
class Clock;
class Dialogs;
class FilePicker;
class Navigator;
class QJSEngine;
class QQmlEngine;
class Toasts;

/// What the certificate sheets work with. References outlive the sheets.
struct CertificatesUiServices
{
    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    CertificatesManager &manager;
    AnalyticsManager &analytics;
    Navigator &navigator;
    Dialogs &dialogs;
    Toasts &toasts;
    FilePicker &files;
    Clock &clock;
    Translate texts;
    /// The app's documents folder; the copies go to its "client_certs".
    std::function<QCoro::Task<QString>()> documentsDirectory;
    /// The active account's base URL; none without an active account.
    std::function<std::optional<QString>()> activeBaseUrl;
    /// Replaces the whole stack by the root view.
    std::function<void()> showRootView;
};

/// The certificate list sheet and the add and edit dialog over the
/// certificate manager. In account mode the list links the active account's
/// site; in login mode it hands back the choice.
class CertificatesManagerUi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static const QString listSheet;
    static const QString addSheet;
    /// How long after a change the list is drawn again.
    static constexpr qint64 kRebuildDelayMs = 100;

    explicit CertificatesManagerUi(CertificatesUiServices services, QObject *parent = nullptr);

    /// The one of the engine's service scope.
    static CertificatesManagerUi *create(QQmlEngine *engine, QJSEngine *);

    /// Opens the list (or, with no certificates, the add dialog); answers
    /// the certificate it was closed with.
    QCoro::Task<std::optional<ClientCertificate>> showCertificatesListPicker(
        bool isLogin = false, std::optional<ClientCertificate> selectedCertificate = std::nullopt);
    /// Answers the new or edited certificate, none when dismissed.
    QCoro::Task<std::optional<ClientCertificate>> showAddCertificateDialog(
        bool isEditMode = false, std::optional<ClientCertificate> certificate = std::nullopt);
    /// Lets the user choose a ".p12" file and copies it in; answers the
    /// copy's path, none when cancelled or refused.
    QCoro::Task<std::optional<QString>> pickCertificate();

    /// The list in account mode, from the settings row or the certificate card.
    Q_INVOKABLE void openAccountCertificates();

    const CertificatesUiServices &services() const { return m_services; }
    QString text(const char *key, const char *fallback) const;
    void log(AnalyticsEventKey key, QVariantMap properties = {});
    /// "certificate_tag" of the certificate: its tag, empty when it has none.
    static QVariantMap tagProperty(const std::optional<ClientCertificate> &certificate);
    /// Removes a copy the app made; other paths are left alone.
    QCoro::Task<> removeCopy(QString path);

private:
    CertificatesUiServices m_services;
    OwnedTasks m_tasks;
};
