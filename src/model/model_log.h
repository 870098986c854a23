#pragma once

#include <QLoggingCategory>

/// Developer diagnostics of the data model (not the app's log file).
Q_DECLARE_LOGGING_CATEGORY(lcModel)
