#pragma once

#include <vector>

// A window that can be unloaded: its unload handling runs once, then it is gone.
class Unloadable
{
public:
    virtual void unload() = 0;

protected:
    ~Unloadable() = default;
};

// The windows currently loaded, in load order. Windows add themselves when they load
// and take themselves out when they unload.
namespace LoadedForms {
void add(Unloadable *form);
void remove(Unloadable *form);
bool contains(const Unloadable *form);
std::vector<Unloadable *> all();
} // namespace LoadedForms
