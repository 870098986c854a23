/*
 * Presents the settings tab's state to its QML view. Both ways in, the constructor with services
 * and componentComplete(), end in start(), which stores the services, connects the layout,
 * language and release-note signals, fills the rows and hands viewOf() to the bloc adapter. Until
 * then m_services is null, so the methods a view can call early test it. m_tablet caches the
 * layout: the rows and the way the profile page opens are both chosen from it.
 */
#include "screens/settings_screen/view/settings_adapter.h"

#include "app/localization/app_texts.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "network/common/site_helpers.h"
#include "screens/settings_screen/services/settings_tab_rows.h"
#include "screens/settings_screen/services/settings_tab_services.h"
#include "screens/settings_screen/settings_bloc/settings_bloc.h"
#include "screens/settings_screen/view/settings_rows_model.h"

#include <QQmlEngine>

namespace {

// The variant's index picks the name, so the array has to keep the order of SettingsState's
// alternatives; a new alternative needs its name at the same place.
QString settingsStateKind(const SettingsState &state)
{
    static const char *const names[] = {"Initial", "Done", "Error"};
    return QString::fromLatin1(names[state.index()]);
}

} // namespace

SettingsAdapter::SettingsAdapter(QObject *parent)
    : BlocAdapter(parent)
    , m_rows(new SettingsRowsModel(this))
{
}

SettingsAdapter::SettingsAdapter(SettingsTabServices &services, QObject *parent)
    : SettingsAdapter(parent)
{
    start(services);
}

SettingsAdapter::~SettingsAdapter() = default;

void SettingsAdapter::componentComplete()
{
    // qmlEngine() gives null for an object that no QML engine made; such an adapter stays without
    // services and with no rows.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<SettingsTabServices>());
}

void SettingsAdapter::start(SettingsTabServices &services)
{
    m_services = &services;
    // The view's bindings read the layout before the adapter is complete: they are told.
    const bool tablet = services.navigator.isDesktopOrTablet();
    // m_tablet begins as false. On a tablet the comparison gives true and the signal follows at
    // the end; on a phone false meets false and the bindings already hold the right value.
    const bool layoutChanged = tablet != m_tablet;
    m_tablet = tablet;
    connect(&services.navigator, &Navigator::windowSizeChanged, this, &SettingsAdapter::followLayout);
    // Titles the rows were built with follow the language.
    connect(&services.texts, &AppTexts::languageChanged, this, &SettingsAdapter::rebuildRows);
    // The what's-new row shows while release notes are loaded, also by a check made meanwhile.
    if (services.onReleaseNotesChanged)
        services.onReleaseNotesChanged(this, [this] { rebuildRows(); });
    // Needs m_services and m_tablet, both set above: rebuildRows() does nothing without the first
    // and picks the rows by the second.
    rebuildRows();
    follow(services.bloc, [this](const SettingsState &state) { return viewOf(state); });
    // Every visit starts with fresh header data and an empty pane.
    services.bloc.add(settings::RefreshLocalDataBase{});
    // Sent last, so that a handler of the signal already finds the rows of the new layout.
    if (layoutChanged)
        Q_EMIT tabletChanged();
}

void SettingsAdapter::followLayout()
{
    // No null test is needed: the connection to this slot is made in start(), after m_services is
    // set.
    const bool tablet = m_services->navigator.isDesktopOrTablet();
    // Resizing within one layout ends here; the rows are rebuilt just when the window crosses from
    // one layout to the other.
    if (tablet == m_tablet)
        return;
    // Has to come before rebuildRows(), which reads m_tablet.
    m_tablet = tablet;
    rebuildRows();
    Q_EMIT tabletChanged();
}

void SettingsAdapter::rebuildRows()
{
    if (m_services)
        m_rows->setRows(SettingsTabRows::rowsFor(*m_services, m_tablet));
}

QString SettingsAdapter::avatarAddress(const QString &avatarUrl)
{
    if (avatarUrl.isEmpty())
        return {};
    // The size is part of the address: where getImageUrl() gives one ending in "a_xsmall.png", the
    // result ends in "a_xxxlarge.png". An address without "xsmall" passes unchanged.
    return SiteHelpers::getImageUrl(avatarUrl).replace(QStringLiteral("xsmall"), QStringLiteral("xxxlarge"));
}

QString SettingsAdapter::siteOf(const RefreshSettingsDone &done)
{
    return done.cloudCustomDomainUrl.isEmpty() ? done.baseUrl : done.cloudCustomDomainUrl;
}

StateView SettingsAdapter::viewOf(const SettingsState &state) const
{
    StateView view{settingsStateKind(state), {}};
    const auto *done = std::get_if<RefreshSettingsDone>(&state);
    // The other states carry no data: the view gets their kind and an empty map, so none of the
    // keys below exist then.
    if (!done)
        return view;
    view.data = {{QStringLiteral("displayName"), done->displayName},
                 {QStringLiteral("emailAddress"), done->emailAddress},
                 {QStringLiteral("site"), siteOf(*done)},
                 {QStringLiteral("timeZone"), done->timeZone},
                 {QStringLiteral("avatarUrl"), avatarAddress(done->avatarUrl)},
                 {QStringLiteral("hasPane"), done->secondPane.has_value()},
                 {QStringLiteral("pane"), QVariantMap()}};
    // "pane" is already there as an empty map, so the key exists in a done state without a pane
    // too.
    if (done->secondPane && m_services) {
        const SettingsPane &pane = *done->secondPane;
        // Each state builds its pane afresh, also one naming the same screen.
        view.data[QStringLiteral("pane")] = QVariantMap{
            {QStringLiteral("identity"), pane.screen + QLatin1Char('#') + QString::number(done->identity)},
            {QStringLiteral("screen"), pane.screen},
            {QStringLiteral("source"), m_services->navigator.screenSource(pane.screen)},
            {QStringLiteral("properties"), m_services->navigator.screenProperties(pane.screen, pane.arguments)}};
    }
    // For screen "about" and identity 7 the pane's identity reads "about#7"; a later state with
    // identity 8 gives "about#8", which tells the view that the pane is a new one although the
    // screen is the same.
    return view;
}

void SettingsAdapter::editProfile()
{
    if (!m_services)
        return;
    // openSubScreen() gets the layout and, as a callback, the step that replaces the shell. The
    // callback uses m_services untested, as the pointer is not cleared once set.
    SettingsTabRows::openSubScreen(*m_services, SettingsTabRows::editProfileScreen, m_tablet,
                                   [this](const QVariantMap &arguments) {
                                       m_services->navigator.replace(SettingsTabRows::editProfileScreen, arguments);
                                   });
}

void SettingsAdapter::manageAccounts()
{
    if (m_services)
        m_services->navigator.replace(QStringLiteral("accountList"), {{QStringLiteral("canGoBack"), true}});
}

void SettingsAdapter::tap(int row)
{
    m_rows->tap(row);
}
