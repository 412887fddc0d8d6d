#pragma once

#include "LoadedForms.h"

class QWidget;

// A window is loaded from its creation until it unloads, which happens once: its unload
// handling runs, it leaves the loaded windows, it goes off screen, and it is deleted once
// control is back in the event loop.
class LoadedForm : public Unloadable
{
public:
    void unload() final;

protected:
    explicit LoadedForm(QWidget *window);
    ~LoadedForm();

    virtual void Form_Unload() { }
    // Takes the window off screen; a modal window ends its loop instead.
    virtual void dismiss();

private:
    QWidget *m_window;
    bool m_unloading = false;
};
