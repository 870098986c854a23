#pragma once

#include "model/record.h"
#include "app/main_app.h"
