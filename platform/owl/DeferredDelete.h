// Window objects closed while a handler is running go only when the outermost handler has
// returned: a handler that runs a nested loop (a modal dialog, a message box) must not find
// its own object, or its parent, deleted under it.
#pragma once

class TWindow;

namespace owl {

void EnterDispatch();
// Leaving the outermost handler deletes the objects that were closed meanwhile.
void LeaveDispatch();
// Deletes `window` now, or when the outermost handler has returned.
void DeleteWhenNoHandlerRuns(TWindow* window);
// A window object's destructor calls this, so that a child deleted with its parent is not
// deleted again.
void ForgetPendingDelete(TWindow* window);

}  // namespace owl
