#include "WindowLifetime.h"

#include <QWidget>

#include <algorithm>
#include <cassert>

namespace {
WindowLifetime *currentLifetime = nullptr;
}

LoadedForm::LoadedForm(QWidget *window) : m_window(window)
{
    WindowLifetime::current().add(this);
}

LoadedForm::~LoadedForm()
{
    if (currentLifetime)
        currentLifetime->remove(this);
}

void LoadedForm::unload()
{
    // Leaving the loaded windows first makes the unload happen once: the closing screen's
    // unload handling ends the program, which unloads every window still loaded.
    WindowLifetime &lifetime = WindowLifetime::current();
    if (!lifetime.isLoaded(this))
        return;
    lifetime.remove(this);
    Form_Unload();
    dismiss();
}

void LoadedForm::dismiss()
{
    m_window->hide();
    m_window->deleteLater();
}

WindowLifetime::WindowLifetime()
{
    assert(!currentLifetime);
    currentLifetime = this;
}

WindowLifetime::~WindowLifetime()
{
    currentLifetime = nullptr;
}

WindowLifetime &WindowLifetime::current()
{
    assert(currentLifetime);
    return *currentLifetime;
}

bool WindowLifetime::isLoaded(const LoadedForm *form) const
{
    return std::find(m_loaded.cbegin(), m_loaded.cend(), form) != m_loaded.cend();
}

void WindowLifetime::add(LoadedForm *form)
{
    if (!isLoaded(form))
        m_loaded.push_back(form);
}

void WindowLifetime::remove(const LoadedForm *form)
{
    std::erase(m_loaded, form);
}

bool WindowLifetime::unloadAll()
{
    m_stage = Stage::Ending;
    const std::vector<LoadedForm *> forms = m_loaded;
    for (LoadedForm *form : forms) {
        if (m_stage == Stage::Ended)
            return false;
        if (!isLoaded(form))
            continue;
        try {
            form->unload();
        } catch (...) {
            // The program ends whatever a window does on its way out.
        }
    }
    if (m_stage == Stage::Ended)
        return false;
    m_stage = Stage::Ended;
    return true;
}
