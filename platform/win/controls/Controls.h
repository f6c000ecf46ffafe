// The platform's standard control classes.
#pragma once

namespace win {

// Registers the window classes "BUTTON", "STATIC", "EDIT", "LISTBOX", "COMBOBOX" and
// "SCROLLBAR" (and the combo box's drop-down list class). Safe to call more than once.
void RegisterControlClasses();

}  // namespace win
