#pragma once

#include <vector>

class QWidget;

// What the program's services know of a window: it is loaded from its creation until it
// unloads, which happens once: it leaves the loaded windows, its unload handling runs, it
// goes off screen, and it is deleted once control is back in the event loop.
class LoadedForm
{
public:
    void unload();

protected:
    explicit LoadedForm(QWidget *window);
    ~LoadedForm();

    virtual void Form_Unload() { }
    // Takes the window off screen and has it deleted; a modal window ends its loop instead
    // of hiding.
    virtual void dismiss();

private:
    QWidget *m_window;
};

// The windows of one run of the program and the run's end. The application makes one before
// its first window; every window registers with it as it loads.
class WindowLifetime
{
public:
    WindowLifetime();
    ~WindowLifetime();
    WindowLifetime(const WindowLifetime &) = delete;
    WindowLifetime &operator=(const WindowLifetime &) = delete;

    // The run in progress.
    static WindowLifetime &current();

    bool isLoaded(const LoadedForm *form) const;
    // In load order.
    const std::vector<LoadedForm *> &loaded() const { return m_loaded; }

    // True from the moment the program starts ending; nothing is shown again after that.
    bool ending() const { return m_stage != Stage::Running; }

    // Unloads every loaded window, going on past an error inside one window's unload.
    // A window's unload handling may end the program itself (the closing screen's does):
    // that inner pass unloads the rest and finishes, and the outer one stops where it is.
    // True for the one pass that finished; its caller ends the process.
    bool unloadAll();

private:
    friend class LoadedForm;
    void add(LoadedForm *form);
    void remove(const LoadedForm *form);

    enum class Stage { Running, Ending, Ended };

    std::vector<LoadedForm *> m_loaded;
    Stage m_stage = Stage::Running;
};
