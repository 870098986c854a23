#pragma once

#include "app/directories_manager/directories_model.h"

/// The platform's own folders for this app.
class MobileDirectoriesType
{
public:
    static MobileDirectoriesType &instance();
    DirectoriesModel getConfiguration() const;

    /// The app's own documents folder (as on a phone), not the user's shared
    /// ~/Documents: it holds certificates and the request log.
    static QString documentsPath();
};
