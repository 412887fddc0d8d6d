/*
 * Holds the single installed Desktop; instance() asserts that one was installed first.
 */
#include "Desktop.h"

#include <cassert>

namespace {
Desktop *installedDesktop = nullptr;
}

Desktop &Desktop::instance()
{
    assert(installedDesktop);
    return *installedDesktop;
}

void Desktop::install(Desktop *desktop)
{
    installedDesktop = desktop;
}
