/*
 * Passes each request for directories on to the shared MobileDirectoriesType object; construction
 * selects the ios kind through configure.
 */
#include "app/directories_manager/directories_manager.h"

#include "app/directories_manager/mobile_directories_type.h"

DirectoriesManager::DirectoriesManager()
{
    configure(PlatformType::ios);
}

void DirectoriesManager::configure(PlatformType platform)
{
    m_platform = platform;
}

DirectoriesModel DirectoriesManager::getConfig() const
{
    return MobileDirectoriesType::instance().getConfiguration();
}
