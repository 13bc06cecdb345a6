#pragma once
// Shows a form and makes it the active window, as a click on it would, so
// that focus and keys behave as they do for the user.
#include "ui/Form.h"

#include <QApplication>

#include <gtest/gtest.h>

inline void ShowActiveWindow(TCustomForm& form)
{
    form.Show();
    form.Widget()->activateWindow();
    QApplication::setActiveWindow(form.Widget());
    QApplication::processEvents();
    ASSERT_TRUE(form.Widget()->isActiveWindow());
}
