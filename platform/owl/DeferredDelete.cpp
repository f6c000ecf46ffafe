#include "platform/owl/DeferredDelete.h"

#include <algorithm>
#include <vector>

#include "platform/owl/TWindow.h"

namespace owl {
namespace {

int g_depth = 0;
std::vector<TWindow*> g_pending;

}  // namespace

void EnterDispatch() {
  ++g_depth;
}

void LeaveDispatch() {
  if (--g_depth > 0) return;
  // Each deletion may delete pending children too, which take themselves off the list.
  while (!g_pending.empty()) {
    TWindow* w = g_pending.front();
    g_pending.erase(g_pending.begin());
    delete w;
  }
}

void DeleteWhenNoHandlerRuns(TWindow* window) {
  if (g_depth == 0) {
    delete window;
    return;
  }
  if (std::find(g_pending.begin(), g_pending.end(), window) == g_pending.end())
    g_pending.push_back(window);
}

void ForgetPendingDelete(TWindow* window) {
  g_pending.erase(std::remove(g_pending.begin(), g_pending.end(), window), g_pending.end());
}

}  // namespace owl
