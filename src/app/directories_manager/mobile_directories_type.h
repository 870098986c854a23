#pragma once

#include "app/directories_manager/directories_model.h"

/// The platform's own folders for this app.
class MobileDirectoriesType
{
public:
    static MobileDirectoriesType &instance();
    DirectoriesModel getConfiguration() const;
};
