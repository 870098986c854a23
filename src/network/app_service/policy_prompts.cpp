/*
 * Keeps one process-wide prompts pointer, null until one is set; nothing here deletes it, so
 * ownership stays outside.
 */
#include "network/app_service/policy_prompts.h"

namespace {
PolicyPrompts *&holder()
{
    static PolicyPrompts *prompts = nullptr;
    return prompts;
}
} // namespace

PolicyPrompts *PolicyPrompts::instance()
{
    return holder();
}

void PolicyPrompts::setInstance(PolicyPrompts *prompts)
{
    holder() = prompts;
}
