#pragma once

#include "core/bloc/bloc.h"
#include "screens/settings_screen/edit_profile/edit_profile_event.h"
#include "screens/settings_screen/edit_profile/edit_profile_state.h"

class CrashReporter;
class JiraRepositories;

/// The profile page's component, app-wide: the display name and e-mail
/// address, or the comment signature, sent to the site. One request runs at
/// a time; an event that comes while one runs is dropped.
class EditProfileBloc : public Bloc<EditProfileEvent, EditProfileState>
{
public:
    struct Services
    {
        JiraRepositories &repositories;
        CrashReporter &crashReporter;
    };

    explicit EditProfileBloc(Services services);

    bool updating() const { return m_updating; }
    /// Handles the event now and completes once its answer is in; the state
    /// then tells how it went. Counted like the events' handlers.
    QCoro::Task<> send(EditProfileEvent event);

protected:
    ~EditProfileBloc() override;

    QCoro::Task<> onEvent(EditProfileEvent event) override;

private:
    QCoro::Task<> editProfile(RequestEditProfile request);
    QCoro::Task<> updateSignature(RequestUpdateSignature request);

    Services m_services;
    bool m_updating = false;
};
