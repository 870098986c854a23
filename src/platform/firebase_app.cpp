/*
 * Does nothing: the task finishes without waiting and the switch is ignored.
 */
#include "platform/firebase_app.h"

QCoro::Task<> DesktopFirebaseApp::initializeApp()
{
    co_return;
}

void DesktopFirebaseApp::setCrashCollectionEnabled(bool)
{
}
