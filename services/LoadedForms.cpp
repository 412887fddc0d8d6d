/*
 * Keeps a process-wide list of loaded windows with no duplicates. all() returns a copy, so callers
 * can unload windows while walking it.
 */
#include "LoadedForms.h"

#include <algorithm>

namespace {
std::vector<Unloadable *> &forms()
{
    static std::vector<Unloadable *> loaded;
    return loaded;
}
} // namespace

namespace LoadedForms {

void add(Unloadable *form)
{
    if (!contains(form))
        forms().push_back(form);
}

void remove(Unloadable *form)
{
    std::erase(forms(), form);
}

bool contains(const Unloadable *form)
{
    return std::find(forms().begin(), forms().end(), form) != forms().end();
}

std::vector<Unloadable *> all()
{
    return forms();
}

} // namespace LoadedForms
