/*
 * Sends the profile or the comment signature to the site and tells the outcome as states:
 * updating, then updated or an error with its message. Events handled by onEvent, those given to
 * send included, pass one gate, m_updating, which either request holds while it runs. A
 * std::exception ends as a crash report and an error state, not as a throw to the caller.
 */
#include "screens/settings_screen/edit_profile/edit_profile_bloc.h"

#include "network/repositories/jira_repositories.h"
#include "platform/crash_reporter.h"

#include <exception>

namespace {

// Cleared however the request ends.
struct EditProfileRunning
{
    // The flag is kept by reference and must outlive the guard, which lives in the coroutine's
    // frame across the co_await.
    explicit EditProfileRunning(bool &flag) : flag(flag) { flag = true; }
    ~EditProfileRunning() { flag = false; }
    bool &flag;
};

} // namespace

EditProfileBloc::EditProfileBloc(Services services)
    : Bloc(EditProfileInitial{})
    , m_services(services)
{
}

EditProfileBloc::~EditProfileBloc() = default;

QCoro::Task<> EditProfileBloc::send(EditProfileEvent event)
{
    return run([this, event = std::move(event)]() mutable { return onEvent(std::move(event)); });
}

QCoro::Task<> EditProfileBloc::onEvent(EditProfileEvent event)
{
    // Ends without emitting, so after a dropped send the state tells of the running request, not
    // of this event.
    if (m_updating)
        co_return;
    if (auto *profile = std::get_if<RequestEditProfile>(&event))
        co_await editProfile(std::move(*profile));
    else
        co_await updateSignature(std::get<RequestUpdateSignature>(std::move(event)));
}

QCoro::Task<> EditProfileBloc::editProfile(RequestEditProfile request)
{
    EditProfileRunning running(m_updating);
    emit(EditProfileInitial{});
    emit(UpdatingEditProfile{});
    try {
        co_await m_services.repositories.updateUserInfo(request.emailAddress, request.displayName, request.password);
        // m_updating is still true here; it falls only when the method ends.
        emit(UpdatedEditProfile{});
    } catch (const std::exception &error) {
        const QString message = QString::fromUtf8(error.what());
        m_services.crashReporter.recordError(QStringLiteral("EditProfileBloc: ") + message);
        emit(UpdatedEditProfileError{message});
    }
}

QCoro::Task<> EditProfileBloc::updateSignature(RequestUpdateSignature request)
{
    EditProfileRunning running(m_updating);
    emit(UpdatingSignature{});
    try {
        co_await m_services.repositories.updateUserSignature(request.signature);
        emit(UpdatedSignature{});
    } catch (const std::exception &error) {
        const QString message = QString::fromUtf8(error.what());
        m_services.crashReporter.recordError(QStringLiteral("EditProfileBloc: ") + message);
        emit(UpdatedSignatureError{message});
    }
}
