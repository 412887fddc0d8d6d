#include "LoadedForm.h"

#include <QWidget>

LoadedForm::LoadedForm(QWidget *window) : m_window(window)
{
    LoadedForms::add(this);
}

LoadedForm::~LoadedForm()
{
    LoadedForms::remove(this);
}

void LoadedForm::unload()
{
    // The closing screen's unload handling ends the program, which unloads every window
    // again, this one included.
    if (m_unloading)
        return;
    m_unloading = true;
    Form_Unload();
    LoadedForms::remove(this);
    dismiss();
    m_window->deleteLater();
}

void LoadedForm::dismiss()
{
    m_window->hide();
}
