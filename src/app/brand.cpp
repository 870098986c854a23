#include "app/brand.h"

#include "app/app_bloc.h"

QString Brand::appName() const
{
    return brandConfig() ? brandConfig()->appName : QString();
}
