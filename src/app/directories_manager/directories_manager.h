#pragma once

#include "app/directories_manager/directories_model.h"

/// The platform kinds whose folders the app knows.
enum class PlatformType { ios };

/// Picks the directories source of the running platform.
class DirectoriesManager
{
public:
    DirectoriesManager();

    void configure(PlatformType platform);
    DirectoriesModel getConfig() const;

private:
    PlatformType m_platform = PlatformType::ios;
};
