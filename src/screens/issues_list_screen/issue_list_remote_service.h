#pragma once

// The issue lists' search and delete calls, for the features that show issues of their own
// (the boards).
#include "screens/issues_list_screen/services/issue_list_screen_remote_service.h"
