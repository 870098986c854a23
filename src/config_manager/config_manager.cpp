/*
 * Maps the current flavour to its brand's configuration source and asks that source for a record.
 * The sources are shared single instances; the manager itself remembers only the flavour, so a new
 * flavour takes effect at the next call.
 */
#include "config_manager/config_manager.h"

#include "config_manager/types/desktop_config_type.h"
#include "config_manager/types/mervane_config_type.h"
#include "config_manager/types/talpen_config_type.h"
#include "config_manager/types/torvale_config_type.h"
#include "config_manager/types/trelliq_config_type.h"
#include "config_manager/types/wenlo_config_type.h"
#include "config_manager/types/zephra_config_type.h"

ConfigModel ConfigManager::getConfig() const
{
    return _prepareService(m_flavor).getConfiguration();
}

ConfigTypes &ConfigManager::_prepareService(FlavorType flavor)
{
    // Chosen by position; brisel (1) shares the main brand's record.
    switch (flavor.position()) {
    case 2:
        return DesktopConfigType::instance();
    case 3:
        return TalpenConfigType::instance();
    case 4:
        return MervaneConfigType::instance();
    case 5:
        return TorvaleConfigType::instance();
    case 6:
        return WenloConfigType::instance();
    case 7:
        return ZephraConfigType::instance();
    default:
        return TrelliqConfigType::instance();
    }
}
