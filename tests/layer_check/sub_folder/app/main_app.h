#pragma once

#include "app/analytics/events.h"
#include "screens/issues/issues_bloc.h"
