/*
 * Bundles the bloc getter and the borrowed form services for EditScreenAdapter.
 */
#pragma once

#include "screens/transition_screen/transition_screen_services.h"

#include <functional>

class EditScreenBloc;

struct EditScreenServices
{
    std::function<EditScreenBloc &()> edits;
    FormScreenServices &form;
};
