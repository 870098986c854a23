#pragma once

#include <QtGlobal>

class Navigator;

/// The transparent loading indicator for as long as the scope lives: shown when made, closed
/// when it ends however it ends (an answer, a failure, a throw). Closed only while it is still
/// the top entry, so a screen closed meanwhile takes nothing else with it.
class LoadingIndicatorScope
{
public:
    explicit LoadingIndicatorScope(Navigator &navigator);
    ~LoadingIndicatorScope();
    LoadingIndicatorScope(const LoadingIndicatorScope &) = delete;
    LoadingIndicatorScope &operator=(const LoadingIndicatorScope &) = delete;

    /// Closes it now, before what follows is shown.
    void close();

private:
    Navigator &m_navigator;
    quint64 m_entryId = 0;
};
